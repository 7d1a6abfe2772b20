// FrameSettings, the main window's values of the Settings key.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include <wx/string.h>

#include "core/dialog_metrics.h"

namespace varek {

// The main window's settings (DWORD values of the Settings key; a missing value reads as 1 and
// is written so), read when the frame is made and written when its window goes.
struct FrameSettings {
    struct Placement {
        int show = 1; // 1 normal, 3 maximised, 2 minimised
        int left = 1;
        int top = 3;
        int right = 959;
        int bottom = 599;
    };

    // "zoomport" (50..200, else 100), "Show_Toolbar", "Show_Statusbar", "Show_Workspace",
    // "LoadLastDocument", "ApplicationLook" (0 becomes 5840), "RunDialog".
    void Read();
    // "spelllang1" and "spelllang2" with their code pages. Until the user chose a first
    // language, the two of `start` are taken and stored.
    void ReadSpellLanguages(const std::function<std::pair<wxString, wxString>()>& start = [] {
        return std::pair<wxString, wxString>("en_GB", wxString());
    });
    // "show", "csx", "csy", "cscx", "cscy"; without a stored rectangle (csy + cscy < 3) the
    // default placement (maximised when "show" says so), the ribbon expanded and the
    // workspace shown.
    Placement ReadPlacement();
    // "LargeDialog" rules on a screen of `screenScale`: on a scaled screen only the scaled
    // metrics; otherwise a `value` other than -1 that differs from the stored one replaces
    // it. Gives the metrics of the generated dialogs.
    DialogMetrics ApplyLargeDialogSetting(int value, float screenScale);
    // What the frame stores when its window is destroyed: the zoom, the normal rectangle only
    // when the window is shown normal, then the show state and the switches.
    void WriteOnDestroy(const Placement& placement) const;
    // "csx", "csy", "cscx", "cscy": the rectangle of the window shown normal, which a window
    // that is maximised when it goes writes this way.
    void WriteNormalRectangle(const Placement& normal) const;
    // The "Open Document at Startup" command: 1 becomes 0, anything else 1; written at once.
    void ToggleLoadLastDocument();

    int largeDialogs = 0;
    int applicationLook = 5840;
    int zoom = 100;
    int runDialog = 0;
    int statusBarShown = 1;
    int ribbonMinimised = 0;
    int toolbarText = 0;
    int loadLastDocument = 1;
    int workspaceShown = 1;
    int autosaveTemplates = 1;
    wxString spellLanguage1 = "en_GB";
    wxString spellLanguage2;
    int codePage1 = 65001;
    int codePage2 = 28591;
};

} // namespace varek
