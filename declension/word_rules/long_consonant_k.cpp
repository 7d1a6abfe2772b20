// The ending tables of words of five letters or more in к.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in к, the largest family: ак, ек, ёк, ик (ник, чик, щик), ок, як.
constexpr EndingRule kLongKaRows[] = {
    // ...ак
    {L"бак енчак ончак шишак кушак щак", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"айбак рыбак ловак айгак мудак чудак вожак чужак казак козак вокак "
     L"далак урлак дамак римак дьмак арнак кунак атрак дурак урсак гусак "
     L"русак рысак астак остак чак шак",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"вак гак дак жак зак иак лак мак нак пак рак сак так уак фак", DeclSgMasc_0_a_Iom, kMasculine,
     kAnimacyNotWritten},
    // ...вк
    {L"авк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ек
    {L"бек век абрек восек питек ацтек", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"дек мек пек сек тек", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"еек", DeclSgMasc_ek_yka, kMasculine, kInanimate},
    {L"жек чек шек", DeclSgMasc_ek_ka, kMasculine, kInanimate},
    {L"зек малек тылек манек жинек ринек царек верек хорек зятек", DeclSgMascAnim_ek_jka,
     kMasculine, kAnimate},
    {L"лек нек рек", DeclSgMasc_ek_jka, kMasculine, kInanimate},
    {L"вечек ничек ночек нучек рашек бушек", DeclSgMascAnim_ek_ka, kMasculine, kAnimate},
    // ...ёк
    {L"зёк малёк тылёк манёк жинёк ринёк царёк верёк хорёк зятёк", DeclSgMascAnim_ek_jka,
     kMasculine, kAnimate},
    {L"лёк нёк рёк", DeclSgMasc_ek_jka, kMasculine, kInanimate},
    {L"жёк чёк шёк", DeclSgMasc_ek_ka, kMasculine, kInanimate},
    {L"мёк пёк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ёёк", DeclSgMasc_ek_yka, kMasculine, kInanimate},
    // ...аик
    {L"аик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...бик
    {L"бик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...вик
    {L"вик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"жевик оевик шевик довик товик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...гик
    {L"гик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...дик
    {L"дик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"медик чудик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...жик
    {L"жик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"аджик мужик ччжик рыжик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...зик
    {L"зик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"лазик физик пузик цузик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...лик
    {L"лик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"яблик авлик озлик голик ролик толик холик арлик слик жулик хлик", DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    // ...мик
    {L"мик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"демик химик комик номик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ник
    {L"ник тарник борник ворник торник ротник вечник нечник речник чечник "
     L"шечник тичник чичник вочник ручник сячник",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"парник", DeclSgMasc_0_a_Iom, kMasculine, kInanimate, kWholeWord},
    {L"ночник", DeclSgMasc_0_a_Iom, kMasculine, kInanimate, kWholeWord},
    {L"ваник таник ханик абник лебник шебник лубник тавник чевник тивник "
     L"бовник довник ковник новник зывник рывник дник уженик френик стеник "
     L"ученик ражник тажник тежник смжник дожник рожник оржник лыжник лазник "
     L"разник хозник яузник оюзник вязник гвиник бейник вейник жейник тейник "
     L"бойник войник койник ускник аемник еемник аёмник ломник ромник занник "
     L"ланник нанник ранник танник венник женник ленник менник шенник щенник "
     L"жинник конник лонник мянник бионик тоник топник тупник ляпник рник "
     L"урсник ассник кусник мясник жатник ратник чатник ветник летник щитник "
     L"антник онтник отник ертник ортник астник естник истник путник шутник "
     L"фник хник чник башник мешник решник аишник щник альник ельник ольник "
     L"фтяник",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"циник", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    {L"умник", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    {L"радник садник ведник ледник аздник годник родник ордник рудник оник "
     L"пник варник нарник",
     DeclSgMasc_0_a_Iom, kMasculine, kAnimate},
    // ...пик
    {L"пик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"люпик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...рик
    {L"рик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"карик марик тарик лерик терик лирик тирик торик", DeclSgMascAnim_0_a_Iom, kMasculine,
     kAnimate},
    // ...сик
    {L"сик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"расик песик пёсик росик ассик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...тик
    {L"тик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"датик матик натик братик бетик гетик нетик литик актик истик", DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    // ...фик
    {L"фик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"рофик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...чик
    {L"чик ладчик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"савчик ливчик дчик ечик жчик зчик гайчик зайчик бимчик ванчик тенчик "
     L"лопчик счик тчик поучик альчик",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...шик
    {L"шик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ршик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...щик
    {L"щик", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"лащик лещик рящик", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...кк
    {L"окк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...лк
    {L"алк елк олк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...нк
    {L"анк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ок
    {L"бок вок док жок зок лок мок нок пок рок сок ток фок чок шок", DeclSgMasc_ok_ka, kMasculine,
     kInanimate},
    {L"лубок редок томок оумок ранок бенок венок ленок ренок сенок тенок "
     L"щенок бёнок вёнок лёнок рёнок сёнок тёнок жонок чонок шонок сынок "
     L"дурок сурок турок воток зачок",
     DeclSgMascAnim_ok_ka, kMasculine, kAnimate},
    {L"ездок людок игрок ророк отрок наток рачок вичок жичок ричок нучок "
     L"бычок рячок ьячок тушок лышок",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"кок блок ойлок ерлок елнок еснок оброк корок морок порок поток осток "
     L"отток гшток",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"сорок", DeclNumForty, kPlural, kInanimate, kWholeWord},
    // ...рк
    {L"арк ерк орк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"клерк", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ск
    {L"дск еск иск йск мск нск оск рск сск тск уск ыск ьск", DeclSgMasc_0_a_Iom, kMasculine,
     kInanimate},
    {L"юск", DeclSgMasc_0_a_Iom, kMasculine, kAnimate},
    // ...ук
    {L"бук вук дук лук нук тук", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"авнук рук сук чук", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ык
    {L"бык мык", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"вык дык зык лык", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...юк
    {L"дюк тюк", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"люк рюк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...як
    {L"аяк дяк зяк ляк няк сяк тяк фяк ьяк", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"вяк ияк емляк поляк опляк туляк ошляк мяк одняк орняк ряк лстяк остяк "
     L"аньяк",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
};

const GuardedRule kLongKaGuarded[] = {
    {L"дачник", [](const WordContext& w) { return FirstLetterIs(w, L'з'); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"ктрик", [](const WordContext& w) { return w.Length() <= 8; }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
};

} // namespace

const ConsonantRules& LongRulesKa()
{
    static const ConsonantRules rules(kLongKaRows, kLongKaGuarded);
    return rules;
}

wxString ClassifyLongKa(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesKa().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
