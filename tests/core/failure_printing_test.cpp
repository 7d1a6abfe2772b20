// What a failed comparison prints: texts as text (a C string beside a wxString too, not its
// address), and the model's and the declension's enums by the names of their values.

#include <string_view>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/string.h>

#include "core/model_codes.h"
#include "declension/declension_codes.h"
#include "declension/images/lexicon.h"

namespace varek {
namespace {

// Each side of a failed comparison is shown by its value where that differs from its words in
// the test ("Which is: …"): an address there would hide the text.
TEST(FailurePrinting, AnExpectedTextBesideAWxStringPrintsAsText)
{
    const wxString typed = wxString::FromUTF8("Договор <№ 5>");
    const char* expected = "Договор № 5";
    const wchar_t* wide = L"Акт";
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(typed, expected), "Which is: \"Договор № 5\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(expected, typed), "Which is: \"Договор <№ 5>\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(typed, wide), "Which is: \"Акт\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(std::string_view("a b"), "a\u00A0b"),
                            "Which is: \"a\\u{A0}b\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(typed[0], L'Я'), "Which is: L'\\x414'");
}

TEST(FailurePrinting, EnumsPrintByName)
{
    EXPECT_EQ(::testing::PrintToString(GenderCode::Feminine), "GenderCode::Feminine");
    EXPECT_EQ(::testing::PrintToString(GenderCode{7}), "GenderCode(7)");
    EXPECT_EQ(::testing::PrintToString(FieldCaseCode::AccusativeToo),
              "FieldCaseCode::AccusativeToo");
    EXPECT_EQ(::testing::PrintToString(Animacy::Animate), "Animacy::Animate");
    EXPECT_EQ(::testing::PrintToString(declension::WordClass::PersonNoun), "WordClass::PersonNoun");
    EXPECT_EQ(::testing::PrintToString(TemplateType::RegisterByNumber),
              "TemplateType::RegisterByNumber");
    EXPECT_EQ(::testing::PrintToString(static_cast<NumberingStyle>(1100)), "NumberingStyle(1100)");
    EXPECT_EQ(::testing::PrintToString(static_cast<VariableKind>(-2)), "VariableKind(-2)");
    const GenderCode plural = GenderCode::Plural;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(plural, GenderCode::Neuter), "Which is: GenderCode::Plural");
}

} // namespace
} // namespace varek
