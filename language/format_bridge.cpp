#include "language/format_bridge.h"

#include <wx/arrstr.h>

#include "core/text_utils.h"
#include "language/calculator.h"
#include "language/my_command.h"
#include "language/number_parts.h"
#include "language/number_words_ru.h"
#include "language/parser_host.h"
#include "language/text_clip.h"
#include "platform/date_format.h"

namespace varek::formats {

using namespace varek::text;

// --- numbers ------------------------------------------------------------------------------

wxString IntegerPart(const wxString& value, const ParserHost& host)
{
    return IntegerPartOf(value, host.GetNumberFormat());
}

wxString FractionPart(const wxString& value, const ParserHost& host)
{
    return FractionPartOf(value, host.GetNumberFormat());
}

wxString GroupedNumber(const wxString& value, const ParserHost& host)
{
    return FormatGroupedNumber(value, host.GetNumberFormat());
}

wxString Currency(const wxString& value, const ParserHost& host)
{
    return FormatCurrency(value, host.GetNumberFormat(), host.GetCurrencyFormat());
}

wxString NumberInWords(const wxString& value, bool russian, const ParserHost& host)
{
    return varek::NumberInWords(value, russian, host.GetNumberFormat(), host.GetCurrencyFormat());
}

wxString AmountInWords(const wxString& value, bool russian, const ParserHost& host)
{
    if (russian) {
        return RussianAmountInWords(value, kAmountMoney, host.GetNumberFormat(),
                                    host.GetCurrencyFormat());
    }
    return varek::NumberInWords(value, false, host.GetNumberFormat(), host.GetCurrencyFormat());
}

wxString EnglishWholeNumberWords(const wxString& value, const ParserHost& host)
{
    return varek::NumberInWords(value, false, host.GetNumberFormat(), host.GetCurrencyFormat());
}

namespace {

const char* const kOrdinalWords[] = {
    "first",        "second",         "third",         "fourth",        "fifth",
    "sixth",        "seventh",        "eighth",        "ninth",         "tenth",
    "eleventh",     "twelfth",        "thirteenth",    "fourteenth",    "fifteenth",
    "sixteenth",    "seventeenth",    "eighteenth",    "nineteenth",    "twentieth",
    "twenty-first", "twenty-second",  "twenty-third",  "twenty-fourth", "twenty-fifth",
    "twenty-sixth", "twenty-seventh", "twenty-eighth", "twenty-ninth",  "thirtieth",
    "thirty-first"};

wxString Suffixed(int n)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    return wxString::Format("%d%s", n, suffix);
}

} // namespace

wxString OrdinalWithSuffix(const wxString& value)
{
    if (FindNumberEnd(value, 0) == -1) {
        return value;
    }
    return Suffixed(LeadingInt(RemoveChar(value, '"')));
}

wxString EnglishOrdinalInWords(const wxString& value)
{
    if (FindNumberEnd(value, 0) == -1) {
        return value;
    }
    const int n = LeadingInt(RemoveChar(value, '"'));
    if (n >= 1 && n <= 31) {
        return kOrdinalWords[n - 1];
    }
    return Suffixed(n);
}

// --- dates ----------------------------------------------------------------------------------

namespace {

wxString CleanDateText(wxString v)
{
    v = RemoveChar(v, '"');
    v = RemoveChar(v, 0xB6);
    for (const char* noise : {"th day of", "st day of", "nd day of", "rd day of"}) {
        v = Remove(v, noise);
    }
    v = ReplaceAll(v, wxString::FromUTF8("евраля"), wxString::FromUTF8("евраль"));
    v = Remove(v, wxString::FromUTF8("г."));
    v = Remove(v, wxString::FromUTF8("года"));
    v = Remove(v, "&nbsp;");
    return Trim(v);
}

} // namespace

OleDateTime DateFromText(const wxString& value, const ParserHost& host)
{
    return ParseDateTime(CleanDateText(value), host.GetUserDateLocale());
}

