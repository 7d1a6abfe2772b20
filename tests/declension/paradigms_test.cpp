// Tests of the paradigms: each member's sample forms, the families' shapes, the rows' naming
// rules.
#include "declension/word_rules/paradigms.h"

#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <map>

namespace varek::declension {
namespace {

using enum Paradigm;

// One sample word per paradigm: its six forms (cases 1..6, space-separated), what the cases
// 0 and 7 give (the stem, or the word for whole-word members), and the animate accusative of
// the members that take an animacy.
struct ParadigmCase {
    Paradigm paradigm;
    const wchar_t* word;
    const wchar_t* forms;
    const wchar_t* outsideCases;
    const wchar_t* animateAccusative;
};

// clang-format off
constexpr ParadigmCase kParadigmsCases[] = {
    {DeclNounChrist, L"христос", L"христос христа христу христа христом христе", L"христос", L""},
    {DeclNumEightHundred, L"восемьсот", L"восемьсот восьмисот восьмистам восемьсот восемьюстами восьмистах", L"восемьсот", L""},
    {DeclNumEighty, L"восемьдесят", L"восемьдесят восьмидесяти восьмидесяти восемьдесят восемьюдесятью восьмидесяти", L"восемьдесят", L""},
    {DeclNumFifty, L"пятьдесят", L"пятьдесят пятидесяти пятидесяти пятьдесят пятьюдесятью пятидесяти", L"пятьдесят", L""},
    {DeclNumFiveHundred, L"пятьсот", L"пятьсот пятисот пятистам пятьсот пятьюстами пятистах", L"пятьсот", L""},
    {DeclNumFourHundred, L"четыреста", L"четыреста четырехсот четыремстам четыреста четырьмястами четырехстах", L"четыреста", L""},
    {DeclNumNineHundred, L"девятьсот", L"девятьсот девятисот девятистам девятьсот девятьюстами девятистах", L"девятьсот", L""},
    {DeclNumSevenHundred, L"семьсот", L"семьсот семисот семистам семьсот семьюстами семистах", L"семьсот", L""},
    {DeclNumSeventy, L"семьдесят", L"семьдесят семидесяти семидесяти семьдесят семьюдесятью семидесяти", L"семьдесят", L""},
    {DeclNumSixHundred, L"шестьсот", L"шестьсот шестисот шестистам шестьсот шестьюстами шестистах", L"шестьсот", L""},
    {DeclNumSixty, L"шестьдесят", L"шестьдесят шестидесяти шестидесяти шестьдесят шестьюдесятью шестидесяти", L"шестьдесят", L""},
    {DeclNumThree, L"три", L"три трех трем три тремя трех", L"три", L""},
    {DeclNumThreeHundred, L"триста", L"триста трехсот тремстам триста тремястами трехстах", L"триста", L""},
    {DeclNumTwo, L"два", L"два двух двум два двумя двух", L"два", L""},
    {DeclNumTwoHundred, L"двести", L"двести двухсот двумстам двести двумястами двухстах", L"двести", L""},
    {DeclPronAll, L"весь", L"весь всего всему всего всем всем", L"весь", L""},
    {DeclPronHe, L"оно", L"оно его ему его им нем", L"оно", L""},
    {DeclPronNobody, L"никто", L"никто никого никому никого никем ни&nbsp;о&nbsp;ком", L"никто", L""},
    {DeclPronNothing, L"ничто", L"ничто ничего ничему ничего ничем ни&nbsp;о&nbsp;чем", L"ничто", L""},
    {DeclPronShe, L"она", L"она ее ей ее ею ней", L"она", L""},
    {DeclPronThey, L"они", L"они их им их ими них", L"они", L""},
    {DeclPronWe, L"слово", L"слово нас нам нас нами нас", L"слово", L""},
    {DeclPronWhat, L"что", L"что чего чему что чем чем", L"что", L""},
    {DeclPronWho, L"кто", L"кто кого кому кого кем ком", L"кто", L""},
    {DeclPronYouPl, L"слово", L"слово вас вам вас вами вас", L"слово", L""},
    {DeclPronYouSg, L"слово", L"слово тебя тебе тебя тобой тебе", L"слово", L""},
    {DeclSgMasc_0_a_Iem, L"нож", L"нож ножа ножу нож ножем ноже", L"нож", L""},
    {DeclSgMasc_0_a_Iom, L"акр", L"акр акра акру акр акром акре", L"акр", L""},
    {DeclSgMasc_0_a_Iym, L"дуб", L"дуб дуба дубу дуб дубым дубе", L"дуб", L""},
    {DeclSgMasc_ed_jda, L"лед", L"лед льда льду лед льдом льде", L"л", L""},
    {DeclSgMasc_ek_jka, L"дубек", L"дубек дубька дубьку дубек дубьком дубьке", L"дуб", L""},
    {DeclSgMasc_ek_ka, L"дубек", L"дубек дубка дубку дубек дубком дубке", L"дуб", L""},
    {DeclSgMasc_ek_yka, L"боек", L"боек бойка бойку боек бойком бойке", L"бо", L""},
    {DeclSgMasc_el_la, L"узел", L"узел узла узлу узел узлом узле", L"уз", L""},
    {DeclSgMasc_em_yma, L"заем", L"заем займа займу заем займом займе", L"за", L""},
    {DeclSgMasc_en_jna, L"лен", L"лен льна льну лен льном льне", L"л", L""},
    {DeclSgMasc_enj_nya, L"день", L"день дня дню день днем дне", L"д", L""},
    {DeclSgMasc_er_ra, L"дубер", L"дубер дубра дубру дубер дубром дубре", L"дуб", L""},
    {DeclSgMasc_es_sa, L"пес", L"пес пса псу пес псом псе", L"п", L""},
    {DeclSgMasc_ets_jtsa_Ijtsem, L"дубец", L"дубец дубьца дубьцу дубец дубьцем дубьце", L"дуб", L""},
    {DeclSgMasc_ets_jtsa_Ijtsom, L"елец", L"елец ельца ельцу елец ельцом ельце", L"ел", L""},
    {DeclSgMasc_ets_tsa_Itsem, L"дубец", L"дубец дубца дубцу дубец дубцем дубце", L"дуб", L""},
    {DeclSgMasc_ets_tsa_Itsom, L"дубец", L"дубец дубца дубцу дубец дубцом дубце", L"дуб", L""},
    {DeclSgMasc_ey_jya, L"улей", L"улей улья улью улей ульем улье", L"ул", L""},
    {DeclSgMasc_j_ya, L"ноль", L"ноль ноля нолю ноль нолем ноле", L"нол", L""},
    {DeclSgMasc_ob_ba, L"лоб", L"лоб лба лбу лоб лбом лбе", L"л", L""},
    {DeclSgMasc_ok_ka, L"дубок", L"дубок дубка дубку дубок дубком дубке", L"дуб", L""},
    {DeclSgMasc_ol_la, L"угол", L"угол угла углу угол углом угле", L"уг", L""},
    {DeclSgMasc_olj_lya, L"дуболь", L"дуболь дубля дублю дуболь дублем дубле", L"дуб", L""},
    {DeclSgMasc_on_na, L"сон", L"сон сна сну сон сном сне", L"с", L""},
    {DeclSgMasc_onj_nya, L"дубонь", L"дубонь дубня дубню дубонь дубнем дубне", L"дуб", L""},
    {DeclSgMasc_or_ra, L"дубор", L"дубор дубра дубру дубор дубром дубре", L"дуб", L""},
    {DeclSgMasc_ot_ta, L"рот", L"рот рта рту рот ртом рте", L"р", L""},
    {DeclSgMasc_otj_tya, L"дуботь", L"дуботь дубтя дубтю дуботь дубтем дубте", L"дуб", L""},
    {DeclSgMasc_ov_va, L"ров", L"ров рва рву ров рвом рве", L"р", L""},
    {DeclSgMasc_y_ya_Pe, L"бой", L"бой боя бою бой боем бое", L"бо", L""},
    {DeclSgMasc_y_ya_Pi, L"дубй", L"дубй дубя дубю дубй дубем дуби", L"дуб", L""},
    {DeclSgMascAnim_0_a_Iem, L"муж", L"муж мужа мужу мужа мужем муже", L"муж", L""},
    {DeclSgMascAnim_0_a_Iom, L"бес", L"бес беса бесу беса бесом бесе", L"бес", L""},
    {DeclSgMascAnim_0_a_Iym, L"дуб", L"дуб дуба дубу дуба дубым дубе", L"дуб", L""},
    {DeclSgMascAnim_ek_jka, L"дубек", L"дубек дубька дубьку дубька дубьком дубьке", L"дуб", L""},
    {DeclSgMascAnim_ek_ka, L"дубек", L"дубек дубка дубку дубка дубком дубке", L"дуб", L""},
    {DeclSgMascAnim_el_la, L"орел", L"орел орла орлу орла орлом орле", L"ор", L""},
    {DeclSgMascAnim_en_na, L"овен", L"овен овна овну овна овном овне", L"ов", L""},
    {DeclSgMascAnim_enj_nya, L"дубень", L"дубень дубня дубню дубня дубнем дубне", L"дуб", L""},
    {DeclSgMascAnim_er_ra, L"дубер", L"дубер дубра дубру дубра дубром дубре", L"дуб", L""},
    {DeclSgMascAnim_ets_jtsa_Ijtsem, L"дубец", L"дубец дубьца дубьцу дубьца дубьцем дубьце", L"дуб", L""},
    {DeclSgMascAnim_ets_jtsa_Ijtsom, L"дубец", L"дубец дубьца дубьцу дубьца дубьцом дубьце", L"дуб", L""},
    {DeclSgMascAnim_ets_tsa_Itsem, L"дубец", L"дубец дубца дубцу дубца дубцем дубце", L"дуб", L""},
    {DeclSgMascAnim_ets_tsa_Itsom, L"отец", L"отец отца отцу отца отцом отце", L"от", L""},
    {DeclSgMascAnim_ets_ytsa_Iytsem, L"дубец", L"дубец дубйца дубйцу дубйца дубйцем дубйце", L"дуб", L""},
    {DeclSgMascAnim_ets_ytsa_Iytsom, L"боец", L"боец бойца бойцу бойца бойцом бойце", L"бо", L""},
    {DeclSgMascAnim_ev_jva, L"лев", L"лев льва льву льва львом льве", L"л", L""},
    {DeclSgMascAnim_ey_jya, L"дубей", L"дубей дубья дубью дубья дубьем дубье", L"дуб", L""},
    {DeclSgMascAnim_j_a, L"дубь", L"дубь дуба дубу дуба дубом дубе", L"дуб", L""},
    {DeclSgMascAnim_jy_ya, L"гей", L"гей гея гею гея геем гее", L"ге", L""},
    {DeclSgMascAnim_ok_ka, L"дубок", L"дубок дубка дубку дубка дубком дубке", L"дуб", L""},
    {DeclSgMascAnim_ol_la, L"дубол", L"дубол дубла дублу дубла дублом дубле", L"дуб", L""},
    {DeclSgMascAnim_or_ra, L"дубор", L"дубор дубра дубру дубра дубром дубре", L"дуб", L""},
    {DeclSgMascAnim_y_ya, L"дубй", L"дубй дубя дубю дубя дубем дуби", L"дуб", L""},
    {DeclSgMascAnim_yats_ytsa, L"заяц", L"заяц зайца зайцу зайца зайцем зайце", L"за", L""},
    {DeclSgFem_a_i_Iey, L"леша", L"леша леши леше лешу лешей леше", L"леш", L""},
    {DeclSgFem_a_i_Ioy, L"уха", L"уха ухи ухе уху ухой ухе", L"ух", L""},
    {DeclSgFem_a_oy, L"эта", L"эта этой этой эту этой этой", L"эт", L""},
    {DeclSgFem_a_y_Iey, L"дуба", L"дуба дубы дубе дубу дубей дубе", L"дуб", L""},
    {DeclSgFem_a_y_Ioy, L"юра", L"юра юры юре юру юрой юре", L"юр", L""},
    {DeclSgFem_ya_ey, L"вся", L"вся всей всей всю всей всей", L"вс", L""},
    {DeclSgFem_ya_i_De, L"аня", L"аня ани ане аню аней ане", L"ан", L""},
    {DeclSgFem_ya_i_Di, L"азия", L"азия азии азии азию азией азии", L"ази", L""},
    {DeclSgFemSoft_j_eni, L"темь", L"темь темени темени темь теменью темени", L"тем", L""},
    {DeclSgFemSoft_j_eri, L"мать", L"мать матери матери мать матерью матери", L"мат", L""},
    {DeclSgFemSoft_j_i_Iem, L"путь", L"путь пути пути путь путем пути", L"пут", L""},
    {DeclSgFemSoft_j_i_Ijyu, L"ель", L"ель ели ели ель елью ели", L"ел", L""},
    {DeclSgFemSoft_ovj_vi, L"дубовь", L"дубовь дубви дубви дубовь дубовью дубви", L"дуб", L""},
    {DeclSgFemSoft_ozhj_zhi, L"ложь", L"ложь лжи лжи ложь ложью лжи", L"л", L""},
    {DeclSgNeut_e_a, L"дубе", L"дубе дуба дубу дубе дубем дубе", L"дуб", L""},
    {DeclSgNeut_e_i, L"ложе", L"ложе ложи ложу ложе ложем ложе", L"лож", L""},
    {DeclSgNeut_e_ya_Pe, L"горе", L"горе горя горю горе горем горе", L"гор", L""},
    {DeclSgNeut_e_ya_Pi, L"дубе", L"дубе дубя дубю дубе дубем дуби", L"дуб", L""},
    {DeclSgNeut_o_a_Iom, L"дно", L"дно дна дну дно дном дне", L"дн", L""},
    {DeclSgNeut_o_a_Iym, L"дубо", L"дубо дуба дубу дубо дубым дубе", L"дуб", L""},
    {DeclSgNeut_ya_eni, L"имя", L"имя имени имени имя именем имени", L"им", L""},
    {DeclSgAdjFem_aya_ey, L"дубая", L"дубая дубей дубей дубую дубей дубей", L"дуб", L""},
    {DeclSgAdjFem_aya_oy, L"дубая", L"дубая дубой дубой дубую дубой дубой", L"дуб", L""},
    {DeclSgAdjFem_yaya_ey, L"дубяя", L"дубяя дубей дубей дубюю дубей дубей", L"дуб", L""},
    {DeclSgAdjMasc_0_ego, L"ваш", L"ваш вашего вашему ваш вашим вашем", L"ваш", L""},
    {DeclSgAdjMasc_0_ogo, L"сам", L"сам самого самому сам самим самом", L"сам", L""},
    {DeclSgAdjMasc_ey_ego, L"дубей", L"дубей дубего дубему дубей дубим дубем", L"дуб", L"дубего"},
    {DeclSgAdjMasc_iy_ego, L"дубий", L"дубий дубего дубему дубий дубим дубем", L"дуб", L"дубего"},
    {DeclSgAdjMasc_iy_jego, L"дубий", L"дубий дубьего дубьему дубий дубьим дубьем", L"дуб", L"дубьего"},
    {DeclSgAdjMasc_iy_ogo, L"экий", L"экий экого экому экий эким эком", L"эк", L"экого"},
    {DeclSgAdjMasc_ot_ogo, L"тот", L"тот того тому тот тем том", L"т", L""},
    {DeclSgAdjMasc_oy_ogo_Iim, L"дубой", L"дубой дубого дубому дубой дубим дубом", L"дуб", L"дубого"},
    {DeclSgAdjMasc_oy_ogo_Iym, L"злой", L"злой злого злому злой злым злом", L"зл", L"злого"},
    {DeclSgAdjMasc_yy_ogo, L"алый", L"алый алого алому алый алым алом", L"ал", L"алого"},
    {DeclSgAdjMascAnim_0_ogo, L"дуб", L"дуб дубого дубому дубого дубым дубом", L"дуб", L""},
    {DeclSgAdjMascAnim_ot_ogo, L"этот", L"этот этого этому этого этим этом", L"эт", L""},
    {DeclSgAdjNeut_e_ego, L"мое", L"мое моего моему мое моим моем", L"мо", L""},
    {DeclSgAdjNeut_ee_ego, L"дубее", L"дубее дубего дубему дубее дубим дубем", L"дуб", L""},
    {DeclSgAdjNeut_ie_ego, L"сие", L"сие сего сему сие сим сем", L"с", L""},
    {DeclSgAdjNeut_o_ogo_Iem, L"дубо", L"дубо дубого дубому дубо дубем дубом", L"дуб", L""},
    {DeclSgAdjNeut_o_ogo_Iim, L"это", L"это этого этому это этим этом", L"эт", L""},
    {DeclSgAdjNeut_oe_ogo_Iim, L"дубое", L"дубое дубого дубому дубое дубим дубом", L"дуб", L""},
    {DeclSgAdjNeut_oe_ogo_Iym, L"дубое", L"дубое дубого дубому дубое дубым дубом", L"дуб", L""},
    {DeclSgAdjNeutAnim_o_ogo, L"одно", L"одно одного одному одного одним одном", L"одн", L""},
    {DeclSgRefl_ayasya_eysya, L"дубаяся", L"дубаяся дубейся дубейся дубаяся дубейся дубейся", L"дуб", L""},
    {DeclSgRefl_eesya_egosya, L"дубееся", L"дубееся дубегося дубемуся дубееся дубимся дубемся", L"дуб", L""},
    {DeclSgRefl_iysya_egosya, L"дубийся", L"дубийся дубегося дубемуся дубийся дубимся дубемся", L"дуб", L""},
    {DeclPl_a_0, L"вина", L"вина вин винам вина винами винах", L"вин", L""},
    {DeclPl_a_ev, L"дуба", L"дуба дубев дубам дуба дубами дубах", L"дуб", L""},
    {DeclPl_a_ov, L"юга", L"юга югов югам юга югами югах", L"юг", L""},
    {DeclPl_i_0, L"веки", L"веки век векам веки веками веках", L"век", L""},
    {DeclPl_i_ey, L"очи", L"очи очей очам очи очами очах", L"оч", L""},
    {DeclPl_i_ov, L"баки", L"баки баков бакам баки баками баках", L"бак", L""},
    {DeclPl_jgi_eg, L"дубьги", L"дубьги дубег дубьгам дубьги дубьгами дубьгах", L"дуб", L""},
    {DeclPl_jki_ek, L"дубьки", L"дубьки дубек дубькам дубьки дубьками дубьках", L"дуб", L""},
    {DeclPl_jma_em, L"дубьма", L"дубьма дубем дубьмам дубьма дубьмами дубьмах", L"дуб", L""},
    {DeclPl_jmy_em, L"дубьмы", L"дубьмы дубем дубьмам дубьмы дубьмами дубьмах", L"дуб", L""},
    {DeclPl_jtsa_ets, L"дубьца", L"дубьца дубец дубьцам дубьца дубьцами дубьцах", L"дуб", L""},
    {DeclPl_ki_ek, L"ушки", L"ушки ушек ушкам ушки ушками ушках", L"уш", L""},
    {DeclPl_ki_ok, L"арки", L"арки арок аркам арки арками арках", L"ар", L""},
    {DeclPl_la_el, L"дубла", L"дубла дубел дублам дубла дублами дублах", L"дуб", L""},
    {DeclPl_la_ol, L"дубла", L"дубла дубол дублам дубла дублами дублах", L"дуб", L""},
    {DeclPl_ly_el, L"дублы", L"дублы дубел дублам дублы дублами дублах", L"дуб", L""},
    {DeclPl_ly_ol, L"дублы", L"дублы дубол дублам дублы дублами дублах", L"дуб", L""},
    {DeclPl_na_en, L"дубна", L"дубна дубен дубнам дубна дубнами дубнах", L"дуб", L""},
    {DeclPl_na_on, L"окна", L"окна окон окнам окна окнами окнах", L"ок", L""},
    {DeclPl_ny_en, L"дубны", L"дубны дубен дубнам дубны дубнами дубнах", L"дуб", L""},
    {DeclPl_ra_er, L"ядра", L"ядра ядер ядрам ядра ядрами ядрах", L"яд", L""},
    {DeclPl_tsa_ets, L"дубца", L"дубца дубец дубцам дубца дубцами дубцах", L"дуб", L""},
    {DeclPl_y_0, L"оды", L"оды од одам оды одами одах", L"од", L""},
    {DeclPl_y_ev, L"дубы", L"дубы дубев дубам дубы дубами дубах", L"дуб", L""},
    {DeclPl_y_let, L"года", L"годы лет годам годы годами годах", L"год", L""},
    {DeclPl_y_ov, L"уми", L"умы умов умам умы умами умах", L"ум", L""},
    {DeclPl_yki_ek, L"дубйки", L"дубйки дубек дубйкам дубйки дубйками дубйках", L"дуб", L""},
    {DeclPl_ytsa_its, L"яйца", L"яйца яиц яйцам яйца яйцами яйцах", L"я", L""},
    {DeclPlAnim_a_0, L"чада", L"чада чад чадам чад чадами чадах", L"чад", L""},
    {DeclPlAnim_a_ey, L"дуба", L"дуба дубей дубам дубей дубами дубах", L"дуб", L""},
    {DeclPlAnim_a_ov, L"дуба", L"дуба дубов дубам дубов дубами дубах", L"дуб", L""},
    {DeclPlAnim_e_0, L"дубе", L"дубе дуб дубам дуб дубами дубах", L"дуб", L""},
    {DeclPlAnim_i_0, L"бяки", L"бяки бяк бякам бяк бяками бяках", L"бяк", L""},
    {DeclPlAnim_i_ey, L"ежи", L"ежи ежей ежам ежей ежами ежах", L"еж", L""},
    {DeclPlAnim_i_ov, L"яки", L"яки яков якам яков яками яках", L"як", L""},
    {DeclPlAnim_jki_ek, L"дубьки", L"дубьки дубек дубькам дубек дубьками дубьках", L"дуб", L""},
    {DeclPlAnim_ki_ek, L"дубки", L"дубки дубек дубкам дубек дубками дубках", L"дуб", L""},
    {DeclPlAnim_ki_ok, L"утки", L"утки уток уткам уток утками утках", L"ут", L""},
    {DeclPlAnim_ry_er, L"сёстры", L"сестры сестер сестрам сестер сестрами сестрах", L"сест", L""},
    {DeclPlAnim_tsy_ets, L"овцы", L"овцы овец овцам овец овцами овцах", L"ов", L""},
    {DeclPlAnim_y_0, L"осы", L"осы ос осам ос осами осах", L"ос", L""},
    {DeclPlAnim_y_ev, L"дубы", L"дубы дубев дубам дубев дубами дубах", L"дуб", L""},
    {DeclPlAnim_y_ov, L"асы", L"асы асов асам асов асами асах", L"ас", L""},
    {DeclPlAnim_yki_ek, L"дубйки", L"дубйки дубек дубйкам дубек дубйками дубйках", L"дуб", L""},
    {DeclPlSoft_i_ev, L"бои", L"бои боев боям бои боями боях", L"бо", L""},
    {DeclPlSoft_i_ey_Ijmi, L"дуби", L"дуби дубей дубям дуби дубьми дубях", L"дуб", L""},
    {DeclPlSoft_i_ey_Iyami, L"дни", L"дни дней дням дни днями днях", L"дн", L""},
    {DeclPlSoft_i_j, L"бани", L"бани бань баням бани банями банях", L"бан", L""},
    {DeclPlSoft_i_y, L"реи", L"реи рей реям реи реями реях", L"ре", L""},
    {DeclPlSoft_ji_ey, L"дубьи", L"дубьи дубей дубьям дубьи дубьями дубьях", L"дуб", L""},
    {DeclPlSoft_jya_ey, L"дубья", L"дубья дубей дубьям дубья дубьями дубьях", L"дуб", L""},
    {DeclPlSoft_jya_iy, L"дубья", L"дубья дубий дубьям дубья дубьями дубьях", L"дуб", L""},
    {DeclPlSoft_li_elj, L"дубли", L"дубли дубель дублям дубли дублями дублях", L"дуб", L""},
    {DeclPlSoft_ni_en, L"дубни", L"дубни дубен дубням дубни дубнями дубнях", L"дуб", L""},
    {DeclPlSoft_ni_enj, L"дубни", L"дубни дубень дубням дубни дубнями дубнях", L"дуб", L""},
    {DeclPlSoft_ni_onj, L"дубни", L"дубни дубонь дубням дубни дубнями дубнях", L"дуб", L""},
    {DeclPlSoft_ya_ev, L"края", L"края краев краям края краями краях", L"кра", L""},
    {DeclPlSoft_ya_ey, L"поля", L"поля полей полям поля полями полях", L"пол", L""},
    {DeclPlSoft_ya_y, L"дубя", L"дубя дубй дубям дубя дубями дубях", L"дуб", L""},
    {DeclPlSoftAnim_i_ev, L"геи", L"геи геев геям геев геями геях", L"ге", L""},
    {DeclPlSoftAnim_i_ey_Ijmi, L"дети", L"дети детей детям детей детьми детях", L"дет", L""},
    {DeclPlSoftAnim_i_ey_Iyami, L"бати", L"бати батей батям батей батями батях", L"бат", L""},
    {DeclPlSoftAnim_i_j, L"дуби", L"дуби дубь дубям дубь дубями дубях", L"дуб", L""},
    {DeclPlSoftAnim_i_y, L"феи", L"феи фей феям фей феями феях", L"фе", L""},
    {DeclPlSoftAnim_ji_ey, L"дубьи", L"дубьи дубей дубьям дубей дубьями дубьях", L"дуб", L""},
    {DeclPlSoftAnim_jya_ey, L"дубья", L"дубья дубей дубьям дубей дубьями дубьях", L"дуб", L""},
    {DeclPlSoftAnim_ni_en, L"дубни", L"дубни дубен дубням дубен дубнями дубнях", L"дуб", L""},
    {DeclPlSoftAnim_ya_ev, L"дубя", L"дубя дубев дубям дубев дубями дубях", L"дуб", L""},
    {DeclPlSoftAnim_ya_ey, L"дубя", L"дубя дубей дубям дубей дубями дубях", L"дуб", L""},
    {DeclPlAdj_0_kh, L"мои", L"мои моих моим мои моими моих", L"мои", L"моих"},
    {DeclPlAdj_e_kh, L"алые", L"алые алых алым алые алыми алых", L"алы", L"алых"},
    {DeclPlAdj_ji_ikh, L"дубьи", L"дубьи дубих дубим дубьи дубими дубих", L"дуб", L"дубих"},
    {DeclPlAdjAnim_i_ikh, L"ваши", L"ваши ваших вашим ваших вашими ваших", L"ваш", L""},
    {DeclPlRefl_iesya_ikhsya, L"дубиеся", L"дубиеся дубихся дубимся дубиеся дубимися дубихся", L"дуб", L""},
    {DeclNumBoth, L"оба", L"оба обоих обоим оба обоими обоих", L"об", L""},
    {DeclNumCollective, L"пятеро", L"пятеро пятерых пятерым пятерых пятерыми пятерых", L"пятер", L""},
    {DeclNumCollectiveTwoThree, L"двое", L"двое двоих двоим двоих двоими двоих", L"дво", L""},
    {DeclNumEight, L"восемь", L"восемь восьми восьми восемь восемью восьми", L"вос", L""},
    {DeclNumForty, L"сорок", L"сорок сорока сорока сорок сорока сорока", L"сорок", L""},
    {DeclNumFour, L"четыре", L"четыре четырех четырем четыре четырьмя четырех", L"четыр", L""},
    {DeclNumHundredNinety, L"сто", L"сто ста ста сто ста ста", L"ст", L""},
    {DeclNumOne, L"один", L"один одного одному одного одним одном", L"од", L""},
    {DeclPronMy, L"дубй", L"дубй дубего дубему дубй дубим дубем", L"дуб", L"дубего"},
    {DeclPronSelf, L"себя", L"себя себя себе себя собой себе", L"с", L""},
    {DeclPronYourOrOwn, L"дубй", L"дубй дубего дубему дубй дубим дубем", L"дуб", L"дубего"},
};
// clang-format on

wxString AllForms(Paradigm paradigm, const wxString& word, int animacy)
{
    wxString joined;
    for (int c = 1; c <= 6; ++c) {
        if (c > 1)
            joined += L" ";
        joined += ApplyParadigm(paradigm, word, GrammaticalCase{c}, Animacy{animacy});
    }
    return joined;
}

TEST(Paradigms, EveryMemberHasASampleWithItsForms)
{
    ASSERT_EQ(std::size(kParadigmsCases), kParadigmCount);
    for (const ParadigmCase& c : kParadigmsCases) {
        SCOPED_TRACE(std::string(GetParadigm(c.paradigm).name));
        EXPECT_EQ(AllForms(c.paradigm, c.word, 0), c.forms);
        EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, GrammaticalCase{0}), c.outsideCases);
        EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, GrammaticalCase{7}), c.outsideCases);
        EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, GrammaticalCase{-3}), c.outsideCases);
        if (GetParadigm(c.paradigm).takesAnimacy) {
            for (const int animacy : {1, 2, -1})
                EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, GrammaticalCase::Accusative,
                                        Animacy{animacy}),
                          c.animateAccusative);
        }
    }
}

