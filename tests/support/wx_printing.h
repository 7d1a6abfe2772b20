#pragma once

// Lets GoogleTest show wxString, std::wstring, std::wstring_view and wide C strings in failure
// messages as UTF-8 text in double quotes, not as arrays of code points. Every test file gets
// this header before its own (a compile option of the test main libraries), so that the
// printers below are declared wherever the framework might print one of these types.
// Characters that print as nothing, or as a blank other than the space, are written as their
// code point in \u{…}, so that a failure on a no-break space or a stray control character
// shows what differs.

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest-printers.h>
#include <wx/string.h>

namespace text_printing {

// Writes `text` quoted, escaping quotes, backslashes and the characters described above.
void PrintWideText(std::wstring_view text, std::ostream* os);

} // namespace text_printing

// Found by argument-dependent lookup: wxString lives in the global namespace.
inline void PrintTo(const wxString& text, std::ostream* os)
{
    text_printing::PrintWideText(std::wstring_view(text.wc_str(), text.length()), os);
}

// The standard wide strings live in std, where no overload may be added: the framework's printer
// for them is specialised instead.
namespace testing::internal {

template <> class UniversalPrinter<std::wstring> {
public:
    static void Print(const std::wstring& text, std::ostream* os)
    {
        text_printing::PrintWideText(text, os);
    }
};

template <> class UniversalPrinter<std::wstring_view> {
public:
    static void Print(std::wstring_view text, std::ostream* os)
    {
        text_printing::PrintWideText(text, os);
    }
};

template <> class UniversalPrinter<const wchar_t*> {
public:
    static void Print(const wchar_t* text, std::ostream* os)
    {
        if (text == nullptr) {
            *os << "NULL";
        } else {
            text_printing::PrintWideText(text, os);
        }
    }
};

template <> class UniversalPrinter<wchar_t*> : public UniversalPrinter<const wchar_t*> {
};

} // namespace testing::internal
