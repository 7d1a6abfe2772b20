// Tests of drawn buttons on screen: hot frames, links, clicks, split parts and bitmaps.
#include "core/ui/drawn_button.h"

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "tests/support/event_pump.h"
#include "tests/support/screen_image.h"

namespace varek {
namespace {

// Declared ahead of its definition below, so that helpers placed before it could call it.
int DifferingPixels(const wxImage& a, const wxImage& b);

// What the screen shows of `window` once the toolkit has drawn it afresh.
wxImage Shot(wxWindow& window)
{
    wxImage image = testing::ScreenAfterDraw(window);
    // Shots are saved only when the environment variable is set. Without it getenv returns null
    // and the image is just handed back.
    if (const char* dir = std::getenv("VAREK_SCREENSHOT_DIR")) {
        static int shot = 0;
        // wxImage takes ownership of the handler, so it is never deleted here. The lookup keeps a
        // second shot from registering another one.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        // The number is raised before use and kept for the whole process, so files start at 1 and
        // shots of later tests don't overwrite earlier ones.
        image.SaveFile(wxString::Format("%s/drawn_button_%d.png", dir, ++shot), wxBITMAP_TYPE_PNG);
    }
    return image;
}

int CountPixels(const wxImage& image, const std::function<bool(int r, int g, int b)>& match)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            count += match(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The link's blue, also where the text's edges blend it with the face.
bool Blue(int r, int g, int b)
{
    // Pure blue (0, 0, 255) passes and so does an edge pixel such as (100, 100, 255). Grey like
    // (200, 200, 200) fails, because its red and green are too high.
    return b > 180 && r < 120 && g < 120;
}

bool Red(int r, int g, int b)
{
    // The low blue limit keeps magenta out of this count, so a pixel can't be both Red and
    // Magenta.
    return r > 180 && g < 80 && b < 80;
}

bool Magenta(int r, int g, int b)
{
    return r > 200 && b > 200 && g < 80;
}

int DifferingPixels(const wxImage& a, const wxImage& b)
{
    int count = 0;
    // Only the area both images share is compared. A difference in size alone adds nothing to the
    // count.
    for (int y = 0; y < a.GetHeight() && y < b.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth() && x < b.GetWidth(); ++x) {
            // The whole condition adds 0 or 1, so a pixel that differs in all three channels still
            // counts once.
            count += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                     a.GetBlue(x, y) != b.GetBlue(x, y);
        }
    }
    return count;
}

// Hands the event straight to the button's handler, without moving the real pointer. The handler
// has run when this returns, so a test can check the state at once. The default point lies inside
// the buttons the tests use.
void SendMouse(DrawnButton& button, wxEventType type, wxPoint at = wxPoint(5, 5))
{
    wxMouseEvent event(type);
    event.SetEventObject(&button);
    event.SetPosition(at);
    if (type == wxEVT_LEFT_DOWN) {
        event.SetLeftDown(true);
    }
    button.GetEventHandler()->ProcessEvent(event);
}

// Each test gets a frame of its own. The frame owns the panel and the panel owns the sizer and
// buttons, so destroying the frame is enough to release them. A test adds its buttons first and
// then calls ShowFrame, which lays them out.
class DrawnButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "buttons", wxPoint(40, 40), wxSize(360, 160));
        panel = new wxPanel(frame);
        sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
    }
    void TearDown() override { frame->Destroy(); }

    DrawnButton* Add(int kind, const wxString& label)
    {
        // The buttons share this id, which the click test expects to find in the event.
        auto* button = new DrawnButton(panel, wxID_HIGHEST + 1, label);
        button->SetButtonKind(kind);
        sizer->Add(button, 0, wxALL, 8);
        return button;
    }
    void ShowFrame()
    {
        panel->Layout();
        frame->Show();
        frame->Raise();
        // The shots are taken from the screen, so the frame must be there and its pending events
        // handled before a test goes on.
        ASSERT_TRUE(testing::PumpUntil([&] { return frame->IsShownOnScreen(); }));
        ASSERT_TRUE(testing::PumpUntilSettled());
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxBoxSizer* sizer = nullptr;
};

