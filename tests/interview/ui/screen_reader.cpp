#include "tests/interview/ui/screen_reader.h"

#include "tests/support/tree_test_util.h"

// Xlib last: its macros (None, Status) clash with names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace varek::testing {

wxImage ScreenOf(wxWindow& window)
{
    window.Refresh();
    window.Update();
    for (int i = 0; i < 8; ++i) { // a window manager maps and paints the window a little later
        Pump();
        wxMilliSleep(25);
    }
    const wxPoint origin = window.ClientToScreen(wxPoint(0, 0));
    const wxSize size = window.GetClientSize();
    wxImage image(size.x, size.y);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return image;
    }
    XImage* shot =
        XGetImage(display, DefaultRootWindow(display), origin.x, origin.y,
                  static_cast<unsigned>(size.x), static_cast<unsigned>(size.y), AllPlanes, ZPixmap);
    if (shot != nullptr) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const unsigned long pixel = XGetPixel(shot, x, y);
                image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

} // namespace varek::testing
