// The small pictures of the value buttons and SmallImageButton that shows them.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/dc.h>

#include "interview/dialog_plan.h"

namespace varek {

// The small pictures of the value buttons (a cross, a calendar, a list, a calculator, a small
// form, a picture), drawn on magenta and masked so the button face shows through.
wxBitmap MakeButtonImage(ButtonImage image);

// Draws `bitmap` at (x, y) leaving out every pixel of the colour `transparent` (the pictures
// of buttons and links keep their background in magenta).
void DrawTransparentBitmap(wxDC& dc, int x, int y, const wxBitmap& bitmap,
                           const wxColour& transparent = wxColour(255, 0, 255));

// A small push button that shows one of those pictures, drawn by the platform's renderer
// (pressed while held, dimmed when disabled) at any size, however small; a click sends
// wxEVT_BUTTON. It takes no keyboard focus: the value beside it keeps it.
class SmallImageButton : public wxControl {
public:
    SmallImageButton(wxWindow* parent, int id, ButtonImage image);
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
    ButtonImage GetImage() const { return image; }

private:
    void OnPaint(wxPaintEvent& event);
    void Release(bool click);

    ButtonImage image;
    wxBitmap bitmap;
    bool pressed = false;
};

} // namespace varek
