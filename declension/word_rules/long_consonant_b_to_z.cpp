// The ending tables of words of five letters or more in б, в, г, д, ж and з.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in б. короб itself is inanimate, a longer word in короб animate.
constexpr EndingRule kLongBeRows[] = {
    // ...аб
    {L"баб таб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"раб", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...еб
    {L"дулеб охлеб стреб", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"леб реб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...иб
    {L"гиб шиб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"сагиб", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...лб
    {L"олб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...мб
    {L"амб омб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...об
    {L"коб лоб ноб роб соб фоб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"короб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate, kWholeWord},
    {L"бороб короб офоб", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...рб
    {L"арб ерб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...уб
    {L"губ зуб соруб", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"луб руб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...юб
    {L"люб", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    // ...ёб
    {L"лёб рёб", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
};

// Words in в. Surnames in ов, ев and ёв take the instrumental in ым.
constexpr EndingRule kLongVeRows[] = {
    // ...ав
    {L"дав нав оглав еслав ислав ослав оправ истав", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"лав рав тав", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"кав", DeclSgMasc_0_a_Iom, kMasculine, kAnimate},
    // ...ев
    {L"аев еев иев лев нев тев ьев", DeclSgMasc_0_a_Iym, kMasculine, kInanimate},
    {L"пев рев сев", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"терев", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ив
    {L"бив вив див зив кив лив сив тив хив шив", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"омдив ачдив", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...йв
    {L"айв", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ов
    {L"дов ков мов нов тов фов хов цов шов киров", DeclSgMasc_0_a_Iym, kMasculine, kInanimate},
    {L"зов лов ров сов", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"елов олов ослов", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"енов", DeclSgMasc_0_a_Iom, kMasculine, kAnimate},
    {L"пов", DeclSgMascAnim_0_a_Iym, kMasculine, kAnimate},
    // ...рв
    {L"ерв", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ув
    {L"дув", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...хв
    {L"лхв", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    // ...ыв
    {L"зыв лыв мыв рыв", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ёв
    {L"аёв еёв иёв лёв нёв пёв рёв сёв тёв ьёв", DeclSgMasc_0_a_Iym, kMasculine, kInanimate},
};

// Words in г. полог itself is inanimate, a longer word in полог follows олог.
constexpr EndingRule kLongGheRows[] = {
    // ...аг
    {L"заг лаг маг паг раг таг фаг чаг шаг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"авмаг", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ег
    {L"бег лег рег тег чег", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ратег", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...зг
    {L"езг изг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...иг
    {L"виг жиг риг тиг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"омриг ратиг", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...нг
    {L"анг енг инг онг унг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"станг утанг икинг мминг онунг", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ог
    {L"бог гог дог ног цог олог норог сорог", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"жог лог пог рог тог онолог", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"полог", DeclSgMasc_0_a_Iom, kMasculine, kInanimate, kWholeWord},
    // ...рг
    {L"ерг оторг сторг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"орг ург зверг", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...сг
    {L"асг", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...уг
    {L"дуг луг пуг руг суг чуг шуг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"едруг упруг", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ыг
    {L"рыг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...юг
    {L"сюг тюг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...яг
    {L"вяг ряг", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"тяг", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
};

// Words in д.
constexpr EndingRule kLongDeRows[] = {
    // ...ад
    {L"кад лад над пад рад сад", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"окрад камрад роград", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...гд
    {L"агд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ед
    {L"дед еед оед ьед яед евед овед пред осед гопед топед ьфред", DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"бед вед лед мед пед ред сед тед хед цед", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...зд
    {L"езд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"озд", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ид
    {L"бид вид гид дид еид зид лид мид нид оид пид рид сид тид фид цид юид", DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"уид давид равид дивид валид еонид пеоид гроид аспид атрид", DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"демид", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    // ...йд
    {L"айд ййд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...нд
    {L"анд енд инд онд унд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"дленд ркинд", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...од
    {L"вод зод иод лод мод под род сод тод ход ровод", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"взвод", DeclSgMasc_0_a_Iom, kMasculine, kInanimate, kWholeWord},
    {L"овод бевод иевод левод невод цевод щевод взвод волод шеход", DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    // ...рд
    {L"лорд пард рвард онард стард дуард тюард смерд", DeclSgMascAnim_0_a_Iom, kMasculine,
     kAnimate},
    {L"ард ерд орд урд ярд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...уд
    {L"луд муд руд суд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"облуд", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ьд
    {L"ольд кальд", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"льд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...юд
    {L"люд тюд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"блюд", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...яд
    {L"еяд ляд ряд", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"опряд", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ёд
    {L"лёд", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
};

const GuardedRule kLongDeGuarded[] = {
    {L"щевод", [](const WordContext& w) { return w.Contains(L"пище"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"реход", [](const WordContext& w) { return FirstLetterIs(w, L'м'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"овод", [](const WordContext& w) { return w.Length() == 5; }, DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"сброд", [](const WordContext& w) { return w.Length() >= 7; }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
};

// Words in ж.
constexpr EndingRule kLongZheRows[] = {
    // ...аж: гаражом, багажом stressed on the ending; пейзажем, экипажем, персонажем, массажем,
    // репортажем on the stem. Each ending takes what most nouns of the table of nouns take.
    {L"гаж даж лаж раж онтаж ьтаж истаж шантаж упаж типаж уэтаж", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"заж наж паж саж таж емонтаж рдаж ометраж рраж ераж нтураж битраж келаж", DeclSgMasc_0_a_Iem,
     kMasculine, kInanimate},
    {L"страж", DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate},
    // ...дж: колледжем, имиджем
    {L"едж идж", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    // ...еж: рубежом, платежом; кортежем, манежем, коллежем
    {L"беж деж пеж реж теж", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"леж неж ртеж", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    // ...иж: престижем
    {L"риж", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"тиж", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    {L"стриж", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...нж: меланжем
    {L"онж", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"анж", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    // ...ож
    {L"рож", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"сторож", DeclSgMascAnim_0_a_Iem, kMasculine, kAnimate}, // сторожем: stressed on the stem
    // ...яж: пляжем, вояжем; муляжом
    {L"ляж ояж ьяж", DeclSgMasc_0_a_Iem, kMasculine, kInanimate},
    {L"уляж", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ёж
    {L"бёж дёж лёж нёж пёж рёж тёж", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
};

// Words in з.
constexpr EndingRule kLongZeRows[] = {
    // ...аз
    {L"баз газ жаз иаз каз лаз маз паз раз таз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"хаз волаз долаз лолаз нолаз холаз", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...дз
    {L"ндз", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ез
    {L"без кез лез нез рез тез ьез", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"рокез нерез борез ворез", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...из
    {L"виз киз лиз миз низ риз тиз уиз физ циз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"гиз аркиз долиз", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...оз
    {L"боз воз еоз иоз коз лоз моз ноз роз тоз уоз фоз хоз", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"ртуоз авхоз", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...рз
    {L"ерз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...уз
    {L"ауз буз вуз пуз руз туз фуз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"цуз рапуз топуз", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ыз
    {L"рыз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"огрыз", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...юз
    {L"оюз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...яз
    {L"вяз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ёз
    {L"ьёз", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
};

const GuardedRule kLongZeGuarded[] = {
    {L"образ", [](const WordContext& w) { return w.Contains(L"дикоо"); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
};

} // namespace

const ConsonantRules& LongRulesBe()
{
    static const ConsonantRules rules(kLongBeRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongBe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesBe().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesVe()
{
    static const ConsonantRules rules(kLongVeRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongVe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesVe().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesGhe()
{
    static const ConsonantRules rules(kLongGheRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongGhe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                         Animacy& animacy)
{
    return LongRulesGhe().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesDe()
{
    static const ConsonantRules rules(kLongDeRows, kLongDeGuarded);
    return rules;
}

wxString ClassifyLongDe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesDe().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesZhe()
{
    static const ConsonantRules rules(kLongZheRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongZhe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                         Animacy& animacy)
{
    return LongRulesZhe().Classify(word, grammaticalCase, gender, animacy);
}

const ConsonantRules& LongRulesZe()
{
    static const ConsonantRules rules(kLongZeRows, kLongZeGuarded);
    return rules;
}

wxString ClassifyLongZe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesZe().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
