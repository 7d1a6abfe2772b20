// The main window's settings read when the frame is made and written when it goes.
#include "app/frame_settings.h"

#include <tuple>

#include "core/program_settings.h"

namespace varek {

namespace {

int AsInt(std::uint32_t value)
{
    return static_cast<int>(value);
}

bool UsesUtf8(const wxString& language)
{
    return language == "ru_RU" || language == "ru_BE" || language == "ru_UK" || language == "en_GB";
}

} // namespace

void FrameSettings::Read()
{
    ProgramSettings reg;
    zoom = AsInt(reg.GetDword("zoomport"));
    if (zoom < 50 || zoom > 200) {
        zoom = 100;
    }
    ribbonMinimised = AsInt(reg.GetDword("Show_Toolbar"));
    statusBarShown = AsInt(reg.GetDword("Show_Statusbar"));
    workspaceShown = AsInt(reg.GetDword("Show_Workspace"));
    loadLastDocument = AsInt(reg.GetDword("LoadLastDocument"));
    applicationLook = AsInt(reg.GetDword("ApplicationLook"));
    if (applicationLook == 0) {
        applicationLook = 5840;
    }
    runDialog = AsInt(reg.GetDword("RunDialog"));
}

void FrameSettings::ReadSpellLanguages(const std::function<std::pair<wxString, wxString>()>& start)
{
    ProgramSettings reg;
    spellLanguage1 = reg.GetString("spelllang1");
    spellLanguage2 = reg.GetString("spelllang2");
    // The menu never stores an empty first language: none was chosen yet.
    if (spellLanguage1.empty()) {
        std::tie(spellLanguage1, spellLanguage2) = start();
        reg.SetString("spelllang1", spellLanguage1);
        reg.SetString("spelllang2", spellLanguage2);
    }
    codePage1 = 65001;
    codePage2 = UsesUtf8(spellLanguage2) ? 65001 : 28591;
}

FrameSettings::Placement FrameSettings::ReadPlacement()
{
    ProgramSettings reg;
    Placement p;
    p.show = AsInt(reg.GetDword("show"));
    p.left = AsInt(reg.GetDword("csx"));
    p.top = AsInt(reg.GetDword("csy"));
    p.right = AsInt(reg.GetDword("cscx"));
    p.bottom = AsInt(reg.GetDword("cscy"));
    if (p.top + p.bottom < 3) {
        // No normal rectangle yet: the default one, but a window that was closed maximised
        // comes back maximised.
        int show = p.show;
        p = Placement{};
        if (show == 3) {
            p.show = 3;
        }
        ribbonMinimised = 0;
        workspaceShown = 1;
    }
    return p;
}

DialogMetrics FrameSettings::ApplyLargeDialogSetting(int value, float screenScale)
{
    if (screenScale > 1.0f) {
        return ComputeDialogMetrics(screenScale, false);
    }
    ProgramSettings reg;
    largeDialogs = AsInt(reg.GetDword("LargeDialog"));
    if (value != -1 && value != largeDialogs) {
        largeDialogs = value;
        reg.SetDword("LargeDialog", static_cast<std::uint32_t>(value));
    }
    return ComputeDialogMetrics(screenScale, largeDialogs >= 1);
}

void FrameSettings::WriteOnDestroy(const Placement& placement) const
{
    ProgramSettings reg;
    reg.SetDword("zoomport", static_cast<std::uint32_t>(zoom));
    if (placement.show == 1) {
        reg.SetDword("csx", static_cast<std::uint32_t>(placement.left));
        reg.SetDword("csy", static_cast<std::uint32_t>(placement.top));
        reg.SetDword("cscx", static_cast<std::uint32_t>(placement.right));
        reg.SetDword("cscy", static_cast<std::uint32_t>(placement.bottom));
    }
    reg.SetDword("show", static_cast<std::uint32_t>(placement.show));
    reg.SetDword("Show_ToolbarText", static_cast<std::uint32_t>(toolbarText));
    reg.SetDword("Show_Toolbar", static_cast<std::uint32_t>(ribbonMinimised));
    reg.SetDword("Show_Statusbar", static_cast<std::uint32_t>(statusBarShown));
    reg.SetDword("LoadLastDocument", static_cast<std::uint32_t>(loadLastDocument));
}

void FrameSettings::WriteNormalRectangle(const Placement& normal) const
{
    ProgramSettings reg;
    reg.SetDword("csx", static_cast<std::uint32_t>(normal.left));
    reg.SetDword("csy", static_cast<std::uint32_t>(normal.top));
    reg.SetDword("cscx", static_cast<std::uint32_t>(normal.right));
    reg.SetDword("cscy", static_cast<std::uint32_t>(normal.bottom));
}

void FrameSettings::ToggleLoadLastDocument()
{
    ProgramSettings reg;
    int stored = AsInt(reg.GetDword("LoadLastDocument"));
    loadLastDocument = stored == 1 ? 0 : 1;
    reg.SetDword("LoadLastDocument", static_cast<std::uint32_t>(loadLastDocument));
}

} // namespace varek
