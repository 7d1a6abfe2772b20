// A page's variables answered to the engine through their views.
#include "interview/variable_page_items.h"

#include <cstdint>

#include "core/interview_view.h"
#include "core/option_answers.h"
#include "core/template_model.h"

namespace varek {

// Answers questions about a page's variables by index and writes the user's answers back into the
// template model. Each call looks its variable up afresh in the part ShownPart returns, so no
// variable is cached here. Getters wrap it in a view and fall back to a fixed default when it is
// missing; setters then do nothing. After an answer is written, AfterAnswer receives the
// variable's name.
TemplateGroup* VariablePageItems::Variable(ItemIndex i) const
{
    const TemplatePart* part = ShownPart();
    return part != nullptr ? part->GetAt(i.value) : nullptr;
}

// The options are the items of the variable's group. A missing variable gives null, which the
// option getters turn into their defaults.
TemplateItem* VariablePageItems::Option(ItemIndex i, OptionIndex j) const
{
    const TemplateGroup* v = Variable(i);
    return v != nullptr ? v->GetAt(j.value) : nullptr;
}

bool VariablePageItems::IsSeparator(ItemIndex i)
{
    return GetItemType(i) == VariableKind::Separator;
}

// A missing variable or a kind that IsNamedKind rejects counts as Text. For the rest ShownKind has
// the last word and also gets the name, so the result can differ from the stored kind.
ItemKind VariablePageItems::GetItemType(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return VariableKind::Text;
    }
    const VariableView view(*v);
    const VariableKind kind = view.Kind();
    return IsNamedKind(kind) ? ShownKind(kind, view.Name()) : VariableKind::Text;
}

int VariablePageItems::GetItemHeight(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    return v != nullptr ? VariableView(*v).Height() : 14;
}

int VariablePageItems::GetItemTop(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    return v != nullptr ? VariableView(*v).Top() : 0;
}

wxString VariablePageItems::GetItemPrompt(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    return v != nullptr ? VariableView(*v).Prompt() : wxString();
}

wxString VariablePageItems::GetItemValue(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    return v != nullptr ? VariableView(*v).Value() : wxString();
}

wxString VariablePageItems::GetItemName(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    return v != nullptr ? VariableView(*v).Name() : wxString();
}

// Goes by the shown kind, not the stored one. Text with 3 lines gives 3 and with 0 gives 1; check
// boxes with 4 options give 4; a Date gives 1 whatever line number it holds. The result is never
// 0.
int VariablePageItems::GetItemLines(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return 1;
    }
    const VariableView view(*v);
    const ItemKind kind = GetItemType(i);
    if (kind == VariableKind::Text && view.Lines() != 0) {
        return view.Lines();
    }
    if ((kind == VariableKind::CheckBoxes || kind == VariableKind::RadioButtons) &&
        view.OptionCount() > 0) {
        return view.OptionCount();
    }
    return 1;
}

// A missing variable counts as visible, in keeping with the default height and single line the
// other getters give it.
bool VariablePageItems::IsItemHidden(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    return v != nullptr && VariableView(*v).IsHidden();
}

// Returns the group's own count, with 1 only for a missing variable; unlike GetItemLines it does
// not look at the kind.
int VariablePageItems::GetOptionCount(ItemIndex i)
{
    const TemplateGroup* v = Variable(i);
    return v != nullptr ? v->GetCount() : 1;
}

bool VariablePageItems::IsOptionChecked(ItemIndex i, OptionIndex j)
{
    const TemplateItem* o = Option(i, j);
    return o != nullptr && OptionView(*o).IsChecked();
}

int VariablePageItems::GetOptionHeight(ItemIndex i, OptionIndex j)
{
    const TemplateItem* o = Option(i, j);
    return o != nullptr ? OptionView(*o).RowHeight() : 16;
}

wxString VariablePageItems::GetOptionText(ItemIndex i, OptionIndex j)
{
    const TemplateItem* o = Option(i, j);
    return o != nullptr ? OptionView(*o).Text() : wxString();
}

bool VariablePageItems::IsOptionHidden(ItemIndex i, OptionIndex j)
{
    const TemplateItem* o = Option(i, j);
    return o != nullptr && OptionView(*o).IsHidden();
}

// AfterAnswer comes after the write, so that it finds the new value in the model. It is called
// even when the text equals the old value.
void VariablePageItems::SetItemValue(ItemIndex i, const wxString& text)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return;
    }
    VariableEdit(*v).SetValue(text);
    AfterAnswer(VariableView(*v).Name());
}

// AfterAnswer runs only when ChooseRadioOption returns true, so a click it turns down has no
// follow-up.
void VariablePageItems::OnRadioOptionClicked(ItemIndex i, OptionIndex j)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return;
    }
    VariableEdit variable(*v);
    if (ChooseRadioOption(variable, j)) {
        AfterAnswer(variable.Name());
    }
}

// Same pattern as for radio options, with ToggleCheckOption deciding whether the click counts.
void VariablePageItems::OnCheckOptionClicked(ItemIndex i, OptionIndex j)
{
    TemplateGroup* v = Variable(i);
    if (v == nullptr) {
        return;
    }
    VariableEdit variable(*v);
    if (ToggleCheckOption(variable, j)) {
        AfterAnswer(variable.Name());
    }
}

// Takes the part as an argument instead of using ShownPart, so widths can go to any part; null is
// ignored.
void VariablePageItems::StoreWidthsIn(TemplatePart* part, int width, int labelWidth)
{
    if (part != nullptr) {
        InterviewPageEdit form(*part);
        form.SetWidth(width);
        // The label width is kept in 16 bits, so callers must pass a value from -32768 to 32767
        // for it to arrive unchanged.
        form.SetLabelWidth(static_cast<std::int16_t>(labelWidth));
    }
}

} // namespace varek
