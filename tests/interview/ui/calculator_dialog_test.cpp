// Tests of the calculator dialog's keypad and spin button.
#include "interview/ui/calculator_dialog.h"

#include <gtest/gtest.h>

#include "interview/calculator_text.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;

namespace {

// Drives the calculator through its buttons and follows the display from a preset text to a
// result. The expression text is shared by all dialogs: it is set before the first one opens, and
// OK leaves the result there for the second.
TEST(CalculatorDialog, KeypadSpinAndLastValue)
{
    CalculatorDialog::SetExpressionText("12 + 3,5 USD");
    {
        CalculatorDialog dlg(nullptr);
        // The spaces and the trailing letters are dropped from the preset text.
        EXPECT_EQ(dlg.GetDisplayText(), "12+3,5");
        EXPECT_EQ(dlg.GetDigitCountText(), "2");
        Click(dlg, kCalcKeyClear);
        for (int key : {kCalcKey2, kCalcKeyTimes, kCalcKeyOpen, kCalcKey3, kCalcKeyPlus, kCalcKey4,
                        kCalcKeyClose}) {
            Click(dlg, key);
        }
        EXPECT_EQ(dlg.GetDisplayText(), "2*(3+4)");
        EXPECT_EQ(dlg.GetDigitCountText(), "0");
        Click(dlg, kCalcKeyEquals);
        EXPECT_EQ(dlg.GetDisplayText(), "14");
        auto* spin = static_cast<CalculatorSpinButton*>(dlg.FindWindow(CalculatorSpinButton::kId));
        // A click at 5 adds one, 14 to 15, and each click at 20 takes one away, ending at 13.
        spin->ClickAt(5);
        EXPECT_EQ(dlg.GetDisplayText(), "15");
        spin->ClickAt(20);
        spin->ClickAt(20);
        EXPECT_EQ(dlg.GetDisplayText(), "13");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    }
    // The calculator keeps its value for the next use.
    CalculatorDialog again(nullptr);
    EXPECT_EQ(again.GetDisplayText(), "13");
    EXPECT_EQ(CalculatorDialog::GetExpressionText(), "13");
}

} // namespace
