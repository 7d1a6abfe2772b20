// The calculator on any text, as the template arithmetic and as the dialog call it.
#include "fuzz/fuzz_support.h"
#include "language/calculator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    varek::EvaluateExpressionText(varek::fuzz::Text(bytes));
    double value = 0;
    bool assigned = false;
    varek::EvaluateExpression(bytes, value, assigned, varek::EnvironmentAccess::Denied);
    varek::FormatTwoDecimals(value);
    return 0;
}
