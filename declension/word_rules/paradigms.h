#pragma once

// The inflection paradigms: every declension pattern the classifiers choose from, kept as one
// table of constants (paradigms.cpp) and applied by one routine.

#include "declension/declension_codes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

// One member per declension pattern, in the order of the table in paradigms.cpp. Names give the
// number (Sg, Pl), the class, Anim where the accusative always equals the genitive, then the
// nominative and genitive endings in Latin letters (0 = no ending) and, where two would clash,
// one more ending marked D (dative), A (accusative), I (instrumental) or P (prepositional).
enum class Paradigm : std::uint8_t {
    DeclNounChrist,
    DeclNumEightHundred,
    DeclNumEighty,
    DeclNumFifty,
    DeclNumFiveHundred,
    DeclNumFourHundred,
    DeclNumNineHundred,
    DeclNumSevenHundred,
    DeclNumSeventy,
    DeclNumSixHundred,
    DeclNumSixty,
    DeclNumThree,
    DeclNumThreeHundred,
    DeclNumTwo,
    DeclNumTwoHundred,
    DeclPronAll,
    DeclPronHe,
    DeclPronNobody,
    DeclPronNothing,
    DeclPronShe,
    DeclPronThey,
    DeclPronWe,
    DeclPronWhat,
    DeclPronWho,
    DeclPronYouPl,
    DeclPronYouSg,
    DeclSgMasc_0_a_Iem,
    DeclSgMasc_0_a_Iom,
    DeclSgMasc_0_a_Iym,
    DeclSgMasc_ed_jda,
    DeclSgMasc_ek_jka,
    DeclSgMasc_ek_ka,
    DeclSgMasc_ek_yka,
    DeclSgMasc_el_la,
    DeclSgMasc_em_yma,
    DeclSgMasc_en_jna,
    DeclSgMasc_enj_nya,
    DeclSgMasc_er_ra,
    DeclSgMasc_es_sa,
    DeclSgMasc_ets_jtsa_Ijtsem,
    DeclSgMasc_ets_jtsa_Ijtsom,
    DeclSgMasc_ets_tsa_Itsem,
    DeclSgMasc_ets_tsa_Itsom,
    DeclSgMasc_ey_jya,
    DeclSgMasc_j_ya,
    DeclSgMasc_ob_ba,
    DeclSgMasc_ok_ka,
    DeclSgMasc_ol_la,
    DeclSgMasc_olj_lya,
    DeclSgMasc_on_na,
    DeclSgMasc_onj_nya,
    DeclSgMasc_or_ra,
    DeclSgMasc_ot_ta,
    DeclSgMasc_otj_tya,
    DeclSgMasc_ov_va,
    DeclSgMasc_y_ya_Pe,
    DeclSgMasc_y_ya_Pi,
    DeclSgMascAnim_0_a_Iem,
    DeclSgMascAnim_0_a_Iom,
    DeclSgMascAnim_0_a_Iym,
    DeclSgMascAnim_ek_jka,
    DeclSgMascAnim_ek_ka,
    DeclSgMascAnim_el_la,
    DeclSgMascAnim_en_na,
    DeclSgMascAnim_enj_nya,
    DeclSgMascAnim_er_ra,
    DeclSgMascAnim_ets_jtsa_Ijtsem,
    DeclSgMascAnim_ets_jtsa_Ijtsom,
    DeclSgMascAnim_ets_tsa_Itsem,
    DeclSgMascAnim_ets_tsa_Itsom,
    DeclSgMascAnim_ets_ytsa_Iytsem,
    DeclSgMascAnim_ets_ytsa_Iytsom,
    DeclSgMascAnim_ev_jva,
    DeclSgMascAnim_ey_jya,
    DeclSgMascAnim_j_a,
    DeclSgMascAnim_jy_ya,
    DeclSgMascAnim_ok_ka,
    DeclSgMascAnim_ol_la,
    DeclSgMascAnim_or_ra,
    DeclSgMascAnim_y_ya,
    DeclSgMascAnim_yats_ytsa,
    DeclSgFem_a_i_Iey,
    DeclSgFem_a_i_Ioy,
    DeclSgFem_a_oy,
    DeclSgFem_a_y_Iey,
    DeclSgFem_a_y_Ioy,
    DeclSgFem_ya_ey,
    DeclSgFem_ya_i_De,
    DeclSgFem_ya_i_Di,
    DeclSgFemSoft_j_eni,
    DeclSgFemSoft_j_eri,
    DeclSgFemSoft_j_i_Iem,
    DeclSgFemSoft_j_i_Ijyu,
    DeclSgFemSoft_ovj_vi,
    DeclSgFemSoft_ozhj_zhi,
    DeclSgNeut_e_a,
    DeclSgNeut_e_i,
    DeclSgNeut_e_ya_Pe,
    DeclSgNeut_e_ya_Pi,
    DeclSgNeut_o_a_Iom,
    DeclSgNeut_o_a_Iym,
    DeclSgNeut_ya_eni,
    DeclSgAdjFem_aya_ey,
    DeclSgAdjFem_aya_oy,
    DeclSgAdjFem_yaya_ey,
    DeclSgAdjMasc_0_ego,
    DeclSgAdjMasc_0_ogo,
    DeclSgAdjMasc_ey_ego,
    DeclSgAdjMasc_iy_ego,
    DeclSgAdjMasc_iy_jego,
    DeclSgAdjMasc_iy_ogo,
    DeclSgAdjMasc_ot_ogo,
    DeclSgAdjMasc_oy_ogo_Iim,
    DeclSgAdjMasc_oy_ogo_Iym,
    DeclSgAdjMasc_yy_ogo,
    DeclSgAdjMascAnim_0_ogo,
    DeclSgAdjMascAnim_ot_ogo,
    DeclSgAdjNeut_e_ego,
    DeclSgAdjNeut_ee_ego,
    DeclSgAdjNeut_ie_ego,
    DeclSgAdjNeut_o_ogo_Iem,
    DeclSgAdjNeut_o_ogo_Iim,
    DeclSgAdjNeut_oe_ogo_Iim,
    DeclSgAdjNeut_oe_ogo_Iym,
    DeclSgAdjNeutAnim_o_ogo,
    DeclSgRefl_ayasya_eysya,
    DeclSgRefl_eesya_egosya,
    DeclSgRefl_iysya_egosya,
    DeclPl_a_0,
    DeclPl_a_ev,
    DeclPl_a_ov,
    DeclPl_i_0,
    DeclPl_i_ey,
    DeclPl_i_ov,
    DeclPl_jgi_eg,
    DeclPl_jki_ek,
    DeclPl_jma_em,
    DeclPl_jmy_em,
    DeclPl_jtsa_ets,
    DeclPl_ki_ek,
    DeclPl_ki_ok,
    DeclPl_la_el,
    DeclPl_la_ol,
    DeclPl_ly_el,
    DeclPl_ly_ol,
    DeclPl_na_en,
    DeclPl_na_on,
    DeclPl_ny_en,
    DeclPl_ra_er,
    DeclPl_tsa_ets,
    DeclPl_y_0,
    DeclPl_y_ev,
    DeclPl_y_let,
    DeclPl_y_ov,
    DeclPl_yki_ek,
    DeclPl_ytsa_its,
    DeclPlAnim_a_0,
    DeclPlAnim_a_ey,
    DeclPlAnim_a_ov,
    DeclPlAnim_e_0,
    DeclPlAnim_i_0,
    DeclPlAnim_i_ey,
    DeclPlAnim_i_ov,
    DeclPlAnim_jki_ek,
    DeclPlAnim_ki_ek,
    DeclPlAnim_ki_ok,
    DeclPlAnim_ry_er,
    DeclPlAnim_tsy_ets,
    DeclPlAnim_y_0,
    DeclPlAnim_y_ev,
    DeclPlAnim_y_ov,
    DeclPlAnim_yki_ek,
    DeclPlSoft_i_ev,
    DeclPlSoft_i_ey_Ijmi,
    DeclPlSoft_i_ey_Iyami,
    DeclPlSoft_i_j,
    DeclPlSoft_i_y,
    DeclPlSoft_ji_ey,
    DeclPlSoft_jya_ey,
    DeclPlSoft_jya_iy,
    DeclPlSoft_li_elj,
    DeclPlSoft_ni_en,
    DeclPlSoft_ni_enj,
    DeclPlSoft_ni_onj,
    DeclPlSoft_ya_ev,
    DeclPlSoft_ya_ey,
    DeclPlSoft_ya_y,
    DeclPlSoftAnim_i_ev,
    DeclPlSoftAnim_i_ey_Ijmi,
    DeclPlSoftAnim_i_ey_Iyami,
    DeclPlSoftAnim_i_j,
    DeclPlSoftAnim_i_y,
    DeclPlSoftAnim_ji_ey,
    DeclPlSoftAnim_jya_ey,
    DeclPlSoftAnim_ni_en,
    DeclPlSoftAnim_ya_ev,
    DeclPlSoftAnim_ya_ey,
    DeclPlAdj_0_kh,
    DeclPlAdj_e_kh,
    DeclPlAdj_ji_ikh,
    DeclPlAdjAnim_i_ikh,
    DeclPlRefl_iesya_ikhsya,
    DeclNumBoth,
    DeclNumCollective,
    DeclNumCollectiveTwoThree,
    DeclNumEight,
    DeclNumForty,
    DeclNumFour,
    DeclNumHundredNinety,
    DeclNumOne,
    DeclPronMy,
    DeclPronSelf,
    DeclPronYourOrOwn,
    None, // no paradigm: the word stays as it is
};

