// The ending tables of words of five letters or more in ч, ш and щ.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in ч. The instrumental is -ом when the ending takes the stress (врачом, тягачом) and
// -ем when it does not (завучем, обручем, смерчем).
constexpr EndingRule kLongCheRows[] = {
    // [лрсфх]мач, [ирхы]лач, [влрю]кач, [ио]гач, [еиоую]хач
    {L"ирюч алыч ыныч ивуч арич имич омич яжич еич одич вич ьич тич врач епач ипач опач "
     L"хнач лмач рмач смач фмач хмач илач рлач хлач ылач палач вкач лкач ркач юкач узач одач "
     L"игач огач овач рбач убач ехач ихач охач ухач юхач осач",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // [руя]гач, тр[ио]гач
    {L"авуч", DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate},
    {L"арыч олуч ргуч обуч еточ рпич алич улич двич драч урач рнач умач алач екач ргач угач "
     L"ягач тригач трогач рвач",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"бруч кетч мерч ренч линч", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
};

// Words in ш: the instrumental in ем (малышем) or in ом (карандашом).
constexpr EndingRule kLongShaRows[] = {
    // [анор]дыш, [ру]тыш, [но]таш
    {L"гляш еляш уляш дряш клюш арыш грыш порыш амыш олыш адыш ндыш одыш рдыш ртыш утыш нтуш "
     L"ртуш марш ебош нтош ванш ланш иниш укиш ашиш етиш нташ оташ",
     DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    {L"атыш", DeclSgMasc_0_a_Iem, kMasculine, kInanimate, kWholeWord},
    // [еоруё]ныш, [ерё]мыш, [еу]дыш
    {L"емяш орыш епыш упыш еныш оныш рныш уныш ёныш емыш рмыш ёмыш алыш едыш удыш рвыш ебыш "
     L"ёбыш отыш латыш нгуш ориш рвиш",
     DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate},
    // [нр]даш
    {L"улеш анаш алаш ндаш рдаш аваш абаш", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ураш лкаш ордаш егаш ргаш уваш", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // подкидыш; выкидыш is inanimate (below).
    {L"идыш", DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate},
};

const GuardedRule kLongShaGuarded[] = {
    // ^[л]атыш: any fifth letter from the end but л (латыш is animate).
    {L"атыш", [](const WordContext& w) { return LetterFromEndNotIn(w, 5, L"л"); },
     DeclSgMasc_0_a_Iem, kMasculine, kInanimate, 5},
    {L"идыш", [](const WordContext& w) { return FirstLetterIs(w, L'в'); }, DeclSgMasc_0_a_Iem,
     kMasculine, kInanimate},
};

// Words in щ.
constexpr EndingRule kLongShchaRows[] = {
    {L"арищ длещ", DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate},
};

} // namespace

const ConsonantRules& LongRulesChe()
{
    static const ConsonantRules rules(kLongCheRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongChe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                         Animacy& animacy)
{
    return LongRulesChe().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesSha()
{
    static const ConsonantRules rules(kLongShaRows, kLongShaGuarded);
    return rules;
}

wxString ClassifyLongSha(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                         Animacy& animacy)
{
    return LongRulesSha().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesShcha()
{
    static const ConsonantRules rules(kLongShchaRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongShcha(const wxString& word, GrammaticalCase grammaticalCase,
                           GenderCode& gender, Animacy& animacy)
{
    return LongRulesShcha().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
