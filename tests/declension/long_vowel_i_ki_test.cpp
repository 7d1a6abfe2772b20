// Cases of long words ending in и and -ки.
#include "tests/declension/long_vowel_test.h"

namespace varek::declension {
namespace {

using enum Paradigm;
using namespace vowel_testing;

// clang-format off
constexpr VowelCase kLongICases[] = {
    {L"книги", DeclPl_i_0, 4},
    {L"враги", DeclPl_i_ov, 4},
    {L"остроги", DeclPl_i_0, 4},
    {L"заостроги", DeclPl_i_0, 4},
    {L"отроги", DeclPl_i_ov, 4},
    {L"двести", DeclNumTwoHundred, 4},
    {L"вести", DeclPlSoft_i_ey_Iyami, 4},
    {L"повести", None, 4},
    {L"чести", DeclPlSoft_i_ey_Iyami, 4},
    {L"нелли", None, 2, 1},
    {L"свахи", DeclPlAnim_i_0, kNoGender, 1},
    {L"ткачи", DeclPlAnim_i_ey, kNoGender, 1},
    {L"орехи", DeclPl_i_ov, kNoGender},
    {L"удачи", DeclPl_i_0, kNoGender},
    {L"плечи", DeclPl_i_0, kNoGender},
    {L"раджи", DeclPl_i_0, 4, 1},
    {L"гости", DeclPlSoftAnim_i_ey_Iyami, 4},
    {L"лисьи", DeclPlAdj_0_kh, 4},
    {L"лисьи", DeclPlAdj_0_kh, 4, kUntouched, 1},
    {L"лисьи", DeclPlAdj_0_kh, 4, kUntouched, 0},
    {L"волчьи", DeclPlAdj_ji_ikh, 4, kUntouched, 1},
    {L"волчьи", DeclPlAdj_ji_ikh, 4, kUntouched, 0},
    {L"судьи", DeclPlSoftAnim_ji_ey, 4, 1},
    {L"семьи", DeclPlSoft_ji_ey, 4},
    {L"статьи", DeclPlSoft_ji_ey, 4},
    {L"песни", DeclPlSoftAnim_ni_en, 4},
    {L"сотни", DeclPlSoft_ni_en, 4},
    {L"кухни", DeclPlSoft_ni_onj, 4},
    {L"деревни", DeclPlSoft_ni_enj, 4},
    {L"графини", DeclPlSoftAnim_i_j, 4, 1},
    {L"звери", DeclPlSoft_i_ey_Ijmi, 4, 1},
    {L"двери", DeclPlSoft_i_ey_Ijmi, 4},
    {L"дочери", DeclPlSoftAnim_i_ey_Ijmi, 4, 1},
    {L"дисги", DeclPlAnim_i_ov, 4, 1},
    {L"абвги", None, kNoGender},
    {L"шотйги", None, kNoGender},
    {L"мацци", None, kNoGender},
    {L"ab-ги", None, kNoGender},
    {L"линии", DeclPlSoft_i_y, 4},
    {L"тетради", DeclPlSoftAnim_i_ey_Iyami, 4},
    {L"медведи", DeclPlSoft_i_ey_Iyami, 4},
    {L"лошади", DeclPlSoftAnim_i_ey_Iyami, 4, 1},
    {L"герои", DeclPlSoftAnim_i_ev, 4, 1},
};
// clang-format on

TEST(ClassifyLongI, Cases)
{
    CheckVowelCases(kLongICases);
}

// Words in ки, through ClassifyLongI, which hands them to ClassifyLongKaI.
// clang-format off
constexpr VowelCase kLongKaICases[] = {
    {L"собаки", DeclPlAnim_i_0, 4, 1},
    {L"колики", DeclPl_i_0, 4},
    {L"католики", DeclPl_i_ov, 4},
    {L"кролики", DeclPl_i_ov, 4},
    {L"характеристики", DeclPl_i_0, 4},
    {L"статистики", DeclPlAnim_i_ov, 4},
    {L"заработки", DeclPl_i_ov, 4},
    {L"обработки", DeclPlAnim_ki_ok, 4},
    {L"деточки", DeclPlAnim_ki_ek, 4, 1},
    {L"веточки", DeclPl_ki_ek, 4},
    {L"точки", DeclPl_ki_ek, 4},
    {L"многоточки", DeclPl_i_ov, 4},
    {L"еточки", DeclPl_ki_ek, 4},
    {L"коровки", DeclPlAnim_ki_ok, 4, 1},
    {L"тренировки", DeclPl_ki_ok, 4},
    {L"осадки", DeclPl_i_ov, 4},
    {L"посадки", DeclPl_ki_ok, 4},
    {L"гражданки", DeclPlAnim_ki_ok, 4, 1},
    {L"цыганки", DeclPlAnim_ki_ok, 4, 1},
    {L"поганки", DeclPl_ki_ok, 4},
    {L"американки", DeclPlAnim_ki_ok, 4, 1},
    {L"чеканки", DeclPl_ki_ok, 4},
    {L"галки", DeclPlAnim_ki_ok, 4, 1},
    {L"палки", DeclPl_ki_ok, 4},
    {L"чайки", DeclPlAnim_yki_ek, 4, 1},
    {L"линейки", DeclPl_yki_ek, 4, 0},
    {L"кофейки", DeclPl_yki_ek, 4, 0},
    {L"моряки", DeclPlAnim_i_ov, 4, 1},
    {L"маньяки", DeclPl_i_0, 4, 0},
    {L"горки", DeclPl_ki_ok, 4, 0},
    {L"мягки", None, kNoGender},
    {L"кошки", DeclPlAnim_ki_ek, 4, 1},
    {L"пастушки", DeclPl_ki_ek, 4},
    {L"танки", DeclPl_i_ov, 4},
    {L"бостанки", DeclPlAnim_ki_ok, 4},
    {L"ab-ки", DeclPl_i_ov, 4},
};
// clang-format on

TEST(ClassifyLongKaI, Cases)
{
    CheckVowelCases(kLongKaICases);
}

TEST(ClassifyLongI, FormsPinnedDown)
{
    static constexpr FormCase kCases[] = {
        {L"книги", 2, L"книг", 4},
        {L"двери", 5, L"дверьми", 4},
        {L"лисьи", 4, L"лисьих", 4, kUntouched, 1},
        {L"лисьи", 4, L"лисьи", 4, kUntouched, 0},
        {L"кошки", 2, L"кошек", 4, 1},
        {L"горки", 2, L"горок", 4, 0},
        {L"колики", 2, L"колик", 4},
    };
    CheckFormCases(kCases);
}

// Rows that ask the classifier of the singular whether the noun is animate. The expectation
// follows that classifier's answer, so the table holds whatever the consonant rules decide.
struct IKiProbeCase {
    const wchar_t* word;
    const wchar_t* singular;
    Paradigm animate;
    Paradigm inanimate;
    int inanimateWrites; // kUntouched or 0
};

constexpr IKiProbeCase kIKiProbeCases[] = {
    {L"пироги", L"пирог", DeclPlAnim_i_ov, DeclPl_i_ov, kUntouched},
    {L"троги", L"трог", DeclPlAnim_i_ov, DeclPl_i_ov, kUntouched},
    {L"биологи", L"биолог", DeclPlAnim_i_ov, DeclPl_i_ov, kUntouched},
    {L"монахи", L"монах", DeclPlAnim_i_ov, DeclPl_i_ov, kUntouched},
    {L"врачи", L"врач", DeclPlAnim_i_ey, DeclPl_i_ey, kUntouched},
    {L"калачи", L"калач", DeclPlAnim_i_ey, DeclPl_i_ey, kUntouched},
    {L"малыши", L"малыш", DeclPlAnim_i_ey, DeclPl_i_ey, kUntouched},
    {L"рыбаки", L"рыбак", DeclPlAnim_i_ov, DeclPl_i_ov, 0},
    {L"казаки", L"казак", DeclPlAnim_i_ov, DeclPl_i_ov, 0},
    {L"физики", L"физик", DeclPlAnim_i_ov, DeclPl_i_ov, 0},
    {L"техники", L"техник", DeclPlAnim_i_ov, DeclPl_i_ov, 0},
    {L"знаки", L"знак", DeclPlAnim_i_ov, DeclPl_i_ov, 0},
    {L"кубики", L"кубик", DeclPlAnim_i_ov, DeclPl_i_ov, 0},
};

TEST(ClassifyLongI, AsksTheSingularWhetherTheNounIsAnimate)
{
    for (const IKiProbeCase& c : kIKiProbeCases) {
        SCOPED_TRACE(Utf8(c.word));
        const bool animate = AskConsonantClassifier(c.singular, kProbeCase).animate;
        for (const int animacyIn : {kUntouched, 0, 1}) {
            for (int value = 0; value <= 7; ++value) {
                const auto grammaticalCase = static_cast<GrammaticalCase>(value);
                GenderCode gender = GenderCode::Unset;
                Animacy animacy{animacyIn};
                const wxString form =
                    ClassifyLongVowelWord(c.word, grammaticalCase, gender, animacy);
                const Paradigm expected = animate ? c.animate : c.inanimate;
                EXPECT_EQ(Utf8(form), Utf8(ApplyParadigm(expected, c.word, grammaticalCase)));
                // Whatever gender the singular's classifier wrote, the plural reports 4.
                EXPECT_EQ(gender, GenderCode::Plural);
                const int written =
                    animate ? 1 : (c.inanimateWrites == kUntouched ? animacyIn : 0);
                EXPECT_EQ(static_cast<int>(animacy), written);
            }
        }
    }
}

TEST(ClassifyLongI, EveryWordInKiIsHandedToClassifyLongKaI)
{
    for (const wchar_t* word : {L"кошки", L"ab-ки", L"мягки", L"рыбаки", L"точки", L"йцуки"}) {
        for (int value = 0; value <= 7; ++value) {
            const auto grammaticalCase = static_cast<GrammaticalCase>(value);
            GenderCode viaI = GenderCode::Unset;
            GenderCode viaKaI = GenderCode::Unset;
            Animacy animacyViaI{kUntouched};
            Animacy animacyViaKaI{kUntouched};
            EXPECT_EQ(ClassifyLongI(word, grammaticalCase, viaI, animacyViaI),
                      ClassifyLongKaI(word, grammaticalCase, viaKaI, animacyViaKaI));
            EXPECT_EQ(viaI, viaKaI);
            EXPECT_EQ(animacyViaI, animacyViaKaI);
        }
    }
}

} // namespace
} // namespace varek::declension
