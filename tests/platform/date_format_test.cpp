// Tests of date pictures, month and weekday names and the reading of typed dates.
#include "platform/date_format.h"

#include <gtest/gtest.h>

using namespace varek;

namespace {

const DateLocale kEn = DateLocale::English;
const DateLocale kRu = DateLocale::Russian;

TEST(DateFormatTest, Pictures)
{
    struct Case {
        const char* picture;
        DateLocale locale;
        OleDateTime date;
        const char* expected;
    } cases[] = {
        {"d MMMM yyyy", kRu, OleDateTime(2012, 5, 1), "1 мая 2012"},
        {"d MMMM yyyy 'г.'", kRu, OleDateTime(2012, 2, 29), "29 февраля 2012 г."},
        {"MMMM yyyy", kRu, OleDateTime(2012, 2, 29), "февраль 2012"}, // no day: nominative
        {"dddd, MMMM yyyy", kRu, OleDateTime(2012, 5, 1), "вторник, май 2012"},
        {"ddd dd MMM yy", kRu, OleDateTime(2012, 5, 1), "Вт 01 май 12"},
        {"dd.MM.yyyy", kRu, OleDateTime(2012, 1, 5), "05.01.2012"},
        {"d.M.y", kRu, OleDateTime(2005, 1, 5), "5.1.5"},
        {"dddd, MMMM d, yyyy", kEn, OleDateTime(2012, 5, 1), "Tuesday, May 1, 2012"},
        {"M/d/yyyy", kEn, OleDateTime(2012, 12, 31), "12/31/2012"},
        {"dd-MMM-yy", kEn, OleDateTime(2009, 9, 7), "07-Sep-09"},
        {"yyyy-MM-dd", kEn, OleDateTime(812, 3, 4), "812-03-04"},
        {"'Today is' dddd", kEn, OleDateTime(2012, 5, 6), "Today is Sunday"},
        {"d 'o''clock' ''MM''", kEn, OleDateTime(2012, 5, 6), "6 o'clock '05'"},
        {"'dd MMMM' d", kRu, OleDateTime(2012, 5, 6), "dd MMMM 6"},
        {"yyyy g", kRu, OleDateTime(2012, 5, 6), "2012 н. э."},
        {"d MMMM", kEn, OleDateTime::MakeInvalid(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDatePicture(c.date, wxString::FromUTF8(c.picture), c.locale),
                  wxString::FromUTF8(c.expected))
            << c.picture;
}

TEST(DateFormatTest, EveryMonthAndWeekdayInBothLanguages)
{
    const char* genitive[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                              "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    for (int m = 1; m <= 12; ++m) {
        OleDateTime d(2013, m, 10);
        EXPECT_EQ(FormatDatePicture(d, "d MMMM", kRu), "10 " + wxString::FromUTF8(genitive[m - 1]));
        // Every name the formatter writes is read back.
        for (auto locale : {kEn, kRu})
            for (auto form : {MonthForm::Nominative, MonthForm::Genitive, MonthForm::Abbreviated})
                EXPECT_EQ(MatchMonthWord(MonthName(m, locale, form)), m);
    }
    for (int w = 1; w <= 7; ++w)
        for (auto locale : {kEn, kRu})
            for (bool shortName : {false, true})
                EXPECT_EQ(MatchWeekdayWord(WeekdayName(w, locale, shortName)), w);
    EXPECT_EQ(MatchMonthWord(wxString::FromUTF8("ФЕВРАЛЯ")), 2);
    EXPECT_EQ(MatchMonthWord("SEPT"), 9);
    EXPECT_EQ(MatchMonthWord("Mayday"), 0);
    EXPECT_EQ(MonthName(13, kEn), "");
}

TEST(DateFormatTest, LocalePicturesDefaultFirstAndReadBack)
{
    EXPECT_EQ(DefaultDatePicture(kRu, DatePictureForm::Short), "dd.MM.yyyy");
    EXPECT_EQ(DefaultDatePicture(kRu, DatePictureForm::Long),
              wxString::FromUTF8("d MMMM yyyy 'г.'"));
    EXPECT_EQ(DefaultDatePicture(kEn, DatePictureForm::Short), "M/d/yyyy");
    EXPECT_EQ(DefaultDatePicture(kEn, DatePictureForm::Long), "dddd, MMMM d, yyyy");
    // A date written with any picture of a locale reads back in that locale, except the
    // year-first picture with a two-digit year, which no reader can tell from M/d/y.
    const OleDateTime date(2012, 11, 23);
    for (auto locale : {kEn, kRu})
        for (DatePictureForm form : {DatePictureForm::Short, DatePictureForm::Long})
            for (const wxString& picture : LocaleDatePictures(locale, form)) {
                if (picture == "yy/MM/dd")
                    continue;
                wxString text = FormatDatePicture(date, picture, locale);
                DateParseResult r = ParseDateText(text, locale, 1999);
                EXPECT_TRUE(r.ok()) << text;
                EXPECT_DOUBLE_EQ(r.value.GetValue(), date.GetValue()) << text;
            }
}

TEST(DateFormatTest, ParsesWhatUsersType)
{
    struct Case {
        const char* text;
        DateLocale locale;
        int y, m, d, h, mi;
    } cases[] = {
        {"01.01.2012", kRu, 2012, 1, 1, 0, 0},
        {"1.2.12", kRu, 2012, 2, 1, 0, 0},
        {"01.02.1930", kRu, 1930, 2, 1, 0, 0},
        {"1.2.29", kRu, 2029, 2, 1, 0, 0},
        {"1.2.30", kRu, 1930, 2, 1, 0, 0},
        {"01/02/2012", kEn, 2012, 1, 2, 0, 0},
        {"13/02/2012", kEn, 0, 0, 0, 0, 0}, // month 13: never read as the day instead
        {"01/02/2012", kRu, 2012, 2, 1, 0, 0},
        {"01-02-2012", kEn, 2012, 1, 2, 0, 0},
        {"01-02-2012", kRu, 2012, 2, 1, 0, 0},
        // Points put the day first under every locale.
        {"01.03.2027", kEn, 2027, 3, 1, 0, 0},
        {"13.03.2027", kEn, 2027, 3, 13, 0, 0},
        {"1.3.27", kEn, 2027, 3, 1, 0, 0},
        {"01.03", kEn, 1999, 3, 1, 0, 0},
        {"03.13.2027", kEn, 0, 0, 0, 0, 0},
        {"2027-03-01", kEn, 2027, 3, 1, 0, 0},
        {"2012-05-13", kRu, 2012, 5, 13, 0, 0},
        {"2012-05-13", kEn, 2012, 5, 13, 0, 0},
        {"13 May 2012", kEn, 2012, 5, 13, 0, 0},
        {"13th May 2012", kEn, 2012, 5, 13, 0, 0},
        {"13th day of May, 2012", kEn, 2012, 5, 13, 0, 0},
        {"May 13, 2012", kEn, 2012, 5, 13, 0, 0},
        {"Sunday, May 13, 2012", kEn, 2012, 5, 13, 0, 0},
        {"2012 May 13", kRu, 2012, 5, 13, 0, 0},
        {"1 февраля 2012 г.", kRu, 2012, 2, 1, 0, 0},
        {"1 ФЕВРАЛЯ 2012 года", kRu, 2012, 2, 1, 0, 0},
        {"«1» февраля 2012", kRu, 0, 0, 0, 0, 0}, // quotes are the caller's to remove
        {"1 февраль 2012г.", kRu, 2012, 2, 1, 0, 0},
        {"вторник, 1 мая 2012", kRu, 2012, 5, 1, 0, 0},
        {"1-янв-12", kRu, 2012, 1, 1, 0, 0},
        {"May 2012", kEn, 2012, 5, 1, 0, 0},
        {"13 May", kEn, 1999, 5, 13, 0, 0}, // the default year
        {"5/13", kEn, 1999, 5, 13, 0, 0},
        {"13.05", kRu, 1999, 5, 13, 0, 0},
        {"05.2012", kRu, 2012, 5, 1, 0, 0},
        {"  01.01.2012  10:30 ", kRu, 2012, 1, 1, 10, 30},
        {"1/2/2012 10:30 PM", kEn, 2012, 1, 2, 22, 30},
        {"1/2/2012 12:05 am", kEn, 2012, 1, 2, 0, 5},
        {"May 13, 2012 9:00:30", kEn, 2012, 5, 13, 9, 0},
        {"01.01.2012\xc2\xa0", kRu, 2012, 1, 1, 0, 0},
        {"01.05.2012.", kRu, 2012, 5, 1, 0, 0},
        {"01 . 05 . 2012", kRu, 2012, 5, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const wxString text = wxString::FromUTF8(c.text);
        DateParseResult r = ParseDateText(text, c.locale, 1999);
        if (c.y == 0) {
            EXPECT_FALSE(r.ok()) << c.text;
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.text;
        EXPECT_EQ(r.value.GetYear(), c.y) << c.text;
        EXPECT_EQ(r.value.GetMonth(), c.m) << c.text;
        EXPECT_EQ(r.value.GetDay(), c.d) << c.text;
        EXPECT_EQ(r.value.GetHour(), c.h) << c.text;
        EXPECT_EQ(r.value.GetMinute(), c.mi) << c.text;
    }
}

TEST(DateFormatTest, RefusesWhatIsNoDate)
{
    struct Case {
        const char* text;
        DateParseFailure failure;
    } cases[] = {
        {"", DateParseFailure::WrongKind},
        {"   ", DateParseFailure::WrongKind},
        {"hello", DateParseFailure::WrongKind},
        {"2012", DateParseFailure::WrongKind},
        {"May", DateParseFailure::WrongKind},
        {"1 May June 2012", DateParseFailure::WrongKind},
        {"1.2.3.4", DateParseFailure::WrongKind},
        {"1 May 2012 x", DateParseFailure::WrongKind},
        {"1 May 2012 10:30 PM AM", DateParseFailure::WrongKind},
        {"$1,234.50", DateParseFailure::WrongKind},
        {"10 20 30", DateParseFailure::WrongKind},
        {"1,5,2012", DateParseFailure::WrongKind},
        {"01..05.2012", DateParseFailure::WrongKind},
        {".01.05.2012", DateParseFailure::WrongKind},
        {"31.02.2012", DateParseFailure::OutOfRange},
        {"32 May 2012", DateParseFailure::OutOfRange},
        {"13.13.2012", DateParseFailure::OutOfRange},
        {"1.1.0012", DateParseFailure::OutOfRange},
        {"01.01.2012 25:00", DateParseFailure::OutOfRange},
        {"01.01.2012 13:00 PM", DateParseFailure::OutOfRange},
        {"123456.1.1", DateParseFailure::OutOfRange},
    };
    for (const auto& c : cases) {
        DateParseResult r = ParseDateText(wxString::FromUTF8(c.text), kRu, 2000);
        EXPECT_EQ(r.failure, c.failure) << c.text;
        EXPECT_FALSE(r.value.IsValid()) << c.text;
    }
    // The day value a failure leaves tells the two kinds apart.
    EXPECT_EQ(ParseDateTime("nonsense", kEn).GetValue(), 0.0);
    EXPECT_EQ(ParseDateTime("31.02.2012", kRu).GetValue(), -1.0);
}

TEST(DateFormatTest, TellsADateWhoseDayAndMonthCouldChangePlaces)
{
    struct Case {
        const char* text;
        DateLocale locale;
        bool twoWays;
    } cases[] = {
        {"01.03.2027", kEn, true},  {"01.03.2027", kRu, true},    {"1/3/27", kEn, true},
        {"01.03", kRu, true},       {"13.03.2027", kEn, false},   {"03.03.2027", kEn, false},
        {"2027-03-01", kEn, false}, {"1 March 2027", kEn, false}, {"31.02.2027", kRu, false},
        {"12/31/2027", kEn, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDateText(c.text, c.locale, 2000).readTwoWays, c.twoWays) << c.text;
    }
}

TEST(DateFormatTest, DatesInFiguresAreReadInTheOrderOfTheUsersShortPicture)
{
    struct Case {
        const char* picture;
        DateLocale locale;
        const char* text;
        int m, d; // 0: no date
    } cases[] = {
        // The picture's own separator, its own order.
        {"dd/MM/yyyy", kEn, "15/12/2026", 12, 15},
        {"dd/MM/yyyy", kEn, "03/12/2026", 12, 3},
        {"dd/MM/yyyy", kEn, "12/15/2026", 0, 0},
        {"d-M-yy", kEn, "3-12-26", 12, 3},
        {"dd/MM/yyyy", kEn, "03-12-2026", 12, 3}, // slashes and dashes go together
        {"MM/dd/yyyy", kRu, "12/03/2026", 12, 3},
        {"MM.dd.yyyy", kEn, "12.03.2026", 12, 3},
        // Other separators keep their order.
        {"dd/MM/yyyy", kEn, "03.12.2026", 12, 3},
        {"MM.dd.yyyy", kEn, "03/12/2026", 3, 12},
        {"dd.MM.yyyy", kEn, "03/12/2026", 3, 12},
        // Pictures without a day and a month in figures, or starting with the year, keep the
        // locale's order.
        {"d MMMM yyyy", kEn, "03/12/2026", 3, 12},
        {"dddd, MMMM d, yyyy", kRu, "03/12/2026", 12, 3},
        {"yyyy/dd/MM", kEn, "03/12/2026", 3, 12},
        {"yyyy-MM-dd", kRu, "03/12/2026", 12, 3},
        {"'MM/dd' d/M", kEn, "03/12/2026", 12, 3}, // quoted text is no part of the order
        {"", kEn, "03/12/2026", 3, 12},
    };
    for (const auto& c : cases) {
        const DateReading reading(c.locale, c.picture);
        const DateParseResult r = ParseDateText(c.text, reading, 2000);
        if (c.m == 0) {
            EXPECT_FALSE(r.ok()) << c.picture << " " << c.text;
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.picture << " " << c.text;
        EXPECT_EQ(r.value.GetMonth(), c.m) << c.picture << " " << c.text;
        EXPECT_EQ(r.value.GetDay(), c.d) << c.picture << " " << c.text;
    }
    // What the program writes with any numeric picture it reads back as the same day.
    const OleDateTime date(2026, 12, 3);
    for (const char* picture : {"dd/MM/yyyy", "d/M/yyyy", "MM/dd/yyyy", "M/d/yy", "dd-MM-yyyy",
                                "MM.dd.yyyy", "d.M.yyyy", "yyyy/MM/dd", "yyyy-MM-dd"}) {
        for (auto locale : {kEn, kRu}) {
            const wxString text = FormatDatePicture(date, picture, locale);
            EXPECT_DOUBLE_EQ(ParseDateTime(text, DateReading(locale, picture)).GetValue(),
                             date.GetValue())
                << picture << " " << text;
        }
    }
}

TEST(DateFormatTest, TimeAloneIsOnTheEpochDay)
{
    DateParseResult r = ParseDateText("18:00", kEn, 2000);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(r.value.GetValue(), 0.75);
}

} // namespace
