// Case-blind searches for tags and attributes in HTML from the web view, and the writing of
// text as HTML with its entities.
#include "core/html_text.h"

#include "core/html_tags.h"
#include "platform/date_format.h"

namespace varek {

namespace {

inline wchar_t Fold(wxUniChar c)
{
    return LowerLetter(static_cast<wchar_t>(c.GetValue()));
}

bool MatchesAt(const wxString& html, size_t at, const wxString& needle)
{
    if (at + needle.length() > html.length()) {
        return false;
    }
    auto h = html.begin() + static_cast<std::ptrdiff_t>(at);
    for (auto n = needle.begin(); n != needle.end(); ++n, ++h) {
        if (Fold(*h) != Fold(*n)) {
            return false;
        }
    }
    return true;
}

bool IsNameChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':';
}

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

} // namespace

int FindNoCase(const wxString& html, const wxString& needle, size_t from)
{
    if (needle.empty()) {
        return from <= html.length() ? static_cast<int>(from) : wxNOT_FOUND;
    }
    if (html.length() < needle.length()) {
        return wxNOT_FOUND;
    }
    const wchar_t first = Fold(needle[0]);
    const size_t last = html.length() - needle.length();
    size_t at = from;
    for (auto it = html.begin() + static_cast<std::ptrdiff_t>(std::min(from, html.length()));
         at <= last; ++it, ++at) {
        if (Fold(*it) == first && MatchesAt(html, at, needle)) {
            return static_cast<int>(at);
        }
    }
    return wxNOT_FOUND;
}

int FindLastNoCase(const wxString& html, const wxString& needle)
{
    if (html.length() < needle.length()) {
        return wxNOT_FOUND;
    }
    for (size_t at = html.length() - needle.length() + 1; at-- > 0;) {
        if (MatchesAt(html, at, needle)) {
            return static_cast<int>(at);
        }
    }
    return wxNOT_FOUND;
}

bool ContainsNoCase(const wxString& html, const wxString& needle)
{
    return FindNoCase(html, needle) != wxNOT_FOUND;
}

int FindTag(const wxString& html, const wxString& name, size_t from)
{
    const bool closing = name.StartsWith("/");
    wxString wanted = closing ? name.Mid(1) : name;
    for (wxString::iterator c = wanted.begin(); c != wanted.end(); ++c) {
        if (*c >= 'A' && *c <= 'Z') {
            *c = static_cast<wchar_t>((*c).GetValue() - 'A' + 'a');
        }
    }
    HtmlTagReader reader(html, from);
    HtmlTag tag;
    while (reader.Next(tag)) {
        if (tag.closing == closing && tag.name == wanted) {
            return static_cast<int>(tag.start);
        }
    }
    return wxNOT_FOUND;
}

size_t TagEnd(const wxString& html, size_t tagStart)
{
    const size_t end =
        HtmlTagReader::TagEndAt(std::wstring_view(html.wc_str(), html.length()), tagStart);
    return end == std::wstring_view::npos ? html.length() : end;
}

wxString GetAttribute(const wxString& tag, const wxString& name, bool* found)
{
    if (found) {
        *found = false;
    }
    size_t at = 0;
    // Skip "<tagname".
    while (at < tag.length() && !IsBlank(tag[at]) && tag[at] != '>') {
        ++at;
    }
    while (at < tag.length()) {
        while (at < tag.length() && (IsBlank(tag[at]) || tag[at] == '/')) {
            ++at;
        }
        if (at >= tag.length() || tag[at] == '>') {
            break;
        }
        const size_t nameStart = at;
        while (at < tag.length() && IsNameChar(tag[at])) {
            ++at;
        }
        if (at == nameStart) {
            ++at; // a stray character
            continue;
        }
        const wxString attribute = tag.Mid(nameStart, at - nameStart);
        while (at < tag.length() && IsBlank(tag[at])) {
            ++at;
        }
        wxString value;
        if (at < tag.length() && tag[at] == '=') {
            ++at;
            while (at < tag.length() && IsBlank(tag[at])) {
                ++at;
            }
            if (at < tag.length() && (tag[at] == '"' || tag[at] == '\'')) {
                const wxUniChar quote = tag[at];
                const size_t close = tag.find(quote, at + 1);
                const size_t end = close == wxString::npos ? tag.length() : close;
                value = tag.Mid(at + 1, end - at - 1);
                at = end + 1;
            } else {
                const size_t valueStart = at;
                while (at < tag.length() && !IsBlank(tag[at]) && tag[at] != '>') {
                    ++at;
                }
                value = tag.Mid(valueStart, at - valueStart);
            }
        }
        if (attribute.length() == name.length() && MatchesAt(attribute, 0, name)) {
            if (found) {
                *found = true;
            }
            return value;
        }
    }
    return wxString();
}

