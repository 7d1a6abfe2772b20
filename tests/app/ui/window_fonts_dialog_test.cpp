// Tests of the Window Fonts dialog.
#include "app/ui/window_fonts_dialog.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

#include "core/app_options.h"
#include "core/services.h"
#include "tests/app/ui/service_database_fixture.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

class WindowFontsDialogTest : public varek::testing::ServiceDatabaseFixture {};

TEST_F(WindowFontsDialogTest, WindowFonts)
{
    // The installed families the font boxes list.
    struct TwoFonts : ScreenFacts {
        std::vector<wxString> InstalledFontFaces() const override
        {
            return {"DejaVu Sans", "DejaVu Serif"};
        }
    };
    ScopedServices<TwoFonts> fonts;
    AppOptions options;
    options.editorFontFace = "DejaVu Serif";
    options.editorFontSize = 14;
    options.structureFontFace = "DejaVu Sans";
    options.structureFontSize = 11;
    {
        WindowFontsDialog dlg(nullptr, options);
        EXPECT_EQ(TextOf(dlg, WindowFontsDialog::kIdTextFace), "DejaVu Serif");
        EXPECT_EQ(dlg.FindWindow(1053)->GetBackgroundColour(), wxColour(145, 0, 0));
        Type(dlg, WindowFontsDialog::kIdStructureFace, "A face that is not installed at all here");
        static_cast<wxSpinCtrl*>(dlg.FindWindow(WindowFontsDialog::kIdTextSize))->SetValue(18);
        Click(dlg, wxID_OK);
    }
    EXPECT_EQ(options.structureFontFace, "A face that is not installed at"); // 31 characters
    EXPECT_EQ(options.editorFontSize, 18);
    EXPECT_EQ(options.editorFontFace, "DejaVu Serif");
}

} // namespace
