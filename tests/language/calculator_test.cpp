// Tests of the calculator: order, environment, assignments, nesting and two decimals.
#include "language/calculator.h"

#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

using namespace varek;

namespace {

class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { ClearCalculatorVariables(); }
    void TearDown() override { ClearCalculatorVariables(); }
};

// The cases run in order: variables carry over from one evaluation to the next.
TEST_F(CalculatorTest, EvaluatesInOrder)
{
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"2+3*4", "14.00"},
        {"(2+3)*4", "20.00"},
        {"10-2-3", "5.00"},
        {"8/2/2", "2.00"},
        {"2*3+4*5", "26.00"},
        {"-2^2", "4.00"},  // the sign binds tighter than '^'
        {"2^3^2", "8.00"}, // one '^' only; the rest is not read
        {"2*-3", "-6.00"},
        {"--3", "-3.00"}, // one sign only: the second minus is read as a subtraction
        {"10%3", "1.00"},
        {"7/2", "3.50"},
        {"cos(60)", "0.50"},  // degrees, converted with 3.14
        {"asin(1)", "90.05"}, // not 90.00, for the same reason
        {"sqrt ( 16 )", "4.00"},
        {"abs(-3)+log10(100)", "5.00"},
        {"pi*2", "6.28"},
        {"e", "2.72"},
        {"x=5", "5.00"},
        {"x*2", "10.00"},
        {"X = 2 + 3 * 2", "8.00"}, // upper case is lower-cased first
        {"x", "8.00"},
        {"x=", "0.00"},
        {"x", "0.00"},
        {"a_long_variable_name_1=4", "4.00"},
        {"a_long_variable_name_2", "4.00"}, // names are cut to 15 characters
        {"foo(2)+1", "0.00"},               // unknown function: the parenthesis stops the reading
        {"5,5", "5.00"},                    // the comma is not used by the grammar
        {"3 apples", "3.00"},
        {"(1+2", "3.00"},
        {"", "0.00"},
        {"2+\xD0\xB6", "2.00"}, // a letter outside A to Z is an unknown character
        {"1/0", kCalculatorFaultText},
        {"0/0", kCalculatorFaultText},
        {"5%0", kCalculatorFaultText},
        {"sqrt(-1)", kCalculatorFaultText},
        {"1/(1/0)", "0.00"},
        {"0.125*2", "0.25"},
        {"1234567.891", "1234567.89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateExpressionText(wxString::FromUTF8(c.expression)), c.expected)
            << c.expression;
}

TEST_F(CalculatorTest, TemplatesNeverReadTheEnvironment)
{
    // Names are lower-cased and cut to 15 characters before the look-up.
    ::setenv("vk_calc", "12.5", 1);
    EXPECT_EQ(EvaluateExpressionText("_VK_CALC"), "0.00");
    EXPECT_EQ(EvaluateExpressionText("1+_vk_calc"), "1.00");

    // The calculator dialog may allow it.
    std::string text = "_VK_CALC*2";
    double value = 0;
    bool assigned = true;
    EvaluateExpression(text, value, assigned, EnvironmentAccess::Allowed);
    EXPECT_EQ(text, "_vk_calc*2");
    EXPECT_DOUBLE_EQ(value, 25.0);
    EXPECT_FALSE(assigned);
    text = "_vk_calc_unset+1";
    EvaluateExpression(text, value, assigned, EnvironmentAccess::Allowed);
    EXPECT_DOUBLE_EQ(value, 1.0);
    ::unsetenv("vk_calc");
}

TEST_F(CalculatorTest, AssignmentFlagAndFullTable)
{
    double value = 0;
    bool assigned = false;
    std::string text = "y=(z=2)*3";
    EvaluateExpression(text, value, assigned);
    EXPECT_TRUE(assigned);
    EXPECT_DOUBLE_EQ(value, 6.0);
    EXPECT_EQ(EvaluateExpressionText("z+y"), "8.00");

    // 50 variables fit; the 51st assignment is dropped silently.
    ClearCalculatorVariables();
    for (int i = 1; i <= 51; ++i)
        EvaluateExpressionText(wxString::Format("v%d=%d", i, i));
    EXPECT_EQ(EvaluateExpressionText("v50"), "50.00");
    EXPECT_EQ(EvaluateExpressionText("v51"), "0.00");
    // Re-assigning a stored name reuses its row.
    EXPECT_EQ(EvaluateExpressionText("v1=7"), "7.00");
    EXPECT_EQ(EvaluateExpressionText("v1"), "7.00");
}

// Each parenthesis or function call is one level of recursion: a pasted text of tens of
// thousands of them must give the fault text, not exhaust the stack.
TEST_F(CalculatorTest, DeepNestingIsAFaultNotACrash)
{
    const auto nested = [](const std::string& open, int levels, const std::string& close) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += open;
        text += "1";
        for (int i = 0; i < levels; ++i)
            text += close;
        return text;
    };
    const struct {
        std::string expression;
        const char* expected;
    } cases[] = {
        {nested("(", 200, ")"), "1.00"},
        {nested("abs(", 200, ")"), "1.00"},
        {nested("(", 30000, ")"), kCalculatorFaultText},
        {nested("sqrt(", 30000, ")"), kCalculatorFaultText},
        {nested("(-", 30000, ")"), kCalculatorFaultText},
        {"x=" + nested("(", 30000, ")"), kCalculatorFaultText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateExpressionText(wxString::FromAscii(c.expression.c_str())), c.expected)
            << c.expression.substr(0, 12) << " (" << c.expression.size() << " characters)";
    // The assignment of a text too deep stores nothing.
    EXPECT_EQ(EvaluateExpressionText("x"), "0.00");
}

TEST(CalculatorFormatTest, TwoDecimalsWithAPoint)
{
    EXPECT_EQ(FormatTwoDecimals(0), "0.00");
    EXPECT_EQ(FormatTwoDecimals(-1.5), "-1.50");
    EXPECT_EQ(FormatTwoDecimals(1e20), "100000000000000000000.00");
    // Rounded from the exact binary value: the double nearest 1.005 lies a little below it.
    const std::pair<double, const char*> rounded[] = {
        {-0.0, "-0.00"},
        {0.005, "0.01"},
        {1.005, "1.00"},
        {0.125, "0.12"},
        {1234.5, "1234.50"},
        {-0.01, "-0.01"},
        {11258999068426.23, "11258999068426.23"},
        {-7.0, "-7.00"},
    };
    for (const auto& [value, text] : rounded) {
        EXPECT_EQ(FormatTwoDecimals(value), text) << value;
    }
    EXPECT_EQ(FormatTwoDecimals(std::numeric_limits<double>::infinity()), kCalculatorFaultText);
}

} // namespace
