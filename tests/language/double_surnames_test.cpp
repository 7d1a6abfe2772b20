// Double surnames typed as a field's value, alone or with a first name or initials, declined
// through the template interpreter with the lexicons the program installs (the open dictionary
// first where the build has it, then the Apertium lexicon) and the table of nouns, the Russian
// spelling dictionary on and off; and hyphenated towns and compounds beside them, which are no
// one's surname.
#include <gtest/gtest.h>

#include "declension/noun_table.h"
#include "declension/word_grammar.h"
#include "declension/word_list.h"
#include "language/template_interpreter.h"
#include "tests/language/interpreter_test_host.h"

using namespace varek;
using namespace varek::testing;

namespace {

wxString BuiltLexiconPathDs(const char* name)
{
    return wxString::FromUTF8(std::string(VAREK_BINARY_DIR "/share/varekdocs/lexicon/") + name);
}

struct DoubleSurnameCase {
    const char* value;
    const char* field;
    const char* expected;
};

// A value and its forms in the fields {GEN:...}, {DAT:...}, {ACC:...}, {INS:...}, {PREP:...}.
struct DoubleSurnameForms {
    const char* value;
    const char* forms[5];
};

constexpr const char* kDoubleSurnameFields[5] = {
    "{GEN:значение}", "{DAT:значение}", "{ACC:значение}", "{INS:значение}", "{PREP:значение}"};

class DoubleSurnames : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        const auto open =
            declension::WordGrammar::OpenImage(BuiltLexiconPathDs("ru_RU.opencorpora.bin"));
        const auto apertium =
            declension::WordGrammar::OpenImage(BuiltLexiconPathDs("ru_RU.grammar.bin"));
        previousGrammar = declension::SetWordGrammar(
            open->Load() ? declension::WordGrammar::InOrder(open, apertium) : apertium);
        previousNouns = declension::SetRussianNounTable(
            declension::RussianNounTable::OpenImage(BuiltLexiconPathDs("ru_RU.nouns.bin")));
        previousList = declension::SetRussianWordList(
            GetParam() ? declension::RussianWordList::Open(L"/usr/share/hunspell/ru_RU.aff",
                                                           L"/usr/share/hunspell/ru_RU.dic")
                       : nullptr);
    }
    void TearDown() override
    {
        declension::SetWordGrammar(previousGrammar);
        declension::SetRussianNounTable(previousNouns);
        declension::SetRussianWordList(previousList);
    }

    template <std::size_t N> void Expect(const DoubleSurnameForms (&rows)[N])
    {
        for (const DoubleSurnameForms& row : rows) {
            for (std::size_t i = 0; i < 5; ++i) {
                FakeHost host;
                host.AddVariable(U8("значение"), U8(row.value));
                TemplateInterpreter parser(&host);
                EXPECT_EQ(parser.ExpandText(U8(kDoubleSurnameFields[i])), U8(row.forms[i]))
                    << row.value << " " << kDoubleSurnameFields[i];
            }
        }
    }

    template <std::size_t N> void Expect(const DoubleSurnameCase (&cases)[N])
    {
        for (const DoubleSurnameCase& c : cases) {
            FakeHost host;
            host.AddVariable(U8("значение"), U8(c.value));
            TemplateInterpreter parser(&host);
            EXPECT_EQ(parser.ExpandText(U8(c.field)), U8(c.expected)) << c.value << " " << c.field;
        }
    }

    std::shared_ptr<const declension::WordGrammar> previousGrammar;
    std::shared_ptr<const declension::RussianNounTable> previousNouns;
    std::shared_ptr<const declension::RussianWordList> previousList;
};