TEST_F(DrawnButtonTest, HotButtonShowsItsFrameOnlyWhileTheMouseIsOver)
{
    DrawnButton* hot = Add(kDrawnHot, "Hot");
    hot->SetMinSize(wxSize(90, 30));
    ShowFrame();
    const wxImage flat = Shot(*hot);
    // The threshold below counts on this width: two long edges of 90 pixels make 180, and 2 * 80 =
    // 160 leaves some slack.
    ASSERT_EQ(flat.GetWidth(), 90);

    SendMouse(*hot, wxEVT_ENTER_WINDOW);
    EXPECT_TRUE(hot->IsMouseInside());
    const wxImage raised = Shot(*hot);
    // The frame's edges appear all round: at least the two long edges change.
    EXPECT_GE(DifferingPixels(flat, raised), 2 * 80);

    SendMouse(*hot, wxEVT_LEAVE_WINDOW);
    EXPECT_FALSE(hot->IsMouseInside());
    // Not one pixel may differ from the first shot, so nothing of the frame is left behind.
    EXPECT_EQ(DifferingPixels(flat, Shot(*hot)), 0);

    // A push button has its frame whatever the mouse does.
    DrawnButton* push = Add(kDrawnPush, "Push");
    // This button joins a frame that is already shown, so the panel must be laid out again before
    // the button has its place and size.
    push->SetMinSize(wxSize(90, 30));
    panel->Layout();
    const wxImage before = Shot(*push);
    SendMouse(*push, wxEVT_ENTER_WINDOW);
    // The enter event did reach the button, but this kind doesn't record the mouse.
    EXPECT_FALSE(push->IsMouseInside());
    EXPECT_EQ(DifferingPixels(before, Shot(*push)), 0);
}

TEST_F(DrawnButtonTest, LinkIsBlueUnderlinedUnderAHandAndGreyWhenDisabled)
{
    DrawnButton* link = Add(kDrawnLink, "www.example.org");
    DrawnButton* plain = Add(kDrawnPush, "Plain");
    ShowFrame();
    // No minimum size is set here, so the width comes from the button itself and must hold the
    // whole text.
    EXPECT_GE(link->GetSize().GetWidth(), link->GetTextExtent("www.example.org").GetWidth());
    EXPECT_TRUE(link->GetCursor().IsOk());
    // A window without a cursor of its own returns an invalid one, so only the link has set a
    // cursor.
    EXPECT_FALSE(plain->GetCursor().IsOk());

    const wxImage shot = Shot(*link);
    EXPECT_GT(CountPixels(shot, Blue), 40);
    // The underline: one row that is blue across most of the text's width.
    int longestRow = 0;
    // Letters alone leave gaps in a row, so a row that is blue over more than 80% of the text's
    // width must be the line. For a text 100 pixels wide that means at least 81.
    for (int y = 0; y < shot.GetHeight(); ++y) {
        int row = 0;
        for (int x = 0; x < shot.GetWidth(); ++x) {
            row += Blue(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y)) ? 1 : 0;
        }
        longestRow = std::max(longestRow, row);
    }
    EXPECT_GT(longestRow, link->GetTextExtent("www.example.org").GetWidth() * 8 / 10);

    link->Disable();
    const wxImage disabled = Shot(*link);
    EXPECT_EQ(CountPixels(disabled, Blue), 0);
    // Grey text is still there to read.
    EXPECT_GT(CountPixels(disabled,
                          [](int r, int g, int b) {
                              // Grey means channels within 20 of their neighbour. The limit of 200
                              // keeps a light face such as (240, 240, 240) from counting as text.
                              return r < 200 && std::abs(r - g) < 20 && std::abs(g - b) < 20;
                          }),
              20);
}

