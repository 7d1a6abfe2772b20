// EditingHost, what the main window does for the editing views' pages (window.external, the
// active view, the page status).
#pragma once

#include <wx/string.h>

#include "core/service_slot.h"

namespace varek {

class EditingView;

// What the main window does for the editing views' pages: it gives the window.external
// object of the pages and runs what they post. The defaults: no window.external, nothing run.
class EditingHost {
public:
    virtual ~EditingHost() = default;
    // The script that defines window.external in every page of the view.
    virtual wxString GetExternalScript() const { return {}; }
    // A message a page posted through window.external, to be run by the program.
    virtual void OnExternalMessage(EditingView& /*view*/, const wxString& /*message*/) {}
    // The view became the active one.
    virtual void OnViewActivated(EditingView& /*view*/) {}
    // The page of `view` reported a new command status (the formats at its selection): the
    // ribbon shows it now, not at the next idle time.
    virtual void OnPageStatusChanged(EditingView& /*view*/) {}
};

inline EditingHost& GetEditingHost()
{
    return InstalledOrDefault<EditingHost>();
}

} // namespace varek
