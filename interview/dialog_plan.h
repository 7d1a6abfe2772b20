// DialogPlan, the planned controls of one page, their kinds and ids.
#pragma once

#include <vector>

#include <wx/string.h>

#include "core/dialog_indexes.h"
#include "core/model_codes.h"

namespace varek {

// What the run-time dialogs show, without a window: the kinds of items, the control ids and
// the planned controls of one page. The engine computes a plan from its item queries; a thin
// realiser (interview/ui) creates and places the controls it names.

// The kind of an item (the value of GetItemType): the stored kind of a variable.
using ItemKind = VariableKind;

// A page holds at most this many items, an item at most this many options: the control ids
// of the next item or option would collide.
constexpr int kMaxPageItems = 50;
constexpr int kMaxItemOptions = 50;

// Control ids of the items and options of a page.
enum DialogControlId : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdGroupBox = 1070,
    kIdNext = 2182,
    kIdPrevious = 2183,
    kIdDefine = 2186,
    kIdTextOrRegister = 2187,
    kIdDelete = 2188,
};
constexpr int LabelId(ItemIndex i)
{
    return 1071 + i.value;
}
constexpr int ValueId(ItemIndex i)
{
    return 1171 + i.value;
}
constexpr int ChooserId(ItemIndex i)
{
    return 1271 + i.value;
}
constexpr int SecondButtonId(ItemIndex i)
{
    return 1321 + i.value;
}
constexpr int ClearId(ItemIndex i)
{
    return 1371 + i.value;
}
// The date a typed date answer, or the number a typed number answer, was read as, beside its
// edit (interview pages only).
constexpr int DateNoteId(ItemIndex i)
{
    return 1421 + i.value;
}
constexpr int OptionId(ItemIndex i, OptionIndex j)
{
    return 58550 + 50 * i.value + j.value;
}

// What a control id stands for.
struct ControlRole {
    enum Kind { Other, Label, Value, Chooser, SecondButton, Clear, Option } kind = Other;
    ItemIndex item{-1};     // -1: no item
    OptionIndex option{-1}; // -1: no option
};
ControlRole DecodeControlId(int id);

enum class ControlType {
    GroupBox,      // a frame around the items, with the group caption
    PushButton,    // OK, Cancel, Next, ...; the card's plain "..." buttons
    Label,         // a prompt, right-aligned
    Edit,          // a value
    SmallButton,   // "...", the second button and clear: an image button
    CheckBox,      // an option of a check-box item
    RadioButton,   // an option of a radio-button item
    SeparatorLine, // a caption line across the page
    Note,          // a short left-aligned text beside a value, shown only when it has text
    Placeholder,   // an id kept for the id scheme; never shown
};

// The image of a small button.
enum class ButtonImage { None, Clear, Calendar, List, Calculator, Form, Picture, Ellipsis };

struct PlannedControl {
    int id = 0;
    ControlType type = ControlType::Label;
    wxString text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    bool enabled = true;
    bool readOnly = false;
    bool multiLine = false;
    bool ellipsize = false;  // a one-line label cut with "..." when too long
    bool groupStart = false; // the first radio button of an item
    bool defaultButton = false;
    bool checked = false;
    ItemIndex item{-1};     // -1: not a control of an item
    OptionIndex option{-1}; // -1: not an option
    ButtonImage image = ButtonImage::None;
};

// One page: its window and its controls in creation (and tab) order.
struct DialogPlan {
    wxString title;
    wxString fontFace;
    int fontSize = 8;
    // The size of the window's inside (what the layout rules call the window, less its frame).
    int clientWidth = 0;
    int clientHeight = 0;
    // The narrowest inside width the user may drag the window to.
    int minClientWidth = 0;
    // Where the draggable divider between the prompts and the values stands (x), and the
    // band of the page it covers (from the top to dividerBottom); 0 wide when there is none.
    int dividerX = 0;
    int dividerBottom = 0;
    std::vector<PlannedControl> controls;

    PlannedControl* Find(int id);
    const PlannedControl* Find(int id) const;
};

// The window frame that the layout rules count in a window's size (borders and caption).
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 31;

} // namespace varek