TEST_F(DrawnButtonTest, ClickSendsItsEventOnlyWhenReleasedInsideAndFlipsAToggle)
{
    DrawnButton* toggle = Add(kDrawnToggle, "Bold");
    toggle->SetMinSize(wxSize(90, 30));
    ShowFrame();
    int clicks = 0;
    toggle->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), wxID_HIGHEST + 1);
        ++clicks;
    });
    const wxImage up = Shot(*toggle);

    SendMouse(*toggle, wxEVT_LEFT_DOWN);
    // The button is 90 pixels wide, so x = 200 is well outside it. The release there must neither
    // send the event nor flip the toggle.
    SendMouse(*toggle, wxEVT_LEFT_UP, wxPoint(200, 5));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(toggle->IsChecked());

    SendMouse(*toggle, wxEVT_LEFT_DOWN);
    SendMouse(*toggle, wxEVT_LEFT_UP);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle->IsChecked());
    EXPECT_GT(DifferingPixels(up, Shot(*toggle)), 50); // drawn pushed in

    // The keyboard clicks the focused button too.
    wxKeyEvent space(wxEVT_KEY_UP);
    // The event's constructor takes only the type, so the key is set through the public member. It
    // is the release of the key that clicks, and this second click flips the toggle back.
    space.m_keyCode = WXK_SPACE;
    toggle->GetEventHandler()->ProcessEvent(space);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(toggle->IsChecked());

    // Events sent straight to the handler still arrive at a disabled button, so the button has to
    // ignore both mouse and key itself. The count stays at 2.
    toggle->Disable();
    SendMouse(*toggle, wxEVT_LEFT_DOWN);
    SendMouse(*toggle, wxEVT_LEFT_UP);
    toggle->GetEventHandler()->ProcessEvent(space);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DrawnButtonTest, SplitButtonTellsWhichPartWasClicked)
{
    DrawnButton* split = Add(kDrawnSplit, "Paste");
    split->SetMinSize(wxSize(100, 30));
    ShowFrame();
    std::vector<bool> parts;
    // The pressed part is read inside the handler because it holds only during the click. After
    // the release it is false again, as checked at the end.
    split->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { parts.push_back(split->IsSplitPressed()); });
    // On a button 100 pixels wide, 10 falls in the main part and 95 in the split part at the right
    // edge.
    for (int x : {10, 95}) {
        SendMouse(*split, wxEVT_LEFT_DOWN, wxPoint(x, 10));
        SendMouse(*split, wxEVT_LEFT_UP, wxPoint(x, 10));
    }
    EXPECT_EQ(parts, (std::vector<bool>{false, true}));
    EXPECT_FALSE(split->IsSplitPressed());
}

TEST_F(DrawnButtonTest, BitmapLeavesItsTransparentColourOutAndGreysWhenDisabled)
{
    wxImage picture(16, 16);
    picture.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);
    // A red square of 8 x 8 = 64 pixels sits in a magenta field. The check for at least 60 red
    // pixels therefore allows four to be lost.
    picture.SetRGB(wxRect(4, 4, 8, 8), 220, 0, 0);
    DrawnButton* button = Add(kDrawnHot, "");
    // With no text, and no frame while the mouse is away, the picture is what the shot shows on
    // the face.
    button->SetTextLayout(kDrawnNoText);
    button->SetBitmap(wxBitmap(picture));
    ShowFrame();
    ASSERT_GE(button->GetSize().GetWidth(), 16);

    const wxImage shot = Shot(*button);
    EXPECT_EQ(CountPixels(shot, Magenta), 0);
    EXPECT_GE(CountPixels(shot, Red), 60);

    button->Disable();
    const wxImage grey = Shot(*button);
    EXPECT_EQ(CountPixels(grey, Magenta), 0);
    EXPECT_EQ(CountPixels(grey, Red), 0);
    EXPECT_GT(DifferingPixels(shot, grey), 40); // the picture is there, only greyed
}

} // namespace
} // namespace varek
