// What the X server shows in a rectangle, taken when the test's condition holds.
#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace varek::testing {

// What the X server shows inside `rect` (screen coordinates), read on a display connection of
// its own: grabbing through the toolkit's screen context can hand back an older picture of the
// screen and leave later paints of the grabbed windows off it.
wxImage ScreenImage(const wxRect& rect);

// Screenshots of `rect` taken while the events run, until one `shows` what the test waits for
// or `seconds` pass; the last one taken. A page paints when the browser's process gets to it,
// later on a busy machine: a test waits for its picture, not for a fixed time.
wxImage ScreenImageWhen(const wxRect& rect, const std::function<bool(const wxImage&)>& shows,
                        double seconds = 20);

// The window's client area as the screen shows it once the toolkit has drawn it afresh.
wxImage ScreenOf(wxWindow& window);

// Counts the times the toolkit draws a window (with whatever lies inside it) while the object
// lives.
class DrawCount {
public:
    explicit DrawCount(wxWindow& window);
    ~DrawCount();
    DrawCount(const DrawCount&) = delete;
    DrawCount& operator=(const DrawCount&) = delete;

    int Get() const { return count; }

private:
    wxWeakRef<wxWindow> window;
    void* widget = nullptr;
    unsigned long handler = 0;
    int count = 0;
};

// Has `window` drawn afresh, waits (pumping events, `seconds` at most) until the toolkit has
// drawn it and the X server holds what it drew, and returns what the screen shows inside
// `rect` (screen coordinates; the window's client area when `rect` is empty). A window shown
// or changed a moment ago paints when its events get their turn, later on a busy machine: the
// picture waits for that drawing, not for a fixed time. Fails the test when no drawing came.
wxImage ScreenAfterDraw(wxWindow& window, wxRect rect = wxRect(), double seconds = 20);

// Has the X server finish what the program asked of it so far, so that a screenshot taken on
// another connection sees every drawing done until now.
void SyncWithServer();

// Runs events until the program has done all it was asked: no event waits (after the X server
// has answered every request made so far) and idle time asks for no more. For the waits whose
// point is that nothing further happens; `seconds` at most. False when events kept coming.
bool PumpUntilSettled(double seconds = 20);

} // namespace varek::testing
