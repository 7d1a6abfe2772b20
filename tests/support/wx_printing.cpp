// Wide and wx strings printed as UTF-8 text in failure messages.
#include "tests/support/wx_printing.h"

#include <cstdio>
#include <type_traits>

namespace text_printing {
namespace {

// Blanks other than the space, marks that print as nothing, code points no text may hold.
bool ShownAsCode(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
}

void PutUtf8(char32_t c, std::ostream& os)
{
    if (c < 0x80) {
        os << static_cast<char>(c);
    } else if (c < 0x800) {
        os << static_cast<char>(0xC0 | (c >> 6)) << static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        os << static_cast<char>(0xE0 | (c >> 12)) << static_cast<char>(0x80 | ((c >> 6) & 0x3F))
           << static_cast<char>(0x80 | (c & 0x3F));
    } else {
        os << static_cast<char>(0xF0 | (c >> 18)) << static_cast<char>(0x80 | ((c >> 12) & 0x3F))
           << static_cast<char>(0x80 | ((c >> 6) & 0x3F)) << static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void PrintWideText(std::wstring_view text, std::ostream* os)
{
    *os << '"';
    for (const wchar_t w : text) {
        const auto c = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(w));
        switch (c) {
        case U'"':
            *os << "\\\"";
            break;
        case U'\\':
            *os << "\\\\";
            break;
        case U'\n':
            *os << "\\n";
            break;
        case U'\r':
            *os << "\\r";
            break;
        case U'\t':
            *os << "\\t";
            break;
        default:
            if (ShownAsCode(c)) {
                char code[16];
                std::snprintf(code, sizeof code, "\\u{%X}", static_cast<unsigned>(c));
                *os << code;
            } else {
                PutUtf8(c, *os);
            }
        }
    }
    *os << '"';
}

std::string CStringText(const char* text)
{
    if (text == nullptr) {
        return "NULL";
    }
    const wxString wide = wxString::FromUTF8(text);
    if (wide.empty() && *text != '\0') {
        return ::testing::PrintToString(std::string(text));
    }
    std::ostringstream os;
    PrintWideText(std::wstring_view(wide.wc_str(), wide.length()), &os);
    return os.str();
}

std::string CStringText(const wchar_t* text)
{
    if (text == nullptr) {
        return "NULL";
    }
    std::ostringstream os;
    PrintWideText(text, &os);
    return os.str();
}

} // namespace text_printing
