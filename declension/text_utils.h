#pragma once

// Text helpers of the declension engine, beside the shared letter tests, case mapping and
// trimming of platform/text_primitives.h.

#include <algorithm>
#include <initializer_list>
#include <string>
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

// A text without the white space at its ends, in place.
inline std::wstring_view Trimmed(std::wstring_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether a word ends in an ending, compared from its last letter in place: most words differ
// there, and the endings are too short to pay for a call to compare them.
inline bool EndsWith(std::wstring_view word, std::wstring_view ending)
{
    if (ending.size() > word.size())
        return false;
    const std::size_t offset = word.size() - ending.size();
    for (std::size_t i = ending.size(); i > 0; --i) {
        if (word[offset + i - 1] != ending[i - 1])
            return false;
    }
    return true;
}

// Whether a word ends in one of the endings.
inline bool EndsWithAny(std::wstring_view word, std::initializer_list<std::wstring_view> endings)
{
    return std::any_of(endings.begin(), endings.end(),
                       [word](std::wstring_view ending) { return EndsWith(word, ending); });
}

// A lower-case copy of a short text, kept on the stack (a longer one on the heap), for the
// tests that read a value's words whatever their capitals: no string is built.
class LowerText {
public:
    explicit LowerText(std::wstring_view text)
    {
        wchar_t* out = buffer_;
        if (text.size() > kCapacity) {
            long_.resize(text.size());
            out = long_.data();
        }
        for (std::size_t i = 0; i < text.size(); ++i)
            out[i] = ToLowerChar(text[i]);
        view_ = std::wstring_view(out, text.size());
    }
    LowerText(const LowerText&) = delete;
    LowerText& operator=(const LowerText&) = delete;

    std::wstring_view View() const { return view_; }

private:
    static constexpr std::size_t kCapacity = 64;
    wchar_t buffer_[kCapacity];
    std::wstring long_;
    std::wstring_view view_;
};

// The words of a text parted by spaces (no empty words).
std::vector<std::wstring_view> SplitBySpace(std::wstring_view text);

} // namespace varek::declension
