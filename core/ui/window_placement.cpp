// A window placed over its parent, allowing for the frame the window manager adds.
#include "core/ui/window_placement.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/toplevel.h>

namespace varek {

namespace {

// What the window manager adds around a window before it has framed it (the toolkit knows its
// frame only once it is shown): a title bar; the borders at the sides are thin.
constexpr int kFrameGuessX = 0;
constexpr int kFrameGuessY = 40;

} // namespace

void PlaceOverParent(wxTopLevelWindow& window, wxWindow* parent, wxSize wanted)
{
    wxWindow* owner = parent != nullptr ? wxGetTopLevelParent(parent) : nullptr;
    const int index = wxDisplay::GetFromWindow(owner != nullptr ? owner : &window);
    const wxRect area =
        wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    // The toolkit's sizes take in the frame once it knows it; until then the frame comes on
    // top of them.
    const wxSize known = window.GetSize() - window.GetClientSize();
    const wxSize extra = known.y > 4 ? wxSize(0, 0) : wxSize(kFrameGuessX, kFrameGuessY);
    const wxSize size(std::min(wanted.x, area.width - extra.x),
                      std::min(wanted.y, area.height - extra.y));
    const wxSize outer = size + extra;
    window.SetSize(size);
    const wxRect over = owner != nullptr ? owner->GetScreenRect() : area;
    wxPoint at(over.x + (over.width - outer.x) / 2, over.y + (over.height - outer.y) / 2);
    at.x = std::clamp(at.x, area.x, std::max(area.x, area.GetRight() + 1 - outer.x));
    at.y = std::clamp(at.y, area.y, std::max(area.y, area.GetBottom() + 1 - outer.y));
    window.Move(at);
}

} // namespace varek
