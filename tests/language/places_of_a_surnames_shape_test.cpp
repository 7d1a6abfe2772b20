// A place's or a river's name of a woman's possessive surname's shape (-ова, -ева, -ина) typed
// alone in a field behind в or на in the template, declined through the template interpreter,
// the spelling dictionary on and off: behind those prepositions it names a place, and takes a
// noun's -е (на Березине, в Женеве), not the surname's -ой, whether or not the spelling
// dictionary knows it; behind another preposition the surname's reading stays.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class PlacesOfASurnamesShape : public ProgramLexiconFieldTest {};

TEST_P(PlacesOfASurnamesShape, BehindVOrNaTheNameTakesANounsEnding)
{
    const RussianFieldCase rows[] = {
        {"Березина", "на {PREP:значение}", "на Березине"},
        {"Березина", "в {PREP:значение}", "в Березине"},
        {"Лососина", "на {PREP:значение}", "на Лососине"},
        {"Медина", "в {PREP:значение}", "в Медине"},
        {"Мессина", "в {PREP:значение}", "в Мессине"},
        {"Женева", "в {PREP:значение}", "в Женеве"},
        {"Палестина", "в {PREP:значение}", "в Палестине"},
        {"Молдова", "в {PREP:значение}", "в Молдове"},
        {"Окатова", "на {PREP:значение}", "на Окатове"},
        // Behind о the value is as likely a woman's surname: it keeps that reading.
        {"Березина", "о {PREP:значение}", "о Березиной"},
    };
    ExpectIn("значение", rows);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, PlacesOfASurnamesShape,
                         ::testing::Bool());

} // namespace
