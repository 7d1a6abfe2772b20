// Russian words of numbers, amounts and ordinals in the case a field asks for.
#pragma once

#include <wx/string.h>

#include "declension/declension_codes.h"
#include "language/number_parts.h"

namespace varek {

// `fieldCase` below is the case a field asks for; None (or a code outside the seven) is the
// nominative, and both accusative codes the accusative. The words are built in
// that case, every numeral agreeing with the noun after it ("двумстам пятидесяти рублям",
// "одной целой пяти десятых").

// Russian words of a whole number of up to twelve digits: "1000" gives "одна тысяча",
// "21000" "двадцать одна тысяча". A text holding '.' loses its last three characters first
// (a number written with two decimals keeps its whole part); characters that are no digits
// read as 0; zero gives the empty text; a leading minus sign gives "минус" in front.
wxString RussianCardinalWords(const wxString& text, FieldCaseCode fieldCase = FieldCaseCode::None);

// Russian words of a number text that may carry a fraction.
// kAmountNumber: "1.5" gives "одна целая пять десятых", "2.25" "две целых двадцать пять
//   сотых", "0.125" "сто двадцать пять тысячных": the fraction is read with the denominator
//   its number of digits makes (tenths, hundredths, thousandths, ... up to twelve digits).
//   Zero is "ноль" in the case ("нолём").
// kAmountMoney: the amount with the currency words, numerals agreeing with them: "2.02" gives
//   "два рубля две копейки", "две кроны". The numerals agree with the gender kept with the
//   currency (CurrencyGender; a noun in -а or -я is feminine where it is left open), the name
//   takes the form each number and case ask for, and a currency whose form after 2 to 4 is
//   left empty has it made by RussianFormAfterTwo. A currency without Russian names is said in
//   roubles and kopecks. More than two fraction digits are
//   rounded to hundredths ("1.505" is 1 рубль 51 копейка). Zero is "ноль рублей ноль копеек"
//   in the case.
// A minus sign in front gives "минус" in front. A text with no number gives the empty text.
// Throws NumberWordsError for a number the words cannot say: more than twelve digits before
// the decimal mark or (after its last zeros) behind it, or a character that is no digit.
wxString RussianAmountInWords(const wxString& text, AmountMode mode, const NumberFormat& format,
                              const CurrencyFormat& currency,
                              FieldCaseCode fieldCase = FieldCaseCode::None);

// The form of a currency's name after 2, 3 and 4 ("две кроны", "два белорусских рубля"), made
// from its forms after 1 and after 5 (the genitive plural), which show whether and how the noun
// declines, and its gender: "крона"/"крон" gives "кроны", "лев"/"левов" "лева", "эре"/"эре"
// "эре". Empty where the two forms do not tell it: the form must then be typed.
wxString RussianFormAfterTwo(const wxString& one, const wxString& many, CurrencyGender gender);

// The Russian ordinal of the whole part, masculine, in the case: "21" gives "двадцать первый"
// ("двадцать первого" in the genitive), "2000" "двухтысячный", "1000000" "миллионный", "0"
// "нулевой". A text with no number gives the empty text; a negative number or one of more than
// twelve digits throws NumberWordsError.
wxString RussianOrdinalInWords(const wxString& text, const NumberFormat& format,
                               FieldCaseCode fieldCase = FieldCaseCode::None);

// The whole part in figures with the ending of its ordinal in the case: "21-й", "21-го",
// "21-му", "21-м". A text with no number gives the empty text.
wxString RussianOrdinalWithSuffix(const wxString& text, const NumberFormat& format,
                                  FieldCaseCode fieldCase = FieldCaseCode::None);

} // namespace varek
