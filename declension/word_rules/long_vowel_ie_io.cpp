// The ending tables of words of five letters or more in е and ё.

#include "declension/word_rules/long_vowel_rules.h"

namespace varek::declension {

namespace {

using enum Paradigm;

// Words in е: nouns and adjectival forms in ие, ье, ые, ое, ее, це and ще, plurals in ане and
// яне, the numeral четыре, and two groups that stay as they are but are reported neuter (не
// after о, с or ш: кашне, пенсне; фле: суфле). The plural adjectival paradigm takes the animacy the
// caller left in the cell; no row writes the animacy.
// clang-format off
constexpr VowelRule kLongIeRules[] = {
    {L"[бвдзлмпрст]ие ружие ание ение чиние оние уние ыние яние рачие дечие речие личие "
     L"мочие точие лучие зычие рашие тишие душие",
     Out(DeclSgNeut_e_ya_Pi, kNeuter)},
    {L"ие [бвдзлмнпрстц]ые",
     Out(DeclPlAdj_e_kh, kPlural)},
    {L"жие",
     Out(DeclPlAdj_e_kh, kNeuter)},
    {.patterns = L"вучие",
     .then = Out(DeclPlAdj_e_kh, kNeuter),
     .test = RowTest::FirstLetter,
     .text = L"ж",
     .otherwise = Out(DeclSgNeut_e_ya_Pi, kNeuter)},
    {L"ье ребье добье",
     Out(DeclSgNeut_e_ya_Pe, kNeuter)},
    {L"бье ражье вежье божье",
     Out(DeclSgAdjNeut_e_ego, kNeuter)},
    {L"[вдинрть]це ище",
     Out(DeclSgNeut_e_a, kNeuter)},
    {L"[бвдзлмнпрстц]ое",
     Out(DeclSgAdjNeut_oe_ogo_Iym, kNeuter)},
    {L"[гжкхш]ое",
     Out(DeclSgAdjNeut_oe_ogo_Iim, kNeuter)},
    {L"[жнчшщ]ее",
     Out(DeclSgAdjNeut_ee_ego, kNeuter)},
    {L"[ая]не",
     Out(DeclPlAnim_e_0, kPlural)},
    {L"бо[ыя]ре",
     Out(DeclPlAnim_e_0, kNeuter)},
    {L"етыре",
     Out(DeclNumFour, kPlural)},
    {L"фле [осш]не",
     Out(Paradigm::None, kNeuter)},
    {L"[еийоуфц]ие [аъыьэюяё]ие [гезийкоуфхц]ье [ащъыьэюяё]ье",
     kUnchanged},
};
// clang-format on

// Words in ё: only ьё after a consonant (бельё, питьё) declines.
// clang-format off
constexpr VowelRule kLongIoRules[] = {
    {L"[бвджлмнпрстчш]ьё",
     Out(DeclSgNeut_e_ya_Pe, kNeuter)},
};
// clang-format on

} // namespace

const VowelTable& LongVowelTableIe()
{
    static const VowelTable table(kLongIeRules);
    return table;
}

wxString ClassifyLongIe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongVowelTableIe().Classify(word, grammaticalCase, gender, animacy);
}

const VowelTable& LongVowelTableIo()
{
    static const VowelTable table(kLongIoRules);
    return table;
}

wxString ClassifyLongIo(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongVowelTableIo().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
