// TemplateWindows, the door to the windows of templates: open, close, refresh, and moves of a
// template file.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "core/service_slot.h"

namespace varek {

// A template file the library moved or renamed.
struct TemplateMove {
    wxString oldPath;
    wxString newPath;
    wxString newName;
};

// A register template to show: its window, found by its file name, or else its file opened
// in a new one.
struct TemplateToShow {
    wxString name; // the file name
    wxString path;
};

// The open windows of templates and stored documents. Open windows are matched by their full
// path: two libraries may hold templates of the same name. The defaults: no window is open
// and none opens.
class TemplateWindows {
public:
    virtual ~TemplateWindows() = default;
    // An open window showing the template at `move.oldPath` now shows `move.newPath` under
    // `move.newName`.
    virtual void TemplateMoved(const TemplateMove& /*move*/) {}
    // Closes an open window of the template at `path` with its own handling of unsaved
    // changes: false when the user kept it open (true without one).
    virtual bool CloseTemplateWindow(const wxString& /*path*/) { return true; }
    // The window of the register template is activated, or its file opens in a new one.
    virtual void OpenTemplateWindow(const TemplateToShow& /*shown*/) {}
    // A new window showing the text stored as record `recordId` of the register table
    // `table`.
    virtual void OpenStoredDocument(const wxString& /*table*/, std::int32_t /*recordId*/) {}
    // Every open view whose document is titled `title` renders its page again.
    virtual void RefreshViewsOfDocument(const wxString& /*title*/) {}
};

inline TemplateWindows& GetTemplateWindows()
{
    return InstalledOrDefault<TemplateWindows>();
}

} // namespace varek
