#pragma once

#include <wx/image.h>
#include <wx/window.h>

namespace varek::testing {

// What the X server shows of the window's client area now, read from the server itself (a
// screen device context may give back an older picture of the screen).
wxImage ScreenOf(wxWindow& window);

} // namespace varek::testing
