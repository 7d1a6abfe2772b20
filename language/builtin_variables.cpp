#include "language/parser.h"

#include <string_view>

#include "language/format_bridge.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

wxString CParser::FormatDocumentDate(const wxString& codes) const
{
    return owner->GetDocumentDate().Format(codes);
}

wxString CParser::GetBuiltInVariable(const CMyCommand& c)
{
    // The name after its leading white space, read in place.
    std::wstring_view name(c.name.wc_str(), c.name.length());
    while (!name.empty() && IsWhite(name.front())) {
        name.remove_prefix(1);
    }
    if (name.empty()) {
        return wxString();
    }
    // Every built-in name is a single word of capitals; other names need no comparisons.
    const wchar_t initial = name.front();
    if (!(initial >= L'A' && initial <= L'Z') && !(initial >= L'А' && initial <= L'Я')) {
        return wxString();
    }
    const OleDateTime date = owner->GetDocumentDate();
    const auto is = [name](std::wstring_view word) { return name == word; };

    if (is(L"ДАТАСОСТАВЛЕНИЯ") || is(L"ДАТАДОКУМЕНТА")) {
        return formats::FormatDate(FormatDocumentDate(L"%d.%m.%Y"), c.formatCode, *owner);
    }
    if (is(L"ВЕРСИЯФОРМАТА")) {
        return L"40955";
    }
    if (is(L"НОМЕРПУНКТА")) {
        return owner->FormatCurrentItemNumber();
    }
    if (is(L"DATEOFDOCUMENT") || is(L"TODAY")) {
        const wxString shortDate =
            FormatDatePicture(date, owner->GetDatePicture(false), owner->GetUserDateLocale());
        return formats::FormatDate(shortDate, c.formatCode == 0 ? -1 : c.formatCode, *owner);
    }
    if (is(L"STARTDATE") || is(L"ENDDATE")) {
        const RegisterPeriod period = owner->GetRegisterPeriod();
        const OleDateTime day(is(L"STARTDATE") ? period.firstDay : period.lastDay);
        return FormatDatePicture(day, owner->GetDatePicture(period.longForm),
                                 owner->GetUserDateLocale());
    }
    if (is(L"НОМЕРДОКУМЕНТА") || is(L"NUMBEROFDOCUMENT") || is(L"DOCUMENTNUMBER")) {
        return owner->GetNextNumberText();
    }
    if (is(L"NUMBEROFSECTION")) {
        return L"0";
    }
    if (is(L"DAY")) {
        return c.formatCode == 1 ? formats::FormatDay(date, 2) : FormatDocumentDate(L"%d");
    }
    if (is(L"DAYTH")) {
        return formats::FormatDay(date, c.formatCode == 1 ? 2 : 1);
    }
    if (is(L"DAYINWORDS")) {
        return formats::FormatDay(date, 2);
    }
    if (is(L"DAYOFWEEK")) {
        return formats::DateVariable(date, L"DAYOFWEEK");
    }
    if (is(L"MONTH")) {
        return c.formatCode == 1 ? formats::MonthName(date) : FormatDocumentDate(L"%m");
    }
    if (is(L"YEAR")) {
        if (c.formatCode == 1) {
            const wxString y = FormatDocumentDate(L"%Y");
            const wxString head = Left(y, 2) == L"20" ? wxString(L"2000") : Left(y, 2);
            return formats::EnglishYearWords(head, *owner) + L" " +
                   formats::EnglishYearWords(Right(y, 2), *owner);
        }
        return FormatDocumentDate(c.transformation == 102 || c.transformation == 103 ? L"%Y"
                                                                                     : L"%y");
    }
    return wxString();
}

} // namespace varek
