// The small button pictures drawn and masked, and the button that shows one.
#include "interview/ui/button_images.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>
#include <wx/renderer.h>

namespace varek {

wxBitmap MakeButtonImage(ButtonImage image)
{
    const wxColour transparent(255, 0, 255);
    // A depth of 24 gives a plain colour picture without an alpha channel, so transparency comes
    // from the mask alone.
    wxBitmap bitmap(16, 16, 24);
    {
        // The block limits the life of the DC: the bitmap must be out of it before the mask is
        // made.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(transparent));
        dc.Clear();
        const wxColour ink(40, 40, 40);
        const wxColour blue(0, 70, 160);
        // Whatever a case leaves unpainted stays magenta and so becomes transparent; for None that
        // is the whole picture.
        switch (image) {
        case ButtonImage::Clear:
            dc.SetPen(wxPen(wxColour(170, 20, 20), 2));
            dc.DrawLine(4, 4, 12, 12);
            dc.DrawLine(12, 4, 4, 12);
            break;
        case ButtonImage::Calendar:
            dc.SetPen(wxPen(ink));
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(2, 3, 12, 11);
            dc.SetBrush(wxBrush(wxColour(200, 40, 40)));
            dc.DrawRectangle(2, 3, 12, 3);
            dc.SetPen(wxPen(ink));
            for (int row = 0; row < 2; ++row) {
                for (int col = 0; col < 3; ++col) {
                    // Two rows of three day marks, at x 5, 8 and 11 and y 8 and 11, all below the
                    // red band.
                    dc.DrawPoint(5 + 3 * col, 8 + 3 * row);
                }
            }
            break;
        case ButtonImage::List:
            dc.SetPen(wxPen(ink));
            for (int row = 0; row < 4; ++row) {
                dc.DrawLine(3, 4 + 3 * row, 13, 4 + 3 * row);
            }
            break;
        case ButtonImage::Calculator:
            dc.SetPen(wxPen(ink));
            dc.SetBrush(wxBrush(wxColour(220, 220, 220)));
            dc.DrawRectangle(3, 1, 10, 14);
            dc.SetBrush(wxBrush(wxColour(150, 200, 150)));
            dc.DrawRectangle(4, 2, 8, 4);
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) {
                    // Nine keys at x 5, 8 and 11 and y 8, 10 and 12, clear of the display, which
                    // ends at y 5.
                    dc.DrawPoint(5 + 3 * col, 8 + 2 * row);
                }
            }
            break;
        case ButtonImage::Form:
            dc.SetPen(wxPen(ink));
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(2, 2, 12, 12);
            dc.SetBrush(wxBrush(blue));
            dc.DrawRectangle(2, 2, 12, 3);
            dc.DrawLine(4, 8, 12, 8);
            dc.DrawLine(4, 11, 12, 11);
            break;
        case ButtonImage::Picture:
            dc.SetPen(wxPen(ink));
            dc.SetBrush(wxBrush(wxColour(190, 225, 250)));
            dc.DrawRectangle(1, 3, 14, 11);
            dc.SetPen(wxPen(wxColour(40, 130, 40)));
            dc.SetBrush(wxBrush(wxColour(60, 160, 60)));
            {
                const wxPoint hill[] = {{2, 12}, {7, 6}, {13, 12}};
                dc.DrawPolygon(3, hill);
            }
            break;
        case ButtonImage::Ellipsis:
            dc.SetPen(wxPen(ink));
            dc.SetBrush(wxBrush(ink));
            for (int dot = 0; dot < 3; ++dot) {
                // Three squares of 2 by 2 pixels, starting at x 3, 7 and 11 near the lower edge.
                dc.DrawRectangle(3 + 4 * dot, 11, 2, 2);
            }
            break;
        case ButtonImage::None:
            break;
        }
        dc.SelectObject(wxNullBitmap);
    }
    // The bitmap takes ownership of the mask, so it is not deleted here.
    bitmap.SetMask(new wxMask(bitmap, transparent));
    return bitmap;
}

void DrawTransparentBitmap(wxDC& dc, int x, int y, const wxBitmap& bitmap,
                           const wxColour& transparent)
{
    // The mask is set on a separate full-size piece, so the caller's bitmap keeps the mask it had.
    wxBitmap masked = bitmap.GetSubBitmap(wxRect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
    masked.SetMask(new wxMask(masked, transparent));
    dc.DrawBitmap(masked, x, y, true);
}

SmallImageButton::SmallImageButton(wxWindow* parent, int id, ButtonImage image)
    : wxControl(parent, id, wxDefaultPosition, wxSize(22, 24), wxBORDER_NONE), image(image),
      bitmap(MakeButtonImage(image))
{
    // wxAutoBufferedPaintDC needs this style, and OnPaint must then fill the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SmallImageButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
        if (!IsEnabled()) {
            return;
        }
        pressed = true;
        // With the mouse captured, the release arrives here even when the pointer has left the
        // button; otherwise it could stay pressed.
        CaptureMouse();
        Refresh();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
        // A click counts only when the press began here and the release falls inside, so dragging
        // off the button cancels it.
        Release(pressed && GetClientRect().Contains(e.GetPosition()));
    });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { Release(false); });
}

void SmallImageButton::Release(bool click)
{
    // When the capture was lost it is already gone, and releasing a mouse that is not captured is
    // an error in wxWidgets.
    if (HasCapture()) {
        ReleaseMouse();
    }
    pressed = false;
    Refresh();
    if (click) {
        // Sent last, with the capture and the pressed look already cleared, so a handler that
        // opens a dialog leaves no held button behind.
        wxCommandEvent event(wxEVT_BUTTON, GetId());
        event.SetEventObject(this);
        ProcessWindowEvent(event);
    }
}

void SmallImageButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The parent's colour shows wherever the platform's button face does not cover the rectangle,
    // such as at rounded corners.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const wxRect rect = GetClientRect();
    int flags = 0;
    if (pressed) {
        flags |= wxCONTROL_PRESSED;
    }
    if (!IsEnabled()) {
        flags |= wxCONTROL_DISABLED;
    }
    wxRendererNative::Get().DrawPushButton(this, dc, rect, flags);
    const int shift = pressed ? 1 : 0;
    // Centres the picture: 16 by 16 in a client area of 22 by 24 lands at (3, 4), and at (4, 5)
    // while pressed, so it moves with the face.
    dc.DrawBitmap(IsEnabled() ? bitmap : bitmap.ConvertToDisabled(),
                  rect.x + (rect.width - bitmap.GetWidth()) / 2 + shift,
                  rect.y + (rect.height - bitmap.GetHeight()) / 2 + shift, true);
}

} // namespace varek
