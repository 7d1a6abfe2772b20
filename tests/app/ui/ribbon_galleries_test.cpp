// Tests of the ribbon's galleries on a page in Edit mode: colours, faces and quick styles.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <wx/combo.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "app/command_ids.h"
#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/style_sets.h"
#include "core/work_folders.h"
#include "editor/ribbon_colors.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/font_boxes.h"
#include "editor/ui/gallery_drop_downs.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/support/letter_window.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::PumpUntilSettled;

void SaveShot(const wxRect& rect, const char* name)
{
    if (const char* folder = std::getenv("VAREK_SCREENSHOT_GALLERIES")) {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        testing::ScreenImage(rect).SaveFile(wxString::FromUTF8(folder) + "/" + name,
                                            wxBITMAP_TYPE_PNG);
    }
}

RgbColor PixelAt(const wxImage& image, const wxPoint& point)
{
    return (static_cast<RgbColor>(image.GetRed(point.x, point.y)) << 16) |
           (static_cast<RgbColor>(image.GetGreen(point.x, point.y)) << 8) |
           image.GetBlue(point.x, point.y);
}

// The ribbon's galleries on a template open in Edit mode.
class RibbonGalleriesTest : public testing::LetterWindowTest {
protected:
    void SetUp() override
    {
        LetterWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        g_MainFrame->SetSize(0, 0, 1250, 800);
        int loads = view->GetLoadCount();
        g_MainFrame->SelectRibbonTab(2);
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }));
        Js("var p = document.createElement('p'); p.innerHTML = 'Plain then <span id=r>coloured "
           "words</span> plain'; document.body.insertBefore(p, document.body.firstChild); 1");
        SelectRun();
        ASSERT_TRUE(
            PumpUntil([&] { return view->GetController().GetPageStatus().CanRun("bold"); }, 5));
    }

    void SelectRun()
    {
        Js("var r = document.createRange(); r.selectNodeContents(document.getElementById('r'));"
           "getSelection().removeAllRanges(); getSelection().addRange(r); 1");
    }

    wxString Js(const wxString& script)
    {
        wxString result;
        EXPECT_TRUE(view->RunScript(script, &result)) << script;
        return result;
    }

    // The computed style `property` of the element that holds the run's text.
    wxString RunStyle(const wxString& property)
    {
        return Js("var n = document.getElementById('r'); while (n.firstElementChild) "
                  "n = n.firstElementChild; getComputedStyle(n)." +
                  property);
    }

    GalleryPopup* Open(int command)
    {
        GalleryPopup* popup =
            g_MainFrame->GetGalleries().OpenDropDown(command, g_MainFrame->GetRibbon());
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) {
            EXPECT_TRUE(PumpUntil([&] { return popup->IsShownOnScreen(); }));
        }
        return popup;
    }

    wxPoint ScreenCentre(GalleryControl* gallery, size_t index)
    {
        const wxRect rect = gallery->GetItemRect(index);
        return gallery->ClientToScreen(gallery->CalcScrolledPosition(
            rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2 + 1)));
    }
};

TEST_F(RibbonGalleriesTest, AFontColourClickedInTheGridColoursTheSelection)
{
    GalleryPopup* popup = Open(kCmdFontColor);
    ASSERT_NE(popup, nullptr);
    GalleryControl* gallery = popup->GetGallery();
    SaveShot(popup->GetScreenRect(), "ribbon-font-colours.png");
    // Item 1 + 12: the second row's third column, the first theme colour tinted by 20.
    const size_t cell = 1 + 12;
    const RgbColor expected = TintColor(ThemeColors(0)[0], 20);
    const wxImage shot = testing::ScreenAfterDraw(*popup, popup->GetScreenRect());
    EXPECT_EQ(PixelAt(shot, ScreenCentre(gallery, cell) - popup->GetScreenPosition()), expected);

    wxUIActionSimulator input;
    input.MouseMove(ScreenCentre(gallery, cell));
    // The click lands where the pointer is once the gallery has seen it there.
    ASSERT_TRUE(PumpUntil([&] { return gallery->GetSelectedItem() == static_cast<int>(cell); }));
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return g_MainFrame->GetGalleries().GetOpenPopup() == nullptr; }, 5))
        << "the click did not choose the cell";
    EXPECT_EQ(g_MainFrame->GetGalleries().GetTextColor(), expected);
    EXPECT_EQ(RunStyle("color"), wxString::Format("rgb(%d, %d, %d)", (expected >> 16) & 0xFF,
                                                  (expected >> 8) & 0xFF, expected & 0xFF));
    EXPECT_TRUE(view->IsPageDirty());
}

