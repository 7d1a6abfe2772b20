#pragma once

// What the X server shows, read on a display connection of its own: grabbing through the
// toolkit's screen context can leave later paints of the grabbed windows off the screen.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

namespace varek::testing {

inline wxImage ReadScreen(const wxRect& rect)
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

} // namespace varek::testing
