// A first name whose stem changes as it declines, in a name's first place or standing as a
// byname in the surname's, through the template interpreter with the spelling dictionary on and
// off: it takes the stem the word file or the tagged lexicon gives it (Христос: Христа, Павел:
// Павла), in a phrase's field and in a person's.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class NamesOfAStemOfTheirOwn : public FirstNamesFieldTest {};

const RussianFieldCase kNamesOfAStemOfTheirOwn[] = {
    {"Иисус Христос", "{GEN:значение}", "Иисуса Христа"},
    {"Христос", "{GEN:значение}", "Христа"},
    // delphis.ru, «Отче наш»: «Она была дана Иисусом Христом»
    {"Иисус Христос", "{INS:значение}", "Иисусом Христом"},
    {"Иисус Христос", "{DAT:значение}", "Иисусу Христу"},
    // храм Христа Спасителя
    {"Христос Спаситель", "{GEN:значение}", "Христа Спасителя"},
    // megaobzor.com, «В Москве установили памятник Иоанну Павлу II»
    {"Иоанн Павел II", "{DAT:значение}", "Иоанну Павлу II"},
    // nezhdanno.ru: «В центре Парижа установят статую Иоанна Павла II работы Церетели»
    {"Иоанн Павел II", "{GEN:значение}", "Иоанна Павла II"},
    // izglubinki.ru: «Слово на память ... прп. Максима Исповедника»: a byname of a common noun
    {"Максим Исповедник", "{GEN:значение}", "Максима Исповедника"},
};

// A title in front: the phrase's field reads it and the name behind it.
const RussianFieldCase kBehindATitle[] = {
    {"Господь Иисус Христос", "{GEN:значение}", "Господа Иисуса Христа"},
    {"Господь Иисус Христос", "{INS:значение}", "Господом Иисусом Христом"},
};

TEST_P(NamesOfAStemOfTheirOwn, AFirstNameDeclinesFromItsOwnStemWhereverItStands)
{
    ExpectIn("значение", kNamesOfAStemOfTheirOwn);
    ExpectIn("фио", kNamesOfAStemOfTheirOwn);
    ExpectIn("значение", kBehindATitle);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, NamesOfAStemOfTheirOwn,
                         ::testing::Bool());

} // namespace
