// The ending tables of words of five letters or more in н.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in н. антон itself is animate, a longer word in антон follows тон.
constexpr EndingRule kLongEnRows[] = {
    // ...ан
    {L"бан ван ган дан еан жан зан иан кан лан ман пан ран сан тан фан хан "
     L"цан чан",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"кабан чабан олван жиган лиган риган чуган цыган огдан тизан авиан "
     L"дриан ракан ликан рикан тикан ужлан аклан еллан услан раман таман "
     L"шаман коман ломан роман томан ерман урман ахман оцман ичман тепан "
     L"лопан баран теран латан ратан питан айтан ултан иафан рофан пацан",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ен
    {L"бен ген ден кен лен мен рен сен тен цен", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"риген жен зен семен ркмен армен ермен дсмен есмен исмен ссмен тсмен "
     L"гумен мцмен льмен сёмен зерен офрен",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...зн
    {L"азн", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ин
    {L"аин бин гин дин еин зин лин мин ланин ренин хинин зонин оин пин рин "
     L"син тин фин хин цин чин шин",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"вин езгин ондин подин людин базин рузин люзин авлин телин полин иамин "
     L"рамин нин вооин барин гарин тарин мерин шурин оярин русин ретин сетин "
     L"антин ентин уин льфин рацин яин",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"кин мамин папин рухин щин", DeclSgAdjMascAnim_0_ogo, kMasculine, kAnimate},
    {L"линин", DeclSgMasc_0_a_Iym, kMasculine, kInanimate},
    // ...йн
    {L"айн ейн", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...нн
    {L"анн инн", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...он
    {L"аон иббон елеон пижон бизон мпион рпион шпион арион иакон ракон ьякон "
     L"иамон ормон барон мирон ворон масон восон дафон уффон",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"антон", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    {L"бон вон гон дон еон жон зон ион йон кон лон мон нон пон рон сон тон "
     L"фон хон шон ьон",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...рн
    {L"ерн юрн", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ун
    {L"аун бун вун гун лун нун пун рун фун хун", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"рибун орбун ревун рагун бегун рыгун дун зун кун шалун оун ворун сун "
     L"тун рехун чун шун щун",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ын
    {L"мын", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"тын", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ьн
    {L"льн", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ян
    {L"иян емьян утьян", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"ъян ьян", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
};

} // namespace

const ConsonantRules& LongRulesEn()
{
    static const ConsonantRules rules(kLongEnRows, std::span<const GuardedRule>());
    return rules;
}

wxString ClassifyLongEn(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesEn().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
