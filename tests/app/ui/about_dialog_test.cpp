// Tests of the about box: the site as a working link, closing, and the version shown.
#include "app/ui/about_dialog.h"
#include "core/services.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/template_document.h"
#include "core/ui/drawn_button.h"
#include "tests/app/ui/app_test_support.h"

namespace varek {
namespace {

bool Blue(const wxImage& image, int x, int y)
{
    return image.GetBlue(x, y) > 180 && image.GetRed(x, y) < 120 && image.GetGreen(x, y) < 120;
}

int CountBlue(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            count += Blue(image, x, y) ? 1 : 0;
        }
    }
    return count;
}

wxImage Shot(wxWindow& window, const char* name)
{
    wxImage image = testing::ScreenAfterDraw(window, window.GetScreenRect());
    if (const char* dir = std::getenv("VAREK_SCREENSHOT_DIR")) {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        image.SaveFile(wxString::FromUTF8(dir) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    return image;
}

void ClickAt(DrawnButton& button, wxPoint at)
{
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetEventObject(&button);
        event.SetPosition(at);
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        button.GetEventHandler()->ProcessEvent(event);
    }
}

// Records the addresses the program asks the desktop's browser to open.
class AddressRecorder : public DesktopLauncher {
public:
    bool OpenAddress(const wxString& address) override
    {
        opened.push_back(address);
        return true;
    }
    std::vector<wxString> opened;
};

class AboutDialogTest : public ::testing::Test {
protected:
    ScopedServices<AddressRecorder> browser;
    std::vector<wxString>& opened = browser.opened;
};

TEST_F(AboutDialogTest, ShowsTheSiteAsABlueLinkThatOpensIt)
{
    AboutDialog about(nullptr);
    about.Show();
    DrawnButton* link = about.GetSiteLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLabel(), "www.vareksoft.example");
    EXPECT_EQ(link->GetButtonKind(), kDrawnLink);
    EXPECT_TRUE(link->GetCursor().IsOk());
    // The whole address fits inside the box.
    EXPECT_GE(link->GetSize().GetWidth(), link->GetTextExtent(link->GetLabel()).GetWidth());
    EXPECT_LE(link->GetRect().GetRight(), about.GetClientSize().GetWidth());

    const wxImage box = Shot(about, "about_box");
    const wxRect linkArea = link->GetRect();
    int inside = 0;
    for (int y = linkArea.y; y < linkArea.GetBottom(); ++y) {
        for (int x = linkArea.x; x < linkArea.GetRight(); ++x) {
            inside += Blue(box, x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 60);
    EXPECT_EQ(CountBlue(box), inside); // nothing else in the box is link blue

    ClickAt(*link, wxPoint(5, 5));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://www.vareksoft.example");
    EXPECT_TRUE(about.IsShown()); // following the link leaves the box open

    link->Disable();
    EXPECT_EQ(CountBlue(Shot(about, "about_box_link_disabled")), 0);
    ClickAt(*link, wxPoint(5, 5));
    EXPECT_EQ(opened.size(), 1u);

    auto* ok = dynamic_cast<DrawnButton*>(about.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_TRUE(ok->GetState().isDefault);
    ClickAt(*ok, wxPoint(5, 5));
    EXPECT_FALSE(about.IsShown());
}

// Run as the main frame runs it: its OK button and the Escape key both end it.
TEST_F(AboutDialogTest, ModalBoxEndsWithItsButtonOrEscape)
{
    for (bool escape : {false, true}) {
        AboutDialog about(nullptr);
        wxTheApp->CallAfter([&about, escape] {
            if (escape) {
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = WXK_ESCAPE;
                about.ProcessWindowEvent(key);
            } else {
                ClickAt(*static_cast<DrawnButton*>(about.FindWindow(wxID_OK)), wxPoint(5, 5));
            }
            // A box that stayed open is closed here, so the failure shows instead of a hang.
            wxTheApp->CallAfter([&about] {
                if (about.IsModal()) {
                    about.EndModal(wxID_CANCEL);
                }
            });
        });
        EXPECT_EQ(about.ShowModal(), wxID_OK) << escape;
    }
    EXPECT_TRUE(opened.empty());
}

TEST(AboutDialog, ShowsTheProjectsOwnVersion)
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
