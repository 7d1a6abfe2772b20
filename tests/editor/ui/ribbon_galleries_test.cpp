// Tests of the ribbon's gallery windows: colour grid, hovering, faces, undo and theme sets.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "core/paragraph_view.h"
#include "core/style_sets.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/work_folders.h"
#include "editor/ribbon_colors.h"
#include "editor/ui/gallery_drop_downs.h"
#include "editor/ui/ribbon_galleries.h"
#include "editor/ui/undo_gallery.h"
// Last: it brings in Xlib, whose macros would clash with the program's names.
#include "tests/app/ui/app_test_support.h"
#include "tests/support/event_pump.h"

namespace varek {
namespace {

using testing::PumpUntil;

// What the screen shows over `window` once the toolkit has drawn it afresh.
wxImage ScreenOf(wxWindow* window)
{
    // The picture covers the window's whole screen rectangle, so pixel (0, 0) is the window's top
    // left corner and the tests can index it with points in the window's own coordinates.
    return testing::ScreenAfterDraw(*window, window->GetScreenRect());
}

// Runs events until the destroyed window has been deleted.
void SaveShot(wxWindow* window, const char* name)
{
    // Pictures are written only when the environment variable names a folder; otherwise the call
    // takes no picture, and no check depends on one.
    if (const char* folder = std::getenv("VAREK_SCREENSHOT_GALLERIES")) {
        // wxImage can save a PNG only with its handler registered. The lookup keeps a second call
        // from adding another one.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        ScreenOf(window).SaveFile(wxString::FromUTF8(folder) + "/" + name, wxBITMAP_TYPE_PNG);
    }
}

// Packs the three channels as 0xRRGGBB, the layout of the expected values: red F2, green 94 and
// blue 36 give 0xF29436.
RgbColor PixelAt(const wxImage& image, const wxPoint& point)
{
    return (static_cast<RgbColor>(image.GetRed(point.x, point.y)) << 16) |
           (static_cast<RgbColor>(image.GetGreen(point.x, point.y)) << 8) |
           image.GetBlue(point.x, point.y);
}

// Shows a real frame and opens galleries over it, so the tests can compare pixels read from the
// screen and move the real pointer. A test builds its items, calls Open, then reads the screen
// through ScreenOf and PixelAt at places it gets from the gallery.
class GalleryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "galleries", wxPoint(20, 20), wxSize(400, 120));
        frame->Show();
        // Open turns frame coordinates into screen coordinates, so the frame has to be on the
        // screen before a test body starts.
        ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    }
    void TearDown() override
    {
        // The popup was made on the frame, so it goes first. It is null when a test opened none
        // through Open or has already destroyed its own.
        if (popup != nullptr) {
            popup->Dismiss();
            popup->Destroy();
        }
        EXPECT_TRUE(testing::DestroyAndWait(frame));
    }

    // Builds the popup with its gallery and returns once the gallery is on the screen. The popup
    // member is overwritten without a look at its old value, so a test that opens a second gallery
    // has to destroy the first one before.
    GalleryControl* Open(GalleryItems& items, const wxSize& size, bool undo = false)
    {
        popup = new GalleryPopup(frame);
        GalleryControl* gallery = undo ? new UndoGallery(popup, 77, items, size)
                                       : new GalleryControl(popup, 77, items, size);
        popup->AddWindow(gallery);
        popup->SetGallery(gallery);
        popup->ShowAt(frame->ClientToScreen(wxPoint(10, 10)));
        EXPECT_TRUE(PumpUntil([&] { return gallery->IsShownOnScreen(); }));
        return gallery;
    }

    // GetItemRect answers in unscrolled coordinates, which CalcScrolledPosition turns into places
    // in the window. Items higher than 15 pixels are probed one pixel below the middle: a cell of
    // 17 by 17 gives an offset of (8, 9), one of 22 by 22 gives (11, 12).
    wxPoint CentreOf(GalleryControl* gallery, size_t index) const
    {
        const wxRect rect = gallery->GetItemRect(index);
        return gallery->CalcScrolledPosition(rect.GetPosition()) +
               wxSize(rect.width / 2, rect.height / 2 + (rect.height > 15 ? 1 : 0));
    }

    wxFrame* frame = nullptr;
    // Null while there is nothing for TearDown to close. A test that destroys the popup itself
    // must set this back to null.
    GalleryPopup* popup = nullptr;
};

