// The interpreter's table, row and cell commands, pictures and block styles.
#include "language/template_interpreter.h"

#include "core/text_utils.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

bool Has(const wxString& s, const wchar_t* word)
{
    return s.find(word) != wxString::npos;
}

// A file path as a file URL: every byte of its UTF-8 form other than the unreserved
// characters and '/' percent-encoded, so that no quote, space or angle bracket of a file name
// can end the attribute it is written into.
wxString FileUrl(const wxString& path)
{
    static const wchar_t* const kHex = L"0123456789ABCDEF";
    wxString url = L"file://";
    if (!StartsWith(path, L"/")) {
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

wxString TemplateInterpreter::FormatTableStart(TemplateCommand c)
{
    tableRowCount = 0;
    tableCellCount = 0;
    wxString t = c.name;
    const bool fixed = Contains(t, L"FIXED");
    if (fixed) {
        t = Remove(t, L"FIXED");
    }
    wxString parameters;
    wxString colour;
    const int colon = Find(t, ':');
    if (colon >= 0) {
        parameters = Mid(t, colon + 1);
        colour = Remove(Remove(Left(t, colon), L"TABLE"), wxString(L"ТАБЛИЦА"));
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
    const ParagraphFormatTexts format = doors.paragraph.GetParagraphFormat();
    wxString out = L"<TABLE ";
    out += width.empty() ? wxString(L"WIDTH=100% ") : L"WIDTH=" + width;
    out += L" CELLSPACING=0 ";
    out += padding.empty() ? wxString(L"CELLPADDING=4 ") : L"CELLPADDING=" + padding;
    if (!colour.empty()) {
        out += L" BGCOLOR=" + colour;
    }
    out += L" STYLE='";
    if (StringToDouble(Trim(format.lineHeight)) > 0) {
        out += L"line-height:" + format.lineHeight + L"in;";
    }
    out += L"font-family:" + format.fontFamily + L";";
    out += fixed ? L"table-layout:fixed;'" : L"'";
    out += L">";
    return out;
}

wxString TemplateInterpreter::FormatTableRow(TemplateCommand c)
{
    wxString out;
    if (tableRowCount != 0) {
        out = tableCellClosing + L"</TD></TR>";
    }
    ++tableRowCount;
    tableCellCount = 0;
    out += L"<TR";
    const int colon = Find(c.name, ':');
    const wxString height = colon < 0 ? wxString() : RemoveChar(Mid(c.name, colon + 1), ' ');
    if (!height.empty()) {
        out += L" STYLE='height:" + height + L"px;'";
    }
    out += L">";
    return out;
}

wxString TemplateInterpreter::FormatTableCell(TemplateCommand c)
{
    wxString out;
    if (tableCellCount != 0) {
        out = tableCellClosing + L"</TD>";
    }
    tableCellClosing.clear();
    ++tableCellCount;
    out += L"<TD ";
    const auto& p = c.cellParameters;
    if (!p[5].empty()) {
        out += Contains(p[5], '-') ? L"ROWSPAN=" + RemoveChar(p[5], '-') : L"COLSPAN=" + p[5];
    }
    if (!p[6].empty()) {
        out += Contains(p[6], '-') ? L" ROWSPAN=" + RemoveChar(p[6], '-') : L" COLSPAN=" + p[6];
    }
    out += L" STYLE='";
    if (!p[4].empty()) {
        out += L"width:" + p[4] + L";";
    }
    static const wchar_t* const kBorders[] = {L"border-top:", L"border-left:", L"border-bottom:",
                                              L"border-right:"};
    for (int i = 0; i < 4; ++i) {
        if (!p[i].empty() && p[i] != L"0") {
            out += wxString(kBorders[i]) + p[i] + L"px solid black;";
        }
    }

    const ParagraphFormatTexts format = doors.paragraph.GetParagraphFormat();
    const wxString& name = c.name;
    long size = LeadingInt(format.fontSize);
    static const std::pair<const wchar_t*, int> kSizeWords[] = {{L"XX-SMALL", -3}, {L"X-SMALL", -2},
                                                                {L"SMALL", -1},    {L"XX-LARGE", 3},
                                                                {L"X-LARGE", 2},   {L"LARGE", 1}};
    for (const auto& [word, delta] : kSizeWords) {
        if (Contains(name, word)) {
            size += delta;
            break;
        }
    }
    if (Contains(name, L"SIZE")) {
        static const std::pair<const wchar_t*, int> kSizeSteps[] = {
            {L"SIZE-1", -1}, {L"SIZE-2", -2}, {L"SIZE-3", -3}, {L"SIZE-4", -4}, {L"SIZE-5", -5},
            {L"SIZE+1", 1},  {L"SIZE+2", 2},  {L"SIZE+3", 3},  {L"SIZE+4", 4},  {L"SIZE+5", 5}};
        for (const auto& [word, delta] : kSizeSteps) {
            if (Contains(name, word)) {
                size += delta;
                break;
            }
        }
    }
    if (Has(name, L"ПРАВ") || Contains(name, L"RIGHT")) {
        out += L"text-align:right;";
    } else if (Has(name, L"ЦЕНТР") || Contains(name, L"CENTER")) {
        out += L"text-align:center;";
    } else if (Has(name, L"ШИРИН") || Contains(name, L"JUSTIFY")) {
        out += L"text-align:justify;";
    } else if (Has(name, L"ЛЕВ") || Contains(name, L"LEFT")) {
        out += L"text-align:left;";
    }
    if (Has(name, L"ВЕРХ") || Contains(name, L"TOP")) {
        out += L"vertical-align:top;";
    } else if (Has(name, L"НИЗ") || Contains(name, L"BOTTOM")) {
        out += L"vertical-align:bottom;";
    } else {
        out += L"vertical-align:middle;";
    }
    out += L"'>";
    // Single quotes: the interpreter takes double quotes out of what a command prints, and a
    // face of several words must stay one value. No face, no attribute.
    const wxString face = RemoveChar(format.fontFamily, '\'');
    out += face.empty() ? wxString(L"<font>") : L"<font face='" + face + L"'>";
    out += wxString::Format(L"<font style='font-size:%ld.0pt;'>", size);
    if (Has(name, L"ЖИР") || Contains(name, L"BOLD") || format.fontWeight == L"700") {
        out += L"<b>";
        tableCellClosing = L"</b>";
    }
    if (Has(name, L"КУРСИВ") || Contains(name, L"ITALIC") || format.fontStyle == L"italic") {
        out += L"<i>";
        tableCellClosing = L"</i>" + tableCellClosing;
    }
    tableCellClosing += L"</font></font>";
    return out;
}

wxString TemplateInterpreter::FormatTableEnd()
{
    return L"</TD></TR></TABLE><font style='font-size:" +
           doors.paragraph.GetParagraphFormat().fontSize + L"pt;'>";
}

wxString TemplateInterpreter::InsertPicture(const wxString& name)
{
    const wxString path = doors.document.ResolvePicturePath(name);
    if (path.empty() || !doors.document.FileExists(path)) {
        return wxString();
    }
    return L"\"<img src='" + FileUrl(path) + L"' />\"";
}

wxString TemplateInterpreter::FormatBlockStyle(const wxString& name)
{
    const int colon = Find(name, ':');
    const wxString p = Trim(colon < 0 ? name : Mid(name, colon + 1));
    const bool numbered = Contains(name, L"WITHNUMBEROFCLAUSE");
    const auto widthValue = static_cast<unsigned short>(LeadingInteger(p));
    const wxString width = wxString::Format(L"%d%%;", static_cast<int>(widthValue));
    doors.paragraph.SetPendingSpan();
    const wxString underline = Contains(name, L"UNDERLINE") || Has(name, L"ПОДЧЕРК")
                                   ? wxString(L"border-bottom-style:solid;border-bottom-color:"
                                              L"black;border-bottom-width:1px;")
                                   : wxString();
    wxString align;
    if (Contains(name, L"RIGHT") || Has(name, L"ПРАВ")) {
        align = L"text-align:right;";
    } else if (Contains(name, L"LEFT") || Has(name, L"ЛЕВ")) {
        align = L"text-align:left;";
    } else if (Contains(name, L"CENTER") || Has(name, L"ЦЕНТР")) {
        align = L"text-align:center;";
    }
    wxString style;
    if (Contains(name, L"ITALIC") || Has(name, L"КУРСИВ")) {
        style = L"font-style:italic;";
    } else if (Contains(name, L"NORMAL") || Has(name, L"НОРМА")) {
        style = L"font-style:normal;";
    }
    wxString out;
    if (numbered) {
        // The clause number is counted in the assigned variable NUMBEROFCLAUSE, which starts
        // afresh with every rendering, and written here as a number, never as a command.
        const long number = LeadingInteger(LookUpAssignedValue(L"NUMBEROFCLAUSE")) + 1;
        const wxString numberText = wxString::Format(L"%ld", number);
        AssignVariable(L"NUMBEROFCLAUSE", numberText);
        out = L"</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:5%;"
              L"text-align:right;'>" +
              numberText +
              L".&nbsp;&nbsp;</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:";
    } else if (doors.directAccess.GetDirectTextAccess()) {
        out = L"</SPAN><SPAN STYLE='cursor:hand;vertical-align:top;width:";
    } else {
        out = L"</SPAN><SPAN STYLE='cursor:default;vertical-align:top;width:";
    }
    return out + width + underline + align + style + L"'>";
}

} // namespace varek
