// ApplicationHost, what an open document and its views ask of the application around them
// (recent files, the page style, autosave); its defaults do nothing.
#pragma once

#include <wx/string.h>

#include "core/service_slot.h"

namespace varek {

class TemplateDocument;

// What an open document and its views ask of the application around them. The defaults: no
// autosave, nothing recorded.
class ApplicationHost {
public:
    virtual ~ApplicationHost() = default;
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
    // A data folder a command needs is missing: the program says so and offers to restore
    // the folders or choose others.
    virtual void ReportMissingFolder(const wxString& /*folder*/) {}
};

inline ApplicationHost& GetApplication()
{
    return InstalledOrDefault<ApplicationHost>();
}

} // namespace varek
