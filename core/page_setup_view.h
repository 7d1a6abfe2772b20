// Views and edits of the page set-up tree: the page items, the register's name and period, the
// interview's kept values and the view mode stored.
#pragma once

#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "core/model_codes.h"
#include "core/page_geometry.h"
#include "platform/date_format.h"

namespace varek {

class TemplateItem;
class TemplatePart;
class TemplateTree;

// Three values of the interview kept in part 3's format item: `width` a whole number, `caption`
// a text, `indent` a fraction.
struct KeptInterviewValues {
    double number = 0;
    wxString text;
    double fraction = 0;
    bool operator==(const KeptInterviewValues&) const = default;
};

// A register's period on the OLE day scale, and the date form it is shown in.
struct RegisterPeriod {
    double first = 0;
    double last = 0;
    DatePictureForm form = DatePictureForm::Short;
    bool operator==(const RegisterPeriod&) const = default;
};

// What the page set-up tree's fields mean. Its own item: `code` the template type, `caption`
// the register's name, `fontSize` the interview page last shown (unsigned), `leftMargin` the
// view mode, `width` and `indent` the register period, `spacing` 1 for its long form (a
// reader that takes any other value for it too reads PeriodFormValue()). Part 0:
// the page (its format item) and the header and footer (its groups). Part 2: the state of the
// variable picker's tree.
// The page item (part 0's format item) read as the page's geometry (core/page_geometry.h says
// which field holds what).
class PageItemView {
public:
    explicit PageItemView(const TemplateItem& page) : page(page) {}
    PageGeometry Geometry() const;
    // The page's font as a new template writes it, in `fontFace` and again in `text`.
    const wxString& FontFace() const;
    const wxString& FontText() const;
    // The part's name ("PageSetup" in a converted template).
    const wxString& Name() const;
    // The part's `code`, 0 for the page.
    std::int16_t KindValue() const;

private:
    const TemplateItem& page;
};

class PageItemEdit : public PageItemView {
public:
    explicit PageItemEdit(TemplateItem& page) : PageItemView(page), page(page) {}
    // Each number cut to the 16 bits of its field; the rest of the item stays.
    void SetGeometry(const PageGeometry& geometry);
    void SetFontFace(const wxString& face);
    void SetFontText(const wxString& text);
    void SetName(const wxString& name);
    void SetKindValue(std::int16_t kind);

private:
    TemplateItem& page;
};

class PageSetupView {
public:
    explicit PageSetupView(const TemplateTree& pageSetup) : pageSetup(pageSetup) {}

    TemplateType Type() const;
    const wxString& RegisterName() const;
    std::uint16_t LastInterviewPage() const;
    ViewMode StoredViewMode() const;
    RegisterPeriod Period() const;
    std::int16_t PeriodFormValue() const;
    // The own item's `onOff` and `bold` as stored: a new template writes 0 and 1, nothing reads
    // them.
    std::int16_t SwitchValue() const;
    std::int16_t BoldValue() const;
    // Nullopt when the template tree has no part 3.
    std::optional<KeptInterviewValues> KeptValues() const;

    // Null, or nullopt, when the template tree has no part 0: each reader has its own page then.
    const TemplateItem* PageItem() const;
    std::optional<PageGeometry> Geometry() const;
    const TemplatePart* HeaderFooterPart() const;
    const TemplatePart* PickerStatePart() const;

private:
    const TemplateTree& pageSetup;
};

class PageSetupEdit : public PageSetupView {
public:
    explicit PageSetupEdit(TemplateTree& pageSetup) : PageSetupView(pageSetup), pageSetup(pageSetup)
    {
    }

    void SetType(TemplateType type);
    void SetRegisterName(const wxString& name);
    void SetLastInterviewPage(std::uint16_t page);
    void SetStoredViewMode(ViewMode mode);
    void SetPeriod(const RegisterPeriod& period);
    void SetSwitchValue(std::int16_t value);
    void SetBoldValue(std::int16_t value);
    // Adds parts up to part 3 first.
    void SetKeptValues(const KeptInterviewValues& values);

    using PageSetupView::PageItem;
    // The page item, after adding part 0 to a template tree without parts, so that every document
    // can be set up.
    TemplateItem& PageItem();
    void SetGeometry(const PageGeometry& geometry);

private:
    TemplateTree& pageSetup;
};

} // namespace varek
