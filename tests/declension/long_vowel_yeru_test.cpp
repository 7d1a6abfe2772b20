// Cases of long words ending in ы.
#include "tests/declension/long_vowel_test.h"

namespace varek::declension {
namespace {

using enum Paradigm;
using namespace vowel_testing;

// clang-format off
constexpr VowelCase kLongYeruCases[] = {
    {L"кандидатуры", DeclPlAnim_y_0, 4, 1},
    {L"штукатуры", DeclPlAnim_y_ov, 4, 1},
    {L"карикатуры", DeclPl_y_0, 4},
    {L"апострофы", DeclPl_y_ov, 4},
    {L"катастрофы", DeclPlAnim_y_0, 4, 1},
    {L"китайцы", DeclPlAnim_y_ev, 4, 1},
    {L"месяцы", DeclPl_y_ev, 4},
    {L"тропы", DeclPl_y_0, 4},
    {L"филантропы", DeclPlAnim_y_ov, 4, 1},
    {L"стопы", DeclPl_y_0, 4},
    {L"остопы", DeclPl_y_ov, 4},
    {L"цифры", DeclPl_y_0, 4},
    {L"шифры", DeclPl_y_ov, 4},
    {L"персы", DeclPl_y_0, kNoGender, 1},
    {L"счёты", None, 4},
    {L"сестры", DeclPlAnim_ry_er, 4, 1},
    {L"сёстры", DeclPlAnim_ry_er, 4, 1},
    {L"полеты", DeclPl_y_ov, 4},
    {L"вполеты", DeclPl_y_0, 4},
    {L"мопсы", DeclPlAnim_y_ov, kNoGender, 1},
    {L"сигары", DeclPlAnim_y_0, 4},
    {L"трабы", DeclPl_y_0, 4, 0},
    {L"клипсы", DeclPl_y_0, kNoGender},
    {L"ab-ры", None, kNoGender},
    {L"ит-кры", DeclPl_y_0, 4},
    {L"абвгы", None, kNoGender},
    {L"бахчы", None, kNoGender},
    {L"аёкцы", None, kNoGender},
};
// clang-format on

TEST(ClassifyLongYeru, Cases)
{
    CheckVowelCases(kLongYeruCases);
}

TEST(ClassifyLongYeru, FormsPinnedDown)
{
    static constexpr FormCase kCases[] = {
        {L"мечты", 2, L"мечтаний", 4},
        {L"мечты", 3, L"мечтам", 4},
        {L"мечты", 4, L"мечты", 4},
        {L"мечты", 0, L"мечтаний", 4},
        {L"почты", 2, L"почт", 4},
        {L"кандидатуры", 4, L"кандидатур", 4, 1},
        {L"штукатуры", 2, L"штукатуров", 4, 1},
        {L"штукатуры", 4, L"штукатуров", 4, 1},
        {L"карикатуры", 2, L"карикатур", 4},
        {L"карикатуры", 4, L"карикатуры", 4},
        {L"апострофы", 2, L"апострофов", 4},
        {L"катастрофы", 4, L"катастроф", 4, 1},
        {L"китайцы", 4, L"китайцев", 4, 1},
        {L"месяцы", 2, L"месяцев", 4},
        {L"месяцы", 4, L"месяцы", 4},
        {L"тропы", 2, L"троп", 4},
        {L"филантропы", 4, L"филантропов", 4, 1},
        {L"персы", 2, L"перс", kNoGender, 1},
        {L"счёты", 2, L"счёты", 4},
        {L"сёстры", 2, L"сестер", 4, 1},
    };
    CheckFormCases(kCases);
}

// The rows that ask the singular's classifier: the expectation follows what that classifier
// answers, so the tests hold whatever the consonant rules decide.
enum class Probe { Animacy, SingularFind, SingularEndsWith, Instrumental };

struct YeruProbeCase {
    const wchar_t* word;
    const wchar_t* singular;
    int probeCase;
    Probe probe;
};

constexpr YeruProbeCase kYeruProbeCases[] = {
    {L"кнуты", L"кнут", 0, Probe::Animacy},
    {L"европы", L"европ", 0, Probe::Animacy},
    {L"столы", L"стол", 0, Probe::Animacy},
    {L"лимоны", L"лимон", 0, Probe::Animacy},
    {L"заводы", L"завод", 5, Probe::Animacy},
    {L"соседы", L"сосед", 5, Probe::Animacy},
    {L"наряды", L"наряд", 0, Probe::Animacy},
    {L"жнецы", L"жнец", 0, Probe::Animacy},
    {L"огурцы", L"огурец", 5, Probe::SingularEndsWith},
    {L"пальцы", L"палец", 5, Probe::SingularFind},
    {L"жильцы", L"жилец", 5, Probe::SingularFind},
    {L"концы", L"конец", 5, Probe::SingularFind},
    {L"ивановы", L"иванов", 5, Probe::Instrumental},
    {L"петровы", L"петров", 5, Probe::Instrumental},
    {L"архивы", L"архив", 5, Probe::Animacy},
};

TEST(ClassifyLongYeru, AsksTheSingularWhetherTheNounIsAnimate)
{
    for (const YeruProbeCase& c : kYeruProbeCases) {
        SCOPED_TRACE(Utf8(c.word));
        const ProbeAnswer answer =
            AskConsonantClassifier(c.singular, static_cast<GrammaticalCase>(c.probeCase));
        Paradigm expected = answer.animate ? DeclPlAnim_y_ov : DeclPl_y_ov;
        bool adjectival = false;
        switch (c.probe) {
        case Probe::Animacy:
            break;
        case Probe::SingularFind:
            if ((answer.form + L" ").Find(L"цом ") == wxNOT_FOUND)
                expected = answer.animate ? DeclPlAnim_y_ev : DeclPl_y_ev;
            break;
        case Probe::SingularEndsWith:
            if (!answer.form.EndsWith(L"цом"))
                expected = answer.animate ? DeclPlAnim_y_ev : DeclPl_y_ev;
            break;
        case Probe::Instrumental:
            if (!answer.form.EndsWith(L"ом")) {
                expected = DeclPlAdj_0_kh;
                adjectival = true;
            }
            break;
        }
        for (const int animacyIn : {kUntouched, 0, 1}) {
            for (int value = 0; value <= 7; ++value) {
                const auto grammaticalCase = static_cast<GrammaticalCase>(value);
                GenderCode gender = GenderCode::Unset;
                Animacy animacy{animacyIn};
                const wxString form =
                    ClassifyLongVowelWord(c.word, grammaticalCase, gender, animacy);
                const int written =
                    adjectival ? answer.animacy : (answer.animate ? 1 : animacyIn);
                EXPECT_EQ(Utf8(form),
                          Utf8(ApplyParadigm(expected, c.word, grammaticalCase, Animacy{written})));
                EXPECT_EQ(gender, GenderCode::Plural);
                EXPECT_EQ(static_cast<int>(animacy), written);
            }
        }
    }
}

} // namespace
} // namespace varek::declension
