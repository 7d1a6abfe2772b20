#include "language/letter_case.h"

#include "tests/support/utf8.h"
#include <gtest/gtest.h>

using namespace varek;
using varek::testing::U;

namespace {

TEST(LetterCaseTest, Transformations)
{
    const struct {
        const char* value;
        int transformation;
        int kind;
        int firstIndex;
        const char* expected;
    } cases[] = {
        {"&nbsp;smith", 102, 0, 0, "&nbsp;SMITH"},
        {"ИВАНОВ", 104, 0, 0, "иванов"},
        {"иванов иван", 102, 0, 0, "ИВАНОВ ИВАН"},
        {"hELLO world", 103, 0, 0, "Hello world"},
        {"the lord of the rings", 105, 0, 0, "The Lord of the Rings"},
        {"anything", 0, 0, 0, "anything"},
        {"Иванов Иван Иванович", 7, 53, 0, "Иванов И.&nbsp;И."},
        {"Иванов&nbsp;Иван&nbsp;Иванович", 7, 53, 0, "Иванов И.&nbsp;И."},
        {"Иванов Иван", 7, 53, 0, "Иванов И."},
        {"Иванов", 7, 53, 0, "Иванов"},
        {"Иванов И.И.", 7, 53, 0, "Иванов И.&nbsp;И."},
        {"Иванов Иван Иванович", 7, 53, 102, "ИВАНОВ И.&nbsp;И."},
        {"Иванов Иван Иванович", 7, 53, 104, "иванов и.&nbsp;и."},
        {"[Name]", 7, 53, 102, "[NAME]"},
        {"Limited Liability Company", 6, 53, 0, "LLC"}, // a name with 6 abbreviates
        {"Рога и Копыта", 7, 52, 0, "Рога и Копыта"},   // a legal person stays
        {"Limited Liability Company", 6, 0, 0, "LLC"},
        {"Limited Liability Company", 7, 0, 0, "L.L.C."},
        {"общество с ограниченной ответственностью", 6, 0, 0, "ООО"},
        {"Bank of America", 6, 0, 0, "BA"},
        {"Bank of America NA", 6, 0, 0, "BAN"}, // a two-letter word ending the value counts
        {"USA", 6, 0, 0, "USA"},
        {"[Name]", 6, 0, 0, "[Name]"},
        {"\"Horns and (Hooves)\" Ltd.", 6, 0, 0, "HAHL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyTransformation(U(c.value), c.transformation, c.kind, "Client", c.firstIndex),
                  U(c.expected))
            << c.value << " " << c.transformation;
}

TEST(LetterCaseTest, UsStatesUnderAStateVariable)
{
    const struct {
        const char* name;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Client State", "New York", "NY"}, {"Client State", "\"District of Columbia\"", "DC"},
        {"Client State", "Maine", "M"}, // the stored key is "MAIN"
        {"Client State", "main", "ME"},     {"Client State", "Louisiana", "L"},
        {"Client State", "Missouri", "M"},  {"clientstate", "hawaii", "HI"},
        {"Client City", "New York", "NY"}, // only by the first-letter rule
        {"Client City", "main", "M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Abbreviate(U(c.value), 6, U(c.name)), U(c.expected)) << c.value;
    EXPECT_EQ(UsStateCode("Client City", "New York"), "");
}

TEST(LetterCaseTest, PersonNameParts)
{
    const struct {
        const char* value;
        int code;
        const char* expected;
    } cases[] = {
        {"  Петров   Пётр ", 34, "Петров"},
        {"  Петров   Пётр ", 35, "Пётр"},
        {"  Петров   Пётр ", 36, ""},
        {"Петров П.С.", 35, "П."},
        {"Петров П.С.", 36, "С."},
        {"Петров Пётр Сергеевич", 36, "Сергеевич"},
        {"Петров", 37, ""},
        {"", 34, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PersonNamePart(U(c.value), c.code), U(c.expected)) << c.value << c.code;
}

} // namespace
