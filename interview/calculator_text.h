// The calculator dialog's text and keypad without a window.
#pragma once

#include <wx/string.h>

#include "language/number_parts.h"

namespace varek {

// The calculator dialog's text and keypad, without a window. The dialog shows the expression
// and the digit count of its current operand; "=" evaluates it with the calculator core.

// The expression the calculator keeps between uses (the last result or starting value).
extern wxString g_CalculatorExpression;

// The keypad's control ids.
enum CalculatorKey {
    kCalcKey0 = 1185,
    kCalcKey1 = 1227,
    kCalcKey2 = 1183,
    kCalcKey3 = 1184,
    kCalcKey4 = 1229,
    kCalcKey5 = 1231,
    kCalcKey6 = 1233,
    kCalcKey7 = 1235,
    kCalcKey8 = 1237,
    kCalcKey9 = 1238,
    kCalcKeyPlus = 1196,
    kCalcKeyMinus = 1195,
    kCalcKeyTimes = 1193,
    kCalcKeyDivide = 1191,
    kCalcKeyOpen = 1192,
    kCalcKeyClose = 1194,
    kCalcKeyPoint = 1189,
    kCalcKeyComma = 1186,
    kCalcKeyClear = 1197,
    kCalcKeyBackspace = 1199,
    kCalcKeyClearEntry = 1198,
    kCalcKeyEquals = 1224,
};

// The starting text cleaned for the calculator: every character with a code from 32 to 39 or
// from 58 to 255 goes (blanks, Latin letters, '$'); digits, ( ) * + , - . /, control
// characters and characters above 255 stay.
wxString FilterCalculatorText(const wxString& text);

// The part after the last + - * / ( or ) (the whole text when there is none).
wxString CurrentOperand(const wxString& expression);
// Characters of the current operand without ',' and '.'.
int OperandDigitCount(const wxString& expression);

// The expression after pressing the key `id`; an unknown id changes nothing.
wxString ApplyCalculatorKey(const wxString& expression, int id,
                            const NumberFormat& format = NumberFormat());

// "=": with an operator in the text, its numbers are read under `format` (PlainNumber; other
// commas are points), the text is evaluated (a rejected text gives 0) and the result written
// "%f" without trailing zeros and point, with the decimal mark of `format`. Without an operator
// the text is returned unchanged.
wxString EvaluateCalculatorText(const wxString& expression,
                                const NumberFormat& format = NumberFormat());

// The spin button beside the display: a click at height `y` of the button (1 to 14 up, 16 to
// 31 down) steps the number of the last operand. Returns the new text (the same text when
// nothing steps).
wxString SpinCalculatorText(const wxString& text, int y);

} // namespace varek
