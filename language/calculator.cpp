// The recursive-descent evaluator of arithmetic with functions, constants and variables, its
// nesting bounded, and its results written with two decimals.
#include "language/calculator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "core/text_utils.h"

namespace varek {

namespace {

constexpr size_t kMaxNameLength = 15;
// Parentheses and function calls nest this deep at most: each level costs stack, and a text
// pasted into the dialog may hold tens of thousands of them.
constexpr int kMaxNesting = 256;
constexpr size_t kVariableRows = 50;
// Angles are converted with 3.14, not with the exact pi: stored results were computed so.
constexpr double kPi = 3.14;

enum class TokenType { Other = 0, Name = 1, Delimiter = 2, Number = 3 };

struct Variable {
    std::string name; // empty: a free row
    double value = 0;
};

struct Constant {
    const char* name;
    double value;
};
const Constant kConstants[] = {{"pi", 3.14}, {"e", std::numbers::e}};

// The functions a formula may call; the trigonometric ones work in degrees.
struct Function {
    const char* name;
    double (*apply)(double x);
};
const Function kFunctions[] = {
    {"cos", [](double x) { return std::cos(x * kPi / 180.0); }},
    {"sin", [](double x) { return std::sin(x * kPi / 180.0); }},
    {"tan", [](double x) { return std::tan(x * kPi / 180.0); }},
    {"asin", [](double x) { return std::asin(x) * 180.0 / kPi; }},
    {"acos", [](double x) { return std::acos(x) * 180.0 / kPi; }},
    {"atan", [](double x) { return std::atan(x) * 180.0 / kPi; }},
    {"exp", [](double x) { return std::exp(x); }},
    {"log", [](double x) { return std::log(x); }},
    {"log10", [](double x) { return std::log10(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::fabs(x); }},
};

std::array<Variable, kVariableRows>& Variables()
{
    static std::array<Variable, kVariableRows> rows;
    return rows;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLowerLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsDelimiterChar(char c)
{
    switch (c) {
    case '%':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '/':
    case '=':
    case '^':
        return true;
    default:
        return false;
    }
}

class Evaluator {
public:
    Evaluator(const std::string& text, EnvironmentAccess environment)
        : text(text), environment(environment)
    {
    }

    double Run(bool& assigned)
    {
        double value = 0;
        NextToken();
        Statement(value);
        assigned = this->assigned;
        return tooDeep ? std::numeric_limits<double>::quiet_NaN() : value;
    }

private:
    char At(size_t i) const { return i < text.size() ? text[i] : '\0'; }

    void NextToken()
    {
        token.clear();
        type = TokenType::Other;
        while (IsBlank(At(pos)))
            ++pos;
        const char c = At(pos);
        if (c == '\0')
            return;
        const size_t start = pos;
        if (IsDelimiterChar(c)) {
            type = TokenType::Delimiter;
            token = c;
            ++pos;
        } else if (IsDigit(c) || c == '.') {
            type = TokenType::Number;
            while (IsDigit(At(pos)) || At(pos) == '.')
                ++pos;
            token.assign(text, start, pos - start);
        } else if (c == '_' || IsLowerLetter(c)) {
            type = TokenType::Name;
            while (IsLowerLetter(At(pos)) || IsDigit(At(pos)) || At(pos) == '_')
                ++pos;
            token.assign(text, start, std::min(pos - start, kMaxNameLength));
        } else {
            token = c;
            ++pos;
        }
        while (IsBlank(At(pos)))
            ++pos;
    }

    bool IsDelimiter(char c) const
    {
        return type == TokenType::Delimiter && token.size() == 1 && token[0] == c;
    }

    void Statement(double& value)
    {
        if (type == TokenType::Name && At(pos) == '=') {
            assigned = true;
            const std::string name = token;
            NextToken(); // "="
            NextToken();
            if (type == TokenType::Other && token.empty()) {
                RemoveVariable(name);
                return;
            }
            Additive(value);
            if (!tooDeep)
                StoreVariable(name, value);
            return;
        }
        Additive(value);
    }

    void Additive(double& value)
    {
        Multiplicative(value);
        while (IsDelimiter('+') || IsDelimiter('-')) {
            const char op = token[0];
            NextToken();
            double operand = 0;
            Multiplicative(operand);
            value = op == '+' ? value + operand : value - operand;
        }
    }

    void Multiplicative(double& value)
    {
        Power(value);
        while (IsDelimiter('*') || IsDelimiter('/') || IsDelimiter('%')) {
            const char op = token[0];
            NextToken();
            double operand = 0;
            Power(operand);
            if (op == '*')
                value *= operand;
            else if (op == '/')
                value /= operand;
            else
                value = std::fmod(value, operand);
        }
    }

    // Only one '^' is taken: 2^3^2 is 8 and the rest is not read.
    void Power(double& value)
    {
        Signed(value);
        if (IsDelimiter('^')) {
            NextToken();
            double exponent = 0;
            Signed(exponent);
            value = std::pow(value, exponent);
        }
    }

    // The sign binds tighter than '^': -2^2 is 4.
    void Signed(double& value)
    {
        char sign = 0;
        if (IsDelimiter('+') || IsDelimiter('-')) {
            sign = token[0];
            NextToken();
        }
        Primary(value);
        if (sign == '-')
            value = -value;
    }

    // Counts one level of parentheses or function call; false past the limit, where the
    // whole evaluation gives no number.
    bool Enter()
    {
        if (tooDeep || nesting >= kMaxNesting) {
            tooDeep = true;
            return false;
        }
        ++nesting;
        return true;
    }

    void Primary(double& value)
    {
        if (IsDelimiter('(')) {
            if (!Enter())
                return;
            NextToken();
            Statement(value);
            NextToken(); // the closing parenthesis, unchecked
            --nesting;
            return;
        }
        if (type == TokenType::Number) {
            value = AsciiToDouble(token);
            NextToken();
            return;
        }
        if (type == TokenType::Name) {
            if (At(pos) == '(') {
                CallFunction(value);
                return;
            }
            ReadVariable(token, value);
            NextToken();
        }
    }

    void CallFunction(double& value)
    {
        const Function* function = nullptr;
        for (const Function& f : kFunctions)
            if (token == f.name)
                function = &f;
        if (function == nullptr) {
            NextToken();
            return;
        }
        if (!Enter())
            return;
        NextToken(); // the name
        NextToken(); // "("
        double x = 0;
        Statement(x);
        NextToken(); // ")"
        --nesting;
        value = function->apply(x);
    }

    void ReadVariable(const std::string& name, double& value) const
    {
        if (name[0] == '_') {
            if (environment != EnvironmentAccess::Allowed)
                return;
            if (const char* env = std::getenv(name.c_str() + 1))
                value = std::atof(env);
            return;
        }
        for (const Variable& v : Variables())
            if (!v.name.empty() && v.name == name) {
                value = v.value;
                return;
            }
        for (const Constant& c : kConstants)
            if (name == c.name) {
                value = c.value;
                return;
            }
    }

    static void RemoveVariable(const std::string& name)
    {
        for (Variable& v : Variables())
            if (v.name == name) {
                v.name.clear();
                v.value = 0;
            }
    }

    static void StoreVariable(const std::string& name, double value)
    {
        RemoveVariable(name);
        for (Variable& v : Variables())
            if (v.name.empty()) {
                v.name = name.substr(0, kMaxNameLength);
                v.value = value;
                return;
            }
    }

    const std::string& text;
    EnvironmentAccess environment;
    size_t pos = 0;
    std::string token;
    TokenType type = TokenType::Other;
    bool assigned = false;
    int nesting = 0;
    bool tooDeep = false;
};

} // namespace

void EvaluateExpression(std::string& text, double& value, bool& assigned,
                        EnvironmentAccess environment)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    Evaluator evaluator(text, environment);
    value = evaluator.Run(assigned);
}

wxString EvaluateExpressionText(const wxString& text)
{
    // One byte per character; what the 8-bit code page cannot hold becomes '?', which the
    // grammar reads as an "other" character like any letter outside A to Z.
    std::string bytes;
    bytes.reserve(text.length());
    for (wxUniChar c : text)
        bytes += c.GetValue() < 0x80 ? static_cast<char>(c.GetValue()) : '?';
    double value = 0;
    bool assigned = false;
    EvaluateExpression(bytes, value, assigned, EnvironmentAccess::Denied);
    return FormatTwoDecimals(value);
}

wxString FormatTwoDecimals(double value)
{
    if (!std::isfinite(value))
        return kCalculatorFaultText;
    wchar_t wide[400];
    size_t length = 0;
    // Whole hundredths below 2^50 are written from the integer: the product is then off the
    // exact one by far less than half a hundredth, so it is the correctly rounded figure too.
    const double hundredths = value * 100;
    if (hundredths != 0 && std::fabs(hundredths) < 0x1p50 &&
        hundredths == std::nearbyint(hundredths)) {
        long long whole = static_cast<long long>(hundredths);
        const bool negative = whole < 0;
        if (negative)
            whole = -whole;
        wchar_t digits[24];
        size_t count = 0;
        for (; whole > 0 || count < 3; whole /= 10)
            digits[count++] = static_cast<wchar_t>(L'0' + whole % 10);
        if (negative)
            wide[length++] = L'-';
        while (count > 2)
            wide[length++] = digits[--count];
        wide[length++] = L'.';
        wide[length++] = digits[1];
        wide[length++] = digits[0];
        return wxString(wide, length);
    }
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // The figure is ASCII: widened here, not through the string class's conversion.
    for (const char* c = buffer; c != result.ptr; ++c)
        wide[length++] = static_cast<wchar_t>(*c);
    return wxString(wide, length);
}

void ClearCalculatorVariables()
{
    for (Variable& v : Variables()) {
        v.name.clear();
        v.value = 0;
    }
}

} // namespace varek
