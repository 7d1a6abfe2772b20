// The clipboard held by a second X client and served until it is destroyed.
#include "tests/support/clipboard_owner.h"

#include <poll.h>
#include <unistd.h>

// Xlib last: its macros (None, Status, Bool) clash with names in other headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace varek::testing {

ClipboardOwner::ClipboardOwner(const std::string& text, const std::vector<std::string>& names)
    : text(text)
{
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        return;
    }
    display = x;
    window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
    for (const std::string& name : names) {
        forms.push_back(XInternAtom(x, name.c_str(), False));
    }
    const Atom clipboard = XInternAtom(x, "CLIPBOARD", False);
    XSetSelectionOwner(x, clipboard, window, CurrentTime);
    owns = XGetSelectionOwner(x, clipboard) == window;
    if (pipe(wake) != 0) {
        wake[0] = wake[1] = -1;
        return;
    }
    server = std::thread([this] { Serve(); });
}

ClipboardOwner::~ClipboardOwner()
{
    if (server.joinable()) {
        const char byte = 0;
        (void)!write(wake[1], &byte, 1);
        server.join();
    }
    for (int end : wake) {
        if (end >= 0) {
            close(end);
        }
    }
    if (display != nullptr) {
        auto* x = static_cast<Display*>(display);
        XDestroyWindow(x, window);
        XCloseDisplay(x);
    }
}

void ClipboardOwner::Serve()
{
    auto* x = static_cast<Display*>(display);
    const Atom targets = XInternAtom(x, "TARGETS", False);
    // Sleeps until the X server sends something or the destructor wakes it.
    pollfd watched[] = {{ConnectionNumber(x), POLLIN, 0}, {wake[0], POLLIN, 0}};
    for (;;) {
        XFlush(x);
        if (XPending(x) == 0 && poll(watched, 2, -1) < 0) {
            continue;
        }
        if (watched[1].revents != 0) {
            return;
        }
        while (XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type != SelectionRequest) {
                continue;
            }
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XEvent reply{};
            reply.xselection.type = SelectionNotify;
            reply.xselection.display = x;
            reply.xselection.requestor = request.requestor;
            reply.xselection.selection = request.selection;
            reply.xselection.target = request.target;
            reply.xselection.time = request.time;
            reply.xselection.property = None;
            const Atom property = request.property != None ? request.property : request.target;
            if (request.target == targets) {
                std::vector<Atom> offered{targets};
                offered.insert(offered.end(), forms.begin(), forms.end());
                XChangeProperty(x, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(offered.data()),
                                static_cast<int>(offered.size()));
                reply.xselection.property = property;
            } else {
                for (Atom form : forms) {
                    if (form == request.target) {
                        XChangeProperty(x, request.requestor, property, form, 8, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
                        reply.xselection.property = property;
                    }
                }
            }
            XSendEvent(x, request.requestor, False, 0, &reply);
            XFlush(x);
        }
    }
}

} // namespace varek::testing
