#include "platform/text_primitives.h"

#include <climits>
#include <cwctype>

namespace varek {

bool IsWhiteSpace(wchar_t c)
{
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}

bool IsLetter(wchar_t c)
{
    return std::iswalpha(static_cast<wint_t>(c)) != 0;
}

bool IsUpperLetter(wchar_t c)
{
    return std::iswupper(static_cast<wint_t>(c)) != 0;
}

bool IsLowerLetter(wchar_t c)
{
    return std::iswlower(static_cast<wint_t>(c)) != 0;
}

wchar_t ToUpperChar(wchar_t c)
{
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

wchar_t ToLowerChar(wchar_t c)
{
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

wxString ToUpper(const wxString& text)
{
    std::wstring out(text.wc_str(), text.length());
    for (wchar_t& c : out) {
        c = ToUpperChar(c);
    }
    return wxString(out);
}

wxString ToLower(const wxString& text)
{
    std::wstring out(text.wc_str(), text.length());
    for (wchar_t& c : out) {
        c = ToLowerChar(c);
    }
    return wxString(out);
}

wxString TrimWhiteSpace(const wxString& text)
{
    // Both ends measured first, so that the result is the one copy made.
    size_t end = text.length();
    while (end > 0 && IsWhiteSpace(text[end - 1])) {
        --end;
    }
    size_t begin = 0;
    while (begin < end && IsWhiteSpace(text[begin])) {
        ++begin;
    }
    return begin == 0 && end == text.length() ? text : text.substr(begin, end - begin);
}

wxString TrimWhiteSpaceStart(const wxString& text)
{
    size_t begin = 0;
    while (begin < text.length() && IsWhiteSpace(text[begin])) {
        ++begin;
    }
    return begin == 0 ? text : text.Mid(begin);
}

wxString TrimWhiteSpaceEnd(const wxString& text)
{
    size_t end = text.length();
    while (end > 0 && IsWhiteSpace(text[end - 1])) {
        --end;
    }
    return end == text.length() ? text : text.Left(end);
}

bool IsAllUpperCase(const wxString& text)
{
    bool letter = false;
    for (wxUniChar c : text) {
        if (IsLetter(c)) {
            if (!IsUpperLetter(c)) {
                return false;
            }
            letter = true;
        }
    }
    return letter;
}

wxString CapitalizeFirst(const wxString& textIn)
{
    wxString text(textIn);
    if (text.find(L"\"  ") != wxString::npos) {
        text.Replace(L"\"  ", L"\"");
    }
    const bool quoted = !text.empty() && text[0] == '"';
    size_t begin = 0;
    if (quoted) {
        while (begin < text.length() && text[begin] == '"') {
            ++begin;
        }
    }
    while (begin < text.length() && IsWhiteSpace(text[begin])) {
        ++begin;
    }
    wxString out;
    out.reserve(text.length() - begin + 1);
    if (quoted) {
        out += '"';
    }
    if (begin == text.length()) {
        return out;
    }
    out += ToUpperChar(text[begin]);
    for (size_t i = begin + 1; i < text.length(); ++i) {
        out += ToLowerChar(text[i]);
    }
    return out;
}

long long LeadingInteger(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && IsWhiteSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = static_cast<int>(text[i].GetValue() - '0');
        value = value > (LLONG_MAX - digit) / 10 ? LLONG_MAX : value * 10 + digit;
    }
    return negative ? -value : value;
}

int LeadingInt(const wxString& text)
{
    const long long value = LeadingInteger(text);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < -INT_MAX) {
        return -INT_MAX;
    }
    return static_cast<int>(value);
}

} // namespace varek
