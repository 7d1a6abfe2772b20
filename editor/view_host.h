#pragma once

#include <cstdint>

#include <wx/string.h>

#include "core/window_placement.h"
#include "editor/spell_languages.h"

namespace varek {

class TemplateDocument;
class EditingView;

// What the editing view needs of the main frame: its selected ribbon tab, zoom, look and
// direct-access switches, and the window.external object of the pages. The main frame
// implements it; a view without a host uses the defaults.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    // 0 Home, 1 Design, 2 Edit.
    virtual int GetSelectedRibbonTab() const { return 0; }
    // Percent, 50..200.
    virtual int GetZoom() const { return 100; }
    virtual void SetZoom(int /*percent*/) {}
    // The colour scheme's command (5840..5843, or another number for the toolkit's own).
    virtual int GetApplicationLook() const { return 5840; }
    // Both direct-access switches of the main frame (the current one and Direct Access to
    // Text).
    virtual void SetDirectAccess(int /*value*/) {}
    // The current direct-access state (the renderer saves, clears and restores it) and Direct
    // Access to Text.
    virtual int GetDirectAccessState() const { return 0; }
    virtual void SetDirectAccessState(int /*state*/) {}
    virtual bool GetDirectTextAccess() const { return false; }
    // The option switches of the main frame: Direct Access to Text (820), Open Dialog at
    // Startup (810), Auto Save Templates (811). Setting Direct Access to Text also sets the
    // current direct-access state. A view without a host keeps its own.
    virtual bool GetOptionSwitch(int command) const;
    virtual void SetOptionSwitch(int command, bool on);
    // The script that defines window.external in every page of the view.
    virtual wxString GetExternalScript() const { return {}; }
    // A message a page posted through window.external, to be run by the program.
    virtual void OnExternalMessage(EditingView& /*view*/, const wxString& /*message*/) {}
    // The view became the active one.
    virtual void OnViewActivated(EditingView& /*view*/) {}
    // The page of `view` reported a new command status (the formats at its selection): the
    // ribbon shows it now, not at the next idle time.
    virtual void OnPageStatusChanged(EditingView& /*view*/) {}
    // A data folder a command needs is missing: the main frame says so and offers to restore
    // the folders or choose others.
    virtual void ReportMissingFolder(const wxString& /*folder*/) {}
    // Shows the ribbon tab of a view mode (0 Home, 1 Design, 2 Edit).
    virtual void SelectRibbonTab(int /*tab*/) {}
    // The register's Field List on the register template `doc`, over `parent`; true after OK.
    virtual bool RunFieldList(TemplateDocument& /*doc*/, WindowPlacement /*parent*/)
    {
        return false;
    }
    // A new window showing the text stored as record `bookId` of the register table `table`.
    virtual void OpenStoredDocument(const wxString& /*table*/, std::int32_t /*bookId*/) {}
    // The window of the register template `name` (found by its file name) is activated, or
    // the template at `path` opens in a new one.
    virtual void OpenTemplateWindow(const wxString& /*name*/, const wxString& /*path*/) {}
    // Every open view whose document is titled `title` renders its page again.
    virtual void RefreshViewsOfDocument(const wxString& /*title*/) {}
    // A line for the main window's status bar.
    virtual void ShowStatusText(const wxString& /*text*/) {}
    // The two spelling languages (read from the settings at start-up).
    virtual SpellLanguages& GetSpellLanguages() { return spellLanguages; }

private:
    SpellLanguages spellLanguages;
    bool switches[3] = {false, false, false};
};

// The installed host (the main frame), else a default one.
ViewHost& GetViewHost();

} // namespace varek
