#pragma once

// Lets GoogleTest print wxString values as text in failure messages.

#include <ostream>

#include <wx/string.h>

inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_str() << '"';
}
