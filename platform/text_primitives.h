#pragma once

// The small text operations every layer shares: letter tests and case mapping, trimming,
// sentence case and the reading of a leading integer. Letter classes and case mapping are the
// C library's wide-character functions: every program sets a UTF-8 character type first, so
// Cyrillic and Latin letters both count. White space is what iswspace accepts.

#include <wx/string.h>

namespace varek {

bool IsWhiteSpace(wchar_t c);
bool IsLetter(wchar_t c);
bool IsUpperLetter(wchar_t c);
bool IsLowerLetter(wchar_t c);
wchar_t ToUpperChar(wchar_t c);
wchar_t ToLowerChar(wchar_t c);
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

// The integer a text begins with: optional white space, an optional sign, decimal digits;
// 0 when there are none. A value beyond the range saturates at its end (±(2^63 - 1)).
long long LeadingInteger(const wxString& text);
// The same, saturated to ±2147483647.
int LeadingInt(const wxString& text);

} // namespace varek
