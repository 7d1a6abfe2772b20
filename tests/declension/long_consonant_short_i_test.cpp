// Cases of long words ending in й.
#include "tests/declension/long_consonant_test.h"

namespace varek::declension::testing {
namespace {

// Long words in й.
constexpr LongWordCase kLongConsonantShortICases[] = {
    {L"трамвай", 2, L"трамвая", 1, 0},
    {L"музей", 2, L"музея", 1, 0},
    {L"воробей", 2, L"воробья", 1, 1},
    {L"ручей", 2, L"ручья", 1, 0},
    {L"лентяй", 5, L"лентяем", 1, 1},
    {L"лентяй", 4, L"лентяя", 1, 1},
    {L"негодяй", 4, L"негодяя", 1, 1},
    {L"разгильдяй", 4, L"разгильдяя", 1, 1},
    {L"георгий", 2, L"георгия", 1, 1},
    {L"валерий", 2, L"валерия", 1, 1},
    {L"григорий", 2, L"григория", 1, 1},
    {L"дмитрий", 2, L"дмитрия", 1, 1},
    {L"гений", 2, L"гения", 1, 1},
    {L"артемий", 2, L"артемия", 1, 0},
    {L"медвежий", 2, L"медвежьего", 1, kUntouched},
    {L"свежий", 2, L"свежего", 1, kUntouched},
    {L"верблюжий", 2, L"верблюжьего", 1, kUntouched},
    {L"лесничий", 2, L"лесничего", 1, kUntouched},
    {L"птичий", 2, L"птичьего", 1, kUntouched},
    {L"божий", 2, L"божьего", 1, kUntouched},
    {L"убожий", 2, L"убожего", 1, kUntouched},
    // Adjectives build their accusative from the caller's animacy and leave it as it was.
    {L"новый", 4, L"новый", 1, kUntouched, 0},
    {L"новый", 4, L"нового", 1, kUntouched, 1},
    {L"синий", 4, L"синего", 1, kUntouched, 1},
    {L"строгий", 2, L"строгого", 1, kUntouched},
    {L"большой", 5, L"большим", 1, kUntouched},
    {L"молодой", 5, L"молодым", 1, kUntouched},
    {L"молодой", 4, L"молодой", 1, kUntouched, 0},
    {L"стоёй", 2, L"стоёй", kNoGender, kUntouched},
    {L"гейзэй", 2, L"гейзэй", kNoGender, kUntouched},
    {L"абвгй", 2, L"абвгй", kNoGender, kUntouched},
    {L"строий", 2, L"строий", kNoGender, kUntouched},
};

TEST(LongConsonantShortI, Cases)
{
    CheckLongWordCases(kLongConsonantShortICases);
}

} // namespace
} // namespace varek::declension::testing
