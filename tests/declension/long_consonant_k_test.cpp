// Cases of long words ending in к.
#include "tests/declension/long_consonant_test.h"

namespace varek::declension::testing {
namespace {

// Long words in к.
constexpr LongWordCase kLongConsonantKCases[] = {
    {L"рыбак", 4, L"рыбака", 1, 1},
    {L"Рыбак", 4, L"Рыбак", 1, 0},
    {L"кулак", 2, L"кулака", 1, kUntouched},
    {L"кулак", 4, L"кулак", 1, kUntouched},
    {L"дачник", 4, L"дачника", 1, 1},
    {L"задачник", 4, L"задачник", 1, 0},
    {L"электрик", 4, L"электрика", 1, 1},
    {L"фотоэлектрик", 4, L"фотоэлектрик", 1, 0},
    {L"сорок", 2, L"сорока", 4, 0},
    {L"агросорок", 2, L"агросорка", 1, 0},
    {L"парник", 4, L"парник", 1, 0},
    {L"напарник", 4, L"напарника", 1, 1},
    {L"ночник", 4, L"ночник", 1, 0},
    {L"полуночник", 4, L"полуночника", 1, 1},
    {L"циник", 4, L"циника", 1, 1},
    {L"лоциник", 4, L"лоциник", 1, 0},
    {L"умник", 4, L"умника", 1, 1},
    {L"заумник", 4, L"заумник", 1, 0},
    {L"праздник", 4, L"праздник", 1, 1},
    {L"моллюск", 4, L"моллюск", 1, 1},
    {L"барсук", 4, L"барсука", 1, 1},
    {L"техник", 4, L"техника", 1, 1},
    {L"потёк", 2, L"потёк", kNoGender, kUntouched},
    {L"зятёк", 2, L"зятька", 1, 1},
    {L"волк", 0, L"волк", 1, 0},
};

TEST(LongConsonantK, Cases)
{
    CheckLongWordCases(kLongConsonantKCases);
}

} // namespace
} // namespace varek::declension::testing
