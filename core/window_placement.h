// WindowPlacement, where a window opens, kept and passed on by code that knows no windows.
#pragma once

namespace varek {

template <class Window> struct WindowPlacementAccess;

// Where a window of the program opens: over one of its windows, or nowhere in particular.
// Headless code keeps and passes it on without knowing what a window is; only the layer that
// made it opens it again (WindowPlacementAccess below). A copyable value, so it can be stored.
class WindowPlacement {
public:
    WindowPlacement() = default; // no owner window

    explicit operator bool() const { return window != nullptr; }
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;

private:
    template <class Window> friend struct WindowPlacementAccess;

    void* window = nullptr;
    // Tells the window types apart, so that a placement is never opened as a type it was
    // not made from.
    const void* windowType = nullptr;
};

// Makes a placement over a window of type `Window` and opens it again. The window layer uses
// it with its own window base class; opened as any other type, a placement gives no window.
template <class Window> struct WindowPlacementAccess {
    static WindowPlacement PlaceOver(Window* window)
    {
        WindowPlacement placement;
        if (window != nullptr) {
            placement.window = window;
            placement.windowType = &typeTag;
        }
        return placement;
    }

    static Window* WindowOf(const WindowPlacement& placement)
    {
        return placement.windowType == &typeTag ? static_cast<Window*>(placement.window) : nullptr;
    }

private:
    static constexpr char typeTag = 0; // one per window type: only its address is used
};

} // namespace varek
