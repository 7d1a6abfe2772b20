// A first name and a byname that is a common noun of a person (Нестор Летописец, Феофан
// Затворник), typed in a phrase's field, through the template interpreter with the spelling
// dictionary on and off: the two are one person's name and decline together, as in a person's
// field, where the phrase's words would have taken the first for a head and left the byname.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class BynamesInAPhrase : public FirstNamesFieldTest {};

const RussianFieldCase kBynames[] = {
    // vpravda.ru, «Что запрещено делать в день Симеона Столпника 14 сентября»; azbyka.ru,
    // Синаксарь: «Память прп. Симеона Столпника, Нового»
    {"Симеон Столпник", "{GEN:значение}", "Симеона Столпника"},
    // spzh.eu, «Церковь чтит память преподобного Нестора Летописца»
    {"Нестор Летописец", "{GEN:значение}", "Нестора Летописца"},
    {"преподобный Нестор Летописец", "{GEN:значение}", "преподобного Нестора Летописца"},
    // satino-hram.ru: «Церковь празднует Перенесение мощей святителя Феофана Затворника»
    {"Феофан Затворник", "{GEN:значение}", "Феофана Затворника"},
    // pbe.kz: «... отмечает день памяти святителя Феофана Затворника»
    {"святитель Феофан Затворник", "{GEN:значение}", "святителя Феофана Затворника"},
    {"Нестор Летописец", "{INS:значение}", "Нестором Летописцем"},
    {"Симеон Столпник", "{DAT:значение}", "Симеону Столпнику"},
    {"Иоанн Лествичник", "{GEN:значение}", "Иоанна Лествичника"},
    // A thing's noun behind a body's word names the body, no person.
    {"Компания Строитель", "{GEN:значение}", "Компании Строитель"},
};

TEST_P(BynamesInAPhrase, AFirstNameAndItsBynameDeclineTogether)
{
    ExpectIn("значение", kBynames);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, BynamesInAPhrase, ::testing::Bool());

} // namespace
