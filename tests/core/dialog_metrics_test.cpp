// Tests of the dialog lengths scaled in float as the dialogs scale them.
#include "core/dialog_metrics.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

// The dialogs scale their lengths in float and truncate the float product: at 101 dots per
// inch 20 * 1.05f is 21 in float, where the same product in double falls just short of 21.
TEST(TruncateToInt, DropsTheFractionOfTheLengthAsScaled)
{
    struct Case {
        double value;
        int expected;
    } cases[] = {
        {0.0, 0},
        {0.999, 0},
        {27.999, 27},
        {-0.5, 0},
        {-1.5, -1},
        {27.28f, 27},
        {33.48f, 33},
        {20 * ScreenScaleOf(101), 21},
        {22 * ScreenScaleOf(120), 27},
        {27 * ScreenScaleOf(144), 39},
        {189 * ScreenScaleOf(192), 370},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(TruncateToInt(20 * static_cast<double>(ScreenScaleOf(101))), 20);
}

} // namespace
} // namespace varek
