#pragma once

#include <wx/string.h>

#include "core/service_slot.h"

namespace varek {

// The main window around the editing views: its ribbon tab, zoom, colour scheme and status
// bar. The defaults: the Home tab, 100 percent, the first scheme, no status bar.
class ViewFrame {
public:
    virtual ~ViewFrame() = default;
    // 0 Home, 1 Design, 2 Edit.
    virtual int GetSelectedRibbonTab() const { return 0; }
    // Shows the ribbon tab of a view mode (0 Home, 1 Design, 2 Edit).
    virtual void SelectRibbonTab(int /*tab*/) {}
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
