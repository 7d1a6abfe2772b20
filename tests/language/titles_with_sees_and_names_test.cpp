// A church's or a monarch's title with what follows it, through the template interpreter with the
// lexicons and first names as the program installs them, the spelling dictionary on and off:
// adjectives joined by "и" that agree with the same head (a bishop's two sees) all take its case,
// behind a noun and behind an adjective that has become a noun (Преосвященный, a bishop's
// title), and never half of them. The forms are those real documents printed.
#include <optional>

#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"
#include "tests/language/service_database_sources.h"

using namespace varek;
using namespace varek::testing;

namespace {

class TitlesWithSeesAndNames : public ProgramLexiconFieldTest {
protected:
    void SetUp() override
    {
        ProgramLexiconFieldTest::SetUp();
        service.emplace("varek_titles_sees");
    }

    void TearDown() override
    {
        service.reset();
        ProgramLexiconFieldTest::TearDown();
    }

    std::optional<InstalledServiceDatabase> service;
};

TEST_P(TitlesWithSeesAndNames, AdjectivesJoinedByAndAllTakeTheirHeadsCase)
{
    const RussianFieldCase rows[] = {
        {"Преосвященный Николаевский и Богородский", "{INS:значение}",
         "Преосвященным Николаевским и Богородским"},
        {"Преосвященный Слуцкий и Солигорский", "{INS:значение}",
         "Преосвященным Слуцким и Солигорским"},
        {"епископ Ишимский и Аромашевский", "{ACC:значение}", "епископа Ишимского и Аромашевского"},
        {"епископ Рославльский и Десногорский", "{INS:значение}",
         "епископом Рославльским и Десногорским"},
        {"епископ Нижнетагильский и Серовский", "{DAT:значение}",
         "епископу Нижнетагильскому и Серовскому"},
        {"епископ Анадырский и Чукотский", "{GEN:значение}", "епископа Анадырского и Чукотского"},
        {"митрополит Крутицкий и Коломенский", "{DAT:значение}",
         "митрополиту Крутицкому и Коломенскому"},
        {"архиепископ Челябинский и Златоустовский Феофан", "{GEN:значение}",
         "архиепископа Челябинского и Златоустовского Феофана"},
        {"архиепископ Петропавловский и Камчатский Артемий", "{ACC:значение}",
         "архиепископа Петропавловского и Камчатского Артемия"},
        {"митрополит Хабаровский и Приамурский Игнатий", "{DAT:значение}",
         "митрополиту Хабаровскому и Приамурскому Игнатию"},
    };
    Expect(rows);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, TitlesWithSeesAndNames,
                         ::testing::Bool());

} // namespace
