// Screenshots read from the X server on a connection of their own, and draws counted.
#include "tests/support/screen_image.h"

#include "tests/support/event_pump.h"

#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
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
    return ScreenAfterDraw(window);
}

namespace {

// The toolkit's signal calls, looked up in the running program: the tests are built without
// the toolkit's headers.
using ConnectData = unsigned long (*)(void* instance, const char* signal, void (*handler)(),
                                      void* data, void* destroy, int flags);
using Disconnect = void (*)(void* instance, unsigned long handler);

template <typename Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The "draw" signal's handler: counts, and lets the drawing go on.
int CountDraw(void*, void*, void* data)
{
    ++*static_cast<int*>(data);
    return 0;
}

} // namespace

DrawCount::DrawCount(wxWindow& window)
    : window(&window),
      widget(window.GetHandle())
{
    auto connect = Find<ConnectData>("g_signal_connect_data");
    if (widget != nullptr && connect != nullptr) {
        handler = connect(widget, "draw", reinterpret_cast<void (*)()>(&CountDraw), &count,
                          nullptr, 0);
    }
}

DrawCount::~DrawCount()
{
    auto disconnect = Find<Disconnect>("g_signal_handler_disconnect");
    // A destroyed window took its handlers with it.
    if (handler != 0 && window && window->GetHandle() == widget && disconnect != nullptr) {
        disconnect(widget, handler);
    }
}

void SyncWithServer()
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type == wxDisplayX11 && info.dpy != nullptr) {
        XSync(static_cast<Display*>(info.dpy), False);
    }
}

bool PumpUntilSettled(double seconds)
{
    return PumpUntil(
        [] {
            SyncWithServer();
            wxEventLoopBase* loop = wxEventLoopBase::GetActive();
            const bool waiting = (loop != nullptr && loop->Pending()) ||
                                 wxTheApp->HasPendingEvents() || wxTheApp->ProcessIdle();
            return !waiting;
        },
        seconds);
}

wxImage ScreenAfterDraw(wxWindow& window, wxRect rect, double seconds)
{
    // What waits to be done first: size and layout events, idle-time updates.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    DrawCount draws(window);
    window.Refresh();
    const bool drawn =
        PumpUntil([&] { return draws.Get() > 0 && window.IsShownOnScreen(); }, seconds);
    EXPECT_TRUE(drawn) << "the window was never drawn: " << window.GetName();
    SyncWithServer();
    if (rect.IsEmpty()) {
        rect = wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
    }
    return ScreenImage(rect);
}

} // namespace varek::testing
