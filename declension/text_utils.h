#pragma once

// Text helpers of the declension engine, beside the shared letter tests, case mapping and
// trimming of platform/text_primitives.h.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "platform/text_primitives.h"

namespace varek::declension {

// The letter tests, case mapping and trimming every layer shares.
using varek::IsLetter;
using varek::IsLowerLetter;
using varek::IsUpperLetter;
using varek::IsWhiteSpace;
using varek::ToLower;
using varek::ToLowerChar;
using varek::ToUpperChar;
using varek::TrimWhiteSpace;
using varek::TrimWhiteSpaceEnd;

// Part of a text; positions past the end give the empty text (never a read past the end).
wxString Slice(const wxString& text, std::size_t from, std::size_t count = wxString::npos);

inline std::wstring_view View(const wxString& text)
{
    return std::wstring_view(text.wx_str(), text.length());
}

// Whether a word ends in one of the endings.
inline bool EndsWithAny(std::wstring_view word, std::initializer_list<std::wstring_view> endings)
{
    return std::any_of(endings.begin(), endings.end(),
                       [word](std::wstring_view ending) { return word.ends_with(ending); });
}

// The words of a text parted by spaces (no empty words).
std::vector<std::wstring_view> SplitBySpace(std::wstring_view text);

} // namespace varek::declension
