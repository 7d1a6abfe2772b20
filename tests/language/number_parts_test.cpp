// Tests of grouping, whole and fraction parts, currency placement and number words.
#include "language/number_parts.h"

#include <gtest/gtest.h>

using namespace varek;

namespace {

NumberFormat Separators(wchar_t thousands, wchar_t decimal)
{
    NumberFormat f;
    f.thousandSeparator = thousands;
    f.decimalSeparator = decimal;
    return f;
}

TEST(NumberPartsTest, Grouping)
{
    const struct {
        const char* text;
        NumberFormat format;
        const char* expected;
    } cases[] = {
        {"1234567.891", Separators(',', '.'), "1,234,567.89"},
        {"1234", Separators(',', '.'), "1,234.00"},
        {"12.5", Separators(',', '.'), "12.50"},
        {"123", Separators(',', '.'), "123.00"},
        {"1,234.5", Separators(',', '.'), "1,234.50"},
        {"\"999\"", Separators(',', '.'), "999.00"},
        {"1234,5", Separators('.', ','), "1.234,50"},
        {"1234567", Separators('<', '.'), "1&nbsp;234&nbsp;567.00"},
        {"1234567", Separators(' ', '.'), "1 234 567.00"},
        {"1234567", Separators(0, '.'), "1234567.00"},
        {"1234.5", Separators(',', 0), "1,234.50"}, // no decimal separator: a point
        // A minus sign is never followed by a separator.
        {"-123456", Separators(',', '.'), "-123,456.00"},
        {"-123456789.5", Separators('<', '.'), "-123&nbsp;456&nbsp;789.50"},
        {"-12", Separators(',', '.'), "-12.00"},
        {"$1,234.56", Separators(',', '.'), "1,234.56"},
        {"abc", Separators(',', '.'), ""},
        {"", Separators(',', '.'), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGroupedNumber(c.text, c.format), c.expected) << c.text;
}

TEST(NumberPartsTest, WholeAndFractionParts)
{
    const NumberFormat f;
    const struct {
        const char* text;
        const char* whole;
        const char* fraction;
    } cases[] = {
        {"$1,234.56", "1234", "56"}, {"1234", "1234", ""},    {"0.125", "0", "125"},
        {"12.5 kg", "12", "5"},      {"\"7.05\"", "7", "05"}, {"abc", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerPartOf(c.text, f), c.whole) << c.text;
        EXPECT_EQ(FractionPartOf(c.text, f), c.fraction) << c.text;
    }
    EXPECT_EQ(IntegerPartOf("1.234,56", Separators('.', ',')), "1234");
    EXPECT_EQ(FractionPartOf("1.234,56", Separators('.', ',')), "56");
}

TEST(NumberPartsTest, CurrencySymbolPlacement)
{
    CurrencyFormat currency;
    const NumberFormat f;
    const struct {
        int placement;
        const char* expected;
    } cases[] = {
        {0, "$1,234.50"}, {1, "1,234.50$"}, {2, "1,234.50&nbsp;$"}, {7, "1,234.50&nbsp;$"}};
    for (const auto& c : cases) {
        currency.symbolPlacement = c.placement;
        EXPECT_EQ(FormatCurrency("1234.5", f, currency), c.expected) << c.placement;
    }
    EXPECT_EQ(FormatCurrency("abc", f, currency), "");
    currency.symbol = wxString::FromUTF8("руб.");
    currency.symbolPlacement = 2;
    EXPECT_EQ(FormatCurrency("1234567", Separators('<', ','), currency),
              wxString::FromUTF8("1&nbsp;234&nbsp;567,00&nbsp;руб."));
}

TEST(NumberPartsTest, NumberInWordsTakesTheFirstWord)
{
    const NumberFormat f;
    const CurrencyFormat c;
    EXPECT_EQ(NumberInWords("12 apples", false, f, c), "twelve");
    EXPECT_EQ(NumberInWords("12.5 apples", false, f, c), "twelve point five");
    EXPECT_EQ(NumberInWords("12 apples", true, f, c), wxString::FromUTF8("двенадцать"));
    EXPECT_EQ(NumberInWords("abc", false, f, c), "");
    EXPECT_EQ(NumberInWords("abc", true, f, c), "");
}

} // namespace
