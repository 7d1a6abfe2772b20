// English words of numbers: cardinals, amounts, ordinals and ordinal suffixes.
#pragma once

#include <wx/string.h>

#include "language/number_parts.h"

namespace varek {

// English words of a whole number of up to twelve digits, no "and": "115" gives "one hundred
// fifteen", "21" "twenty-one". A text holding '.' loses its last three characters first;
// characters that are no digits read as 0; zero gives the empty text.
wxString EnglishCardinalWords(const wxString& text);

// " point " and one word per digit ("05" gives " point zero five"); "" for no digits.
wxString EnglishDigitsAfterPoint(const wxString& digits);

// English words of a number text.
// kAmountNumber: "12.5" gives "twelve point five", "0.25" "nought point two five", "0" "zero".
// kAmountMoney: "100.5" gives "one hundred dollars and fifty cents" with the default words;
//   the hundredths are cut to two digits, not rounded; "0" gives "zero dollars and zero cents".
// In these two modes a minus sign gives "minus" in front, and a number the words cannot say
//   (more than twelve digits before the decimal mark, a character that is no digit) throws
//   NumberWordsError.
// kAmountWhole: the whole text as a whole number ("2000" gives "two thousand").
// kAmountYear: the words of the whole part followed by the fraction digits as written.
// A text with no number gives the empty text.
wxString EnglishAmountInWords(const wxString& text, AmountMode mode, const NumberFormat& format,
                              const CurrencyFormat& currency);

// "21" gives "twenty-first", "100" "one hundredth", "65536" "sixty-five thousand five hundred
// thirty-sixth", "0" "zeroth"; a text with no number gives the empty text. A negative number
// or one of more than twelve digits throws NumberWordsError.
wxString EnglishOrdinalInWords(const wxString& text, const NumberFormat& format);

// "21" gives "21st", "1,002" "1002nd", "112" "112th", "0" "0th"; a text with no digits gives
// the empty text.
wxString OrdinalWithSuffix(const wxString& text, const NumberFormat& format);

} // namespace varek
