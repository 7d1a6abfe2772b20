// The ending tables of words of five letters or more in ы.

#include "declension/word_rules/long_vowel_rules.h"

namespace varek::declension {

namespace {

using enum Paradigm;

// Words in ы: nearly all plural nominatives. Where the ending alone does not tell whether the
// noun is animate, the row asks the consonant classifier of the singular (the word less ы, or
// for цы a singular built with ец) and chooses the animate or inanimate plural by its answer;
// for цы and вы the instrumental singular it returns also decides (-цом/-цем: genitive plural
// in -ов or -ев; -ом or an adjectival -ым for a surname such as ивановы). A character that is
// no lower-case Russian letter third from the end stops the search.
// clang-format off
constexpr VowelRule kLongYeruRules[] = {
    {L"[жз]бы йбы колбы дамбы бомбы комбы ломбы лумбы тумбы алобы пробы =особы ащобы "
     L"ущобы вербы торбы алубы трубы ыбы ьбы забавы ержавы облавы канавы убравы еправы "
     L"иправы справы травы октавы аставы плевы =оливы сливы рапивы гативы иативы нативы "
     L"ективы квы одковы головы обновы основы рвы твы чвы швы ады мбды авды победы "
     L"орпеды среды беседы жды звезды орозды звёзды =обиды рамиды клоиды троиды соиды "
     L"орриды нихиды лды нды вободы лободы взгоды выгоды =ягоды =шкоды колоды бороды "
     L"вороды породы ебарды окарды нсарды етарды скирды еборды морды =хорды уды груды "
     L"ссуды ильды слюды леяды оляды гряды базы аразы зразы фразы стазы фазы елезы "
     L"слезы грезы ерезы фрезы итезы потезы льезы епризы ертизы нзы мимозы грозы орфозы "
     L"паузы обузы енузы урузы буузы ляузы ьзы ёзы охвалы =скалы =шкалы =шпалы блы "
     L"стрелы илы ллы аболы рболы школы иоолы итолы абулы екулы скулы рмулы анулы мпулы "
     L"ёлы [вг]мы [хэ]мы лизмы ризмы физмы омимы примы птимы схимы боймы поймы ммы "
     L"диомы миомы сиомы рмы смы тмы фмы ьмы кибаны =лианы мбраны страны сутаны бны "
     L"ривны замены измены =смены =арены сирены =стены =сцены ины йны мны нны иозоны "
     L"=иконы =кроны короны тороны пны рны рибуны лагуны оммуны струны =шхуны яны "
     L"=клёны мпы =*тропы =тропы =стопы ппы алупы рлупы крупы =ступы япы ибары бры "
     L"=лавры итавры плевры гры дры галеры палеры камеры нрмеры лумеры манеры =оперы "
     L"литеры сферы пещеры ртьеры секиры рапиры сатиры артиры ортиры йры кры мры =своры "
     L"одпоры =опоры =шпоры ссоры онторы =шторы тафоры амфоры осфоры =гетры =астры "
     L"нистры люстры лястры =сутры фигуры цедуры андуры =шкуры иатуры ратуры татуры "
     L"титуры ктуры птуры кстуры льтуры фры юры олбасы орбасы римасы икрасы еррасы "
     L"пьесы кулисы кляксы полосы кассы массы трассы =мессы риссы тсы алаты платы хматы "
     L"анаты инаты мнаты сонаты опаты траты азеты акеты нкеты полеты тлеты иметы ометы "
     L"сметы анеты онеты ареты ссеты нфеты рбиты плиты элиты ащиты сюиты лейты секты "
     L"танты ленты пинты аботы бботы квоты оготы ьготы илоты амоты кноты асоты ысоты "
     L"стоты карты нарты парты ферты черты горты шорты =касты =пасты иесты версты "
     L"вёрсты тты смуты инуты кофты муфты хты =трефы пфы альфы ольфы ицы",
     Out(DeclPl_y_0, kPlural)},
    {L"ебы ибы лбы мбы рбы ёбы лективы тективы ъективы зервы нервы увы ывы ювы скады "
     L"злады клады епады опады спады ыпады арады асады осады тсады бразды йды ранды "
     L"денды зонды фонды аунды лмуды руды суды ьды юды цензы ызы юзы язы рьёзы стилы "
     L"клы баллы раллы таллы толлы холлы слы тлы хлы гвамы ьзамы храмы шрамы рсамы "
     L"заемы ндемы джемы оземы риемы шлемы аремы кремы отемы бъемы дъемы съемы змы имы "
     L"ймы лмы =граммы лиграммы лограммы кормы тормы турмы космы ритмы арифмы альмы "
     L"ильмы юмы заёмы озёмы риёмы бъёмы дъёмы съёмы бубны зны рабины рубины =ужины "
     L"газины =блины мплины камины тамины ермины дарины оксины льсины рафины почины "
     L"увшины мбайны ссейны штейны гимны стерны нцерны ктюрны ьны баяны зъяны льяны "
     L"рьяны [ий]пы апы епы лпы тампы темпы стопы раппы упы ыпы ьпы алибры тембры "
     L"елябры кадры андры индры эдры иакры нры ш*фры эры рдюры икюры гсы йсы лсы мсы "
     L"ысы ьсы юсы ясы [лм]ты =полеты йты проты пты фты =опыты ьты эты юты яты олёты "
     L"[йнру]фы =графы ефы мфы ьфы =блицы =шлицы шприцы убенцы",
     Out(DeclPl_y_ov, kPlural)},
    {L"арабы крабы орабы улебы требы сербы =удавы сервы хвы шведы кинды =барды блуды "
     L"ольды блюды дзы грызы дебилы кодилы рожилы офилы послы имамы атамы дармы члены "
     L"ондины людины =джины авлины телины филины полины =воины барины шурины абуины "
     L"едуины льфины рацины озяины жинны гунны нтерны лгууны врууны ыны юны бияны ёны "
     L"улапы трапы шлепы дшепы ропы карпы отяпы шлёпы =бобры =зубры изюбры уггры =негры "
     L"венгры мудры вайры атыры оплясы отрясы вты депты хетты ритты ыты ельты ульты "
     L"уряты ософы эльфы бойцы игвины",
     Out(DeclPlAnim_y_ov, kPlural, kAnimate)},
    {L"амебы амёбы шалавы =главы ролевы =вдовы коровы тервы курвы лярвы ябеды поседы "
     L"евежды =гниды конды оеводы скуды ануды одлизы ервозы рекозы едузы шибалы певалы "
     L"липалы удилы рзилы отилы риллы муллы акулы ылы ялы амы емы едьмы ёмы егуаны вны "
     L"дны гиены мурены астены узины ерины етины жчины нщины вороны сороны умыны яьяны "
     L"астёны отепы илопы отёпы гагары =кобры антеры задиры анжиры киморы ндатры натуры "
     L"емчуры ыры котяры повесы конисы ктрисы батисы плаксы дессы нессы крысы евесты "
     L"аросты нимфы офы янницы",
     Out(DeclPlAnim_y_0, kPlural, kAnimate)},
    {L"явы =пчелы чёлы донны ироты",
     Out(DeclPl_y_0, kPlural, kAnimate)},
    {L"абы злы манны финны",
     Out(DeclPl_y_ov, kPlural, kAnimate)},
    {L"ацы епанцы ёпанцы яцы",
     Out(DeclPl_y_ev, kPlural)},
    {L"йцы",
     Out(DeclPlAnim_y_ev, kPlural, kAnimate)},
    {L"сестры сёстры",
     Out(DeclPlAnim_ry_er, kPlural, kAnimate)},
    {L"жны сны",
     Out(DeclPl_ny_en, kPlural)},
    {L"метлы мётлы",
     Out(DeclPl_ly_el, kPlural)},
    {L"юрьмы",
     Out(DeclPl_jmy_em, kPlural)},
    {L"ууклы",
     Out(DeclPl_ly_ol, kPlural)},
    {L"трабы",
     Out(DeclPl_y_0, kPlural, kInanimate)},
    {L"бонзы =толпы рпы стяпы сигары чигары оксары гитары зебры обжоры ратисы =таксы "
     L"пиросы",
     Out(DeclPlAnim_y_0, kPlural)},
    {L"юбы серпы =тигры каюты алюты олюты",
     Out(DeclPlAnim_y_ov, kPlural)},
    {L"ьфонсы скунсы =мопсы =пупсы =барсы нехты",
     Out(DeclPlAnim_y_ov, kGenderNotWritten, kAnimate)},
    {L"=персы",
     Out(DeclPl_y_0, kGenderNotWritten, kAnimate)},
    {L"лны нсы псы рсы рахты",
     Out(DeclPl_y_ov)},
    {L"клипсы",
     Out(DeclPl_y_0)},
    {L"ёпы ёты",
     Out(Paradigm::None, kPlural)},
    {L"^[аежзийлморуыьюё]бы ^[аеикортухчшыюяё]вы ёвы [гдкмпстфхцчшщъыэ]ды бды вды ёды "
     L"^[адеиноуыьюяё]зы ^[абезиклостухыяё]лы [бджкнпцчшщъыя]мы [гктфхцчшщъэ]ны "
     L"^[аеийлмопруыьяё]пы [жзлпрсхцчшщъь]ры ёры [бвджзфхцчшщъэ]сы ёсы [бгджзцшщъ]ты "
     L"[эюяё]фы ^[аеиймнопруьэюяё]фы [гклоуфхцчщъыэю]цы ёцы",
     kUnchanged},
    {.patterns = L"ты",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"ры",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"ны",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"сы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"лы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"зы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"мы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"бы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"пы ^[т]ропы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"фы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"яды",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"ды",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural),
     .probeCase = GrammaticalCase::Instrumental},
    {.patterns = L"авы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"ивы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural),
     .probeCase = GrammaticalCase::Instrumental},
    {.patterns = L"ецы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_y_ov, kPlural)},
    {.patterns = L"цы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeSingularFind,
     .text = L"цом ",
     .otherwise = Out(DeclPl_y_ov, kPlural),
     .third = Out(DeclPlAnim_y_ev, kPlural, kAnimate),
     .fourth = Out(DeclPl_y_ev, kPlural),
     .count = 2,
     .extra = L"ец",
     .probeCase = GrammaticalCase::Instrumental},
    {.patterns = L"ьцы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeSingularFind,
     .text = L"цом ",
     .otherwise = Out(DeclPl_y_ov, kPlural),
     .third = Out(DeclPlAnim_y_ev, kPlural, kAnimate),
     .fourth = Out(DeclPl_y_ev, kPlural),
     .count = 3,
     .extra = L"ец",
     .probeCase = GrammaticalCase::Instrumental},
    {.patterns = L"[вджзмпрстш]цы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeSingularEndsWith,
     .text = L"цом",
     .otherwise = Out(DeclPl_y_ov, kPlural),
     .third = Out(DeclPlAnim_y_ev, kPlural, kAnimate),
     .fourth = Out(DeclPl_y_ev, kPlural),
     .count = 2,
     .extra = L"ец",
     .probeCase = GrammaticalCase::Instrumental},
    {.patterns = L"вы",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::ProbeInstrumentalEnding,
     .text = L"ом",
     .otherwise = Out(DeclPl_y_ov, kPlural),
     .third = Out(DeclPlAdj_0_kh, kPlural),
     .probeCase = GrammaticalCase::Instrumental},
    {.patterns = L"строфы",
     .then = Out(DeclPl_y_ov, kPlural),
     .test = RowTest::FirstLetter,
     .text = L"а",
     .otherwise = Out(DeclPlAnim_y_0, kPlural, kAnimate)},
    {.patterns = L"катуры",
     .then = Out(DeclPlAnim_y_ov, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"ш",
     .otherwise = Out(DeclPl_y_0, kPlural)},
    {.patterns = L"датуры",
     .then = Out(DeclPlAnim_y_0, kPlural, kAnimate),
     .test = RowTest::Contains,
     .text = L"кандид",
     .otherwise = Out(DeclPl_y_0, kPlural)},
    {.patterns = L"чты",
     .then = Out(DeclPl_y_0, kPlural),
     .test = RowTest::AppendWhenResultIs,
     .text = L"мечт",
     .extra = L"аний"},
};
// clang-format on

} // namespace

const VowelTable& LongVowelTableYeru()
{
    static const VowelTable table(kLongYeruRules, {3});
    return table;
}

wxString ClassifyLongYeru(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                          Animacy& animacy)
{
    return LongVowelTableYeru().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
