// The ending tables of words of five letters or more in а and я.

#include "declension/word_rules/long_vowel_rules.h"

namespace varek::declension {

namespace {

using enum Paradigm;

// Words in а: feminine nouns of the а-declension, plurals of neuter and masculine nouns
// (стада, города, директора), the numerals триста and четыреста and masculine nouns in а
// (юноша, коллега). A hyphen, a digit or a capital second or third from the end stops the
// search; further left it matches any ^[…] and *.
// clang-format off
constexpr VowelRule kLongARules[] = {
    {L"=права слова дрова бства вства дства ества йства мства нства рства сства тства "
     L"фства ьства блага стада незда нёзда блюда глаза ойска ывала угала екала ркала "
     L"ачала очала учела убила авила узила елила рнила ерила етила верла горла вёрла "
     L"дышла деяла лейма на олена амёна озера озёра ебеса удеса елеса олеса олёса ьжата "
     L"врата олота орота места опыта орыта жилища",
     Out(DeclPl_a_0, kPlural)},
    {L"елоба олоба ёлоба ороба укава ужева узова рнова трова снега ерега стога круга "
     L"мчуга оезда овода олода рмоза блака шелка пуска тойла окола ерема корма ьмена "
     L"омера ечера дреса олоса рпуса цвета счета порта",
     Out(DeclPl_a_ov, kPlural)},
    {L"[аеийоуъыьэюяё]а ^[аежйлморуыьё]ба ^[аеийклнортчшяё]ва ёва ^[аезийлмноруыьюяё]га "
     L"ёга [дкмпстфхцчшщъыэ]да ёда ^[аденоряё]жа ёжа [яё]за ^[аеноруьюяё]за [гкфхщъэ]ка "
     L"ёка [вгжзмнфхцчщъьэю]ла ёла [бдкнпсуцщъы]ма [юяё]ма [бгфхцчщъыьэ]на па "
     L"[жзлнсцчшщъьэ]ра ^[аеикморстуыяё]са [бвгджзлмцщъэ]та ёта фа ха ца ча "
     L"[бгджзлмсфхцчшщъэ]ша ёша ^[аил]ща",
     kUnchanged},
    {L"а [аджзийлмнопсушюя]на вна ^[лм]ена лена ^[аеиь]мена кна рна тна ёна "
     L"[аелмопруья]па [аеимопрь]фа",
     Out(DeclSgFem_a_y_Ioy, kFeminine)},
    {L"седла сёдла сопла масла весла месла ресла числа русла мысла вёсла мёсла",
     Out(DeclPl_la_el, kPlural)},
    {L"зяева спода ежата вчата лчата учата ята",
     Out(DeclPlAnim_a_0, kPlural, kAnimate)},
    {L"жа ача еча яча ша ща",
     Out(DeclSgFem_a_i_Iey, kFeminine)},
    {L"ребра рёбра бедра ведра бёдра вёдра",
     Out(DeclPl_ra_er, kPlural)},
    {L"ревна рёвна зерна зёрна лотна пятна",
     Out(DeclPl_na_en, kPlural)},
    {L"га нжа нджа спожа ка [аеиосуьюя]ха аща",
     Out(DeclSgFem_a_i_Ioy, kFeminine)},
    {L"ерева лтера стера ссора",
     Out(DeclPlAnim_a_ov, kPlural, kAnimate)},
    {L"ллега ядька вша",
     Out(DeclSgFem_a_i_Ioy, kMasculine, kAnimate)},
    {L"апаша юноша",
     Out(DeclSgFem_a_i_Iey, kMasculine, kAnimate)},
    {.patterns = L"опила овеса",
     .then = Out(DeclPl_a_0, kPlural),
     .test = RowTest::FirstLetter,
     .text = L"с",
     .otherwise = Out(DeclSgFem_a_y_Ioy, kFeminine)},
    {L"текла тёкла",
     Out(DeclPl_la_ol, kPlural)},
    {L"хлеба греба",
     Out(DeclPl_a_ov, kFeminine)},
    {L"пша",
     Out(DeclSgFem_a_i_Ioy, kMasculine)},
    {L"нца",
     Out(DeclPl_a_ev, kPlural)},
    {L"ица",
     Out(DeclSgFem_a_y_Iey, kFeminine, kAnimate)},
    {L"дца",
     Out(DeclPl_tsa_ets, kPlural)},
    {L"ьца",
     Out(DeclPl_jtsa_ets, kPlural)},
    {.patterns = L"ерста",
     .then = Out(DeclPl_a_ov, kPlural, kInanimate),
     .test = RowTest::FirstLetter,
     .text = L"п",
     .otherwise = Out(DeclSgFem_a_y_Ioy, kFeminine)},
    {L"риста",
     Out(DeclNumThreeHundred, kPlural)},
    {L"реста",
     Out(DeclNumFourHundred, kPlural)},
    {L"ветра",
     Out(DeclPl_a_ov, kPlural, kInanimate)},
    {L"овора",
     Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"ктора",
     .then = Out(DeclPlAnim_a_ov, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"д",
     .otherwise = Out(DeclPl_a_ov, kPlural)},
    {L"локна",
     Out(DeclPl_na_on, kPlural)},
    {.patterns = L"=*емена",
     .then = Out(Paradigm::None, kPlural),
     .test = RowTest::GenitiveOfWord,
     .text = L"семена",
     .otherwise = Out(DeclPl_a_0, kPlural),
     .extra = L"емян"},
    {L"исьма",
     Out(DeclPl_jma_em, kPlural)},
    {L"дулла",
     Out(DeclSgFem_a_y_Ioy, kMasculine, kAnimate)},
    {L"шка",
     Out(DeclSgFem_a_i_Ioy, kFeminine, kAnimate)},
    {.patterns = L"душка",
     .then = Out(DeclSgFem_a_i_Ioy, kMasculine, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"д",
     .otherwise = Out(DeclSgFem_a_i_Ioy, kFeminine, kAnimate)},
    {L"орожа",
     Out(DeclPlAnim_a_ey, kPlural, kAnimate)},
    {.patterns = L"орода",
     .then = Out(DeclPl_a_ov, kPlural),
     .test = RowTest::FirstLetter,
     .text = L"г",
     .otherwise = Out(DeclSgFem_a_y_Ioy, kFeminine)},
};
// clang-format on

// Words in я: feminine nouns in ия, ья, ля, ня, ря and ея, plurals in ия and ья (здания,
// братья), neuter nouns in мя (время), feminine adjectives in ая and яя, and the reflexive
// participles in щийся, щаяся, щееся, щиеся. Non-letters second or third from the end stop the
// search, as for а.
// clang-format off
constexpr VowelRule kLongYaRules[] = {
    {L"[гжпфхц]ия ф*бия иквия атвия дия зия кия лия мия мания пания рания итания френия "
     L"линия олния гония лония мония рония тония фония ерния рия сия ^[аеисыя]тия атия "
     L"етия ития ^[аер]стия =*естия ытия ятия",
     Out(DeclSgFem_ya_i_Di, kFeminine)},
    {L"я чадия ледия ездия годия рудия разия делия жилия силия зумия брания шария верия "
     L"ласия жатия чатия ветия летия жития бытия иятия лятия нятия пятия ъятия",
     Out(DeclPlSoft_ya_y, kPlural)},
    {L"^[адезийлмнрстуья]я [еийоуф]ая [аъыьэюяё]ая дя ея зя [еийоу]ия [ашщъыьэюяё]ия йя "
     L"[яё]ля ^[абвеиклмопуфюяё]ля мя [бклнфцчщъ]ня [эюяё]ня ^[део]ря ся тя уя "
     L"[геийкоухц]ья [ашщъыьэюяё]ья яя",
     kUnchanged},
    {L"ребья ревья здья одья олья улья ылья комья венья ленья пья ерья лосья мотья "
     L"истья очья учья",
     Out(DeclPlSoft_ya_ev, kPlural)},
    {L"[джзлмнпрстхцчш]ея тезя ля ня ря леся уся стя руя туя шуя ья",
     Out(DeclSgFem_ya_i_De, kFeminine)},
    {L"думья денья ченья линья астья естья ястья вчья ечья ичья лчья",
     Out(DeclPlSoft_jya_iy, kPlural)},
    {L"нделя кселя уфеля ополя агеря якоря",
     Out(DeclPlSoft_ya_ey, kPlural)},
    {L"банья канья сья ретья",
     Out(DeclSgFem_ya_ey, kFeminine)},
    {L"бья вья жья дилья",
     Out(DeclSgFem_ya_ey, kPlural)},
    {L"[бвгдзклмнпрстх]ая ужая цая ьшая",
     Out(DeclSgAdjFem_aya_oy, kFeminine)},
    {L"новья мужья зья",
     Out(DeclPlSoftAnim_jya_ey, kPlural, kAnimate)},
    {L"одя едуля апуля",
     Out(DeclSgFem_ya_i_De, kMasculine, kAnimate)},
    {L"агния вгения лерия",
     Out(DeclSgFem_ya_i_Di, kFeminine, kAnimate)},
    {L"мовья ратья",
     Out(DeclPlSoftAnim_ya_ev, kPlural, kAnimate)},
    {L"латья зятья",
     Out(DeclPlSoftAnim_ya_ev, kPlural)},
    {L"шиеся щиеся",
     Out(DeclPlRefl_iesya_ikhsya, kPlural)},
    {L"шееся щееся",
     Out(DeclSgRefl_eesya_egosya, kNeuter)},
    {L"шаяся щаяся",
     Out(DeclSgRefl_ayasya_eysya, kFeminine)},
    {L"шийся щийся",
     Out(DeclSgRefl_iysya_egosya, kMasculine)},
    {L"амя емя",
     Out(DeclSgNeut_ya_eni, kNeuter)},
    {L"ая ицая",
     Out(DeclSgAdjFem_aya_ey, kFeminine)},
    {L"няя",
     Out(DeclSgAdjFem_yaya_ey, kFeminine)},
    {L"ружья",
     Out(DeclPlSoft_jya_ey, kPlural)},
    {L"судья",
     Out(DeclSgFem_ya_i_De, kMasculine)},
    {L"уля",
     Out(DeclSgFem_ya_i_De, kFeminine, kAnimate)},
    {L"ителя",
     Out(DeclPlSoftAnim_ya_ey, kPlural, kAnimate)},
};
// clang-format on

} // namespace

const VowelTable& LongVowelTableA()
{
    static const VowelTable table(kLongARules, {2, 3});
    return table;
}

wxString ClassifyLongA(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       Animacy& animacy)
{
    return LongVowelTableA().Classify(word, grammaticalCase, gender, animacy);
}

const VowelTable& LongVowelTableYa()
{
    static const VowelTable table(kLongYaRules, {2, 3});
    return table;
}

wxString ClassifyLongYa(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongVowelTableYa().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
