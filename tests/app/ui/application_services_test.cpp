// Tests of the application's screen facts choosing a monospaced font by its exact name.
#include "app/ui/application_services.h"

#include <gtest/gtest.h>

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
        ApplicationScreen screen;
        screen.LoadInstalledFonts(c.families);
        EXPECT_EQ(g_MonospaceFontName, c.monospace);
        EXPECT_EQ(screen.InstalledFontFaces(), c.families);
    }
}

} // namespace
} // namespace varek
