// Cases of long words ending in ь and о.
#include "tests/declension/long_vowel_test.h"

namespace varek::declension {
namespace {

using enum Paradigm;
using namespace vowel_testing;

// clang-format off
constexpr VowelCase kLongSoftSignCases[] = {
    {L"учитель", DeclSgMascAnim_jy_ya, 1, 1},
    {L"писатель", DeclSgMascAnim_jy_ya, 1, 1},
    {L"житель", DeclSgMascAnim_jy_ya, 1, 1},
    {L"обитель", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"церковь", DeclSgFemSoft_ovj_vi, kNoGender},
    {L"морковь", DeclSgFemSoft_j_i_Ijyu, kNoGender},
    {L"мысль", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"тесть", DeclSgMascAnim_jy_ya, 1, 1},
    {L"гость", DeclSgMascAnim_jy_ya, 1, 1},
    {L"погость", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"радость", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"новость", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"шесть", DeclSgFemSoft_j_i_Ijyu, 4},
    {L"двадцать", DeclSgFemSoft_j_i_Ijyu, 4},
    {L"девять", DeclSgFemSoft_j_i_Ijyu, 4},
    {L"восемь", DeclNumEight, 4},
    {L"кровать", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"ковать", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"подковать", None, kNoGender},
    {L"делать", None, kNoGender},
    {L"огонь", DeclSgMasc_onj_nya, 1},
    {L"уголь", DeclSgMasc_olj_lya, 1, 0},
    {L"ноготь", DeclSgMasc_otj_tya, 1},
    {L"локоть", DeclSgMasc_otj_tya, 1},
    {L"камень", DeclSgMasc_enj_nya, 1},
    {L"кремень", DeclSgMasc_enj_nya, 1},
    {L"ремень", DeclSgMasc_enj_nya, 1},
    {L"ячмень", DeclSgMascAnim_jy_ya, 1},
    {L"олень", DeclSgMascAnim_jy_ya, 1, 1},
    {L"тюлень", DeclSgMascAnim_jy_ya, 1, 1},
    {L"король", DeclSgMascAnim_jy_ya, 1, 1},
    {L"медведь", DeclSgMascAnim_jy_ya, 1, 1},
    {L"вождь", DeclSgMascAnim_jy_ya, 1, 1},
    {L"князь", DeclSgMascAnim_jy_ya, 1, 1},
    {L"господь", DeclSgMascAnim_j_a, 1, 1},
    {L"гвоздь", DeclSgMascAnim_jy_ya, 1},
    {L"дождь", DeclSgMasc_j_ya, 1},
    {L"словарь", DeclSgMasc_j_ya, 2},
    {L"рыбарь", DeclSgMascAnim_jy_ya, 2, 1},
    {L"ваниль", DeclSgFemSoft_j_i_Ijyu, 1},
    {L"автомобиль", DeclSgMasc_j_ya, 1},
    {L"лошадь", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"ит-ль", None, kNoGender},
    {L"ит-сть", DeclSgFemSoft_j_i_Ijyu, 2},
    {L"курень", DeclSgMasc_j_ya, 1},
    {L"мурень", DeclSgMascAnim_enj_nya, 1, 1},
    {L"сирень", DeclSgFemSoft_j_i_Ijyu, 2},
};
// clang-format on

TEST(ClassifyLongSoftSign, Cases)
{
    CheckVowelCases(kLongSoftSignCases);
}

TEST(ClassifyLongSoftSign, FormsPinnedDown)
{
    static constexpr FormCase kCases[] = {
        {L"учитель", 1, L"учитель", 1, 1},     {L"учитель", 4, L"учителя", 1, 1},
        {L"церковь", 2, L"церкви", kNoGender}, {L"церковь", 5, L"церковью", kNoGender},
        {L"камень", 2, L"камня", 1},           {L"восемь", 2, L"восьми", 4},
    };
    CheckFormCases(kCases);
}

// clang-format off
constexpr VowelCase kLongOCases[] = {
    {L"место", DeclSgNeut_o_a_Iom, 3},
    {L"четыресто", DeclNumFourHundred, 4},
    {L"тристо", DeclNumThreeHundred, 4},
    {L"чисто", None, kNoGender},
    {L"батисто", None, kNoGender},
    {L"девяносто", DeclNumHundredNinety, 4},
    {L"просто", None, kNoGender},
    {L"тесто", DeclSgNeut_o_a_Iom, 3},
    {L"никто", DeclPronNobody, 3},
    {L"ничто", DeclPronNothing, 3},
    {L"хоникто", None, kNoGender},
    {L"хоничто", None, kNoGender},
    {L"пальто", None, 3},
    {L"казино", None, 3},
    {L"кимоно", None, 3},
    {L"эсперанто", None, 3},
    {L"кто-то", None, 3},
    {L"метро", None, kNoGender},
    {L"радио", None, kNoGender},
    {L"какао", None, kNoGender},
    {L"слово", DeclSgNeut_o_a_Iom, 3},
    {L"иваново", DeclSgNeut_o_a_Iym, 3},
    {L"ласково", None, kNoGender},
    {L"пятеро", DeclNumCollective, 3},
    {L"шестеро", DeclNumCollective, 3},
    {L"семеро", DeclNumCollective, 3},
    {L"восьмеро", DeclNumCollective, 3},
    {L"четверо", DeclNumCollective, 3},
    {L"озеро", DeclSgNeut_o_a_Iom, 3},
    {L"кресло", DeclSgNeut_o_a_Iom, 3},
    {L"зеркало", DeclSgNeut_o_a_Iom, 3},
    {L"яблоко", DeclSgNeut_o_a_Iom, 3},
    {L"молоко", DeclSgNeut_o_a_Iom, 3},
    {L"облако", DeclSgNeut_o_a_Iom, 3},
    {L"вёрко", DeclSgNeut_o_a_Iom, 3},
    {L"ахёрко", DeclSgNeut_o_a_Iom, 3},
    {L"ахерко", DeclSgNeut_o_a_Iom, 3},
};
// clang-format on

TEST(ClassifyLongO, Cases)
{
    CheckVowelCases(kLongOCases);
}

TEST(ClassifyLongO, PronounsAndNumeralsPinnedDown)
{
    static constexpr FormCase kCases[] = {
        {L"никто", 6, L"ни&nbsp;о&nbsp;ком", 3},
        {L"девяносто", 2, L"девяноста", 4},
        {L"пятеро", 2, L"пятерых", 3},
        {L"тристо", 2, L"трехсот", 4},
        {L"пальто", 2, L"пальто", 3},
    };
    CheckFormCases(kCases);
}

} // namespace
} // namespace varek::declension
