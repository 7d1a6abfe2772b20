// The text a reader sees on a built page: tags dropped, entities read, lines where blocks end.
#include "render/page_text.h"

#include <cwctype>

#include "core/html_text.h"

namespace varek {

namespace {

// The character an entity's name (between '&' and ';') stands for; 0 when it is unknown.
wxUniChar EntityCharacter(const wxString& name)
{
    static const std::pair<const wchar_t*, wchar_t> kNamed[] = {
        {L"nbsp", L' '},     {L"lt", L'<'},      {L"gt", L'>'},      {L"amp", L'&'},
        {L"quot", L'"'},     {L"apos", L'\''},   {L"bull", 0x2022},  {L"mdash", 0x2014},
        {L"ndash", 0x2013},  {L"laquo", 0x00AB}, {L"raquo", 0x00BB}, {L"copy", 0x00A9},
        {L"hellip", 0x2026}, {L"rsquo", 0x2019}, {L"lsquo", 0x2018}, {L"ldquo", 0x201C},
        {L"rdquo", 0x201D},  {L"sect", 0x00A7},  {L"deg", 0x00B0},   {L"times", 0x00D7}};
    const wxString lower = name.Lower();
    for (const auto& [entity, character] : kNamed) {
        if (lower == entity) {
            return character;
        }
    }
    if (name.StartsWith("#")) {
        unsigned long code = 0;
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        if ((hex ? name.Mid(2).ToULong(&code, 16) : name.Mid(1).ToULong(&code, 10)) && code > 0 &&
            code <= 0x10FFFF) {
            return wxUniChar(static_cast<wxUint32>(code));
        }
    }
    return 0;
}

bool EndsLine(const wxString& tag)
{
    static const wchar_t* const kBlocks[] = {L"p",  L"div", L"br", L"tr", L"li", L"table",
                                             L"h1", L"h2",  L"h3", L"h4", L"h5", L"h6"};
    for (const wchar_t* block : kBlocks) {
        if (tag == block) {
            return true;
        }
    }
    return false;
}

} // namespace

wxString PageText(const wxString& html)
{
    wxString text;
    const size_t size = html.size();
    size_t at = 0;
    const auto blank = [&text]() {
        if (!text.empty() && text.Last() != ' ' && text.Last() != '\n') {
            text += ' ';
        }
    };
    while (at < size) {
        const wxUniChar c = html[at];
        if (c == '<') {
            const size_t end = TagEnd(html, at);
            size_t nameStart = at + 1;
            if (nameStart < size && html[nameStart] == '/') {
                ++nameStart;
            }
            size_t nameEnd = nameStart;
            while (nameEnd < end && std::iswalnum(static_cast<wint_t>(html[nameEnd].GetValue()))) {
                ++nameEnd;
            }
            const wxString name = html.Mid(nameStart, nameEnd - nameStart).Lower();
            if (html[at + 1] != '/' && (name == "script" || name == "style" || name == "head")) {
                const int close = FindNoCase(html, "</" + name, end);
                at = close == wxNOT_FOUND ? size : TagEnd(html, static_cast<size_t>(close));
                continue;
            }
            if (EndsLine(name)) {
                while (!text.empty() && text.Last() == ' ') {
                    text.RemoveLast();
                }
                if (!text.empty() && text.Last() != '\n') {
                    text += '\n';
                }
            } else if (name == "td" || name == "th") {
                blank();
            }
            at = end;
            continue;
        }
        if (c == '&') {
            const size_t semicolon = html.find(';', at);
            if (semicolon != wxString::npos && semicolon - at <= 10) {
                const wxUniChar character = EntityCharacter(html.Mid(at + 1, semicolon - at - 1));
                if (character != 0) {
                    if (character == ' ') {
                        blank();
                    } else {
                        text += character;
                    }
                    at = semicolon + 1;
                    continue;
                }
            }
        }
        if (std::iswspace(static_cast<wint_t>(c.GetValue()))) {
            blank();
        } else {
            text += c;
        }
        ++at;
    }
    while (!text.empty() && (text.Last() == ' ' || text.Last() == '\n')) {
        text.RemoveLast();
    }
    return text;
}

} // namespace varek
