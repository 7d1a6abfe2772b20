// Placements made from windows and opened as windows again, and a window placed over another.
#pragma once

#include <wx/gdicmn.h>

#include "core/window_placement.h"

class wxTopLevelWindow;
class wxWindow;

namespace varek {

// The placement over `window` (over nothing for nullptr) that headless code passes on, and
// the window a placement made so opens over again.
inline WindowPlacement PlaceOver(wxWindow* window)
{
    return WindowPlacementAccess<wxWindow>::PlaceOver(window);
}
inline wxWindow* WindowOf(const WindowPlacement& placement)
{
    return WindowPlacementAccess<wxWindow>::WindowOf(placement);
}

// Gives `window` the size `wanted` (smaller where the screen is smaller) and puts it centred
// over the top-level window of `parent` (centred on the screen without one), moved as little
// as needed so that all of it, its frame included, is on the screen's work area.
void PlaceOverParent(wxTopLevelWindow& window, wxWindow* parent, wxSize wanted);

} // namespace varek
