// Tests of Russian number words, amounts agreeing with their currency, and ordinals.
#include "language/number_words_ru.h"

#include <gtest/gtest.h>

#include "tests/support/utf8.h"
#include <array>

using namespace varek;
using varek::testing::U;

namespace {

CurrencyFormat RussianCurrency(const char* u1, const char* u2, const char* u3, const char* k1,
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

const CurrencyFormat kRublesInRussian =
    RussianCurrency("рубль", "рублей", "рубля", "копейка", "копеек", "копейки");
const CurrencyFormat kDollarsInRussian =
    RussianCurrency("доллар", "долларов", "доллара", "цент", "центов", "цента");
const CurrencyFormat kEurosInRussian =
    RussianCurrency("евро", "евро", "евро", "цент", "центов", "цента");
const CurrencyFormat kUah =
    RussianCurrency("гривна", "гривен", "гривны", "копейка", "копеек", "копейки");

struct RussianCase {
    const char* text;
    const char* expected;
};

TEST(RussianNumberWordsTest, Cardinal)
{
    const RussianCase cases[] = {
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
    const RussianCase cases[] = {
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
        {"0", "ноль"},
        {"0.00", "ноль"},
        {"-0", "ноль"},
        {"0.75", "семьдесят пять сотых"},
        {"-0.5", "минус пять десятых"},
        {"0000000000000000005", "пять"}, // leading zeros are no digits of the number
        {"-", ""},
        {"\"1,000.5\"", "одна тысяча целых пять десятых"},
        {"12 яблок", "двенадцать"},
        {"abc", ""},
    };
    const NumberFormat format;
    for (const auto& c : cases)
        EXPECT_EQ(RussianAmountInWords(U(c.text), kAmountNumber, format, kRublesInRussian),
                  U(c.expected))
            << c.text;
}

TEST(RussianNumberWordsTest, MoneyAgreesWithTheCurrency)
{
    struct MoneyCase {
        const char* text;
        const CurrencyFormat* currency;
        const char* expected;
    } cases[] = {
        {"1.01", &kRublesInRussian, "один рубль одна копейка"},
        {"2.02", &kRublesInRussian, "два рубля две копейки"},
        {"5", &kRublesInRussian, "пять рублей"},
        {"11.11", &kRublesInRussian, "одиннадцать рублей одиннадцать копеек"},
        {"21.21", &kRublesInRussian, "двадцать один рубль двадцать одна копейка"},
        {"0.50", &kRublesInRussian, "пятьдесят копеек"},
        {"1.5", &kRublesInRussian, "один рубль пятьдесят копеек"},
        {"1.505", &kRublesInRussian,
         "один рубль пятьдесят одна копейка"}, // rounded to the hundredth
        {"0.999", &kRublesInRussian, "один рубль"},
        {"1.000", &kRublesInRussian, "один рубль"},
        {"1000", &kRublesInRussian, "одна тысяча рублей"},
        {"3000000.04", &kRublesInRussian, "три миллиона рублей четыре копейки"},
        {"2.02", &kDollarsInRussian, "два доллара два цента"}, // a masculine hundredth
        {"1.01", &kDollarsInRussian, "один доллар один цент"},
        {"24.05", &kDollarsInRussian, "двадцать четыре доллара пять центов"},
        {"1.01", &kEurosInRussian, "один евро один цент"},
        {"2.22", &kEurosInRussian, "два евро двадцать два цента"},
        {"1", &kUah, "одна гривна"},
        {"2", &kUah, "две гривны"},
        {"21.01", &kUah, "двадцать одна гривна одна копейка"},
        {"0", &kRublesInRussian, "ноль рублей ноль копеек"},
        {"0.00", &kRublesInRussian, "ноль рублей ноль копеек"},
        {"0.004", &kRublesInRussian, "ноль рублей ноль копеек"}, // rounded to no hundredth at all
        {"-0", &kRublesInRussian, "ноль рублей ноль копеек"},
        {"0", &kDollarsInRussian, "ноль долларов ноль центов"},
        {"1.00", &kRublesInRussian, "один рубль"},
        {"-5", &kRublesInRussian, "минус пять рублей"},
        {"-0.50", &kRublesInRussian, "минус пятьдесят копеек"},
        {"999999999999.99", &kRublesInRussian,
         "девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов девятьсот "
         "девяносто девять тысяч девятьсот девяносто девять рублей девяносто девять копеек"},
        {"abc", &kRublesInRussian, ""},
    };
    const NumberFormat format;
    for (const auto& c : cases)
        EXPECT_EQ(RussianAmountInWords(U(c.text), kAmountMoney, format, *c.currency), U(c.expected))
            << c.text;
}

// Numerals agree with the gender kept with a currency; where it is left open, with the noun of
// its first form (feminine in -а or -я). A currency without Russian names is said in roubles.
TEST(RussianNumberWordsTest, MoneyNumeralsTakeTheCurrencysGender)
{
    const CurrencyFormat crown = RussianCurrency("крона", "крон", "кроны", "эре", "эре", "эре");
    const CurrencyFormat swedish =
        RussianCurrency("шведская крона", "шведских крон", "шведские кроны", "эре", "эре", "эре");
    const CurrencyFormat rupee =
        RussianCurrency("рупия", "рупий", "рупии", "пайса", "пайс", "пайсы");
    // The gender kept with the currency wins over its ending.
    CurrencyFormat kept = crown;
    kept.unitGender = CurrencyGender::Masculine;
    const CurrencyFormat dollars; // English names
    struct {
        const char* text;
        const CurrencyFormat* currency;
        FieldCaseCode fieldCase;
        const char* expected;
    } cases[] = {
        {"1", &crown, FieldCaseCode::None, "одна крона"},
        {"2", &crown, FieldCaseCode::None, "две кроны"},
        {"21", &crown, FieldCaseCode::None, "двадцать одна крона"},
        {"1001", &crown, FieldCaseCode::None, "одна тысяча одна крона"},
        {"2", &crown, FieldCaseCode::Genitive, "двух крон"},
        {"1", &swedish, FieldCaseCode::None, "одна шведская крона"},
        {"2", &kept, FieldCaseCode::None, "два кроны"},
        {"2.01", &rupee, FieldCaseCode::None, "две рупии одна пайса"},
        {"45000", &dollars, FieldCaseCode::Genitive, "сорока пяти тысяч рублей"},
        {"0", &dollars, FieldCaseCode::Genitive, "ноля рублей ноля копеек"},
        {"2.02", &dollars, FieldCaseCode::None, "два рубля две копейки"},
    };
    const NumberFormat format;
    for (const auto& c : cases)
        EXPECT_EQ(RussianAmountInWords(U(c.text), kAmountMoney, format, *c.currency, c.fieldCase),
                  U(c.expected))
            << c.text;
}

// The form after 2 to 4 is made from the forms after 1 and after 5, which show whether the noun
// declines and what its stem is; where they do not tell it, nothing is made.
TEST(RussianNumberWordsTest, FormAfterTwoComesFromTheOtherTwo)
{
    const struct {
        const char* one;
        const char* many;
        CurrencyGender gender;
        const char* expected;
    } cases[] = {
        {"крона", "крон", CurrencyGender::FromWords, "кроны"},
        {"марка", "марок", CurrencyGender::FromWords, "марки"},
        {"рупия", "рупий", CurrencyGender::FromWords, "рупии"},
        {"рубль", "рублей", CurrencyGender::FromWords, "рубля"},
        {"лев", "левов", CurrencyGender::FromWords, "лева"},
        {"грош", "грошей", CurrencyGender::FromWords, "гроша"},
        {"конец", "концов", CurrencyGender::FromWords, "конца"},
        {"эре", "эре", CurrencyGender::Neuter, "эре"},
        {"злотый", "злотых", CurrencyGender::FromWords, "злотых"},
        {"белорусский рубль", "белорусских рублей", CurrencyGender::FromWords, "белорусских рубля"},
        {"шведская крона", "шведских крон", CurrencyGender::FromWords, "шведских кроны"},
        {"фунт стерлингов", "фунтов стерлингов", CurrencyGender::FromWords, "фунта стерлингов"},
        {"медь", "медей", CurrencyGender::Feminine, "меди"},
        {"песо", "песос", CurrencyGender::FromWords, ""},
        {"фунт", "фунтиков стерлингов", CurrencyGender::FromWords, ""},
        {"", "", CurrencyGender::FromWords, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RussianFormAfterTwo(U(c.one), U(c.many), c.gender), U(c.expected)) << c.one;
}

// A value and its words in the nominative, genitive, dative, accusative, instrumental and
// prepositional.
struct CaseRow {
    const char* text;
    std::array<const char*, 6> forms;
};
const FieldCaseCode kFieldCases[6] = {FieldCaseCode::Nominative,   FieldCaseCode::Genitive,
                                      FieldCaseCode::Dative,       FieldCaseCode::Accusative,
                                      FieldCaseCode::Instrumental, FieldCaseCode::Prepositional};

TEST(RussianNumberWordsTest, ZeroIsANounInEveryCase)
{
    const CaseRow numbers[] = {
        {"0", {"ноль", "ноля", "нолю", "ноль", "нолём", "ноле"}},
        {"0.0", {"ноль", "ноля", "нолю", "ноль", "нолём", "ноле"}},
    };
    const CaseRow money[] = {
        {"0",
         {"ноль рублей ноль копеек", "ноля рублей ноля копеек", "нолю рублей нолю копеек",
          "ноль рублей ноль копеек", "нолём рублей нолём копеек", "ноле рублей ноле копеек"}},
    };
    const NumberFormat format;
    for (const CaseRow& row : numbers)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(RussianAmountInWords(U(row.text), kAmountNumber, format, kRublesInRussian,
                                           kFieldCases[i]),
                      U(row.forms[i]))
                << row.text << " case " << static_cast<int>(kFieldCases[i]);
    for (const CaseRow& row : money)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(RussianAmountInWords(U(row.text), kAmountMoney, format, kRublesInRussian,
                                           kFieldCases[i]),
                      U(row.forms[i]))
                << row.text << " case " << static_cast<int>(kFieldCases[i]);
}

TEST(RussianNumberWordsTest, NumbersTheWordsCannotSayThrow)
{
    struct ThrowCase {
        const char* text;
        AmountMode mode;
    } cases[] = {
        {"1000000000000", kAmountNumber},
        {"1000000000000", kAmountMoney},
        {"-1000000000000", kAmountMoney},
        {"1,000,000,000,000.00", kAmountMoney},
        {"999999999999.995", kAmountMoney}, // rounding carries into a thirteenth digit
        {"0.1234567890123", kAmountNumber},
        {"5-10", kAmountNumber},
        {"1.5-3", kAmountMoney},
    };
    const NumberFormat format;
    for (const ThrowCase& c : cases)
        EXPECT_THROW(RussianAmountInWords(U(c.text), c.mode, format, kRublesInRussian),
                     NumberWordsError)
            << c.text;
}

TEST(RussianNumberWordsTest, OrdinalsInEveryCase)
{
    const CaseRow rows[] = {
        {"0", {"нулевой", "нулевого", "нулевому", "нулевой", "нулевым", "нулевом"}},
        {"1", {"первый", "первого", "первому", "первый", "первым", "первом"}},
        {"2", {"второй", "второго", "второму", "второй", "вторым", "втором"}},
        {"3", {"третий", "третьего", "третьему", "третий", "третьим", "третьем"}},
        {"4", {"четвёртый", "четвёртого", "четвёртому", "четвёртый", "четвёртым", "четвёртом"}},
        {"7", {"седьмой", "седьмого", "седьмому", "седьмой", "седьмым", "седьмом"}},
        {"8", {"восьмой", "восьмого", "восьмому", "восьмой", "восьмым", "восьмом"}},
        {"11",
         {"одиннадцатый", "одиннадцатого", "одиннадцатому", "одиннадцатый", "одиннадцатым",
          "одиннадцатом"}},
        {"21",
         {"двадцать первый", "двадцать первого", "двадцать первому", "двадцать первый",
          "двадцать первым", "двадцать первом"}},
        {"40", {"сороковой", "сорокового", "сороковому", "сороковой", "сороковым", "сороковом"}},
        {"90",
         {"девяностый", "девяностого", "девяностому", "девяностый", "девяностым", "девяностом"}},
        {"100", {"сотый", "сотого", "сотому", "сотый", "сотым", "сотом"}},
        {"113",
         {"сто тринадцатый", "сто тринадцатого", "сто тринадцатому", "сто тринадцатый",
          "сто тринадцатым", "сто тринадцатом"}},
        {"300", {"трехсотый", "трехсотого", "трехсотому", "трехсотый", "трехсотым", "трехсотом"}},
        {"1000", {"тысячный", "тысячного", "тысячному", "тысячный", "тысячным", "тысячном"}},
        {"1003",
         {"одна тысяча третий", "одна тысяча третьего", "одна тысяча третьему",
          "одна тысяча третий", "одна тысяча третьим", "одна тысяча третьем"}},
        {"2000",
         {"двухтысячный", "двухтысячного", "двухтысячному", "двухтысячный", "двухтысячным",
          "двухтысячном"}},
        {"2021",
         {"две тысячи двадцать первый", "две тысячи двадцать первого",
          "две тысячи двадцать первому", "две тысячи двадцать первый", "две тысячи двадцать первым",
          "две тысячи двадцать первом"}},
        {"21000",
         {"двадцатиоднотысячный", "двадцатиоднотысячного", "двадцатиоднотысячному",
          "двадцатиоднотысячный", "двадцатиоднотысячным", "двадцатиоднотысячном"}},
        {"40000",
         {"сорокатысячный", "сорокатысячного", "сорокатысячному", "сорокатысячный",
          "сорокатысячным", "сорокатысячном"}},
        {"100000",
         {"стотысячный", "стотысячного", "стотысячному", "стотысячный", "стотысячным",
          "стотысячном"}},
        {"215000",
         {"двухсотпятнадцатитысячный", "двухсотпятнадцатитысячного", "двухсотпятнадцатитысячному",
          "двухсотпятнадцатитысячный", "двухсотпятнадцатитысячным", "двухсотпятнадцатитысячном"}},
        {"1000000",
         {"миллионный", "миллионного", "миллионному", "миллионный", "миллионным", "миллионном"}},
        {"3000000",
         {"трехмиллионный", "трехмиллионного", "трехмиллионному", "трехмиллионный",
          "трехмиллионным", "трехмиллионном"}},
        {"1001000",
         {"один миллион тысячный", "один миллион тысячного", "один миллион тысячному",
          "один миллион тысячный", "один миллион тысячным", "один миллион тысячном"}},
        {"5000000002",
         {"пять миллиардов второй", "пять миллиардов второго", "пять миллиардов второму",
          "пять миллиардов второй", "пять миллиардов вторым", "пять миллиардов втором"}},
        {"1000000000",
         {"миллиардный", "миллиардного", "миллиардному", "миллиардный", "миллиардным",
          "миллиардном"}},
        {"\"1,002\"",
         {"одна тысяча второй", "одна тысяча второго", "одна тысяча второму", "одна тысяча второй",
          "одна тысяча вторым", "одна тысяча втором"}},
    };
    const NumberFormat format;
    for (const CaseRow& row : rows)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(RussianOrdinalInWords(U(row.text), format, kFieldCases[i]), U(row.forms[i]))
                << row.text << " case " << static_cast<int>(kFieldCases[i]);
    EXPECT_EQ(RussianOrdinalInWords("abc", format), "");
    EXPECT_THROW(RussianOrdinalInWords("-3", format), NumberWordsError);
    EXPECT_THROW(RussianOrdinalInWords("2.5", format), NumberWordsError);
    EXPECT_EQ(RussianOrdinalInWords("21.00", format, FieldCaseCode::Genitive),
              U("двадцать первого"));
    EXPECT_THROW(RussianOrdinalInWords("1000000000000", format), NumberWordsError);
}

TEST(RussianNumberWordsTest, OrdinalsInFiguresTakeTheEndingOfTheCase)
{
    const CaseRow row = {"21", {"21-й", "21-го", "21-му", "21-й", "21-м", "21-м"}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(RussianOrdinalWithSuffix(row.text, NumberFormat{}, kFieldCases[i]),
                  U(row.forms[i]));
}

TEST(RussianNumberWordsTest, DecimalSeparatorOfTheOptions)
{
    NumberFormat format;
    format.thousandSeparator = '.';
    format.decimalSeparator = ',';
    EXPECT_EQ(RussianAmountInWords("1234,5", kAmountMoney, format, kRublesInRussian),
              U("одна тысяча двести тридцать четыре рубля пятьдесят копеек"));
}

} // namespace
