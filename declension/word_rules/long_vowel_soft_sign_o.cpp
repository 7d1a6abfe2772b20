// The ending tables of words of five letters or more in ь and о.

#include "declension/word_rules/long_vowel_rules.h"

namespace varek::declension {

namespace {

using enum Paradigm;

// Words in ь: feminine nouns of the third declension (радость, лошадь), masculine nouns with a
// soft stem (учитель, король), masculine nouns that drop the vowel of the last syllable
// (камень, огонь, ноготь), numerals (шесть, двадцать, восемь) and infinitives, which stay as
// they are (делать). Non-letters second or third from the end stop the search.
// clang-format off
constexpr VowelRule kLongSoftSignRules[] = {
    {L"бь вь ^[р]ковь дь ажь ежь ожь ёжь зь аль ^[бвгдзимпрстфш]ель бель вель гель дель "
     L"зель иель мель пель рель сель ^[аия]тель =о*итель фель шель дриль озоль соль "
     L"фоль холь ыль эль сль пермь нь юмень ^[аоу]рень [еиоы]пь тварь ерь хворь голень "
     L"бедень лутень ажень темень тепень печень "
     L"урь сь ечать плеть треть ечеть еготь якоть плоть опоть ехоть ихоть охоть рть сть "
     L"уть фть рфь ечь очь ашь ешь ошь ушь ьшь лщь ощь",
     Out(DeclSgFemSoft_j_i_Ijyu, kFeminine)},
    {L"ждь елудь ндаль апаль враль ахаль бль абель юбель евель игель изель нзель хмель "
     L"апель мпель ьпель прель ррель исель ксель псель рсель ссель офель ашель обиль "
     L"евиль квиль шпиль итиль нтиль стиль дфиль офиль йль кль лль мль оль пль уль выль "
     L"тыль юль яль ясень етень истень рь агерь евень ьшень",
     Out(DeclSgMasc_j_ya, kMasculine)},
    {L"ь олубь рвь дв[ае]дь вождь рзь князь итязь обель едель ниель трель амиль оболь "
     L"ороль олень юлень аварь адарь ндарь ударь екарь икарь окарь инарь есарь исарь "
     L"атарь етарь старь ахарь ыцарь зверь егерь егирь игорь прь одырь хмырь упырь "
     L"атырь стырь арась осось =тесть =гость",
     Out(DeclSgMascAnim_jy_ya, kMasculine, kAnimate)},
    {L"^[бвджзлмнпрстфчшщ]ь ^[ору]бь [пс]вь ^[опрсту]вь ^[аежзоруьяё]дь ёдь жь "
     L"^[аеиоряё]зь ёзь [гджзнртфхцчшщъь]ль ёль мь [бвгджийклмн]нь ^[абвгдежзийклмно]нь "
     L"пь [ьэюяё]рь ^[абеиопухыьэюяё]рь [бвгджзйклмнпрст]сь [фхцчшщъыьэюяё]сь ть фь чь "
     L"шь щь",
     kUnchanged},
    {L"бень вень день жень зень амень емень орень итень ртень плетень речень учень "
     L"тевень",
     Out(DeclSgMasc_enj_nya, kMasculine)},
    {L"воздь руздь иваль мень овырь",
     Out(DeclSgMascAnim_jy_ya, kMasculine)},
    {L"оготь окоть омоть апоть",
     Out(DeclSgMasc_otj_tya, kMasculine)},
    {L"дцать =шесть ять",
     Out(DeclSgFemSoft_j_i_Ijyu, kPlural)},
    {L"стень ршень",
     Out(DeclSgMascAnim_enj_nya, kMasculine)},
    {L"ротень утень епень",
     Out(DeclSgMascAnim_enj_nya, kMasculine, kAnimate)},
    {L"арень =урень",
     Out(DeclSgMascAnim_enj_nya, kMasculine, kAnimate)},
    {L"[ья]дь гуль",
     Out(DeclSgFemSoft_j_i_Ijyu, kFeminine, kAnimate)},
    {.patterns = L"овать",
     .then = Out(DeclSgFemSoft_j_i_Ijyu, kFeminine),
     .test = RowTest::FirstLetter,
     .text = L"к",
     .otherwise = kUnchanged},
    {L"арь",
     Out(DeclSgMasc_j_ya, kFeminine)},
    {L"барь",
     Out(DeclSgMascAnim_jy_ya, kFeminine, kAnimate)},
    {L"огонь",
     Out(DeclSgMasc_onj_nya, kMasculine)},
    {.patterns = L"рень",
     .then = Out(DeclSgMasc_j_ya, kMasculine),
     .test = RowTest::FirstLetter,
     .text = L"к",
     .otherwise = Out(DeclSgMascAnim_enj_nya, kMasculine, kAnimate)},
    {L"осемь",
     Out(DeclNumEight, kPlural)},
    {L"уголь",
     Out(DeclSgMasc_olj_lya, kMasculine, kInanimate)},
    {L"иль",
     Out(DeclSgFemSoft_j_i_Ijyu, kMasculine)},
    {L"сподь",
     Out(DeclSgMascAnim_j_a, kMasculine, kAnimate)},
    {.patterns = L"ковь",
     .then = Out(DeclSgFemSoft_ovj_vi),
     .test = RowTest::FirstLetter,
     .text = L"ц",
     .otherwise = Out(DeclSgFemSoft_j_i_Ijyu)},
    {L"=рковь",
     Out(DeclSgFemSoft_j_i_Ijyu)},
};
// clang-format on

// Words in о: neuter nouns (место, зеркало), indeclinable neuter nouns that keep their form
// but are reported neuter (пальто, казино), the collective numerals (пятеро), девяносто, никто
// and ничто. "тристо" and "четыресто" are declined as триста and четыреста. Every row writes a
// gender; no row writes the animacy.
// clang-format off
constexpr VowelRule kLongORules[] = {
    {L"жево рево [злнст]иво [гл]ово ство лаго тадо ездо людо лезо лако евко леко "
     L"сико чико локо ерко ёрко йско яско отко ятко [аеио]чко [иоыю]шко [вгкпрхцч]ало "
     L"бло ягло [аеиы]дло дело мело чело [бвдзмнпртчш]ило ойло екло епло опло упло рло "
     L"[аеиуы]сло итло ахло ышло рыло еяло еймо [рс]ьмо льмо авно евно удно [влтш]ено "
     L"узно окно укно амно умно упно ерно отно ятно есто ебро обро авро едро ядро "
     L"зеро утро лесо росо лато шето лото пыто иэхо юэхо евцо ивцо овцо мецо тецо ьецо "
     L"енцо инцо ясцо льцо лечо",
     Out(DeclSgNeut_o_a_Iom, kNeuter)},
    {L"рико ^[йь]мо ^[вдезкмпрт]но ^[аекносчыь]то анто льто абло плато льдо ерцо евро",
     Out(Paradigm::None, kNeuter)},
    {L"тверо емеро ьмеро стеро ятеро",
     Out(DeclNumCollective, kNeuter)},
    {L"аново ерово",
     Out(DeclSgNeut_o_a_Iym, kNeuter)},
    {L"=никто",
     Out(DeclPronNobody, kNeuter)},
    {L"=ничто",
     Out(DeclPronNothing, kNeuter)},
    {L"=четыресто",
     Out(DeclNumFourHundred, kPlural)},
    {L"=тристо",
     Out(DeclNumThreeHundred, kPlural)},
    {L"=девяносто",
     Out(DeclNumHundredNinety, kPlural)},
};
// clang-format on

} // namespace

const VowelTable& LongVowelTableSoftSign()
{
    static const VowelTable table(kLongSoftSignRules, {2, 3});
    return table;
}

wxString ClassifyLongSoftSign(const wxString& word, GrammaticalCase grammaticalCase,
                              GenderCode& gender, Animacy& animacy)
{
    return LongVowelTableSoftSign().Classify(word, grammaticalCase, gender, animacy);
}

const VowelTable& LongVowelTableO()
{
    static const VowelTable table(kLongORules);
    return table;
}

wxString ClassifyLongO(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       Animacy& animacy)
{
    return LongVowelTableO().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
