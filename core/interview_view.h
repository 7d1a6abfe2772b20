// Views and edits that name the fields of an interview's pages, variables, options and
// assigned values, and of the picker's nodes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <wx/string.h>

#include "core/model_codes.h"
#include "core/template_model.h"
#include "platform/date_format.h"

namespace varek {

// What the fields of an interview mean (and of a form description and a record form, whose
// pages and fields are the same groups). Flags are read by the rule every reader uses: hidden
// is `spacing` 1, on the register card is `onOff` 1, an option is checked when its `onOff` is
// not 0, a variable is a column of the register's table when its `onOff` is not 0. Setters
// write 1 or 0.

// An option of a check-box or radio-button variable: `text` its text, `onOff` checked,
// `spacing` hidden, `extraText` the condition that shows it, `fontSize` its row's height.
class OptionView {
public:
    explicit OptionView(const TemplateItem& option) : option(option) {}

    const wxString& Text() const { return option.text; }
    bool IsChecked() const { return option.onOff != 0; }
    // The stored flag as it is, for the writers that keep it unchanged.
    std::int16_t CheckedFlag() const { return option.onOff; }
    bool IsHidden() const { return option.spacing == 1; }
    // The stored flag as it is, for the writers that put 1 or 0 in place of anything else.
    std::int16_t HiddenFlag() const { return option.spacing; }
    const wxString& Condition() const { return option.extraText; }
    std::int16_t RowHeight() const { return option.fontSize; }

private:
    const TemplateItem& option;
};

class OptionEdit : public OptionView {
public:
    explicit OptionEdit(TemplateItem& option) : OptionView(option), option(option) {}

    void SetText(const wxString& text) { option.text = text; }
    void SetChecked(bool checked) { option.onOff = checked ? 1 : 0; }
    void SetCheckedFlag(std::int16_t flag) { option.onOff = flag; }
    void SetHidden(bool hidden) { option.spacing = hidden ? 1 : 0; }
    void SetHiddenFlag(std::int16_t flag) { option.spacing = flag; }
    void SetCondition(const wxString& condition) { option.extraText = condition; }
    void SetRowHeight(std::int16_t height) { option.fontSize = height; }

private:
    TemplateItem& option;
};

// The options of a variable in order, each as an OptionView, for a range `for`. A plain
// iterator of its own: the standard range adaptors over the model's lists do not compile with
// every compiler the project is built with (clang 14 and the fuzz targets).
class OptionViews {
public:
    using Base = decltype(std::declval<const OwnedList<TemplateItem>&>().begin());

    class Iterator {
    public:
        explicit Iterator(Base at) : at(at) {}
        OptionView operator*() const { return OptionView(**at); }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        Base at;
    };

    explicit OptionViews(const OwnedList<TemplateItem>& options) : options(options) {}
    Iterator begin() const { return Iterator(options.begin()); }
    Iterator end() const { return Iterator(options.end()); }

private:
    const OwnedList<TemplateItem>& options;
};

// A variable: its group's format item (`caption` name, `text` value, `fontFace` prompt,
// `code` kind, `body` options text, `extraText` hide condition, `spacing` hidden, `bold` lines,
// `alignment` field position, `topMargin` top, `fontSize` height (for a register's date
// variable: its long form), `width` the record a record variable is linked to, `onOff` on the card,
// `indent` the NameGenderCode of the name in the answer, as the interview found it), its
// items (the options) and its nested tree (the pages of a nested interview).
class VariableView {
public:
    explicit VariableView(const TemplateGroup& variable) : variable(variable) {}

    const wxString& Name() const { return variable.format.caption; }
    const wxString& Value() const { return variable.format.text; }
    const wxString& Prompt() const { return variable.format.fontFace; }
    VariableKind Kind() const { return static_cast<VariableKind>(variable.format.code); }
    std::int16_t KindValue() const { return variable.format.code; }
    const wxString& OptionsText() const { return variable.format.body; }
    const wxString& HideCondition() const { return variable.format.extraText; }
    bool IsHidden() const { return variable.format.spacing == 1; }
    std::int16_t HiddenFlag() const { return variable.format.spacing; }
    std::int16_t Lines() const { return variable.format.bold; }
    std::int16_t FieldPosition() const { return variable.format.alignment; }
    std::int16_t Top() const { return variable.format.topMargin; }
    std::int16_t Height() const { return variable.format.fontSize; }
    // The date variable of a register shows its date in the long form for any height but 0.
    DatePictureForm DateForm() const
    {
        return variable.format.fontSize != 0 ? DatePictureForm::Long : DatePictureForm::Short;
    }
    // The id of the record a record variable is linked to; below 1 none.
    double RecordLink() const { return variable.format.width; }
    bool IsOnCard() const { return variable.format.onOff == 1; }
    // The stored card and table flag as it is.
    std::int16_t OnCardFlag() const { return variable.format.onOff; }
    double NameGender() const { return variable.format.indent; }
    // A column of the register's table: any value but 0 (only 1 gives it a header).
    bool IsInRegisterTable() const { return variable.format.onOff != 0; }
    const TemplateTree& NestedPages() const { return variable.nested; }

