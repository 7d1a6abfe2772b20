// A church's or a monarch's title with what follows it, through the template interpreter with the
// lexicons and first names as the program installs them, the spelling dictionary on and off:
// adjectives joined by "и" that agree with the same head (a bishop's two sees) all take its case,
// behind a noun and behind an adjective that has become a noun (Преосвященный, a bishop's
// title), and never half of them; the word behind a clergy's title, or behind the adjectives of
// its sees, is the person's name and declines as one, whatever common word it spells, and a
// first name with the surname in brackets behind it (a monk's or a nun's) declines as a first
// name of the title's gender; a monarch's regnal number stays and his epithet agrees. The forms
// are those real documents printed.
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

TEST_P(TitlesWithSeesAndNames, TheWordsBehindATitleAreThePersonsName)
{
    const RussianFieldCase rows[] = {
        {"епископ Сарапульский и Можгинский Викторин (Костенков)", "{ACC:значение}",
         "епископа Сарапульского и Можгинского Викторина (Костенкова)"},
        {"митрополит Ижевский и Удмуртский Викторин", "{ACC:значение}",
         "митрополита Ижевского и Удмуртского Викторина"},
        {"настоятель Богоявленского собора Орла Александр Прищепа", "{GEN:значение}",
         "настоятеля Богоявленского собора Орла Александра Прищепы"},
        {"архимандрит Каллистрат (Романенко)", "{GEN:значение}",
         "архимандрита Каллистрата (Романенко)"},
        {"иеромонах Серафим (Амельченков)", "{ACC:значение}",
         "иеромонаха Серафима (Амельченкова)"},
        {"иеромонах Фома (Демчук)", "{ACC:значение}", "иеромонаха Фому (Демчука)"},
        {"игумения Антония (Бобылева)", "{GEN:значение}", "игумении Антонии (Бобылевой)"},
        {"игумения Елисавета (Жегалова)", "{ACC:значение}", "игумению Елисавету (Жегалову)"},
        {"монахиня Зосима (Сварчевская)", "{ACC:значение}", "монахиню Зосиму (Сварчевскую)"},
        {"монахиня Тамара (Ушакова)", "{ACC:значение}", "монахиню Тамару (Ушакову)"},
        // A rank that ends a head's words keeps standing beside the name.
        {"новопреставленный насельник обители иеромонах Меркурий (Алексеев)", "{GEN:значение}",
         "новопреставленного насельника обители иеромонаха Меркурия (Алексеева)"},
    };
    Expect(rows);
}

// A monarch's regnal number stays, the epithet or byname behind it agrees with the name, behind
// a title or without one.
TEST_P(TitlesWithSeesAndNames, AMonarchsNumberStaysAndHisEpithetAgrees)
{
    const RussianFieldCase rows[] = {
        {"Филипп IV Красивый", "{INS:значение}", "Филиппом IV Красивым"},
        {"Филипп II Август", "{INS:значение}", "Филиппом II Августом"},
        {"Филипп IV", "{GEN:значение}", "Филиппа IV"},
        {"король Людовик IX Французский", "{GEN:значение}", "короля Людовика IX Французского"},
        {"император Василий II Болгаробойца", "{GEN:значение}",
         "императора Василия II Болгаробойцы"},
        {"французский король Генрих I", "{ACC:значение}", "французского короля Генриха I"},
        {"киевский князь Ярослав Мудрый", "{GEN:значение}", "киевского князя Ярослава Мудрого"},
        {"император Людовик Благочестивый", "{DAT:значение}",
         "императору Людовику Благочестивому"},
        // A monarch's first name alone is a person's, whom the accusative names as one.
        {"Карл", "{ACC:значение}", "Карла"},
        {"Людовик", "{ACC:значение}", "Людовика"},
    };
    Expect(rows);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, TitlesWithSeesAndNames,
                         ::testing::Bool());

} // namespace
