// The ending tables of words of five letters or more in ф and х.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in ф. Only the whole words географ and биограф are animate among the words in ограф
// ([гот]раф is inanimate), while фотограф, литограф, типограф and этнограф end animate words of
// any length (кинофотограф). A hyphen before уфф is the one row that names a non-letter.
constexpr EndingRule kLongEfRows[] = {
    {L"лиаф ираф алиф мзиф осиф шериф ншеф ософ дольф фотограф литограф типограф этнограф",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"географ биограф", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    // [гот]раф, [агек]риф, [еио]льф
    {L"граф ораф траф скаф шкаф енаф льеф тбиф глиф ариф гриф ериф криф атиф лейф рейф иумф "
     L"троф штоф морф торф пруф ельф ильф ольф -уфф",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // каллиграф is animate (below); эпиграф and играф itself are not.
    {L"играф", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
};

const GuardedRule kLongEfGuarded[] = {
    {L"играф", [](const WordContext& w) { return FirstLetterIs(w, L'к'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
};

// Words in х.
constexpr EndingRule kLongHaRows[] = {
    // [ежзот]дух, [азоу]мах
    {L"осох онюх здых тдых лнух едух ждух здух одух тдух сбух олох орох здох двох ронх трих "
     L"ывих птих стих грех спех емех оцех ьцех прах трах апах амах змах омах умах рлах",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // [гзимнрт]арх
    {L"конюх брюх нтюх внух лдух вбух мбух етух стух гарх зарх иарх марх нарх рарх тарх морох "
     L"нрих ених ерех орех онах алах ллах азах ишах",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

} // namespace

const ConsonantRules& LongRulesEf()
{
    static const ConsonantRules rules(kLongEfRows, kLongEfGuarded);
    return rules;
}

wxString ClassifyLongEf(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesEf().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesHa()
{
    static const ConsonantRules rules(kLongHaRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongHa(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesHa().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
