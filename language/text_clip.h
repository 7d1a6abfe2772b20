// Small text helpers that clip their ranges instead of failing: Mid, Left, Find, Trim ...
#pragma once

#include <cwctype>
#include <vector>

#include <wx/string.h>

#include "platform/text_primitives.h"

// Small text helpers with the index rules of the old string class: a start below 0 counts as
// 0, a count below 0 as none, and a range past the end is clipped. Nothing here throws or
// asserts, whatever the indexes, so that a template with odd positions still assembles.
namespace varek::text {

inline int Length(const wxString& s)
{
    return static_cast<int>(s.length());
}

inline wxString Mid(const wxString& s, int first, int count)
{
    const int len = Length(s);
    if (first < 0) {
        first = 0;
    }
    if (count < 0 || first >= len) {
        return wxString();
    }
    if (count > len - first) {
        count = len - first;
    }
    return s.substr(static_cast<size_t>(first), static_cast<size_t>(count));
}

inline wxString Mid(const wxString& s, int first)
{
    return Mid(s, first, Length(s));
}

inline wxString Left(const wxString& s, int count)
{
    return Mid(s, 0, count);
}

inline wxString Right(const wxString& s, int count)
{
    const int len = Length(s);
    if (count <= 0) {
        return wxString();
    }
    if (count >= len) {
        return s;
    }
    return s.substr(static_cast<size_t>(len - count));
}

// Index of `what` at or after `start`, or -1.
inline int Find(const wxString& s, const wxString& what, int start = 0)
{
    if (start < 0) {
        start = 0;
    }
    if (start > Length(s)) {
        return -1;
    }
    const size_t p = s.find(what, static_cast<size_t>(start));
    return p == wxString::npos ? -1 : static_cast<int>(p);
}

inline int Find(const wxString& s, wchar_t what, int start = 0)
{
    if (start < 0) {
        start = 0;
    }
    if (start > Length(s)) {
        return -1;
    }
    const size_t p = s.find(what, static_cast<size_t>(start));
    return p == wxString::npos ? -1 : static_cast<int>(p);
}

inline int ReverseFind(const wxString& s, wchar_t what)
{
    const size_t p = s.rfind(what);
    return p == wxString::npos ? -1 : static_cast<int>(p);
}

inline bool Contains(const wxString& s, const wxString& what)
{
    return s.find(what) != wxString::npos;
}

inline bool Contains(const wxString& s, const wchar_t* what)
{
    return s.find(what) != wxString::npos;
}

inline bool Contains(const wxString& s, wchar_t what)
{
    return s.find(what) != wxString::npos;
}

// The same in time linear in both lengths, for texts that may both be long (a condition's
// "contains" between an answer and a literal): the plain search compares the needle afresh
// at every place, O(n·m). Knuth–Morris–Pratt never looks at a character of `s` twice.
inline bool ContainsText(const wxString& s, const wxString& what)
{
    const size_t m = what.length();
    const size_t n = s.length();
    if (m <= 8 || m > n) {
        return m <= n && s.find(what) != wxString::npos;
    }
    const wchar_t* const p = what.wc_str();
    const wchar_t* const t = s.wc_str();
    // border[i]: the length of the longest proper border of the needle's first i + 1 characters.
    std::vector<size_t> border(m, 0);
    for (size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && p[i] != p[k]) {
            k = border[k - 1];
        }
        if (p[i] == p[k]) {
            ++k;
        }
        border[i] = k;
    }
    for (size_t i = 0, k = 0; i < n; ++i) {
        while (k > 0 && t[i] != p[k]) {
            k = border[k - 1];
        }
        if (t[i] == p[k] && ++k == m) {
            return true;
        }
    }
    return false;
}

// Whether the text holds `a` or `b`: one pass, where find_first_of looks up a set per character.
inline bool ContainsEither(const wxString& s, wchar_t a, wchar_t b)
{
    const wchar_t* p = s.wc_str();
    for (size_t i = 0, n = s.length(); i < n; ++i) {
        if (p[i] == a || p[i] == b) {
            return true;
        }
    }
    return false;
}

