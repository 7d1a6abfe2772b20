// NumberFormat and CurrencyFormat, and the reading of numbers in typed text by those marks.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>

#include <wx/string.h>

#include "core/number_marks.h"
#include "declension/declension_codes.h"

namespace varek {

// The separators of the application options, handed to the formatters by the interpreter
// (formatters never read the options themselves).
struct NumberFormat {
    // 0: none. '<' is the settings' "<space>" choice and is written as "&nbsp;".
    wchar_t thousandSeparator = L',';
    // 0 (none) is read and written as '.': a number needs some mark between its parts.
    wchar_t decimalSeparator = L'.';

    wchar_t Decimal() const { return decimalSeparator ? decimalSeparator : L'.'; }
};

// The grammatical gender of a currency's unit or hundredth, which Russian numbers agree with
// ("одна крона", "две кроны", "два рубля", "одно эре"). Kept with the currency; FromWords (a
// currency that leaves it open) judges it from the noun of the first form.
enum class CurrencyGender : int { FromWords = 0, Masculine = 1, Feminine = 2, Neuter = 3 };

// A currency: its symbol, where the symbol stands, and the words of the unit and of its
// hundredth in three forms. Russian: form 1 after a number ending in 1 (not 11), form 3 after
// 2 to 4 (not 12 to 14), form 2 otherwise (the genitive plural); an empty form 3 is made from
// the other two (RussianFormAfterTwo). English: form 1 singular, form 2 plural.
struct CurrencyFormat {
    wxString symbol = L"$";
    wxString unitWords[3] = {L"dollar", L"dollars", L""};
    wxString fractionWords[3] = {L"cent", L"cents", L""};
    // 0 symbol before the amount, 1 right after it, any other value after it with "&nbsp;".
    int symbolPlacement = 0;
    CurrencyGender unitGender = CurrencyGender::FromWords;
    CurrencyGender fractionGender = CurrencyGender::FromWords;
};

// The gender a stored code stands for; an unknown code is judged from the words.
inline CurrencyGender CurrencyGenderOf(long long code)
{
    return code == 1   ? CurrencyGender::Masculine
           : code == 2 ? CurrencyGender::Feminine
           : code == 3 ? CurrencyGender::Neuter
                       : CurrencyGender::FromWords;
}

// A number the words formatters cannot say: more digits than the words reach, a sign or a
// mark among the digits, a negative ordinal. The interpreter shows the field as a failing
// expression followed by the reason, never words of some other number.
class NumberWordsError : public std::runtime_error {
public:
    explicit NumberWordsError(const char* reason) : std::runtime_error(reason) {}
    wxString Reason() const { return wxString::FromUTF8(what()); }
};

// Modes of the amount-in-words formatters.
enum AmountMode : int {
    kAmountNumber, // a number with its fraction digits
    kAmountMoney,  // an amount of money with the currency words
    kAmountWhole,  // the whole text read as a whole number (English)
    kAmountYear,   // the whole part in words, the fraction digits as written (English years)
};

// Every formatter below first cuts the value after the number it begins with (FindNumberEnd);
// a value with no number gives the empty text.

// The text without double quotes, cut after the number it begins with; "" when it has none.
wxString CutAfterNumber(const wxString& text);

// Whether the settings could read the number another way: a single mark that is neither the
// settings' decimal mark nor their grouping mark, with three digits behind it, read as grouping
// ("1.250" under a decimal comma and a blank for grouping).
bool IsAmbiguousNumber(std::wstring_view number, const NumberFormat& format);

// A typed number read by FindDecimalMark in the calculator's form: digits, a point and the
// fraction digits ("1.250,50" gives "1250.50"). Empty when its group marks do not stand between
// groups of three digits ("1.2.3"): such a text is no number of these settings.
wxString PlainNumber(std::wstring_view number, const NumberFormat& format);

namespace detail {
// The length of the typed number at `i` (TypedNumberLength); when PlainNumber reads it, its
// plain form is appended to `out` ("0.5" for ".5") and `appended` set.
size_t AppendPlainNumberAt(std::wstring_view text, size_t i, const NumberFormat& format,
                           wxString& out, bool& appended);
} // namespace detail

// `text` with each typed number that PlainNumber reads written in the calculator's form ("0.5"
// for ".5"); every other character, those of a number of other marks included, is handed to
// `other` (called as other(wxString& out, wchar_t c, size_t i)) with its index, which appends
// what stands for it. Between two `opaque` marks (dates marked for the arithmetic) no number
// begins. A template, so that the call for each character of an answer is inlined.
template <typename Other>
wxString WithPlainNumbers(std::wstring_view text, const NumberFormat& format, Other&& other,
                          wchar_t opaque = 0)
{
    wxString out;
    out.reserve(text.size());
    bool inOpaque = false;
    // Characters up to `plainEnd` belong to a number that is none of these settings.
    size_t plainEnd = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (opaque != 0 && c == opaque) {
            inOpaque = !inOpaque;
        }
        // Only a digit or a mark in front of one begins a number.
        if (!inOpaque && i >= plainEnd && ((c >= L'0' && c <= L'9') || c == L'.' || c == L',')) {
            bool appended = false;
            const size_t length = detail::AppendPlainNumberAt(text, i, format, out, appended);
            if (appended) {
                i += length - 1;
                continue;
            }
            plainEnd = i + length;
        }
        other(out, c, i);
    }
    return out;
}

// The whole part and the fraction digits of a text that CutAfterNumber already cut, with the
// rules of IntegerPartOf and FractionPartOf (the formatters split once instead of cutting the
// value again for each part).
struct NumberPieces {
    wxString whole;
    wxString fraction;
};
NumberPieces SplitCutNumber(const wxString& cut, const NumberFormat& format);
// CutAfterNumber and SplitCutNumber in one step, without copying a text that has no double
// quotes; false when the text has no number.
bool SplitNumber(const wxString& text, const NumberFormat& format, NumberPieces& pieces);

// The whole part without '$', double quotes and grouping: "$1,234.56" gives "1234".
wxString IntegerPartOf(const wxString& text, const NumberFormat& format);
// The digits after the last decimal separator, as written ("0.125" gives "125"); "" without.
wxString FractionPartOf(const wxString& text, const NumberFormat& format);
// Grouped with two fraction digits: "1234567.891" gives "1,234,567.89" (cut, not rounded).
// A minus sign is never followed by a separator ("-123,456.00").
wxString FormatGroupedNumber(const wxString& text, const NumberFormat& format);
// The grouped number with the currency symbol placed: "$1,234.50", "1,234.50&nbsp;$".
wxString FormatCurrency(const wxString& text, const NumberFormat& format,
                        const CurrencyFormat& currency);
// The number in words: only the number the text begins with counts; `russian` chooses the
// Russian words, in the field case `fieldCase` (None the nominative), otherwise English ("12
// apples" gives "twelve").
wxString NumberInWords(const wxString& text, bool russian, const NumberFormat& format,
                       const CurrencyFormat& currency,
                       FieldCaseCode fieldCase = FieldCaseCode::None);

} // namespace varek
