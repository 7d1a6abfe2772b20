// TemplateDate and the formatting of dates for the template language.
#pragma once

#include <optional>

#include <wx/string.h>

#include "core/date_picture.h"
#include "core/text_utils.h"
#include "declension/declension_codes.h"
#include "language/command_codes.h"
#include "language/format_code.h"
#include "platform/date_format.h"
#include "platform/ole_date.h"

namespace varek {

// How a day of the month is written.
enum class DayForm {
    Digits, // two digits ("05")
    Suffix, // with an English suffix ("5th", "21st")
    Words,  // the English ordinal word ("fifth")
};

// A date value of a template with the parts a template can ask for ("DAY", "MONTHINWORDS",
// ...). Texts are read leniently: "13th day of May 2012", "1 февраля 2012 г.", "01.05.2012".
class TemplateDate {
public:
    // The current local date and time.
    TemplateDate();
    // The date read from a text (SetFromText); an unreadable text leaves the date invalid.
    TemplateDate(const wxString& text, const DateReading& reading = GetUserDateReading());
    virtual ~TemplateDate() = default;

    void SetDate(const OleDateTime& date) { dateTime = date; }
    // Removes double quotes, "th/st/nd/rd day of", "г.", "года", "&nbsp;" and English weekday
    // names, reads "февраля" as "февраль", and parses the rest as `reading` says.
    void SetFromText(const wxString& text, const DateReading& reading = GetUserDateReading());

    // The year's digits; "-1" for an invalid date.
    wxString FormatYear() const;
    // "January" ... "December"; "" for an invalid date.
    wxString GetMonthName() const;
    // "sunday" ... "saturday", lower case; "" for an invalid date.
    wxString GetWeekdayName() const;
    // The day in `form`; "" for an invalid date.
    wxString FormatDay(DayForm form) const;
    // "DAY", "DAYTH", "DAYOFWEEK", "DAYINWORDS", "MONTH", "MONTHINWORDS", "YEAR", "year",
    // "Year" (exact); any other name gives "".
    wxString GetDateVariable(const wxString& name) const;

    OleDateTime dateTime;
};

// What the date services need to know of the user's settings: the locale and the long and
// short date pictures (the settings' current choices), and the form a date without its own
// format takes (Short or Long; DatePictureForm::Chosen stands for it).
struct DateSettings {
    DateLocale locale = DateLocale::English;
    wxString shortPicture = DefaultDatePicture(DateLocale::English, DatePictureForm::Short);
    wxString longPicture = DefaultDatePicture(DateLocale::English, DatePictureForm::Long);
    DatePictureForm chosenForm = DatePictureForm::Short;

    // Dates in figures are read in the order the short picture writes them.
    DateReading Reading() const { return DateReading(locale, shortPicture); }
};

// The picture a date format code asks for: LongDate the long one, any other the short one.
constexpr DatePictureForm PictureFormOf(FormatCode code)
{
    return code == FormatCode::LongDate ? DatePictureForm::Long : DatePictureForm::Short;
}

// The date formatted with a picture: the long one, the short one, or (Chosen) the one
// settings.chosenForm chooses. An invalid date gives "".
wxString FormatDate(const OleDateTime& date, DatePictureForm form, const DateSettings& settings);
// The date a text names, formatted so. No day is made up: a blank text gives "", a text that
// names no date comes back as a failing expression shows ("<FONT COLOR=RED>soon</FONT>").
wxString FormatDate(const wxString& text, DatePictureForm form, const DateSettings& settings);

// The date in Russian whatever the user's locale, as a field in a grammatical case prints it:
// the picture as FormatDate; the user's pictures when the user's locale is Russian, else the
// Russian defaults ("1 марта 2027 г.", "01.03.2027"). An invalid date gives "".
wxString FormatRussianDate(const OleDateTime& date, DatePictureForm form,
                           const DateSettings& settings);

// Russian month (1 to 12) and weekday (1 Sunday to 7) names, lower case, in a field's case
// (None, or any code outside the seven, the nominative): "марта", "мартом"; "среду". Out of
// range gives "".
wxString RussianMonthInCase(int month, FieldCaseCode fieldCase);
wxString RussianWeekdayInCase(int dayOfWeek, FieldCaseCode fieldCase);

// Date arithmetic on a date marked with U+00B6 on both sides: "¶01.01.2012¶ + 10 rest" gives
// "¶<11 January 2012 in the short picture>¶ rest" ("+" and "*" add days, "-" and "/" take
// them away; a date written with a month name keeps the long picture). "" when the expression
// holds no such arithmetic. A marked text that is no date, and a sum that leaves the calendar
// (past 31.12.9999, before the year 100), give the sum undone in red: "<FONT COLOR=RED>
// 31.12.9999+1</FONT>", never a stand-in date.
wxString ApplyDateArithmetic(const wxString& expression, const DateSettings& settings);

// Whether the text holds a date written in figures that does not exist ("30.02.2024",
// "32.01.2024", "29.02.2023"): day, month and a four-digit year between points.
bool HasImpossibleFigureDate(const wxString& text);

// Whether a date typed by a user is written as a date but names no day of the calendar, read
// as TemplateDate reads it: nothing when it is a date, and nothing either for a text that is no
// date form at all (free text, a blank form to fill in by hand, a template field: left as typed);
// otherwise why, in one sentence ("February 2024 has 29 days.", "There is no month 13."), or
// an empty text when there is no more to say (a time of day out of range).
std::optional<wxString> ImpossibleDateReason(const wxString& text,
                                             const DateReading& reading = GetUserDateReading());

// The date a typed answer is read as, when it is written in figures whose day and month could
// change places and still name a day ("01.03.2027": 1 March, or 3 January to a reader used to
// the other order); nothing for any other text. Read as TemplateDate reads it.
std::optional<OleDateTime> DateReadTwoWays(const wxString& text,
                                           const DateReading& reading = GetUserDateReading());

// A date text in English words: "01.01.2012" gives "first day of January, 2012"; letter case
// FirstCapital capitalises each part ("First day of January, 2012"). Other texts come back with
// double blanks reduced.
wxString FormatDateInWords(const wxString& text, Transformation letterCase,
                           const DateReading& reading = GetUserDateReading());
// The date in English words so ("first day of January, 2012"); "" for an invalid date.
wxString DateInWords(const OleDateTime& date, Transformation letterCase);

// The serial day number of a date text ("1 January 2012" gives "40909"); an unreadable text
// gives "0" (no date at all) or "-1" (a date out of range).
wxString DateToDayNumber(const wxString& text, const DateReading& reading = GetUserDateReading());

} // namespace varek
