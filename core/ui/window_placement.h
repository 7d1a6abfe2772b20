#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

namespace varek {

// Gives `window` the size `wanted` (smaller where the screen is smaller) and puts it centred
// over the top-level window of `parent` (centred on the screen without one), moved as little
// as needed so that all of it, its frame included, is on the screen's work area.
void PlaceOverParent(wxTopLevelWindow& window, wxWindow* parent, wxSize wanted);

} // namespace varek
