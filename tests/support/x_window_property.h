#pragma once

// Reads a window's 32-bit property from the X server (a process id, a window type), for the
// tests that look at another program's windows.

#include <X11/Xlib.h>

namespace varek::testing {

// The first 32-bit value of `property` of `window`, or 0 when it has none.
inline unsigned long CardinalProperty(Display* display, Window window, Atom property)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, AnyPropertyType, &type, &format,
                           &count, &left, &data) == Success &&
        data != nullptr && count == 1 && format == 32) {
        value = *reinterpret_cast<unsigned long*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return value;
}

} // namespace varek::testing
