// The program's two date locales: month and weekday names, date pictures, and the reading of
// typed dates (DateReading, ParseDateText).
#pragma once

#include <vector>

#include <wx/string.h>

#include "platform/ole_date.h"

namespace varek {

// The two locales the program speaks. Everything here is built in: installed system locales
// are never consulted (a machine may have none but C.UTF-8).
enum class DateLocale { English, Russian };

enum class MonthForm {
    Nominative,  // "May", "май"
    Genitive,    // "May", "мая": Russian after a day number ("1 мая 2012")
    Abbreviated, // "May", "май"; "Jan", "янв"
};

// month 1 to 12; an out-of-range month gives "".
wxString MonthName(int month, DateLocale locale, MonthForm form = MonthForm::Nominative);
// dayOfWeek 1 Sunday to 7 Saturday, as OleDateTime::GetDayOfWeek; out of range gives "".
// English names are capitalised ("Monday"), Russian full names are lower case
// ("понедельник") and the short ones capitalised ("Пн").
wxString WeekdayName(int dayOfWeek, DateLocale locale, bool abbreviated = false);

// The month (1 to 12) a word names in either language and any form: full, genitive, short
// ("Jan", "Sept", "янв", "сент"), without regard to letter case; 0 when it names none.
int MatchMonthWord(const wxString& word);
// The weekday (1 Sunday to 7 Saturday) an English or Russian word names, full or short; or 0.
int MatchWeekdayWord(const wxString& word);

// Lower case of ASCII and Cyrillic letters without the C library's locale.
wchar_t LowerLetter(wchar_t c);

// Which of the user's two date pictures a date is written in.
enum class DatePictureForm {
    // The one the user chose for dates without a format of their own (g_ChosenDateForm,
    // DateSettings::chosenForm); only a reader of the user's settings resolves it.
    Chosen = -1,
    // The short picture ("dd.MM.yyyy").
    Short = 0,
    // The long picture ("d MMMM yyyy 'г.'").
    Long = 1,
};

// The date pictures each locale offers in `form`, its default first: the long ones for Long,
// the short ones for Short (and for Chosen, which only the user's settings can resolve).
const std::vector<wxString>& LocaleDatePictures(DateLocale locale, DatePictureForm form);
inline const wxString& DefaultDatePicture(DateLocale locale, DatePictureForm form)
{
    return LocaleDatePictures(locale, form).front();
}

// Formats a date with a Windows-style date picture:
//   d dd        day, without / with a leading zero
//   ddd dddd    weekday, short / full
//   M MM        month number, without / with a leading zero
//   MMM MMMM    month name, short / full (Russian full names take the genitive when the
//               picture also holds a day number, d or dd: "d MMMM yyyy" gives "1 мая 2012")
//   y yy yyyy   year: last two digits without / with a leading zero, full year (yyy as yyyy)
//   g gg        era ("A.D.", "н. э.")
//   '...'       literal text; '' inside or outside quotes is one apostrophe
// Every other character is copied. An invalid date gives "".
wxString FormatDatePicture(const OleDateTime& date, const wxString& picture, DateLocale locale);
// The same, appending to `out` (no temporary strings on the hot path).
void AppendDatePicture(wxString& out, const OleDateTime& date, const wxString& picture,
                       DateLocale locale);

// Why a text did not parse. The day value a failed parse leaves follows the old platform:
// 0 for a text that is no date at all, -1 for a date whose parts are out of range.
enum class DateParseFailure { None, WrongKind, OutOfRange };

struct DateParseResult {
    OleDateTime value = OleDateTime::MakeInvalid(0);
    DateParseFailure failure = DateParseFailure::WrongKind;
    // The year, month and day as read, also when they name no day of the calendar (31
    // February); 0 when no date was read that far (no date form, a time out of range).
    int year = 0;
    int month = 0;
    int day = 0;
    // An all-numeric date whose day and month could change places and still name a day
    // ("01.03.2027": 1 March, or 3 January to a reader used to month-first dates).
    bool readTwoWays = false;
    bool ok() const { return failure == DateParseFailure::None; }
};

// Which of day and month comes first in an all-numeric date. Points write day.month and
// slashes and dashes follow the locale (English month/day, Russian day/month), unless the
// user's short date picture writes day and month with that separator the other way round:
// the program then reads back what it writes ("dd/MM/yyyy" makes "15/12/2026" the 15th of
// December under English settings, as the user sees it on every page).
struct DateReading {
    // The locale's order (implicit, so that a locale reads as it always did).
    DateReading(DateLocale locale); // NOLINT(google-explicit-constructor)
    // The order of `shortPicture` for the separator it writes between a numeric day and month
    // (a picture with no such pair, or that starts with the year, keeps the locale's order;
    // slashes and dashes go together).
    DateReading(DateLocale locale, const wxString& shortPicture);

    DateLocale locale;
    bool pointDayFirst = true;
    bool slashDayFirst = false; // also dashes
};

// Reads a date (and optionally a time of day) typed by a user. `defaultYear` is used when the
// text names no year ("13 May"); `reading` decides the order of day and month in figures.
//
// Grammar (blanks are spaces, tabs and no-break spaces; letter case is ignored):
//   text     := blank* [noise*] date [sep* time] [noise*] blank*  |  blank* time blank*
//   date     := numeric | named
//   numeric  := num dsep num [dsep num] [dsep]                dsep := blank* ('.' | '/' | '-')
//   blank*
//               3 numbers: y-M-d when the first has 3 or 4 digits; else d.M.y when the
//                 first separator is '.', whatever the locale, and with '/' or '-' the
//                 locale's order (English M/d/y, Russian d/M/y); a month over 12 is out of
//                 range, never read as the day; 2 numbers: M/y when one has 3 or 4 digits,
//                 else day and month in `defaultYear`, ordered as for 3 numbers
//   named    := an order of one month word, at most two numbers and noise, separated by
//               blanks, ',', '.', '-', '/': a number of 3 or 4 digits or above 31 is the
//               year, a number with an ordinal suffix (st, nd, rd, th) is the day, otherwise
//               the first number is the day and the second the year; a month and a year
//               alone mean the 1st of the month
//   time     := h ':' mm [':' ss] [blank* ('AM' | 'PM')]
//   noise    := weekday name [',' | '.'] | "г" ['.'] | "год" | "года" | "day" | "of" | "the"
//   num      := digit+ ; years of two digits are 1930 to 2029 (00 to 29 in this century)
// Anything else is no date (WrongKind); a recognised form with an impossible day, month,
// year (outside 100 to 9999) or time is OutOfRange.
DateParseResult ParseDateText(const wxString& text, const DateReading& reading, int defaultYear);

// ParseDateText with this year as the default year. On failure the result is invalid and
// holds the day value 0 (WrongKind) or -1 (OutOfRange).
OleDateTime ParseDateTime(const wxString& text, const DateReading& reading);

} // namespace varek
