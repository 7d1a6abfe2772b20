// The window manager's frame extents and transient-for hint set on an X window.
#include "tests/support/frame_extents.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <functional>

// Xlib last: its macros (None, Status, Bool) clash with names in other headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/x_window_property.h"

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

namespace {

// Calls `found` with the first viewable window below the root, its frame's child included when
// a window manager framed it, whose name is `title` and whose process is not this one.
bool WithOtherProgramsWindow(const wxString& title,
                             const std::function<void(Display*, Window)>& found)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const std::string wanted = title.utf8_string();
    const auto matches = [&](Window window) {
        char* name = nullptr;
        XWindowAttributes attributes;
        const bool named = XFetchName(display, window, &name) != 0 && name != nullptr &&
                           (wanted.empty() || wanted == name);
        if (name != nullptr) {
            XFree(name);
        }
        return named && XGetWindowAttributes(display, window, &attributes) != 0 &&
               attributes.map_state == IsViewable &&
               CardinalProperty(display, window, pidAtom) != static_cast<unsigned long>(::getpid());
    };
    std::function<bool(Window, int)> search = [&](Window parent, int depth) {
        Window root = 0;
        Window up = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) {
            return false;
        }
        bool done = false;
        for (unsigned i = 0; i < count && !done; ++i) {
            if (matches(children[i])) {
                found(display, children[i]);
                done = true;
            } else if (depth > 0) {
                done = search(children[i], depth - 1);
            }
        }
        if (children != nullptr) {
            XFree(children);
        }
        return done;
    };
    const bool done = search(DefaultRootWindow(display), 2);
    XCloseDisplay(display);
    return done;
}

} // namespace

wxRect OtherProgramsWindow(const wxString& title)
{
    wxRect where;
    WithOtherProgramsWindow(title, [&](Display* display, Window window) {
        XWindowAttributes attributes;
        Window child = 0;
        int x = 0;
        int y = 0;
        if (XGetWindowAttributes(display, window, &attributes) != 0 &&
            XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y,
                                  &child) != 0) {
            where = wxRect(x, y, attributes.width, attributes.height);
        }
    });
    return where;
}

bool CloseOtherProgramsWindow(const wxString& title)
{
    return WithOtherProgramsWindow(title, [](Display* display, Window window) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    });
}

} // namespace varek::testing
