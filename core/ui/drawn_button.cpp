// DrawnButton: painting each kind of button from its look and answering the mouse and keys.
#include "core/ui/drawn_button.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

namespace varek {

namespace {

// The link colour: a deep blue that stays readable on every face colour.
const wxColour kLinkBlue(0, 0, 224);

wxColour Sys(wxSystemColour index)
{
    return wxSystemSettings::GetColour(index);
}

// The look's rectangles are kept as edges, while wxRect takes an origin and a size.
wxRect ToRect(const DrawnButtonRect& r)
{
    return wxRect(r.left, r.top, r.Width(), r.Height());
}

} // namespace

DrawnButton::DrawnButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                         const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    // The label comes before SetInitialSize, which fills any default part of the size from
    // DoGetBestClientSize, and that measures the label.
    SetLabel(label);
    // No background is erased before a paint, so Draw has to cover the whole client area itself;
    // its Clear does that.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize(size);
    Bind(wxEVT_PAINT, &DrawnButton::OnPaint, this);
    Bind(wxEVT_MOTION, &DrawnButton::OnMouseMove, this);
    Bind(wxEVT_ENTER_WINDOW, &DrawnButton::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &DrawnButton::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &DrawnButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click instead of a button down. Handled
    // the same way, it starts tracking again, so two fast clicks send two button events.
    Bind(wxEVT_LEFT_DCLICK, &DrawnButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &DrawnButton::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &DrawnButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_UP, &DrawnButton::OnKeyUp, this);
    // Draw reads HasFocus, so gaining or losing the focus needs a repaint. Skip lets the control's
    // normal focus handling run too.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        Refresh();
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        Refresh();
        event.Skip();
    });
}

// Takes the result of a state call and repaints only when it is true. Refresh merely marks the
// window, so several changes in a row end in one later OnPaint.
void DrawnButton::Changed(bool redraw)
{
    if (redraw) {
        Refresh();
    }
}

// The kind feeds state.Style(), on which both the cursor and the best size depend, so both are
// renewed after it is set. InvalidateBestSize only drops the cached size; the window keeps its
// current one until it is laid out again.
void DrawnButton::SetButtonKind(int kind)
{
    Changed(state.SetKind(kind));
    UpdateCursor();
    InvalidateBestSize();
}

void DrawnButton::SetTextLayout(int layout)
{
    Changed(state.SetTextLayout(layout));
    InvalidateBestSize();
}

void DrawnButton::SetFocusStyle(int style)
{
    Changed(state.SetFocusStyle(style));
}

void DrawnButton::SetBitmap(const wxBitmap& source, const wxColour& transparent)
{
    // An invalid source removes the picture: with both bitmaps null, sizing and painting skip it.
    if (!source.IsOk()) {
        bitmap = wxNullBitmap;
        disabledBitmap = wxNullBitmap;
    } else {
        // Bitmaps share their data by reference, so a full-size sub-bitmap is taken to put the
        // mask on a copy of the button's own. The bitmap owns the mask from then on, and the
        // disabled version is made after it is set.
        bitmap = source.GetSubBitmap(wxRect(0, 0, source.GetWidth(), source.GetHeight()));
        bitmap.SetMask(new wxMask(bitmap, transparent));
        disabledBitmap = bitmap.ConvertToDisabled();
    }
    InvalidateBestSize();
    Refresh();
}

void DrawnButton::SetChecked(bool checked)
{
    Changed(state.SetChecked(checked));
}

void DrawnButton::SetDefault()
{
    // The flag serves the painting, while SetDefaultItem makes the top-level window send Enter
    // here. Both are needed; without a wxTopLevelWindow above the button only the flag is set.
    state.isDefault = true;
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this))) {
        top->SetDefaultItem(this);
    }
    Refresh();
}

