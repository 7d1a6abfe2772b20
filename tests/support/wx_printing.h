// GoogleTest printers that show wide and wx strings as UTF-8 text.
#pragma once

// Lets GoogleTest show wxString, std::wstring, std::wstring_view and wide C strings in failure
// messages as UTF-8 text in double quotes, not as arrays of code points; a C string compared
// with a wxString or a string view as text, not as its address; and the program's scoped enums
// by their names ("GenderCode::Feminine", "GenderCode(7)" for a value without one), not as
// bytes. Every test file gets
// this header before its own (a compile option of the test main libraries), so that the
// printers below are declared wherever the framework might print one of these types.
// Characters that print as nothing, or as a blank other than the space, are written as their
// code point in \u{…}, so that a failure on a no-break space or a stray control character
// shows what differs.

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <gtest/gtest-printers.h>
#include <wx/string.h>

namespace text_printing {

// Writes `text` quoted, escaping quotes, backslashes and the characters described above.
void PrintWideText(std::wstring_view text, std::ostream* os);

// A C string of UTF-8 (or wide) text as PrintWideText writes it; one that is no UTF-8 as the
// framework writes bytes.
std::string CStringText(const char* text);
std::string CStringText(const wchar_t* text);

// The name of an enum's value, read from the compiler's name of a function made for it:
// "varek::GenderCode::Feminine", or "(varek::GenderCode)7" for a value without a name.
template <auto V> constexpr std::string_view EnumValueSpelling()
{
    const std::string_view whole = __PRETTY_FUNCTION__;
    const size_t from = whole.find("V = ") + 4;
    return whole.substr(from, whole.find_first_of(";]", from) - from);
}

// The last two parts of a qualified name: "GenderCode::Feminine".
constexpr std::string_view TypeAndValue(std::string_view spelling)
{
    const size_t last = spelling.rfind("::");
    if (last == std::string_view::npos || last == 0) {
        return spelling;
    }
    const size_t before = spelling.rfind("::", last - 1);
    return before == std::string_view::npos ? spelling : spelling.substr(before + 2);
}

// The names of the values from `first` on, one for each of `offsets`; empty where none.
template <class E, long long first, long long... offsets>
constexpr auto EnumNames(std::integer_sequence<long long, offsets...>)
{
    return std::array<std::string_view, sizeof...(offsets)>{[]() -> std::string_view {
        constexpr std::string_view spelling = EnumValueSpelling<static_cast<E>(first + offsets)>();
        return spelling.empty() || spelling[0] == '(' ? std::string_view() : TypeAndValue(spelling);
    }()...};
}

// Scoped enums, which the framework would print as bytes; unscoped ones print as numbers.
template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, long long>;

template <ScopedEnum E> void PrintEnum(E value, std::ostream* os)
{
    using Under = std::underlying_type_t<E>;
    // Values named by the program's enums lie within these; a byte enum is looked up whole.
    constexpr long long first = std::is_signed_v<Under> ? -64 : 0;
    constexpr long long count = sizeof(Under) == 1 && std::is_unsigned_v<Under> ? 256 : 320;
    static constexpr auto names =
        EnumNames<E, first>(std::make_integer_sequence<long long, count>());
    const auto number = static_cast<long long>(value);
    if (number >= first && number < first + count && !names[number - first].empty()) {
        *os << names[number - first];
        return;
    }
    // No name: the type's, from the spelling of any value, and the number.
    constexpr std::string_view any = EnumValueSpelling<E{}>();
    constexpr std::string_view type =
        any[0] == '(' ? any.substr(1, any.find(')') - 1) : any.substr(0, any.rfind("::"));
    const size_t last = type.rfind("::");
    *os << (last == std::string_view::npos ? type : type.substr(last + 2)) << '('
        << (std::is_signed_v<Under> ? number : static_cast<long long>(static_cast<Under>(value)))
        << ')';
}

} // namespace text_printing

// Found by argument-dependent lookup: wxString lives in the global namespace.
inline void PrintTo(const wxString& text, std::ostream* os)
{
    text_printing::PrintWideText(std::wstring_view(text.wc_str(), text.length()), os);
}

// One character of a wxString, as the framework prints a wide character.
inline void PrintTo(const wxUniChar& c, std::ostream* os)
{
    *os << ::testing::PrintToString(static_cast<wchar_t>(c.GetValue()));
}

inline void PrintTo(const wxUniCharRef& c, std::ostream* os)
{
    PrintTo(wxUniChar(c), os);
}

// The program's enums by name, in each namespace that declares them (found by
// argument-dependent lookup, and chosen over the framework's printer as the more constrained).
namespace varek {
template <text_printing::ScopedEnum E> void PrintTo(const E& value, std::ostream* os)
{
    text_printing::PrintEnum(value, os);
}
namespace declension {
using varek::PrintTo;
} // namespace declension
} // namespace varek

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

// The framework prints a C string compared with anything but a standard string as a pointer,
// since it may not end; compared with a text, it is text.
#define VAREK_FORMAT_C_STRING_AS_TEXT(CharType, OtherType)                                         \
    template <> class FormatForComparison<CharType*, OtherType> {                                  \
    public:                                                                                        \
        static std::string Format(CharType* value) { return text_printing::CStringText(value); }   \
    };
VAREK_FORMAT_C_STRING_AS_TEXT(char, wxString)
VAREK_FORMAT_C_STRING_AS_TEXT(const char, wxString)
VAREK_FORMAT_C_STRING_AS_TEXT(wchar_t, wxString)
VAREK_FORMAT_C_STRING_AS_TEXT(const wchar_t, wxString)
VAREK_FORMAT_C_STRING_AS_TEXT(char, std::string_view)
VAREK_FORMAT_C_STRING_AS_TEXT(const char, std::string_view)
VAREK_FORMAT_C_STRING_AS_TEXT(wchar_t, std::wstring_view)
VAREK_FORMAT_C_STRING_AS_TEXT(const wchar_t, std::wstring_view)
#undef VAREK_FORMAT_C_STRING_AS_TEXT

} // namespace testing::internal
