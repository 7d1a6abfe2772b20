// DrawnButton, a push button the program draws in one of ten kinds (push, hot-tracking,
// drop-down, split, toggle, link ...).
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

#include "core/drawn_button_look.h"

namespace varek {

// A push button drawn by the program in one of ten kinds (DrawnButtonKind): frameless, push,
// hot-tracking (flat until the mouse is over it), with a drop-down arrow, split into a
// button and an arrow part, toggle, or a link (blue underlined text under a hand cursor).
// It may show a bitmap beside or instead of its text. A click sends wxEVT_BUTTON; during
// that event IsSplitPressed says whether the arrow part of a split button was clicked. Space
// or Enter on the focused button clicks it too.
class DrawnButton : public wxControl {
public:
    DrawnButton(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    void SetButtonKind(int kind);
    void SetTextLayout(int layout);
    void SetFocusStyle(int style);
    // The bitmap with every pixel of `transparent` left out; wxNullBitmap for none.
    void SetBitmap(const wxBitmap& bitmap, const wxColour& transparent = wxColour(255, 0, 255));
    void SetChecked(bool checked);
    // Makes this the dialog's default button, drawn with the default frame in focus style 2.
    void SetDefault();

    int GetButtonKind() const { return state.kind; }
    bool IsChecked() const { return state.checked; }
    bool IsMouseInside() const { return state.mouseInside; }
    bool IsSplitPressed() const { return state.splitPressed; }
    const DrawnButtonState& GetState() const { return state; }

    bool AcceptsFocus() const override { return IsEnabled(); }
    bool HasTransparentBackground() override { return false; }

    // Draws the button as it looks now onto `dc` (the paint handler's own drawing).
    void Draw(wxDC& dc);

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void Changed(bool redraw);
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void SendClick();
    void UpdateCursor();

    void DrawFrame(wxDC& dc, const DrawnButtonLook& look, const wxRect& rect);
    void DrawBitmap(wxDC& dc, const DrawnButtonLook& look);
    void DrawArrow(wxDC& dc, const DrawnButtonLook& look);
    void DrawCaption(wxDC& dc, const DrawnButtonLook& look);
    void DrawDefaultFrame(wxDC& dc, const DrawnButtonLook& look, const wxRect& rect);

    DrawnButtonState state;
    wxBitmap bitmap;         // masked by its transparent colour
    wxBitmap disabledBitmap; // the same, greyed
    bool pressed = false;    // the mouse went down here and is over the button
    bool tracking = false;   // the mouse went down here and is held
};

} // namespace varek
