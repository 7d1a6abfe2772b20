// Tests that failure messages show wide and wx strings as text.
#include "tests/support/wx_printing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

namespace {

// What a failing comparison shows: Russian text as text, the characters that print as nothing
// or as another blank by their code point.
TEST(WxPrinting, ShowsWideAndWxStringsAsText)
{
    const wxString russian = wxString::FromUTF8("Сумма\tпо договору\u00A0№ 5, \"итог\"\x01");
    const char* shown = "\"Сумма\\tпо договору\\u{A0}№ 5, \\\"итог\\\"\\u{1}\"";
    EXPECT_EQ(::testing::PrintToString(russian), shown);
    const std::wstring wide = russian.ToStdWstring();
    EXPECT_EQ(::testing::PrintToString(wide), shown);
    EXPECT_EQ(::testing::PrintToString(std::wstring_view(wide)), shown);
    EXPECT_EQ(::testing::PrintToString(wide.c_str()), shown);
    const wchar_t* none = nullptr;
    EXPECT_EQ(::testing::PrintToString(none), "NULL");
    // Inside a container, and with code points no text holds.
    const std::wstring odd{L'я', L'\n', static_cast<wchar_t>(0xD800),
                           static_cast<wchar_t>(0x1F600)};
    EXPECT_EQ(::testing::PrintToString(std::vector<std::wstring>{odd}), "{ \"я\\n\\u{D800}😀\" }");
    EXPECT_EQ(::testing::PrintToString(std::vector<wxString>{L"дом", L""}), "{ \"дом\", \"\" }");
}

} // namespace
