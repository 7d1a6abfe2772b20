// The arithmetic calculator shared by the template's arithmetic and the calculator dialog.
#pragma once

#include <string>

#include <wx/string.h>

namespace varek {

// The arithmetic calculator shared by the template arithmetic and the calculator dialog: a
// recursive-descent evaluator of numbers, + - * / % ^, parentheses, the functions cos, sin,
// tan, asin, acos, atan (degrees), exp, log, log10, sqrt, abs, the constants pi (3.14, as
// stored results expect) and e, and calculator variables that keep their values for the
// whole run ("x=5" sets x, "x=" forgets it; at most 50 variables, names cut to 15 letters).
//
// Nothing is ever reported: syntax the grammar does not expect ends the reading with the
// value read so far, unknown names leave the value unchanged. Parentheses and function calls
// nested deeper than a few hundred levels give no number at all (NaN, shown as
// kCalculatorFaultText), and an assignment of such a text stores nothing. One process-wide
// state, used from the user-interface thread only.

// Whether names beginning with '_' may read the process environment. Templates come from
// shared folders, so the template arithmetic never lets them; only the calculator dialog,
// where the user types the expression, may allow it.
enum class EnvironmentAccess { Denied, Allowed };

// The text that stands for a result that is no finite number (a division by zero, the square
// root of a negative number), the same on every machine.
inline constexpr const char* kCalculatorFaultText = "#ERROR";

// Evaluates one statement of 8-bit text. Letters A to Z are lower-cased in the text first
// (the text is changed in place, as the dialog expects). `assigned` becomes true when the
// statement was an assignment.
void EvaluateExpression(std::string& text, double& value, bool& assigned,
                        EnvironmentAccess environment = EnvironmentAccess::Denied);

// The template arithmetic's entry: evaluates a wide text (characters outside ASCII stand for
// themselves only as "other" characters, as in the 8-bit code page) and returns the value
// with two decimals and a point ("14.00"), or kCalculatorFaultText. Never reads the
// environment.
wxString EvaluateExpressionText(const wxString& text);

// Writes a value with two decimals and a point, whatever the C library's locale says;
// non-finite values give kCalculatorFaultText.
wxString FormatTwoDecimals(double value);

// Forgets every calculator variable. The program itself never clears them; tests do.
void ClearCalculatorVariables();

} // namespace varek
