// Tests that every ribbon group shows at narrow and common widths, and its folded drop-downs.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/command_ids.h"
#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "core/work_folders.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/font_boxes.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/support/letter_window.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::PumpUntilSettled;

// Pixels of `image` that stand apart from its commonest colour: the pictures and letters
// drawn on a panel.
int InkPixels(const wxImage& image)
{
    std::map<unsigned long, int> counts;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            ++counts[(image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) |
                     image.GetBlue(x, y)];
        }
    }
    unsigned long ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            ground = colour;
        }
    }
    const int r0 = static_cast<int>(ground >> 16), g0 = static_cast<int>((ground >> 8) & 0xFF),
              b0 = static_cast<int>(ground & 0xFF);
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (std::abs(image.GetRed(x, y) - r0) + std::abs(image.GetGreen(x, y) - g0) +
                    std::abs(image.GetBlue(x, y) - b0) >
                150) {
                ++ink;
            }
        }
    }
    return ink;
}

void SaveShot(const wxImage& image, const wxString& name)
{
    if (const char* folder = std::getenv("VAREK_SCREENSHOT_RIBBON")) {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        image.SaveFile(wxString::FromUTF8(folder) + "/" + name, wxBITMAP_TYPE_PNG);
    }
}

class RibbonFitTest : public testing::LetterWindowTest {
protected:
    // Shows the tab and lets the ribbon lay it out for the window's width.
    wxRibbonPage* ShowTab(int tab)
    {
        g_MainFrame->SelectRibbonTab(tab);
        EXPECT_TRUE(PumpUntilSettled());
        return g_MainFrame->GetRibbon()->GetPage(tab);
    }
};

