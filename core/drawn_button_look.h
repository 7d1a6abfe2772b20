// The look of the program's drawn buttons worked out from their state without a window: the
// kinds, the state a mouse or key changes, and the rectangles to paint.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

namespace varek {

// What a DrawnButton draws, worked out from its state without a window, so that every kind's
// look can be checked headless. Rectangles are in the button's client coordinates with an
// exclusive right and bottom edge.

// The ten kinds of the button.
enum DrawnButtonKind {
    kDrawnNoFrame = 0,
    kDrawnPush = 1,
    kDrawnHot = 2,
    kDrawnArrow = 3,
    kDrawnHotArrow = 4,
    kDrawnSplit = 5,
    kDrawnHotSplit = 6,
    kDrawnToggle = 7,
    kDrawnHotToggle = 8,
    kDrawnLink = 9,
};

// Text layouts: none, left-aligned, centred, word-wrapped.
enum DrawnButtonText {
    kDrawnNoText = 0,
    kDrawnTextLeft = 1,
    kDrawnTextCentred = 2,
    kDrawnTextWrapped = 3
};

struct DrawnButtonRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const DrawnButtonRect&) const = default;
};

struct DrawnButtonStyle {
    bool noFrame = false;
    bool hot = false;
    bool arrow = false;
    bool split = false;
    bool link = false;
    bool operator==(const DrawnButtonStyle&) const = default;
};

// The style flags of a kind; kind 1's (none) for a kind outside 0 to 9.
DrawnButtonStyle StyleOfKind(int kind);

// Width of the arrow part of a split button, counted from the right edge, where a press
// goes to the arrow rather than the button.
inline constexpr int kDrawnSplitHitWidth = 18;

// The button's state between paints, and the rules that change it.
struct DrawnButtonState {
    int kind = kDrawnPush;
    int textLayout = kDrawnTextCentred;
    int focusStyle = 0;   // 0 none, 1 focus rectangle, 2 also the default frame
    bool checked = false; // toggle kinds only
    bool mouseInside = false;
    bool splitPressed = false;
    bool isDefault = false; // the dialog's default button

    DrawnButtonStyle Style() const { return StyleOfKind(kind); }
    bool IsToggle() const { return kind == kDrawnToggle || kind == kDrawnHotToggle; }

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

enum class DrawnButtonFrame {
    None,      // no frame at all
    Push,      // the platform's push button
    HotRaised, // a flat 3D rectangle, light top-left
    HotSunken, // the same with the colours swapped
};

enum class DrawnButtonDefaultFrame { None, Black, ThreeD };

// One paint of the button.
struct DrawnButtonLook {
    DrawnButtonFrame frame = DrawnButtonFrame::None;
    bool framePushed = false;
    bool frameChecked = false;
    bool frameDisabled = false;
    // The arrow part of a split button drawn again as a checked push button.
    bool splitPartPressed = false;
    DrawnButtonRect splitPart;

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
    DrawnButtonRect captionSpace; // where the caption may go, before it is fitted to its text
    int captionLayout = kDrawnTextCentred;
    bool captionShifted = false; // moved by 1,1 while pressed
    bool linkText = false;       // blue underlined
    bool greyText = false;       // disabled: grey with a light shadow

    bool focusRect = false;
    DrawnButtonRect focus;

    DrawnButtonDefaultFrame defaultFrame = DrawnButtonDefaultFrame::None;
};

// The size of the button and the moment's mouse and focus state. `bitmapWidth` 0 means no
// bitmap.
struct DrawnButtonPaint {
    DrawnButtonState state;
    int width = 0;
    int height = 0;
    bool pressed = false;
    bool focused = false;
    bool disabled = false;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
};

DrawnButtonLook PlanFooButton(const DrawnButtonPaint& input);

// The caption's rectangle once its text is measured: centred text narrower than the space
// is narrowed to the text, and the height is centred on the text's; pressed buttons move it
// by 1,1.
DrawnButtonRect FitCaption(const DrawnButtonLook& look, int textWidth, int textHeight);

// Breaks `text` into lines no wider than `width`, at spaces; a word wider than a line ends
// in "..." cut to fit. `measure` gives a text's width.
std::vector<wxString> WrapCaption(const wxString& text, int width,
                                  const std::function<int(const wxString&)>& measure);

} // namespace varek
