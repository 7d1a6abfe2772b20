#include "core/ui/message_box_sink.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "tests/support/screen_image.h"

namespace varek {
namespace {

// Pixels of a warning sign's yellow or orange.
int WarningInk(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            count += r > 200 && g > 100 && g < 230 && b < 90;
        }
    }
    return count;
}

// A warning (such as the interview's "… is not a date") shows in a box with the warning sign
// beside its text, as the user sees it.
TEST(MessageBoxSink, AWarningShowsItsSign)
{
    MessageBoxSink boxes("Varekdocs");
    wxImage shot;
    bool closed = false;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* box = dynamic_cast<wxDialog*>(w);
            if (box == nullptr || !box->IsShown() || !box->IsModal() || closed) {
                continue;
            }
            look.Stop();
            shot = testing::ScreenImageWhen(
                box->GetScreenRect(), [](const wxImage& image) { return WarningInk(image) > 30; });
            closed = true;
            box->EndModal(wxID_OK);
            return;
        }
    });
    look.Start(50);
    boxes.Message("\"31.02.2024\" in \"Date\" is not a date: February 2024 has 29 days.",
                  MessageKind::Warning);
    look.Stop();
    ASSERT_TRUE(closed) << "no box came up";
    EXPECT_GT(WarningInk(shot), 30);
}

} // namespace
} // namespace varek
