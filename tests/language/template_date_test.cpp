// Tests of the template language's dates: reading, pictures, arithmetic and words.
#include "language/template_date.h"

#include <gtest/gtest.h>

#include "core/text_utils.h"
#include "tests/support/utf8.h"

using namespace varek;
using varek::testing::U;

namespace {

DateSettings Settings(DateLocale locale)
{
    DateSettings s;
    s.locale = locale;
    s.shortPicture = DefaultDatePicture(locale, DatePictureForm::Short);
    s.longPicture = DefaultDatePicture(locale, DatePictureForm::Long);
    return s;
}

TEST(TemplateDateTest, ReadsDatesTypedInTemplates)
{
    const struct {
        const char* text;
        DateLocale locale;
        int y, m, d;
    } cases[] = {
        {"13th day of May 2012", DateLocale::English, 2012, 5, 13},
        {"1st day of June, 2012", DateLocale::English, 2012, 6, 1},
        {"1 февраля 2012 г.", DateLocale::Russian, 2012, 2, 1},
        {"1 Февраля 2012 года", DateLocale::Russian, 2012, 2, 1},
        {"\"05.03.2010\"", DateLocale::Russian, 2010, 3, 5},
        {"Monday, 5 March 2012", DateLocale::English, 2012, 3, 5},
        {"5&nbsp;March&nbsp;2012", DateLocale::English, 2012, 3, 5},
        {"no date", DateLocale::English, -1, -1, -1},
    };
    for (const auto& c : cases) {
        const TemplateDate date(U(c.text), c.locale);
        EXPECT_EQ(date.dateTime.GetYear(), c.y) << c.text;
        EXPECT_EQ(date.dateTime.GetMonth(), c.m) << c.text;
        EXPECT_EQ(date.dateTime.GetDay(), c.d) << c.text;
    }
}

TEST(TemplateDateTest, DateVariables)
{
    const struct {
        int day;
        const char* name;
        const char* expected;
    } cases[] = {
        {1, "DAY", "01"},
        {1, "DAYTH", "1st"},
        {1, "DAYINWORDS", "first"},
        {1, "MONTH", "05"},
        {1, "MONTHINWORDS", "May"},
        {1, "YEAR", "2012"},
        {1, "year", "2012"},
        {1, "Year", "2012"},
        {1, "DAYOFWEEK", "tuesday"},
        {1, "Day", ""},
        {1, "MONTHS", ""},
        {2, "DAYTH", "2nd"},
        {3, "DAYTH", "3rd"},
        {4, "DAYTH", "4th"},
        {11, "DAYTH", "11th"},
        {12, "DAYTH", "12th"},
        {13, "DAYTH", "13th"},
        {21, "DAYTH", "21st"},
        {22, "DAYTH", "22nd"},
        {23, "DAYTH", "23rd"},
        {31, "DAYTH", "31st"},
        {22, "DAYINWORDS", "twenty-second"},
        {31, "DAYINWORDS", "thirty-first"},
        {6, "DAYOFWEEK", "sunday"},
    };
    for (const auto& c : cases) {
        TemplateDate date;
        date.SetDate(OleDateTime(2012, 5, c.day));
        EXPECT_EQ(date.GetDateVariable(c.name), c.expected) << c.day << " " << c.name;
    }
    TemplateDate invalid(U("nonsense"), DateLocale::English);
    EXPECT_EQ(invalid.FormatYear(), "-1");
    for (const char* name : {"DAY", "DAYTH", "DAYINWORDS", "MONTH", "MONTHINWORDS", "DAYOFWEEK"})
        EXPECT_EQ(invalid.GetDateVariable(name), "") << name;
}

TEST(TemplateDateTest, FormatDateWithThePictures)
{
    const DateSettings en = Settings(DateLocale::English);
    const DateSettings ru = Settings(DateLocale::Russian);
    DateSettings ruLongDefault = ru;
    ruLongDefault.chosenForm = DatePictureForm::Long;
    const struct {
        const char* text;
        DatePictureForm form;
        const DateSettings* settings;
        const char* expected;
    } cases[] = {
        {"01.05.2012", DatePictureForm::Short, &ru, "01.05.2012"},
        {"01.05.2012", DatePictureForm::Long, &ru, "1 мая 2012 г."},
        {"1 февраля 2012 г.", DatePictureForm::Long, &ru, "1 февраля 2012 г."},
        {"01.05.2012", DatePictureForm::Chosen, &ru, "01.05.2012"},
        {"01.05.2012", DatePictureForm::Chosen, &ruLongDefault, "1 мая 2012 г."},
        {"13th day of May 2012", DatePictureForm::Long, &en, "Sunday, May 13, 2012"},
        {"13th day of May 2012", DatePictureForm::Short, &en, "5/13/2012"},
        // No day is made up for a text that names none.
        {"", DatePictureForm::Short, &en, ""},
        {" ", DatePictureForm::Long, &ru, ""},
        {"soon", DatePictureForm::Long, &en, "<FONT COLOR=RED>soon</FONT>"},
        {"15/12/2026", DatePictureForm::Short, &en, "<FONT COLOR=RED>15/12/2026</FONT>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDate(U(c.text), c.form, *c.settings), U(c.expected)) << c.text;
}

TEST(TemplateDateTest, DateArithmetic)
{
    const DateSettings ru = Settings(DateLocale::Russian);
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"до ¶01.01.2012¶+10 дней", "до ¶11.01.2012¶ дней"},
        {"¶01.01.2012¶ - 10", "¶22.12.2011¶"},
        {"¶\"01.01.2012\"¶*1", "¶02.01.2012¶"},
        {"¶01.03.2012¶/1", "¶29.02.2012¶"},
        {"¶1 мая 2012 г.¶+31", "¶1 июня 2012 г.¶"}, // a month name keeps the long picture
        {"¶01.01.2012¶+x", ""},
        {"¶01.01.2012¶", ""},
        {"¶01.01.2012¶ ^ 2", ""},
        {"¶01.01.2012 + 10", ""},
        {"01.01.2012 + 10", ""},
        {"¶nonsense¶+1", "<FONT COLOR=RED>nonsense+1</FONT>"}, // no date to move
        {"¶05.01.2012¶ +\t5 дней", "¶10.01.2012¶ дней"},
        {"\"а\" ¶01.01.2012¶+1\"", "а ¶02.01.2012¶"},
        // Past the last representable day the sum is shown undone; before the year 1000 the
        // year keeps its three digits.
        {"¶31.12.9999¶+1", "<FONT COLOR=RED>31.12.9999+1</FONT>"},
        {"x ¶1 мая 2012 г.¶ - 3000000 y", "x <FONT COLOR=RED>1 мая 2012 г.-3000000</FONT> y"},
        {"¶01.01.1000¶-1", "¶31.12.999¶"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyDateArithmetic(U(c.expression), ru), U(c.expected)) << c.expression;

    const DateSettings en = Settings(DateLocale::English);
    EXPECT_EQ(ApplyDateArithmetic(U("¶01/31/2012¶+1"), en), U("¶2/1/2012¶"));
}

TEST(TemplateDateTest, DatesInWordsAndDayNumbers)
{
    SetUserLocale(DateLocale::Russian);
    EXPECT_EQ(FormatDateInWords("01.01.2012", Transformation::None, DateLocale::Russian),
              "first day of January, 2012");
    EXPECT_EQ(FormatDateInWords("01.01.2012", Transformation::FirstCapital, DateLocale::Russian),
              "First day of January, 2012");
    EXPECT_EQ(FormatDateInWords(U("¶22.03.2012¶"), Transformation::None, DateLocale::Russian),
              "twenty-second day of March, 2012");
    EXPECT_EQ(FormatDateInWords("not  a   date", Transformation::None, DateLocale::Russian),
              "not a date");
    SetUserLocale(DateLocale::English);
    EXPECT_EQ(FormatDateInWords("May 13, 2012", Transformation::None, DateLocale::English),
              "thirteenth day of May, 2012");

    const struct {
        const char* text;
        DateLocale locale;
        const char* expected;
    } cases[] = {
        {"1 January 2012", DateLocale::English, "40909"},
        {"01.01.2012", DateLocale::Russian, "40909"},
        {"1 февраля 2012 г.", DateLocale::Russian, "40940"},
        {"Sunday, 30 December 1899", DateLocale::English, "0"},
        {"29.12.1899", DateLocale::Russian, "-1"},
        {"nonsense", DateLocale::English, "0"},
        {"31.02.2012", DateLocale::Russian, "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateToDayNumber(U(c.text), c.locale), c.expected) << c.text;
}

} // namespace

// A date typed in the interview is refused only when it is written as a date and names no day
// of the calendar; every form the reader takes stays accepted, and so does a text that is no
// date form at all.
TEST(TemplateDateTest, ImpossibleDatesAndWhy)
{
    const DateLocale ru = DateLocale::Russian;
    const DateLocale en = DateLocale::English;
    const struct {
        const char* text;
        DateLocale locale;
        const char* reason; // nullptr: accepted
    } cases[] = {
        // Real days, in the forms the reader takes.
        {"29.02.2024", ru, nullptr},
        {"31.12.9999", ru, nullptr},
        {"01.01.100", ru, nullptr},
        {"1.3.24", ru, nullptr},
        {"5/3/2024", ru, nullptr},
        {"05-03-2024", ru, nullptr},
        {"2024-02-29", ru, nullptr},
        {"15.03", ru, nullptr},
        {"29 февраля 2024 г.", ru, nullptr},
        {"1 марта 2024 года", ru, nullptr},
        {"13th day of May 2012", en, nullptr},
        {"02/29/2024", en, nullptr},
        // No date form at all: left as typed.
        {"", ru, nullptr},
        {"   ", ru, nullptr},
        {"«__» ________ 20__ г.", ru, nullptr},
        {"по соглашению сторон", ru, nullptr},
        {"{ДатаДоговора}", ru, nullptr},
        {"2024", ru, nullptr},
        // Written as dates, naming no day.
        {"31.02.2024", ru, "February 2024 has 29 days."},
        {"30.02.2024", ru, "February 2024 has 29 days."},
        {"29.02.2023", ru, "February 2023 has 28 days."},
        {"31.04.2024", ru, "April 2024 has 30 days."},
        {"32.01.2024", ru, "January 2024 has 31 days."},
        {"00.01.2024", ru, "There is no day 0."},
        {"13.13.2024", ru, "There is no month 13."},
        // Points put the day first: a thirteenth month is never taken for the day instead.
        {"01.13.2024", ru, "There is no month 13."},
        {"01.13.2024", en, "There is no month 13."},
        {"12/13/2024", ru, "There is no month 13."},
        {"15.00.2024", ru, "There is no month 0."},
        {"31.02.2024 г.", ru, "February 2024 has 29 days."},
        {"31 февраля 2024 года", ru, "February 2024 has 29 days."},
        {"2023-02-29", ru, "February 2023 has 28 days."},
        {"01.01.0099", ru, "The year must be between 100 and 9999."},
        {"02/30/2024", en, "February 2024 has 29 days."},
        {"31.02.2024", en, "February 2024 has 29 days."},
        {"04/31/2024", en, "April 2024 has 30 days."},
        {"01.01.20245", ru, ""},
    };
    for (const auto& c : cases) {
        const std::optional<wxString> reason = ImpossibleDateReason(U(c.text), c.locale);
        if (c.reason == nullptr) {
            EXPECT_FALSE(reason.has_value()) << c.text << ": " << reason.value_or("");
        } else {
            ASSERT_TRUE(reason.has_value()) << c.text;
            EXPECT_EQ(*reason, U(c.reason)) << c.text;
        }
    }
}
