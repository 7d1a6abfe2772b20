// Cases of long words ending in н.
#include "tests/declension/long_consonant_test.h"

namespace varek::declension::testing {
namespace {

// Long words in н.
constexpr LongWordCase kLongConsonantNCases[] = {
    {L"кабан", 4, L"кабана", 1, 1},      {L"стакан", 4, L"стакан", 1, 0},
    {L"богдан", 4, L"богдана", 1, 1},    {L"антон", 4, L"антона", 1, 1},
    {L"батон", 4, L"батон", 1, 0},       {L"плантон", 4, L"плантон", 1, 0},
    {L"мамин", 2, L"маминого", 1, 1},    {L"папин", 2, L"папиного", 1, 1},
    {L"шпион", 4, L"шпиона", 1, 1},      {L"бегун", 4, L"бегуна", 1, 1},
    {L"трибун", 4, L"трибуна", 1, 1},    {L"дельфин", 4, L"дельфина", 1, 1},
    {L"хозяин", 4, L"хозяина", 1, 1},    {L"англичанин", 4, L"англичанина", 1, 1},
    {L"вагон", 4, L"вагон", 1, 0},       {L"табун", 4, L"табун", 1, 0},
    {L"слон", 0, L"слон", 1, 0},         {L"семен", 4, L"семена", 1, 1},
    {L"сёмен", 4, L"сёмена", 1, 1},      {L"Семен", 4, L"Семен", 1, 0},
    {L"калинин", 5, L"калининым", 1, 0}, {L"бомпн", 2, L"бомпн", kNoGender, kUntouched},
};

TEST(LongConsonantN, Cases)
{
    CheckLongWordCases(kLongConsonantNCases);
}

} // namespace
} // namespace varek::declension::testing
