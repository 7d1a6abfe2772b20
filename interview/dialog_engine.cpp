// The run-time dialog engine: a page's controls planned and laid out in pixels for the three
// forms, the controls' events answered and pages run in a loop.
#include "interview/dialog_engine.h"

#include <algorithm>

#include "core/data_choosers.h"
#include "core/dialog_metrics.h"
#include "core/screen_facts.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "interview/value_lists.h"
#include "language/number_parts.h"
#include "language/template_date.h"
#include "language/user_formats.h"
#include "platform/message_text.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

// Reverses the id functions. Option ids form one block in which the item changes every
// kMaxItemOptions ids, so the id kMaxItemOptions + 2 past the first option is item 1, option 2. An
// id that fits no range comes back as a default ControlRole, so callers compare the item index
// with the page's item count before using it.
ControlRole DecodeControlId(int id)
{
    ControlRole role;
    constexpr int firstOption = OptionId(ItemIndex{0}, OptionIndex{0});
    if (id >= firstOption && id < OptionId(ItemIndex{kMaxPageItems}, OptionIndex{0})) {
        role.kind = ControlRole::Option;
        role.item = ItemIndex{(id - firstOption) / kMaxItemOptions};
        role.option = OptionIndex{(id - firstOption) % kMaxItemOptions};
        return role;
    }
    struct Range {
        int first;
        ControlRole::Kind kind;
    };
    // Each row starts at the id of item 0 and spans kMaxPageItems ids, so ids of one role must be
    // consecutive by item. The group box, the bottom buttons and the date notes have no row here.
    static constexpr Range ranges[] = {
        {LabelId(ItemIndex{0}), ControlRole::Label},
        {ValueId(ItemIndex{0}), ControlRole::Value},
        {ChooserId(ItemIndex{0}), ControlRole::Chooser},
        {SecondButtonId(ItemIndex{0}), ControlRole::SecondButton},
        {ClearId(ItemIndex{0}), ControlRole::Clear},
    };
    for (const Range& r : ranges) {
        if (id >= r.first && id < r.first + kMaxPageItems) {
            role.kind = r.kind;
            role.item = ItemIndex{id - r.first};
            return role;
        }
    }
    return role;
}

