// The calculator's text: typed characters filtered, keys applied, the current operand found,
// evaluated and spun up or down.
#include "interview/calculator_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "language/calculator.h"
#include "language/number_parts.h"

namespace varek {

wxString g_CalculatorExpression;

namespace {

bool IsOperator(wxUniChar c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')';
}

// Index just after the last operator (0 when there is none).
size_t OperandStart(const wxString& expression)
{
    for (size_t i = expression.length(); i > 0; --i) {
        if (IsOperator(expression[i - 1])) {
            return i;
        }
    }
    return 0;
}

wxString Digit(int id)
{
    const struct {
        int id;
        char digit;
    } digits[] = {
        {kCalcKey0, '0'},     {kCalcKey1, '1'},      {kCalcKey2, '2'},    {kCalcKey3, '3'},
        {kCalcKey4, '4'},     {kCalcKey5, '5'},      {kCalcKey6, '6'},    {kCalcKey7, '7'},
        {kCalcKey8, '8'},     {kCalcKey9, '9'},      {kCalcKeyPlus, '+'}, {kCalcKeyMinus, '-'},
        {kCalcKeyTimes, '*'}, {kCalcKeyDivide, '/'}, {kCalcKeyOpen, '('}, {kCalcKeyClose, ')'}};
    for (const auto& d : digits) {
        if (d.id == id) {
            return wxString(d.digit);
        }
    }
    return {};
}

} // namespace

wxString FilterCalculatorText(const wxString& text)
{
    wxString out;
    for (wxUniChar c : text) {
        const auto code = c.GetValue();
        if ((code >= 32 && code <= 39) || (code >= 58 && code <= 255)) {
            continue;
        }
        out << c;
    }
    return out;
}

wxString CurrentOperand(const wxString& expression)
{
    return expression.Mid(OperandStart(expression));
}

int OperandDigitCount(const wxString& expression)
{
    int count = 0;
    for (wxUniChar c : CurrentOperand(expression)) {
        count += c != ',' && c != '.';
    }
    return count;
}

wxString ApplyCalculatorKey(const wxString& expression, int id, const NumberFormat& format)
{
    if (const wxString append = Digit(id); !append.empty()) {
        return expression + append;
    }
    switch (id) {
    case kCalcKeyPoint:
        return CurrentOperand(expression).empty() ? expression : expression + ".";
    case kCalcKeyComma: {
        const wxString operand = CurrentOperand(expression);
        return operand.empty() || operand == "," ? expression : expression + ",";
    }
    case kCalcKeyClear:
        return {};
    case kCalcKeyBackspace:
        return expression.empty() ? expression : expression.Left(expression.length() - 1);
    case kCalcKeyClearEntry:
        return expression.Left(OperandStart(expression));
    case kCalcKeyEquals:
        return EvaluateCalculatorText(expression, format);
    default:
        return expression;
    }
}

wxString EvaluateCalculatorText(const wxString& expression, const NumberFormat& format)
{
    bool hasOperator = false;
    for (wxUniChar c : expression) {
        hasOperator = hasOperator || IsOperator(c);
    }
    if (!hasOperator) {
        return expression;
    }
    // Each number is read as typed numbers are read everywhere; other commas become points.
    const wxString text =
        WithPlainNumbers(std::wstring_view(expression.wc_str(), expression.length()), format,
                         [](wxString& out, wchar_t c, size_t) { out += c == L',' ? L'.' : c; });
    // The evaluator reads 8-bit text; characters it cannot know stand for themselves.
    std::string bytes;
    for (wxUniChar c : text) {
        bytes.push_back(c.GetValue() < 128 ? static_cast<char>(c.GetValue()) : '?');
    }
    double value = 0;
    bool assigned = false;
    EvaluateExpression(bytes, value, assigned, EnvironmentAccess::Allowed);
    if (!std::isfinite(value)) {
        value = 0;
    }
    char buffer[400];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    std::string result(buffer, r.ptr);
    while (!result.empty() && result.back() == '0') {
        result.pop_back();
    }
    if (!result.empty() && result.back() == '.') {
        result.pop_back();
    }
    if (result == "-0") {
        result = "0";
    }
    if (format.Decimal() == L',') {
        std::replace(result.begin(), result.end(), '.', ',');
    }
    return wxString::FromAscii(result.c_str());
}

wxString SpinCalculatorText(const wxString& text, int y)
{
    const size_t start = OperandStart(text);
    const wxString head = text.Left(start);
    wxString operand = text.Mid(start);
    long long n = 0;
    size_t digits = 0;
    while (digits < operand.length() && operand[digits] >= '0' && operand[digits] <= '9' &&
           n < 10000000000LL) {
        n = n * 10 + (operand[digits].GetValue() - '0');
        ++digits;
    }
    if (n + 1 < 0 || n + 1 > 2000000000LL) {
        return text;
    }
    int step = 0;
    if (y >= 1 && y <= 14) {
        step = 1;
    } else if (y >= 16 && y <= 31) {
        step = -1;
    }
    if (step == 0 || n + step < 0) {
        return text;
    }
    // Only the part before a point steps; the point and what follows stay.
    const int point = operand.Find('.');
    const wxString fraction = point == wxNOT_FOUND ? wxString() : operand.Mid(point);
    wxString result = head + wxString::Format("%lld", n + step) + fraction;
    if (text.StartsWith("0") && text.Find(',') == wxNOT_FOUND && text.Find('.') == wxNOT_FOUND) {
        for (size_t i = 0; i + 1 < text.length() && text[i] == '0'; ++i) {
            result.Prepend("0");
        }
    }
    return result;
}

} // namespace varek
