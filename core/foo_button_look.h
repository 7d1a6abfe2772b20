#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

namespace varek {

// What a FooButton draws, worked out from its state without a window, so that every kind's
// look can be checked headless. Rectangles are in the button's client coordinates with an
// exclusive right and bottom edge.

// The ten kinds of the button.
enum FooButtonKind {
    kFooNoFrame = 0,
    kFooPush = 1,
    kFooHot = 2,
    kFooArrow = 3,
    kFooHotArrow = 4,
    kFooSplit = 5,
    kFooHotSplit = 6,
    kFooToggle = 7,
    kFooHotToggle = 8,
    kFooLink = 9,
};

// Text layouts: none, left-aligned, centred, word-wrapped.
enum FooTextLayout { kFooNoText = 0, kFooTextLeft = 1, kFooTextCentred = 2, kFooTextWrapped = 3 };

struct FooRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const FooRect&) const = default;
};

struct FooButtonStyle {
    bool noFrame = false;
    bool hot = false;
    bool arrow = false;
    bool split = false;
    bool link = false;
    bool operator==(const FooButtonStyle&) const = default;
};

// The style flags of a kind; kind 1's (none) for a kind outside 0 to 9.
FooButtonStyle StyleOfKind(int kind);

// Width of the arrow part of a split button, counted from the right edge, where a press
// goes to the arrow rather than the button.
inline constexpr int kFooSplitHitWidth = 18;

// The button's state between paints, and the rules that change it.
struct FooButtonState {
    int kind = kFooPush;
    int textLayout = kFooTextCentred;
    int focusStyle = 0;   // 0 none, 1 focus rectangle, 2 also the default frame
    bool checked = false; // toggle kinds only
    bool mouseInside = false;
    bool splitPressed = false;
    bool isDefault = false; // the dialog's default button

    FooButtonStyle Style() const { return StyleOfKind(kind); }
    bool IsToggle() const { return kind == kFooToggle || kind == kFooHotToggle; }

    // Each returns whether the look may have changed (the window then redraws).
    bool SetKind(int newKind);      // 0 to 9; other values are ignored
    bool SetTextLayout(int layout); // 0 to 3; other values are ignored
    bool SetFocusStyle(int style);  // 0 to 2; other values are ignored
    bool SetChecked(bool flag);     // toggle kinds only
    bool MouseMoved();              // hot kinds start showing their frame
    bool MouseLeft();
    // A press at `x` of a button `width` wide: on the arrow part of a split kind it marks
    // the split part pressed.
    void LeftDown(int x, int width);
    // A release; `inside` when it happened over the button. A toggle flips.
    void LeftUp(bool inside);
};

enum class FooFrame {
    None,      // no frame at all
    Push,      // the platform's push button
    HotRaised, // a flat 3D rectangle, light top-left
    HotSunken, // the same with the colours swapped
};

enum class FooDefaultFrame { None, Black, ThreeD };

// One paint of the button.
struct FooButtonLook {
    FooFrame frame = FooFrame::None;
    bool framePushed = false;
    bool frameChecked = false;
    bool frameDisabled = false;
    // The arrow part of a split button drawn again as a checked push button.
    bool splitPartPressed = false;
    FooRect splitPart;

    bool bitmap = false;
    int bitmapX = 0;
    int bitmapY = 0;
    bool bitmapDisabled = false;

    bool arrow = false;
    int arrowX = 0; // first (widest) row of the downward triangle: 5, 3, then 1 pixel
    int arrowY = 0;
    bool arrowGrey = false;
    bool splitEdge = false; // the etched line between a split button's two parts
    int splitEdgeX = 0;
    int splitEdgeTop = 0;
    int splitEdgeBottom = 0;

    bool caption = false;
    FooRect captionSpace; // where the caption may go, before it is fitted to its text
    int captionLayout = kFooTextCentred;
    bool captionShifted = false; // moved by 1,1 while pressed
    bool linkText = false;       // blue underlined
    bool greyText = false;       // disabled: grey with a light shadow

    bool focusRect = false;
    FooRect focus;

    FooDefaultFrame defaultFrame = FooDefaultFrame::None;
};

// The size of the button and the moment's mouse and focus state. `bitmapWidth` 0 means no
// bitmap.
struct FooPaintInput {
    FooButtonState state;
    int width = 0;
    int height = 0;
    bool pressed = false;
    bool focused = false;
    bool disabled = false;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
};

FooButtonLook PlanFooButton(const FooPaintInput& input);

// The caption's rectangle once its text is measured: centred text narrower than the space
// is narrowed to the text, and the height is centred on the text's; pressed buttons move it
// by 1,1.
FooRect FitCaption(const FooButtonLook& look, int textWidth, int textHeight);

// Breaks `text` into lines no wider than `width`, at spaces; a word wider than a line ends
// in "..." cut to fit. `measure` gives a text's width.
std::vector<wxString> WrapCaption(const wxString& text, int width,
                                  const std::function<int(const wxString&)>& measure);

} // namespace varek