// The ribbon bar that holds the button of `command`.
wxRibbonButtonBar* BarWith(wxWindow* window, int command)
{
    if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(window);
        bar != nullptr && bar->GetItemById(command) != nullptr) {
        return bar;
    }
    for (wxWindow* child : window->GetChildren()) {
        if (wxRibbonButtonBar* bar = BarWith(child, command)) {
            return bar;
        }
    }
    return nullptr;
}

TEST_F(RibbonGalleriesTest, TheButtonsMainPartPutsItsCurrentColourOnTheSelection)
{
    wxRibbonButtonBar* bar = BarWith(g_MainFrame->GetRibbon(), kCmdHighlightColor);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return g_MainFrame->IsCommandEnabled(kCmdHighlightColor); }, 5));
    ASSERT_TRUE(PumpUntilSettled());
    const wxRect button = bar->GetItemRect(kCmdHighlightColor);
    ASSERT_FALSE(button.IsEmpty());
    // The picture end of the button, away from its arrow.
    wxUIActionSimulator input;
    input.MouseMove(bar->ClientToScreen(wxPoint(button.x + 8, button.y + button.height / 2)));
    ASSERT_TRUE(PumpUntil(
        [&] { return bar->GetHoveredItem() == bar->GetItemById(kCmdHighlightColor); }, 5));
    input.MouseClick();
    // No script of the test may run while the click is handled: the page takes one at a time.
    // The page tells the program of the edit once the colour is on.
    ASSERT_TRUE(PumpUntil([&] { return view->IsPageDirty(); })) << "the click changed nothing";
    ASSERT_TRUE(PumpUntilSettled());
    EXPECT_EQ(RunStyle("backgroundColor"), "rgb(255, 255, 0)");
    EXPECT_EQ(g_MainFrame->GetGalleries().GetOpenPopup(), nullptr);
}

TEST_F(RibbonGalleriesTest, AThemeColourSetRebuildsTheFontColourGrid)
{
    GalleryPopup* popup = Open(kCmdThemeColors);
    ASSERT_NE(popup, nullptr);
    SaveShot(popup->GetScreenRect(), "ribbon-theme-colours.png");
    popup->GetGallery()->ChooseItem(3);
    EXPECT_EQ(g_MainFrame->GetGalleries().GetThemeColorSet(), 3);
    ASSERT_TRUE(
        PumpUntil([&] { return g_MainFrame->GetGalleries().GetOpenPopup() == nullptr; }, 5));

    popup = Open(kCmdFontColor);
    ASSERT_NE(popup, nullptr);
    GalleryControl* gallery = popup->GetGallery();
    const wxImage shot = testing::ScreenAfterDraw(*popup, popup->GetScreenRect());
    SaveShot(popup->GetScreenRect(), "ribbon-font-colours-set3.png");
    for (int k = 0; k < 8; ++k) {
        const size_t top = 1 + 2 + static_cast<size_t>(k);
        EXPECT_EQ(PixelAt(shot, ScreenCentre(gallery, top) - popup->GetScreenPosition()),
                  ThemeColors(3)[k])
            << k;
        EXPECT_EQ(PixelAt(shot, ScreenCentre(gallery, top + 50) - popup->GetScreenPosition()),
                  ShadeColor(ThemeColors(3)[k], 50))
            << k;
    }
}

