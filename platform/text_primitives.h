// The small text operations every layer shares: letter tests, case mapping, trimming, sentence
// case and the reading of a leading integer.
#pragma once

// The small text operations every layer shares: letter tests and case mapping, trimming,
// sentence case and the reading of a leading integer. Letter classes and case mapping are the
// C library's wide-character functions: every program sets a UTF-8 character type first, so
// Cyrillic and Latin letters both count. White space is what iswspace accepts.

#include <string_view>

#include <wx/string.h>

namespace varek {

// The library's answers for the characters the inline functions below do not settle.
bool IsWhiteSpaceBeyondLatin(wchar_t c);
bool IsLetterBeyondCyrillic(wchar_t c);
wchar_t UpperLetterBeyondCyrillic(wchar_t c);
wchar_t LowerLetterBeyondCyrillic(wchar_t c);
bool IsUpperLetterBeyondCyrillic(wchar_t c);
bool IsLowerLetterBeyondCyrillic(wchar_t c);

// Templates are written in Latin and Cyrillic letters: those are tested and mapped here,
// without the library's table walk, with the answers the UTF-8 character type gives.
inline bool IsWhiteSpace(wchar_t c)
{
    if (c < 0x80) {
        return c == L' ' || (c >= L'\t' && c <= L'\r');
    }
    return c >= 0x1680 && IsWhiteSpaceBeyondLatin(c);
}

inline bool IsLetter(wchar_t c)
{
    if (c < 0x80) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    }
    if (c >= 0x400 && c <= 0x45F) {
        return true;
    }
    return IsLetterBeyondCyrillic(c);
}

inline wchar_t ToUpperChar(wchar_t c)
{
    if (c < 0x80) {
        return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 0x20) : c;
    }
    if (c >= 0x400 && c <= 0x45F) {
        if (c >= 0x450) {
            return static_cast<wchar_t>(c - 0x50);
        }
        return c >= 0x430 ? static_cast<wchar_t>(c - 0x20) : c;
    }
    return UpperLetterBeyondCyrillic(c);
}

inline wchar_t ToLowerChar(wchar_t c)
{
    if (c >= 0x430 && c <= 0x45F) {
        return c; // a lower-case Cyrillic letter, the commonest answer first
    }
    if (c < 0x80) {
        return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 0x20) : c;
    }
    if (c >= 0x400 && c <= 0x45F) {
        if (c < 0x410) {
            return static_cast<wchar_t>(c + 0x50);
        }
        return c < 0x430 ? static_cast<wchar_t>(c + 0x20) : c;
    }
    return LowerLetterBeyondCyrillic(c);
}

inline bool IsUpperLetter(wchar_t c)
{
    if (c < 0x80) {
        return c >= L'A' && c <= L'Z';
    }
    if (c >= 0x400 && c <= 0x45F) {
        return c < 0x430;
    }
    return IsUpperLetterBeyondCyrillic(c);
}

inline bool IsLowerLetter(wchar_t c)
{
    if (c < 0x80) {
        return c >= L'a' && c <= L'z';
    }
    if (c >= 0x400 && c <= 0x45F) {
        return c >= 0x430;
    }
    return IsLowerLetterBeyondCyrillic(c);
}

// Whether the text holds any character of `marks`, all of them ASCII, in one pass: a value of
// Cyrillic letters is passed at a compare a letter (find_first_of searches the set once a
// letter).
inline bool HasAnyAsciiMark(std::wstring_view text, std::string_view marks)
{
    for (const wchar_t c : text) {
        if (c < 0x80 && marks.find(static_cast<char>(c)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

wxString ToUpper(const wxString& text);
wxString ToLower(const wxString& text);

// The text without white space at its start and end, at its start only, at its end only.
wxString TrimWhiteSpace(const wxString& text);
wxString TrimWhiteSpaceStart(const wxString& text);
wxString TrimWhiteSpaceEnd(const wxString& text);

// True when the text holds at least one letter and every letter is upper case.
bool IsAllUpperCase(const wxString& text);

// Sentence case: first character upper case, the rest lower case; a leading double quote is
// kept (one) and blanks after it removed.
wxString CapitalizeFirst(const wxString& text);
// The same, but the rest stays as written: "monday, March 1" gives "Monday, March 1".
wxString CapitalizeFirstLetter(const wxString& text);

// The integer a text begins with: optional white space, an optional sign, decimal digits;
// 0 when there are none. A value beyond the range saturates at its end (±(2^63 - 1)).
long long LeadingInteger(const wxString& text);
// The same, saturated to ±2147483647.
int LeadingInt(const wxString& text);

// Whether `bytes` are UTF-8 as the standard has it: no overlong form, no surrogate, nothing past
// U+10FFFF. The library's own reading of UTF-8 takes those, and its writing then stops on them.
bool IsStrictUtf8(std::string_view bytes);
// `bytes` read as strict UTF-8 (as IsStrictUtf8 has it), whatever they hold: each piece that is
// no character (a byte that starts none, a sequence cut short, an overlong form, a surrogate,
// a code past U+10FFFF) becomes one U+FFFD, the rest is kept as it is, and the text may always
// be written back as UTF-8.
wxString FromUtf8Replacing(std::string_view bytes);

} // namespace varek