TEST(Paradigms, FamilyHasTheStatedShape)
{
    const auto table = ParadigmTable();
    ASSERT_EQ(table.size(), 213u);
    std::map<int, int> byCut;
    int wholeWord = 0;
    int animacy = 0;
    for (const ParadigmDef& def : table) {
        if (def.flags & kWholeWordMember)
            ++wholeWord;
        else
            ++byCut[def.cut];
        if (def.takesAnimacy)
            ++animacy;
    }
    EXPECT_EQ(wholeWord, 26);
    EXPECT_EQ(byCut, (std::map<int, int>{{0, 11}, {1, 73}, {2, 81}, {3, 18}, {4, 4}}));
    EXPECT_EQ(animacy, 12);
}

// Invariants every row must keep; a column slipped while editing the table shows here.
TEST(Paradigms, RowsKeepTheirNamingRules)
{
    for (const ParadigmDef& def : ParadigmTable()) {
        SCOPED_TRACE(std::string(def.name));
        if (def.flags & kWholeWordMember)
            continue;
        // The nominative ending is exactly what the cut removes, so the nominative of a word
        // is the word itself (DeclSgMascAnim_jy_ya keeps the whole word instead).
        if (!(def.keepWordMask & 1)) {
            EXPECT_EQ(def.forms[0].size(), def.cut);
        }
        // "Anim" in the name: the accusative is the genitive.
        if (def.name.find("Anim") != std::string_view::npos) {
            EXPECT_EQ(std::wstring(def.forms[3]), std::wstring(def.forms[1]));
        }
        // Animacy members: inanimate accusative = nominative, animate = genitive.
        if (def.takesAnimacy) {
            EXPECT_EQ(std::wstring(def.forms[3]), std::wstring(def.forms[0]));
            EXPECT_EQ(std::wstring(def.animateAccusative), std::wstring(def.forms[1]));
        }
        for (const std::wstring_view form : def.forms)
            EXPECT_EQ(form.find(L'ё'), std::wstring_view::npos);
    }
}

