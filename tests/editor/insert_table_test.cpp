// Tests of the inserted table's grid markup and corrected sizes.
#include <gtest/gtest.h>

#include "editor/insert_table.h"

namespace varek {
namespace {

TEST(TableMarkup, DrawsAGridWithNumberedFirstRowAndColumn)
{
    EXPECT_EQ(BuildTableMarkup(1, 1), "\n{table:}\n  {row:}\n    {cell:1,1,1,1}1\n{:table}\n");
    EXPECT_EQ(BuildTableMarkup(2, 2), "\n{table:}"
                                      "\n  {row:}\n    {cell:1,1}1\n    {cell:1,1,,1}2"
                                      "\n  {row:}\n    {cell:1,1,1}2\n    {cell:1,1,1,1}{}"
                                      "\n{:table}\n");
    EXPECT_EQ(BuildTableMarkup(3, 1), "\n{table:}"
                                      "\n  {row:}\n    {cell:1,1,,1}1"
                                      "\n  {row:}\n    {cell:1,1,,1}2"
                                      "\n  {row:}\n    {cell:1,1,1,1}3"
                                      "\n{:table}\n");
    EXPECT_EQ(BuildTableMarkup(0, 3), "");
}

TEST(TableSize, TooLargeOrEmptySizesAreCorrectedAndTheDialogStaysOpen)
{
    struct Case {
        int columns, rows;
        bool accept;
        int columnsAfter, rowsAfter;
    };
    const Case cases[] = {
        {1, 1, true, 1, 1},        {10, 20, false, 10, 15}, // 200 cells
        {10, 15, true, 10, 15},    {60, 5, false, 50, 3},   // 300 cells
        {60, 2, true, 60, 2},                               // 120 cells
        {100, 2, false, 50, 2},    {1001, 1, false, 1, 1},  {2, 1001, false, 2, 1},
        {1001, 5000, false, 1, 1}, {151, 1, false, 50, 1},  {200, 200, false, 50, 3},
        {0, 5, false, 1, 5},       {3, 0, false, 3, 1},     {-20, -20, false, 1, 1},
    };
    for (const Case& c : cases) {
        TableSizeDecision d = DecideTableSize(c.columns, c.rows);
        EXPECT_EQ(d.accept, c.accept) << c.columns << "x" << c.rows;
        EXPECT_EQ(d.columns, c.columnsAfter) << c.columns << "x" << c.rows;
        EXPECT_EQ(d.rows, c.rowsAfter) << c.columns << "x" << c.rows;
        EXPECT_EQ(d.markup.empty(), !c.accept);
    }
    // The corrected size is accepted when OK is pressed again.
    TableSizeDecision second = DecideTableSize(10, 15);
    EXPECT_EQ(second.markup, BuildTableMarkup(15, 10));
}

} // namespace
} // namespace varek
