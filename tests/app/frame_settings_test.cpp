// Tests of the main window's settings: defaults, zoom, placement and spelling languages.
#include <gtest/gtest.h>

#include "app/frame_settings.h"
#include "core/program_settings.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

TEST(FrameSettings, FirstRunGivesTheDefaultWindow)
{
    testing::TempHome home;
    FrameSettings settings;
    settings.Read();
    EXPECT_EQ(settings.zoom, 100); // the stored 1 is out of range
    EXPECT_EQ(settings.applicationLook, 1);
    EXPECT_EQ(settings.loadLastDocument, 1);
    FrameSettings::Placement p = settings.ReadPlacement();
    EXPECT_EQ(p.show, 1);
    EXPECT_EQ(p.left, 1);
    EXPECT_EQ(p.top, 3);
    EXPECT_EQ(p.right, 959);
    EXPECT_EQ(p.bottom, 599);
    EXPECT_EQ(settings.ribbonMinimised, 0);
    EXPECT_EQ(settings.workspaceShown, 1);
}

TEST(FrameSettings, ZoomOutsideItsRangeBecomesAHundred)
{
    struct Case {
        std::uint32_t stored;
        int zoom;
    };
    for (const Case& c : {Case{49, 100}, Case{50, 50}, Case{200, 200}, Case{201, 100}}) {
        testing::TempHome home;
        ProgramSettings().SetDword("zoomport", c.stored);
        FrameSettings settings;
        settings.Read();
        EXPECT_EQ(settings.zoom, c.zoom) << c.stored;
    }
}

TEST(FrameSettings, AMaximisedWindowKeepsItsNormalRectangle)
{
    testing::TempHome home;
    FrameSettings settings;
    settings.zoom = 120;
    settings.WriteOnDestroy({1, 10, 20, 810, 620});
    settings.WriteOnDestroy({3, 0, 0, 1280, 1024});
    ProgramSettings reg;
    EXPECT_EQ(reg.GetDword("show"), 3u);
    EXPECT_EQ(reg.GetDword("csx"), 10u);
    EXPECT_EQ(reg.GetDword("cscy"), 620u);
    EXPECT_EQ(reg.GetDword("zoomport"), 120u);
    FrameSettings next;
    FrameSettings::Placement p = next.ReadPlacement();
    EXPECT_EQ(p.show, 3);
    EXPECT_EQ(p.right, 810);
}

TEST(FrameSettings, AWindowOnlyEverMaximisedComesBackMaximised)
{
    testing::TempHome home;
    FrameSettings settings;
    settings.ReadPlacement();
    settings.WriteOnDestroy({3, 0, 0, 1280, 1024});
    FrameSettings::Placement p = FrameSettings().ReadPlacement();
    EXPECT_EQ(p.show, 3);
    EXPECT_EQ(p.right, 959);
    EXPECT_EQ(p.bottom, 599);

    // The frame writes the rectangle it had shown normal.
    settings.WriteNormalRectangle({1, 40, 30, 1040, 730});
    settings.WriteOnDestroy({3, 0, 0, 1280, 1024});
    p = FrameSettings().ReadPlacement();
    EXPECT_EQ(p.show, 3);
    EXPECT_EQ(p.left, 40);
    EXPECT_EQ(p.bottom, 730);
}

TEST(FrameSettings, SpellingCodePagesFollowTheLanguages)
{
    struct Case {
        const char* second;
        int codePage;
    };
    for (const Case& c :
         {Case{"en_GB", 65001}, Case{"ru_RU", 65001}, Case{"de_DE", 28591}, Case{"", 28591}}) {
        testing::TempHome home;
        ProgramSettings().SetString("spelllang1", "en_GB");
        ProgramSettings().SetString("spelllang2", c.second);
        FrameSettings settings;
        settings.ReadSpellLanguages();
        EXPECT_EQ(settings.spellLanguage1, "en_GB");
        EXPECT_EQ(settings.codePage1, 65001);
        EXPECT_EQ(settings.codePage2, c.codePage) << c.second;
    }
}

// Until the user chooses, the start languages are taken and kept; a choice is never replaced.
TEST(FrameSettings, SpellingStartsWithTheGivenLanguagesUntilTheUserChooses)
{
    testing::TempHome home;
    int asked = 0;
    const auto start = [&] {
        ++asked;
        return std::pair<wxString, wxString>("en_US", "ru_RU");
    };
    FrameSettings settings;
    settings.ReadSpellLanguages(start);
    EXPECT_EQ(settings.spellLanguage1, "en_US");
    EXPECT_EQ(settings.spellLanguage2, "ru_RU");
    EXPECT_EQ(settings.codePage2, 65001);
    EXPECT_EQ(ProgramSettings().GetString("spelllang1"), "en_US");
    EXPECT_EQ(ProgramSettings().GetString("spelllang2"), "ru_RU");

    // The user took English (Great Britain) alone.
    ProgramSettings().SetString("spelllang1", "en_GB");
    ProgramSettings().SetString("spelllang2", "");
    FrameSettings later;
    later.ReadSpellLanguages(start);
    EXPECT_EQ(later.spellLanguage1, "en_GB");
    EXPECT_EQ(later.spellLanguage2, "");
    EXPECT_EQ(asked, 1);
}

TEST(FrameSettings, OpenDocumentAtStartupTogglesWhatIsStored)
{
    testing::TempHome home;
    FrameSettings settings;
    ProgramSettings reg;
    reg.SetDword("LoadLastDocument", 5);
    settings.ToggleLoadLastDocument();
    EXPECT_EQ(reg.GetDword("LoadLastDocument"), 1u);
    settings.ToggleLoadLastDocument();
    EXPECT_EQ(reg.GetDword("LoadLastDocument"), 0u);
    EXPECT_EQ(settings.loadLastDocument, 0);
}

TEST(FrameSettings, DialogMetrics)
{
    DialogMetrics normal = ComputeDialogMetrics(1.0f, false);
    EXPECT_EQ(normal.fontSize, 8);
    EXPECT_EQ(normal.lengths, (std::array<float, 6>{23, 22, 17, 20, 24, 29}));
    DialogMetrics large = ComputeDialogMetrics(1.0f, true);
    EXPECT_EQ(large.fontSize, 10);
    EXPECT_EQ(large.lengths, (std::array<float, 6>{23, 27.28f, 21.08f, 24.8f, 29.76f, 33.48f}));
    float scale = ScreenScaleOf(120);
    EXPECT_FLOAT_EQ(scale, 1.24f);
    DialogMetrics scaled = ComputeDialogMetrics(scale, true);
    EXPECT_EQ(scaled.fontSize, 8);
    EXPECT_FLOAT_EQ(scaled.lengths[1], 22 * 1.24f);
    EXPECT_FLOAT_EQ(scaled.lengths[5], 27 * 1.24f);
    EXPECT_FLOAT_EQ(ScreenScaleOf(96), 1.0f);

    // On a scaled screen the stored choice is neither read nor written.
    testing::TempHome home;
    FrameSettings settings;
    EXPECT_EQ(settings.ApplyLargeDialogSetting(1, 1.24f).lengths, scaled.lengths);
    uint32_t value = 0;
    EXPECT_FALSE(ProgramSettings().ReadDword(ProgramSettings::kSettingsKey, "LargeDialog", value));
    const DialogMetrics applied = settings.ApplyLargeDialogSetting(1, 1.0f);
    EXPECT_EQ(ProgramSettings().GetDword("LargeDialog"), 1u);
    EXPECT_EQ(applied.fontSize, 10);
}

} // namespace
} // namespace varek
