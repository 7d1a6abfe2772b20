// What a drawn button looks like in each kind and state: its frame, face, text and arrow
// rectangles and colours, worked out without a window.
#include "core/drawn_button_look.h"

#include <wx/tokenzr.h>

namespace varek {

DrawnButtonStyle StyleOfKind(int kind)
{
    DrawnButtonStyle style;
    switch (kind) {
    case kDrawnNoFrame:
        style.noFrame = true;
        break;
    case kDrawnHot:
    case kDrawnHotToggle:
        style.hot = true;
        break;
    case kDrawnArrow:
        style.arrow = true;
        break;
    case kDrawnHotArrow:
        style.hot = true;
        style.arrow = true;
        break;
    case kDrawnSplit:
        style.split = true;
        break;
    case kDrawnHotSplit:
        style.hot = true;
        style.split = true;
        break;
    case kDrawnLink:
        style.link = true;
        break;
    default:
        break;
    }
    return style;
}

bool DrawnButtonState::SetKind(int newKind)
{
    if (newKind < kDrawnNoFrame || newKind > kDrawnLink) {
        return false;
    }
    kind = newKind;
    if (!IsToggle()) {
        checked = false;
    }
    return true;
}

bool DrawnButtonState::SetTextLayout(int layout)
{
    if (layout < kDrawnNoText || layout > kDrawnTextWrapped) {
        return false;
    }
    textLayout = layout;
    return true;
}

bool DrawnButtonState::SetFocusStyle(int style)
{
    if (style < 0 || style > 2) {
        return false;
    }
    focusStyle = style;
    return true;
}

bool DrawnButtonState::SetChecked(bool flag)
{
    if (!IsToggle()) {
        return false;
    }
    checked = flag;
    return true;
}

bool DrawnButtonState::MouseMoved()
{
    if (!Style().hot || mouseInside) {
        return false;
    }
    mouseInside = true;
    return true;
}

bool DrawnButtonState::MouseLeft()
{
    const bool changed = mouseInside || splitPressed;
    mouseInside = false;
    splitPressed = false;
    return changed;
}

void DrawnButtonState::LeftDown(int x, int width)
{
    splitPressed = Style().split && x >= width - kDrawnSplitHitWidth && x < width;
}

void DrawnButtonState::LeftUp(bool inside)
{
    if (IsToggle() && inside) {
        checked = !checked;
    }
}

DrawnButtonLook PlanFooButton(const DrawnButtonPaint& in)
{
    const DrawnButtonState& s = in.state;
    const DrawnButtonStyle style = s.Style();
    const bool pressedOnButton = in.pressed && !s.splitPressed;
    // Frameless kinds never move their contents: they have no face to push in.
    const bool shift = pressedOnButton && !style.noFrame && !style.link;
    DrawnButtonLook look;

    if (!style.noFrame && !style.link) {
        if (!style.hot || s.checked) {
            look.frame = DrawnButtonFrame::Push;
            look.frameChecked = s.checked;
            look.framePushed = s.checked || (in.pressed && !style.split);
            look.frameDisabled = in.disabled;
        } else if (s.mouseInside) {
            look.frame = in.pressed ? DrawnButtonFrame::HotSunken : DrawnButtonFrame::HotRaised;
        }
        if (style.split && s.splitPressed && look.frame != DrawnButtonFrame::None) {
            look.splitPartPressed = true;
            look.splitPart = {in.width - 14, 0, in.width, in.height - 1};
        }
    }

    const bool showsText = s.textLayout != kDrawnNoText;
    int captionStart = 0;
    if (in.bitmapWidth > 0) {
        look.bitmap = true;
        look.bitmapX = showsText ? 5 : (in.width - in.bitmapWidth) / 2;
        look.bitmapY = (in.height - in.bitmapHeight) / 2;
        if (shift) {
            ++look.bitmapX;
            ++look.bitmapY;
        }
        look.bitmapDisabled = in.disabled;
        captionStart = look.bitmapX + in.bitmapWidth;
    }

    if (style.arrow || style.split) {
        const int offset = in.pressed || s.splitPressed ? 1 : 0;
        look.arrow = true;
        look.arrowX = in.width - 10 + offset;
        look.arrowY = in.height - 8 + offset;
        look.arrowGrey = in.disabled;
        if (style.split && !s.splitPressed) {
            look.splitEdge = true;
            look.splitEdgeX = in.width - 15;
            look.splitEdgeTop = 3;
            look.splitEdgeBottom = in.height - 3;
        }
    }

    const int left = captionStart + (s.textLayout == kDrawnTextCentred ? 0 : 5);
    int right = in.width;
    if (style.split) {
        right -= 12;
    } else if (style.arrow) {
        right -= 6;
    }
    if (showsText && right > left) {
        look.caption = true;
        look.captionSpace = {left, 0, right, in.height};
        look.captionLayout = s.textLayout;
        look.captionShifted = shift;
        look.linkText = style.link;
        look.greyText = in.disabled;
    }

    if (!style.noFrame && !style.hot && s.focusStyle != 0 && in.focused) {
        look.focusRect = true;
        look.focus = {left + 4, 4, right - 4, in.height - 4};
    }

    const bool defaultKind = s.kind == kDrawnPush || s.kind == kDrawnArrow || s.kind == kDrawnSplit;
    if (defaultKind && s.focusStyle == 2 && (in.focused || s.isDefault)) {
        look.defaultFrame =
            in.pressed ? DrawnButtonDefaultFrame::Black : DrawnButtonDefaultFrame::ThreeD;
    }
    return look;
}

DrawnButtonRect FitCaption(const DrawnButtonLook& look, int textWidth, int textHeight)
{
    DrawnButtonRect r = look.captionSpace;
    if (look.captionLayout == kDrawnTextCentred && textWidth < r.Width()) {
        const int spare = r.Width() - textWidth;
        r.left += spare / 2;
        r.right = r.left + textWidth;
    }
    const int top = r.top + (r.Height() - textHeight) / 2;
    r.top = top;
    r.bottom = top + textHeight;
    if (look.captionShifted) {
        ++r.left;
        ++r.right;
        ++r.top;
        ++r.bottom;
    }
    return r;
}

namespace {

// The longest start of `word` that fits `width` with "..." after it.
wxString CutWithEllipsis(const wxString& word, int width,
                         const std::function<int(const wxString&)>& measure)
{
    for (size_t n = word.length(); n > 0; --n) {
        wxString cut = word.Left(n - 1) + "...";
        if (measure(cut) <= width) {
            return cut;
        }
    }
    return "...";
}

} // namespace

std::vector<wxString> WrapCaption(const wxString& text, int width,
                                  const std::function<int(const wxString&)>& measure)
{
    std::vector<wxString> lines;
    for (const wxString& paragraph : wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL)) {
        wxString line;
        for (wxString word : wxStringTokenize(paragraph, " ", wxTOKEN_STRTOK)) {
            if (measure(word) > width) {
                word = CutWithEllipsis(word, width, measure);
            }
            const wxString joined = line.empty() ? word : line + " " + word;
            if (line.empty() || measure(joined) <= width) {
                line = joined;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace varek
