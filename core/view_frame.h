// ViewFrame, the door to the main window around the editing views: ribbon tab, zoom, colour
// scheme and status bar.
#pragma once

#include <optional>

#include <wx/string.h>

#include "core/model_codes.h"
#include "core/service_slot.h"

namespace varek {

// The main window around the editing views: its ribbon tab, zoom, colour scheme and status
// bar. The ribbon's first three tabs are the view modes Home, Design and Edit. The defaults:
// the Home tab, 100 percent, the first scheme, no status bar.
class ViewFrame {
public:
    virtual ~ViewFrame() = default;
    // The view mode of the ribbon tab shown; nothing when the tab shown is another.
    virtual std::optional<ViewMode> GetSelectedViewMode() const { return ViewMode::Home; }
    // Shows the ribbon tab of `mode`.
    virtual void SelectViewMode(ViewMode /*mode*/) {}
    // Percent, 50..200.
    virtual int GetZoom() const { return 100; }
    virtual void SetZoom(int /*percent*/) {}
    // The colour scheme's command (5840..5843, or another number for the toolkit's own).
    virtual int GetApplicationLook() const { return 5840; }
    // A line for the status bar.
    virtual void ShowStatusText(const wxString& /*text*/) {}
};

inline ViewFrame& GetViewFrame()
{
    return InstalledOrDefault<ViewFrame>();
}

} // namespace varek