inline bool IsWhite(wxUniChar c)
{
    return IsWhiteSpace(c);
}

inline wxString TrimLeft(const wxString& s)
{
    return TrimWhiteSpaceStart(s);
}

inline wxString TrimRight(const wxString& s)
{
    return TrimWhiteSpaceEnd(s);
}

inline wxString Trim(const wxString& s)
{
    return TrimWhiteSpace(s);
}

// Trim without a copy: the white space is taken from both ends where the text stands.
inline void TrimInPlace(wxString& s)
{
    const wchar_t* const p = s.wc_str();
    size_t end = s.length();
    while (end > 0 && IsWhiteSpace(p[end - 1])) {
        --end;
    }
    size_t begin = 0;
    while (begin < end && IsWhiteSpace(p[begin])) {
        ++begin;
    }
    s.erase(end);
    s.erase(0, begin);
}

// Where the text stands once the double quotes at its ends, then the white space inside them,
// are left out: [begin, end) of `s`, found without a copy.
struct TextRange {
    size_t begin;
    size_t end;
};

inline TextRange UnquotedTrimmedRange(const wxString& s)
{
    const wchar_t* const p = s.wc_str();
    size_t begin = 0;
    size_t end = s.length();
    while (begin < end && p[begin] == L'"') {
        ++begin;
    }
    while (end > begin && p[end - 1] == L'"') {
        --end;
    }
    while (end > begin && IsWhiteSpace(p[end - 1])) {
        --end;
    }
    while (begin < end && IsWhiteSpace(p[begin])) {
        ++begin;
    }
    return {begin, end};
}

inline wxString TrimLeftChar(const wxString& s, wchar_t c)
{
    size_t i = 0;
    while (i < s.length() && s[i] == c) {
        ++i;
    }
    return s.substr(i);
}

inline wxString TrimRightChar(const wxString& s, wchar_t c)
{
    size_t n = s.length();
    while (n > 0 && s[n - 1] == c) {
        --n;
    }
    return s.substr(0, n);
}

// Every occurrence of `from` replaced by `to`; returns the new text.
inline wxString ReplaceAll(wxString s, const wxString& from, const wxString& to)
{
    if (!from.empty()) {
        s.Replace(from, to, true);
    }
    return s;
}

// wxString has no move constructor or move assignment: std::move copies it. A string handed
// on is swapped in instead.
inline void Take(wxString& to, wxString&& from)
{
    to.swap(from);
}

// ReplaceAll in place; the texts are built only when `from` occurs, which is seldom.
inline void ReplaceInPlace(wxString& s, const wchar_t* from, const wchar_t* to)
{
    if (*from != L'\0' && s.find(from) != wxString::npos) {
        s.Replace(from, to, true);
    }
}

inline wxString Remove(wxString s, const wxString& what)
{
    return ReplaceAll(std::move(s), what, wxString());
}

inline wxString RemoveChar(const wxString& s, wchar_t c)
{
    wxString out;
    out.reserve(s.length());
    for (wxUniChar ch : s) {
        if (ch != c) {
            out += ch;
        }
    }
    return out;
}

using varek::IsLetter;
using varek::IsUpperLetter;

inline wchar_t UpperLetter(wchar_t c)
{
    return ToUpperChar(c);
}

inline wxString Upper(const wxString& s)
{
    wxString out(s);
    for (wxString::iterator it = out.begin(); it != out.end(); ++it) {
        *it = UpperLetter(static_cast<wchar_t>((*it).GetValue()));
    }
    return out;
}

inline bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

inline bool StartsWith(const wxString& s, const wxString& prefix)
{
    return s.StartsWith(prefix);
}

inline bool EndsWith(const wxString& s, const wxString& suffix)
{
    return s.EndsWith(suffix);
}

// The leading integer: optional white space, an optional sign, decimal digits; 0 when there
// are none; saturated.
using varek::LeadingInt;
using varek::LeadingInteger;

} // namespace varek::text
