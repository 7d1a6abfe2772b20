#pragma once

#include <array>

#include <wx/string.h>

namespace varek {

// The twelve digits the number-word formatters read: the text trimmed, its last three
// characters dropped when it holds '.', padded with '0' in front to twelve characters (a
// longer text keeps its first twelve); a character that is no digit reads as 0.
// Groups: billions [0..2], millions [3..5], thousands [6..8], units [9..11].
// The white space wxString::Trim removes: ASCII only.
inline bool IsTrimmedSpace(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

inline std::array<int, 12> ReadTwelveDigits(const wxString& text)
{
    // Read in place: this runs for every amount in words, and copying the text cost more
    // than the reading.
    const wchar_t* const p = text.wc_str();
    size_t begin = 0;
    size_t end = text.length();
    while (end > begin && IsTrimmedSpace(p[end - 1]))
        --end;
    while (begin < end && IsTrimmedSpace(p[begin]))
        ++begin;
    for (size_t i = begin; i < end; ++i) {
        if (p[i] == L'.') {
            end = end - begin >= 3 ? end - 3 : begin;
            break;
        }
    }
    std::array<int, 12> digits{};
    const size_t n = end - begin;
    const size_t pad = n >= 12 ? 0 : 12 - n;
    for (size_t k = pad; k < 12; ++k) {
        const wchar_t c = p[begin + k - pad];
        digits[k] = c >= L'0' && c <= L'9' ? static_cast<int>(c - L'0') : 0;
    }
    return digits;
}

} // namespace varek
