// TemplateTextView and TemplateTextEdit: what the template text tree's fields mean, by name.
#pragma once

#include <optional>

#include <wx/string.h>

#include "core/model_codes.h"

namespace varek {

class TemplateItem;
class TemplatePart;
class TemplateTree;

// What the template text tree's fields mean, read through names. A part whose `code` is 1 is
// a main part (there may be none, or several); an item's numbering is its `code`, a part's is
// the decimal text in its `extraText`; the template tree's own item keeps the page the user edited
// by hand
// (`body`) and the stamp of what it was made from (`extraText`). Which part to use when none is
// main stays each caller's choice.
class TemplateTextView {
public:
    explicit TemplateTextView(const TemplateTree& text) : text(text) {}

    static bool IsMainPart(const TemplatePart& part);
    // Whether a part, a group (their format items) or an item is in the document: the
    // structure editor's check, any value but 0.
    static bool IsIncluded(const TemplateItem& entry);
    // The index of the first main part; nullopt when no part is main.
    std::optional<int> FirstMainPart() const;
    // The first main part, or null.
    const TemplatePart* MainPart() const;

    static NumberingCode Numbering(const TemplateItem& item);
    // The leading decimal number of the text (0 when there is none, as the Entry Parameters
    // dialog reads it); its low 16 bits are the code.
    static NumberingCode PartNumbering(const TemplatePart& part);

    const wxString& EditedPage() const;
    const wxString& EditedPageStamp() const;

private:
    const TemplateTree& text;
};

class TemplateTextEdit : public TemplateTextView {
public:
    explicit TemplateTextEdit(TemplateTree& text) : TemplateTextView(text), text(text) {}

    static void SetMainPart(TemplatePart& part);
    static void MakeOrdinary(TemplatePart& part);
    static void SetIncluded(TemplateItem& entry, bool included);
    static void SetNumbering(TemplateItem& item, NumberingCode numbering);
    static void SetPartNumbering(TemplatePart& part, NumberingCode numbering);

    void SetEditedPage(const wxString& page);
    void SetEditedPageStamp(const wxString& stamp);

private:
    TemplateTree& text;
};

} // namespace varek
