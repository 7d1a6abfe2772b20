// One value typed into a person's full name field and into a surname field of the same
// document, declined through the template interpreter with the lexicons the program installs,
// the Russian spelling dictionary on and off: each field reads the value as its own kind of
// name, in whichever order the fields ask it and in however many cases.
#include <gtest/gtest.h>

#include "declension/declension.h"
#include "tests/language/russian_field_cases.h"

#include <memory>

using namespace varek;
using namespace varek::testing;

namespace {

class NameFields : public RussianFieldTest {
protected:
    void SetUp() override
    {
        RussianFieldTest::SetUp();
        InstallProgramLexicons();
        // The first names of the service database, as the program installs them.
        auto names = std::make_shared<FirstNameTable>();
        names->Add(L"ГАЛИНА", NameGenderCode::Female);
        previousNames = SetFirstNameTable(names);
    }

    void TearDown() override
    {
        SetFirstNameTable(previousNames);
        RussianFieldTest::TearDown();
    }

private:
    std::shared_ptr<const FirstNameTable> previousNames;
};

// Галина is a woman's first name in a full name's field and a surname in -ина in a surname's
// field (Галиной, as Ивановой).
TEST_P(NameFields, AValueInAFullNameFieldAndASurnameFieldDeclinesAsEachReadsIt)
{
    struct Row {
        const char* value;
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"Галина", "{GEN:фиожильца} {GEN:фамилияжильца}", "Галины Галиной"},
        {"Галина", "{GEN:фамилияжильца} {GEN:фиожильца}", "Галиной Галины"},
        {"Галина", "{DAT:фиожильца} {DAT:фамилияжильца} {DAT:фиожильца}",
         "Галине Галиной Галине"},
        {"Галина", "{INS:фамилияжильца} {PREP:фиожильца} {PREP:фамилияжильца}",
         "Галиной Галине Галиной"},
    };
    for (const Row& row : rows) {
        FakeHost host;
        host.AddVariable(U8("фиожильца"), U8(row.value));
        host.AddVariable(U8("фамилияжильца"), U8(row.value));
        TemplateInterpreter parser(&host);
        EXPECT_EQ(parser.ExpandText(U8(row.text)), U8(row.expected)) << row.text;
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, NameFields, ::testing::Bool());

} // namespace
