// Playing the window manager's part for a window's frame and owner, and finding another
// program's windows.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/window.h>

namespace varek::testing {

// Plays the window manager's part for a top-level window's frame: sets its frame extents
// (left, right, top, bottom) as a window manager does for a window it frames, and as some do
// with an empty frame for a window they let go. False when the window has no X window.
bool SayFrameExtents(wxWindow& window, long left, long right, long top, long bottom);

// The top-level `window` tells the window manager that it stands for `owner`
// (WM_TRANSIENT_FOR): the window manager keeps it above its owner.
bool IsTransientFor(wxWindow& window, wxWindow& owner);

// Where a shown top-level window titled `title` (empty: with any title) of another process (a
// child program) stands on the screen; an empty rectangle while there is none. Framed or not.
wxRect OtherProgramsWindow(const wxString& title);

// Asks that window to close, as its title bar's close button does. False when none is shown.
bool CloseOtherProgramsWindow(const wxString& title);

} // namespace varek::testing
