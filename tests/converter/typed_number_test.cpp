// Tests of numbers typed at a paragraph's start: their kinds, stripping, and lettered lists.
#include "converter/typed_number.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

struct NumberCase {
    const char* text;
    int kind;
    const char* stripped; // the text without its number
};

const NumberCase kNumberCases[] = {
    {"1. Общие положения", kTypedDecimal, "Общие положения"},
    {"1.2. Срок", kTypedDecimalTwoLevels, "Срок"},
    {"1.2.3. Текст", kTypedDecimalThreeLevels, "Текст"},
    {"1.2.3.4. Текст", kTypedNumberNone, "1.2.3.4. Текст"},
    // A count, a year or a date is text, not a number.
    {"12", kTypedNumberNone, "12"},
    {"2015 год был високосным", kTypedNumberNone, "2015 год был високосным"},
    {"12/15/26", kTypedNumberNone, "12/15/26"},
    {"15.12.2026 г.", kTypedNumberNone, "15.12.2026 г."},
    {"3.5kg", kTypedNumberNone, "3.5kg"},
    {"1.2 Срок", kTypedDecimalTwoLevels, "Срок"},
    {"12. Текст", kTypedDecimal, "Текст"},
    {"1430. Раздел", kTypedDecimal, "Раздел"},
    {"1.2026", kTypedNumberNone, "1.2026"},
    {"3) текст", kTypedDecimalParenthesis, "текст"},
    {"а) текст", kTypedLowerLetterParenthesis, "текст"},
    {"Б. текст", kTypedUpperLetter, "текст"},
    {"Б) текст", kTypedUpperLetterParenthesis, "текст"},
    {"IV. Раздел", kTypedUpperRoman, "Раздел"},
    {"iv. текст", kTypedLowerRoman, "текст"},
    {"iv) текст", kTypedLowerRomanParenthesis, "текст"},
    {"XIV. Раздел", kTypedUpperRoman, "Раздел"},
    // Words ending in a point are words.
    {"Item.", kTypedNumberNone, "Item."},
    {"Ouch.", kTypedNumberNone, "Ouch."},
    {"etc. и так далее", kTypedNumberNone, "etc. и так далее"},
    {"Ст. 5", kTypedNumberNone, "Ст. 5"},
    {"Статья 5. Цена", kTypedDecimal, "Цена"},
    {"Статья\u00a05 Цена", kTypedDecimal, "Цена"},
    {"Статья первая", kTypedNumberNone, "Статья первая"},
    {"Статья.", kTypedNumberNone, "Статья."},
    {"- пункт", kTypedDash, "пункт"},
    {"-5 градусов", kTypedNumberNone, "-5 градусов"},
    {"\u2013 пункт", kTypedNumberNone, "\u2013 пункт"},
    {"\u2022 пункт", kTypedNumberNone, "\u2022 пункт"},
    {"123456789. Текст", kTypedNumberNone, "123456789. Текст"},
    {"{b:}1.{:b} Текст{:b}", kTypedDecimal, "Текст{:b}"},
    {"1.  Текст", kTypedDecimal, " Текст"},
    {"\t  \t 2. Текст", kTypedDecimal, "Текст"},
    {"", kTypedNumberNone, ""},
    {" \t ", kTypedNumberNone, ""},
    {"Договор", kTypedNumberNone, "Договор"},
    {"-{ж:} пункт", kTypedDash, "{ж:}пункт"},
    // The opening command of a bold number stays with the text it opens.
    {"{b:}1. Текст{:b}", kTypedDecimal, "{b:}Текст{:b}"},
    {"{u:}{b:}1. Текст{:b}{:u}", kTypedDecimal, "{u:}{b:}Текст{:b}{:u}"},
};

TEST(DetectTypedNumber, ClassifiesAndStrips)
{
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.text);
        wxString text = wxString::FromUTF8(c.text);
        int kind = 0;
        DetectTypedNumber(text, kind);
        EXPECT_EQ(kind, c.kind);
        kind = kTypedNumberStrip;
        wxString stripped = DetectTypedNumber(text, kind);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(stripped, wxString::FromUTF8(c.stripped));
    }
}

TEST(DetectTypedNumber, ASingleLetterCountsOnlyWhereALetteredListStartsOrGoesOn)
{
    struct Step {
        const char* text;
        int kind;
    };
    // Paragraphs of one document in reading order.
    const Step steps[] = {
        {"г. Москва, ул. Ленина", kTypedNumberNone}, // the head of a contract: no list yet
        {"Б. Петров", kTypedNumberNone},
        {"а) первое", kTypedLowerLetterParenthesis},
        {"б) второе", kTypedLowerLetterParenthesis},
        {"в. третье", kTypedLowerLetter},
        {"г. четвёртое", kTypedLowerLetter}, // after "в."
        {"и) далеко", kTypedNumberNone},     // too far on
        {"A. Alpha", kTypedUpperLetter},
        {"B. Beta", kTypedUpperLetter},
        {"a) alpha", kTypedLowerLetterParenthesis},
        {"B) beta", kTypedNumberNone}, // another case
    };
    TypedListState list;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        int kind = 0;
        DetectTypedNumber(wxString::FromUTF8(step.text), kind, &list);
        EXPECT_EQ(kind, step.kind);
    }
}

TEST(DetectTypedNumber, ClassifyModeReturnsTheCleanedNumberWord)
{
    int kind = 1;
    EXPECT_EQ(DetectTypedNumber("{b:}1.2.{:b} Срок", kind), "1.2.");
    EXPECT_EQ(kind, kTypedDecimalTwoLevels);
    kind = 0;
    EXPECT_EQ(DetectTypedNumber(wxString::FromUTF8("Статья 5. Цена"), kind), "5.");
    kind = 0;
    EXPECT_EQ(DetectTypedNumber(wxString::FromUTF8("Договор"), kind), "");
    EXPECT_EQ(kind, kTypedNumberNone);
}

} // namespace
} // namespace varek
