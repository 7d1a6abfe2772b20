#pragma once

#include <stdexcept>
#include <string_view>

#include <wx/string.h>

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

// A currency: its symbol, where the symbol stands, and the words of the unit and of its
// hundredth in three forms. Russian: form 1 after a number ending in 1 (not 11), form 3 after
// 2 to 4 (not 12 to 14), form 2 otherwise. English: form 1 singular, form 2 plural.
struct CurrencyFormat {
    wxString symbol = L"$";
    wxString unitWords[3] = {L"dollar", L"dollars", L""};
    wxString fractionWords[3] = {L"cent", L"cents", L""};
    // 0 symbol before the amount, 1 right after it, any other value after it with "&nbsp;".
    int symbolPlacement = 0;
};

// A number the words formatters cannot say: more digits than the words reach, a sign or a
// mark among the digits, a negative ordinal. The interpreter shows the field as a failing
// expression followed by the reason, never words of some other number.
class NumberWordsError : public std::runtime_error {
public:
    explicit NumberWordsError(const char* reason) : std::runtime_error(reason) {}
    wxString Reason() const { return wxString::FromUTF8(what()); }
};

// Modes of the amount-in-words formatters.
inline constexpr int kAmountNumber = 0; // a number with its fraction digits
inline constexpr int kAmountMoney = 1;  // an amount of money with the currency words
inline constexpr int kAmountWhole = 2;  // the whole text read as a whole number (English)

// Every formatter below first cuts the value after the number it begins with (FindNumberEnd);
// a value with no number gives the empty text.

// The text without double quotes, cut after the number it begins with; "" when it has none.
wxString CutAfterNumber(const wxString& text);

// Whether the comma at `i` of an expression or an operand is the decimal mark of a number typed
// with a decimal comma where the settings' mark is a point, as the formatters read values: it
// stands once in its number, with no point there, a digit in front and one or two digits behind
// (a group has three digits): "15 000,50" and "2,5", not "1,234" or "1,234.5".
bool IsTypedDecimalComma(std::wstring_view text, size_t i);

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
// Russian words, in the field case `fieldCase` (0 the nominative), otherwise English ("12
// apples" gives "twelve").
wxString NumberInWords(const wxString& text, bool russian, const NumberFormat& format,
                       const CurrencyFormat& currency, int fieldCase = 0);

} // namespace varek
