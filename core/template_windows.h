#pragma once

#include <wx/string.h>

#include "core/service_slot.h"

namespace varek {

// A template file the library moved or renamed.
struct TemplateMove {
    wxString oldPath;
    wxString newPath;
    wxString newName;
};

// The open windows of templates, for the template library. Open windows are matched by
// their full path: two libraries may hold templates of the same name. The defaults: no
// window is open.
class TemplateWindows {
public:
    virtual ~TemplateWindows() = default;
    // An open window showing the template at `move.oldPath` now shows `move.newPath` under
    // `move.newName`.
    virtual void TemplateMoved(const TemplateMove& /*move*/) {}
    // Closes an open window of the template at `path` with its own handling of unsaved
    // changes: false when the user kept it open (true without one).
    virtual bool CloseTemplateWindow(const wxString& /*path*/) { return true; }
};

inline TemplateWindows& GetTemplateWindows()
{
    return InstalledOrDefault<TemplateWindows>();
}

} // namespace varek
