#pragma once

#include <array>

#include <wx/string.h>

namespace varek {

// The point size and the six lengths that the generated interview dialogs are laid out with:
// margin, small-button width, text line, prompt line, one-line height, bottom-button height.
struct DialogMetrics {
    int fontSize = 8;
    std::array<float, 6> lengths{23, 22, 17, 20, 24, 29};
};

// (vertical dots per inch + 4) / 100: 1.0 at 96 dots per inch.
extern float g_ScreenScale;
extern DialogMetrics g_DialogMetrics;

float ScreenScaleOf(int dotsPerInch);
// Normal or large metrics on a screen of scale 1 or less, else the metrics scaled.
DialogMetrics ComputeDialogMetrics(float scale, bool large);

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
    // "spelllang1" (empty: "en_GB") and "spelllang2" with their code pages.
    void ReadSpellLanguages();
    // "show", "csx", "csy", "cscx", "cscy"; on the first run (csy + cscy < 3) the default
    // placement, the ribbon expanded and the workspace shown.
    Placement ReadPlacement();
    // "LargeDialog" rules: on a scaled screen only the scaled metrics; otherwise a `value`
    // other than -1 that differs from the stored one replaces it. Sets g_DialogMetrics.
    void ApplyLargeDialogSetting(int value);
    // What the frame stores when its window is destroyed: the zoom, the normal rectangle only
    // when the window is shown normal, then the show state and the switches.
    void WriteOnDestroy(const Placement& placement) const;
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