// At the width of a first start and at a common screen width every group of every tab is on
// show: the group itself or its folded button, inside the ribbon, with no scroll arrow.
TEST_F(RibbonFitTest, EveryGroupOfEveryTabIsOnShowAtNarrowAndCommonWidths)
{
    const int firstRunWidth = g_MainFrame->GetSize().x;
    ASSERT_LT(firstRunWidth, 1000) << "the first start no longer opens a narrow window";
    wxRibbonBar* ribbon = g_MainFrame->GetRibbon();
    int folded = 0;
    for (int width : {firstRunWidth, 1280}) {
        g_MainFrame->SetSize(0, 0, width, 700);
        ASSERT_TRUE(PumpUntilSettled());
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(wxString::Format("width %d, tab %d", width, tab).ToStdString());
            wxRibbonPage* page = ShowTab(tab);
            const wxRect client(ribbon->GetScreenPosition(), ribbon->GetClientSize());
            const wxImage shot = testing::ScreenAfterDraw(*ribbon, client);
            SaveShot(shot, wxString::Format("ribbon-%d-%d.png", width, tab));
            for (wxWindow* child : ribbon->GetChildren()) {
                EXPECT_FALSE(child->IsShown() &&
                             wxString(child->GetClassInfo()->GetClassName()).Contains("Scroll"))
                    << "the tab needs its scroll arrow";
            }
            for (wxWindow* window : page->GetChildren()) {
                auto* panel = wxDynamicCast(window, wxRibbonPanel);
                if (panel == nullptr) {
                    continue;
                }
                SCOPED_TRACE(panel->GetLabel().ToStdString());
                const wxRect rect = panel->GetScreenRect();
                ASSERT_TRUE(panel->IsShown());
                EXPECT_TRUE(client.Contains(rect)) << "the group lies outside the ribbon";
                EXPECT_GT(rect.width, 30);
                // Its label and pictures are drawn: the group is seen, not only placed.
                const wxRect inShot(rect.GetPosition() - client.GetPosition(), rect.GetSize());
                EXPECT_GT(InkPixels(shot.GetSubImage(inShot.Intersect(wxRect(shot.GetSize())))), 40)
                    << "nothing is drawn where the group is";
                if (width == 1280) {
                    // A common screen has room for the Home and Design groups and for the
                    // Edit tab's Font group.
                    EXPECT_TRUE(!panel->IsMinimised() || (tab == 2 && panel->GetLabel() != "Font"))
                        << "the group is folded";
                } else {
                    folded += panel->IsMinimised() ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(folded, 0) << "the narrow window should have folded some groups";
}

// A folded group opens with a click and shows its buttons, which work as in the ribbon.
TEST_F(RibbonFitTest, AFoldedGroupOpensItsButtonsWithAClick)
{
    g_MainFrame->SetSize(0, 0, g_MainFrame->GetSize().x, 700);
    ASSERT_TRUE(PumpUntilSettled());
    EditingView& view = g_MainFrame->GetActiveChildFrame()->GetView();
    const int loads = view.GetLoadCount();
    wxRibbonPage* page = ShowTab(2);
    ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
    // The caret in a paragraph of the edited page.
    ASSERT_TRUE(view.RunScript(
        "var p = document.createElement('p'); p.id = 'fit'; p.textContent = 'Aligned words';"
        "document.body.insertBefore(p, document.body.firstChild);"
        "var r = document.createRange(); r.selectNodeContents(p);"
        "getSelection().removeAllRanges(); getSelection().addRange(r); 1"));
    ASSERT_TRUE(PumpUntil([] { return g_MainFrame->IsCommandEnabled(kCmdCenter); }, 5));
    wxRibbonPanel* folded = nullptr;
    for (wxWindow* window : page->GetChildren()) {
        auto* panel = wxDynamicCast(window, wxRibbonPanel);
        if (panel != nullptr && panel->IsMinimised() && panel->GetLabel() == "Paragraph") {
            folded = panel;
        }
    }
    ASSERT_NE(folded, nullptr) << "Paragraph is not folded at the narrow width";

    wxUIActionSimulator mouse;
    const wxRect rect = folded->GetScreenRect();
    mouse.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    mouse.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return folded->GetExpandedPanel() != nullptr; }, 5));
    wxRibbonPanel* open = folded->GetExpandedPanel();
    ASSERT_TRUE(PumpUntil([&] { return open->IsShownOnScreen(); }));
    ASSERT_TRUE(PumpUntilSettled());
    wxRibbonButtonBar* bar = g_MainFrame->FindButtonBar(kCmdCenter);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetParent(), open);
    EXPECT_TRUE(bar->IsShownOnScreen());
    const wxRect openRect = open->GetScreenRect();
    const wxImage shot = testing::ScreenAfterDraw(*open, openRect);
    SaveShot(shot, "ribbon-open-group.png");
    EXPECT_GT(InkPixels(shot), 100) << "the opened group draws no buttons";
    for (int command : {kCmdAlignLeft, kCmdCenter, kCmdAlignRight, kCmdJustify}) {
        const wxRect item = bar->GetItemRect(WindowIdOfCommand(command));
        EXPECT_TRUE(wxRect(bar->GetClientSize()).Contains(item)) << command;
    }

    // Its buttons run their commands on the page.
    const wxRect center = bar->GetItemRect(WindowIdOfCommand(kCmdCenter));
    mouse.MouseMove(
        bar->ClientToScreen(center.GetPosition() + wxPoint(center.width / 2, center.height / 2)));
    // The click lands where the pointer is once the bar has seen it there.
    ASSERT_TRUE(PumpUntil([&] { return bar->GetHoveredItem() != nullptr; }));
    mouse.MouseClick();
    // No script of the test may run while the click is handled: the page takes one at a time.
    // The page tells the program of the edit once the paragraph is centred.
    EXPECT_TRUE(PumpUntil([&] { return view.IsPageDirty(); })) << "the click changed nothing";
    ASSERT_TRUE(PumpUntilSettled());
    wxString align;
    view.RunScript("getComputedStyle(document.getElementById('fit')).textAlign", &align);
    EXPECT_EQ(align, "center") << "the opened group's Center did not reach the page";
    if (folded->GetExpandedPanel() != nullptr) {
        folded->HideExpanded();
    }
    EXPECT_TRUE(PumpUntilSettled());
}

// The part of a group under its caption, in screen coordinates: where its buttons are drawn.
wxRect ButtonsArea(wxRibbonPanel& panel)
{
    wxClientDC dc(&panel);
    wxPoint at;
    const wxSize size =
        panel.GetArtProvider()->GetPanelClientSize(dc, &panel, panel.GetSize(), &at);
    return wxRect(panel.ClientToScreen(at), size);
}

