// The value formatters as the interpreter calls them, each with the user's formats.
#pragma once

#include <functional>
#include <optional>

#include <wx/string.h>

#include "core/date_picture.h"
#include "declension/declension_codes.h"
#include "language/command_codes.h"
#include "language/format_code.h"
#include "language/template_date.h"
#include "platform/ole_date.h"

namespace varek {

class UserFormats;
struct DateSettings;

// The value formatters as the interpreter calls them: each takes the user's formats (the
// options' marks and the user's locale), and hands the work to the formatter modules. One place
// where the interpreter meets the formatters.
namespace formats {

// --- numbers ------------------------------------------------------------------------------
wxString IntegerPart(const wxString& value, const UserFormats& userFormats);
wxString FractionPart(const wxString& value, const UserFormats& userFormats);
wxString GroupedNumber(const wxString& value, const UserFormats& userFormats);
wxString Currency(const wxString& value, const UserFormats& userFormats);
// Words of a number; `russian` as the command's language. Russian words are written in the
// field's case (`fieldCase`, None the nominative); English words ignore it.
wxString NumberInWords(const wxString& value, bool russian, const UserFormats& userFormats,
                       FieldCaseCode fieldCase = FieldCaseCode::None);
// An amount of money in words (Russian or English), Russian ones in the field's case.
wxString AmountInWords(const wxString& value, bool russian, const UserFormats& userFormats,
                       FieldCaseCode fieldCase = FieldCaseCode::None);
// English words of the whole part, the fraction as written (the years in words).
wxString EnglishYearWords(const wxString& value, const UserFormats& userFormats);
// An ordinal in figures ("21st"; Russian "21-го" in the field's case) and in words
// ("twenty-first"; Russian "двадцать первого").
wxString OrdinalWithSuffix(const wxString& value, bool russian, const UserFormats& userFormats,
                           FieldCaseCode fieldCase = FieldCaseCode::None);
wxString OrdinalInWords(const wxString& value, bool russian, const UserFormats& userFormats,
                        FieldCaseCode fieldCase = FieldCaseCode::None);

// --- dates ----------------------------------------------------------------------------------
// The date a text names ("13th day of May 2012", "1 февраля 2012 г."); invalid when none.
OleDateTime DateFromText(const wxString& value, const UserFormats& userFormats);
// The long picture, the short one, or (Chosen) the user's default choice.
wxString FormatDate(const wxString& value, DatePictureForm form, const UserFormats& userFormats);
wxString FormatDate(const OleDateTime& date, DatePictureForm form, const UserFormats& userFormats);
wxString DateInWords(const wxString& value, Transformation transformation,
                     const UserFormats& userFormats);
wxString DateInWords(const OleDateTime& date, Transformation transformation);
// The settings as the interpreter read them for the text being expanded.
wxString ApplyDateArithmetic(const wxString& expression, const DateSettings& settings);
wxString DateToDayNumber(const wxString& value, const UserFormats& userFormats);
// The day in `form`: "05", "5th", "fifth".
wxString FormatDay(const OleDateTime& date, DayForm form);
wxString WeekdayName(const OleDateTime& date);
wxString MonthName(const OleDateTime& date);
// A date in Russian, as a field in a grammatical case prints it: the picture as FormatDate; the
// user's pictures when the user's locale is Russian, else the Russian defaults.
wxString RussianDate(const OleDateTime& date, DatePictureForm form, const UserFormats& userFormats);
// A date in Russian words in a field's case: the day's ordinal (neuter) in the case, the month
// in the genitive, the year's ordinal in the genitive and "года": "первое марта две тысячи
// двадцать седьмого года", in the genitive "первого марта ...". An invalid date gives "".
wxString RussianDateInWords(const OleDateTime& date, FieldCaseCode fieldCase,
                            const UserFormats& userFormats);
// The Russian month and weekday names in a field's case.
wxString RussianMonthName(const OleDateTime& date, FieldCaseCode fieldCase);
wxString RussianWeekdayName(const OleDateTime& date, FieldCaseCode fieldCase);
// "DAY", "DAYTH", "DAYOFWEEK", "DAYINWORDS", "MONTH", "MONTHINWORDS", "YEAR"/"year"/"Year".
wxString DateVariable(const OleDateTime& date, const wxString& name);

// --- texts ----------------------------------------------------------------------------------
// Letter case, initials and abbreviations of a value.
wxString Transform(const wxString& value, Transformation transformation, CommandKind kind,
                   const wxString& name, int firstIndex);
// FirstWord, MiddleWords, LastWord: the first, second, third word of a person's name.
wxString NamePart(const wxString& value, FormatCode code);
// FirstWord, MiddleWords, LastWord: the first, middle, last words of any value.
wxString WordOf(const wxString& value, FormatCode code);
// FORMAT: numbers grouped, dates "05 March 2010".
wxString FixedFormat(const wxString& value, CommandKind kind, const OleDateTime& date,
                     const UserFormats& userFormats);
// He to Himself; the genders asked by the upper-cased variable name without spaces.
wxString
Pronoun(FormatCode code, const wxString& variableName, const wxString& value,
        const std::function<std::optional<NameGenderCode>(const wxString&)>& interviewGender,
        const std::function<std::optional<NameGenderCode>(const wxString&)>& assignedGender);
wxString WrappedLine(const wxString& value, int line, int width);

// --- arithmetic ------------------------------------------------------------------------------
wxString EvaluateExpression(const wxString& expression);

} // namespace formats
} // namespace varek
