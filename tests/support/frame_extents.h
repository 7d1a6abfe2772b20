// Playing the window manager's part for a window's frame and owner.
#pragma once

#include <wx/window.h>

namespace varek::testing {

// Plays the window manager's part for a top-level window's frame: sets its frame extents
// (left, right, top, bottom) as a window manager does for a window it frames, and as some do
// with an empty frame for a window they let go. False when the window has no X window.
bool SayFrameExtents(wxWindow& window, long left, long right, long top, long bottom);

// The top-level `window` tells the window manager that it stands for `owner`
// (WM_TRANSIENT_FOR): the window manager keeps it above its owner.
bool IsTransientFor(wxWindow& window, wxWindow& owner);

} // namespace varek::testing
