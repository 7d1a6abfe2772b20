// A first name of an adjective's shape in -ий in front of a surname in -ых, -их (Анатолий
// Седых) declined through the template interpreter, the spelling dictionary on and off: the
// surname never declines and the first name does, as in any other name; the two are no place's
// adjective and noun, whose adjective alone declined would be half a name.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class SurnamesInYkh : public ProgramLexiconFieldTest {};

TEST_P(SurnamesInYkh, TheFirstNameInIyDeclinesInFrontOfASurnameThatNeverDoes)
{
    const RussianFieldForms rows[] = {
        {"Анатолий Седых",
         {"Анатолия Седых", "Анатолию Седых", "Анатолия Седых", "Анатолием Седых",
          "Анатолии Седых"}},
        {"Григорий Белых",
         {"Григория Белых", "Григорию Белых", "Григория Белых", "Григорием Белых",
          "Григории Белых"}},
        {"Дмитрий Гладких",
         {"Дмитрия Гладких", "Дмитрию Гладких", "Дмитрия Гладких", "Дмитрием Гладких",
          "Дмитрии Гладких"}},
        {"Юрий Долгих",
         {"Юрия Долгих", "Юрию Долгих", "Юрия Долгих", "Юрием Долгих", "Юрии Долгих"}},
        {"Евгений Кудрявых",
         {"Евгения Кудрявых", "Евгению Кудрявых", "Евгения Кудрявых", "Евгением Кудрявых",
          "Евгении Кудрявых"}},
        {"Геннадий Толстых",
         {"Геннадия Толстых", "Геннадию Толстых", "Геннадия Толстых", "Геннадием Толстых",
          "Геннадии Толстых"}},
        {"Валерий Черных",
         {"Валерия Черных", "Валерию Черных", "Валерия Черных", "Валерием Черных",
          "Валерии Черных"}},
        {"Виталий Русских",
         {"Виталия Русских", "Виталию Русских", "Виталия Русских", "Виталием Русских",
          "Виталии Русских"}},
    };
    ExpectFormsIn("значение", rows);
    const RussianFieldCase phrases[] = {
        {"председатель совета директоров Анатолий Седых", "{DAT:значение}",
         "председателю совета директоров Анатолию Седых"},
        // A place's adjective and noun still decline both or neither (Старая Русса).
        {"Великий Устюг", "{PREP:значение}", "Великом Устюге"},
    };
    ExpectIn("значение", phrases);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, SurnamesInYkh, ::testing::Bool());

} // namespace
