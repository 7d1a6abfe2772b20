// Test texts in UTF-8 whatever the locale.
#pragma once

// Test texts are written in UTF-8 whatever the locale the tests run under.

#include <wx/string.h>

namespace varek::testing {

inline wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

} // namespace varek::testing
