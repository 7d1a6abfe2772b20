// Numbers written with six decimals as "%f" would, never through the C library's locale.
#pragma once

#include <charconv>

#include <wx/string.h>

namespace varek {

// A number with six decimals, as C's "%f" writes it, but never through the C library's
// locale (a decimal comma would break every style the renderer writes).
inline wxString FixedDecimalText(double value)
{
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

// The same for a value first rounded to single precision.
inline wxString FixedFloatText(double value)
{
    return FixedDecimalText(static_cast<double>(static_cast<float>(value)));
}

} // namespace varek