// Gives the first control with this id, or null when the page was built without it. The pointer
// refers into the controls vector and stops being valid once another control is added.
PlannedControl* DialogPlan::Find(int id)
{
    for (PlannedControl& c : controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

const PlannedControl* DialogPlan::Find(int id) const
{
    // The cast lets both overloads share one search. The search changes nothing, and the result
    // goes back as const.
    return const_cast<DialogPlan*>(this)->Find(id);
}

// Shortens a picture path to a reference in braces, relative to the first of three folders that
// contains it: current pictures, current library, picture library. The order matters when one of
// them lies inside another. A path outside all three is kept whole with its slashes converted, and
// an empty path gives an empty text instead of empty braces.
wxString PictureReference(const wxString& path)
{
    if (path.empty()) {
        return {};
    }
    const WorkFolders& f = g_WorkFolders;
    // Stays empty when no library is current, so the templates folder on its own is not offered as
    // a base.
    const wxString library = f.currentLibraryName.empty()
                                 ? wxString()
                                 : JoinPath(f.templates.current, f.currentLibraryName);
    for (const wxString& folder : {f.pictures.current, library, f.pictureLibraryFolder}) {
        const wxString below = PathBelowFolder(folder, path);
        if (!below.empty()) {
            return "{" + below + "}";
        }
    }
    return "{" + ToSlashPath(path) + "}";
}

namespace {

// The doors of a dialog that answers none of them: every default.
struct NoHooks final : PageItemQueries,
                       ItemOptionQueries,
                       PageButtons,
                       AnswerChanges,
                       RecordItemActions,
                       RecordEditorSteps,
                       CardRecord {};

// One object serves all engines. It is created on first use, and the engine's hook pointers start
// out pointing at it.
NoHooks& Defaults()
{
    static NoHooks defaults;
    return defaults;
}

} // namespace

// Every hook pointer starts at the shared defaults, which is why the rest of the engine calls
// hooks without a null check. Whoever replaces one must put a real object there, never null. The
// page and the choosers, in contrast, may be absent and are tested at each use.
DialogEngine::DialogEngine(EngineForm form, WindowPlacement parent)
    : parent(parent), itemHooks(&Defaults()), optionHooks(&Defaults()), buttonHooks(&Defaults()),
      answerHooks(&Defaults()), recordItemHooks(&Defaults()), recordEditorHooks(&Defaults()),
      cardHooks(&Defaults()), form(form)
{
    if (form == EngineForm::Card) {
        geometry.width = 333;
        geometry.templateLineHeight = 13;
    }
}

DialogEngine::~DialogEngine() = default;

namespace {

// For these two kinds the item's line count is its number of options, and option controls take the
// place of the edit and its buttons.
bool HasOptions(ItemKind kind)
{
    return kind == VariableKind::CheckBoxes || kind == VariableKind::RadioButtons;
}

} // namespace

// The values fill Lengths by position: margin, small button, text line, prompt line, one line,
// bottom button. The interview takes them from the screen's metrics. The other forms scale fixed
// sizes and cut off fractions, so at scale 1.5 a text line is 17 * 1.5 = 25.5, giving 25. Their
// margin of 23 is not scaled.
DialogEngine::Lengths DialogEngine::CurrentLengths() const
{
    if (form == EngineForm::Interview) {
        const auto& m = GetScreen().Metrics().lengths;
        return {TruncateToInt(m[DialogMetrics::kMargin]),
                TruncateToInt(m[DialogMetrics::kSmallButton]),
                TruncateToInt(m[DialogMetrics::kTextLine]),
                TruncateToInt(m[DialogMetrics::kPromptLine]),
                TruncateToInt(m[DialogMetrics::kOneLine]),
                TruncateToInt(m[DialogMetrics::kBottomButton])};
    }
    const float s = GetScreen().Scale();
    return {23,
            TruncateToInt(22 * s),
            TruncateToInt(17 * s),
            TruncateToInt(20 * s),
            TruncateToInt(24 * s),
            TruncateToInt(27 * s)};
}

// --- the defaults of the forms

void DialogEngine::PrepareHeader()
{
    // Resets the heading and geometry to the form's defaults. BuildTemplate runs this for every
    // page, so widths changed by dragging are lost here unless OnHeaderPrepared sets them again.
    // The item count must be set there too, since it starts at 0.
    heading.itemCount = 0;
    heading.controlCount = 0;
    geometry.x = 0;
    geometry.y = 0;
    geometry.labelWidth = 170;
    geometry.valueLeft = 143;
    geometry.valueWidth = 110;
    switch (form) {
    // The interview leaves the font and geometry.height as they are, while the other two forms set
    // their own.
    case EngineForm::Interview:
        heading.title = "<Untitled>";
        geometry.width = 500;
        geometry.templateLineHeight = 14;
        geometry.templateLineGap = 1;
        break;
    case EngineForm::RecordEditor:
        heading.title = wxString::FromUTF8("<Заголовок не определен>");
        heading.fontFace = "Tahoma";
        heading.fontSize = 8;
        geometry.width = 500;
        geometry.height = 50;
        geometry.templateLineHeight = 14;
        geometry.templateLineGap = 1;
        geometry.smallButtonWidth = 14;
        break;
    case EngineForm::Card:
        heading.fontFace = "Tahoma";
        heading.fontSize = 8;
        geometry.width = 333;
        geometry.lineHeight = 13;
        geometry.lineGap = 1;
        geometry.height = 21;
        break;
    }
}

// Sets only the defaults and places nothing. Positions are computed in Relayout.
void DialogEngine::Layout()
{
    PrepareHeader();
}

// Cards have no page buttons, so there is nothing to enable. On the other forms the two ids are
// passed on even when the page was built without these buttons.
void DialogEngine::OnInitDialog()
{
    if (form == EngineForm::Card || page == nullptr) {
        return;
    }
    page->EnableControl(kIdNext, buttonHooks->CanGoNext());
    page->EnableControl(kIdPrevious, buttonHooks->CanGoBack());
}

// --- the template: which controls a page has

bool DialogEngine::BuildTemplate()
{
    // The order is fixed: defaults first, then OnHeaderPrepared to override them, then a fresh
    // plan filled from the result. Pointers into the previous plan are invalid from here on. A
    // false return means no page was built, and RunPages treats it as code 2.
    PrepareHeader();
    OnHeaderPrepared();
    plan = DialogPlan();
    plan.title = heading.title;
    plan.fontFace = heading.fontFace;
    plan.fontSize = heading.fontSize;

    // Checked before any control is made, because an item index at or past kMaxPageItems would get
    // an id belonging to the next role's range, and an option past kMaxItemOptions would decode as
    // an option of the next item. Cards skip the option check since they create no option
    // controls.
    bool fits = heading.itemCount <= kMaxPageItems;
    for (ItemIndex i{0}; fits && i.value < heading.itemCount; ++i.value) {
        if (form != EngineForm::Card && !itemHooks->IsSeparator(i) &&
            HasOptions(itemHooks->GetItemType(i)) && itemHooks->GetItemLines(i) > kMaxItemOptions) {
            fits = false;
        }
    }
    if (!fits) {
        ShowMessage(wxString::Format("This page cannot be shown: a page holds at most %d items "
                                     "and an item at most %d options.",
                                     kMaxPageItems, kMaxItemOptions),
                    MessageKind::Warning);
        return false;
    }

    // The group box carries no item index, which keeps it out of the divider's measurement.
    PlannedControl group;
    group.id = kIdGroupBox;
    group.type = ControlType::GroupBox;
    // This is only the state before layout. LayoutInterviewOrRecord shows the box in the record
    // editor as well, and LayoutCard hides it.
    group.visible = form == EngineForm::Interview;
    group.text = form == EngineForm::Interview && heading.hasGroupCaption ? heading.groupCaption
                                                                          : wxString();
    plan.controls.push_back(group);
    for (ItemIndex i{0}; i.value < heading.itemCount; ++i.value) {
        if (form == EngineForm::Card) {
            AddCardControls(i);
        } else {
            AddItemControls(i);
        }
    }
    AddBottomButtons();
    return true;
}

// Adds the buttons after all items, so they come last in the tab order.
void DialogEngine::AddBottomButtons()
{
    // Returns a pointer to the control just added. It must be used before the next add, because a
    // growing vector may move its elements.
    auto add = [this](int id, const char* text, bool visible) {
        PlannedControl c;
        c.id = id;
        c.type = ControlType::PushButton;
        c.text = text;
        c.visible = visible;
        plan.controls.push_back(c);
        return &plan.controls.back();
    };
    if (form == EngineForm::Card) {
        add(kIdOk, "OK", true)->defaultButton = true;
        add(kIdCancel, "Cancel", true);
        add(kIdDefine, "Define", true);
        // One id serves two buttons. CommandOfCard looks at the same registerMode flag to decide
        // which of the two was pressed.
        PlannedControl* text = add(kIdTextOrRegister, registerMode ? "Register" : "Text", true);
        // Choosing a register from the card needs the library dialog of the program.
        text->enabled = !registerMode || GetChoosers().Offers(DataChooser::Register);
        if (!registerMode) {
            add(kIdDelete, "Delete", true);
        }
        return;
    }
    // Left to right, which is also the tab order; the layout shows them.
    if (buttonHooks->ShowDefineButton()) {
        add(kIdDefine, "Define", false);
    }
    // PlaceButtonsOfPages asks the same questions again when it reserves room. If the answers
    // changed while the page is up, it would leave a gap for a button that was never added, or
    // leave an added one unplaced.
    if (buttonHooks->HasSeveralPages()) {
        add(kIdPrevious, "Previous", false);
        add(kIdNext, "Next", false);
    }
    add(kIdOk, "OK", false);
    add(kIdCancel, "Cancel", false);
}

// Adds the controls of one interview or record editor item in tab order. A separator gets a line,
// a prompt-only item just its label, an option item one control per option, and other kinds an
// edit followed by its small buttons. Positions come later from the layout, which finds the
// controls by id.
void DialogEngine::AddItemControls(ItemIndex i)
{
    const bool record = form == EngineForm::RecordEditor;
    auto add = [this, i](int id, ControlType type) {
        PlannedControl c;
        c.id = id;
        c.type = type;
        c.item = i;
        plan.controls.push_back(c);
        return &plan.controls.back();
    };
    if (itemHooks->IsSeparator(i)) {
        // Holds the separator's label id. The layout places only the line that follows.
        add(LabelId(i), ControlType::Placeholder);
        const wxString prompt = itemHooks->GetItemPrompt(i);
        add(ValueId(i), ControlType::SeparatorLine)->text =
            prompt.empty() ? wxString() : " " + prompt;
        return;
    }
    const ItemKind kind = itemHooks->GetItemType(i);
    const int lines = itemHooks->GetItemLines(i);
    PlannedControl* label = add(LabelId(i), ControlType::Label);
    label->text = itemHooks->GetItemPrompt(i);
    label->ellipsize = lines <= 1;
    if (kind == VariableKind::PromptOnly) {
        return;
    }
    if (HasOptions(kind)) {
        // An item with zero lines gets no option control at all, although the layout still counts
        // it as one line.
        for (OptionIndex j{0}; j.value < lines; ++j.value) {
            PlannedControl* option =
                add(OptionId(i, j), kind == VariableKind::CheckBoxes ? ControlType::CheckBox
                                                                     : ControlType::RadioButton);
            option->option = j;
            option->text = optionHooks->GetOptionText(i, j);
            // Marks where a new set of radio buttons begins, so that the choices of this item stay
            // apart from those of the radio item before it.
            option->groupStart = kind == VariableKind::RadioButtons && j.value == 0;
            // Interview options may wrap, their heights coming from GetOptionHeight. The record
            // editor gives its options rows of fixed height.
            option->multiLine = !record;
        }
        return;
    }
    const wxString value = itemHooks->GetItemValue(i);
    PlannedControl* edit = add(ValueId(i), ControlType::Edit);
    edit->text = value;
    // In the record editor nested and record values cannot be typed. They change through their
    // buttons, which write the text with ReplaceValue.
    edit->readOnly =
        readOnly || (record && (kind == VariableKind::Nested || kind == VariableKind::Record));
    // A read-only text stays a single-line edit even when the item asks for several lines.
    edit->multiLine = kind == VariableKind::Text && lines > 1 && !edit->readOnly;

    // The picture depends on the form as well as the kind. In the interview a nested item has one
    // button, which opens its form. In the record editor it has two, so the chooser shows the list
    // and the second button the form.
    ButtonImage chooser = ButtonImage::List;
    switch (kind) {
    case VariableKind::Date:
        chooser = ButtonImage::Calendar;
        break;
    case VariableKind::Number:
        chooser = ButtonImage::Calculator;
        break;
    case VariableKind::Nested:
        chooser = record ? ButtonImage::List : ButtonImage::Form;
        break;
    case VariableKind::Record:
        chooser = record ? ButtonImage::Form : ButtonImage::List;
        break;
    case VariableKind::Picture:
        // The record editor still adds the value controls of a picture, but its layout gives them
        // no place.
        chooser = record ? ButtonImage::None : ButtonImage::Picture;
        break;
    default:
        break;
    }
    // Must agree with threeButtons in PlaceValueControls. Otherwise a button would be added
    // without a position, or room kept for one that does not exist.
    const bool second = kind == VariableKind::Record || (record && kind == VariableKind::Nested);
    if (kind != VariableKind::Text) {
        add(ChooserId(i), ControlType::SmallButton)->image = chooser;
    }
    if (second) {
        add(SecondButtonId(i), ControlType::SmallButton)->image = ButtonImage::Form;
    }
    add(ClearId(i), ControlType::SmallButton)->image = ButtonImage::Clear;
    // No other form has a note. There the search for its id gives null, and both UpdateDateNote
    // and the layout pass it over.
    if ((kind == VariableKind::Date || kind == VariableKind::Number) &&
        form == EngineForm::Interview) {
        add(DateNoteId(i), ControlType::Note)->text = UnderstoodNote(kind, value);
    }
}

// Adds a label, an edit and one or two small buttons for a card item. Cards have no option
// controls, so a kind with options gets an edit too, which LayoutCard then hides.
void DialogEngine::AddCardControls(ItemIndex k)
{
    auto add = [this, k](int id, ControlType type) {
        PlannedControl c;
        c.id = id;
        c.type = type;
        c.item = k;
        plan.controls.push_back(c);
        return &plan.controls.back();
    };
    const ItemKind kind = itemHooks->GetItemType(k);
    PlannedControl* label = add(LabelId(k), ControlType::Label);
    label->text = itemHooks->GetItemPrompt(k);
    label->ellipsize = true;
    add(ValueId(k), ControlType::Edit)->text = itemHooks->GetItemValue(k);
    if (kind == VariableKind::Text) {
        add(ClearId(k), ControlType::SmallButton)->image = ButtonImage::Clear;
    } else if (kind == VariableKind::Nested) {
        // Two plain "..." buttons, drawn like the small ones so the dots fit.
        for (int id : {ChooserId(k), SecondButtonId(k)}) {
            // On a card both of these buttons lead to EditNestedDialog and write its result into
            // the edit. They take the two places where other kinds have chooser and clear.
            PlannedControl* button = add(id, ControlType::SmallButton);
            button->text = "...";
            button->image = ButtonImage::Ellipsis;
        }
    } else {
        // A kind with no picture of its own keeps None, and its chooser button is still created.
        ButtonImage image = ButtonImage::None;
        if (kind == VariableKind::Date) {
            image = ButtonImage::Calendar;
        } else if (kind == VariableKind::List) {
            image = ButtonImage::List;
        } else if (kind == VariableKind::Number) {
            image = ButtonImage::Calculator;
        }
        add(ChooserId(k), ControlType::SmallButton)->image = image;
        add(ClearId(k), ControlType::SmallButton)->image = ButtonImage::Clear;
    }
}

// --- the pixel layout

void DialogEngine::Relayout()
{
    // Computes the whole plan first and hands it to the page in one go. The flag is up for as long
    // as positions are changing. Without a page the plan is still computed.
    layoutInProgress = 1;
    if (form == EngineForm::Card) {
        LayoutCard();
    } else {
        LayoutInterviewOrRecord();
    }
    // Needs the final positions and visibility of the item controls, so it cannot run before the
    // layout.
    ComputeDivider();
    if (page != nullptr) {
        page->ApplyLayout(plan);
    }
    layoutInProgress = 0;
}

namespace {

// Takes null so that callers can pass the result of Find for controls that this form or kind
// lacks. Negative sizes, which a narrow window can produce, become 0.
void Place(PlannedControl* c, int left, int top, int w, int h, bool visible)
{
    if (c == nullptr) {
        return;
    }
    c->x = left;
    c->y = top;
    c->width = std::max(w, 0);
    c->height = std::max(h, 0);
    c->visible = visible;
}

} // namespace

// Hangs the buttons from the right edge, each 82 wide. With a width of 500 and no reserve, Cancel
// stands at 405, OK at 321, Next at 228, Previous at 144 and Define at 51. That leaves 2 pixels
// inside a pair and 11 between groups. Without page buttons Define moves right to 227.
void DialogEngine::PlaceButtonsOfPages()
{
    const int W = geometry.width;
    const int R = geometry.rightReserve;
    auto place = [&](int id, int left) {
        Place(plan.Find(id), left, geometry.buttonsTop, 82, geometry.buttonsHeight, true);
    };
    place(kIdCancel, W - R - 95);
    place(kIdOk, W - R - 179);
    const bool define = buttonHooks->ShowDefineButton();
    int leftmost = W - R - 179;
    if (buttonHooks->HasSeveralPages()) {
        place(kIdNext, W - R - 272);
        place(kIdPrevious, W - R - 356);
        leftmost = W - R - 356;
        geometry.leftmostButtonEdge = W - 356;
        if (define) {
            place(kIdDefine, W - R - 449);
            leftmost = W - R - 449;
            geometry.leftmostButtonEdge = W - 449;
        }
    } else {
        geometry.leftmostButtonEdge = W - 179;
        if (define) {
            place(kIdDefine, W - R - 273);
            leftmost = W - R - 273;
            geometry.leftmostButtonEdge = W - 273;
        }
    }
    // Narrower than this, the leftmost button would leave the window or the values would
    // have no room.
    const int minWidth = std::max(W - leftmost + 5, geometry.labelWidth + 63);
    // The current width cancels out of W - leftmost, so the minimum does not shift while the
    // window is resized. With all five buttons and no reserve it is 449 + 5 = 454, against 170 +
    // 63 = 233 for the values. The correction by 9 and the frame is the same one used for
    // clientWidth.
    plan.minClientWidth = minWidth + 9 - kFrameWidth;
}

namespace {

// Pixels on each side of the note beside a date answer, and the least width its edit keeps.
constexpr int kDateNoteGap = 5;
// Stands in when there is no page to measure the date text, or when measuring gives 0.
constexpr int kDateRoom = 90;
// The edit keeps the width of this text and the padding (its frame and caret), when measured.
constexpr const wchar_t* kWidestDate = L"00.00.00000";
constexpr int kDateRoomPadding = 16;

} // namespace

// Places the items at the tops the hooks report; nothing is added up from item to item here.
// Hidden items are given positions too and are only marked invisible, so showing or hiding an item
// takes effect at the next Relayout.
void DialogEngine::LayoutInterviewOrRecord()
{
    const Lengths m = CurrentLengths();
    const bool record = form == EngineForm::RecordEditor;
    const int W = geometry.width;
    const int R = geometry.rightReserve;
    plan.title = heading.title;
    // ResizeTo applies the reverse of this conversion, so the two must be changed together.
    plan.clientWidth = W + 9 - kFrameWidth;
    plan.clientHeight = geometry.height - kFrameHeight;

    if (PlannedControl* group = plan.Find(kIdGroupBox)) {
        Place(group, 5, 2, W - m.margin - R, geometry.groupBoxHeight, true);
        // Set again at each layout, so a changed caption appears without rebuilding the page.
        group->text = !record && heading.hasGroupCaption ? heading.groupCaption : wxString();
    }
    PlaceButtonsOfPages();

    for (ItemIndex i{0}; i.value < heading.itemCount; ++i.value) {
        const bool shown = !itemHooks->IsItemHidden(i);
        const int top = itemHooks->GetItemTop(i);
        if (itemHooks->IsSeparator(i)) {
            if (record) {
                Place(plan.Find(ValueId(i)), 10, top + 3, W - R - 27, m.promptLine, shown);
            } else {
                // With a margin of 23 this is as wide as the record editor's line: 500 - 46 + 19 =
                // 473, the same as 500 - 27. The height comes from the hook here, while the record
                // editor uses a fixed one.
                Place(plan.Find(ValueId(i)), 10, top, W - 2 * m.margin + 19 - R,
                      itemHooks->GetItemHeight(i), shown);
            }
            continue;
        }
        const ItemKind kind = itemHooks->GetItemType(i);
        // An item reporting zero lines is laid out as one, so its label and edit keep a usable
        // height.
        const int lines = std::max(itemHooks->GetItemLines(i), 1);
        PlacePromptLabel(i, kind, lines, top, shown, m);
        if (HasOptions(kind)) {
            PlaceOptionControls(i, lines, top, shown, m);
        } else if (kind != VariableKind::PromptOnly && !(record && kind == VariableKind::Picture)) {
            PlaceValueControls(i, kind, lines, top, shown, m);
        }
    }
}

// Finds the top and height that make the prompt fit the controls beside it, which differ by form,
// kind and number of lines.
void DialogEngine::PlacePromptLabel(ItemIndex i, ItemKind kind, int lines, int top, bool shown,
                                    const Lengths& m)
{
    const bool record = form == EngineForm::RecordEditor;
    const bool options = HasOptions(kind);
    int labelTop = top;
    int labelHeight = 0;
    // The record editor counts all lines, hidden options included, because it also gives every
    // option a row. The small shifts of 1 to 4 pixels move the prompt down against its controls.
    if (record) {
        labelTop = top + 1;
        labelHeight = lines <= 1 ? m.oneLine
                                 : lines * (kind == VariableKind::Text ? m.textLine : m.promptLine);
        if (kind == VariableKind::CheckBoxes) {
            labelTop = top + (lines == 1 ? 4 : 2);
        } else if (kind == VariableKind::RadioButtons) {
            labelTop = top + 2;
        }
    } else if (lines <= 1) {
        labelTop = options ? top : top + 1;
        labelHeight = options ? m.textLine : m.oneLine;
    } else if (options) {
        // Only options that show add height, so the label does not reach past them. With a text
        // line of 17 and three of five options showing, it is 3 * 15 = 45 high, and with none
        // showing it is 0.
        for (OptionIndex j{0}; j.value < lines; ++j.value) {
            if (!optionHooks->IsOptionHidden(i, j)) {
                labelHeight += m.textLine - 2;
            }
        }
    } else {
        // One pixel less per line than the edit beside it: three lines of 17 give 48, not 51.
        labelHeight = lines * m.textLine - lines;
    }
    // The label runs from 15 to 3 pixels before the value column, which is where ComputeDivider
    // puts the divider when geometry.x is 0. For a label width of 170 both are at 167.
    Place(plan.Find(LabelId(i)), 15, labelTop, geometry.labelWidth - 18, labelHeight, shown);
}

// The record editor places options in equal rows and ignores whether an option is hidden. The
// interview stacks only the ones that show, so those below a hidden option move up.
void DialogEngine::PlaceOptionControls(ItemIndex i, int lines, int top, bool shown,
                                       const Lengths& m)
{
    const bool record = form == EngineForm::RecordEditor;
    const int W = geometry.width;
    const int x0 = geometry.x + geometry.labelWidth;
    const int A = W - geometry.labelWidth;
    bool anyShown = false;
    for (OptionIndex j{0}; j.value < lines; ++j.value) {
        anyShown = anyShown || !optionHooks->IsOptionHidden(i, j);
    }
    int optionTop = top;
    // A single option takes the height of a one-line field, while several use the prompt line
    // height.
    const int recordRow = lines == 1 ? m.oneLine : m.promptLine;
    for (OptionIndex j{0}; j.value < lines; ++j.value) {
        PlannedControl* option = plan.Find(OptionId(i, j));
        if (option == nullptr) {
            continue;
        }
        // The check marks are copied from the hooks at each layout. A changed answer therefore
        // reaches the plan through Relayout.
        option->checked = optionHooks->IsOptionChecked(i, j);
        if (record) {
            Place(option, x0, top + j.value * recordRow, W - geometry.labelWidth - 23, recordRow,
                  shown);
            continue;
        }
        const bool optionShown = !optionHooks->IsOptionHidden(i, j);
        if (!optionShown) {
            // Given no size and no step down, so the next option takes this place.
            Place(option, x0, optionTop, 0, 0, false);
            continue;
        }
        const int h = optionHooks->GetOptionHeight(i, j);
        Place(option, x0, optionTop, A - m.margin - 6, h, shown && anyShown);
        optionTop += h;
    }
}

// Gives the edit what the buttons leave and lines up the clear buttons of all kinds. With width
// 500, label 170, small buttons 22, margin 23 and no reserve, the edit is 286 wide for text, 263
// for one chooser and 241 for two. Clear stands at 457 in each case.
void DialogEngine::PlaceValueControls(ItemIndex i, ItemKind kind, int lines, int top, bool shown,
                                      const Lengths& m)
{
    const bool record = form == EngineForm::RecordEditor;
    const int R = geometry.rightReserve;
    const int x0 = geometry.x + geometry.labelWidth;
    const int A = geometry.width - geometry.labelWidth;
    const bool threeButtons =
        kind == VariableKind::Record || (record && kind == VariableKind::Nested);
    int editWidth = A - 2 * m.smallButton - m.margin - R;
    int editHeight = m.oneLine;
    if (kind == VariableKind::Text) {
        // The extra pixel makes up for the gap of 1 that the other kinds have between their
        // chooser buttons and clear.
        editWidth = A - m.smallButton - m.margin + 1 - R;
        editHeight = lines <= 1 ? m.oneLine : lines * m.textLine;
    } else if (threeButtons) {
        editWidth = A - 3 * m.smallButton - m.margin - R;
    }
    // Fixed before the note takes its share of the edit, so the buttons stay put while a note
    // comes and goes.
    int next = x0 + editWidth + 1;
    if (PlannedControl* note = plan.Find(DateNoteId(i))) {
        // The date a typed answer was read as takes the right end of the edit's room; the
        // edit keeps room enough to type a date in figures.
        int noteWidth = 0;
        if (shown && !note->text.empty()) {
            const int measured =
                page != nullptr ? page->MeasureTextWidth(DateNoteId(i), note->text) : 0;
            // Unmeasured text is taken as 6 pixels a character, so a note of 13 characters needs
            // 78 + 10 = 88.
            noteWidth = (measured > 0 ? measured : 6 * static_cast<int>(note->text.length())) +
                        kDateNoteGap * 2;
            const int typed = page != nullptr ? page->MeasureTextWidth(ValueId(i), kWidestDate) : 0;
            const int room = typed > 0 ? typed + kDateRoomPadding : kDateRoom;
            // The note gives way before the edit does. With an edit of 263 and a room of 90 it
            // gets at most 173 and may be cut short. When the edit is no wider than that room, the
            // note gets 0 and is hidden, and the edit keeps its full width.
            noteWidth = std::max(std::min(noteWidth, editWidth - room), 0);
        }
        editWidth -= noteWidth;
        Place(note, x0 + editWidth + kDateNoteGap, top + 3,
              std::max(noteWidth - kDateNoteGap * 2, 0), m.oneLine - 3, noteWidth > 0);
    }
    Place(plan.Find(ValueId(i)), x0, top, editWidth, editHeight, shown);
    if (kind != VariableKind::Text) {
        Place(plan.Find(ChooserId(i)), next, top, m.smallButton, m.oneLine, shown);
        next += m.smallButton;
        if (threeButtons) {
            Place(plan.Find(SecondButtonId(i)), next, top, m.smallButton, m.oneLine, shown);
            next += m.smallButton;
        }
        next += 1;
    }
    Place(plan.Find(ClearId(i)), next, top, m.smallButton, m.oneLine, shown);
}

// Lays out the card with its items on the left and one column of buttons on the right. At scale 1
// the buttons stand at 10, 39, 74, 103 and 138 from the top. In register mode there is no Delete
// button, and Place passes over the null.
void DialogEngine::LayoutCard()
{
    const float s = GetScreen().Scale();
    const int b = TruncateToInt(22 * s);
    const int row = TruncateToInt(24 * s);
    const int buttonHeight = TruncateToInt(27 * s);
    plan.title = heading.title;
    plan.clientWidth = geometry.width + 88 - kFrameWidth;
    plan.clientHeight = geometry.height - kFrameHeight;
    // Keeps 110 pixels for the values, the same limit MoveDivider uses, plus the 88 of the button
    // column. A label width of 170 gives 368 before the frame is taken off.
    plan.minClientWidth = std::max(200, geometry.labelWidth + 110 + 88) - kFrameWidth;

    Place(plan.Find(kIdGroupBox), 10, 2, geometry.width - 46,
          geometry.height - TruncateToInt(48 * s), false);
    const int buttonsX = geometry.width - 25;
    Place(plan.Find(kIdOk), buttonsX, 10, 82, buttonHeight, true);
    Place(plan.Find(kIdCancel), buttonsX, buttonHeight + 12, 82, buttonHeight, true);
    Place(plan.Find(kIdDefine), buttonsX, TruncateToInt(54 * s) + 20, 82, buttonHeight, true);
    Place(plan.Find(kIdTextOrRegister), buttonsX, TruncateToInt(81 * s) + 22, 82, buttonHeight,
          true);
    Place(plan.Find(kIdDelete), buttonsX, TruncateToInt(108 * s) + 30, 82, buttonHeight, true);

    for (ItemIndex k{0}; k.value < heading.itemCount; ++k.value) {
        const int top = itemHooks->GetItemTop(k);
        const ItemKind kind = itemHooks->GetItemType(k);
        Place(plan.Find(LabelId(k)), 12, top + 13, geometry.labelWidth - 15, row, true);
        if (kind == VariableKind::Text) {
            // With the default widths of 333 and 170 and a button of 22, the edit is 94 wide and
            // clear stands at 265.
            const int w = geometry.width - geometry.labelWidth - b - 47;
            Place(plan.Find(ValueId(k)), geometry.labelWidth, top + 12, w, row, true);
            Place(plan.Find(ClearId(k)), geometry.labelWidth + w + 1, top + 12, b, row, true);
        } else if (kind >= VariableKind::Date && kind <= VariableKind::Record) {
            // The test above compares kinds by their order in VariableKind, so a kind inserted
            // between Date and Record would be laid out here as well. With the default widths the
            // edit is 71 wide, the chooser stands at 242 and the last button at 265, in line with
            // the clear button of a text item.
            const int e = geometry.width - geometry.labelWidth - 2 * b - 1;
            Place(plan.Find(ValueId(k)), geometry.labelWidth, top + 12, e - 47, row, true);
            const int chooserX = geometry.labelWidth + e - 46;
            Place(plan.Find(ChooserId(k)), chooserX, top + 12, b, row, true);
            // A nested item has its second button where the others have clear.
            const int secondId = kind == VariableKind::Nested ? SecondButtonId(k) : ClearId(k);
            Place(plan.Find(secondId), chooserX + b + 1, top + 12, b, row, true);
        } else {
            // Kinds outside that range show only their label on a card.
            for (int id : {ValueId(k), ChooserId(k), ClearId(k)}) {
                if (PlannedControl* c = plan.Find(id)) {
                    c->visible = false;
                }
            }
        }
    }
}

// Puts the divider 3 pixels left of the values and ends it at the lowest visible item control. The
// group box and the bottom buttons have no item index and are left out. A page without items gets
// 0 for both numbers.
void DialogEngine::ComputeDivider()
{
    plan.dividerX = heading.itemCount > 0 ? geometry.x + geometry.labelWidth - 3 : 0;
    int bottom = 0;
    for (const PlannedControl& c : plan.controls) {
        if (c.item.value >= 0 && c.visible) {
            bottom = std::max(bottom, c.y + c.height);
        }
    }
    plan.dividerBottom = bottom;
}

// Turns a client width back into the geometry's width, undoing what the layouts add: 88 for the
// button column of a card, 9 for the other forms. An unchanged width neither stores nor lays out
// anything.
void DialogEngine::ResizeTo(int clientWidth)
{
    const int newWidth =
        form == EngineForm::Card ? clientWidth - 88 + kFrameWidth : clientWidth - 9 + kFrameWidth;
    if (newWidth == geometry.width) {
        return;
    }
    geometry.width = newWidth;
    StoreWidths(geometry.width, geometry.labelWidth);
    Relayout();
}

void DialogEngine::MoveDivider(int newLabelWidth)
{
    // The prompts keep a few pixels, the values the room of their buttons.
    const int least = form == EngineForm::Card ? 15 : 18 + geometry.x;
    // An interview 500 wide lets the label width go from 18 to 437, and a card 333 wide from 15 to
    // 223.
    const int most = form == EngineForm::Card ? geometry.width - 110 : geometry.width - 63;
    // std::clamp requires its lower bound not to exceed the upper one. In a very narrow window it
    // would: a width of 70 gives a most of 7 against a least of 18. The inner max then pins the
    // divider at the least value.
    newLabelWidth = std::clamp(newLabelWidth, least, std::max(least, most));
    if (newLabelWidth == geometry.labelWidth) {
        return;
    }
    geometry.labelWidth = newLabelWidth;
    StoreWidths(geometry.width, geometry.labelWidth);
    Relayout();
}

// Keeps the last item control that had the focus. Labels and ids that decode to no item role leave
// it alone, so moving on to a bottom button does not lose the field.
void DialogEngine::RememberFocus(int id)
{
    const ControlRole role = DecodeControlId(id);
    if (role.kind != ControlRole::Other && role.kind != ControlRole::Label) {
        lastFocusedId = id;
    }
}

// --- running and commands

void DialogEngine::AttachPage(DialogPage* p)
{
    // The engine only points at the page and does not own it. Null is allowed, and the methods
    // that touch the window check for it.
    page = p;
}

// Builds and runs pages until one ends without asking for another. Pressing Next on page 0 and
// then OK gives two rounds: firstCode keeps the result of the first round, and lastPage is 1.
DialogOutcome DialogEngine::RunPages(DialogPageRunner& runner)
{
    bool isFirst = true;
    for (;;) {
        // Cleared before each round, since only EndPage sets it. A page that cannot be built, or
        // that closes some other way, therefore ends the loop.
        rerun = false;
        const int code = BuildTemplate() ? runner.RunPage(*this) : 2;
        if (isFirst) {
            outcome.firstCode = code;
            isFirst = false;
        }
        if (!rerun) {
            outcome.lastPage = pageIndex;
            return outcome;
        }
    }
}

// The request for another round is stored before the page closes, because RunPages reads it as
// soon as RunPage returns.
void DialogEngine::EndPage(int code, bool again)
{
    rerun = again;
    if (page != nullptr) {
        page->EndPage(code);
    }
}

WindowPlacement DialogEngine::PageWindow() const
{
    return page != nullptr ? page->GetWindow() : WindowPlacement();
}

// Reads what stands in the control now, which may differ from the stored answer. Empty without a
// page.
wxString DialogEngine::ValueText(ItemIndex i) const
{
    return page != nullptr ? page->GetText(ValueId(i)) : wxString();
}

void DialogEngine::FocusValue(ItemIndex i)
{
    if (page != nullptr) {
        page->SetFocusTo(ValueId(i));
    }
}

// Writes a value from code and calls OnValueChanged directly, so the answer is stored without
// relying on an event. On a card the text just stays in the control.
void DialogEngine::ReplaceValue(ItemIndex i, const wxString& text)
{
    if (page == nullptr) {
        return;
    }
    page->SetText(ValueId(i), text);
    if (form != EngineForm::Card) {
        OnValueChanged(i);
    }
}

// A card answers clicks only. Typing in it or leaving a field triggers nothing here, unlike on the
// other two forms.
void DialogEngine::OnCommand(int id, ControlEvent event)
{
    if (page == nullptr) {
        return;
    }
    if (form == EngineForm::Card) {
        if (event == ControlEvent::Clicked) {
            CommandOfCard(id);
        }
        return;
    }
    CommandOfPages(id, event);
}

// Handles the bottom buttons by their fixed ids first, then decodes any other id to an item and a
// role.
void DialogEngine::CommandOfPages(int id, ControlEvent event)
{
    const bool record = form == EngineForm::RecordEditor;
    if (event == ControlEvent::Clicked) {
        switch (id) {
        case kIdOk:
            // Checked before anything is saved or accepted. Cancel skips the check, so a bad date
            // cannot keep the user in the dialog.
            if (RefuseImpossibleDate()) {
                return;
            }
            if (record) {
                recordEditorHooks->SaveRecord();
                recordEditorHooks->SaveFormDescription();
            }
            outcome.accepted = true;
            EndPage(1, false);
            return;
        case kIdCancel:
            EndPage(2, false);
            return;
        case kIdNext:
        case kIdPrevious:
            // Called before the test below, so the record editor's hook runs even when there is no
            // page to go to.
            if (record) {
                recordEditorHooks->OnPageButton();
            }
            if (id == kIdNext ? buttonHooks->CanGoNext() : buttonHooks->CanGoBack()) {
                if (RefuseImpossibleDate()) {
                    return;
                }
                // The index must move before the page ends, because the next round of RunPages
                // builds its page from it.
                pageIndex.value += id == kIdNext ? 1 : -1;
                EndPage(id, true);
            }
            return;
        case kIdDefine:
            if (record) {
                // The record editor's page is rebuilt only when the hook reports true. The
                // interview below is rebuilt in nearly every case.
                if (buttonHooks->DefineFocusedVariable()) {
                    EndPage(kIdDefine, true);
                }
                return;
            }
            // The hook runs first, so pageIndex is read as it stands after the call. Only when the
            // hook gives true and there is no page is the dialog accepted and closed for good.
            if (buttonHooks->DefineFocusedVariable() && pageIndex == kNoPage) {
                outcome.accepted = true;
                EndPage(1, false);
            } else {
                EndPage(kIdDefine, true);
            }
            return;
        default:
            break;
        }
    }
    const ControlRole role = DecodeControlId(id);
    // Filters out ids that belong to no item as well as ids of items this page does not have,
    // before the hooks get an index.
    if (role.item.value < 0 || role.item.value >= heading.itemCount) {
        return;
    }
    const ItemIndex i = role.item;
    switch (role.kind) {
    case ControlRole::Option:
        if (event == ControlEvent::Clicked) {
            const ItemKind kind = itemHooks->GetItemType(i);
            if (kind == VariableKind::CheckBoxes) {
                answerHooks->OnCheckOptionClicked(i, role.option);
            } else if (kind == VariableKind::RadioButtons) {
                answerHooks->OnRadioOptionClicked(i, role.option);
            }
        }
        break;
    case ControlRole::Value:
        if (event == ControlEvent::Changed) {
            OnValueChanged(i);
        } else if (event == ControlEvent::LostFocus) {
            OnValueLostFocus(i);
        }
        break;
    case ControlRole::Chooser:
        if (event == ControlEvent::Clicked) {
            OnChooser(i);
        }
        break;
    case ControlRole::SecondButton:
        if (event == ControlEvent::Clicked) {
            OnSecondButton(i);
        }
        break;
    case ControlRole::Clear:
        if (event == ControlEvent::Clicked) {
            OnClear(i);
        }
        break;
    default:
        break;
    }
}

// Says how a typed date was understood, but only when DateReadTwoWays returns one; otherwise the
// note is empty and takes no room. The English form reads like March 4, 2024.
wxString DateUnderstoodNote(const wxString& typed)
{
    const std::optional<OleDateTime> date = DateReadTwoWays(TrimWhiteSpace(typed));
    if (!date) {
        return wxString();
    }
    // The month named, without the weekday: short enough to stand beside the field.
    const DateLocale locale = GetUserLocale();
    return FormatDatePicture(
        *date, locale == DateLocale::English ? L"MMMM d, yyyy" : L"d MMMM yyyy 'г.'", locale);
}

// Shows a typed number regrouped in the given format when it could be read in more than one way.
// Text without a digit, a number with one clear reading and an empty result of the formatting all
// give no note.
wxString NumberUnderstoodNote(const wxString& typed, const NumberFormat& format)
{
    const std::wstring_view text(typed.wc_str(), typed.length());
    // Skips whatever precedes the first digit, so in "$1,234" reading starts at the 1. A sign or
    // currency mark in front is not part of the note.
    size_t start = 0;
    while (start < text.size() && (text[start] < L'0' || text[start] > L'9')) {
        ++start;
    }
    if (start == text.size()) {
        return wxString();
    }
    const std::wstring_view number = text.substr(start, TypedNumberLength(text, start));
    if (!IsAmbiguousNumber(number, format)) {
        return wxString();
    }
    wxString shown = FormatGroupedNumber(wxString(number.data(), number.size()), format);
    // The note is shown as plain text in a control, so the markup entity is replaced by the
    // no-break space itself.
    shown.Replace(L"&nbsp;", L"\u00A0");
    return shown.empty() ? shown : L"= " + shown;
}

// Every kind other than Number is read as a date, so callers must ask only for Date and Number
// items.
wxString UnderstoodNote(ItemKind kind, const wxString& typed)
{
    return kind == VariableKind::Number ? NumberUnderstoodNote(typed, OptionsNumberFormat())
                                        : DateUnderstoodNote(typed);
}

// Returns true when the user has to stay: the first impossible date on the page has been reported
// and its field has the focus. It reads the controls of the current page only, which is why OK,
// Next and Previous each call it before leaving.
bool DialogEngine::RefuseImpossibleDate()
{
    // Only the interview's answers feed the document; a read-only page cannot be mended.
    if (form != EngineForm::Interview || readOnly || page == nullptr) {
        return false;
    }
    for (ItemIndex i{0}; i.value < heading.itemCount; ++i.value) {
        // A hidden field is passed over, since the user could neither see nor correct it.
        if (itemHooks->GetItemType(i) != VariableKind::Date || itemHooks->IsItemHidden(i)) {
            continue;
        }
        const wxString typed = TrimWhiteSpace(ValueText(i));
        const std::optional<wxString> reason = ImpossibleDateReason(typed);
        if (!reason) {
            continue;
        }
        wxString field = TrimWhiteSpace(itemHooks->GetItemPrompt(i));
        // Drops the colons that end a prompt, with any blanks between them, so "Date: :" is quoted
        // as "Date". A prompt with nothing left falls back to the item's name, so the message
        // still points to a field.
        while (field.EndsWith(":")) {
            field.RemoveLast();
            field = TrimWhiteSpace(field);
        }
        if (field.empty()) {
            field = itemHooks->GetItemName(i);
        }
        wxString message = wxString::Format("\"%s\" in \"%s\" is not a date",
                                            ValueForMessage(typed), ValueForMessage(field));
        // ImpossibleDateReason may find a date impossible without giving a text. The sentence then
        // ends with a full stop, otherwise the reason follows a colon.
        message += reason->empty() ? wxString(".") : ": " + *reason;
        ShowMessage(message, MessageKind::Warning);
        FocusValue(i);
        return true;
    }
    return false;
}

// Runs at each change of a date or number, so it stops early when the note would stay the same and
// a layout is done only when needed.
void DialogEngine::UpdateDateNote(ItemIndex i, const wxString& typed)
{
    PlannedControl* note = plan.Find(DateNoteId(i));
    if (note == nullptr) {
        return;
    }
    wxString text = UnderstoodNote(itemHooks->GetItemType(i), typed);
    if (text == note->text) {
        return;
    }
    // The plan must hold the new text before Relayout, which measures the plan's note to divide
    // the room between note and edit.
    note->text = std::move(text);
    if (page != nullptr) {
        page->SetText(DateNoteId(i), note->text);
    }
    Relayout();
}

// Stores what was typed, by form and kind. Nested items of the interview go through
// OnNestedItemChanged instead of SetItemValue.
void DialogEngine::OnValueChanged(ItemIndex i)
{
    const ItemKind kind = itemHooks->GetItemType(i);
    const wxString text = ValueText(i);
    if (kind == VariableKind::Date || kind == VariableKind::Number) {
        UpdateDateNote(i, text);
    }
    if (form == EngineForm::RecordEditor) {
        // Record values of the record editor are not stored here. OnChooser, OnSecondButton and
        // OnClear follow ReplaceValue with OnNestedItemChanged for them.
        if (kind != VariableKind::Record) {
            answerHooks->SetItemValue(i, text);
        }
        return;
    }
    if (kind == VariableKind::Nested) {
        answerHooks->OnNestedItemChanged(i, text);
    } else {
        answerHooks->SetItemValue(i, text);
    }
}

// On both forms a list value is handed to the value list once the field is left, not at each
// keystroke. What follows applies to the interview only, and the gender lookup there runs for all
// kinds.
void DialogEngine::OnValueLostFocus(ItemIndex i)
{
    const ItemKind kind = itemHooks->GetItemType(i);
    const wxString text = ValueText(i);
    if (kind == VariableKind::List) {
        AppendToValueList(itemHooks->GetItemName(i), text);
    }
    if (form == EngineForm::RecordEditor) {
        return;
    }
    if (kind == VariableKind::Record) {
        recordItemHooks->OnRecordEditKillFocus(i, text);
    }
    recordItemHooks->LookUpNameGender(text, i);
}

// Runs the chooser that suits the kind and writes its result in one place at the end. An absent or
// empty result leaves the old value as it was, and the focus returns to the field in either case.
void DialogEngine::OnChooser(ItemIndex i)
{
    const ItemKind kind = itemHooks->GetItemType(i);
    const wxString text = ValueText(i);
    std::optional<wxString> chosen;
    switch (kind) {
    case VariableKind::Date:
        if (choosers != nullptr) {
            chosen = choosers->PickDate(text, PageWindow());
        }
        break;
    case VariableKind::List:
        if (choosers != nullptr) {
            chosen = choosers->PickListValue(itemHooks->GetItemName(i), text, PageWindow());
        }
        break;
    case VariableKind::Number:
        if (choosers != nullptr) {
            chosen = choosers->Calculate(text, PageWindow());
        }
        break;
    case VariableKind::Nested:
        chosen = recordItemHooks->EditNestedDialog(i);
        // A card takes the result of the nested dialog even when it is empty. Resetting it keeps
        // the common ending from writing it a second time.
        if (form == EngineForm::Card && page != nullptr) {
            page->SetText(ValueId(i), *chosen);
            chosen.reset();
        }
        break;
    case VariableKind::Record:
        if (form == EngineForm::Card) {
            break;
        }
        chosen = recordItemHooks->ChooseRecord(i);
        if (!chosen->empty()) {
            // The text is replaced before the hooks are told, because ValueText below reads it
            // back from the control.
            ReplaceValue(i, *chosen);
            if (form == EngineForm::RecordEditor) {
                answerHooks->OnNestedItemChanged(i, ValueText(i));
            } else {
                recordItemHooks->OnRecordChosen(i);
            }
        }
        // The value has been written already, so the common ending must find nothing to do.
        chosen.reset();
        break;
    case VariableKind::Picture:
        if (form == EngineForm::Interview) {
            chosen = InsertPicture();
        }
        break;
    default:
        break;
    }
    if (chosen && !chosen->empty()) {
        if (form == EngineForm::Card) {
            if (page != nullptr) {
                page->SetText(ValueId(i), *chosen);
            }
        } else {
            ReplaceValue(i, *chosen);
        }
    }
    FocusValue(i);
}

// Unlike the chooser, this writes the result even when it is empty, so an edit that leaves nothing
// also clears the field.
void DialogEngine::OnSecondButton(ItemIndex i)
{
    const ItemKind kind = itemHooks->GetItemType(i);
    if (form == EngineForm::Card) {
        if (kind == VariableKind::Nested && page != nullptr) {
            page->SetText(ValueId(i), recordItemHooks->EditNestedDialog(i));
        }
        FocusValue(i);
        return;
    }
    if (form == EngineForm::RecordEditor) {
        if (kind == VariableKind::Nested) {
            ReplaceValue(i, recordItemHooks->EditNestedDialog2(i));
        } else if (kind == VariableKind::Record) {
            // ReplaceValue alone changes only the control here, since OnValueChanged does not
            // store Record kinds in the record editor. The call after it passes the new text on.
            ReplaceValue(i, recordItemHooks->EditRecordItems(i));
            answerHooks->OnNestedItemChanged(i, ValueText(i));
        }
        FocusValue(i);
        return;
    }
    if (kind == VariableKind::Record) {
        ReplaceValue(i, recordItemHooks->EditNestedDialog(i));
        answerHooks->OnNestedItemChanged(i, ValueText(i));
    }
    FocusValue(i);
}

// Empties a field. For nested and record items ClearItem runs before the text goes, so what lies
// behind the text is cleared as well.
void DialogEngine::OnClear(ItemIndex i)
{
    const ItemKind kind = itemHooks->GetItemType(i);
    if (form == EngineForm::Card) {
        if (page != nullptr) {
            page->SetText(ValueId(i), wxString());
        }
        FocusValue(i);
        return;
    }
    const bool linked = kind == VariableKind::Nested || kind == VariableKind::Record;
    if (linked) {
        answerHooks->ClearItem(i);
    }
    ReplaceValue(i, wxString());
    // Needed because a Record value is not stored by OnValueChanged in the record editor.
    if (form == EngineForm::RecordEditor && linked) {
        answerHooks->OnNestedItemChanged(i, wxString());
    }
    FocusValue(i);
}

// Handles the card's buttons. Most paths set outcome.keep to false; choosing a register sets it to
// true, although the page ends with the same code 2 as Cancel.
void DialogEngine::CommandOfCard(int id)
{
    switch (id) {
    case kIdOk:
        // A card that cannot be stored stays open with the outcome unchanged.
        if (!cardHooks->SaveCard() || !cardHooks->AcceptCard()) {
            return;
        }
        outcome.accepted = true;
        outcome.keep = false;
        EndPage(1, false);
        return;
    case kIdCancel:
        outcome.keep = false;
        EndPage(2, false);
        return;
    case kIdDefine:
        // The card is saved before the field list opens. The page is rebuilt only if ShowFieldList
        // returns true, and otherwise stays up as it is.
        if (!cardHooks->SaveCard()) {
            return;
        }
        if (cardHooks->ShowFieldList()) {
            EndPage(kIdDefine, true);
        }
        return;
    case kIdTextOrRegister:
        if (registerMode) {
            if (GetChoosers().Offers(DataChooser::Register)) {
                // Closing the chooser without a choice leaves the card open and the outcome
                // untouched.
                if (std::optional<wxString> name = GetChoosers().ChooseRegister(parent)) {
                    cardHooks->SetRegisterName(*name);
                    outcome.keep = true;
                    EndPage(2, false);
                }
            }
            return;
        }
        outcome.keep = false;
        outcome.textRecordId = cardHooks->GetRecordId();
        // Only a positive id closes the card. Otherwise the user gets a message and the card stays
        // open.
        if (outcome.textRecordId > 0) {
            EndPage(kIdTextOrRegister, false);
        } else {
            ShowMessage("The text was not found.");
        }
        return;
    case kIdDelete:
        outcome.keep = false;
        // Any result but 1 leaves the card open. After a deletion the page ends with code 1, as
        // for OK, but outcome.accepted is not set.
        if (cardHooks->DeleteRecord() == 1) {
            EndPage(1, false);
        }
        return;
    default:
        break;
    }
    // Only the small buttons of the items act on a card, so lower ids, such as those of the edits,
    // are dropped before decoding.
    if (id < ChooserId(ItemIndex{0})) {
        return;
    }
    const ControlRole role = DecodeControlId(id);
    if (role.item.value < 0 || role.item.value >= heading.itemCount) {
        return;
    }
    switch (role.kind) {
    case ControlRole::Chooser:
        OnChooser(role.item);
        break;
    case ControlRole::SecondButton:
        OnSecondButton(role.item);
        break;
    case ControlRole::Clear:
        OnClear(role.item);
        break;
    default:
        break;
    }
}

// --- the list file and the picture

void DialogEngine::AppendToValueList(const wxString& name, const wxString& text)
{
    AppendToValueListFile(g_WorkFolders.snippets.current, name, text);
}

// Returns a reference in braces, not the chosen path itself. Without choosers or without a choice
// it is empty, and OnChooser then keeps the old value.
wxString DialogEngine::InsertPicture()
{
    if (choosers == nullptr) {
        return {};
    }
    const std::optional<wxString> path =
        choosers->ChoosePictureFile(g_WorkFolders.pictures.current, PageWindow());
    return path ? PictureReference(*path) : wxString();
}

} // namespace varek
