// Helpers of the databases' window tests: clicks, typing, texts and screen pixels.
#pragma once

// Driving the database dialogs without ShowModal, and looking at what they show.

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "tests/interview/ui/ui_script.h"
#include "tests/support/screen_image.h"

namespace varek::testing {

inline void Click(wxWindow& dlg, int id)
{
    wxWindow* w = dlg.FindWindow(id);
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(w);
    w->GetEventHandler()->ProcessEvent(e);
}

// Sets the text as typing would (the text event is sent).
inline void Type(wxWindow& dlg, int id, const wxString& text)
{
    static_cast<wxTextCtrl*>(dlg.FindWindow(id))->SetValue(text);
}

inline wxString TextOf(wxWindow& dlg, int id)
{
    wxWindow* w = dlg.FindWindow(id);
    if (auto* text = dynamic_cast<wxTextCtrl*>(w)) {
        return text->GetValue();
    }
    return w->GetLabel();
}

// Runs events until the program has done what it was asked (windows shown, laid out).
inline void Settle()
{
    EXPECT_TRUE(PumpUntilSettled()) << "events kept coming";
}

// The window as the screen shows it once drawn afresh. Kept as a PNG in $VAREK_SCREENSHOT_DIR
// when that is set.
inline wxImage Grab(wxWindow& window, const char* name)
{
    window.Raise();
    const wxImage image = ScreenAfterDraw(window, window.GetScreenRect());
    if (const char* dir = std::getenv("VAREK_SCREENSHOT_DIR")) {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        image.SaveFile(wxString::FromUTF8(dir) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    return image;
}

// Number of pixels of the rectangle (window coordinates) that are clearly darker than the
// background: text, lines, icons.
inline int DarkPixels(const wxImage& image, const wxRect& rect)
{
    int count = 0;
    for (int y = std::max(0, rect.y); y < std::min(image.GetHeight(), rect.GetBottom()); ++y) {
        for (int x = std::max(0, rect.x); x < std::min(image.GetWidth(), rect.GetRight()); ++x) {
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 110) {
                ++count;
            }
        }
    }
    return count;
}

// The rectangle of a child in the coordinates of its top-level window.
inline wxRect RectIn(wxWindow& top, wxWindow& child)
{
    wxRect rect = child.GetScreenRect();
    const wxPoint origin = top.GetScreenPosition();
    rect.Offset(-origin.x, -origin.y);
    return rect;
}

} // namespace varek::testing
