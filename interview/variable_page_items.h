// VariablePageItems, the items of a page that are the variables of one template part.
#pragma once

#include <wx/string.h>

#include "interview/dialog_hooks.h"

namespace varek {

class TemplateGroup;
class TemplateItem;
class TemplatePart;

// The answers of a page whose items are the variables (groups) of one template part, read and
// written through their views: what the interview and the record editor share. The dialog says
// which part is shown; the kind a nested or record variable shows as, and what follows a
// changed answer, are its own.
class VariablePageItems : public PageItemQueries, public ItemOptionQueries, public AnswerChanges {
public:
    // The variable and option of the page shown (null when out of range).
    TemplateGroup* Variable(ItemIndex i) const;
    TemplateItem* Option(ItemIndex i, OptionIndex j) const;

    bool IsSeparator(ItemIndex i) override;
    ItemKind GetItemType(ItemIndex i) override;
    int GetItemHeight(ItemIndex i) override;
    int GetItemTop(ItemIndex i) override;
    wxString GetItemPrompt(ItemIndex i) override;
    wxString GetItemValue(ItemIndex i) override;
    wxString GetItemName(ItemIndex i) override;
    // A text's lines; the options of check boxes and radio buttons; else 1.
    int GetItemLines(ItemIndex i) override;
    bool IsItemHidden(ItemIndex i) override;

    int GetOptionCount(ItemIndex i) override;
    bool IsOptionChecked(ItemIndex i, OptionIndex j) override;
    int GetOptionHeight(ItemIndex i, OptionIndex j) override;
    wxString GetOptionText(ItemIndex i, OptionIndex j) override;
    bool IsOptionHidden(ItemIndex i, OptionIndex j) override;

    // The typed text becomes the answer; a click sets the options and the answer
    // (ChooseRadioOption, ToggleCheckOption). Each is followed by AfterAnswer.
    void SetItemValue(ItemIndex i, const wxString& text) override;
    void OnRadioOptionClicked(ItemIndex i, OptionIndex j) override;
    void OnCheckOptionClicked(ItemIndex i, OptionIndex j) override;

protected:
    // The part whose groups are the items; null when there is none.
    virtual TemplatePart* ShownPart() const = 0;
    // The kind a variable of stored kind `kind` (a named one) shows as.
    virtual ItemKind ShownKind(VariableKind kind, const wxString& /*name*/) const { return kind; }
    // After the answer of the variable `name` changed.
    virtual void AfterAnswer(const wxString& /*name*/) {}
    // Writes the page's width and label width into `part` (the dialog's StoreWidths).
    static void StoreWidthsIn(TemplatePart* part, int width, int labelWidth);
};

} // namespace varek