wxString FormatDate(const wxString& value, int style, const ParserHost& host)
{
    OleDateTime d = DateFromText(value, host);
    if (!d.IsValid()) {
        d = OleDateTime(2002, 1, 1);
    }
    bool longForm = style == 3;
    if (style == -1) {
        longForm = host.GetDefaultDateIsLong();
    }
    return FormatDatePicture(d, host.GetDatePicture(longForm), host.GetUserDateLocale());
}

wxString FormatDay(const OleDateTime& date, int type)
{
    if (!date.IsValid()) {
        return wxString();
    }
    const int day = date.GetDay();
    if (type == 1) {
        return Suffixed(day);
    }
    if (type == 2) {
        return day >= 1 && day <= 31 ? wxString(kOrdinalWords[day - 1]) : wxString();
    }
    return date.Format("%d");
}

wxString WeekdayName(const OleDateTime& date)
{
    return varek::WeekdayName(date.GetDayOfWeek(), DateLocale::English).Lower();
}

wxString MonthName(const OleDateTime& date)
{
    return varek::MonthName(date.GetMonth(), DateLocale::English);
}

wxString DateVariable(const OleDateTime& date, const wxString& name)
{
    if (name == "DAY") {
        return FormatDay(date, 0);
    }
    if (name == "DAYTH") {
        return FormatDay(date, 1);
    }
    if (name == "DAYOFWEEK") {
        return WeekdayName(date);
    }
    if (name == "DAYINWORDS") {
        return FormatDay(date, 2);
    }
    if (name == "MONTH") {
        return date.Format("%m");
    }
    if (name == "MONTHINWORDS") {
        return MonthName(date);
    }
    if (name == "YEAR" || name == "year" || name == "Year") {
        return date.IsValid() ? wxString::Format("%d", date.GetYear()) : wxString("-1");
    }
    return wxString();
}

wxString DateInWords(const wxString& valueIn, int transformation, const ParserHost& host)
{
    wxString v = valueIn;
    while (v.Replace("  ", " ") > 0) {
    }
    if (!IsDateText(v)) {
        return v;
    }
    const OleDateTime d = DateFromText(v, host);
    wxString day = FormatDay(d, 2);
    wxString month = MonthName(d);
    wxString year = DateVariable(d, "YEAR");
    if (transformation == 103) {
        day = ApplyTransformation(day, 103, 0, wxString(), 0);
        month = ApplyTransformation(month, 103, 0, wxString(), 0);
    }
    return day + " day of " + month + ", " + year;
}

wxString ApplyDateArithmetic(const wxString& expressionIn, const ParserHost& host)
{
    const wxString e = RemoveChar(expressionIn, '"');
    const int first = Find(e, wchar_t(0xB6));
    if (first < 0) {
        return wxString();
    }
    const wxString before = Left(e, first);
    const wxString rest = Mid(e, first + 1);
    const int second = Find(rest, wchar_t(0xB6));
    if (second < 0) {
        return wxString();
    }
    const wxString dateText = Left(rest, second);
    wxString after = Mid(rest, second + 1);
    int i = 0;
    while (i < Length(after) && after[static_cast<size_t>(i)] == ' ') {
        ++i;
    }
    if (i >= Length(after)) {
        return wxString();
    }
    const wxUniChar op = after[static_cast<size_t>(i)];
    if (op != '+' && op != '-' && op != '*' && op != '/') {
        return wxString();
    }
    after = TrimLeft(Mid(after, i + 1));
    int digits = 0;
    while (digits < Length(after) && IsDigitChar(after[static_cast<size_t>(digits)])) {
        ++digits;
    }
    if (digits == 0) {
        return wxString();
    }
    const long long n = LeadingInteger(Left(after, digits));
    after = Mid(after, digits);
    bool letter = false;
    for (wxUniChar c : dateText) {
        letter = letter || IsLetter(c);
    }
    const int style = letter ? 3 : 2;
    OleDateTime d = DateFromText(dateText, host);
    if (d.IsValid()) {
        d = d.AddDays(op == '+' || op == '*' ? n : -n);
    }
    const wxString moved = FormatDate(d.IsValid() ? d.Format("%Y-%m-%d") : wxString(), style, host);
    return before + wxUniChar(0xB6) + moved + wxUniChar(0xB6) + after;
}

