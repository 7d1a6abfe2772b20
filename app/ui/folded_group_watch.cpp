// The drop-down of a folded ribbon group kept above the main window and closed when the user
// turns elsewhere.
#include "app/ui/folded_group_watch.h"

#include <dlfcn.h>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace varek {

namespace {

// Has the window manager keep `popup` above `owner` and give it the keyboard focus, as it does
// for a dialog. The toolkit makes the drop-down a window of its own that belongs to nothing:
// a click in the main window raises that window over it. The toolkit's library is loaded with
// the program; without it nothing is done.
void KeepAboveAndFocus(wxWindow& popup, wxWindow& owner)
{
    using SetTransientFor = void (*)(void*, void*);
    using Present = void (*)(void*);
    static const auto setTransientFor =
        reinterpret_cast<SetTransientFor>(::dlsym(RTLD_DEFAULT, "gtk_window_set_transient_for"));
    static const auto present =
        reinterpret_cast<Present>(::dlsym(RTLD_DEFAULT, "gtk_window_present"));
    if (setTransientFor != nullptr && present != nullptr && popup.GetHandle() != nullptr &&
        owner.GetHandle() != nullptr) {
        setTransientFor(popup.GetHandle(), owner.GetHandle());
        present(popup.GetHandle());
    }
}

} // namespace

FoldedGroupWatch::FoldedGroupWatch(wxRibbonBar& ribbon) : ribbon(ribbon)
{
    wxEvtHandler::AddFilter(this);
}

FoldedGroupWatch::~FoldedGroupWatch()
{
    wxEvtHandler::RemoveFilter(this);
}

wxRibbonPanel* FoldedGroupWatch::OpenGroup() const
{
    for (size_t p = 0; p < ribbon.GetPageCount(); ++p) {
        for (wxWindow* window : ribbon.GetPage(static_cast<int>(p))->GetChildren()) {
            auto* panel = wxDynamicCast(window, wxRibbonPanel);
            if (panel != nullptr && panel->GetExpandedPanel() != nullptr) {
                return panel;
            }
        }
    }
    return nullptr;
}

bool FoldedGroupWatch::BelongsTo(wxWindow* window, wxRibbonPanel& group)
{
    if (window == &group) {
        return true;
    }
    wxRibbonPanel* open = group.GetExpandedPanel();
    // Popups are children of the window they drop from, across top-level windows.
    for (wxWindow* w = window; w != nullptr; w = w->GetParent()) {
        if (w == open || (open != nullptr && w == open->GetParent())) {
            return true;
        }
    }
    return false;
}

int FoldedGroupWatch::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    const bool press =
        type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN;
    const bool focus = type == wxEVT_SET_FOCUS;
    const bool frameChange = type == wxEVT_SIZE || type == wxEVT_MOVE || type == wxEVT_ACTIVATE;
    const bool tabChange = type == wxEVT_RIBBONBAR_PAGE_CHANGING;
    if (type == wxEVT_KILL_FOCUS) {
        // The toolkit closes the drop-down when the focus leaves it for no window of the
        // program, which is also where it goes while the list of a box inside it is open.
        // The focus going to another window of the program still closes it, and coming back
        // to the main window from another program does (see below).
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        wxRibbonPanel* group = window != nullptr ? OpenGroup() : nullptr;
        if (group != nullptr && static_cast<wxFocusEvent&>(event).GetWindow() == nullptr &&
            window != group && BelongsTo(window, *group)) {
            return Event_Processed;
        }
        return Event_Skip;
    }
    if (!press && !focus && !frameChange && !tabChange) {
        return Event_Skip;
    }
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (window == nullptr) {
        return Event_Skip;
    }
    wxWindow* frame = wxGetTopLevelParent(&ribbon);
    if ((frameChange && window != frame) || (tabChange && window != &ribbon)) {
        return Event_Skip;
    }
    if (type == wxEVT_ACTIVATE && !static_cast<wxActivateEvent&>(event).GetActive()) {
        return Event_Skip;
    }
    wxRibbonPanel* group = OpenGroup();
    if (group == nullptr && type == wxEVT_LEFT_DOWN && window == closedGroup &&
        wxGetLocalTimeMillis() - closedAt < kSameClick) {
        // The click that closed the drop-down a moment ago by taking the focus back to the
        // main window was on the group itself: it means close, not open again.
        closedGroup = nullptr;
        return Event_Processed;
    }
    if (group == nullptr) {
        // A click on a folded group of the ribbon opens its drop-down once the toolkit has
        // handled it.
        auto* clicked = wxDynamicCast(window, wxRibbonPanel);
        if (type == wxEVT_LEFT_DOWN && clicked != nullptr && clicked->IsMinimised() &&
            clicked->GetAncestorRibbonBar() == &ribbon) {
            wxWeakRef<wxRibbonPanel> weak(clicked);
            ribbon.CallAfter([weak, frame] {
                if (weak && weak->GetExpandedPanel() != nullptr) {
                    KeepAboveAndFocus(*weak->GetExpandedPanel()->GetParent(), *frame);
                }
            });
        }
        return Event_Skip;
    }
    if ((press || focus) && BelongsTo(window, *group)) {
        return Event_Skip;
    }
    group->HideExpanded();
    closedGroup = group;
    closedAt = wxGetLocalTimeMillis();
    return Event_Skip;
}

} // namespace varek