// A group whose drop-down was opened and closed while the window was narrow draws its
// buttons again once the window is wide enough to unfold it.
TEST_F(RibbonFitTest, AGroupOpenedFromItsFoldShowsItsButtonsWhenItUnfolds)
{
    g_MainFrame->SetSize(0, 0, g_MainFrame->GetSize().x, 700);
    ASSERT_TRUE(PumpUntilSettled());
    wxRibbonPage* page = ShowTab(2);
    const std::vector<wxString> names = {"Paragraph", "Insert"};
    std::vector<wxRibbonPanel*> panels;
    for (const wxString& name : names) {
        for (wxWindow* window : page->GetChildren()) {
            auto* panel = wxDynamicCast(window, wxRibbonPanel);
            if (panel != nullptr && panel->GetLabel() == name) {
                panels.push_back(panel);
            }
        }
    }
    ASSERT_EQ(panels.size(), names.size());
    for (wxRibbonPanel* panel : panels) {
        SCOPED_TRACE(panel->GetLabel().ToStdString());
        ASSERT_TRUE(panel->IsMinimised()) << "the group is not folded at the narrow width";
        wxUIActionSimulator mouse;
        const wxRect rect = panel->GetScreenRect();
        mouse.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        mouse.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return panel->GetExpandedPanel() != nullptr; }, 5));
        wxRibbonPanel* open = panel->GetExpandedPanel();
        ASSERT_TRUE(PumpUntil([&] { return open->IsShownOnScreen(); }));
        ASSERT_TRUE(PumpUntilSettled());
        const wxRect dropDown = open->GetScreenRect();
        // A click in the document closes it where a window manager hands the focus back to
        // the main window; without one the drop-down stays open, in sight above the window.
        const wxRect work = g_MainFrame->GetScreenRect();
        mouse.MouseMove(work.GetPosition() + wxPoint(100, work.height - 100));
        mouse.MouseClick();
        const bool closed = PumpUntil([&] { return panel->GetExpandedPanel() == nullptr; }, 5);
        if (!closed) {
            const wxImage shot = testing::ScreenImageWhen(
                dropDown, [](const wxImage& image) { return InkPixels(image) > 100; });
            EXPECT_GT(InkPixels(shot), 100)
                << "the drop-down is open but hidden behind the main window";
        }
        ASSERT_TRUE(PumpUntilSettled());
    }

    // Wide enough for every group, with the right end (where these groups are) on the screen.
    g_MainFrame->SetSize(-900, 0, 2200, 700);
    ASSERT_TRUE(PumpUntilSettled());
    for (wxRibbonPanel* panel : panels) {
        SCOPED_TRACE(panel->GetLabel().ToStdString());
        ASSERT_FALSE(panel->IsMinimised()) << "the wide window still folds the group";
        const wxRect area = ButtonsArea(*panel);
        ASSERT_TRUE(wxRect(wxGetDisplaySize()).Contains(area));
        const wxImage shot = testing::ScreenAfterDraw(*panel, area);
        SaveShot(shot, "ribbon-unfolded-" + panel->GetLabel() + ".png");
        EXPECT_GT(InkPixels(shot), 100) << "the unfolded group draws no buttons";
    }
}

// The drop-down of the folded Font group stays open while the list of its size box is open,
// so that a size can be chosen from it.
TEST_F(RibbonFitTest, AFoldedGroupStaysOpenWhileTheListOfItsBoxIsOpen)
{
    g_MainFrame->SetSize(0, 0, g_MainFrame->GetSize().x, 700);
    ASSERT_TRUE(PumpUntilSettled());
    EditingView& view = g_MainFrame->GetActiveChildFrame()->GetView();
    const int loads = view.GetLoadCount();
    wxRibbonPage* page = ShowTab(2);
    ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
    ASSERT_TRUE(PumpUntilSettled());
    wxRibbonPanel* font = nullptr;
    for (wxWindow* window : page->GetChildren()) {
        auto* panel = wxDynamicCast(window, wxRibbonPanel);
        if (panel != nullptr && panel->GetLabel() == "Font") {
            font = panel;
        }
    }
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(font->IsMinimised()) << "Font is not folded at the narrow width";

    wxUIActionSimulator input;
    const wxRect rect = font->GetScreenRect();
    input.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return font->GetExpandedPanel() != nullptr; }, 5));
    wxComboBox* size = g_MainFrame->GetFontBoxes()->GetSizeBox();
    ASSERT_TRUE(PumpUntil([&] { return size->IsShownOnScreen(); }));
    ASSERT_TRUE(PumpUntilSettled());
    bool listOpen = false;
    size->Bind(wxEVT_COMBOBOX_DROPDOWN, [&](wxCommandEvent& event) {
        listOpen = true;
        event.Skip();
    });
    size->Bind(wxEVT_COMBOBOX_CLOSEUP, [&](wxCommandEvent& event) {
        listOpen = false;
        event.Skip();
    });
    // The size box's arrow.
    const wxRect box = size->GetScreenRect();
    input.MouseMove(box.GetRight() - 8, box.GetTop() + box.height / 2);
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return listOpen; }, 5)) << "the size list did not open";
    ASSERT_TRUE(PumpUntilSettled());
    EXPECT_NE(font->GetExpandedPanel(), nullptr) << "opening the size list closed the group";
    EXPECT_TRUE(size->IsShownOnScreen());
    input.Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !listOpen; }, 5));
    if (font->GetExpandedPanel() != nullptr) {
        font->HideExpanded();
    }
    EXPECT_TRUE(PumpUntilSettled());
}

