// Cases of long words ending in а and я.
#include "tests/declension/long_vowel_test.h"

namespace varek::declension {
namespace {

using enum Paradigm;
using namespace vowel_testing;

// clang-format off
constexpr VowelCase kLongACases[] = {
    {L"темена", DeclPl_a_0, 4},
    {L"осемена", DeclPl_a_0, 4},
    {L"времена", DeclPl_a_0, 4},
    {L"имена", DeclPl_a_0, 4},
    {L"знамена", DeclPl_a_0, 4},
    {L"права", DeclPl_a_0, 4},
    {L"управа", DeclSgFem_a_y_Ioy, 2},
    {L"расправа", DeclSgFem_a_y_Ioy, 2},
    {L"директора", DeclPlAnim_a_ov, 4, 1},
    {L"доктора", DeclPlAnim_a_ov, 4, 1},
    {L"трактора", DeclPl_a_ov, 4},
    {L"дедушка", DeclSgFem_a_i_Ioy, 1, 1},
    {L"подушка", DeclSgFem_a_i_Ioy, 2, 1},
    {L"бабушка", DeclSgFem_a_i_Ioy, 2, 1},
    {L"перста", DeclPl_a_ov, 4, 0},
    {L"верста", DeclSgFem_a_y_Ioy, 2},
    {L"города", DeclPl_a_ov, 4},
    {L"борода", DeclSgFem_a_y_Ioy, 2},
    {L"огорода", DeclSgFem_a_y_Ioy, 2},
    {L"стропила", DeclPl_a_0, 4},
    {L"словеса", DeclPl_a_0, 4},
    {L"триста", DeclNumThreeHundred, 4},
    {L"четыреста", DeclNumFourHundred, 4},
    // A word that only ends as a numeral does is no numeral (it was declined as триста).
    {L"туриста", None, kNoGender},
    {L"треста", None, kNoGender},
    {L"юноша", DeclSgFem_a_i_Iey, 1, 1},
    {L"жилища", DeclPl_a_0, 4},
    {L"училища", DeclSgFem_a_i_Iey, 2},
    {L"кладбища", DeclSgFem_a_i_Iey, 2},
    {L"хлеба", DeclPl_a_ov, 2},
    {L"гвинеа", None, kNoGender},
    {L"ит-ка", None, kNoGender},
    {L"ит-шка", DeclSgFem_a_i_Ioy, 2, 1},
    {L"Москва", DeclSgFem_a_y_Ioy, 2},
    {L"коллега", DeclSgFem_a_i_Ioy, 1, 1},
    {L"сердца", DeclPl_tsa_ets, 4},
    {L"солнца", DeclPl_a_ev, 4},
    {L"стада", DeclPl_a_0, 4},
    {L"письма", DeclPl_jma_em, 4},
};
// clang-format on

TEST(ClassifyLongA, Cases)
{
    CheckVowelCases(kLongACases);
}

TEST(ClassifyLongA, SemenaGenitiveIsBuiltFromItsFirstLetter)
{
    static constexpr FormCase kCases[] = {
        {L"семена", 2, L"семян", 4},        {L"семена", 1, L"семена", 4},
        {L"семена", 3, L"семенам", 4},      {L"семена", 5, L"семенами", 4},
        {L"семена", 0, L"семен", 4},        {L"темена", 2, L"темен", 4},
        {L"бабушка", 5, L"бабушкой", 2, 1}, {L"директора", 4, L"директоров", 4, 1},
    };
    CheckFormCases(kCases);
}

// clang-format off
constexpr VowelCase kLongYaCases[] = {
    {L"армия", DeclSgFem_ya_i_Di, 2},
    {L"линия", DeclSgFem_ya_i_Di, 2},
    {L"британия", DeclSgFem_ya_i_Di, 2},
    {L"фобия", DeclSgFem_ya_i_Di, 2},
    {L"здания", DeclPlSoft_ya_y, 4},
    {L"династия", DeclPlSoft_ya_y, 4},
    {L"собрания", DeclPlSoft_ya_y, 4},
    {L"бестия", DeclSgFem_ya_i_Di, 2},
    {L"известия", DeclPlSoft_ya_y, 4},
    {L"рения", DeclPlSoft_ya_y, 4},
    {L"шизофрения", DeclSgFem_ya_i_Di, 2},
    {L"время", DeclSgNeut_ya_eni, 3},
    {L"знамя", DeclSgNeut_ya_eni, 3},
    {L"учащийся", DeclSgRefl_iysya_egosya, 1},
    {L"учащаяся", DeclSgRefl_ayasya_eysya, 2},
    {L"учащееся", DeclSgRefl_eesya_egosya, 3},
    {L"учащиеся", DeclPlRefl_iesya_ikhsya, 4},
    {L"главная", DeclSgAdjFem_aya_oy, 2},
    {L"большая", DeclSgAdjFem_aya_oy, 2},
    {L"хорошая", DeclSgAdjFem_aya_ey, 2},
    {L"свежая", DeclSgAdjFem_aya_ey, 2},
    {L"последняя", DeclSgAdjFem_yaya_ey, 2},
    {L"судья", DeclSgFem_ya_i_De, 1},
    {L"володя", DeclSgFem_ya_i_De, 1, 1},
    {L"статья", DeclSgFem_ya_i_De, 2},
    {L"семья", DeclSgFem_ya_i_De, 2},
    {L"деревня", DeclSgFem_ya_i_De, 2},
    {L"неделя", DeclSgFem_ya_i_De, 2},
    {L"братья", DeclPlSoftAnim_ya_ev, 4, 1},
    {L"платья", DeclPlSoftAnim_ya_ev, 4},
    {L"листья", DeclPlSoft_ya_ev, 4},
    {L"друзья", DeclPlSoftAnim_jya_ey, 4, 1},
    {L"мужья", DeclPlSoftAnim_jya_ey, 4, 1},
    {L"ружья", DeclPlSoft_jya_ey, 4},
    {L"учителя", DeclPlSoftAnim_ya_ey, 4, 1},
    {L"якоря", DeclPlSoft_ya_ey, 4},
    {L"героия", None, kNoGender},
    {L"кроуая", None, kNoGender},
    {L"шарфая", None, kNoGender},
    {L"ит-ия", None, kNoGender},
    {L"ит-мия", DeclSgFem_ya_i_Di, 2},
    {L"банья", DeclSgFem_ya_ey, 2},
    {L"сыновья", DeclPlSoftAnim_jya_ey, 4, 1},
};
// clang-format on

TEST(ClassifyLongYa, Cases)
{
    CheckVowelCases(kLongYaCases);
}

TEST(ClassifyLongYa, AdjectivesAndParticiplesPinnedDown)
{
    static constexpr FormCase kCases[] = {
        {L"главная", 2, L"главной", 2},    {L"последняя", 4, L"последнюю", 2},
        {L"учащийся", 2, L"учащегося", 1}, {L"время", 2, L"времени", 3},
        {L"братья", 2, L"братьев", 4, 1},
    };
    CheckFormCases(kCases);
}

} // namespace
} // namespace varek::declension
