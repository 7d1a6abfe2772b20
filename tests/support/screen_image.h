#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/image.h>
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

// The window's client area as the screen shows it once pending paints have run (the window
// manager maps and paints a window a little later).
wxImage ScreenOf(wxWindow& window);

} // namespace varek::testing
