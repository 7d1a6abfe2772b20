#include <cstdint>

#include <wx/filefn.h>

#include "core/varek_doc.h"
#include "core/work_folders.h"
#include "databases/db_reg.h"
#include "platform/database.h"
#include "platform/date_format.h"
#include "platform/messages.h"
#include "render/document_renderer.h"
#include "render/fixed_text.h"
#include "core/html_text.h"

namespace varek {

namespace {

constexpr double kInchesPerMm = 0.03937;

struct Period {
    OleDateTime first, last;
};

Period PeriodOf(const CVarekDoc& doc)
{
    const CPun& format = doc.body.pageSetup.format;
    return {OleDateTime(format.width), OleDateTime(format.indent)};
}

// Whether `date` is the last day of its month (February counts 29 days in a leap year).
bool IsLastDayOfMonth(const OleDateTime& date)
{
    return date.GetDay() == DaysInMonth(date.GetYear(), date.GetMonth());
}

wxString RussianMonth(int month, bool genitive)
{
    return MonthName(month, DateLocale::Russian,
                     genitive ? MonthForm::Genitive : MonthForm::Nominative);
}

const wxString& FailureText()
{
    static const wxString text = "A table was not found. <br>Delete the appropriate element of "
                                 "the library.";
    return text;
}

wxString ValueText(const Recordset& rs, int index)
{
    return index < rs.GetFieldCount() ? rs.GetText(index) : wxString();
}

} // namespace

wxString DocumentRenderer::GetArchivePeriodRu()
{
    const auto [first, last] = PeriodOf(doc);
    const wxString year = wxString::FromUTF8(" г.");
    wxString text = "c " + first.Format(" %d ") + RussianMonth(first.GetMonth(), true) + " " +
                    first.Format("%Y") + year + wxString::FromUTF8(" по ") + last.Format(" %d ") +
                    RussianMonth(last.GetMonth(), true) + " " + last.Format("%Y") + year;
    if (first.IsValid() && last.IsValid() && first.GetYear() == last.GetYear() &&
        first.GetDay() == 1) {
        const int m1 = first.GetMonth();
        const int m2 = last.GetMonth();
        if (m1 == m2 && IsLastDayOfMonth(last)) {
            text = RussianMonth(m1, false) + " " + first.Format("%Y") + year;
        } else if (m1 == 1 && m2 == 12 && last.GetDay() == 31) {
            text = first.Format("%Y") + year;
        } else if (m1 < m2 && IsLastDayOfMonth(last)) {
            text = RussianMonth(m1, false) + " - " + RussianMonth(m2, false) + " " +
                   first.Format("%Y") + year;
        }
    }
    return text;
}

wxString DocumentRenderer::GetArchivePeriodEn()
{
    const auto [first, last] = PeriodOf(doc);
    const auto month = [](const OleDateTime& d) {
        return MonthName(d.GetMonth(), DateLocale::English);
    };
    wxString text = month(first) + first.Format(" %d, ") + first.Format(" %Y") + " - " +
                    month(last) + last.Format(" %d, ") + last.Format(" %Y");
    if (first.IsValid() && last.IsValid() && first.GetYear() == last.GetYear() &&
        first.GetDay() == 1) {
        if (first.GetMonth() == last.GetMonth() && IsLastDayOfMonth(last)) {
            text = month(first) + "," + first.Format(" %Y");
        } else if (first.GetMonth() < last.GetMonth() && IsLastDayOfMonth(last)) {
            text = month(first) + " - " + month(last) + ", " + first.Format(" %Y");
        }
    }
    return text;
}

wxString DocumentRenderer::GetArchiveRecordCount()
{
    if (!wxFileExists(g_WorkFolders.GetArchivesDbPath())) {
        return wxString();
    }
    const auto [first, last] = PeriodOf(doc);
    CDbReg reader(doc.GetTitle(), "Number", 2, first.GetValue(), last.GetValue());
    return wxString::Format("%d", reader.GetResult());
}

wxString DocumentRenderer::BuildArchiveTableHtml()
{
    const CShell& text = doc.body.templateText;
    const CRaz* main = nullptr;
    for (int s = 0; s < text.GetCount() && !main; ++s) {
        if (text.GetAt(s)->format.code == 1) {
            main = text.GetAt(s);
        }
    }
    if (!main) {
        ShowMessage("The table is not found", MessageKind::Error);
        return wxString();
    }
    const CPun& font = main->format;
    const unsigned fontSize = static_cast<std::uint16_t>(font.fontSize);
    const wxString size = wxString::Format("%u.0pt", fontSize);
    wxString family;
    for (wxUniChar c : font.fontFace) {
        if (c != '"' && c != '\'' && c != '<' && c != '>' && c != ';') {
            family += c;
        }
    }

    wxString out =
        "<TABLE CELLPADDING=\"5\" CELLSPACING=\"0\" WIDTH=100% STYLE=\"font-family:" + family +
        ";font-size:" + wxString::Format("%u.0", fontSize) +
        "pt;font-weight:" + (font.bold != 0 ? "700" : "400") +
        ";font-style:" + (font.italic != 0 ? "italic" : "normal") +
        "; background-color:white;cursor:hand;border-style:solid;border-width:1px;"
        "border-color:black;margin-top:" +
        FixedDecimalText(font.topMargin * kInchesPerMm) + "in;margin-left:" +
        FixedFloatText(font.leftMargin * kInchesPerMm + font.indent * kInchesPerMm) + "in;\">";
    const std::int16_t type = TemplateType();
    out += type == 2 ? "<THEAD ALIGN=\"center\" BGCOLOR=\"lightsteelblue\">"
                     : "<THEAD ALIGN=\"center\" BGCOLOR=\"#9ACFBB\">";
    out += "<A onClick='window.external.Stolbzy(0)';>";

    const CRaz* variables = doc.body.interview.GetAt(0);
    const int variableCount = variables ? variables->groups.GetSize() : 0;
    bool firstColumn = true;
    for (int k = 0; k < variableCount; ++k) {
        const CPun& variable = variables->GetAt(k)->format;
        if (variable.onOff != 1) {
            continue;
        }
        wxString caption = variable.caption;
        caption.Trim(false);
        caption = caption.empty() ? wxString("&nbsp;") : EscapeHtmlText(caption);
        caption.Replace("{/}", "<br>");
        caption.Replace("{\\}", "<br>");
        caption.Replace("{}", "&nbsp;");
        out += "<TH STYLE=\"cursor:hand;border-bottom-style:solid;border-right-style:solid;";
        if (firstColumn) {
            out += "border-left-style:solid;";
        }
        out += "border-top-style:solid;border-width:1px;border-color:black;font-size:" + size +
               ";\">" + caption + "</TH>";
        firstColumn = false;
    }
    out += "</A></THEAD>";

    wxString name = doc.GetTitle();
    name.Trim(false);
    if (name.empty()) {
        return "Not defined the name of the archive.";
    }
    const wxString file = g_WorkFolders.GetArchivesDbPath();
    if (!wxFileExists(file)) {
        return wxString();
    }
    SqliteDatabase db;
    if (!db.Open(file, SqliteDatabase::OpenMode::ReadOnly)) {
        return wxString();
    }
    std::unique_ptr<Recordset> rs;
    try {
        const std::optional<wxString> table = db.FindTable(name);
        if (!table || (type != 2 && type != 4)) {
            return FailureText();
        }
        const auto [first, last] = PeriodOf(doc);
        const wxString order =
            type == 2 ? " ORDER BY \"Date\", \"Number\"" : " ORDER BY \"Number\", \"Date\"";
        rs = db.OpenRecordset("SELECT * FROM " + QuoteIdentifier(*table) +
                                  " WHERE \"Date\" >= ? AND \"Date\" <= ?" + order,
                              {first.GetValue(), last.GetValue()});
    } catch (const DatabaseError&) {
        return FailureText();
    }

    const wxString colours[2] = {"white", type == 4 ? "honeydew" : "aliceblue"};
    wxString alignment = "left;";
    if (variables && variables->GetAt(0)) {
        switch (variables->GetAt(0)->format.alignment) {
        case 1:
            alignment = "center;";
            break;
        case 2:
            alignment = "right;";
            break;
        case 3:
            alignment = "justify;";
            break;
        default:
            break;
        }
    }
    const wxString datePicture = GetDatePicture(false);
    const DateLocale locale = GetUserDateLocale();
    const wxString firstCellStyle =
        " STYLE=\"cursor:hand;border-left-style:solid;border-bottom-style:solid;border-right-"
        "style:solid;border-width:1px;border-color:black;font-size:" +
        size + ";\">";
    const wxString cellStyle = " STYLE=\"cursor:hand;border-bottom-style:solid;border-right-style:"
                               "solid;border-width:1px;border-color:black;font-size:" +
                               size + ";\">";
    long row = 0;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext(), ++row) {
        const wxString id = wxString::Format("%lld", static_cast<long long>(rs->GetLong(0)));
        out += "<TR STYLE=\"background-color:" + colours[row % 2 == 0 ? 1 : 0] +
               "; text-align:" + alignment + "; vertical-align:top;\">";
        int column = -1;
        for (int k = 0; k < variableCount; ++k) {
            if (variables->GetAt(k)->format.onOff == 0) {
                continue;
            }
            ++column;
            wxString value;
            if (k == 1) {
                const OleDateTime date(rs->GetFieldCount() > 3 ? rs->GetValue(3).AsDouble() : 0.0);
                value = FormatDatePicture(date, datePicture, locale);
            } else if (k != 0) {
                value = ValueText(*rs, k + 3);
                value.Trim(false);
                value = value.empty() ? wxString("&nbsp;") : EscapeHtmlText(value);
            }
            if (column == 0) {
                out += "<A onClick='window.external.Direc(" + id + ")';>";
                if (k == 0) {
                    wxString number = ValueText(*rs, 2);
                    number.Trim(true).Trim(false);
                    number = number.empty() || number == "0" ? wxString("&nbsp;")
                                                             : EscapeHtmlText(number);
                    out +=
                        "<TD ALIGN=\"right\" WIDTH=\"2%\"" + firstCellStyle + number + "</TD></A>";
                    continue;
                }
                out += "<TD" + firstCellStyle + value + "</TD></A>";
            } else {
                out += "<A onClick='window.external.CardKontr(" + id + ")';>";
                out += k == 1 ? "<TD ALIGN=\"center\" WIDTH=\"5%\"" + cellStyle : "<TD" + cellStyle;
                out += value + "</TD>";
            }
        }
        out += "</A></TR>";
    }
    out += "</TABLE>";
    return out;
}

} // namespace varek