void DrawnButton::UpdateCursor()
{
    // The stock hand: nothing has to be loaded for it.
    SetCursor(state.Style().link ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

// Adds padding to the text and bitmap. A 60 by 15 text with a 16 by 16 bitmap gives 60 + 16 + 5 +
// 24 = 105 by 16 + 12 = 28, and a split button is 117 wide. The same bitmap without text gives 16
// + 10 = 26 by 28.
wxSize DrawnButton::DoGetBestClientSize() const
{
    const DrawnButtonStyle style = state.Style();
    wxSize text(0, 0);
    if (state.textLayout != kDrawnNoText) {
        // An empty label is measured as one letter, so the button still gets the height of a text
        // line.
        text = GetTextExtent(GetLabelText().empty() ? wxString("M") : GetLabelText());
    }
    int width = text.GetWidth();
    int height = text.GetHeight();
    if (bitmap.IsOk()) {
        width += bitmap.GetWidth() + (state.textLayout == kDrawnNoText ? 0 : 5);
        height = std::max(height, bitmap.GetHeight());
    }
    // Links have no frame to leave room for, so they take a small margin and skip the split and
    // arrow widths.
    if (style.link) {
        return wxSize(width + 6, height + 4);
    }
    width += state.textLayout == kDrawnNoText ? 10 : 24;
    if (style.split) {
        width += 12;
    } else if (style.arrow) {
        width += 6;
    }
    return wxSize(width, height + 12);
}

void DrawnButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

// Gathers the button's present condition into one input, lets PlanFooButton decide the look, and
// then paints that look from back to front. The helpers take positions and choices from the look,
// so a change of layout belongs in the plan and not here.
void DrawnButton::Draw(wxDC& dc)
{
    const wxSize size = GetClientSize();
    DrawnButtonPaint input;
    input.state = state;
    input.width = size.GetWidth();
    input.height = size.GetHeight();
    input.pressed = pressed;
    input.focused = HasFocus();
    input.disabled = !IsEnabled();
    if (bitmap.IsOk()) {
        input.bitmapWidth = bitmap.GetWidth();
        input.bitmapHeight = bitmap.GetHeight();
    }
    const DrawnButtonLook look = PlanFooButton(input);
    const wxRect rect(size);

    dc.SetBackground(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    DrawFrame(dc, look, rect);
    DrawBitmap(dc, look);
    DrawArrow(dc, look);
    DrawCaption(dc, look);
    if (look.focusRect) {
        wxRendererNative::Get().DrawFocusRect(this, dc, ToRect(look.focus));
    }
    // Painted last because its lines run along the edges, over the frame already drawn there.
    DrawDefaultFrame(dc, look, rect);
}

// Any frame value other than the ones tested here draws nothing and leaves the cleared button
// face, apart from a pressed split part.
void DrawnButton::DrawFrame(wxDC& dc, const DrawnButtonLook& look, const wxRect& rect)
{
    wxRendererNative& renderer = wxRendererNative::Get();
    if (look.frame == DrawnButtonFrame::Push) {
        int flags = 0;
        if (look.framePushed) {
            flags |= wxCONTROL_PRESSED;
        }
        if (look.frameChecked) {
            flags |= wxCONTROL_CHECKED;
        }
        if (look.frameDisabled) {
            flags |= wxCONTROL_DISABLED;
        }
        renderer.DrawPushButton(this, dc, rect, flags);
    } else if (look.frame == DrawnButtonFrame::HotRaised ||
               look.frame == DrawnButtonFrame::HotSunken) {
        const bool sunken = look.frame == DrawnButtonFrame::HotSunken;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
        dc.DrawRectangle(rect);
        const wxColour light = Sys(wxSYS_COLOUR_BTNHIGHLIGHT);
        const wxColour dark = Sys(wxSYS_COLOUR_BTNSHADOW);
        const int r = rect.GetRight();
        const int b = rect.GetBottom();
        dc.SetPen(wxPen(sunken ? dark : light));
        dc.DrawLine(0, 0, r, 0);
        dc.DrawLine(0, 0, 0, b);
        dc.SetPen(wxPen(sunken ? light : dark));
        // DrawLine leaves out its end point, hence b + 1 to reach the corner. In an 80 by 24
        // button this line fills column 79, rows 0 to 23, and the bottom line fills columns 0 to
        // 78 of row 23.
        dc.DrawLine(r, 0, r, b + 1);
        dc.DrawLine(0, b, r, b);
    }
    // Comes after the full frame so that the pressed part lies on top of it.
    if (look.splitPartPressed) {
        renderer.DrawPushButton(this, dc, ToRect(look.splitPart),
                                wxCONTROL_PRESSED | wxCONTROL_CHECKED);
    }
}

void DrawnButton::DrawBitmap(wxDC& dc, const DrawnButtonLook& look)
{
    if (!look.bitmap) {
        return;
    }
    const wxBitmap& shown = look.bitmapDisabled ? disabledBitmap : bitmap;
    dc.DrawBitmap(shown, look.bitmapX, look.bitmapY, true);
}

void DrawnButton::DrawArrow(wxDC& dc, const DrawnButtonLook& look)
{
    if (!look.arrow) {
        return;
    }
    dc.SetPen(wxPen(Sys(look.arrowGrey ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_BTNTEXT)));
    // Each row starts one pixel further right and is two pixels shorter. With the end point left
    // out, the rows are 5, 3 and 1 pixels wide, a triangle pointing down.
    for (int row = 0; row < 3; ++row) {
        const int x = look.arrowX + row;
        const int y = look.arrowY + row;
        dc.DrawLine(x, y, x + 5 - 2 * row, y);
    }
    // A dark line with a light one directly to its right looks like a groove. It is reached only
    // when the look has an arrow.
    if (look.splitEdge) {
        dc.SetPen(wxPen(Sys(wxSYS_COLOUR_BTNSHADOW)));
        dc.DrawLine(look.splitEdgeX, look.splitEdgeTop, look.splitEdgeX, look.splitEdgeBottom);
        dc.SetPen(wxPen(Sys(wxSYS_COLOUR_BTNHIGHLIGHT)));
        dc.DrawLine(look.splitEdgeX + 1, look.splitEdgeTop, look.splitEdgeX + 1,
                    look.splitEdgeBottom);
    }
}

void DrawnButton::DrawCaption(wxDC& dc, const DrawnButtonLook& look)
{
    if (!look.caption) {
        return;
    }
    wxFont font = GetFont();
    if (look.linkText) {
        font.SetUnderlined(true);
    }
    // The font must be selected before anything is measured: wrapping, ellipsizing and the line
    // height all use the metrics of this dc.
    dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int spaceWidth = look.captionSpace.Width();
    std::vector<wxString> lines;
    if (look.captionLayout == kDrawnTextWrapped) {
        lines = WrapCaption(GetLabelText(), spaceWidth,
                            [&dc](const wxString& text) { return dc.GetTextExtent(text).x; });
    } else {
        lines.push_back(wxControl::Ellipsize(GetLabelText(), dc, wxELLIPSIZE_END, spaceWidth));
    }
    int textWidth = 0;
    const int lineHeight = dc.GetCharHeight();
    for (const wxString& line : lines) {
        textWidth = std::max(textWidth, dc.GetTextExtent(line).x);
    }
    // FitCaption receives the size of the whole text block, the widest line by all line heights:
    // three lines of 15 pixels count as 45.
    const wxRect r =
        ToRect(FitCaption(look, textWidth, lineHeight * static_cast<int>(lines.size())));
    const int align =
        look.captionLayout == kDrawnTextLeft ? wxALIGN_LEFT : wxALIGN_CENTER_HORIZONTAL;
    // Cuts off lines that do not fit the caption space. The clipping ends with this method, so the
    // focus rectangle and default frame are not cut.
    wxDCClipper clip(dc, ToRect(look.captionSpace));
    auto draw = [&](const wxColour& colour, int dx) {
        dc.SetTextForeground(colour);
        for (size_t i = 0; i < lines.size(); ++i) {
            const wxRect line(r.x + dx, r.y + dx + lineHeight * static_cast<int>(i), r.width,
                              lineHeight);
            dc.DrawLabel(lines[i], line, align | wxALIGN_CENTER_VERTICAL);
        }
    };
    // Disabled text is embossed: a light copy one pixel right and down, then the grey text over
    // it. In the other order the light copy would cover the grey. Grey text also takes precedence
    // over the link colour.
    if (look.greyText) {
        draw(Sys(wxSYS_COLOUR_BTNHIGHLIGHT), 1);
        draw(Sys(wxSYS_COLOUR_GRAYTEXT), 0);
    } else {
        draw(look.linkText ? kLinkBlue : Sys(wxSYS_COLOUR_BTNTEXT), 0);
    }
}

void DrawnButton::DrawDefaultFrame(wxDC& dc, const DrawnButtonLook& look, const wxRect& rect)
{
    if (look.defaultFrame == DrawnButtonDefaultFrame::None) {
        return;
    }
    // Without a transparent brush the rectangles below would fill their inside and wipe out the
    // finished button.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (look.defaultFrame == DrawnButtonDefaultFrame::Black) {
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(rect.x - 1, rect.y - 1, rect.width, rect.height);
        return;
    }
    // Windows-style edges: right and bottom are exclusive, so the last column is width - 1.
    const int right = rect.GetRight() + 1;
    // For an 80 by 24 button, right is 80 and bottom 24. The inner black lines lie in column 78
    // and row 22, the white ones in row 1 and column 1, the shadow in column 77 and row 21, and
    // the closing rectangle outlines columns 0 to 79 and rows 0 to 23.
    const int bottom = rect.GetBottom() + 1;
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(right - 2, 1, right - 2, bottom - 2);
    dc.DrawLine(right - 2, bottom - 2, 0, bottom - 2);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(right - 3, 1, 1, 1);
    dc.DrawLine(1, 1, 1, bottom - 2);
    dc.SetPen(wxPen(Sys(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawLine(right - 3, 2, right - 3, bottom - 3);
    dc.DrawLine(right - 3, bottom - 3, 1, bottom - 3);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(rect);
}

void DrawnButton::OnMouseMove(wxMouseEvent& event)
{
    // The captured mouse reports moves outside the window too. The button springs up when the
    // pointer leaves it and goes down again when it returns, repainting only on such a crossing.
    if (tracking) {
        const bool over = wxRect(GetClientSize()).Contains(event.GetPosition());
        if (over != pressed) {
            pressed = over;
            Refresh();
        }
    }
    Changed(state.MouseMoved());
    event.Skip();
}

void DrawnButton::OnEnter(wxMouseEvent& event)
{
    Changed(state.MouseMoved());
    event.Skip();
}

void DrawnButton::OnLeave(wxMouseEvent& event)
{
    // A held button keeps its split part until the release says where it ended.
    if (tracking) {
        state.mouseInside = false;
        Refresh();
    } else {
        Changed(state.MouseLeft());
    }
    event.Skip();
}

void DrawnButton::OnLeftDown(wxMouseEvent& event)
{
    if (!IsEnabled()) {
        return;
    }
    state.LeftDown(event.GetX(), GetClientSize().GetWidth());
    SetFocus();
    pressed = true;
    tracking = true;
    // With the capture, a release outside the window still reaches OnLeftUp. Capturing twice is an
    // error in wxWidgets, hence the test.
    if (!HasCapture()) {
        CaptureMouse();
    }
    Refresh();
}

void DrawnButton::OnLeftUp(wxMouseEvent& event)
{
    // A release counts only when its press began here and the capture was not lost since.
    if (!tracking) {
        return;
    }
    tracking = false;
    pressed = false;
    if (HasCapture()) {
        ReleaseMouse();
    }
    const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
    // The state is updated before the click is sent, because SendClick passes on state.checked. A
    // release outside still informs the state but sends no click.
    state.LeftUp(inside);
    if (inside) {
        SendClick();
    }
    // Cleared only after SendClick, whose handlers run before it returns, so they can still see
    // whether the split part was pressed.
    state.splitPressed = false;
    Refresh();
}

// Ends the press without a click when the system takes the mouse away. The capture is already
// gone, so it is not released here.
void DrawnButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    tracking = false;
    pressed = false;
    state.splitPressed = false;
    Refresh();
}

void DrawnButton::OnKeyUp(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Acting on the key's release gives one click however long the key is held and repeats. The
    // state gets the same LeftUp as for a mouse release inside the button; other keys are passed
    // on.
    if ((key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && IsEnabled()) {
        state.LeftUp(true);
        SendClick();
        Refresh();
        return;
    }
    event.Skip();
}

// Sends the event a stock button would, so owners bind wxEVT_BUTTON as usual. Its int is 1 when
// the button is checked and 0 otherwise.
void DrawnButton::SendClick()
{
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    click.SetInt(state.checked ? 1 : 0);
    ProcessWindowEvent(click);
}

} // namespace varek
