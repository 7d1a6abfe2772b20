#pragma once

#include <wx/string.h>

#include "core/service_slot.h"

namespace varek {

class TemplateDocument;

// What an open document asks of the application around it. The defaults: the Home tab, no
// autosave, nothing recorded.
class ApplicationHost {
public:
    virtual ~ApplicationHost() = default;
    // The ribbon tab shown: 0 Home, 1 Design, 2 Edit.
    virtual int CurrentRibbonTab() const { return 0; }
    // The "AutosaveTemplate" setting.
    virtual bool IsAutosaveOn() const { return false; }
    // The user cancelled closing.
    virtual void CancelClose() {}
    // A file for the recent list.
    virtual void AddToRecentFiles(const wxString& /*path*/) {}
    // The page and header/footer CSS put in front of a record text stored in a register.
    virtual wxString PageCssBlock(const TemplateDocument& /*doc*/) const { return {}; }
    // The style gallery file at `path` was written.
    virtual void StyleGalleryChanged(const wxString& /*path*/) {}
};

inline ApplicationHost& GetApplication()
{
    return InstalledOrDefault<ApplicationHost>();
}

} // namespace varek