TEST_F(GalleryWindowTest, FontColourGridShowsEveryCellsColourWhereItStands)
{
    for (int set : {0, 3}) {
        GalleryItems items(wxSize(17, 17));
        items.AddLabel("Theme Colors");
        AddThemeColorItems(items, set);
        items.AddLabel("Standard Colors");
        AddStandardColorItems(items);
        // Ten columns of 17 pixels and 2 pixels of margin on either side make 174, so the cells
        // wrap into rows of ten.
        GalleryControl* gallery = Open(items, wxSize(10 * 17 + 4, 180));
        SaveShot(popup, set == 0 ? "font-colours.png" : "font-colours-set3.png");
        const wxImage shot = ScreenOf(gallery);

        std::vector<ColorCell> cells = ThemeColorGrid(set);
        for (const ColorCell& cell : StandardColorCells()) {
            cells.push_back(cell);
        }
        // Rows of ten: the grid under its heading, the standard row under its own.
        for (size_t i = 0; i < cells.size(); ++i) {
            // The headings take up indexes too. The first stands at 0, so cells 0 to 59 are items
            // 1 to 60; the second stands at 61, so cell 60 is item 62.
            const size_t index = i < 60 ? i + 1 : i + 2;
            const wxRect rect = gallery->GetItemRect(index);
            // The column alone decides the x: cell 13 is in column 3, so it starts at 2 + 3 * 17 =
            // 53.
            EXPECT_EQ(rect.x, 2 + static_cast<int>(i % 10) * 17) << i;
            EXPECT_EQ(PixelAt(shot, CentreOf(gallery, index)), cells[i].color)
                << "set " << set << " cell " << i;
        }
        // The tint row sits right under each theme colour, in the same column.
        const RgbColor* theme = ThemeColors(set);
        // The eight colours of the set start in the third column. For k = 0 the top cell is item
        // 3, after the heading and two other cells, and the tint below it is item 13, ten cells
        // further on.
        for (int k = 0; k < 8; ++k) {
            const size_t top = 1 + 2 + static_cast<size_t>(k);
            const size_t under = top + 10;
            EXPECT_EQ(gallery->GetItemRect(under).x, gallery->GetItemRect(top).x);
            EXPECT_EQ(PixelAt(shot, CentreOf(gallery, top)), theme[k]);
            EXPECT_EQ(PixelAt(shot, CentreOf(gallery, under)), TintColor(theme[k], 20));
        }
        // Rows 1 to 5 join into one block: no gap of the popup's face between them.
        const wxRect second = gallery->GetItemRect(1 + 12);
        const wxRect third = gallery->GetItemRect(1 + 22);
        EXPECT_EQ(second.GetBottom() + 1, third.y);
        // The middle of the third cell's topmost pixel row, where a gap or a border between the
        // rows would show first.
        const wxPoint seam = gallery->CalcScrolledPosition(wxPoint(third.x + 8, third.y));
        EXPECT_EQ(PixelAt(shot, seam), cells[22].color);
        // The next pass opens another popup into the same member, so this one has to be gone
        // first. The null keeps TearDown away from a deleted window if a later step fails.
        popup->Dismiss();
        EXPECT_TRUE(testing::DestroyAndWait(popup));
        popup = nullptr;
    }
}

