#pragma once

#include <array>

#include <wx/string.h>

namespace varek {

// The twelve digits the number-word formatters read: the text trimmed, its last three
// characters dropped when it holds '.', padded with '0' in front to twelve characters (a
// longer text keeps its first twelve); a character that is no digit reads as 0.
// Groups: billions [0..2], millions [3..5], thousands [6..8], units [9..11].
inline std::array<int, 12> ReadTwelveDigits(const wxString& text)
{
    wxString t = text;
    t.Trim(true).Trim(false);
    if (t.Find('.') != wxNOT_FOUND)
        t.Truncate(t.length() >= 3 ? t.length() - 3 : 0);
    std::array<int, 12> digits{};
    const size_t n = t.length();
    const size_t pad = n >= 12 ? 0 : 12 - n;
    for (size_t k = pad; k < 12; ++k) {
        const wxUniChar c = t[k - pad];
        digits[k] = c >= '0' && c <= '9' ? static_cast<int>(c.GetValue() - '0') : 0;
    }
    return digits;
}

} // namespace varek
