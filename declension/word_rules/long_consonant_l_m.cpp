// The ending tables of words of five letters or more in л and м.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in л. Fleeting vowels: котел, котла; посол, посла.
constexpr EndingRule kLongElRows[] = {
    // ...ал
    {L"вал гал еал жал зал иал кал мал нал пал сал тал уал фал чал андал", DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"бал дал рал хал шал сакал шакал дикал динал ципал ктуал", DeclSgMascAnim_0_a_Iom, kMasculine,
     kAnimate},
    // ...ел
    {L"бел вел дел кел пел рел", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"гел одел карел восел", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"зел сел тел", DeclSgMasc_el_la, kMasculine, kInanimate},
    {L"павел козел дятел", DeclSgMascAnim_el_la, kMasculine, kAnimate},
    // ...ил
    {L"аил бил гил дил жил иил рил фил", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"зил мил нил пил сил тил", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...кл
    {L"икл", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...лл
    {L"алл елл илл олл", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ирилл", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ол
    {L"бол гол дол еол зол иол кол лол мол нол пол рол сол тол уол", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"уйвол ьявол онгол остол", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"хол", DeclSgMasc_ol_la, kMasculine, kInanimate},
    {L"щегол", DeclSgMasc_ol_la, kMasculine, kAnimate},
    {L"посол", DeclSgMascAnim_ol_la, kMasculine, kAnimate},
    // ...сл
    {L"ысл", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ул
    {L"аул гул кул мул нул пул сул тул хул", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"есаул ракул онсул", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ыл
    {L"был пыл рыл сыл", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ёл
    {L"зёл сёл", Paradigm::None, kMasculine, kAnimacyNotWritten},
    {L"тёл", DeclSgMasc_el_la, kMasculine, kInanimate},
    {L"козёл", DeclSgMascAnim_el_la, kMasculine, kAnimate},
    {L"восёл", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // Not in the rows of ол above: masculine and inanimate like its neighbours (символ).
    {L"вол", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
};

const GuardedRule kLongElGuarded[] = {
    {L"нерал", [](const WordContext& w) { return FirstLetterIs(w, L'м'); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
};

// Words in м. поднаем, поднайма.
constexpr EndingRule kLongEmRows[] = {
    // ...ам
    {L"зам иам лам мам рам сам там", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
    // ...ем
    {L"аем дем зем ием лем оем ъем", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
    {L"днаем енаем ззаем", DeclSgMasc_em_yma, kMasculine, kAnimacyNotWritten},
    {L"рем тем", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ефрем артем", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...зм
    {L"азм изм", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
    // ...им
    {L"аим вим дим жим зим ким лим ним рим сим тим цим чим", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"рувим вадим доким халим ноним игрим аксим рртим отчим", DeclSgMascAnim_0_a_Iom, kMasculine,
     kAnimate},
    // ...йм
    {L"айм", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
    {L"днайм енайм ззайм", DeclSgMasc_em_yma, kMasculine, kAnimacyNotWritten},
    // ...лм
    {L"алм", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
    // ...мм
    {L"амм", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
    // ...ом
    {L"дом ком ном пом том", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"авдом авком роном арпом натом", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"бом лом ром", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
    // ...рм
    {L"арм орм урм", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ндарм", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...см
    {L"осм", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...тм
    {L"итм", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ум
    {L"аум дум еум зум иум кум лум мум нум оум рум сум тум уум", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"одум тосум идуум", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...фм
    {L"ифм", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ым
    {L"лым", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ьм
    {L"льм", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...юм
    {L"тюм", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ям
    {L"лям", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ём
    {L"аём зём иём оём ъём", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
    {L"днаём енаём ззаём", DeclSgMasc_em_yma, kMasculine, kAnimacyNotWritten},
    {L"тём", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"артём", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

} // namespace

const ConsonantRules& LongRulesEl()
{
    static const ConsonantRules rules(kLongElRows, kLongElGuarded);
    return rules;
}

wxString ClassifyLongEl(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesEl().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesEm()
{
    static const ConsonantRules rules(kLongEmRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongEm(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesEm().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
