// Tests of the calculator's text, keypad, number marks and spin steps.
#include "interview/calculator_text.h"

#include <gtest/gtest.h>

using namespace varek;

namespace {

// The filter goes by character, not by word: blanks, the dollar sign and Latin letters such as USD
// and x drop out, while digits, marks, operators and brackets stay.
TEST(CalculatorText, StartingTextIsCleaned)
{
    EXPECT_EQ(FilterCalculatorText("12 + 3,5 USD"), "12+3,5");
    // Cyrillic letters pass the filter where Latin ones do not, so "руб." keeps its point and
    // loses just the blank before it.
    EXPECT_EQ(FilterCalculatorText(wxString::FromUTF8("7 руб.")), wxString::FromUTF8("7руб."));
    EXPECT_EQ(FilterCalculatorText("$(1/2)*x"), "(1/2)*");
}

TEST(CalculatorText, Keypad)
{
    // Each row is one key press on one text. A point or comma needs a digit right before it, so
    // "7+" and an empty text stay as they are, yet "7+1.5" takes a second point. Clear entry cuts
    // the last number back to its operator, a division by zero gives "0", and an unknown key such
    // as 4711 changes nothing.
    const struct {
        const char* before;
        int key;
        const char* after;
    } cases[] = {
        {"7", kCalcKeyPlus, "7+"},
        {"7+", kCalcKeyPoint, "7+"},
        {"7+1", kCalcKeyPoint, "7+1."},
        {"7+1.5", kCalcKeyPoint, "7+1.5."},
        {"", kCalcKeyComma, ""},
        {"3", kCalcKeyComma, "3,"},
        {",", kCalcKeyComma, ","},
        {"12+345", kCalcKeyClearEntry, "12+"},
        {"345", kCalcKeyClearEntry, ""},
        {"12", kCalcKeyBackspace, "1"},
        {"", kCalcKeyBackspace, ""},
        {"12+3", kCalcKeyClear, ""},
        {"2*(3+4)", kCalcKeyEquals, "14"},
        {"1/3", kCalcKeyEquals, "0.333333"},
        {"1,5*2", kCalcKeyEquals, "3"},
        {"42", kCalcKeyEquals, "42"},
        {"1/0", kCalcKeyEquals, "0"},
        {"9", kCalcKey0, "90"},
        {"9", 4711, "9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApplyCalculatorKey(c.before, c.key), c.after) << c.before << " " << c.key;
    }
    // Digits are counted in the number that ends the text. A closing bracket ends no number, hence
    // 0; in "1,234.5" the marks are left out, hence 5.
    EXPECT_EQ(OperandDigitCount("2*(3+4)"), 0);
    EXPECT_EQ(OperandDigitCount("2+1,234.5"), 5);
}

// The calculator reads a field's number as the documents read it under the settings' marks and
// writes its result with their decimal mark.
TEST(CalculatorText, NumbersAreReadUnderTheSettingsMarks)
{
    NumberFormat european;
    european.thousandSeparator = L'<';
    european.decimalSeparator = L',';
    const NumberFormat us;
    // The digits behind a mark can outweigh the settings. Under the European marks "1.250" is
    // 1250, but "37.50" has two digits after its point and is read as 37.5, giving "18,75". Under
    // the US marks "2,5" is likewise 2.5.
    const struct {
        const char* expression;
        const NumberFormat* format;
        const char* result;
    } cases[] = {
        {"1.250,50*2", &european, "2501"}, {"1.250*2", &european, "2500"},
        {"37.50/2", &european, "18,75"},   {"2,5*3", &european, "7,5"},
        {"1,250.50*2", &us, "2501"},       {"1,250*2", &us, "2500"},
        {"1.250,50*2", &us, "2501"},       {"2,5*3", &us, "7.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvaluateCalculatorText(c.expression, *c.format), c.result) << c.expression;
    }
}

TEST(CalculatorText, SpinSteps)
{
    // The y position picks the direction: 1 and 3 step up, 20 steps down, and 15 between them does
    // nothing. The last number alone moves, leading zeros keep their width (007 to 008), and
    // values stay between 0 and 2000000000.
    const struct {
        const char* text;
        int y;
        const char* after;
    } cases[] = {
        {"5", 3, "6"},
        {"5", 20, "4"},
        {"0", 20, "0"},
        {"5", 15, "5"},
        {"2+12.75", 1, "2+13.75"},
        {"007", 1, "008"},
        {"00", 1, "01"},
        {"2000000000", 1, "2000000000"},
        {"1999999999", 1, "2000000000"},
        {"1998999999", 1, "1999000000"},
        {"2+", 1, "2+1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpinCalculatorText(c.text, c.y), c.after) << c.text << " " << c.y;
    }
}

} // namespace
