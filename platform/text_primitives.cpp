#include "platform/text_primitives.h"

#include <climits>
#include <cwctype>

namespace varek {

bool IsWhiteSpaceBeyondLatin(wchar_t c)
{
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}

bool IsLetterBeyondCyrillic(wchar_t c)
{
    return std::iswalpha(static_cast<wint_t>(c)) != 0;
}

wchar_t UpperLetterBeyondCyrillic(wchar_t c)
{
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

wchar_t LowerLetterBeyondCyrillic(wchar_t c)
{
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

bool IsUpperLetterBeyondCyrillic(wchar_t c)
{
    return std::iswupper(static_cast<wint_t>(c)) != 0;
}

bool IsLowerLetterBeyondCyrillic(wchar_t c)
{
    return std::iswlower(static_cast<wint_t>(c)) != 0;
}

wxString ToUpper(const wxString& text)
{
    wxString out(text);
    for (wxString::iterator it = out.begin(); it != out.end(); ++it) {
        *it = ToUpperChar(static_cast<wchar_t>((*it).GetValue()));
    }
    return out;
}

wxString ToLower(const wxString& text)
{
    wxString out(text);
    for (wxString::iterator it = out.begin(); it != out.end(); ++it) {
        *it = ToLowerChar(static_cast<wchar_t>((*it).GetValue()));
    }
    return out;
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

namespace {

// CapitalizeFirst (or, without `lowerRest`, CapitalizeFirstLetter) of a text in which no double
// quote is followed by two blanks.
wxString CapitalizeFirstOf(const wxString& text, bool lowerRest)
{
    const wchar_t* const p = text.wc_str();
    const size_t n = text.length();
    const bool quoted = n > 0 && p[0] == L'"';
    size_t begin = 0;
    if (quoted) {
        while (begin < n && p[begin] == L'"') {
            ++begin;
        }
    }
    while (begin < n && IsWhiteSpace(p[begin])) {
        ++begin;
    }
    // Written in place into a string of the final length: a string grown letter by letter
    // costs a call per letter.
    wxString out(L'"', n - begin + (quoted ? 1 : 0));
    wxString::iterator o = out.begin();
    if (quoted) {
        ++o;
    }
    if (begin < n) {
        *o++ = ToUpperChar(p[begin]);
        for (size_t i = begin + 1; i < n; ++i) {
            *o++ = lowerRest ? ToLowerChar(p[i]) : p[i];
        }
    }
    return out;
}

} // namespace

namespace {

wxString CapitalizeFirstIn(const wxString& text, bool lowerRest)
{
    if (text.find(L"\"  ") == wxString::npos) {
        return CapitalizeFirstOf(text, lowerRest);
    }
    wxString cleaned(text);
    cleaned.Replace(L"\"  ", L"\"");
    return CapitalizeFirstOf(cleaned, lowerRest);
}

} // namespace

wxString CapitalizeFirst(const wxString& text)
{
    return CapitalizeFirstIn(text, true);
}

wxString CapitalizeFirstLetter(const wxString& text)
{
    return CapitalizeFirstIn(text, false);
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

bool IsStrictUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    const auto continuation = [&](const unsigned char* at, unsigned char low, unsigned char high) {
        return at < end && *at >= low && *at <= high;
    };
    while (p < end) {
        const unsigned char c = *p;
        size_t length = 0;
        if (c < 0x80) {
            length = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = continuation(p + 1, 0x80, 0xBF) ? 2 : 0;
        } else if (c >= 0xE0 && c <= 0xEF) {
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = c == 0xED ? 0x9F : 0xBF;
            length = continuation(p + 1, low, high) && continuation(p + 2, 0x80, 0xBF) ? 3 : 0;
        } else if (c >= 0xF0 && c <= 0xF4) {
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
            length = continuation(p + 1, low, high) && continuation(p + 2, 0x80, 0xBF) &&
                             continuation(p + 3, 0x80, 0xBF)
                         ? 4
                         : 0;
        }
        if (length == 0) {
            return false;
        }
        p += length;
    }
    return true;
}

} // namespace varek