TEST_F(GalleryWindowTest, HoveringACellFramesItAndAClickChoosesIt)
{
    GalleryItems items(wxSize(22, 22));
    AddHighlightColorItems(items);
    GalleryControl* gallery = Open(items, wxSize(5 * 22 + 4, 3 * 22 + 4));
    // A marker for "nothing chosen yet": the wait after the click ends as soon as the value
    // differs from it.
    RgbColor chosen = 0x123456;
    popup->chosen = [&](GalleryItem& item) { chosen = static_cast<FontColorItem&>(item).color; };
    wxUIActionSimulator input;
    const wxPoint third = gallery->ClientToScreen(CentreOf(gallery, 2));
    // The simulator moves the real pointer, so it needs screen coordinates, and the gallery learns
    // of the move only once events have run.
    input.MouseMove(third);
    ASSERT_TRUE(PumpUntil([&] { return gallery->GetSelectedItem() == 2; }));
    SaveShot(popup, "highlight-hover.png");
    const wxImage shot = ScreenOf(gallery);
    const wxRect rect = gallery->GetItemRect(2);
    // The frame of the highlighted cell, its inside still the colour.
    EXPECT_EQ(PixelAt(shot, wxPoint(rect.x + 2, rect.y + rect.height / 2)), 0xF29436u);
    EXPECT_EQ(PixelAt(shot, CentreOf(gallery, 2)), 0x00FFFFu);
    // MouseClick presses wherever the pointer stands, so it relies on the move above having
    // reached the third cell.
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return chosen != 0x123456; }));
    EXPECT_EQ(chosen, 0x00FFFFu);
    EXPECT_FALSE(popup->IsShown());

    // Escape closes the drop-down without a choice.
    chosen = 0x123456;
    // The same popup is shown again with its chosen callback still in place. With the marker put
    // back, a choice made by Escape would show up in the last check.
    bool closed = false;
    popup->closed = [&] { closed = true; };
    popup->ShowAt(frame->ClientToScreen(wxPoint(10, 10)));
    // The key goes where the keyboard is: wait for the drop-down to have it.
    ASSERT_TRUE(PumpUntil([&] { return gallery->IsShownOnScreen() && gallery->HasFocus(); }));
    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return closed; })) << "Escape left the drop-down open";
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(chosen, 0x123456u);
}

TEST_F(GalleryWindowTest, EachFaceIsWrittenInItself)
{
    // The installed face whose 15 pt text differs most from the gallery's own font.
    const wxFont plain(wxFontInfo(15));
    // A memory DC can measure text only with a bitmap selected into it. Nothing is drawn, so a
    // tiny one is enough.
    wxBitmap measureBitmap(10, 10);
    wxMemoryDC measure(measureBitmap);
    // Sets the font on each call, so the order of the measurements does not matter.
    auto width = [&](const wxFont& font, const wxString& text) {
        measure.SetFont(font);
        return measure.GetTextExtent(text).x;
    };
    wxString face;
    int best = 0;
    for (const wxString& name : wxFontEnumerator::GetFacenames()) {
        const int difference =
            std::abs(width(wxFont(wxFontInfo(15).FaceName(name)), name) - width(plain, name));
        // Names of 18 characters or more are passed over, and the first of several equal
        // differences wins: 12, 30, 30 keeps the second face.
        if (difference > best && name.length() < 18) {
            best = difference;
            face = name;
        }
    }
    // The limit fits the tolerances below. With a difference of at least 11 and the drawn width at
    // most 4 off the face's own, the drawn width is still at least 7 from the plain font's, which
    // passes the check for more than 6.
    ASSERT_GT(best, 10) << "no installed face looks different enough";

    GalleryItems items(wxSize(270, 26));
    // Two names go in and five items come out. The checks rely on the second name standing at
    // index 1 and the first at index 3.
    AddFontFaceItems(items, {face, "Arial"});
    ASSERT_EQ(items.GetCount(), 5u);
    EXPECT_EQ(items.GetAt(1).caption, "Arial");
    GalleryControl* gallery = Open(items, wxSize(290, 160));
    SaveShot(popup, "font-faces.png");
    const wxImage shot = ScreenOf(gallery);
    const wxRect rect = gallery->GetItemRect(3);
    ASSERT_EQ(items.GetAt(3).caption, face);
    EXPECT_EQ(rect.height, 26);
    int left = -1;
    int right = -1;
    // Finds the first and last pixel columns that hold dark ink. One dark pixel settles a column,
    // hence the break. The outermost rows of the item are left out.
    for (int x = rect.x; x < rect.GetRight(); ++x) {
        for (int y = rect.y + 1; y < rect.GetBottom(); ++y) {
            if (shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) < 300) {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
        }
    }
    ASSERT_GE(left, 0) << "the face's name is not drawn";
    const int ink = right - left + 1;
    const int own = width(wxFont(wxFontInfo(15).FaceName(face)), face);
    // The measured extent includes the blank space beside the letters, which leaves no ink, so the
    // two widths can only be close.
    EXPECT_NEAR(ink, own, 4) << face;
    EXPECT_GT(std::abs(ink - width(plain, face)), 6) << face;
    EXPECT_NEAR(left, rect.x + 4, 3);
}