// A button that opened a dialog does not stay lit after the dialog has closed with the
// pointer elsewhere, nor does its group.
TEST_F(RibbonFitTest, AButtonThatOpenedADialogIsNotLeftLit)
{
    g_MainFrame->SetSize(0, 0, 1280, 700);
    ShowTab(0);
    wxRibbonButtonBar* bar = g_MainFrame->FindButtonBar(kCmdAbout);
    ASSERT_NE(bar, nullptr);
    auto* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
    ASSERT_NE(panel, nullptr);
    const wxRect item = bar->GetItemRect(WindowIdOfCommand(kCmdAbout));
    wxUIActionSimulator input;
    input.MouseMove(
        bar->ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2)));
    ASSERT_TRUE(PumpUntil([&] { return bar->GetHoveredItem() != nullptr && panel->IsHovered(); }));

    // The About box opens from the click; the pointer moves onto it and the box closes.
    bool closed = false;
    wxTimer whenModal;
    whenModal.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                whenModal.Stop();
                const wxRect box = dialog->GetScreenRect();
                input.MouseMove(box.GetPosition() + wxPoint(box.width / 2, box.height - 10));
                closed = true;
                dialog->EndModal(wxID_OK);
                return;
            }
        }
    });
    whenModal.Start(20);
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return closed; }));
    ASSERT_TRUE(PumpUntilSettled());
    ASSERT_FALSE(bar->GetScreenRect().Contains(wxGetMousePosition()));
    EXPECT_EQ(bar->GetHoveredItem(), nullptr) << "the About button is still lit";
    EXPECT_FALSE(panel->IsHovered()) << "the Info group is still lit";
}

// The largest colour distance from the commonest colour of `image`.
int Contrast(const wxImage& image)
{
    std::map<unsigned long, int> counts;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            ++counts[(image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) |
                     image.GetBlue(x, y)];
        }
    }
    const unsigned long ground =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    int contrast = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            contrast =
                std::max(contrast, std::abs(image.GetRed(x, y) - int(ground >> 16)) +
                                       std::abs(image.GetGreen(x, y) - int((ground >> 8) & 0xFF)) +
                                       std::abs(image.GetBlue(x, y) - int(ground & 0xFF)));
        }
    }
    return contrast;
}

// Quick Styles looks off while there is no style gallery, like Change Style beside it, and
// a picture chosen in it applies its own set.
TEST_F(RibbonFitTest, QuickStylesLooksOffWithoutItsGalleryAndAppliesThePictureChosen)
{
    g_MainFrame->SetSize(0, 0, 1280, 700);
    ShowTab(0);
    auto* gallery = wxDynamicCast(g_MainFrame->FindWindow(kCmdQuickStyles), wxRibbonGallery);
    ASSERT_NE(gallery, nullptr);
    // The picture, without the gallery's frame and the column of its arrows at the right.
    const wxRect picture(gallery->GetScreenPosition() + wxPoint(3, 3),
                         gallery->GetSize() - wxSize(24, 6));
    // A user whose style gallery is gone (a first start brings the shipped one).
    ASSERT_TRUE(std::filesystem::remove(ToFsPath(g_WorkFolders.GetStyleGalleryPath())));
    g_MainFrame->UpdateCommandStates();
    ASSERT_FALSE(g_MainFrame->IsCommandEnabled(kCmdQuickStyles));
    const int off = Contrast(testing::ScreenAfterDraw(*gallery, picture));

    ASSERT_TRUE(WriteFileAtomically(ToSlashPath(g_WorkFolders.GetStyleGalleryPath()), "", nullptr));
    g_MainFrame->UpdateCommandStates();
    ASSERT_TRUE(gallery->IsEnabled());
    const int on = Contrast(testing::ScreenAfterDraw(*gallery, picture));
    EXPECT_LT(off * 10, on * 7) << "the gallery looks the same off and on";
    EXPECT_GT(off, 40) << "the gallery cannot be seen at all when off";

    wxRibbonGalleryEvent chosen(wxEVT_RIBBONGALLERY_SELECTED, gallery->GetId());
    chosen.SetEventObject(gallery);
    chosen.SetGallery(gallery);
    chosen.SetGalleryItem(gallery->GetItem(5));
    gallery->ProcessWindowEvent(chosen);
    EXPECT_EQ(g_MainFrame->selectedQuickStyle, 5);
}

} // namespace
} // namespace varek