    int OptionCount() const { return variable.items.GetSize(); }
    // Nullopt when out of range.
    std::optional<OptionView> OptionAt(int index) const
    {
        const TemplateItem* option = variable.items.GetAt(index);
        return option ? std::optional<OptionView>(OptionView(*option)) : std::nullopt;
    }
    OptionViews Options() const { return OptionViews(variable.items); }

private:
    const TemplateGroup& variable;
};

class VariableEdit : public VariableView {
public:
    explicit VariableEdit(TemplateGroup& variable) : VariableView(variable), variable(variable) {}

    void SetName(const wxString& name) { variable.format.caption = name; }
    void SetValue(const wxString& value) { variable.format.text = value; }
    void SetPrompt(const wxString& prompt) { variable.format.fontFace = prompt; }
    void SetKind(VariableKind kind) { variable.format.code = static_cast<std::int16_t>(kind); }
    void SetKindValue(std::int16_t kind) { variable.format.code = kind; }
    void SetOptionsText(const wxString& text) { variable.format.body = text; }
    void SetHideCondition(const wxString& condition) { variable.format.extraText = condition; }
    void SetHidden(bool hidden) { variable.format.spacing = hidden ? 1 : 0; }
    void SetHiddenFlag(std::int16_t flag) { variable.format.spacing = flag; }
    void SetLines(std::int16_t lines) { variable.format.bold = lines; }
    void SetFieldPosition(std::int16_t position) { variable.format.alignment = position; }
    void SetTop(std::int16_t top) { variable.format.topMargin = top; }
    void SetHeight(std::int16_t height) { variable.format.fontSize = height; }
    void SetOnCard(bool onCard) { variable.format.onOff = onCard ? 1 : 0; }
    void SetOnCardFlag(std::int16_t flag) { variable.format.onOff = flag; }
    void SetRecordLink(double recordId) { variable.format.width = recordId; }
    void ClearRecordLink() { variable.format.width = kNoRecordLink; }
    static constexpr double kNoRecordLink = -1;
    void SetNameGender(double gender) { variable.format.indent = gender; }
    TemplateTree& NestedPages() { return variable.nested; }
    using VariableView::NestedPages;
    using VariableView::OptionAt;
    std::optional<OptionEdit> OptionAt(int index)
    {
        TemplateItem* option = variable.items.GetAt(index);
        return option ? std::optional<OptionEdit>(OptionEdit(*option)) : std::nullopt;
    }

private:
    TemplateGroup& variable;
};

// A page: its part's format item (`caption` name, `fontFace` and `fontSize` its font, `width`
// its width, `leftMargin` the width of its labels) and its groups (the variables).
class InterviewPageView {
public:
    explicit InterviewPageView(const TemplatePart& page) : page(page) {}

    const wxString& Name() const { return page.format.caption; }
    const wxString& FontFace() const { return page.format.fontFace; }
    std::int16_t FontSize() const { return page.format.fontSize; }
    double Width() const { return page.format.width; }
    std::int16_t LabelWidth() const { return page.format.leftMargin; }

private:
    const TemplatePart& page;
};

class InterviewPageEdit : public InterviewPageView {
public:
    explicit InterviewPageEdit(TemplatePart& page) : InterviewPageView(page), page(page) {}

    void SetName(const wxString& name) { page.format.caption = name; }
    void SetFontFace(const wxString& face) { page.format.fontFace = face; }
    void SetFontSize(std::int16_t size) { page.format.fontSize = size; }
    void SetWidth(double width) { page.format.width = width; }
    void SetLabelWidth(std::int16_t width) { page.format.leftMargin = width; }

private:
    TemplatePart& page;
};

// A value the template assigned to a name while it was read (an item of the assigned variables'
// group): `caption` the name, `text` the value, `indent` the NameGenderCode of a name in it.
class AssignedValueView {
public:
    explicit AssignedValueView(const TemplateItem& assigned) : assigned(assigned) {}

    const wxString& Name() const { return assigned.caption; }
    const wxString& Value() const { return assigned.text; }
    double NameGender() const { return assigned.indent; }

private:
    const TemplateItem& assigned;
};

class AssignedValueEdit : public AssignedValueView {
public:
    explicit AssignedValueEdit(TemplateItem& assigned)
        : AssignedValueView(assigned), assigned(assigned)
    {
    }

    void SetName(const wxString& name) { assigned.caption = name; }
    void SetValue(const wxString& value) { assigned.text = value; }
    void SetNameGender(double gender) { assigned.indent = gender; }

private:
    TemplateItem& assigned;
};

// A node of the variable picker's tree as part 2 of the page set-up keeps it: `leftMargin`
// expanded, `topMargin` selected, `fontSize` visible. The interview's layout writes tops and
// heights into the same fields, so only 1 counts; setters write 1 or 0.
class PickerNodeView {
public:
    explicit PickerNodeView(const TemplateItem& node) : node(node) {}

    bool IsExpanded() const { return node.leftMargin == 1; }
    bool IsSelected() const { return node.topMargin == 1; }
    bool IsVisible() const { return node.fontSize == 1; }

private:
    const TemplateItem& node;
};

class PickerNodeEdit : public PickerNodeView {
public:
    explicit PickerNodeEdit(TemplateItem& node) : PickerNodeView(node), node(node) {}

    void SetExpanded(bool expanded) { node.leftMargin = expanded ? 1 : 0; }
    void SetSelected(bool selected) { node.topMargin = selected ? 1 : 0; }
    void SetVisible(bool visible) { node.fontSize = visible ? 1 : 0; }

private:
    TemplateItem& node;
};

} // namespace varek