inline constexpr std::size_t kParadigmCount = static_cast<std::size_t>(Paradigm::None);

// The paradigm of a member's name ("DeclSgMasc_0_a_Iom", "None"), as data files name it.
std::optional<Paradigm> ParadigmNamed(std::string_view name);

enum ParadigmFlag : std::uint8_t {
    // The forms are whole words that replace the input; there is no cut.
    kWholeWordMember = 1,
    // Every ё of the stem becomes е (the capital Ё stays), for every case value.
    kYoToYeInStem = 2,
};

struct ParadigmDef {
    std::string_view name;
    std::uint8_t cut;   // final characters removed to get the stem (stem members)
    std::uint8_t flags; // ParadigmFlag bits
    // Ending appended to the stem, or the whole form, for the cases 1..6.
    std::array<std::wstring_view, 6> forms;
    // Bit c-1 set: the form of case c is the input word itself, unchanged and uncut.
    std::uint8_t keepWordMask;
    // Bit c-1 set: the form of case c is forms[c-1] alone, the stem discarded.
    std::uint8_t wholeFormMask;
    // The accusative follows the animacy argument: forms[3] when it is 0, this one otherwise.
    bool takesAnimacy;
    std::wstring_view animateAccusative;
};

// The whole family, indexed by Paradigm.
std::span<const ParadigmDef> ParadigmTable();

const ParadigmDef& GetParadigm(Paradigm paradigm);

// The form of the word for the case. Cases outside 1..6 give the stem (stem members) or the word
// unchanged (whole-word members); `animacy` matters only to members with takesAnimacy (non-zero
// is animate). Paradigm::None returns the word. Never fails, for any word, the empty one too.
wxString ApplyParadigm(Paradigm paradigm, const wxString& word, GrammaticalCase grammaticalCase,
                       Animacy animacy = Animacy::Inanimate);

} // namespace varek::declension
