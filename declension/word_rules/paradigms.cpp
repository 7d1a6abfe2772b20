// The declension paradigms, one table of endings for every pattern the classifiers choose, the
// paradigms' names as data files write them, and the routine that applies one to a word.

#include "declension/word_rules/paradigms.h"

#include "declension/text_utils.h"

#include <algorithm>

namespace varek::declension {

namespace {

// name, cut, flags, forms for the cases 1..6, keep-word mask, whole-form mask, animate accusative
// clang-format off
constexpr ParadigmDef kParadigms[] = {
    {"DeclNounChrist", 0, kWholeWordMember, {L"христос", L"христа", L"христу", L"христа", L"христом", L"христе"}, 0b000000, 0b000000, false, {}},
    {"DeclNumEightHundred", 0, kWholeWordMember, {L"", L"восьмисот", L"восьмистам", L"", L"восемьюстами", L"восьмистах"}, 0b001001, 0b000000, false, {}},
    {"DeclNumEighty", 0, kWholeWordMember, {L"восемьдесят", L"восьмидесяти", L"восьмидесяти", L"восемьдесят", L"восемьюдесятью", L"восьмидесяти"}, 0b000000, 0b000000, false, {}},
    {"DeclNumFifty", 0, kWholeWordMember, {L"пятьдесят", L"пятидесяти", L"пятидесяти", L"пятьдесят", L"пятьюдесятью", L"пятидесяти"}, 0b000000, 0b000000, false, {}},
    {"DeclNumFiveHundred", 0, kWholeWordMember, {L"", L"пятисот", L"пятистам", L"", L"пятьюстами", L"пятистах"}, 0b001001, 0b000000, false, {}},
    {"DeclNumFourHundred", 0, kWholeWordMember, {L"четыреста", L"четырехсот", L"четыремстам", L"четыреста", L"четырьмястами", L"четырехстах"}, 0b000000, 0b000000, false, {}},
    {"DeclNumNineHundred", 0, kWholeWordMember, {L"", L"девятисот", L"девятистам", L"", L"девятьюстами", L"девятистах"}, 0b001001, 0b000000, false, {}},
    {"DeclNumSevenHundred", 0, kWholeWordMember, {L"", L"семисот", L"семистам", L"", L"семьюстами", L"семистах"}, 0b001001, 0b000000, false, {}},
    {"DeclNumSeventy", 0, kWholeWordMember, {L"семьдесят", L"семидесяти", L"семидесяти", L"семьдесят", L"семьюдесятью", L"семидесяти"}, 0b000000, 0b000000, false, {}},
    {"DeclNumSixHundred", 0, kWholeWordMember, {L"", L"шестисот", L"шестистам", L"", L"шестьюстами", L"шестистах"}, 0b001001, 0b000000, false, {}},
    {"DeclNumSixty", 0, kWholeWordMember, {L"шестьдесят", L"шестидесяти", L"шестидесяти", L"шестьдесят", L"шестьюдесятью", L"шестидесяти"}, 0b000000, 0b000000, false, {}},
    {"DeclNumThree", 0, kWholeWordMember, {L"три", L"трех", L"трем", L"три", L"тремя", L"трех"}, 0b000000, 0b000000, false, {}},
    {"DeclNumThreeHundred", 0, kWholeWordMember, {L"триста", L"трехсот", L"тремстам", L"триста", L"тремястами", L"трехстах"}, 0b000000, 0b000000, false, {}},
    {"DeclNumTwo", 0, kWholeWordMember, {L"", L"двух", L"двум", L"", L"двумя", L"двух"}, 0b001001, 0b000000, false, {}},
    {"DeclNumTwoHundred", 0, kWholeWordMember, {L"двести", L"двухсот", L"двумстам", L"двести", L"двумястами", L"двухстах"}, 0b000000, 0b000000, false, {}},
    {"DeclPronAll", 0, kWholeWordMember, {L"весь", L"всего", L"всему", L"всего", L"всем", L"всем"}, 0b000000, 0b000000, false, {}},
    {"DeclPronHe", 0, kWholeWordMember, {L"", L"его", L"ему", L"его", L"им", L"нем"}, 0b000001, 0b000000, false, {}},
    {"DeclPronNobody", 0, kWholeWordMember, {L"никто", L"никого", L"никому", L"никого", L"никем", L"ни&nbsp;о&nbsp;ком"}, 0b000000, 0b000000, false, {}},
    {"DeclPronNothing", 0, kWholeWordMember, {L"ничто", L"ничего", L"ничему", L"ничего", L"ничем", L"ни&nbsp;о&nbsp;чем"}, 0b000000, 0b000000, false, {}},
    {"DeclPronShe", 0, kWholeWordMember, {L"она", L"ее", L"ей", L"ее", L"ею", L"ней"}, 0b000000, 0b000000, false, {}},
    {"DeclPronThey", 0, kWholeWordMember, {L"они", L"их", L"им", L"их", L"ими", L"них"}, 0b000000, 0b000000, false, {}},
    {"DeclPronWe", 0, kWholeWordMember, {L"", L"нас", L"нам", L"нас", L"нами", L"нас"}, 0b000001, 0b000000, false, {}},
    {"DeclPronWhat", 0, kWholeWordMember, {L"что", L"чего", L"чему", L"что", L"чем", L"чем"}, 0b000000, 0b000000, false, {}},
    {"DeclPronWho", 0, kWholeWordMember, {L"кто", L"кого", L"кому", L"кого", L"кем", L"ком"}, 0b000000, 0b000000, false, {}},
    {"DeclPronYouPl", 0, kWholeWordMember, {L"", L"вас", L"вам", L"вас", L"вами", L"вас"}, 0b000001, 0b000000, false, {}},
    {"DeclPronYouSg", 0, kWholeWordMember, {L"", L"тебя", L"тебе", L"тебя", L"тобой", L"тебе"}, 0b000001, 0b000000, false, {}},
    {"DeclSgMasc_0_a_Iem", 0, 0, {L"", L"а", L"у", L"", L"ем", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_0_a_Iom", 0, 0, {L"", L"а", L"у", L"", L"ом", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_0_a_Iym", 0, 0, {L"", L"а", L"у", L"", L"ым", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ed_jda", 2, 0, {L"ед", L"ьда", L"ьду", L"ед", L"ьдом", L"ьде"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ek_jka", 2, 0, {L"ек", L"ька", L"ьку", L"ек", L"ьком", L"ьке"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ek_ka", 2, 0, {L"ек", L"ка", L"ку", L"ек", L"ком", L"ке"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ek_yka", 2, 0, {L"ек", L"йка", L"йку", L"ек", L"йком", L"йке"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_el_la", 2, 0, {L"ел", L"ла", L"лу", L"ел", L"лом", L"ле"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_em_yma", 2, 0, {L"ем", L"йма", L"йму", L"ем", L"ймом", L"йме"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_en_jna", 2, 0, {L"ен", L"ьна", L"ьну", L"ен", L"ьном", L"ьне"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_enj_nya", 3, 0, {L"ень", L"ня", L"ню", L"ень", L"нем", L"не"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_er_ra", 2, 0, {L"ер", L"ра", L"ру", L"ер", L"ром", L"ре"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_es_sa", 2, 0, {L"ес", L"са", L"су", L"ес", L"сом", L"се"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ets_jtsa_Ijtsem", 2, 0, {L"ец", L"ьца", L"ьцу", L"ец", L"ьцем", L"ьце"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ets_jtsa_Ijtsom", 2, 0, {L"ец", L"ьца", L"ьцу", L"ец", L"ьцом", L"ьце"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ets_tsa_Itsem", 2, 0, {L"ец", L"ца", L"цу", L"ец", L"цем", L"це"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ets_tsa_Itsom", 2, 0, {L"ец", L"ца", L"цу", L"ец", L"цом", L"це"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ey_jya", 2, 0, {L"ей", L"ья", L"ью", L"ей", L"ьем", L"ье"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_j_ya", 1, 0, {L"ь", L"я", L"ю", L"ь", L"ем", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ob_ba", 2, 0, {L"об", L"ба", L"бу", L"об", L"бом", L"бе"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ok_ka", 2, 0, {L"ок", L"ка", L"ку", L"ок", L"ком", L"ке"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ol_la", 2, 0, {L"ол", L"ла", L"лу", L"ол", L"лом", L"ле"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_olj_lya", 3, 0, {L"оль", L"ля", L"лю", L"оль", L"лем", L"ле"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_on_na", 2, 0, {L"он", L"на", L"ну", L"он", L"ном", L"не"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_onj_nya", 3, 0, {L"онь", L"ня", L"ню", L"онь", L"нем", L"не"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_or_ra", 2, 0, {L"ор", L"ра", L"ру", L"ор", L"ром", L"ре"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ot_ta", 2, 0, {L"от", L"та", L"ту", L"от", L"том", L"те"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_otj_tya", 3, 0, {L"оть", L"тя", L"тю", L"оть", L"тем", L"те"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_ov_va", 2, 0, {L"ов", L"ва", L"ву", L"ов", L"вом", L"ве"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_y_ya_Pe", 1, 0, {L"й", L"я", L"ю", L"й", L"ем", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMasc_y_ya_Pi", 1, 0, {L"й", L"я", L"ю", L"й", L"ем", L"и"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_0_a_Iem", 0, 0, {L"", L"а", L"у", L"а", L"ем", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_0_a_Iom", 0, 0, {L"", L"а", L"у", L"а", L"ом", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_0_a_Iym", 0, 0, {L"", L"а", L"у", L"а", L"ым", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ek_jka", 2, 0, {L"ек", L"ька", L"ьку", L"ька", L"ьком", L"ьке"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ek_ka", 2, 0, {L"ек", L"ка", L"ку", L"ка", L"ком", L"ке"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_el_la", 2, 0, {L"ел", L"ла", L"лу", L"ла", L"лом", L"ле"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_en_na", 2, 0, {L"ен", L"на", L"ну", L"на", L"ном", L"не"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_enj_nya", 3, 0, {L"ень", L"ня", L"ню", L"ня", L"нем", L"не"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_er_ra", 2, 0, {L"ер", L"ра", L"ру", L"ра", L"ром", L"ре"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ets_jtsa_Ijtsem", 2, 0, {L"ец", L"ьца", L"ьцу", L"ьца", L"ьцем", L"ьце"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ets_jtsa_Ijtsom", 2, 0, {L"ец", L"ьца", L"ьцу", L"ьца", L"ьцом", L"ьце"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ets_tsa_Itsem", 2, 0, {L"ец", L"ца", L"цу", L"ца", L"цем", L"це"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ets_tsa_Itsom", 2, 0, {L"ец", L"ца", L"цу", L"ца", L"цом", L"це"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ets_ytsa_Iytsem", 2, 0, {L"ец", L"йца", L"йцу", L"йца", L"йцем", L"йце"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ets_ytsa_Iytsom", 2, 0, {L"ец", L"йца", L"йцу", L"йца", L"йцом", L"йце"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ev_jva", 2, 0, {L"ев", L"ьва", L"ьву", L"ьва", L"ьвом", L"ьве"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ey_jya", 2, 0, {L"ей", L"ья", L"ью", L"ья", L"ьем", L"ье"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_j_a", 1, 0, {L"ь", L"а", L"у", L"а", L"ом", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_jy_ya", 1, 0, {L"", L"я", L"ю", L"я", L"ем", L"е"}, 0b000001, 0b000000, false, {}},
    {"DeclSgMascAnim_ok_ka", 2, 0, {L"ок", L"ка", L"ку", L"ка", L"ком", L"ке"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_ol_la", 2, 0, {L"ол", L"ла", L"лу", L"ла", L"лом", L"ле"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_or_ra", 2, 0, {L"ор", L"ра", L"ру", L"ра", L"ром", L"ре"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_y_ya", 1, 0, {L"й", L"я", L"ю", L"я", L"ем", L"и"}, 0b000000, 0b000000, false, {}},
    {"DeclSgMascAnim_yats_ytsa", 2, 0, {L"яц", L"йца", L"йцу", L"йца", L"йцем", L"йце"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFem_a_i_Iey", 1, 0, {L"а", L"и", L"е", L"у", L"ей", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFem_a_i_Ioy", 1, 0, {L"а", L"и", L"е", L"у", L"ой", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFem_a_oy", 1, 0, {L"а", L"ой", L"ой", L"у", L"ой", L"ой"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFem_a_y_Iey", 1, 0, {L"а", L"ы", L"е", L"у", L"ей", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFem_a_y_Ioy", 1, 0, {L"а", L"ы", L"е", L"у", L"ой", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFem_ya_ey", 1, 0, {L"я", L"ей", L"ей", L"ю", L"ей", L"ей"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFem_ya_i_De", 1, 0, {L"я", L"и", L"е", L"ю", L"ей", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFem_ya_i_Di", 1, 0, {L"я", L"и", L"и", L"ю", L"ей", L"и"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFemSoft_j_eni", 1, 0, {L"ь", L"ени", L"ени", L"ь", L"енью", L"ени"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFemSoft_j_eri", 1, 0, {L"ь", L"ери", L"ери", L"ь", L"ерью", L"ери"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFemSoft_j_i_Iem", 1, 0, {L"ь", L"и", L"и", L"ь", L"ем", L"и"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFemSoft_j_i_Ijyu", 1, 0, {L"ь", L"и", L"и", L"ь", L"ью", L"и"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFemSoft_ovj_vi", 3, 0, {L"овь", L"ви", L"ви", L"овь", L"овью", L"ви"}, 0b000000, 0b000000, false, {}},
    {"DeclSgFemSoft_ozhj_zhi", 3, 0, {L"ожь", L"жи", L"жи", L"ожь", L"ожью", L"жи"}, 0b000000, 0b000000, false, {}},
    {"DeclSgNeut_e_a", 1, 0, {L"е", L"а", L"у", L"е", L"ем", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgNeut_e_i", 1, 0, {L"е", L"и", L"у", L"е", L"ем", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgNeut_e_ya_Pe", 1, 0, {L"е", L"я", L"ю", L"е", L"ем", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgNeut_e_ya_Pi", 1, 0, {L"е", L"я", L"ю", L"е", L"ем", L"и"}, 0b000000, 0b000000, false, {}},
    {"DeclSgNeut_o_a_Iom", 1, 0, {L"о", L"а", L"у", L"о", L"ом", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgNeut_o_a_Iym", 1, 0, {L"о", L"а", L"у", L"о", L"ым", L"е"}, 0b000000, 0b000000, false, {}},
    {"DeclSgNeut_ya_eni", 1, 0, {L"я", L"ени", L"ени", L"я", L"енем", L"ени"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjFem_aya_ey", 2, 0, {L"ая", L"ей", L"ей", L"ую", L"ей", L"ей"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjFem_aya_oy", 2, 0, {L"ая", L"ой", L"ой", L"ую", L"ой", L"ой"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjFem_yaya_ey", 2, 0, {L"яя", L"ей", L"ей", L"юю", L"ей", L"ей"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjMasc_0_ego", 0, 0, {L"", L"его", L"ему", L"", L"им", L"ем"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjMasc_0_ogo", 0, 0, {L"", L"ого", L"ому", L"", L"им", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjMasc_ey_ego", 2, 0, {L"ей", L"его", L"ему", L"ей", L"им", L"ем"}, 0b000000, 0b000000, true, L"его"},
    {"DeclSgAdjMasc_iy_ego", 2, 0, {L"ий", L"его", L"ему", L"ий", L"им", L"ем"}, 0b000000, 0b000000, true, L"его"},
    {"DeclSgAdjMasc_iy_jego", 2, 0, {L"ий", L"ьего", L"ьему", L"ий", L"ьим", L"ьем"}, 0b000000, 0b000000, true, L"ьего"},
    {"DeclSgAdjMasc_iy_ogo", 2, 0, {L"ий", L"ого", L"ому", L"ий", L"им", L"ом"}, 0b000000, 0b000000, true, L"ого"},
    {"DeclSgAdjMasc_ot_ogo", 2, 0, {L"от", L"ого", L"ому", L"от", L"ем", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjMasc_oy_ogo_Iim", 2, 0, {L"ой", L"ого", L"ому", L"ой", L"им", L"ом"}, 0b000000, 0b000000, true, L"ого"},
    {"DeclSgAdjMasc_oy_ogo_Iym", 2, 0, {L"ой", L"ого", L"ому", L"ой", L"ым", L"ом"}, 0b000000, 0b000000, true, L"ого"},
    {"DeclSgAdjMasc_yy_ogo", 2, 0, {L"ый", L"ого", L"ому", L"ый", L"ым", L"ом"}, 0b000000, 0b000000, true, L"ого"},
    {"DeclSgAdjMascAnim_0_ogo", 0, 0, {L"", L"ого", L"ому", L"ого", L"ым", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjMascAnim_ot_ogo", 2, 0, {L"от", L"ого", L"ому", L"ого", L"им", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjNeut_e_ego", 1, 0, {L"е", L"его", L"ему", L"е", L"им", L"ем"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjNeut_ee_ego", 2, 0, {L"ее", L"его", L"ему", L"ее", L"им", L"ем"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjNeut_ie_ego", 2, 0, {L"ие", L"его", L"ему", L"ие", L"им", L"ем"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjNeut_o_ogo_Iem", 1, 0, {L"о", L"ого", L"ому", L"о", L"ем", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjNeut_o_ogo_Iim", 1, 0, {L"о", L"ого", L"ому", L"о", L"им", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjNeut_oe_ogo_Iim", 2, 0, {L"ое", L"ого", L"ому", L"ое", L"им", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjNeut_oe_ogo_Iym", 2, 0, {L"ое", L"ого", L"ому", L"ое", L"ым", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgAdjNeutAnim_o_ogo", 1, 0, {L"о", L"ого", L"ому", L"ого", L"им", L"ом"}, 0b000000, 0b000000, false, {}},
    {"DeclSgRefl_ayasya_eysya", 4, 0, {L"аяся", L"ейся", L"ейся", L"аяся", L"ейся", L"ейся"}, 0b000000, 0b000000, false, {}},
    {"DeclSgRefl_eesya_egosya", 4, 0, {L"ееся", L"егося", L"емуся", L"ееся", L"имся", L"емся"}, 0b000000, 0b000000, false, {}},
    {"DeclSgRefl_iysya_egosya", 4, 0, {L"ийся", L"егося", L"емуся", L"ийся", L"имся", L"емся"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_a_0", 1, 0, {L"а", L"", L"ам", L"а", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_a_ev", 1, 0, {L"а", L"ев", L"ам", L"а", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_a_ov", 1, 0, {L"а", L"ов", L"ам", L"а", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_i_0", 1, 0, {L"и", L"", L"ам", L"и", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_i_ey", 1, 0, {L"и", L"ей", L"ам", L"и", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_i_ov", 1, 0, {L"и", L"ов", L"ам", L"и", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_jgi_eg", 3, 0, {L"ьги", L"ег", L"ьгам", L"ьги", L"ьгами", L"ьгах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_jki_ek", 3, 0, {L"ьки", L"ек", L"ькам", L"ьки", L"ьками", L"ьках"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_jma_em", 3, 0, {L"ьма", L"ем", L"ьмам", L"ьма", L"ьмами", L"ьмах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_jmy_em", 3, 0, {L"ьмы", L"ем", L"ьмам", L"ьмы", L"ьмами", L"ьмах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_jtsa_ets", 3, 0, {L"ьца", L"ец", L"ьцам", L"ьца", L"ьцами", L"ьцах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_ki_ek", 2, 0, {L"ки", L"ек", L"кам", L"ки", L"ками", L"ках"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_ki_ok", 2, 0, {L"ки", L"ок", L"кам", L"ки", L"ками", L"ках"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_la_el", 2, 0, {L"ла", L"ел", L"лам", L"ла", L"лами", L"лах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_la_ol", 2, 0, {L"ла", L"ол", L"лам", L"ла", L"лами", L"лах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_ly_el", 2, 0, {L"лы", L"ел", L"лам", L"лы", L"лами", L"лах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_ly_ol", 2, 0, {L"лы", L"ол", L"лам", L"лы", L"лами", L"лах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_na_en", 2, 0, {L"на", L"ен", L"нам", L"на", L"нами", L"нах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_na_on", 2, 0, {L"на", L"он", L"нам", L"на", L"нами", L"нах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_ny_en", 2, 0, {L"ны", L"ен", L"нам", L"ны", L"нами", L"нах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_ra_er", 2, 0, {L"ра", L"ер", L"рам", L"ра", L"рами", L"рах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_tsa_ets", 2, 0, {L"ца", L"ец", L"цам", L"ца", L"цами", L"цах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_y_0", 1, 0, {L"ы", L"", L"ам", L"ы", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_y_ev", 1, 0, {L"ы", L"ев", L"ам", L"ы", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_y_let", 1, 0, {L"ы", L"лет", L"ам", L"ы", L"ами", L"ах"}, 0b000000, 0b000010, false, {}},
    {"DeclPl_y_ov", 1, 0, {L"ы", L"ов", L"ам", L"ы", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_yki_ek", 3, 0, {L"йки", L"ек", L"йкам", L"йки", L"йками", L"йках"}, 0b000000, 0b000000, false, {}},
    {"DeclPl_ytsa_its", 3, 0, {L"йца", L"иц", L"йцам", L"йца", L"йцами", L"йцах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_a_0", 1, 0, {L"а", L"", L"ам", L"", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_a_ey", 1, 0, {L"а", L"ей", L"ам", L"ей", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_a_ov", 1, 0, {L"а", L"ов", L"ам", L"ов", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_e_0", 1, 0, {L"е", L"", L"ам", L"", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_i_0", 1, 0, {L"и", L"", L"ам", L"", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_i_ey", 1, 0, {L"и", L"ей", L"ам", L"ей", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_i_ov", 1, 0, {L"и", L"ов", L"ам", L"ов", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_jki_ek", 3, 0, {L"ьки", L"ек", L"ькам", L"ек", L"ьками", L"ьках"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_ki_ek", 2, 0, {L"ки", L"ек", L"кам", L"ек", L"ками", L"ках"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_ki_ok", 2, 0, {L"ки", L"ок", L"кам", L"ок", L"ками", L"ках"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_ry_er", 2, kYoToYeInStem, {L"ры", L"ер", L"рам", L"ер", L"рами", L"рах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_tsy_ets", 2, 0, {L"цы", L"ец", L"цам", L"ец", L"цами", L"цах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_y_0", 1, 0, {L"ы", L"", L"ам", L"", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_y_ev", 1, 0, {L"ы", L"ев", L"ам", L"ев", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_y_ov", 1, 0, {L"ы", L"ов", L"ам", L"ов", L"ами", L"ах"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAnim_yki_ek", 3, 0, {L"йки", L"ек", L"йкам", L"ек", L"йками", L"йках"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_i_ev", 1, 0, {L"и", L"ев", L"ям", L"и", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_i_ey_Ijmi", 1, 0, {L"и", L"ей", L"ям", L"и", L"ьми", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_i_ey_Iyami", 1, 0, {L"и", L"ей", L"ям", L"и", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_i_j", 1, 0, {L"и", L"ь", L"ям", L"и", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_i_y", 1, 0, {L"и", L"й", L"ям", L"и", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_ji_ey", 2, 0, {L"ьи", L"ей", L"ьям", L"ьи", L"ьями", L"ьях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_jya_ey", 2, 0, {L"ья", L"ей", L"ьям", L"ья", L"ьями", L"ьях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_jya_iy", 2, 0, {L"ья", L"ий", L"ьям", L"ья", L"ьями", L"ьях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_li_elj", 2, 0, {L"ли", L"ель", L"лям", L"ли", L"лями", L"лях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_ni_en", 2, 0, {L"ни", L"ен", L"ням", L"ни", L"нями", L"нях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_ni_enj", 2, 0, {L"ни", L"ень", L"ням", L"ни", L"нями", L"нях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_ni_onj", 2, 0, {L"ни", L"онь", L"ням", L"ни", L"нями", L"нях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_ya_ev", 1, 0, {L"я", L"ев", L"ям", L"я", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_ya_ey", 1, 0, {L"я", L"ей", L"ям", L"я", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoft_ya_y", 1, 0, {L"я", L"й", L"ям", L"я", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_i_ev", 1, 0, {L"и", L"ев", L"ям", L"ев", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_i_ey_Ijmi", 1, 0, {L"и", L"ей", L"ям", L"ей", L"ьми", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_i_ey_Iyami", 1, 0, {L"и", L"ей", L"ям", L"ей", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_i_j", 1, 0, {L"и", L"ь", L"ям", L"ь", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_i_y", 1, 0, {L"и", L"й", L"ям", L"й", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_ji_ey", 2, 0, {L"ьи", L"ей", L"ьям", L"ей", L"ьями", L"ьях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_jya_ey", 2, 0, {L"ья", L"ей", L"ьям", L"ей", L"ьями", L"ьях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_ni_en", 2, 0, {L"ни", L"ен", L"ням", L"ен", L"нями", L"нях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_ya_ev", 1, 0, {L"я", L"ев", L"ям", L"ев", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlSoftAnim_ya_ey", 1, 0, {L"я", L"ей", L"ям", L"ей", L"ями", L"ях"}, 0b000000, 0b000000, false, {}},
    {"DeclPlAdj_0_kh", 0, 0, {L"", L"х", L"м", L"", L"ми", L"х"}, 0b000000, 0b000000, true, L"х"},
    {"DeclPlAdj_e_kh", 1, 0, {L"е", L"х", L"м", L"е", L"ми", L"х"}, 0b000000, 0b000000, true, L"х"},
    {"DeclPlAdj_ji_ikh", 2, 0, {L"ьи", L"их", L"им", L"ьи", L"ими", L"их"}, 0b000000, 0b000000, true, L"их"},
    {"DeclPlAdjAnim_i_ikh", 1, 0, {L"и", L"их", L"им", L"их", L"ими", L"их"}, 0b000000, 0b000000, false, {}},
    {"DeclPlRefl_iesya_ikhsya", 4, 0, {L"иеся", L"ихся", L"имся", L"иеся", L"имися", L"ихся"}, 0b000000, 0b000000, false, {}},
    {"DeclNumBoth", 1, 0, {L"а", L"оих", L"оим", L"а", L"оими", L"оих"}, 0b000000, 0b000000, false, {}},
    {"DeclNumCollective", 1, 0, {L"о", L"ых", L"ым", L"ых", L"ыми", L"ых"}, 0b000000, 0b000000, false, {}},
    {"DeclNumCollectiveTwoThree", 1, 0, {L"е", L"их", L"им", L"их", L"ими", L"их"}, 0b000000, 0b000000, false, {}},
    {"DeclNumEight", 3, 0, {L"емь", L"ьми", L"ьми", L"емь", L"емью", L"ьми"}, 0b000000, 0b000000, false, {}},
    {"DeclNumForty", 0, 0, {L"", L"а", L"а", L"", L"а", L"а"}, 0b000000, 0b000000, false, {}},
    {"DeclNumFour", 1, 0, {L"е", L"ех", L"ем", L"е", L"ьмя", L"ех"}, 0b000000, 0b000000, false, {}},
    {"DeclNumHundredNinety", 1, 0, {L"о", L"а", L"а", L"о", L"а", L"а"}, 0b000000, 0b000000, false, {}},
    {"DeclNumOne", 2, 0, {L"ин", L"ного", L"ному", L"ного", L"ним", L"ном"}, 0b000000, 0b000000, false, {}},
    {"DeclPronMy", 1, 0, {L"й", L"его", L"ему", L"й", L"им", L"ем"}, 0b000000, 0b000000, true, L"его"},
    {"DeclPronSelf", 3, 0, {L"ебя", L"ебя", L"ебе", L"ебя", L"обой", L"ебе"}, 0b000000, 0b000000, false, {}},
    {"DeclPronYourOrOwn", 1, 0, {L"й", L"его", L"ему", L"й", L"им", L"ем"}, 0b000000, 0b000000, true, L"его"},
};
// clang-format on

static_assert(std::size(kParadigms) == kParadigmCount);

} // namespace

std::span<const ParadigmDef> ParadigmTable()
{
    return kParadigms;
}

const ParadigmDef& GetParadigm(Paradigm paradigm)
{
    return kParadigms[static_cast<std::size_t>(paradigm)];
}

namespace {

// The stem's first `stemLength` characters of the word and the ending, made in one piece; its one
// named result is built in the caller's place (wxString has no move: a second return path would
// copy it).
wxString StemAndEnding(const wxString& word, std::size_t stemLength, std::wstring_view ending,
                       bool yoToYe)
{
    wxString result;
    result.reserve(stemLength + ending.size());
    result.append(word.wx_str(), stemLength);
    if (yoToYe)
        result.Replace(L"ё", L"е");
    result.append(ending.data(), ending.size());
    return result;
}

} // namespace

wxString ApplyParadigm(Paradigm paradigm, const wxString& word, GrammaticalCase grammaticalCase,
                       Animacy animacy)
{
    if (paradigm >= Paradigm::None)
        return word;
    const ParadigmDef& def = GetParadigm(paradigm);
    const int c = static_cast<int>(grammaticalCase);
    const bool known = c >= 1 && c <= 6;
    const unsigned bit = known ? 1u << (c - 1) : 0u;
    if (def.keepWordMask & bit)
        return word;
    if (def.flags & kWholeWordMember) {
        if (!known)
            return word;
        const std::wstring_view form = def.forms[c - 1];
        return wxString(form.data(), form.size());
    }
    if (def.wholeFormMask & bit) {
        const std::wstring_view form = def.forms[c - 1];
        return wxString(form.data(), form.size());
    }
    const std::size_t length = word.length();
    const std::size_t stemLength = length > def.cut ? length - def.cut : 0;
    std::wstring_view ending;
    if (known) {
        ending = def.forms[c - 1];
        if (c == 4 && def.takesAnimacy && animacy != Animacy::Inanimate)
            ending = def.animateAccusative;
    }
    // A case that ends as the nominative does is the word as typed when the word is this
    // member's nominative: the tables spell their endings without ё, the typed word keeps its
    // own (лёд, огонёк in the accusative).
    if (known && c != 1 && ending == def.forms[0]) {
        const std::wstring_view tail = View(word).substr(stemLength);
        const auto sameBesideYo = [](wchar_t typed, wchar_t table) {
            return (typed == L'ё' ? L'е' : typed) == table;
        };
        if (std::ranges::equal(tail, def.forms[0], sameBesideYo))
            return word;
    }
    return StemAndEnding(word, stemLength, ending, (def.flags & kYoToYeInStem) != 0);
}

} // namespace varek::declension
