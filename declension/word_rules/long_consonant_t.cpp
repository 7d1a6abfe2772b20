// The ending tables of words of five letters or more in т.

#include "declension/word_rules/long_consonant_classifiers.h"

namespace varek::declension {
namespace {

using enum Paradigm;

// Words in т, with the numerals пятьсот to девятьсот and пятьдесят to восемьдесят.
constexpr EndingRule kLongTeRows[] = {
    // ...ат
    {L"абат ибат йбат нбат обат фбат ават хват агат егат игат огат ндат рдат "
     L"удат леат азат изат гиат риат циат акат бкат дкат екат икат окат скат "
     L"ткат укат ыкат алат блат елат илат улат шлат амат гмат емат змат лмат "
     L"омат рмат тмат хмат шмат анат игнат енат инат онат рнат ипат арат брат "
     L"врат драт ерат ират мкрат орат ррат срат трат урат лсат нсат ссат атат "
     L"етат итат ктат нтат стат штат ьтат ифат сфат ьфат рхат",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ббат мбат робат рват легат негат идат лдат реат диат зиат ниат вокат "
     L"релат мулат имат ломат армат гнат ценат ннат опат дерат нерат крат "
     L"есат утат",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"игнат", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    {L"пират", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    // ...ет
    {L"абет ебет рбет тбет авет ивет овет рвет свет твет увет цвет ьвет ювет "
     L"агет егет нгет джет ежет ржет южет ззет изет озет юзет акет икет нкет "
     L"окет ркет скет укет шкет экет алет блет глет длет елет злет илет клет "
     L"млет олет плет слет тлет улет флет ылет амет бмет дмет емет змет омет "
     L"шмет анет гнет енет инет онет рнет юнет апет епет опет арет врет грет "
     L"дрет ерет крет орет прет ррет трет урет асет исет рсет ссет фсет атет "
     L"етет итет ктет нтет отет птет ртет стет штет ьтет афет офет уфет ацет "
     L"ицет нцет рцет ьцет ачет ечет очет счет тчет учет ычет ншет ошет",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"огет адет аскет оплет атлет ронет рюнет эстет речет", DeclSgMascAnim_0_a_Iom, kMasculine,
     kAnimate},
    {L"валет", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    // ...ёт
    {L"алёт блёт глёт длёт елёт злёт илёт клёт млёт олёт плёт слёт тлёт улёт "
     L"флёт ылёт амёт бмёт емёт змёт омёт ачёт ечёт очёт счёт тчёт учёт",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"оплёт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ит
    {L"лаит ббит ебит мбит обит рбит ьбит авит евит квит овит вгит нгит ддит "
     L"едит идит рдит веит геит деит леит теит хеит азит езит изит мзит нзит "
     L"озит узит юзит риит акит нкит скит алит елит илит клит ллит олит рлит "
     L"улит флит амит гмит емит имит ммит омит анит гнит енит инит книт мнит "
     L"ннит онит рнит унит гоит епит кпит опит ьпит арит врит дрит ерит ирит "
     L"крит орит прит ррит трит урит фрит ярит асит бсит ксит мсит нсит осит "
     L"рсит ссит усит атит етит ктит нтит отит ртит стит утит ьтит дуит афит "
     L"ифит офит ффит ьфит ахит нхит ацит ицит йцит оцит рцит сцит уцит ьцит "
     L"ашит мшит ышит ощит дюит",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"левит жигит ндит одит удит зелит еллит полит семит ймит домит рмит "
     L"уннит барит ворит ессит зуит еофит",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...вт
    {L"навт певт цевт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"ливт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...дт
    {L"тадт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...йт
    {L"вейт пойт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...кт
    {L"дакт ракт такт факт лект оект пект фект ъект дикт кикт ликт инкт ункт "
     L"аркт дукт рукт",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"едикт", DeclSgMascAnim_0_a_Iom, kMasculine, kInanimate},
    {L"юнкт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...лт
    {L"валт болт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...мт
    {L"тамт ромт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...нт
    {L"бант вант дант иант мант нант рант сант иктант фант бент вент гент "
     L"дент зент иент лент мент нент пент рент сент тент цент винт линт минт "
     L"ринт цинт зонт конт монт ронт хонт пунт рунт билянт ьянт",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"гант ндант жант диант икиант ыкиант триант циант лант омант гнант "
     L"тенант пант грант ирант орант трант гурант ресант ерсант урсант тант "
     L"нфант рвент рагент лигент кадент зидент сидент фидент ндент удент "
     L"нзент лиент пиент риент ациент бонент понент курент митент потент "
     L"истент доцент донт ионт виконт мамонт геронт архонт лянт",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"франт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    {L"агент", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate, kWholeWord},
    // ...от
    {L"абот ебот лбот обот тбот ьбот авот ивот агот егот огот идот кдот ндот "
     L"ьдот озот виот лиот ниот екот икот йкот окот ркот млот олот плот рлот "
     L"тлот флот амот кнот тнот апот епот ипот мпот опот ыпот ёпот орот прот "
     L"трот афот",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"робот тгот кзот диот риот ойот алот илот юлот емот рмот енот спот ерот "
     L"йрот крот ихот",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"глот елот охот", DeclSgMasc_0_a_Iom, kGenderNotWritten, kInanimate},
    {L"иглот оглот зелот целот", DeclSgMascAnim_0_a_Iom, kGenderNotWritten, kAnimate},
    {L"ьсот", Paradigm::None, kMasculine, kAnimacyNotWritten},
    // ...пт
    {L"депт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"цепт липт рипт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...рт
    {L"варт дарт зарт тарт берт верт керт серт ферт церт лирт пирт борт корт "
     L"морт порт рорт форт гурт пурт",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"перт курт мурт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ст
    {L"иаст оласт наст ераст таст одест клест рнест ист вост ност шарст шерст "
     L"юрст мгуст нгуст клёст",
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"ласт маст паст раст бест вест дест лест нест пест рест сест тест фест "
     L"шест свист твист екст икст олст -ост гост иост мост пост рост арст "
     L"ерст густ оуст пуст руст лыст люст ряст лёст",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"хвост", DeclSgMasc_0_a_Iom, kMasculine, kInanimate, kWholeWord},
    {L"гист йист уист щист ъист ыист ьист эист юист ёист", Paradigm::None, kGenderNotWritten,
     kAnimacyNotWritten},
    // ...тт
    {L"ватт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ритт котт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ут
    {L"-аут каут абут ебут ибут рбут игут нгут тгут едут нжут азут акут скут "
     L"имут омут рмут смут апут спут фрут шрут атут итут ляут",
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"скаут леут ркут плут амут гоут коут ноут ипут опут крут прут", DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    // ...фт
    {L"нафт шафт шефт лифт рифт тифт люфт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...хт
    {L"махт рахт нехт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ыт
    {L"змыт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"опыт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...ьт
    {L"альт ольт ульт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ельт", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    // ...эт
    {L"луэт нуэт руэт", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ют
    {L"ебют риют алют олют ашют", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // ...ят
    {L"свят опят урят", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"елят ллят олят улят", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    // The numerals, as whole words.
    {L"пятьсот", DeclNumFiveHundred, kMasculine, kInanimate, kWholeWord},
    {L"шестьсот", DeclNumSixHundred, kMasculine, kInanimate, kWholeWord},
    {L"семьсот", DeclNumSevenHundred, kMasculine, kInanimate, kWholeWord},
    {L"восемьсот", DeclNumEightHundred, kMasculine, kInanimate, kWholeWord},
    {L"девятьсот", DeclNumNineHundred, kMasculine, kInanimate, kWholeWord},
    {L"пятьдесят", DeclNumFifty, kPlural, kAnimate, kWholeWord},
    {L"шестьдесят", DeclNumSixty, kPlural, kAnimate, kWholeWord},
    {L"семьдесят", DeclNumSeventy, kPlural, kAnimate, kWholeWord},
    {L"восемьдесят", DeclNumEighty, kPlural, kAnimate, kWholeWord},
};

const GuardedRule kLongTeGuarded[] = {
    {L"измат", [](const WordContext& w) { return FirstLetterIs(w, L'н'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"брат", [](const WordContext& w) { return FirstLetterIs(w, L'с'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"орнет", [](const WordContext& w) { return FirstLetterIs(w, L'к'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"дочет", [](const WordContext& w) { return FirstLetterIs(w, L'з'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"дочёт", [](const WordContext& w) { return FirstLetterIs(w, L'з'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"разит", [](const WordContext& w) { return FirstLetterIs(w, L'п'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"оскит", [](const WordContext& w) { return FirstLetterIs(w, L'п'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"ковит", [](const WordContext& w) { return w.Contains(L"москов"); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"ндрит", [](const WordContext& w) { return w.Contains(L"архима"); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"страт", [](const WordContext& w) { return w.Length() == 7 && FirstLetterIs(w, L'к'); },
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"остат", [](const WordContext& w) { return w.Length() == 8 && FirstLetterIs(w, L'с'); },
     DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
    {L"ефект", [](const WordContext& w) { return FirstLetterIs(w, L'п'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"бъект", [](const WordContext& w) { return FirstLetterIs(w, L'с'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"ферент", [](const WordContext& w) { return FirstLetterIs(w, L'р'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"сульт", [](const WordContext& w) { return FirstLetterIs(w, L'ю'); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"понент", [](const WordContext& w) { return w.Contains(L"компо"); }, DeclSgMasc_0_a_Iom,
     kMasculine, kInanimate},
    {L"рохот", [](const WordContext& w) { return w.Contains(L"добро"); }, DeclSgMascAnim_0_a_Iom,
     kGenderNotWritten, kAnimate},
    {L"нехт", [](const WordContext& w) { return w.Contains(L"ландс"); }, DeclSgMascAnim_0_a_Iom,
     kMasculine, kAnimate},
    {L"тист", [](const WordContext& w) { return w.Length() == 6 && FirstLetterIs(w, L'б'); },
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"фист", [](const WordContext& w) { return w.Length() == 7 && FirstLetterIs(w, L'а'); },
     DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
    {L"ист",
     [](const WordContext& w) { return w.FromEnd(4) != 0 && !IsRussianLowerLetter(w.FromEnd(4)); },
     Paradigm::None, kGenderNotWritten, kAnimacyNotWritten, 4},
};

} // namespace

const ConsonantRules& LongRulesTe()
{
    static const ConsonantRules rules(kLongTeRows, kLongTeGuarded);
    return rules;
}

wxString ClassifyLongTe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy)
{
    return LongRulesTe().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
