// RibbonHoverReset, which clears the ribbon's hovered look after a dialog held the pointer.
#pragma once

#include <wx/eventfilter.h>

class wxRibbonBar;

namespace varek {

// Takes the hovered look off the ribbon's groups and buttons when a dialog closes: a dialog
// opened from a button holds the pointer while it is up, so the ribbon never hears the
// pointer leave, and the groups and buttons used last stayed lit as if the pointer were on
// each of them. The tip of the button used is taken down as its command runs, or it stays on
// screen over the dialog the command opened. Watches while it lives.
class RibbonHoverReset : public wxEventFilter {
public:
    explicit RibbonHoverReset(wxRibbonBar& ribbon);
    ~RibbonHoverReset() override;
    RibbonHoverReset(const RibbonHoverReset&) = delete;
    RibbonHoverReset& operator=(const RibbonHoverReset&) = delete;

    int FilterEvent(wxEvent& event) override;

private:
    // Tells every group and button bar the pointer is not on it, unless it is.
    void Reset();
    // Takes down the tooltip of every button bar.
    void HideTips();

    wxRibbonBar& ribbon;
};

} // namespace varek
