#include <algorithm>
#include <cstdint>
#include <string>

#include <wx/filefn.h>

#include "core/html_text.h"
#include "core/varek_doc.h"
#include "core/work_folders.h"
#include "databases/db_reg.h"
#include "platform/database.h"
#include "platform/date_format.h"
#include "platform/messages.h"
#include "render/document_renderer.h"
#include "render/fixed_text.h"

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
    std::optional<wxString> table;
    std::vector<FieldInfo> fields;
    try {
        table = db.FindTable(name);
        if (!table || (type != 2 && type != 4)) {
            return FailureText();
        }
        fields = db.GetFields(*table);
    } catch (const DatabaseError&) {
        return FailureText();
    }

    // Only the columns the page shows are read, by their place in the register's layout: the
    // id, "NumberS", "Date", and the field after "Body" of each shown variable from the third
    // on. A place the table lacks reads as empty.
    const auto columnAt = [&fields](int place) {
        return place < static_cast<int>(fields.size())
                   ? QuoteIdentifier(fields[static_cast<size_t>(place)].name)
                   : wxString("NULL");
    };
    wxString columns = columnAt(0) + ", " + columnAt(2) + ", " + columnAt(3);
    std::vector<int> selected(static_cast<size_t>(std::max(variableCount, 0)), -1);
    int columnCount = 3;
    for (int k = 2; k < variableCount; ++k) {
        if (variables->GetAt(k)->format.onOff != 0) {
            columns += ", " + columnAt(k + 3);
            selected[static_cast<size_t>(k)] = columnCount++;
        }
    }
    const auto [first, last] = PeriodOf(doc);
    const wxString order =
        type == 2 ? " ORDER BY \"Date\", \"Number\"" : " ORDER BY \"Number\", \"Date\"";
    const wxString from =
        " FROM " + QuoteIdentifier(*table) + " WHERE \"Date\" >= ? AND \"Date\" <= ?";
    const DbParams period = {first.GetValue(), last.GetValue()};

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
    // Every row is written straight into the table text from parts made once: a register can
    // hold many thousands of records.
    const wxString rowStarts[2] = {L"<TR STYLE=\"background-color:" + colours[0] +
                                       L"; text-align:" + alignment + L"; vertical-align:top;\">",
                                   L"<TR STYLE=\"background-color:" + colours[1] +
                                       L"; text-align:" + alignment + L"; vertical-align:top;\">"};
    const wxString numberCell = L"<TD ALIGN=\"right\" WIDTH=\"2%\"" + firstCellStyle;
    const wxString firstCell = L"<TD" + firstCellStyle;
    const wxString dateCell = L"<TD ALIGN=\"center\" WIDTH=\"5%\"" + cellStyle;
    const wxString otherCell = L"<TD" + cellStyle;
    const wxString nbsp = L"&nbsp;";
    long row = 0;
    long expectedRows = 0;
    const size_t headLength = out.length();
    wxString value;
    const auto appendRow = [&](const std::vector<DbValue>& values) {
        const std::wstring id = std::to_wstring(values[0].AsLong());
        out += rowStarts[row % 2 == 0 ? 1 : 0];
        int column = -1;
        for (int k = 0; k < variableCount; ++k) {
            if (variables->GetAt(k)->format.onOff == 0) {
                continue;
            }
            ++column;
            value.clear();
            if (k == 1) {
                value = FormatDatePicture(OleDateTime(values[2].AsDouble()), datePicture, locale);
            } else if (k != 0) {
                value = values[static_cast<size_t>(selected[static_cast<size_t>(k)])].AsText();
                value.Trim(false);
                value = value.empty() ? nbsp : EscapeHtmlText(value);
            }
            if (column == 0) {
                out += L"<A onClick='window.external.Direc(";
                out.append(id.data(), id.size());
                out += L")';>";
                if (k == 0) {
                    wxString number = values[1].AsText();
                    number.Trim(true).Trim(false);
                    out += numberCell;
                    out += number.empty() || number == L"0" ? nbsp : EscapeHtmlText(number);
                    out += L"</TD></A>";
                    continue;
                }
                out += firstCell;
                out += value;
                out += L"</TD></A>";
            } else {
                out += L"<A onClick='window.external.CardKontr(";
                out.append(id.data(), id.size());
                out += L")';>";
                out += k == 1 ? dateCell : otherCell;
                out += value;
                out += L"</TD>";
            }
        }
        out += L"</A></TR>";
        if (row == 0 && expectedRows > 1) {
            // The rows of a register are much alike: room for all of them at once spares the
            // text's copies as it grows.
            const size_t rowLength = out.length() - headLength;
            out.reserve(out.length() + rowLength * static_cast<size_t>(expectedRows) * 9 / 8);
        }
        ++row;
    };
    try {
        expectedRows = static_cast<long>(db.QueryValue("SELECT count(*)" + from, period).AsLong());
        db.ForEachRow("SELECT " + columns + from + order, period, appendRow);
    } catch (const DatabaseError&) {
        return FailureText();
    }
    out += "</TABLE>";
    return out;
}

} // namespace varek
