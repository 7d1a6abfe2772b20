#include "language/number_words_ru.h"

#include <gtest/gtest.h>

using namespace varek;

namespace {

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

CurrencyFormat Currency(const char* u1, const char* u2, const char* u3, const char* k1,
                        const char* k2, const char* k3)
{
    CurrencyFormat c;
    c.unitWords[0] = U(u1);
    c.unitWords[1] = U(u2);
    c.unitWords[2] = U(u3);
    c.fractionWords[0] = U(k1);
    c.fractionWords[1] = U(k2);
    c.fractionWords[2] = U(k3);
    return c;
}

const CurrencyFormat kRub = Currency("рубль", "рублей", "рубля", "копейка", "копеек", "копейки");
const CurrencyFormat kUsd = Currency("доллар", "долларов", "доллара", "цент", "центов", "цента");
const CurrencyFormat kEur = Currency("евро", "евро", "евро", "цент", "центов", "цента");
const CurrencyFormat kUah = Currency("гривна", "гривен", "гривны", "копейка", "копеек", "копейки");

struct Case {
    const char* text;
    const char* expected;
};

TEST(RussianNumberWordsTest, Cardinal)
{
    const Case cases[] = {
        {"1", "один"},
        {"11", "одиннадцать"},
        {"21", "двадцать один"},
        {"1000", "одна тысяча"},
        {"2000", "две тысячи"},
        {"5000", "пять тысяч"},
        {"11000", "одиннадцать тысяч"},
        {"21000", "двадцать одна тысяча"},
        {"22000", "двадцать две тысячи"},
        {"1000000", "один миллион"},
        {"3000000", "три миллиона"},
        {"2000000", "два миллиона"}, // millions stay masculine
        {"1000000000", "один миллиард"},
        {"12000000000", "двенадцать миллиардов"},
        {"1005", "одна тысяча пять"},
        {"1234.56", "одна тысяча двести тридцать четыре"},
        {"  999  ", "девятьсот девяносто девять"},
        {"114", "сто четырнадцать"},
        {"-5", "минус пять"},
        {"0", ""},
        {"000", ""},
        {"", ""},
        {"999999999999",
         "девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов девятьсот "
         "девяносто девять тысяч девятьсот девяносто девять"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RussianCardinalWords(U(c.text)), U(c.expected)) << c.text;
}

TEST(RussianNumberWordsTest, NumbersWithFractions)
{
    const Case cases[] = {
        {"1.5", "одна целая пять десятых"},
        {"2.25", "две целых двадцать пять сотых"},
        {"21.1", "двадцать одна целая одна десятая"},
        {"22.2", "двадцать две целых две десятых"},
        {"11.1", "одиннадцать целых одна десятая"},
        {"0.5", "пять десятых"},
        {"0.01", "одна сотая"},
        {"0.02", "две сотых"},
        {".5", "пять десятых"}, // no whole part reads as zero, not as " целых"
        {"3.0", "три"},
        {"3.00", "три"},
        {"7", "семь"},
        {"0", ""},
        {"\"1,000.5\"", "одна тысяча целых пять десятых"},
        {"12 яблок", "двенадцать"},
        {"abc", ""},
    };
    const NumberFormat format;
    for (const auto& c : cases)
        EXPECT_EQ(RussianAmountInWords(U(c.text), kAmountNumber, format, kRub), U(c.expected))
            << c.text;
}

TEST(RussianNumberWordsTest, MoneyAgreesWithTheCurrency)
{
    struct MoneyCase {
        const char* text;
        const CurrencyFormat* currency;
        const char* expected;
    } cases[] = {
        {"1.01", &kRub, "один рубль одна копейка"},
        {"2.02", &kRub, "два рубля две копейки"},
        {"5", &kRub, "пять рублей"},
        {"11.11", &kRub, "одиннадцать рублей одиннадцать копеек"},
        {"21.21", &kRub, "двадцать один рубль двадцать одна копейка"},
        {"0.50", &kRub, "пятьдесят копеек"},
        {"1.5", &kRub, "один рубль пятьдесят копеек"},
        {"1.505", &kRub, "один рубль пятьдесят одна копейка"}, // rounded to the hundredth
        {"0.999", &kRub, "один рубль"},
        {"1.000", &kRub, "один рубль"},
        {"1000", &kRub, "одна тысяча рублей"},
        {"3000000.04", &kRub, "три миллиона рублей четыре копейки"},
        {"2.02", &kUsd, "два доллара два цента"}, // a masculine hundredth
        {"1.01", &kUsd, "один доллар один цент"},
        {"24.05", &kUsd, "двадцать четыре доллара пять центов"},
        {"1.01", &kEur, "один евро один цент"},
        {"2.22", &kEur, "два евро двадцать два цента"},
        {"1", &kUah, "одна гривна"},
        {"2", &kUah, "две гривны"},
        {"21.01", &kUah, "двадцать одна гривна одна копейка"},
        {"0", &kRub, " рублей"},
        {"abc", &kRub, ""},
    };
    const NumberFormat format;
    for (const auto& c : cases)
        EXPECT_EQ(RussianAmountInWords(U(c.text), kAmountMoney, format, *c.currency), U(c.expected))
            << c.text;
}

TEST(RussianNumberWordsTest, DecimalSeparatorOfTheOptions)
{
    NumberFormat format;
    format.thousandSeparator = '.';
    format.decimalSeparator = ',';
    EXPECT_EQ(RussianAmountInWords("1234,5", kAmountMoney, format, kRub),
              U("одна тысяча двести тридцать четыре рубля пятьдесят копеек"));
}

} // namespace
