// Letter tests, case mapping and white space beyond Latin and Cyrillic, trimming and the
// reading of a leading integer.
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

namespace {

// The text with each character mapped: one copy, read and written through its buffer; only the
// characters the mapping changes are written.
template <wchar_t (*Map)(wchar_t)> wxString MapCharacters(const wxString& text)
{
    const wchar_t* const in = text.wc_str();
    const size_t n = text.length();
    wxString out(text);
    for (size_t i = 0; i < n; ++i) {
        const wchar_t mapped = Map(in[i]);
        if (mapped != in[i]) {
            out.SetChar(i, mapped);
        }
    }
    return out;
}

} // namespace

wxString ToUpper(const wxString& text)
{
    return MapCharacters<ToUpperChar>(text);
}

wxString ToLower(const wxString& text)
{
    return MapCharacters<ToLowerChar>(text);
}

wxString TrimWhiteSpace(const wxString& text)
{
    // Both ends measured first, so that the result is the one copy made.
    const wchar_t* const p = text.wc_str();
    size_t end = text.length();
    while (end > 0 && IsWhiteSpace(p[end - 1])) {
        --end;
    }
    size_t begin = 0;
    while (begin < end && IsWhiteSpace(p[begin])) {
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

namespace {

// The length of the character of strict UTF-8 at `p`, 0 when there is none; `valid` then says
// how many bytes from `p` still began one (the piece that one U+FFFD stands for).
size_t StrictUtf8Length(const unsigned char* p, const unsigned char* end, size_t& valid)
{
    const unsigned char c = *p;
    valid = 1;
    if (c < 0x80) {
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char lowest = i == 1 ? low : 0x80;
        const unsigned char highest = i == 1 ? high : 0xBF;
        if (p + i >= end || p[i] < lowest || p[i] > highest) {
            return 0;
        }
        valid = i + 1;
    }
    return length;
}

} // namespace

bool IsStrictUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        size_t valid = 0;
        const size_t length = StrictUtf8Length(p, end, valid);
        if (length == 0) {
            return false;
        }
        p += length;
    }
    return true;
}

wxString FromUtf8Replacing(std::string_view bytes)
{
    if (IsStrictUtf8(bytes)) {
        return wxString::FromUTF8(bytes.data(), bytes.size());
    }
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    wxString out;
    out.reserve(bytes.size());
    const auto* run = begin; // the start of the strict UTF-8 not yet taken over
    const auto takeRun = [&](const unsigned char* upTo) {
        if (upTo > run) {
            out += wxString::FromUTF8(reinterpret_cast<const char*>(run),
                                      static_cast<size_t>(upTo - run));
        }
    };
    for (const auto* p = begin; p < end;) {
        size_t valid = 0;
        const size_t length = StrictUtf8Length(p, end, valid);
        if (length != 0) {
            p += length;
            continue;
        }
        takeRun(p);
        out += wxUniChar(0xFFFD);
        p += valid;
        run = p;
    }
    takeRun(end);
    return out;
}

} // namespace varek
