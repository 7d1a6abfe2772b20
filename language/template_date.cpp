// Dates of the template language: read from text, formatted by picture or in Russian cases,
// and date arithmetic.
#include "language/template_date.h"

#include <cmath>
#include <cwctype>
#include <string>
#include <string_view>
#include <utility>

#include "core/text_utils.h"
#include "declension/declension_codes.h"
#include "language/text_clip.h"

namespace varek {

namespace {

const wchar_t* const kEnglishMonths[] = {L"January",   L"February", L"March",    L"April",
                                         L"May",       L"June",     L"July",     L"August",
                                         L"September", L"October",  L"November", L"December"};
const wchar_t* const kWeekdays[] = {L"sunday",   L"monday", L"tuesday", L"wednesday",
                                    L"thursday", L"friday", L"saturday"};
const wchar_t* const kDayWords[] = {
    L"first",        L"second",         L"third",         L"fourth",        L"fifth",
    L"sixth",        L"seventh",        L"eighth",        L"ninth",         L"tenth",
    L"eleventh",     L"twelfth",        L"thirteenth",    L"fourteenth",    L"fifteenth",
    L"sixteenth",    L"seventeenth",    L"eighteenth",    L"nineteenth",    L"twentieth",
    L"twenty-first", L"twenty-second",  L"twenty-third",  L"twenty-fourth", L"twenty-fifth",
    L"twenty-sixth", L"twenty-seventh", L"twenty-eighth", L"twenty-ninth",  L"thirtieth",
    L"thirty-first"};

const wchar_t* const kDayOfPhrases[] = {L"th day of", L"st day of", L"nd day of", L"rd day of"};
const wchar_t kDateMark = 0x00B6; // ¶

void RemoveDayOfPhrases(wxString& text)
{
    for (const wchar_t* phrase : kDayOfPhrases)
        text::ReplaceInPlace(text, phrase, L"");
}

void RemoveYearWords(wxString& text)
{
    text::ReplaceInPlace(text, L"г.", L"");
    text::ReplaceInPlace(text, L"года", L"");
}

// Every English weekday name ends in "day": most date texts need no look for them.
wxString WithoutWeekdayNames(const wxString& text)
{
    return text.Find(L"day") == wxNOT_FOUND ? text : RemoveWeekdayNames(text);
}

// The clean-up every date service does before parsing a date typed in a template.
wxString CleanDateText(const wxString& text)
{
    wxString clean = text;
    text::ReplaceInPlace(clean, L"\"", L"");
    RemoveDayOfPhrases(clean);
    text::ReplaceInPlace(clean, L"евраля", L"евраль"); // the genitive of February, either case
    RemoveYearWords(clean);
    text::ReplaceInPlace(clean, L"&nbsp;", L"");
    return WithoutWeekdayNames(clean);
}

} // namespace

TemplateDate::TemplateDate() : dateTime(OleDateTime::Now()) {}

TemplateDate::TemplateDate(const wxString& text, const DateReading& reading)
{
    SetFromText(text, reading);
}

void TemplateDate::SetFromText(const wxString& text, const DateReading& reading)
{
    dateTime = ParseDateTime(CleanDateText(text), reading);
}

wxString TemplateDate::FormatYear() const
{
    wxString out;
    out << std::to_wstring(dateTime.GetYear());
    return out;
}

wxString TemplateDate::GetMonthName() const
{
    const int month = dateTime.GetMonth();
    return month >= 1 ? kEnglishMonths[month - 1] : L"";
}

wxString TemplateDate::GetWeekdayName() const
{
    const int day = dateTime.GetDayOfWeek();
    return day >= 1 ? kWeekdays[day - 1] : L"";
}

wxString TemplateDate::FormatDay(DayForm form) const
{
    const int day = dateTime.GetDay();
    if (day < 1)
        return wxString();
    if (form == DayForm::Digits)
        return dateTime.Format(L"%d");
    if (form == DayForm::Words)
        return kDayWords[day - 1];
    wxString out;
    out << std::to_wstring(day);
    if (day == 1 || day == 21 || day == 31)
        out << L"st";
    else if (day == 2 || day == 22)
        out << L"nd";
    else if (day == 3 || day == 23)
        out << L"rd";
    else
        out << L"th";
    return out;
}

wxString TemplateDate::GetDateVariable(const wxString& name) const
{
    if (name == L"DAY")
        return FormatDay(DayForm::Digits);
    if (name == L"DAYTH")
        return FormatDay(DayForm::Suffix);
    if (name == L"DAYOFWEEK")
        return GetWeekdayName();
    if (name == L"DAYINWORDS")
        return FormatDay(DayForm::Words);
    if (name == L"MONTH")
        return dateTime.Format(L"%m");
    if (name == L"MONTHINWORDS")
        return GetMonthName();
    if (name == L"YEAR" || name == L"year" || name == L"Year")
        return FormatYear();
    return wxString();
}

namespace {

// Whether `form` is the long picture, Chosen as settings.chosenForm says.
bool UsesLongPicture(DatePictureForm form, const DateSettings& settings)
{
    return form == DatePictureForm::Long ||
           (form == DatePictureForm::Chosen && settings.chosenForm == DatePictureForm::Long);
}

} // namespace

wxString FormatDate(const OleDateTime& date, DatePictureForm form, const DateSettings& settings)
{
    const bool useLong = UsesLongPicture(form, settings);
    return FormatDatePicture(date, useLong ? settings.longPicture : settings.shortPicture,
                             settings.locale);
}

wxString FormatDate(const wxString& text, DatePictureForm form, const DateSettings& settings)
{
    const OleDateTime date = ParseDateTime(CleanDateText(text), settings.Reading());
    if (date.IsValid()) {
        return FormatDate(date, form, settings);
    }
    if (TrimWhiteSpace(text).empty()) {
        return wxString();
    }
    return L"<FONT COLOR=RED>" + text + L"</FONT>";
}

wxString FormatRussianDate(const OleDateTime& date, DatePictureForm form,
                           const DateSettings& settings)
{
    const bool useLong = UsesLongPicture(form, settings);
    const bool russianPictures = settings.locale == DateLocale::Russian;
    const wxString& picture =
        useLong
            ? (russianPictures ? settings.longPicture
                               : DefaultDatePicture(DateLocale::Russian, DatePictureForm::Long))
            : (russianPictures ? settings.shortPicture
                               : DefaultDatePicture(DateLocale::Russian, DatePictureForm::Short));
    return FormatDatePicture(date, picture, DateLocale::Russian);
}

namespace {

// The six case forms, in the case columns.
using CaseForms = const wchar_t* const[case_columns::kCaseCount];

const CaseForms kMonthForms[] = {
    {L"январь", L"января", L"январю", L"январь", L"январём", L"январе"},
    {L"февраль", L"февраля", L"февралю", L"февраль", L"февралём", L"феврале"},
    {L"март", L"марта", L"марту", L"март", L"мартом", L"марте"},
    {L"апрель", L"апреля", L"апрелю", L"апрель", L"апрелем", L"апреле"},
    {L"май", L"мая", L"маю", L"май", L"маем", L"мае"},
    {L"июнь", L"июня", L"июню", L"июнь", L"июнем", L"июне"},
    {L"июль", L"июля", L"июлю", L"июль", L"июлем", L"июле"},
    {L"август", L"августа", L"августу", L"август", L"августом", L"августе"},
    {L"сентябрь", L"сентября", L"сентябрю", L"сентябрь", L"сентябрём", L"сентябре"},
    {L"октябрь", L"октября", L"октябрю", L"октябрь", L"октябрём", L"октябре"},
    {L"ноябрь", L"ноября", L"ноябрю", L"ноябрь", L"ноябрём", L"ноябре"},
    {L"декабрь", L"декабря", L"декабрю", L"декабрь", L"декабрём", L"декабре"},
};

const CaseForms kWeekdayForms[] = {
    {L"воскресенье", L"воскресенья", L"воскресенью", L"воскресенье", L"воскресеньем",
     L"воскресенье"},
    {L"понедельник", L"понедельника", L"понедельнику", L"понедельник", L"понедельником",
     L"понедельнике"},
    {L"вторник", L"вторника", L"вторнику", L"вторник", L"вторником", L"вторнике"},
    {L"среда", L"среды", L"среде", L"среду", L"средой", L"среде"},
    {L"четверг", L"четверга", L"четвергу", L"четверг", L"четвергом", L"четверге"},
    {L"пятница", L"пятницы", L"пятнице", L"пятницу", L"пятницей", L"пятнице"},
    {L"суббота", L"субботы", L"субботе", L"субботу", L"субботой", L"субботе"},
};

} // namespace

wxString RussianMonthInCase(int month, FieldCaseCode fieldCase)
{
    return month >= 1 && month <= 12 ? kMonthForms[month - 1][case_columns::ColumnOf(fieldCase)]
                                     : L"";
}

wxString RussianWeekdayInCase(int dayOfWeek, FieldCaseCode fieldCase)
{
    return dayOfWeek >= 1 && dayOfWeek <= 7
               ? kWeekdayForms[dayOfWeek - 1][case_columns::ColumnOf(fieldCase)]
               : L"";
}

namespace {

bool HasLetterIn(const wchar_t* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (IsLetter(p[i]))
            return true;
    return false;
}

// A date written "DD.MM.YYYY" in figures, read as ParseDateTime reads it when points put the
// day first, without its tokens. False for any other text and for an impossible date:
// ParseDateTime reads those.
bool ReadFigureDate(const wchar_t* p, size_t n, OleDateTime& date)
{
    if (n != 10 || p[2] != L'.' || p[5] != L'.')
        return false;
    for (const size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (p[i] < L'0' || p[i] > L'9')
            return false;
    const auto number = [p](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i)
            value = value * 10 + (p[i] - L'0');
        return value;
    };
    OleDateTime value;
    if (!value.SetDate(number(6, 4), number(3, 2), number(0, 2)))
        return false;
    date = value;
    return true;
}

// Appends the moved date as FormatDate formats it from its text in "%Y-%m-%d". A date of the
// years 1000 to 9999 reads back from that text as itself, at midnight, and is formatted
// straight away.
void AppendMovedDate(wxString& out, const OleDateTime& moved, DatePictureForm form,
                     const DateSettings& settings)
{
    const int year = moved.IsValid() ? moved.GetYear() : -1;
    if (year >= 1000 && year <= 9999) {
        const OleDateTime midnight(year, moved.GetMonth(), moved.GetDay());
        AppendDatePicture(out, midnight,
                          UsesLongPicture(form, settings) ? settings.longPicture
                                                          : settings.shortPicture,
                          settings.locale);
        return;
    }
    out += FormatDate(moved.Format(L"%Y-%m-%d"), form, settings);
}

} // namespace

wxString ApplyDateArithmetic(const wxString& expression, const DateSettings& settings)
{
    if (expression.find(kDateMark) == wxString::npos)
        return wxString();
    // Read in place; only an expression with double quotes is copied, to lose them.
    wxString unquoted;
    const bool quoted = expression.find(L'"') != wxString::npos;
    if (quoted) {
        unquoted.reserve(expression.length());
        for (const wchar_t c : std::wstring_view(expression.wc_str(), expression.length())) {
            if (c != L'"') {
                unquoted += c;
            }
        }
    }
    const wxString& text = quoted ? unquoted : expression;
    const wchar_t* const p = text.wc_str();
    const size_t n = text.length();
    const size_t first = text.find(kDateMark);
    if (first == wxString::npos)
        return wxString();
    const size_t second = text.find(kDateMark, first + 1);
    if (second == wxString::npos)
        return wxString();

    size_t i = second + 1;
    while (i < n && p[i] == L' ')
        ++i;
    if (i >= n)
        return wxString();
    const wchar_t op = p[i];
    if (op != L'+' && op != L'-' && op != L'*' && op != L'/')
        return wxString();
    ++i;
    // Blanks as the string class trims them: white space of seven-bit characters.
    while (i < n && p[i] < 127 && IsWhiteSpace(p[i]))
        ++i;
    const size_t digitsStart = i;
    long long days = 0;
    while (i < n && p[i] >= L'0' && p[i] <= L'9') {
        if (days < 100000000)
            days = days * 10 + (p[i] - L'0');
        ++i;
    }
    if (i == digitsStart)
        return wxString();

    const wchar_t* const dateText = p + first + 1;
    const size_t dateLength = second - first - 1;
    const DatePictureForm form =
        HasLetterIn(dateText, dateLength) ? DatePictureForm::Long : DatePictureForm::Short;
    OleDateTime date;
    const DateReading reading = settings.Reading();
    if (!reading.pointDayFirst || !ReadFigureDate(dateText, dateLength, date)) {
        // The clean-up removes only texts with letters, double quotes (gone already) or '&':
        // a date in figures is read as it stands.
        const wxString written(dateText, dateLength);
        bool plain = true;
        for (size_t k = 0; k < dateLength && plain; ++k)
            plain = dateText[k] != L'&' && !IsLetter(dateText[k]);
        date = ParseDateTime(plain ? written : CleanDateText(written), reading);
    }
    const OleDateTime moved = date.IsValid() ? date.AddDays(op == L'+' || op == L'*' ? days : -days)
                                             : OleDateTime::MakeInvalid();
    wxString out;
    out.reserve(n + 16);
    out.append(p, first);
    if (!moved.IsValid() || moved.GetYear() < 100 || moved.GetYear() > 9999) {
        // No date to print: the sum is shown undone, as a failing expression is.
        out += L"<FONT COLOR=RED>";
        out.append(dateText, dateLength);
        for (size_t k = second + 1; k < i; ++k)
            if (p[k] != L' ')
                out += p[k];
        out += L"</FONT>";
        out.append(p + i, n - i);
        return out;
    }
    out += kDateMark;
    AppendMovedDate(out, moved, form, settings);
    out += kDateMark;
    out.append(p + i, n - i);
    return out;
}

bool HasImpossibleFigureDate(const wxString& text)
{
    const wchar_t* const p = text.wc_str();
    const size_t n = text.length();
    const auto digit = [p, n](size_t i) { return i < n && p[i] >= L'0' && p[i] <= L'9'; };
    for (size_t i = 0; i < n; ++i) {
        if (!digit(i) || (i > 0 && (digit(i - 1) || p[i - 1] == L'.')))
            continue;
        // day: one or two digits, a point, month: one or two digits, a point, four digits.
        size_t k = i;
        int day = 0;
        while (digit(k) && k - i < 2)
            day = day * 10 + (p[k++] - L'0');
        if (digit(k) || k >= n || p[k] != L'.')
            continue;
        const size_t monthStart = ++k;
        int month = 0;
        while (digit(k) && k - monthStart < 2)
            month = month * 10 + (p[k++] - L'0');
        if (k == monthStart || digit(k) || k >= n || p[k] != L'.')
            continue;
        const size_t yearStart = ++k;
        int year = 0;
        while (digit(k) && k - yearStart < 4)
            year = year * 10 + (p[k++] - L'0');
        if (k - yearStart != 4 || digit(k))
            continue;
        OleDateTime date;
        if (!date.SetDate(year, month, day))
            return true;
    }
    return false;
}

std::optional<wxString> ImpossibleDateReason(const wxString& text, const DateReading& reading)
{
    const DateParseResult read =
        ParseDateText(CleanDateText(text), reading, OleDateTime::Now().GetYear());
    if (read.failure != DateParseFailure::OutOfRange)
        return std::nullopt;
    const int year = read.year;
    const int month = read.month;
    const int day = read.day;
    if (year == 0 && month == 0 && day == 0)
        return wxString();
    if (year < 100 || year > 9999)
        return wxString(L"The year must be between 100 and 9999.");
    if (month < 1 || month > 12)
        return wxString::Format(L"There is no month %d.", month);
    if (day < 1)
        return wxString(L"There is no day 0.");
    const int days = DaysInMonth(year, month);
    if (day > days)
        return wxString::Format(L"%s %d has %d days.", MonthName(month, DateLocale::English), year,
                                days);
    return wxString();
}

std::optional<OleDateTime> DateReadTwoWays(const wxString& text, const DateReading& reading)
{
    const DateParseResult read =
        ParseDateText(CleanDateText(text), reading, OleDateTime::Now().GetYear());
    if (!read.readTwoWays) {
        return std::nullopt;
    }
    return read.value;
}

wxString FormatDateInWords(const wxString& text, Transformation letterCase,
                           const DateReading& reading)
{
    wxString clean = text;
    while (clean.Replace(L"  ", L" ") > 0) {
    }
    if (!IsDateText(clean, reading))
        return clean;
    clean.Replace(wxString(wxUniChar(kDateMark)), L"");
    clean.Replace(L"\"", L"");
    clean.Replace(L"&nbsp;", L"");
    const OleDateTime date = TemplateDate(clean, reading).dateTime;
    return date.IsValid() ? DateInWords(date, letterCase) : clean;
}

wxString DateInWords(const OleDateTime& date, Transformation letterCase)
{
    if (!date.IsValid()) {
        return wxString();
    }
    TemplateDate words;
    words.SetDate(date);
    wxString day = words.FormatDay(DayForm::Words);
    wxString month = words.GetMonthName();
    wxString year = words.FormatYear();
    if (letterCase == Transformation::FirstCapital) {
        day = CapitalizeFirst(day);
        month = CapitalizeFirst(month);
        year = CapitalizeFirst(year);
    }
    return day + L" day of " + month + L", " + year;
}

wxString DateToDayNumber(const wxString& text, const DateReading& reading)
{
    wxString clean = text;
    RemoveYearWords(clean);
    clean.Replace(L"февраля", L"февраль");
    clean = WithoutWeekdayNames(clean);
    const double value = ParseDateTime(clean, reading).GetValue();
    wxString out;
    out << std::to_wstring(static_cast<long long>(std::trunc(value)));
    return out;
}

} // namespace varek
