// The window manager's frame extents and transient-for hint set on an X window.
#include "tests/support/frame_extents.h"

#include <dlfcn.h>

// Xlib last: its macros (None, Status, Bool) clash with names in other headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace varek::testing {

namespace {

// The X window of a top-level window (0 when it has none yet).
unsigned long XidOf(wxWindow& window)
{
    using GetWindow = void* (*)(void* widget);
    using GetXid = unsigned long (*)(void* gdkWindow);
    static const auto getWindow =
        reinterpret_cast<GetWindow>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto getXid =
        reinterpret_cast<GetXid>(::dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (getWindow == nullptr || getXid == nullptr || window.GetHandle() == nullptr) {
        return 0;
    }
    void* gdkWindow = getWindow(window.GetHandle());
    return gdkWindow != nullptr ? getXid(gdkWindow) : 0;
}

} // namespace

bool IsTransientFor(wxWindow& window, wxWindow& owner)
{
    const unsigned long xid = XidOf(window);
    const unsigned long ownerXid = XidOf(owner);
    if (xid == 0 || ownerXid == 0) {
        return false;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    Window transientFor = 0;
    const bool said = XGetTransientForHint(display, xid, &transientFor) != 0;
    XCloseDisplay(display);
    return said && transientFor == ownerXid;
}

bool SayFrameExtents(wxWindow& window, long left, long right, long top, long bottom)
{
    // The toolkit's own calls, as the C libraries declare them.
    using GetWindow = void* (*)(void* widget);
    using GetXid = unsigned long (*)(void* gdkWindow);
    static const auto getWindow =
        reinterpret_cast<GetWindow>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto getXid =
        reinterpret_cast<GetXid>(::dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (getWindow == nullptr || getXid == nullptr || window.GetHandle() == nullptr) {
        return false;
    }
    void* gdkWindow = getWindow(window.GetHandle());
    if (gdkWindow == nullptr) {
        return false;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    const long extents[4] = {left, right, top, bottom};
    XChangeProperty(display, getXid(gdkWindow), XInternAtom(display, "_NET_FRAME_EXTENTS", False),
                    XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(extents), 4);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

} // namespace varek::testing
