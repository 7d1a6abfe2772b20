#include "language/parser.h"

#include "language/format_bridge.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

wxString CParser::FormatDocumentDate(const wxString& codes) const
{
    return owner->GetDocumentDate().Format(codes);
}

wxString CParser::GetBuiltInVariable(CMyCommand c)
{
    const wxString name = TrimLeft(c.name);
    if (name.empty()) {
        return wxString();
    }
    const OleDateTime date = owner->GetDocumentDate();
    const auto is = [&name](const char* utf8) { return name == wxString::FromUTF8(utf8); };

    if (is("ДАТАСОСТАВЛЕНИЯ") || is("ДАТАДОКУМЕНТА")) {
        return formats::FormatDate(FormatDocumentDate("%d.%m.%Y"), c.formatCode, *owner);
    }
    if (is("ВЕРСИЯФОРМАТА")) {
        return "40955";
    }
    if (is("НОМЕРПУНКТА")) {
        return owner->FormatCurrentItemNumber();
    }
    if (is("DATEOFDOCUMENT") || is("TODAY")) {
        const wxString shortDate =
            FormatDatePicture(date, owner->GetDatePicture(false), owner->GetUserDateLocale());
        return formats::FormatDate(shortDate, c.formatCode == 0 ? -1 : c.formatCode, *owner);
    }
    if (is("STARTDATE") || is("ENDDATE")) {
        const RegisterPeriod period = owner->GetRegisterPeriod();
        const OleDateTime day(is("STARTDATE") ? period.firstDay : period.lastDay);
        return FormatDatePicture(day, owner->GetDatePicture(period.longForm),
                                 owner->GetUserDateLocale());
    }
    if (is("НОМЕРДОКУМЕНТА") || is("NUMBEROFDOCUMENT") || is("DOCUMENTNUMBER")) {
        return owner->GetNextNumberText();
    }
    if (is("NUMBEROFSECTION")) {
        return "0";
    }
    if (is("DAY")) {
        return c.formatCode == 1 ? formats::FormatDay(date, 2) : FormatDocumentDate("%d");
    }
    if (is("DAYTH")) {
        return formats::FormatDay(date, c.formatCode == 1 ? 2 : 1);
    }
    if (is("DAYINWORDS")) {
        return formats::FormatDay(date, 2);
    }
    if (is("DAYOFWEEK")) {
        return formats::DateVariable(date, "DAYOFWEEK");
    }
    if (is("MONTH")) {
        return c.formatCode == 1 ? formats::MonthName(date) : FormatDocumentDate("%m");
    }
    if (is("YEAR")) {
        if (c.formatCode == 1) {
            const wxString y = FormatDocumentDate("%Y");
            const wxString head = Left(y, 2) == "20" ? wxString("2000") : Left(y, 2);
            return formats::EnglishYearWords(head, *owner) + " " +
                   formats::EnglishYearWords(Right(y, 2), *owner);
        }
        return FormatDocumentDate(c.transformation == 102 || c.transformation == 103 ? "%Y" : "%y");
    }
    return wxString();
}

} // namespace varek