// A double surname alone declines as a person's: each part as it would alone, in the gender
// the parts show, the accusative a person's; a part that never changes stays (Тер-, -енко, a
// woman's part in a consonant), and a part in -ой the dictionaries read as a noun declines as
// that noun.
TEST_P(DoubleSurnames, ADoubleSurnameAloneDeclinesBothPartsAsAPersons)
{
    const DoubleSurnameForms rows[] = {
        {"Голенищев-Кутузов",
         {"Голенищева-Кутузова", "Голенищеву-Кутузову", "Голенищева-Кутузова",
          "Голенищевым-Кутузовым", "Голенищеве-Кутузове"}},
        {"Бестужев-Рюмин",
         {"Бестужева-Рюмина", "Бестужеву-Рюмину", "Бестужева-Рюмина", "Бестужевым-Рюминым",
          "Бестужеве-Рюмине"}},
        {"Гусев-Оренбургский",
         {"Гусева-Оренбургского", "Гусеву-Оренбургскому", "Гусева-Оренбургского",
          "Гусевым-Оренбургским", "Гусеве-Оренбургском"}},
        {"Кузнецов-Щедрый",
         {"Кузнецова-Щедрого", "Кузнецову-Щедрому", "Кузнецова-Щедрого", "Кузнецовым-Щедрым",
          "Кузнецове-Щедром"}},
        {"Богданович-Краснов",
         {"Богдановича-Краснова", "Богдановичу-Краснову", "Богдановича-Краснова",
          "Богдановичем-Красновым", "Богдановиче-Краснове"}},
        {"Ковальчук-Петренко",
         {"Ковальчука-Петренко", "Ковальчуку-Петренко", "Ковальчука-Петренко",
          "Ковальчуком-Петренко", "Ковальчуке-Петренко"}},
        {"Петренко-Соколов",
         {"Петренко-Соколова", "Петренко-Соколову", "Петренко-Соколова", "Петренко-Соколовым",
          "Петренко-Соколове"}},
        {"Тер-Акопов",
         {"Тер-Акопова", "Тер-Акопову", "Тер-Акопова", "Тер-Акоповым", "Тер-Акопове"}},
        {"Петров-Бирюк",
         {"Петрова-Бирюка", "Петрову-Бирюку", "Петрова-Бирюка", "Петровым-Бирюком",
          "Петрове-Бирюке"}},
        {"Быков-Герой",
         {"Быкова-Героя", "Быкову-Герою", "Быкова-Героя", "Быковым-Героем", "Быкове-Герое"}},
        {"Голенищева-Кутузова",
         {"Голенищевой-Кутузовой", "Голенищевой-Кутузовой", "Голенищеву-Кутузову",
          "Голенищевой-Кутузовой", "Голенищевой-Кутузовой"}},
        {"Оболенская-Нелединская",
         {"Оболенской-Нелединской", "Оболенской-Нелединской", "Оболенскую-Нелединскую",
          "Оболенской-Нелединской", "Оболенской-Нелединской"}},
        {"Семёнова-Тян-Шанская",
         {"Семёновой-Тян-Шанской", "Семёновой-Тян-Шанской", "Семёнову-Тян-Шанскую",
          "Семёновой-Тян-Шанской", "Семёновой-Тян-Шанской"}},
        {"Щепкина-Куперник",
         {"Щепкиной-Куперник", "Щепкиной-Куперник", "Щепкину-Куперник", "Щепкиной-Куперник",
          "Щепкиной-Куперник"}},
        {"Ильина-Богданович",
         {"Ильиной-Богданович", "Ильиной-Богданович", "Ильину-Богданович", "Ильиной-Богданович",
          "Ильиной-Богданович"}},
        {"Петренко-Соколова",
         {"Петренко-Соколовой", "Петренко-Соколовой", "Петренко-Соколову", "Петренко-Соколовой",
          "Петренко-Соколовой"}},
        // A man's part and a woman's: no one's forms can be told, the value stays.
        {"Иванова-Лавров",
         {"Иванова-Лавров", "Иванова-Лавров", "Иванова-Лавров", "Иванова-Лавров",
          "Иванова-Лавров"}},
    };
    Expect(rows);
}

// The same parts behind a first name or initials, or in front of them, decline as they do alone.
TEST_P(DoubleSurnames, ADoubleSurnameWithItsNameDeclinesAsAlone)
{
    const DoubleSurnameCase cases[] = {
        {"Иван Быков-Герой", "{GEN:значение}", "Ивана Быкова-Героя"},
        {"К.С. Быков-Герой", "{INS:значение}", "К.С. Быковым-Героем"},
        {"Быков-Герой К.С.", "{DAT:значение}", "Быкову-Герою К.С."},
        {"Иван Богданович-Петренко", "{INS:значение}", "Иваном Богдановичем-Петренко"},
        {"Мария Голенищева-Кутузова", "{ACC:значение}", "Марию Голенищеву-Кутузову"},
        {"Бестужев-Рюмин Михаил Павлович", "{INS:значение}",
         "Бестужевым-Рюминым Михаилом Павловичем"},
    };
    Expect(cases);
}

// Hyphenated towns, compounds of common nouns and possessives in front of a noun are no double
// surnames: they decline as before.
TEST_P(DoubleSurnames, TownsAndCommonCompoundsStayWhatTheyAre)
{
    const DoubleSurnameCase cases[] = {
        {"Переславль-Залесский", "{ACC:значение}", "Переславль-Залесский"},
        {"Переславль-Залесский", "{INS:значение}", "Переславлем-Залесским"},
        {"Гусь-Хрустальный", "{GEN:значение}", "Гуся-Хрустального"},
        {"Каменск-Уральский", "{ACC:значение}", "Каменск-Уральский"},
        {"Ленинск-Кузнецкий", "{GEN:значение}", "Ленинска-Кузнецкого"},
        {"Петропавловск-Камчатский", "{ACC:значение}", "Петропавловск-Камчатский"},
        {"г. Гусь-Хрустальный", "{DAT:значение}", "г. Гусю-Хрустальному"},
        {"Ростов-на-Дону", "{GEN:значение}", "Ростова-на-Дону"},
        {"Санкт-Петербург", "{ACC:значение}", "Санкт-Петербург"},
        {"Орехово-Зуево", "{GEN:значение}", "Орехово-Зуево"},
        {"Улан-Батор", "{PREP:значение}", "Улан-Баторе"},
        {"капитан-лейтенант", "{GEN:значение}", "капитан-лейтенанта"},
        {"инженер-технолог-конструктор", "{GEN:значение}", "инженера-технолога-конструктора"},
        {"вагон-кафе", "{GEN:значение}", "вагона-кафе"},
        {"Анна-Мария", "{GEN:значение}", "Анны-Марии"},
        {"Кузьмина Гать", "{GEN:значение}", "Кузьминой Гати"},
        {"Ильин день", "{GEN:значение}", "Ильина дня"},
    };
    Expect(cases);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, DoubleSurnames, ::testing::Bool());

} // namespace
