// Text helpers shared by the interpreter, the dialogs, the interview and the database code,
// and the user's locale and date reading.
#pragma once

// Text utilities shared by the interpreter, the dialogs, the interview and the database code.
// Every function takes its text by value and returns a new value. Indexes count characters
// from 0. Letter classes and case mapping are the C library's wide-character functions
// (the program runs with a UTF-8 character type, so Cyrillic and Latin letters both count);
// white space is what iswspace accepts, a blank is the space character.

#include <cstddef>
#include <string_view>

#include <wx/string.h>

#include "platform/date_format.h"
#include "platform/text_primitives.h"

namespace varek {

// The locale in which the user reads and writes dates: the environment's, read once (tests may
// set it). There is no date language among the settings.
DateLocale GetUserLocale();
void SetUserLocale(DateLocale locale);
// How the user's dates in figures are read: the user's locale and the short date picture in use
// (g_ShortDateFormat; the locale's order until a picture is in use).
DateReading GetUserDateReading();
// The environment's date locale: the first of LC_ALL, LC_TIME and LANG that is set and not
// empty decides, Russian when it begins with "ru", else English; English when none is set.
DateLocale DateLocaleOfEnvironment(const char* lcAll, const char* lcTime, const char* lang);

// Asked by the file-type association code; this system is always a modern one.
bool IsVistaOrLater();

// The number in the text, read without validation: optional sign, digits, '.', digits. Any
// other character counts as its code minus 48 (callers pass texts that FindNumberEnd
// accepted).
double StringToDouble(const wxString& text);
// The same reading of a narrow text (the calculator's number tokens).
double AsciiToDouble(std::string_view text);

// The same reading of `length` characters given one at a time, digits read one by one, as
// stored figures were computed: `at(i)` is the code of character i. The characters are asked
// for in order; one may be asked for again.
template <typename At> double ReadDouble(size_t length, At at)
{
    size_t i = 0;
    bool negative = false;
    if (length > 0 && (at(0) == '-' || at(0) == '+')) {
        negative = at(0) == '-';
        i = 1;
    }
    double whole = 0;
    for (; i < length && at(i) != '.'; ++i) {
        whole = whole * 10 + (static_cast<double>(at(i)) - 48);
    }
    double fraction = 0;
    double divisor = 1;
    if (i < length) {
        for (++i; i < length; ++i) {
            fraction = fraction * 10 + (static_cast<double>(at(i)) - 48);
            divisor *= 10;
        }
    }
    double value = whole + fraction / divisor;
    return negative ? value * -1.0 : value;
}

// Index of the first '(' (which 0) or ')' (which 1) outside double quotes, searching from the
// start or, when `backward`, from the end; -1 when none.
int FindParenOutsideQuotes(const wxString& text, int which, bool backward);

// Index of the last character of a number token ("1,234.56", "$5", "-3") that begins at
// `start` in the text with its double quotes removed; -1 when no number begins there. A blank
// or a no-break space between groups of digits ("1 234 567,89") and points between groups of
// three digits ("1.234.567,89") belong to the number.
int FindNumberEnd(const wxString& text, int start);
// Whether the blank (a space or a no-break space) at index i of the text stands between
// groups of digits: one to three digits in front of it, exactly three behind.
bool IsGroupSpaceAt(const wxString& text, size_t i);

// How a word typed in a field is capitalised, after leading white space.
enum class Capitalization {
    // Shorter than 3 characters, not beginning with an upper-case letter, or holding one of
    // " ' * , / \ (no word to mend).
    None = 0,
    // Two capitals and a lower-case third letter ("MOscow"): the second capital is a slip.
    TwoCapitals = 1,
    // Any other text beginning with an upper-case letter.
    Capitalized = 2,
};
Capitalization GetCapitalization(const wxString& text);

// The text without the English weekday names (exact case), then without trailing and leading
// commas, then without trailing and leading white space.
wxString RemoveWeekdayNames(const wxString& text);

// The trimmed text up to its first blank.
wxString GetFirstWord(const wxString& text);

// The text trimmed of blanks, runs of blanks made one, each blank replaced by '|'.
wxString SpacesToBars(const wxString& text);

// True when the text reads as a date in the user's locale ("Monday, 5 March 2012"), with its
// figures in the order of `reading` (by default the user's).
bool IsDateText(const wxString& text, const DateReading& reading);
bool IsDateText(const wxString& text);

// Checks a name of a variable, table or field; shows "Wrong name" and returns false when it is
// not valid (or, with `noDigits`, holds a digit).
bool IsValidVariableName(const wxString& name, bool noDigits);

// English title case: "the lord of the rings" gives "The Lord of the Rings", "well-known"
// gives "Well-Known"; a leading double quote or apostrophe is kept once.
wxString TitleCaseEnglish(const wxString& text);

bool IsDigitChar(wxUniChar c);

// Index of the first ',' outside double quotes that has a next character which is not a digit
// (the comma of "1,5" and a comma at the end are not list commas); -1 when none.
int FindListComma(const wxString& text);

// Trailing white space and trailing digits removed, never the first character:
// "Table12" gives "Table", "123" gives "1".
wxString StripTrailingDigits(const wxString& text);

// The value of the trailing digits, the first character excluded ("Table12" 12, "12" 2,
// "7" 0); 0 when there are none.
int ParseTrailingNumber(const wxString& text);

// The minor part of an amount as two characters: "" gives "00", "5" gives "50", longer texts
// are cut to two.
wxString PadTwoDigits(const wxString& text);

} // namespace varek
