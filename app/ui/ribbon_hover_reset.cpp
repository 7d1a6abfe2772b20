// The ribbon's hovered look and tips taken off when a dialog closes.
#include "app/ui/ribbon_hover_reset.h"

#include <functional>

#include <wx/dialog.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/utils.h>

namespace varek {

RibbonHoverReset::RibbonHoverReset(wxRibbonBar& ribbon) : ribbon(ribbon)
{
    wxEvtHandler::AddFilter(this);
}

RibbonHoverReset::~RibbonHoverReset()
{
    wxEvtHandler::RemoveFilter(this);
}

int RibbonHoverReset::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SHOW && wxDynamicCast(event.GetEventObject(), wxDialog) != nullptr) {
        if (static_cast<wxShowEvent&>(event).IsShown()) {
            HideTips();
        } else {
            ribbon.CallAfter([this] { Reset(); });
        }
    } else if (type == wxEVT_RIBBONBUTTONBAR_CLICKED ||
               type == wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED) {
        HideTips();
    }
    return Event_Skip;
}

void RibbonHoverReset::HideTips()
{
    std::function<void(wxWindow&)> hide = [&](wxWindow& window) {
        for (wxWindow* child : window.GetChildren()) {
            if (wxDynamicCast(child, wxRibbonButtonBar) && child->GetToolTip() != nullptr) {
                // The bar sets its tip again when the pointer next moves onto a button.
                child->UnsetToolTip();
            }
            hide(*child);
        }
    };
    hide(ribbon);
}

void RibbonHoverReset::Reset()
{
    const wxPoint pointer = wxGetMousePosition();
    std::function<void(wxWindow&)> leave = [&](wxWindow& window) {
        for (wxWindow* child : window.GetChildren()) {
            if (wxDynamicCast(child, wxRibbonPanel) || wxDynamicCast(child, wxRibbonButtonBar)) {
                if (child->IsShownOnScreen() && !child->GetScreenRect().Contains(pointer)) {
                    wxMouseEvent left(wxEVT_LEAVE_WINDOW);
                    // Far off: a group also hears its bars' leaving, at their place in it.
                    left.SetPosition(wxPoint(-10000, -10000));
                    left.SetEventObject(child);
                    child->ProcessWindowEvent(left);
                }
            }
            leave(*child);
        }
    };
    if (wxRibbonPage* page = ribbon.GetPage(ribbon.GetActivePage())) {
        leave(*page);
    }
}

} // namespace varek
