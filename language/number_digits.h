// The digits the number-word formatters read from a value, and the errors they give.
#pragma once

#include <array>

#include <wx/string.h>

#include "language/number_parts.h"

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

// The whole part of a number as the words say it.
struct WholeForWords {
    std::array<int, 12> digits{};
    bool negative = false;
    bool anyDigit = false; // false for a part without digits ("", "-")
    bool IsZero() const { return digits == std::array<int, 12>{}; }
};

inline constexpr const char* kTooManyWholeDigits =
    "The number has more than twelve digits before its decimal mark: words reach no further.";
inline constexpr const char* kTooManyFractionDigits =
    "The number has more than twelve digits after its decimal mark: words reach no further.";
inline constexpr const char* kNoDigitInNumber =
    "The number holds a character that is no digit: it has no words.";

inline constexpr const char* kNoOrdinalBelowZero = "A number below zero has no ordinal.";
inline constexpr const char* kNoOrdinalOfAFraction = "A number with a fraction has no ordinal.";

inline bool IsDecimalDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The whole part of a split number (SplitNumber): a minus sign in front, then digits only, at
// most twelve of them after the leading zeros. Throws NumberWordsError for any other text,
// since reading it as some other number would print wrong words without a sign of trouble.
inline WholeForWords ReadWholeForWords(const wxString& whole)
{
    const wchar_t* const p = whole.wc_str();
    size_t i = 0;
    size_t n = whole.length();
    while (i < n && IsTrimmedSpace(p[i]))
        ++i;
    while (n > i && IsTrimmedSpace(p[n - 1]))
        --n;
    WholeForWords w;
    if (i < n && p[i] == L'-') {
        w.negative = true;
        ++i;
    }
    for (size_t k = i; k < n; ++k)
        if (!IsDecimalDigit(p[k]))
            throw NumberWordsError(kNoDigitInNumber);
    w.anyDigit = n > i;
    while (i < n && p[i] == L'0')
        ++i;
    if (n - i > 12)
        throw NumberWordsError(kTooManyWholeDigits);
    for (size_t k = i; k < n; ++k)
        w.digits[12 - (n - k)] = static_cast<int>(p[k] - L'0');
    return w;
}

// Throws NumberWordsError when the fraction digits hold anything but digits and blanks.
inline void CheckFractionDigits(const wxString& fraction)
{
    for (wxUniChar c : fraction)
        if (!IsDecimalDigit(static_cast<wchar_t>(c.GetValue())) &&
            !IsTrimmedSpace(static_cast<wchar_t>(c.GetValue())) && c != L'\u00A0')
            throw NumberWordsError(kNoDigitInNumber);
}

// The whole part of a split number for its ordinal in words. A number below zero or with a
// fraction that is not all zeros ("2.5") has no ordinal: NumberWordsError.
inline WholeForWords ReadOrdinalForWords(const wxString& whole, const wxString& fraction)
{
    CheckFractionDigits(fraction);
    const WholeForWords w = ReadWholeForWords(whole);
    if (fraction.find_first_not_of(L"0 \u00A0") != wxString::npos)
        throw NumberWordsError(kNoOrdinalOfAFraction);
    if (w.negative && !w.IsZero())
        throw NumberWordsError(kNoOrdinalBelowZero);
    return w;
}

} // namespace varek
