// Cases of long words ending in ф and х.
#include "tests/declension/long_consonant_test.h"

namespace varek::declension::testing {
namespace {

// Long words in ф and х.
constexpr LongWordCase kLongConsonantFHCases[] = {
    {L"жираф", 4, L"жирафа", 1, 1},
    {L"штраф", 4, L"штраф", 1, 0},
    {L"тариф", 4, L"тариф", 1, 0},
    {L"апокриф", 4, L"апокриф", 1, 0},
    {L"телеграф", 4, L"телеграф", 1, 0},
    {L"параграф", 4, L"параграф", 1, 0},
    {L"каллиграф", 4, L"каллиграфа", 1, 1},
    {L"эпиграф", 4, L"эпиграф", 1, 0},
    {L"играф", 4, L"играф", 1, 0},
    {L"географ", 4, L"географа", 1, 1},
    {L"палеогеограф", 4, L"палеогеограф", 1, 0},
    {L"фотограф", 4, L"фотографа", 1, 1},
    {L"кинофотограф", 4, L"кинофотографа", 1, 1},
    {L"шериф", 4, L"шерифа", 1, 1},
    {L"иосиф", 4, L"иосифа", 1, 1},
    {L"тип-уфф", 2, L"тип-уффа", 1, 0},
    {L"профф", 2, L"профф", kNoGender, kUntouched},
    {L"хлороф", 2, L"хлороф", kNoGender, kUntouched},
    {L"монах", 4, L"монаха", 1, 1},
    {L"петух", 4, L"петуха", 1, 1},
    {L"конюх", 4, L"конюха", 1, 1},
    {L"жених", 4, L"жениха", 1, 1},
    {L"пастух", 4, L"пастуха", 1, 1},
    {L"размах", 4, L"размах", 1, 0},
    {L"успех", 4, L"успех", 1, 0},
    {L"отдых", 4, L"отдых", 1, 0},
    {L"запах", 4, L"запах", 1, 0},
    {L"колосох", 4, L"колосох", 1, 0},
    {L"лопух", 2, L"лопух", kNoGender, kUntouched},
    {L"черепах", 2, L"черепах", kNoGender, kUntouched},
    {L"орех", 0, L"орех", 1, 1},
    {L"старух", 0, L"старух", kNoGender, kUntouched},
    {L"жираф", 0, L"жираф", 1, 1},
};

TEST(LongConsonantFH, Cases)
{
    CheckLongWordCases(kLongConsonantFHCases);
}

} // namespace
} // namespace varek::declension::testing
