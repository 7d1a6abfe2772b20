// The labels of numbered paragraphs: decimal, Roman, letters and words, and their counters.
#include "core/number_label.h"

#include <initializer_list>
#include <iterator>
#include <optional>

#include "core/globals.h"

namespace varek {

namespace {

// Turns a numbering style and six running counters into the label of the next numbered paragraph.
// FormatNumberLabel tries the decimal styles, then the Roman ones, then its own switch; a helper
// that does not know the style returns nullopt before touching a counter, so trying them in turn
// has no side effect. The counters belong to the caller and carry the numbering between calls, so
// labels must be asked for in paragraph order. Several styles share a counter, and most clear the
// ones below theirs. The constant here is the highest index used in g_RomanNumerals, which
// therefore needs at least 31 entries.
constexpr int kRomanCap = 30;

// The stored counter stops at the cap, so the 31st paragraph and later ones repeat numeral 30. A
// counter that is still negative gives index 0 but keeps its own value.
int AdvanceCapped(int& counter)
{
    counter = counter + 1 > kRomanCap ? kRomanCap : counter + 1;
    return counter < 0 ? 0 : counter;
}

// The base is the character before the first letter, so value 1 on base 64 gives 65, "A". A code
// outside 1 to 0x10FFFF becomes the replacement character U+FFFD.
wxString Letter(int base, int value, const wchar_t* before, const wchar_t* after)
{
    wxString out(before);
    const long code = static_cast<long>(base) + value;
    out += wxUniChar(static_cast<wxUint32>(code > 0 && code < 0x110000 ? code : 0xFFFD));
    out += after;
    return out;
}

// Compares the whole text rather than its last digit, so "11", "12" and "13" fall through to "th"
// while "21" gets "st".
wxString EnglishSuffix(const wxString& number)
{
    if (number == "1" || number == "21" || number == "31") {
        return "st";
    }
    if (number == "2" || number == "22" || number == "32") {
        return "nd";
    }
    if (number == "3" || number == "23" || number == "33") {
        return "rd";
    }
    return "th";
}

// The decimal digits of `value`, with `after` behind them: labels are made for every numbered
// paragraph of every rendering, and a formatted print costs many times this.
wxString Digits(std::initializer_list<int> values, wchar_t separator, wchar_t after)
{
    // Filled from the end backwards, because division yields the lowest digit first. The longest
    // call passes three values: three times 11 characters, two separators and the closing mark
    // make 36.
    wchar_t buffer[64];
    size_t at = sizeof buffer / sizeof buffer[0];
    buffer[--at] = after;
    bool first = true;
    for (auto value = std::rbegin(values); value != std::rend(values); ++value) {
        if (!first) {
            buffer[--at] = separator;
        }
        first = false;
        // Widened before the sign is dropped, since the lowest int has no positive counterpart in
        // int.
        long long rest = *value;
        const bool negative = rest < 0;
        rest = negative ? -rest : rest;
        // The body runs at least once, so 0 prints as "0".
        do {
            buffer[--at] = static_cast<wchar_t>(L'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (negative) {
            buffer[--at] = L'-';
        }
    }
    return wxString(buffer + at, sizeof buffer / sizeof buffer[0] - at);
}

wxString Words(NumberWordsFunction words, NumberingStyle style, int value)
{
    return words ? words(style, value) : wxString();
}

void Clear(NumberingCounters& n, int from)
{
    // Slot 5 is the last one. Clearing from 2 after "2." also resets the lower series in slot 4,
    // so the letters under it begin at "a" again.
    for (int k = from; k <= 5; ++k) {
        n[static_cast<size_t>(k)] = 0;
    }
}

// The label of a decimal style ("1.", "1.2.", "1.2.3.", "1)"), its counter advanced, a level
// above it that has not started counted as 1 and the levels below restarted; nothing for
// another style.
std::optional<wxString> DecimalLabel(NumberingStyle style, NumberingCounters& n)
{
    int& n1 = n[1];
    int& n2 = n[2];
    switch (style) {
    case NumberingStyle::Decimal:
        ++n1;
        Clear(n, 2);
        return Digits({n1}, L'.', L'.');
    case NumberingStyle::DecimalTwoLevels:
        // With all counters at 0 the first label is "1.1." and the next "1.2."; because the 1 is
        // stored, a following first-level paragraph becomes "2.".
        if (n1 == 0) {
            n1 = 1;
        }
        ++n2;
        Clear(n, 3);
        return Digits({n1, n2}, L'.', L'.');
    case NumberingStyle::DecimalThreeLevels:
        if (n1 == 0) {
            n1 = 1;
        }
        if (n2 == 0) {
            n2 = 1;
        }
        ++n[3];
        Clear(n, 4);
        return Digits({n1, n2, n[3]}, L'.', L'.');
    case NumberingStyle::DecimalParenthesis:
        // Shares slot 4 with the lower-case letters and the words, so "1)" right after "a)" would
        // come out as "2)".
        ++n[4];
        n[5] = 0;
        return Digits({n[4]}, L'.', L')');
    default:
        return std::nullopt;
    }
}

// The label of a Roman style ("IV.", "iv.", "iv)", "(iv)"), its counter advanced; nothing for
// another style.
std::optional<wxString> RomanLabel(NumberingStyle style, NumberingCounters& n)
{
    switch (style) {
    case NumberingStyle::UpperRoman:
        // The Roman styles clear no other counter. This one continues slot 0, which the upper-case
        // letters and capital words also advance.
        return g_RomanNumerals[static_cast<size_t>(AdvanceCapped(n[0]))] + ".";
    case NumberingStyle::LowerRoman:
        return g_RomanNumerals[static_cast<size_t>(AdvanceCapped(n[5]))].Lower() + ".";
    case NumberingStyle::LowerRomanParenthesis:
        return g_RomanNumerals[static_cast<size_t>(AdvanceCapped(n[5]))].Lower() + ")";
    case NumberingStyle::LowerRomanBothParentheses:
        return "(" + g_RomanNumerals[static_cast<size_t>(AdvanceCapped(n[5]))].Lower() + ")";
    default:
        return std::nullopt;
    }
}

} // namespace

wxString FormatNumberLabel(NumberingStyle style, NumberingCounters& n, NumberWordsFunction words)
{
    if (std::optional<wxString> label = DecimalLabel(style, n)) {
        return *label;
    }
    if (std::optional<wxString> label = RomanLabel(style, n)) {
        return *label;
    }
    int& n0 = n[0];
    int& n4 = n[4];
    int& n5 = n[5];
    wxString label;
    switch (style) {
    case NumberingStyle::UpperLetter:
        label = Letter(kUpperLetterBeforeA, ++n0, L"", L".");
        n5 = 0;
        break;
    case NumberingStyle::LowerLetter:
        label = Letter(kLowerLetterBeforeA, ++n4, L"", L".");
        n5 = 0;
        break;
    case NumberingStyle::LowerLetterParenthesis:
        label = Letter(kLowerLetterBeforeA, ++n4, L"", L")");
        n5 = 0;
        break;
    case NumberingStyle::LowerLetterBothParentheses:
        label = Letter(kLowerLetterBeforeA, ++n4, L"(", L")");
        n5 = 0;
        break;
    case NumberingStyle::NumberWithSuffix: {
        const wxString number = wxString::Format(L"%d", ++n4);
        label = number + EnglishSuffix(number);
        n5 = 0;
        break;
    }
    case NumberingStyle::OrdinalWords:
        // The counter advances even when there is no words function and the label stays empty, so
        // later labels from the same counter keep their numbers.
        label = Words(words, style, ++n4);
        n5 = 0;
        break;
    case NumberingStyle::OrdinalWordsCapitals:
        label = Words(words, style, ++n0);
        n5 = 0;
        break;
    case NumberingStyle::CardinalWords:
        label = Words(words, style, ++n4);
        n5 = 0;
        break;
    case NumberingStyle::CardinalWordsCapitals:
        label = Words(words, style, ++n0);
        n5 = 0;
        break;
    case NumberingStyle::Bullet:
        // No counter is touched, so a numbered list goes on after bullets where it stopped.
        label = "&bull;&nbsp;";
        break;
    case NumberingStyle::CyrillicLetter:
        label = Letter(kCyrillicLetterBeforeA, ++n4, L"", L".");
        n5 = 0;
        break;
    case NumberingStyle::CyrillicLetterParenthesis:
        label = Letter(kCyrillicLetterBeforeA, ++n4, L"", L")");
        n5 = 0;
        break;
    default:
        break;
    }
    return label;
}

} // namespace varek
