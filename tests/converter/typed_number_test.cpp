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
    {"1. Общие положения", 1, "Общие положения"},
    {"1.2. Срок", 2, "Срок"},
    {"1.2.3. Текст", 3, "Текст"},
    {"1.2.3.4. Текст", 0, "1.2.3.4. Текст"},
    // A count, a year or a date is text, not a number.
    {"12", 0, "12"},
    {"2015 год был високосным", 0, "2015 год был високосным"},
    {"12/15/26", 0, "12/15/26"},
    {"15.12.2026 г.", 0, "15.12.2026 г."},
    {"3.5kg", 0, "3.5kg"},
    {"1.2 Срок", 2, "Срок"},
    {"12. Текст", 1, "Текст"},
    {"1430. Раздел", 1, "Раздел"},
    {"1.2026", 0, "1.2026"},
    {"3) текст", 4, "текст"},
    {"а) текст", 12, "текст"},
    {"Б. текст", 9, "текст"},
    {"Б) текст", 11, "текст"},
    {"IV. Раздел", 5, "Раздел"},
    {"iv. текст", 6, "текст"},
    {"iv) текст", 7, "текст"},
    {"XIV. Раздел", 5, "Раздел"},
    // Words ending in a point are words.
    {"Item.", 0, "Item."},
    {"Ouch.", 0, "Ouch."},
    {"etc. и так далее", 0, "etc. и так далее"},
    {"Ст. 5", 0, "Ст. 5"},
    {"Статья 5. Цена", 1, "Цена"},
    {"Статья\u00a05 Цена", 1, "Цена"},
    {"Статья первая", 0, "Статья первая"},
    {"Статья.", 0, "Статья."},
    {"- пункт", 13, "пункт"},
    {"-5 градусов", 0, "-5 градусов"},
    {"\u2013 пункт", 0, "\u2013 пункт"},
    {"\u2022 пункт", 0, "\u2022 пункт"},
    {"123456789. Текст", 0, "123456789. Текст"},
    {"{b:}1.{:b} Текст{:b}", 1, "Текст{:b}"},
    {"1.  Текст", 1, " Текст"},
    {"\t  \t 2. Текст", 1, "Текст"},
    {"", 0, ""},
    {" \t ", 0, ""},
    {"Договор", 0, "Договор"},
    {"-{ж:} пункт", 13, "{ж:}пункт"},
    // The opening command of a bold number stays with the text it opens.
    {"{b:}1. Текст{:b}", 1, "{b:}Текст{:b}"},
    {"{u:}{b:}1. Текст{:b}{:u}", 1, "{u:}{b:}Текст{:b}{:u}"},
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
        {"г. Москва, ул. Ленина", 0}, // the head of a contract: no list yet
        {"Б. Петров", 0},
        {"а) первое", 12},
        {"б) второе", 12},
        {"в. третье", 10},
        {"г. четвёртое", 10}, // after "в."
        {"и) далеко", 0},     // too far on
        {"A. Alpha", 9},
        {"B. Beta", 9},
        {"a) alpha", 12},
        {"B) beta", 0}, // another case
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
    EXPECT_EQ(kind, 2);
    kind = 0;
    EXPECT_EQ(DetectTypedNumber(wxString::FromUTF8("Статья 5. Цена"), kind), "5.");
    kind = 0;
    EXPECT_EQ(DetectTypedNumber(wxString::FromUTF8("Договор"), kind), "");
    EXPECT_EQ(kind, 0);
}

} // namespace
} // namespace varek