const wchar_t* HtmlEntityFor(wxUniChar::value_type c, HtmlRule rule)
{
    switch (c) {
    case '&':
        return L"&amp;";
    case '<':
        return L"&lt;";
    case '>':
        return L"&gt;";
    case '"':
        return rule == HtmlRule::Attribute || rule == HtmlRule::ShownAttribute ? L"&quot;"
                                                                               : nullptr;
    case '\'':
        return rule == HtmlRule::ShownAttribute ? L"&#39;" : nullptr;
    case '\n':
        return rule == HtmlRule::LineBreaks   ? L"<br>"
               : rule == HtmlRule::StyleValue ? L"&#10;"
                                              : nullptr;
    case '\r':
        return rule == HtmlRule::LineBreaks   ? L""
               : rule == HtmlRule::StyleValue ? L"&#13;"
                                              : nullptr;
    case ';':
        return rule == HtmlRule::StyleValue ? L"&#59;" : nullptr;
    case ':':
        return rule == HtmlRule::StyleValue ? L"&#58;" : nullptr;
    default:
        return nullptr;
    }
}

namespace {

// Whether `text` holds an entity at `at` (a '&'): '&', a name or '#' and digits, then ';'.
bool EntityAt(const wxString& text, size_t at)
{
    size_t end = at + 1;
    if (end < text.length() && text[end] == '#') {
        ++end;
    }
    const size_t nameStart = end;
    while (end < text.length() && end - nameStart < 10 &&
           ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z') ||
            (text[end] >= '0' && text[end] <= '9'))) {
        ++end;
    }
    return end > nameStart && end < text.length() && text[end] == ';';
}

} // namespace

void AppendHtmlText(wxString& out, const wxString& text, HtmlRule rule)
{
    const bool shown = rule == HtmlRule::ShownText || rule == HtmlRule::ShownAttribute;
    bool afterEntity = false;
    for (size_t at = 0; at < text.length(); ++at) {
        const wxUniChar c = text[at];
        const wxChar* entity = HtmlEntityFor(c.GetValue(), rule);
        if (shown && c == '&' && EntityAt(text, at)) {
            entity = nullptr;
        } else if (rule == HtmlRule::StyleValue && c == ' ' && afterEntity) {
            entity = L"&#32;";
        }
        if (entity) {
            out += entity;
        } else {
            out += shown ? ShownCharacter(c) : c;
        }
        afterEntity = entity != nullptr;
    }
}

wxString EscapeHtmlText(const wxString& text, HtmlRule rule)
{
    wxString out;
    out.reserve(text.length() + 8);
    AppendHtmlText(out, text, rule);
    return out;
}

wxString StyleFontFamily(const wxString& face)
{
    wxString out;
    out.reserve(face.length());
    for (const wxUniChar c : face) {
        const wxUniChar::value_type v = c.GetValue();
        if (v >= 0x20 && v != 0x7F && v != '<' && v != '>' && v != '\'' && v != '"' && v != ';' &&
            v != '{' && v != '}' && v != '&' && v != '\\') {
            out += c;
        }
    }
    return out;
}

wxUniChar ShownCharacter(wxUniChar c)
{
    const wxUniChar::value_type v = c.GetValue();
    if (v < 0x20 && v != '\t' && v != '\n' && v != '\r') {
        return wxUniChar(0x2400 + v); // the control pictures: "␀", "␁", …
    }
    if (v == 0x7F) {
        return wxUniChar(0x2421); // "␡"
    }
    if ((v >= 0x80 && v < 0xA0) || (v >= 0xD800 && v <= 0xDFFF) || (v >= 0xFDD0 && v <= 0xFDEF) ||
        v > 0x10FFFF) {
        return wxUniChar(0xFFFD);
    }
    return c;
}

const wxString& Writable(const wxString& text, wxString& copy)
{
    const auto unwritable = [](wxUniChar::value_type v) {
        return v == 0 || (v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF;
    };
    size_t at = 0;
    while (at < text.length() && !unwritable(text[at].GetValue())) {
        ++at;
    }
    if (at == text.length()) {
        return text;
    }
    copy.assign(text, 0, at);
    copy.reserve(text.length());
    for (; at < text.length(); ++at) {
        const wxUniChar c = text[at];
        copy += unwritable(c.GetValue()) ? ShownCharacter(c) : c;
    }
    return copy;
}

} // namespace varek
