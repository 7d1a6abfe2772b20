// Tests of the ribbon's colours, grids, font faces and undo label.
#include "editor/ribbon_colors.h"

#include <gtest/gtest.h>

using namespace varek;

TEST(RibbonColors, TintAndShadeTruncatePerChannel)
{
    const struct {
        bool tint;
        RgbColor color;
        int percent;
        RgbColor expected;
    } cases[] = {
        {true, 0x000000, 50, 0x7F7F7F},  {false, 0xFFFFFF, 90, 0xE5E5E5},
        {true, 0x1F497D, 20, 0xD2DAE5},  {false, 0x1F497D, 50, 0x0F243E},
        {true, 0x102030, 0, 0xFFFFFF},   {false, 0x102030, 100, 0x102030},
        {true, 0xC0504D, 100, 0xC0504D}, {false, 0xC0504D, 0, 0x000000},
    };
    for (const auto& c : cases) {
        const RgbColor got =
            c.tint ? TintColor(c.color, c.percent) : ShadeColor(c.color, c.percent);
        // The message prints the input colour in hex and the percentage in decimal, to tell which
        // row failed.
        EXPECT_EQ(got, c.expected) << std::hex << c.color << " " << std::dec << c.percent;
    }
}

TEST(RibbonColors, ThemeGridOrderAndEdges)
{
    const std::vector<ColorCell> grid = ThemeColorGrid(0);
    // Six rows of ten cells, stored row by row, so a cell's index is row * 10 + column.
    ASSERT_EQ(grid.size(), 60u);
    const RgbColor row0[] = {0xFFFFFF, 0x000000, 0x1F497D, 0xEEECE1, 0x4F81BD,
                             0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(grid[static_cast<size_t>(i)].color, row0[i]) << i;
    }
    // The row under the base colours treats the first two columns differently: white is shaded at
    // 90 (229.5, cut to 0xE5) and black is tinted at 50 (127.5, cut to 0x7F). The other eight
    // columns are tinted at 20.
    EXPECT_EQ(grid[10].color, 0xE5E5E5u);
    EXPECT_EQ(grid[11].color, 0x7F7F7Fu);
    for (int i = 2; i < 10; ++i) {
        EXPECT_EQ(grid[static_cast<size_t>(10 + i)].color, TintColor(row0[i], 20)) << i;
    }
    // The last cell of set 7: its eighth colour at half.
    EXPECT_EQ(ThemeColorGrid(7).back().color, ShadeColor(0x5488BC, 50));
    // Row 0 stands alone; rows 1 to 5 join into one block.
    const struct {
        int row;
        bool top, bottom;
    } edges[] = {{0, true, true}, {1, true, false}, {2, false, false}, {5, false, true}};
    // A cell's top and bottom flags depend on its row alone, so the ten columns of a row must
    // agree.
    for (const auto& e : edges) {
        for (int col = 0; col < 10; ++col) {
            const ColorCell& cell = grid[static_cast<size_t>(e.row * 10 + col)];
            EXPECT_EQ(cell.top, e.top) << e.row;
            EXPECT_EQ(cell.bottom, e.bottom) << e.row;
        }
    }
}

TEST(RibbonColors, StandardAndHighlightLists)
{
    const auto standard = StandardColorCells();
    ASSERT_EQ(standard.size(), 10u);
    EXPECT_EQ(standard.front().caption, "Dark Red");
    EXPECT_EQ(standard.front().color, 0xC00000u);
    EXPECT_EQ(standard.back().caption, "Purple");
    const auto highlight = HighlightColorCells();
    ASSERT_EQ(highlight.size(), 15u);
    EXPECT_EQ(highlight.front().color, 0xFFFF00u);
    EXPECT_EQ(highlight.back().color, 0x000000u);
}

TEST(RibbonColors, FontFacesPutArialAndTahomaFirst)
{
    const FontFaceList list = BuildFontFaceList({"Tahoma", "DejaVu Sans", "Arial", "arial"});
    // The recent list has its own fixed order, whatever the order of the input, and holds Arial
    // once although two spellings were given. The full list still has as many entries as the
    // input.
    EXPECT_EQ(list.recent, (std::vector<wxString>{"Arial", "Tahoma"}));
    EXPECT_EQ(list.all.size(), 4u);
    // Without either of the two faces the recent list is empty; no other font takes their place.
    EXPECT_TRUE(BuildFontFaceList({"DejaVu Sans", "Liberation Serif"}).recent.empty());
}

// The argument is a zero-based position in the list, so the label counts one more: position 2
// undoes 3 actions. With -1, nothing is selected and the label reads "Cancel".
TEST(RibbonColors, UndoLabel)
{
    EXPECT_EQ(UndoGalleryLabel(2), "Undo 3 Actions");
    EXPECT_EQ(UndoGalleryLabel(0), "Undo 1 Actions");
    EXPECT_EQ(UndoGalleryLabel(-1), "Cancel");
}
