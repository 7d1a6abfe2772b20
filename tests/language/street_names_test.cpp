// A street's or a square's name of an adjective's shape behind its word (улица Зоринская, проезд
// Староникольный) declined through the template interpreter, the spelling dictionary on and off:
// the name is an adjective that agrees with the word in front of it, though no dictionary knows
// it, and not a word the dictionary would have to confirm.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class StreetNames : public ProgramLexiconFieldTest {};

TEST_P(StreetNames, ANameOfAnAdjectivesShapeAgreesWithItsWord)
{
    const RussianFieldForms rows[] = {
        {"улица Зоринская",
         {"улицы Зоринской", "улице Зоринской", "улицу Зоринскую", "улицей Зоринской",
          "улице Зоринской"}},
        {"улица Краснопартизанская",
         {"улицы Краснопартизанской", "улице Краснопартизанской", "улицу Краснопартизанскую",
          "улицей Краснопартизанской", "улице Краснопартизанской"}},
        {"улица Староникольская",
         {"улицы Староникольской", "улице Староникольской", "улицу Староникольскую",
          "улицей Староникольской", "улице Староникольской"}},
        {"улица Верхнеподгорная",
         {"улицы Верхнеподгорной", "улице Верхнеподгорной", "улицу Верхнеподгорную",
          "улицей Верхнеподгорной", "улице Верхнеподгорной"}},
        {"улица Песчано-Уметская",
         {"улицы Песчано-Уметской", "улице Песчано-Уметской", "улицу Песчано-Уметскую",
          "улицей Песчано-Уметской", "улице Песчано-Уметской"}},
        {"площадь Краснопартизанская",
         {"площади Краснопартизанской", "площади Краснопартизанской",
          "площадь Краснопартизанскую", "площадью Краснопартизанской",
          "площади Краснопартизанской"}},
        {"проезд Староникольный",
         {"проезда Староникольного", "проезду Староникольному", "проезд Староникольный",
          "проездом Староникольным", "проезде Староникольном"}},
        {"улица Подгорновская",
         {"улицы Подгорновской", "улице Подгорновской", "улицу Подгорновскую",
          "улицей Подгорновской", "улице Подгорновской"}},
    };
    ExpectFormsIn("значение", rows);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, StreetNames, ::testing::Bool());

} // namespace
