// The interpreter's built-in variables (the document's date, number, page ...) and the
// formatting of the document's date.
#include "language/template_interpreter.h"

#include <string_view>

#include "language/format_bridge.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;
using namespace std::string_view_literals;

wxString TemplateInterpreter::FormatDocumentDate(const wxString& codes) const
{
    return doors.document.GetDocumentDate().Format(codes);
}

namespace {

constexpr std::wstring_view kBuiltInNames[] = {
    L"ДАТАСОСТАВЛЕНИЯ"sv,
    L"ДАТАДОКУМЕНТА"sv,
    L"ВЕРСИЯФОРМАТА"sv,
    L"НОМЕРПУНКТА"sv,
    L"DATEOFDOCUMENT"sv,
    L"TODAY"sv,
    L"STARTDATE"sv,
    L"ENDDATE"sv,
    L"НОМЕРДОКУМЕНТА"sv,
    L"NUMBEROFDOCUMENT"sv,
    L"DOCUMENTNUMBER"sv,
    L"NUMBEROFSECTION"sv,
    L"DAY"sv,
    L"DAYTH"sv,
    L"DAYINWORDS"sv,
    L"DAYOFWEEK"sv,
    L"MONTH"sv,
    L"YEAR"sv,
};

// The lengths of the names above, one bit each: most names are told apart by their length.
constexpr unsigned long long BuiltInLengths()
{
    unsigned long long bits = 0;
    for (const std::wstring_view word : kBuiltInNames) {
        bits |= 1ULL << word.size();
    }
    return bits;
}
constexpr unsigned long long kBuiltInLengths = BuiltInLengths();

// The name after its leading white space, read in place.
std::wstring_view BuiltInKey(const wxString& text)
{
    std::wstring_view name(text.wc_str(), text.length());
    while (!name.empty() && IsWhite(name.front())) {
        name.remove_prefix(1);
    }
    return name;
}

} // namespace

bool TemplateInterpreter::IsBuiltInName(const wxString& text)
{
    const std::wstring_view name = BuiltInKey(text);
    if (name.size() >= 64 || ((kBuiltInLengths >> name.size()) & 1) == 0) {
        return false;
    }
    for (const std::wstring_view word : kBuiltInNames) {
        if (word.size() == name.size() && word.front() == name.front() && word == name) {
            return true;
        }
    }
    return false;
}

wxString TemplateInterpreter::GetBuiltInVariable(const TemplateCommand& c, OleDateTime* dateOut)
{
    // Every other name (most) needs no comparisons and no date.
    if (!IsBuiltInName(c.name)) {
        return wxString();
    }
    const std::wstring_view name = BuiltInKey(c.name);
    const OleDateTime date = doors.document.GetDocumentDate();
    const auto is = [name](std::wstring_view word) { return name == word; };

    // A built-in date goes on as the date itself: read back from the text written in the
    // user's picture, it could name another day (a picture without the year, or with the
    // day and month the other way round from the locale's).
    const auto giveDate = [dateOut](const OleDateTime& day) {
        if (dateOut != nullptr) {
            *dateOut = day;
        }
    };
    if (is(L"ДАТАСОСТАВЛЕНИЯ"sv) || is(L"ДАТАДОКУМЕНТА"sv)) {
        giveDate(date);
        return formats::FormatDate(date, PictureFormOf(c.formatCode), doors.formats);
    }
    if (is(L"ВЕРСИЯФОРМАТА"sv)) {
        return L"40955";
    }
    if (is(L"НОМЕРПУНКТА"sv)) {
        return doors.paragraph.FormatCurrentItemNumber();
    }
    if (is(L"DATEOFDOCUMENT"sv) || is(L"TODAY"sv)) {
        giveDate(date);
        return formats::FormatDate(date,
                                   c.formatCode == FormatCode::AsTyped
                                       ? DatePictureForm::Chosen
                                       : PictureFormOf(c.formatCode),
                                   doors.formats);
    }
    if (is(L"STARTDATE"sv) || is(L"ENDDATE"sv)) {
        const RegisterPeriod period = doors.registers.GetRegisterPeriod();
        const OleDateTime day(is(L"STARTDATE"sv) ? period.first : period.last);
        giveDate(day);
        return FormatDatePicture(day, doors.formats.GetDatePicture(period.form),
                                 doors.formats.GetUserDateLocale());
    }
    if (is(L"НОМЕРДОКУМЕНТА"sv) || is(L"NUMBEROFDOCUMENT"sv) || is(L"DOCUMENTNUMBER"sv)) {
        return doors.document.GetNextNumberText();
    }
    if (is(L"NUMBEROFSECTION"sv)) {
        return L"0";
    }
    if (is(L"DAY"sv)) {
        return c.formatCode == FormatCode::InWords ? formats::FormatDay(date, DayForm::Words)
                                                   : FormatDocumentDate(L"%d");
    }
    if (is(L"DAYTH"sv)) {
        return formats::FormatDay(date, c.formatCode == FormatCode::InWords ? DayForm::Words
                                                                            : DayForm::Suffix);
    }
    if (is(L"DAYINWORDS"sv)) {
        return formats::FormatDay(date, DayForm::Words);
    }
    if (is(L"DAYOFWEEK"sv)) {
        return formats::DateVariable(date, L"DAYOFWEEK");
    }
    if (is(L"MONTH"sv)) {
        return c.formatCode == FormatCode::InWords ? formats::MonthName(date)
                                                   : FormatDocumentDate(L"%m");
    }
    if (is(L"YEAR"sv)) {
        if (c.formatCode == FormatCode::InWords) {
            const wxString y = FormatDocumentDate(L"%Y");
            const wxString head = Left(y, 2) == L"20" ? wxString(L"2000") : Left(y, 2);
            return formats::EnglishYearWords(head, doors.formats) + L" " +
                   formats::EnglishYearWords(Right(y, 2), doors.formats);
        }
        return FormatDocumentDate(c.transformation == Transformation::AllCapitals ||
                                          c.transformation == Transformation::FirstCapital
                                      ? L"%Y"
                                      : L"%y");
    }
    return wxString();
}

} // namespace varek
