#pragma once

// Character helpers of the declension engine. Case mapping and the letter tests follow the C
// library's wide-character functions under the program's UTF-8 character type (Cyrillic, Latin
// and the other scripts alike); white space is what iswspace calls white space.

#include <string_view>

#include <wx/string.h>

namespace varek::declension {

bool IsWhiteSpace(wchar_t c);
bool IsUpperLetter(wchar_t c);
bool IsLetter(wchar_t c);
wchar_t ToLowerChar(wchar_t c);
wchar_t ToUpperChar(wchar_t c);

// The text without white space at its start and end.
wxString TrimWhiteSpace(const wxString& text);
// The text without white space at its end.
wxString TrimWhiteSpaceEnd(const wxString& text);
wxString ToLower(const wxString& text);

// IsAllUpperCase and CapitalizeFirst are the program's own (core/text_utils.h).

// Part of a text; positions past the end give the empty text (never a read past the end).
wxString Slice(const wxString& text, std::size_t from, std::size_t count = wxString::npos);

inline std::wstring_view View(const wxString& text)
{
    return std::wstring_view(text.wx_str(), text.length());
}

} // namespace varek::declension