TEST_F(GalleryWindowTest, UndoLabelCountsTheHighlightedEntriesAndSaysCancelOutside)
{
    GalleryItems items(wxSize(180, 20));
    for (const char* entry : {"Typing", "Bold", "Font Color", "Paste", "Typing"}) {
        items.Add(std::make_unique<GalleryItem>(1, entry));
    }
    // The last argument makes Open build an UndoGallery instead of the plain control.
    GalleryControl* gallery = Open(items, wxSize(184, 5 * 20 + 4), true);
    // The label has the same id, 77, that Open gives the gallery, and the checks below expect its
    // text to follow the highlighted entry.
    auto* label = new wxStaticText(popup, 77, "Cancel");
    popup->AddWindow(label);
    // The label joins a popup that is already sized and shown, so the popup has to be fitted again
    // to make room for it.
    popup->GetSizer()->Fit(popup);
    ASSERT_TRUE(PumpUntil([&] { return label->IsShownOnScreen(); }));

    wxUIActionSimulator input;
    // Entry 2 is the third from the top, and the entries above it count as well: 0, 1 and 2 make
    // "Undo 3 Actions".
    input.MouseMove(gallery->ClientToScreen(CentreOf(gallery, 2)));
    ASSERT_TRUE(PumpUntil([&] { return gallery->GetSelectedItem() == 2; }));
    EXPECT_EQ(label->GetLabel(), "Undo 3 Actions");
    SaveShot(popup, "undo.png");
    // The label's text is on screen: dark ink where it stands.
    const wxImage shot = ScreenOf(label);
    int ink = 0;
    for (int x = 0; x < shot.GetWidth(); ++x) {
        for (int y = 0; y < shot.GetHeight(); ++y) {
            ink += shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) < 300 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
    // The new text is longer than the "Cancel" the popup was fitted to, so the label's wanted size
    // must have grown with it.
    EXPECT_GE(label->GetBestSize().x, label->GetTextExtent("Undo 3 Actions").x);

    // The gallery is 184 pixels wide and starts near the frame's left side, while this point lies
    // 40 pixels beyond the frame's right edge, so the pointer leaves the gallery.
    input.MouseMove(frame->GetScreenRect().GetBottomRight() + wxPoint(40, 40));
    ASSERT_TRUE(PumpUntil([&] { return gallery->IsSelectionHidden(); }));
    EXPECT_EQ(label->GetLabel(), "Cancel");
}

TEST_F(GalleryWindowTest, ThemeSetsShowTheirColoursAndFontsTheirSampleBox)
{
    GalleryItems colours(wxSize(300, 20));
    AddThemeColorSetItems(colours);
    GalleryControl* gallery = Open(colours, wxSize(304, 8 * 20 + 4));
    // Set after the gallery is already showing. The screen is read after a fresh drawing, so the
    // check mark is in the picture.
    gallery->isChecked = [](const GalleryItem& item) { return item.id == 2; };
    SaveShot(popup, "theme-colours.png");
    wxImage shot = ScreenOf(gallery);
    for (int set = 0; set < 8; ++set) {
        const wxRect rect = gallery->GetItemRect(static_cast<size_t>(set));
        // Squares from left + 4, as high as the area, one pixel apart.
        const int side = rect.height - 8;
        for (int k = 0; k < 8; ++k) {
            const wxPoint centre(rect.x + 4 + k * (side + 1) + side / 2, rect.y + 4 + side / 2);
            EXPECT_EQ(PixelAt(shot, centre), ThemeColors(set)[k]) << set << " " << k;
        }
    }
    const wxRect checked = gallery->GetItemRect(2);
    // The squares start 4 pixels down, so a point 2 pixels down lies above them and shows the mark
    // of the checked row, not a theme colour.
    EXPECT_EQ(PixelAt(shot, wxPoint(checked.x + 50, checked.y + 2)), 0xEF4810u);
    // The first popup goes before Open puts the second one into the same member.
    popup->Dismiss();
    popup->Destroy();
    popup = nullptr;

    GalleryItems fonts(wxSize(300, 60));
    AddThemeFontSetItems(fonts);
    gallery = Open(fonts, wxSize(304, 2 * 60 + 4));
    SaveShot(popup, "theme-fonts.png");
    shot = ScreenOf(gallery);
    const wxRect first = gallery->GetItemRect(0);
    EXPECT_EQ(fonts.GetAt(0).caption, "Cambria, Calibri");
    // The box: its frame from outside in, then its fill.
    const int x = first.x + 6;
    // Half of the row's height of 60, well away from the corners of the box, so the four pixels
    // read next cross its left side straight.
    const int y = first.y + 30;
    EXPECT_EQ(PixelAt(shot, wxPoint(x, y)), 0x616C81u);
    EXPECT_EQ(PixelAt(shot, wxPoint(x + 1, y)), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(shot, wxPoint(x + 2, y)), 0xC3C8D5u);
    EXPECT_EQ(PixelAt(shot, wxPoint(x + 3, y)), 0xF3F3F4u);
}

TEST_F(GalleryWindowTest, StyleSetsAreListedByNameAndTheChosenOneIsApplied)
{
    StyleSets styles;
    // The middle set has no name, so the list must make one up from its position: index 1 becomes
    // "Style 2".
    for (const char* name : {"Formal", "", "Compact"}) {
        ParagraphEdit(styles.lists[1].AddNew()->format).SetName(name);
    }
    int applied = -1;
    // There is no view to edit, the callback notes the applied set in place of a real change, and
    // set 2 is reported as the current one.
    GalleryDropDowns dropDowns(
        styles, [] { return static_cast<EditingView*>(nullptr); }, [&](int set) { applied = set; },
        [] { return 2; });
    // This popup belongs to dropDowns and not to Open, so the fixture's own member stays null and
    // TearDown deals with the frame alone.
    GalleryPopup* opened = dropDowns.OpenDropDown(kCmdStyleSetGallery, frame);
    ASSERT_NE(opened, nullptr);
    GalleryControl* gallery = opened->GetGallery();
    ASSERT_TRUE(PumpUntil([&] { return gallery->IsShownOnScreen(); }));
    SaveShot(opened, "style-sets.png");
    const GalleryItems& items = gallery->GetItems();
    ASSERT_EQ(items.GetCount(), 3u);
    EXPECT_EQ(items.GetAt(0).caption, "Formal");
    EXPECT_EQ(items.GetAt(1).caption, "Style 2");
    EXPECT_EQ(items.GetAt(2).caption, "Compact");
    // The check mark of the current set: dark ink in the left strip of its row only.
    const wxImage shot = ScreenOf(gallery);
    // Counts the very dark pixels in the first 24 columns of a row. The limit of 200 is stricter
    // than the 300 used for text in the other tests.
    auto inkInStrip = [&](size_t index) {
        const wxRect rect = gallery->GetItemRect(index);
        int ink = 0;
        for (int x = rect.x; x < rect.x + 24; ++x) {
            for (int y = rect.y; y < rect.GetBottom(); ++y) {
                ink += shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) < 200 ? 1 : 0;
            }
        }
        return ink;
    };
    EXPECT_GT(inkInStrip(2), 8);
    EXPECT_EQ(inkInStrip(0), 0);
    EXPECT_EQ(inkInStrip(1), 0);

    wxUIActionSimulator input;
    input.MouseMove(gallery->ClientToScreen(CentreOf(gallery, 1)));
    // The click lands where the pointer is once the gallery has seen it there.
    ASSERT_TRUE(PumpUntil([&] { return gallery->GetSelectedItem() == 1; }));
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return applied >= 0; }));
    EXPECT_EQ(applied, 1);
    // Waits for the drop-down to finish closing while dropDowns and the variables its callbacks
    // refer to are still in scope.
    ASSERT_TRUE(PumpUntil([&] { return dropDowns.GetOpenPopup() == nullptr; }));
}

} // namespace
} // namespace varek
