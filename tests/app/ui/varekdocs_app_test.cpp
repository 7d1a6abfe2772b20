#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/ui/about_dialog.h"
#include "app/ui/varekdocs_app.h"
#include "core/globals.h"

namespace varek {
namespace {

TEST(InstalledFonts, ConsolasOnlyByItsExactName)
{
    struct Case {
        std::vector<wxString> families;
        const char* monospace;
    };
    const Case cases[] = {
        {{"DejaVu Sans", "Consolas", "Liberation Mono"}, "Consolas"},
        {{"DejaVu Sans", "consolas", "CONSOLAS"}, "Courier New"},
        {{}, "Courier New"},
    };
    for (const Case& c : cases) {
        ApplicationServices services;
        services.LoadInstalledFonts(c.families);
        EXPECT_EQ(g_MonospaceFontName, c.monospace);
        EXPECT_EQ(services.InstalledFontFaces(), c.families);
    }
}

TEST(AboutBox, ShowsTheProjectsOwnVersion)
{
    std::ifstream file(VAREK_SOURCE_DIR "/CMakeLists.txt");
    std::stringstream text;
    text << file.rdbuf();
    const std::string marker = "project(Varekdocs VERSION ";
    size_t at = text.str().find(marker);
    ASSERT_NE(at, std::string::npos);
    at += marker.size();
    std::string version = text.str().substr(at, text.str().find_first_of(" )", at) - at);
    EXPECT_EQ(AboutDialog::VersionText(), "Version " + version);
    AboutDialog about(nullptr);
    EXPECT_EQ(about.GetTitle(), "About Varekdocs");
    // Wide enough for the whole title beside the title bar's buttons.
    EXPECT_GE(about.GetSize().GetWidth(), about.GetTextExtent("About Varekdocs").GetWidth() + 140);
}

} // namespace
} // namespace varek
