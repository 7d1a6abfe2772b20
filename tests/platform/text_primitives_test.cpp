// Tests of letter tests, case mapping, trimming and leading integers.
#include "platform/text_primitives.h"

#include <climits>
#include <cwctype>

#include "tests/support/utf8.h"
#include <gtest/gtest.h>

using namespace varek;
using varek::testing::U;

namespace {

TEST(TextPrimitives, CyrillicAndLatinLettersAndTheirCase)
{
    struct Case {
        const char* letter;
        bool upper;
        bool lower;
        const char* upperForm;
        const char* lowerForm;
    };
    const Case cases[] = {
        {"Ё", true, false, "Ё", "ё"},  {"ё", false, true, "Ё", "ё"},  {"Я", true, false, "Я", "я"},
        {"ж", false, true, "Ж", "ж"},  {"Q", true, false, "Q", "q"},  {"ы", false, true, "Ы", "ы"},
        {"5", false, false, "5", "5"}, {"-", false, false, "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        const wchar_t ch = static_cast<wchar_t>(U(c.letter)[0].GetValue());
        EXPECT_EQ(IsLetter(ch), c.upper || c.lower);
        EXPECT_EQ(IsUpperLetter(ch), c.upper);
        EXPECT_EQ(IsLowerLetter(ch), c.lower);
        EXPECT_EQ(wxString(ToUpperChar(ch)), U(c.upperForm));
        EXPECT_EQ(wxString(ToLowerChar(ch)), U(c.lowerForm));
    }
    EXPECT_EQ(ToUpper(U("Ёлка и яблоко, tree")), U("ЁЛКА И ЯБЛОКО, TREE"));
    EXPECT_EQ(ToLower(U("ЁЛКА И ЯБЛОКО, TREE")), U("ёлка и яблоко, tree"));
}

// The letter tests and maps answer Latin and Cyrillic themselves; every answer must be the
// character type's own, for every character there is.
TEST(TextPrimitives, LetterTestsAndMapsAgreeWithTheCharacterType)
{
    int differences = 0;
    for (wint_t w = 0; w <= 0x110000; ++w) {
        const auto c = static_cast<wchar_t>(w);
        const bool same = IsWhiteSpace(c) == (std::iswspace(w) != 0) &&
                          IsLetter(c) == (std::iswalpha(w) != 0) &&
                          IsUpperLetter(c) == (std::iswupper(w) != 0) &&
                          IsLowerLetter(c) == (std::iswlower(w) != 0) &&
                          ToUpperChar(c) == static_cast<wchar_t>(std::towupper(w)) &&
                          ToLowerChar(c) == static_cast<wchar_t>(std::towlower(w));
        if (!same && ++differences <= 5) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(w);
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(TextPrimitives, AllUpperCaseNeedsALetter)
{
    const std::pair<const char*, bool> cases[] = {
        {"ООО", true},  {"ООО «РОМАШКА» 2", true}, {"ООО \"РОГА\" 2", true}, {"IBM-ЦЕНТР", true},
        {"Ооо", false}, {"ООО Рога", false},       {"123", false},           {"123 -", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(IsAllUpperCase(U(text)), expected) << text;
    }
}

TEST(TextPrimitives, TrimmingTakesEveryKindOfWhiteSpace)
{
    const wxString text = U(" \t\r\n иван петров \n");
    EXPECT_EQ(TrimWhiteSpace(text), U("иван петров"));
    EXPECT_EQ(TrimWhiteSpaceStart(text), U("иван петров \n"));
    EXPECT_EQ(TrimWhiteSpaceEnd(text), U(" \t\r\n иван петров"));
    EXPECT_EQ(TrimWhiteSpace(U(" \t ")), wxString());
}

TEST(TextPrimitives, CapitalizeFirst)
{
    const std::pair<const char*, const char*> cases[] = {
        {"иВАН", "Иван"},
        {"  иВАНОВ", "Иванов"},
        {"  ёж", "Ёж"},
        {"\"  ромашка\"", "\"Ромашка\""},
        {"\"  hELLO world", "\"Hello world"},
        {"\"\"x", "\"X"},
        {"\"\"  ab", "\"Ab"},
        {"x\"  Y", "X\"y"},
        {"\"\"\"", "\""},
        {"\"   ", "\""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CapitalizeFirst(U(text)), U(expected)) << text;
    }
}

TEST(TextPrimitives, LeadingIntegerHasOneRule)
{
    struct Case {
        const char* text;
        long long value;
        int intValue;
    };
    const Case cases[] = {
        {"42", 42, 42},
        {"  \t-17mm", -17, -17},
        {"+8 pt", 8, 8},
        {"mm12", 0, 0},
        {"-", 0, 0},
        {"", 0, 0},
        {"2147483648", 2147483648LL, INT_MAX},
        {"-99999999999", -99999999999LL, -INT_MAX},
        {"9223372036854775807", LLONG_MAX, INT_MAX},
        {"99999999999999999999999", LLONG_MAX, INT_MAX},
        {"-99999999999999999999999", -LLONG_MAX, -INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingInteger(U(c.text)), c.value);
        EXPECT_EQ(LeadingInt(U(c.text)), c.intValue);
    }
}

} // namespace

// UTF-8 as the standard has it, at each edge of each length; the forms the library reads but
// cannot write back are refused.
TEST(TextPrimitives, StrictUtf8)
{
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"\xC2\x80\xDF\xBF", true},                 // U+0080, U+07FF
        {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80", true}, // U+0800, U+D7FF, U+E000
        {"\xEF\xBF\xBF", true},                     // U+FFFF
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true}, // U+10000, U+10FFFF
        {"\xC0\xAF", false},                        // overlong '/'
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},                    // overlong
        {"\xED\xA0\x80", false},                    // a surrogate
        {"\xF0\x8F\xBF\xBF", false},                // overlong
        {"\xF4\x90\x80\x80", false},                // past U+10FFFF
        {"\xF4\xA3\x94\x91", false},
        {"\xF5\x80\x80\x80", false},
        {"\x80", false},                            // a continuation alone
        {"\xC3", false},                            // cut short
        {"\xE2\x82", false},
        {"a\xFF", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(varek::IsStrictUtf8(c.bytes), c.valid) << ::testing::PrintToString(c.bytes);
    }
}

// Bytes that are no strict UTF-8 read as one U+FFFD a piece, the characters around them kept;
// what is read writes back as strict UTF-8, and reads again the same.
TEST(TextPrimitives, BytesThatAreNoUtf8ReadAsReplacementsAndWriteBackStrict)
{
    const std::u32string R(1, U'\uFFFD');
    const struct {
        std::string bytes;
        std::u32string text;
    } cases[] = {
        {"plain \xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80", U"plain \u0416\u20AC\U0001F600"},
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"a\xFF" "b", U"a" + R + U"b"},
        {"\xC0\xAF/", R + R + U"/"},                  // overlong: two pieces
        {"x\xED\xA0\x80y", U"x" + R + R + R + U"y"},   // a surrogate
        {"x\xE2\x82y", U"x" + R + U"y"},                // cut short: one piece
        {"x\xF4\x90\x80\x80", U"x" + R + R + R + R},   // past U+10FFFF
        {"\xF0\x9F\x98", R},                           // cut short at the end
        {"\xD0\x96\x80\xD0\x96", U"\u0416" + R + U"\u0416"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        const wxString text = varek::FromUtf8Replacing(c.bytes);
        std::u32string read;
        for (const wxUniChar ch : text) {
            read += static_cast<char32_t>(ch.GetValue());
        }
        EXPECT_EQ(read, c.text);
        const wxScopedCharBuffer written = text.utf8_str();
        const std::string back(written.data(), written.length());
        EXPECT_TRUE(varek::IsStrictUtf8(back));
        EXPECT_EQ(varek::FromUtf8Replacing(back), text);
    }
}
