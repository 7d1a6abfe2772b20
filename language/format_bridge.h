#pragma once

#include <wx/string.h>

#include "platform/ole_date.h"

namespace varek {

class ParserHost;

// The value formatters as the interpreter calls them: each takes the host for the options
// and the user's locale, and hands the work to the formatter modules. One place where the
// interpreter meets the formatters.
namespace formats {

// --- numbers ------------------------------------------------------------------------------
wxString IntegerPart(const wxString& value, const ParserHost& host);
wxString FractionPart(const wxString& value, const ParserHost& host);
wxString GroupedNumber(const wxString& value, const ParserHost& host);
wxString Currency(const wxString& value, const ParserHost& host);
// Words of a number; `russian` as the command's language.
wxString NumberInWords(const wxString& value, bool russian, const ParserHost& host);
// An amount of money in words (Russian or English).
wxString AmountInWords(const wxString& value, bool russian, const ParserHost& host);
// An English amount read as a whole number ("2000" -> "two thousand").
wxString EnglishWholeNumberWords(const wxString& value, const ParserHost& host);
wxString OrdinalWithSuffix(const wxString& value);
wxString EnglishOrdinalInWords(const wxString& value);

// --- dates ----------------------------------------------------------------------------------
// The date a text names, read with the rules of the date values ("13th day of May 2012",
// "1 февраля 2012 г."); invalid when it names none.
OleDateTime DateFromText(const wxString& value, const ParserHost& host);
// style 3 long picture, -1 the user's default choice, other short picture.
wxString FormatDate(const wxString& value, int style, const ParserHost& host);
wxString DateInWords(const wxString& value, int transformation, const ParserHost& host);
wxString ApplyDateArithmetic(const wxString& expression, const ParserHost& host);
wxString DateToDayNumber(const wxString& value, const ParserHost& host);
// type 0 "05", 1 "5th", 2 "fifth".
wxString FormatDay(const OleDateTime& date, int type);
wxString WeekdayName(const OleDateTime& date);
wxString MonthName(const OleDateTime& date);
// "DAY", "DAYTH", "DAYOFWEEK", "DAYINWORDS", "MONTH", "MONTHINWORDS", "YEAR"/"year"/"Year".
wxString DateVariable(const OleDateTime& date, const wxString& name);

// --- texts ----------------------------------------------------------------------------------
// Letter case (102 to 105), initials (7) and abbreviations (6) of a value.
wxString ApplyTransformation(const wxString& value, int transformation, int kind,
                             const wxString& name, int firstIndex);
// code 34 first, 35 second, 36 third word of a person's name.
wxString PersonNamePart(const wxString& value, int code);
// code 34 first, 35 middle, 36 last word of any value.
wxString WordOfValue(const wxString& value, int code);
// FORMAT: numbers grouped, dates "05 March 2010".
wxString FormatValue(const wxString& value, int kind, const OleDateTime& date,
                     const ParserHost& host);
// code 79 to 82; gender as NameGenderCode.
wxString Pronoun(int code, double gender, const wxString& value);
wxString LineOfWrappedText(const wxString& value, int line, int width);
wxString TitleCase(const wxString& text);

// --- arithmetic ------------------------------------------------------------------------------
wxString EvaluateExpression(const wxString& expression);

} // namespace formats
} // namespace varek
