// Tests that drop-down, spin and text boxes of the dialogs and ribbon show their text whole.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "app/ui/main_frame.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/varekdocs_app.h"
#include "core/globals.h"
#include "core/services.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/font_boxes.h"
#include "editor/ui/header_footer_dialog.h"
#include "platform/messages.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/support/letter_window.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::PumpUntilSettled;

// Every drop-down box, spin box and one-line text box inside `top` has at least its best size:
// a combo box has room for its text and its arrow, a text box for its whole line height.
void ExpectBoxesAtTheirBestSize(wxWindow& top)
{
    int seen = 0;
    std::function<void(wxWindow&)> walk = [&](wxWindow& window) {
        for (wxWindow* child : window.GetChildren()) {
            const wxSize size = child->GetSize();
            const wxSize best = child->GetBestSize();
            const std::string name =
                wxString::Format("%s %d", child->GetClassInfo()->GetClassName(), child->GetId())
                    .ToStdString();
            if (wxDynamicCast(child, wxComboBox) || wxDynamicCast(child, wxComboCtrl) ||
                wxDynamicCast(child, wxChoice) || wxDynamicCast(child, wxSpinCtrl) ||
                wxDynamicCast(child, wxSpinCtrlDouble)) {
                ++seen;
                EXPECT_GE(size.x, best.x) << name << " is narrower than its text and arrow";
                EXPECT_GE(size.y, best.y) << name;
                // A combo control's own text box is sized by the combo control.
                continue;
            }
            if (auto* text = wxDynamicCast(child, wxTextCtrl); text && !text->IsMultiLine()) {
                ++seen;
                EXPECT_GE(size.y, best.y) << name << " is lower than its line";
            }
            walk(*child);
        }
    };
    walk(top);
    EXPECT_GT(seen, 0);
}

// How wide the text of `box` is drawn: the columns that change on the screen when its text
// is cleared.
int DrawnTextWidth(wxWindow& box, wxTextEntry& entry, const wxString& text)
{
    entry.ChangeValue(text);
    const wxImage with = testing::ScreenAfterDraw(box, box.GetScreenRect());
    entry.ChangeValue(wxString());
    const wxImage without = testing::ScreenAfterDraw(box, box.GetScreenRect());
    entry.ChangeValue(text);
    int left = with.GetWidth();
    int right = -1;
    for (int x = 0; x < with.GetWidth(); ++x) {
        for (int y = 0; y < with.GetHeight(); ++y) {
            if (std::abs(with.GetRed(x, y) - without.GetRed(x, y)) +
                    std::abs(with.GetGreen(x, y) - without.GetGreen(x, y)) +
                    std::abs(with.GetBlue(x, y) - without.GetBlue(x, y)) >
                60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

// The box shows `text` whole: it is drawn as wide as it is, not cut at the box's end.
void ExpectTextShownWhole(wxWindow& box, wxTextEntry& entry, const wxString& text)
{
    SCOPED_TRACE(text.ToStdString());
    const int extent = box.GetTextExtent(text).x;
    EXPECT_GE(DrawnTextWidth(box, entry, text), extent - 3) << "the box cuts its text";
}

// The longest name of an installed face.
wxString LongestFace(wxWindow& window)
{
    wxString longest;
    for (const wxString& name : GetScreen().InstalledFontFaces()) {
        if (window.GetTextExtent(name).x > window.GetTextExtent(longest).x) {
            longest = name;
        }
    }
    return longest;
}

class BoxFitTest : public testing::LetterWindowTest {
protected:
    void SetUp() override
    {
        LetterWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(GetScreen().InstalledFontFaces().empty());
    }

    // Shows `dialog` and moves the focus off its boxes (a caret would change their pictures).
    static void ShowSettled(wxDialog& dialog)
    {
        dialog.Show();
        ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
        dialog.FindWindow(wxID_OK)->SetFocus();
        ASSERT_TRUE(PumpUntilSettled());
    }
};

TEST_F(BoxFitTest, SettingsShowTheirDatePicturesAndSeparatorsWhole)
{
    SettingsDialog dialog(&child->GetDocument().body.interview, g_MainFrame);
    ASSERT_TRUE(dialog.HasServiceDatabase());
    ShowSettled(dialog);
    ExpectBoxesAtTheirBestSize(dialog);
    auto* longDate = wxDynamicCast(dialog.FindWindow(SettingsDialog::kIdLongDate), wxComboBox);
    ASSERT_NE(longDate, nullptr);
    // The locale's longest picture, the one a fresh setting shows.
    ExpectTextShownWhole(*longDate, *longDate, "dddd, MMMM d, yyyy");
}

TEST_F(BoxFitTest, HeaderAndFooterFaceBoxesShowTheLongestFaceWhole)
{
    HeaderFooterDialog dialog(g_MainFrame, child->GetDocument());
    ShowSettled(dialog);
    ExpectBoxesAtTheirBestSize(dialog);
    for (int id : {HeaderFooterDialog::ID_HEADER_FACE, HeaderFooterDialog::ID_FOOTER_FACE}) {
        auto* face = wxDynamicCast(dialog.FindWindow(id), wxComboBox);
        ASSERT_NE(face, nullptr);
        ExpectTextShownWhole(*face, *face, LongestFace(*face));
    }
}

// The face at the caret shows whole in the ribbon's face box, as the page reports it, and the
// Font group still has room unfolded in a window as wide as a common screen.
TEST_F(BoxFitTest, TheRibbonFaceBoxShowsTheFaceAtTheCaretWhole)
{
    g_MainFrame->SetSize(0, 0, 1280, 700);
    EditingView& view = child->GetView();
    const int loads = view.GetLoadCount();
    g_MainFrame->SelectRibbonTab(2);
    ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
    ASSERT_TRUE(PumpUntilSettled());
    auto* boxes = wxDynamicCast(g_MainFrame->FindWindow(kCmdFontFace)->GetParent(), FontBoxes);
    ASSERT_NE(boxes, nullptr);
    ASSERT_TRUE(boxes->IsShownOnScreen()) << "the Font group is folded at a common width";
    ExpectBoxesAtTheirBestSize(*boxes);

    wxComboCtrl* face = boxes->GetFaceBox();
    // The face templates are most often written in.
    const wxString name = "Times New Roman";
    ASSERT_TRUE(view.RunScript(
        "var p = document.createElement('p'); p.textContent = 'Words in a face';"
        "p.style.fontFamily = '" +
        name +
        "';"
        "document.body.insertBefore(p, document.body.firstChild);"
        "var r = document.createRange(); r.setStart(p.firstChild, 2); r.collapse(true);"
        "getSelection().removeAllRanges(); getSelection().addRange(r); 1"));
    ASSERT_TRUE(PumpUntil([&] { return face->GetValue() == name; }))
        << "the page did not report the face at the caret";
    ASSERT_TRUE(PumpUntilSettled());
    // The dark columns of the text box beside the drop-down button are the face's name.
    wxWindow* text = face->GetTextCtrl();
    ASSERT_NE(text, nullptr);
    const wxImage shot = testing::ScreenAfterDraw(*text, text->GetScreenRect());
    int left = shot.GetWidth();
    int right = -1;
    for (int x = 0; x < shot.GetWidth(); ++x) {
        for (int y = 0; y < shot.GetHeight(); ++y) {
            if (shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) < 384) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GE(right - left + 1, face->GetTextExtent(name).x - 3) << "the face box cuts the name";
}

} // namespace
} // namespace varek
