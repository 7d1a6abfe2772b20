// Tests of English number words, amounts and ordinals.
#include "language/number_words_en.h"

#include <gtest/gtest.h>

using namespace varek;

namespace {

struct EnglishCase {
    const char* text;
    const char* expected;
};

CurrencyFormat EnglishCurrency(const char* u1, const char* u2, const char* k1, const char* k2)
{
    CurrencyFormat c;
    c.unitWords[0] = u1;
    c.unitWords[1] = u2;
    c.fractionWords[0] = k1;
    c.fractionWords[1] = k2;
    return c;
}

const CurrencyFormat kDollars;
const CurrencyFormat kEuros = EnglishCurrency("euro", "euros", "cent", "cents");
const CurrencyFormat kRubles = EnglishCurrency("ruble", "rubles", "kopeck", "kopecks");

TEST(EnglishNumberWordsTest, Cardinal)
{
    const EnglishCase cases[] = {
        {"0", ""},
        {"7", "seven"},
        {"15", "fifteen"},
        {"21", "twenty-one"},
        {"100", "one hundred"},
        {"115", "one hundred fifteen"},
        {"120", "one hundred twenty"},
        {"1000", "one thousand"},
        {"1000005", "one million five"},
        {"2000000000", "two billion"},
        {"999999999999",
         "nine hundred ninety-nine billion nine hundred ninety-nine million nine hundred "
         "ninety-nine thousand nine hundred ninety-nine"},
        {"12.50", "twelve"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnglishCardinalWords(c.text), c.expected) << c.text;
}

TEST(EnglishNumberWordsTest, DigitsAfterPoint)
{
    EXPECT_EQ(EnglishDigitsAfterPoint("25"), " point two five");
    EXPECT_EQ(EnglishDigitsAfterPoint("05"), " point zero five");
    EXPECT_EQ(EnglishDigitsAfterPoint(""), "");
}

TEST(EnglishNumberWordsTest, AmountsByMode)
{
    struct ModeCase {
        const char* text;
        AmountMode mode;
        const CurrencyFormat* currency;
        const char* expected;
    } cases[] = {
        {"12.5", kAmountNumber, &kDollars, "twelve point five"},
        {"12", kAmountNumber, &kDollars, "twelve"},
        {"12.0", kAmountNumber, &kDollars, "twelve"},
        {"12.00", kAmountNumber, &kDollars, "twelve"},
        {"0", kAmountNumber, &kDollars, "zero"},
        {"0.00", kAmountNumber, &kDollars, "zero"},
        {"-5", kAmountNumber, &kDollars, "minus five"},
        {"-0.5", kAmountNumber, &kDollars, "minus nought point five"},
        {"-0", kAmountNumber, &kDollars, "zero"},
        {"0000000000000000005", kAmountNumber, &kDollars, "five"},
        {"0.25", kAmountNumber, &kDollars, "nought point two five"},
        {".5", kAmountNumber, &kDollars, "nought point five"},
        {"1", kAmountMoney, &kDollars, "one dollar"},
        {"21", kAmountMoney, &kDollars, "twenty-one dollars"},
        {"1.01", kAmountMoney, &kDollars, "one dollar and one cent"},
        {"100.5", kAmountMoney, &kDollars, "one hundred dollars and fifty cents"},
        {"0.99", kAmountMoney, &kDollars, "ninety-nine cents"},
        {"0", kAmountMoney, &kDollars, "zero dollars and zero cents"},
        {"0.00", kAmountMoney, &kDollars, "zero dollars and zero cents"},
        {"-0", kAmountMoney, &kDollars, "zero dollars and zero cents"},
        {"-5", kAmountMoney, &kDollars, "minus five dollars"},
        {"-1.01", kAmountMoney, &kDollars, "minus one dollar and one cent"},
        {"-0.50", kAmountMoney, &kDollars, "minus fifty cents"},
        {"01", kAmountMoney, &kDollars, "one dollar"},
        {"999999999999.99", kAmountMoney, &kDollars,
         "nine hundred ninety-nine billion nine hundred ninety-nine million nine hundred "
         "ninety-nine thousand nine hundred ninety-nine dollars and ninety-nine cents"},
        {"5.678", kAmountMoney, &kDollars, "five dollars and sixty-seven cents"},
        {"$1,234.56", kAmountMoney, &kDollars,
         "one thousand two hundred thirty-four dollars and fifty-six cents"},
        {"1.01", kAmountMoney, &kEuros, "one euro and one cent"},
        {"2.50", kAmountMoney, &kEuros, "two euros and fifty cents"},
        {"1.01", kAmountMoney, &kRubles, "one ruble and one kopeck"},
        {"3.02", kAmountMoney, &kRubles, "three rubles and two kopecks"},
        {"2000", kAmountWhole, &kDollars, "two thousand"},
        {"19", kAmountYear, &kDollars, "nineteen"},
        {"\"19\"", kAmountYear, &kDollars, "nineteen"},
        {"abc", kAmountNumber, &kDollars, ""},
        {"abc", kAmountMoney, &kDollars, ""},
    };
    const NumberFormat format;
    for (const auto& c : cases)
        EXPECT_EQ(EnglishAmountInWords(c.text, c.mode, format, *c.currency), c.expected)
            << c.text << " mode " << c.mode;
}

TEST(EnglishNumberWordsTest, Ordinals)
{
    const struct {
        const char* text;
        const char* words;
        const char* suffixed;
    } cases[] = {
        {"1", "first", "1st"},
        {"2", "second", "2nd"},
        {"3", "third", "3rd"},
        {"4", "fourth", "4th"},
        {"10", "tenth", "10th"},
        {"11", "eleventh", "11th"},
        {"12", "twelfth", "12th"},
        {"13", "thirteenth", "13th"},
        {"20", "twentieth", "20th"},
        {"21", "twenty-first", "21st"},
        {"100", "one hundredth", "100th"},
        {"101", "one hundred first", "101st"},
        {"110", "one hundred tenth", "110th"},
        {"112", "one hundred twelfth", "112th"},
        {"113", "one hundred thirteenth", "113th"},
        {"120", "one hundred twentieth", "120th"},
        {"121", "one hundred twenty-first", "121st"},
        {"1000", "one thousandth", "1000th"},
        {"1001", "one thousand first", "1001st"},
        {"1,002", "one thousand second", "1002nd"},
        // Zero is tested on the whole value, not on its low 16 bits.
        {"65536", "sixty-five thousand five hundred thirty-sixth", "65536th"},
        {"131072", "one hundred thirty-one thousand seventy-second", "131072nd"},
        {"0", "zeroth", "0th"},
        {"007", "seventh", "007th"},
        {"abc", "", ""},
    };
    const NumberFormat format;
    for (const auto& c : cases) {
        EXPECT_EQ(EnglishOrdinalInWords(c.text, format), c.words) << c.text;
        EXPECT_EQ(OrdinalWithSuffix(c.text, format), c.suffixed) << c.text;
    }
}

TEST(EnglishNumberWordsTest, NumbersTheWordsCannotSayThrow)
{
    const NumberFormat format;
    for (const char* text : {"1000000000000", "-1000000000000", "$1,000,000,000,000.00", "5-10"}) {
        EXPECT_THROW(EnglishAmountInWords(text, kAmountNumber, format, kDollars), NumberWordsError)
            << text;
        EXPECT_THROW(EnglishAmountInWords(text, kAmountMoney, format, kDollars), NumberWordsError)
            << text;
        EXPECT_THROW(EnglishOrdinalInWords(text, format), NumberWordsError) << text;
    }
    EXPECT_THROW(EnglishOrdinalInWords("-5", format), NumberWordsError);
    EXPECT_THROW(EnglishOrdinalInWords("2.5", format), NumberWordsError);
    EXPECT_EQ(EnglishOrdinalInWords("21.00", format), "twenty-first");
}

} // namespace