struct EdgeCase {
    Paradigm paradigm;
    const wchar_t* word;
    int grammaticalCase;
    int animacy;
    const wchar_t* expected;
};

TEST(Paradigms, EdgeCases)
{
    const EdgeCase cases[] = {
        // A word no longer than the cut gives the bare ending.
        {DeclPlAnim_ry_er, L"р", 3, 0, L"рам"},
        {DeclPlAnim_ry_er, L"", 3, 0, L"рам"},
        {DeclPlAnim_ry_er, L"", 1, 0, L"ры"},
        {DeclPlAnim_ry_er, L"", 0, 0, L""},
        // ё of the stem becomes е in every form, the capital Ё stays.
        {DeclPlAnim_ry_er, L"сёстры", 1, 0, L"сестры"},
        {DeclPlAnim_ry_er, L"сёстры", 0, 0, L"сест"},
        {DeclPlAnim_ry_er, L"Сёстры", 2, 0, L"Сестер"},
        {DeclPlAnim_ry_er, L"Ёёры", 2, 0, L"Ёеер"},
        {DeclSgMascAnim_jy_ya, L"змей", 1, 0, L"змей"},
        {DeclSgMascAnim_jy_ya, L"змей", 2, 0, L"змея"},
        {DeclSgMascAnim_jy_ya, L"змей", 7, 0, L"зме"},
        {DeclSgMasc_0_a_Iom, L"юг", 5, 0, L"югом"},
        {DeclSgMasc_0_a_Iom, L"юг", 0, 0, L"юг"},
        {DeclPl_y_let, L"годы", 2, 0, L"лет"},
        {DeclPl_y_let, L"", 2, 0, L"лет"},
        {DeclNumFiveHundred, L"что угодно", 2, 0, L"пятисот"},
        {DeclNumFiveHundred, L"что угодно", 1, 0, L"что угодно"},
        {DeclNumFifty, L"любое", 7, 0, L"любое"},
        {DeclNumFifty, L"любое", 1, 0, L"пятьдесят"},
        {DeclPlAdj_0_kh, L"те", 4, 0, L"те"},
        {DeclPlAdj_0_kh, L"те", 4, 1, L"тех"},
        {DeclSgAdjMasc_yy_ogo, L"юный", 4, 0, L"юный"},
        {DeclSgAdjMasc_yy_ogo, L"юный", 4, -1, L"юного"},
        {DeclPronNobody, L"никто", 6, 0, L"ни&nbsp;о&nbsp;ком"},
        {None, L"слово", 2, 0, L"слово"},
        // Far out-of-range cases never index past the table.
        {DeclSgFem_a_y_Ioy, L"рыба", 1000000, 1, L"рыб"},
        {DeclSgFem_a_y_Ioy, L"рыба", -1000000, 1, L"рыб"},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(
            std::string(GetParadigm(c.paradigm == None ? DeclNounChrist : c.paradigm).name));
        EXPECT_EQ(ApplyParadigm(c.paradigm, c.word, GrammaticalCase{c.grammaticalCase},
                                Animacy{c.animacy}),
                  c.expected)
            << c.grammaticalCase;
    }
}

} // namespace
} // namespace varek::declension
