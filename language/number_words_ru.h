#pragma once

#include <wx/string.h>

#include "language/number_parts.h"

namespace varek {

// Russian words of a whole number of up to twelve digits: "1000" gives "одна тысяча",
// "21000" "двадцать одна тысяча". A text holding '.' loses its last three characters first
// (a number written with two decimals keeps its whole part); characters that are no digits
// read as 0; zero gives the empty text.
wxString RussianCardinalWords(const wxString& text);

// Russian words of a number text that may carry a fraction.
// kAmountNumber: "1.5" gives "одна целая пять десятых", "2.25" "две целых двадцать пять
//   сотых" (tenths for one fraction digit, hundredths for more).
// kAmountMoney: the amount with the currency words, numerals agreeing with them: "2.02" gives
//   "два рубля две копейки". The hundredth is feminine when its words are "копеек"; the unit
//   when its first form is "гривна". Every fraction digit is read ("1.505": 505 копеек).
// A text with no number gives the empty text.
wxString RussianAmountInWords(const wxString& text, int mode, const NumberFormat& format,
                              const CurrencyFormat& currency);

} // namespace varek
