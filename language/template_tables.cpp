#include "language/parser.h"

#include "core/text_utils.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

int g_TableRowCount = 0;
int g_TableCellCount = 0;
wxString g_TableCellClosing;

namespace {

bool Has(const wxString& s, const char* utf8)
{
    return s.find(wxString::FromUTF8(utf8)) != wxString::npos;
}

// A file path as a file URL: every byte of its UTF-8 form other than the unreserved
// characters and '/' percent-encoded, so that no quote, space or angle bracket of a file name
// can end the attribute it is written into.
wxString FileUrl(const wxString& path)
{
    static const char* const kHex = "0123456789ABCDEF";
    wxString url = "file://";
    if (!StartsWith(path, "/")) {
        url += '/';
    }
    const wxScopedCharBuffer utf8 = path.utf8_str();
    for (size_t i = 0; i < utf8.length(); ++i) {
        const auto b = static_cast<unsigned char>(utf8.data()[i]);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~' ||
                           b == '/';
        if (plain) {
            url += static_cast<char>(b);
        } else {
            url += '%';
            url += kHex[b >> 4];
            url += kHex[b & 15];
        }
    }
    return url;
}

} // namespace

wxString CParser::FormatTableStart(CMyCommand c)
{
    g_TableRowCount = 0;
    g_TableCellCount = 0;
    wxString t = c.name;
    const bool fixed = Contains(t, "FIXED");
    if (fixed) {
        t = Remove(t, "FIXED");
    }
    wxString parameters;
    wxString colour;
    const int colon = Find(t, ':');
    if (colon >= 0) {
        parameters = Mid(t, colon + 1);
        colour = Remove(Remove(Left(t, colon), "TABLE"), wxString::FromUTF8("ТАБЛИЦА"));
    }
    wxString width;
    wxString padding;
    {
        const int comma = Find(parameters, ',');
        if (comma < 0) {
            width = parameters;
        } else {
            width = Left(parameters, comma);
            const wxString more = Mid(parameters, comma + 1);
            const int next = Find(more, ',');
            padding = next < 0 ? more : Left(more, next);
        }
    }
    const ParagraphFormatTexts format = owner->GetParagraphFormat();
    wxString out = "<TABLE ";
    out += width.empty() ? wxString("WIDTH=100% ") : "WIDTH=" + width;
    out += " CELLSPACING=0 ";
    out += padding.empty() ? wxString("CELLPADDING=4 ") : "CELLPADDING=" + padding;
    if (!colour.empty()) {
        out += " BGCOLOR=" + colour;
    }
    out += " STYLE='";
    if (StringToDouble(Trim(format.lineHeight)) > 0) {
        out += "line-height:" + format.lineHeight + "in;";
    }
    out += "font-family:" + format.fontFamily + ";";
    out += fixed ? "table-layout:fixed;'" : "'";
    out += ">";
    return out;
}

wxString CParser::FormatTableRow(CMyCommand c)
{
    wxString out;
    if (g_TableRowCount != 0) {
        out = g_TableCellClosing + "</TD></TR>";
    }
    ++g_TableRowCount;
    g_TableCellCount = 0;
    out += "<TR";
    const int colon = Find(c.name, ':');
    const wxString height = colon < 0 ? wxString() : RemoveChar(Mid(c.name, colon + 1), ' ');
    if (!height.empty()) {
        out += " STYLE='height:" + height + "px;'";
    }
    out += ">";
    return out;
}

