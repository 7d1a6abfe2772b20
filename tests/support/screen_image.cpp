#include "tests/support/screen_image.h"

#include "tests/support/event_pump.h"

#include <wx/app.h>
#include <wx/utils.h>

// Xlib last: its macros (None, Status, Bool) clash with names in other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace varek::testing {

wxImage ScreenImage(const wxRect& rect)
{
    wxImage image(rect.width, rect.height);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return image;
    }
    XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y,
                             static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height),
                             AllPlanes, ZPixmap);
    if (shot != nullptr) {
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const unsigned long pixel = XGetPixel(shot, x, y);
                image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

wxImage ScreenImageWhen(const wxRect& rect, const std::function<bool(const wxImage&)>& shows,
                        double seconds)
{
    wxImage shot;
    PumpUntil(
        [&] {
            shot = ScreenImage(rect);
            return shows(shot);
        },
        seconds);
    return shot;
}

wxImage ScreenOf(wxWindow& window)
{
    window.Refresh();
    window.Update();
    for (int i = 0; i < 8; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(25);
    }
    return ScreenImage(wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize()));
}

} // namespace varek::testing
