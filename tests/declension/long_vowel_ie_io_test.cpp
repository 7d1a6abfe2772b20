// Cases of long words ending in -ие and -ио.
#include "tests/declension/long_vowel_test.h"

namespace varek::declension {
namespace {

using enum Paradigm;
using namespace vowel_testing;

// clang-format off
constexpr VowelCase kLongIeIoCases[] = {
    {L"четыре", DeclNumFour, 4},
    {L"двадцатьчетыре", DeclNumFour, 4},
    {L"крестьяне", DeclPlAnim_e_0, 4},
    {L"горожане", DeclPlAnim_e_0, 4},
    {L"бояре", DeclPlAnim_e_0, 3},
    {L"кашне", None, 3},
    {L"пенсне", None, 3},
    {L"суфле", None, 3},
    {L"оружие", DeclSgNeut_e_ya_Pi, 3},
    {L"свежие", DeclPlAdj_e_kh, 3},
    {L"похожие", DeclPlAdj_e_kh, 3},
    {L"живучие", DeclPlAdj_e_kh, 3},
    {L"созвучие", DeclSgNeut_e_ya_Pi, 3},
    {L"благозвучие", DeclSgNeut_e_ya_Pi, 3},
    {L"здание", DeclSgNeut_e_ya_Pi, 3},
    {L"знание", DeclSgNeut_e_ya_Pi, 3},
    {L"синие", DeclPlAdj_e_kh, 4},
    {L"древние", DeclPlAdj_e_kh, 4},
    // The plural adjective takes the caller's animacy and leaves the cell as it was.
    {L"синие", DeclPlAdj_e_kh, 4, kUntouched, 1},
    {L"синие", DeclPlAdj_e_kh, 4, kUntouched, 0},
    {L"новые", DeclPlAdj_e_kh, 4, kUntouched, 1},
    {L"божье", DeclSgAdjNeut_e_ego, 3},
    {L"медвежье", DeclSgAdjNeut_e_ego, 3},
    {L"подобье", DeclSgNeut_e_ya_Pe, 3},
    {L"сердце", DeclSgNeut_e_a, 3},
    {L"жилище", DeclSgNeut_e_a, 3},
    {L"новое", DeclSgAdjNeut_oe_ogo_Iym, 3},
    {L"другое", DeclSgAdjNeut_oe_ogo_Iim, 3},
    {L"хорошее", DeclSgAdjNeut_ee_ego, 3},
    {L"ракете", None, kNoGender},
    {L"стайке", None, kNoGender},
    {L"макоие", None, kNoGender},
    {L"безвкусие", DeclSgNeut_e_ya_Pi, 3},
    // A character that is no lower-case Russian letter matches no letter of a row and every
    // ^[…]: here the row ие, as for any letter that no bracket names.
    {L"ab-ие", DeclPlAdj_e_kh, 4},
    {L"бельё", DeclSgNeut_e_ya_Pe, 3},
    {L"питьё", DeclSgNeut_e_ya_Pe, 3},
    {L"остриё", None, kNoGender},
    {L"хозяйё", None, kNoGender},
    {L"хо-ьё", None, kNoGender},
};
// clang-format on

TEST(ClassifyLongIeIo, Cases)
{
    CheckVowelCases(kLongIeIoCases);
}

TEST(ClassifyLongIeIo, FormsPinnedDown)
{
    static constexpr FormCase kCases[] = {
        {L"синие", 4, L"синие", 4, kUntouched, 0},
        {L"синие", 4, L"синих", 4, kUntouched, 1},
        {L"здание", 6, L"здании", 3},
        {L"бельё", 2, L"белья", 3},
        {L"четыре", 5, L"четырьмя", 4},
        {L"крестьяне", 2, L"крестьян", 4},
    };
    CheckFormCases(kCases);
}

} // namespace
} // namespace varek::declension