wxString CParser::FormatTableCell(CMyCommand c)
{
    wxString out;
    if (g_TableCellCount != 0) {
        out = g_TableCellClosing + "</TD>";
    }
    g_TableCellClosing.clear();
    ++g_TableCellCount;
    out += "<TD ";
    const auto& p = c.cellParameters;
    if (!p[5].empty()) {
        out += Contains(p[5], '-') ? "ROWSPAN=" + RemoveChar(p[5], '-') : "COLSPAN=" + p[5];
    }
    if (!p[6].empty()) {
        out += Contains(p[6], '-') ? " ROWSPAN=" + RemoveChar(p[6], '-') : " COLSPAN=" + p[6];
    }
    out += " STYLE='";
    if (!p[4].empty()) {
        out += "width:" + p[4] + ";";
    }
    static const char* const kBorders[] = {
        "border-top:", "border-left:", "border-bottom:", "border-right:"};
    for (int i = 0; i < 4; ++i) {
        if (!p[i].empty() && p[i] != "0") {
            out += wxString(kBorders[i]) + p[i] + "px solid black;";
        }
    }

    const ParagraphFormatTexts format = owner->GetParagraphFormat();
    const wxString& name = c.name;
    long size = LeadingInt(format.fontSize);
    static const std::pair<const char*, int> kSizeWords[] = {{"XX-SMALL", -3}, {"X-SMALL", -2},
                                                             {"SMALL", -1},    {"XX-LARGE", 3},
                                                             {"X-LARGE", 2},   {"LARGE", 1}};
    for (const auto& [word, delta] : kSizeWords) {
        if (Contains(name, word)) {
            size += delta;
            break;
        }
    }
    if (Contains(name, "SIZE")) {
        static const std::pair<const char*, int> kSizeSteps[] = {
            {"SIZE-1", -1}, {"SIZE-2", -2}, {"SIZE-3", -3}, {"SIZE-4", -4}, {"SIZE-5", -5},
            {"SIZE+1", 1},  {"SIZE+2", 2},  {"SIZE+3", 3},  {"SIZE+4", 4},  {"SIZE+5", 5}};
        for (const auto& [word, delta] : kSizeSteps) {
            if (Contains(name, word)) {
                size += delta;
                break;
            }
        }
    }
    if (Has(name, "ПРАВ") || Contains(name, "RIGHT")) {
        out += "text-align:right;";
    } else if (Has(name, "ЦЕНТР") || Contains(name, "CENTER")) {
        out += "text-align:center;";
    } else if (Has(name, "ШИРИН") || Contains(name, "JUSTIFY")) {
        out += "text-align:justify;";
    } else if (Has(name, "ЛЕВ") || Contains(name, "LEFT")) {
        out += "text-align:left;";
    }
    if (Has(name, "ВЕРХ") || Contains(name, "TOP")) {
        out += "vertical-align:top;";
    } else if (Has(name, "НИЗ") || Contains(name, "BOTTOM")) {
        out += "vertical-align:bottom;";
    } else {
        out += "vertical-align:middle;";
    }
    out += "'>";
    out += "<font face=" + format.fontFamily + ">";
    out += wxString::Format("<font style='font-size:%ld.0pt;'>", size);
    if (Has(name, "ЖИР") || Contains(name, "BOLD") || format.fontWeight == "700") {
        out += "<b>";
        g_TableCellClosing = "</b>";
    }
    if (Has(name, "КУРСИВ") || Contains(name, "ITALIC") || format.fontStyle == "italic") {
        out += "<i>";
        g_TableCellClosing = "</i>" + g_TableCellClosing;
    }
    g_TableCellClosing += "</font></font>";
    return out;
}

wxString CParser::FormatTableEnd()
{
    return "</TD></TR></TABLE><font style='font-size:" + owner->GetParagraphFormat().fontSize +
           "pt;'>";
}

wxString CParser::InsertPicture(const wxString& name)
{
    const wxString path = owner->ResolvePicturePath(name);
    if (path.empty() || !owner->FileExists(path)) {
        return wxString();
    }
    return "\"<img src='" + FileUrl(path) + "' />\"";
}

wxString CParser::FormatBlockStyle(const wxString& name)
{
    const int colon = Find(name, ':');
    const wxString p = Trim(colon < 0 ? name : Mid(name, colon + 1));
    const bool numbered = Contains(name, "WITHNUMBEROFCLAUSE");
    const auto widthValue = static_cast<unsigned short>(LeadingInteger(p));
    const wxString width = wxString::Format("%d%%;", static_cast<int>(widthValue));
    owner->SetPendingSpan();
    const wxString underline = Contains(name, "UNDERLINE") || Has(name, "ПОДЧЕРК")
                                   ? wxString("border-bottom-style:solid;border-bottom-color:"
                                              "black;border-bottom-width:1px;")
                                   : wxString();
    wxString align;
    if (Contains(name, "RIGHT") || Has(name, "ПРАВ")) {
        align = "text-align:right;";
    } else if (Contains(name, "LEFT") || Has(name, "ЛЕВ")) {
        align = "text-align:left;";
    } else if (Contains(name, "CENTER") || Has(name, "ЦЕНТР")) {
        align = "text-align:center;";
    }
    wxString style;
    if (Contains(name, "ITALIC") || Has(name, "КУРСИВ")) {
        style = "font-style:italic;";
    } else if (Contains(name, "NORMAL") || Has(name, "НОРМА")) {
        style = "font-style:normal;";
    }
    wxString out;
    if (numbered) {
        // The clause number is counted in the assigned variable NUMBEROFCLAUSE, which starts
        // afresh with every rendering, and written here as a number, never as a command.
        const long number = LeadingInteger(LookUpAssignedValue("NUMBEROFCLAUSE")) + 1;
        const wxString numberText = wxString::Format("%ld", number);
        AssignVariable("NUMBEROFCLAUSE", numberText);
        out = "</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:5%;"
              "text-align:right;'>" +
              numberText + ".&nbsp;&nbsp;</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:";
    } else if (owner->GetDirectTextAccess()) {
        out = "</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:";
    } else {
        out = "</SPAN><SPAN STYLE='cursor:default;vertical-align:top;width:";
    }
    return out + width + underline + align + style + "'>";
}

} // namespace varek