TEST_F(RibbonGalleriesTest, HighlightAndFaceChoicesReachTheSelection)
{
    GalleryPopup* popup = Open(kCmdHighlightColor);
    ASSERT_NE(popup, nullptr);
    SaveShot(popup->GetScreenRect(), "ribbon-highlight.png");
    popup->GetGallery()->ChooseItem(1); // green
    EXPECT_EQ(RunStyle("backgroundColor"), "rgb(0, 255, 0)");
    ASSERT_TRUE(PumpUntil([&] { return g_MainFrame->GetGalleries().GetOpenPopup() == nullptr; }));

    // The face box drops the face gallery; the face chosen there is set on the selection.
    SelectRun();
    wxComboCtrl* box = g_MainFrame->GetFontBoxes()->GetFaceBox();
    box->Popup();
    ASSERT_TRUE(PumpUntil(
        [&] {
            return g_MainFrame->GetFontBoxes()->GetFaceGallery() != nullptr &&
                   g_MainFrame->GetFontBoxes()->GetFaceGallery()->IsShownOnScreen();
        },
        5));
    GalleryControl* faces = g_MainFrame->GetFontBoxes()->GetFaceGallery();
    SaveShot(faces->GetScreenRect(), "ribbon-font-faces.png");
    EXPECT_EQ(faces->GetItems().GetAt(0).caption, "Recently Used Fonts");
    size_t chosen = 0;
    for (size_t i = 0; i < faces->GetItems().GetCount(); ++i) {
        if (faces->GetItems().GetAt(i).caption == "DejaVu Serif" ||
            (chosen == 0 && !faces->GetItems().GetAt(i).IsLabel())) {
            chosen = i;
        }
    }
    ASSERT_GT(chosen, 0u);
    const wxString face = faces->GetItems().GetAt(chosen).caption;
    faces->ChooseItem(chosen);
    // The face box shows the choice once its drop-down has closed.
    ASSERT_TRUE(PumpUntil([&] { return !box->IsPopupShown(); }));
    ASSERT_TRUE(PumpUntilSettled());
    // The box follows the page's report of the selection, which comes when the page has one.
    EXPECT_TRUE(PumpUntil([&] { return box->GetValue() == face; })) << box->GetValue();
    EXPECT_TRUE(RunStyle("fontFamily").Contains(face)) << RunStyle("fontFamily");

    if (const char* folder = std::getenv("VAREK_SCREENSHOT_GALLERIES")) {
        wxUnusedVar(folder);
        SaveShot(g_MainFrame->GetScreenRect(), "ribbon-edit-tab.png");
    }
}

TEST_F(RibbonGalleriesTest, QuickStylesDropDownListsTheSetsAndAppliesTheChosenOne)
{
    // A style gallery file with two named sets.
    ASSERT_TRUE(WriteFileAtomically(ToSlashPath(g_WorkFolders.GetStyleGalleryPath()), "", nullptr));
    StyleSets& styles = g_MainFrame->GetStyleSets();
    for (auto& list : styles.lists) {
        list.RemoveAll();
        for (const char* name : {"Plain Letter", "Wide Margins"}) {
            TemplateGroup* style = list.AddNew();
            ParagraphEdit(style->format).SetName(name);
            style->items.AddNew();
            ParagraphEdit(*style->items.AddNew()).SetFontFace("DejaVu Serif");
        }
    }
    g_MainFrame->SelectRibbonTab(0);
    wxWindow* quickStyles = g_MainFrame->FindWindow(kCmdQuickStyles);
    ASSERT_NE(quickStyles, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return quickStyles->IsEnabled(); }, 5));
    ASSERT_TRUE(PumpUntilSettled());

    // The gallery's own drop-down button, at the foot of its button column.
    const wxRect gallery = quickStyles->GetScreenRect();
    wxUIActionSimulator input;
    input.MouseMove(gallery.GetRight() - 6, gallery.GetBottom() - 4);
    // The click lands where the pointer is once the gallery has seen it there.
    ASSERT_TRUE(PumpUntil([&] { return static_cast<wxRibbonGallery*>(quickStyles)->IsHovered(); }));
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return g_MainFrame->GetGalleries().GetOpenPopup() != nullptr; }, 5))
        << "the drop-down button opened nothing";
    GalleryPopup* popup = g_MainFrame->GetGalleries().GetOpenPopup();
    ASSERT_TRUE(PumpUntil([&] { return popup->IsShownOnScreen(); }));
    SaveShot(popup->GetScreenRect(), "ribbon-style-sets.png");
    const GalleryItems& items = popup->GetGallery()->GetItems();
    ASSERT_EQ(items.GetCount(), 2u);
    EXPECT_EQ(items.GetAt(0).caption, "Plain Letter");
    EXPECT_EQ(items.GetAt(1).caption, "Wide Margins");

    child->GetDocument().modified = false;
    popup->GetGallery()->ChooseItem(1);
    EXPECT_EQ(g_MainFrame->selectedQuickStyle, 1);
    EXPECT_EQ(g_MainFrame->lastAppliedStyleSet, 1);
    EXPECT_EQ(child->GetDocument().modified, 1);
}

} // namespace
} // namespace varek