wxString DateToDayNumber(const wxString& value, const ParserHost& host)
{
    wxString v = Remove(Remove(value, wxString::FromUTF8("г.")), wxString::FromUTF8("года"));
    v = ReplaceAll(v, wxString::FromUTF8("февраля"), wxString::FromUTF8("февраль"));
    const DateParseResult r =
        ParseDateText(Trim(v), host.GetUserDateLocale(), OleDateTime::Now().GetYear());
    if (!r.ok()) {
        return r.failure == DateParseFailure::OutOfRange ? "-1" : "0";
    }
    return wxString::Format("%d", static_cast<int>(r.value.GetValue()));
}

// --- texts ----------------------------------------------------------------------------------

wxString ApplyTransformation(const wxString& value, int transformation, int /*kind*/,
                             const wxString& /*name*/, int /*firstIndex*/)
{
    switch (transformation) {
    case 102:
        return ReplaceAll(value.Upper(), "&NBSP;", "&nbsp;");
    case 103:
        return CapitalizeFirst(value);
    case 104:
        return value.Lower();
    case 105:
        return TitleCase(value);
    default:
        return value;
    }
}

wxString PersonNamePart(const wxString& value, int code)
{
    wxArrayString words = wxSplit(Trim(value), ' ');
    wxArrayString kept;
    for (const wxString& w : words) {
        if (!w.empty()) {
            kept.Add(w);
        }
    }
    const size_t index = static_cast<size_t>(code - 34);
    return index < kept.size() ? kept[index] : wxString();
}

wxString WordOfValue(const wxString& value, int code)
{
    const wxString w = Trim(value);
    wxString squeezed;
    for (wxUniChar c : w) {
        if (c != ' ' && c != '.' && c != ',' && c != '-' && c != ':' && c != '"' && c != '*') {
            squeezed += c;
        }
    }
    if (squeezed.empty()) {
        return wxString();
    }
    const int space = Find(w, ' ');
    if (space < 0) {
        return code == 34 ? w : wxString();
    }
    if (code == 34) {
        return Left(w, space);
    }
    const wxString r = TrimLeft(Mid(w, space + 1));
    const int last = ReverseFind(r, ' ');
    if (last >= 0) {
        return code == 36 ? Mid(r, last + 1) : TrimLeft(Left(r, last));
    }
    return code == 36 ? r : wxString();
}

wxString FormatValue(const wxString& value, int kind, const OleDateTime& date,
                     const ParserHost& host)
{
    if (kind == kKindNumber) {
        return GroupedNumber(value, host);
    }
    if (kind == kKindDate) {
        return FormatDay(date, 0) + " " + MonthName(date) + " " + DateVariable(date, "year");
    }
    return value;
}

wxString Pronoun(int code, double gender, const wxString& value)
{
    static const char* const kWords[4][3] = {{"it", "she", "he"},
                                             {"its", "her", "his"},
                                             {"it", "her", "him"},
                                             {"itself", "herself", "himself"}};
    if (code < 79 || code > 82) {
        return value;
    }
    const auto& row = kWords[code - 79];
    const int g = static_cast<int>(gender);
    if (g == 1) {
        return row[1];
    }
    if (g == 2) {
        return row[2];
    }
    if (g == 3) {
        return GetCapitalization(TrimRightChar(TrimLeftChar(value, '"'), '"')) == 1 ? row[1]
                                                                                    : row[2];
    }
    return row[0];
}

wxString LineOfWrappedText(const wxString& value, int line, int width)
{
    auto firstLine = [width](const wxString& t) {
        if (Length(t) < width) {
            return t;
        }
        const wxString head = Left(t, width);
        const int space = ReverseFind(head, ' ');
        return space >= 0 ? Left(head, space) : head;
    };
    wxString t = value;
    for (int i = 1; i < line; ++i) {
        const wxString f = firstLine(t);
        t = Trim(Mid(t, Length(f)));
    }
    if (t.empty()) {
        return "&nbsp;";
    }
    return firstLine(t);
}

wxString TitleCase(const wxString& text)
{
    return TitleCaseEnglish(text);
}

wxString EvaluateExpression(const wxString& expression)
{
    return EvaluateExpressionText(expression);
}

} // namespace varek::formats
