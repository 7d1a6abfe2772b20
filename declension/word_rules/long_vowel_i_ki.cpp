// The ending tables of words of five letters or more in и, and of those in ки.

#include "declension/word_rules/long_vowel_rules.h"

namespace varek::declension {

namespace {

using enum Paradigm;

// Words in и: nearly all plural nominatives (книги, тетради, линии, семьи, врачи), besides
// двести and a few indeclinable words (нелли). Every word in ки goes whole to ClassifyLongKaI.
// For stems in г, х, ч and ш that no longer row names, the consonant classifier of the
// singular tells whether the noun is animate. The adjectival plurals (лисьи, волчьи) take the
// animacy the caller left in the cell.
// clang-format off
constexpr VowelRule kLongIRules[] = {
    {.patterns = L"ки",
     .then = kUnchanged,
     .test = RowTest::HandToKaI},
    {.patterns = L"[инору]ги",
     .then = Out(DeclPlAnim_i_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_i_ov, kPlural)},
    {.patterns = L"ахи",
     .then = Out(DeclPlAnim_i_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_i_ov, kPlural)},
    {.patterns = L"[аи]чи",
     .then = Out(DeclPlAnim_i_ey, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_i_ey, kPlural)},
    {.patterns = L"[аы]ши",
     .then = Out(DeclPlAnim_i_ey, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_i_ey, kPlural)},
    {L"раджи",
     Out(DeclPl_i_0, kPlural, kAnimate)},
    {L"аги елеги розги рызги рязги книги вриги ериги триги аланги яранги штанги еренги "
     L"ревоги нагоги ерлоги реноги прооги сапоги =дроги дороги строги отроги радуги "
     L"аслуги услуги рамуги дпруги потуги рефуги лачуги льчуги ыги ьги =вьюги =фляги "
     L"коряги рисяги одажи клажи опажи кражи анджи огожи ржи ужи ыжи пряжи охи ухи "
     L"краюхи валюхи =бляхи ритчи кручи добычи ячи гамаши параши еши иши сейши кши оши "
     L"клуши груши атуши крыши [ил]щи волги",
     Out(DeclPl_i_0, kPlural)},
    {L"убахи папахи ехи адачи едачи здачи подачи сдачи удачи плечи тречи",
     Out(DeclPl_i_0)},
    {L"алаги олаги ллеги белуги =слуги хапуги одруги печуги янчуги улдыги валыги щелыги "
     L"юги яги евежи ьможи ихи блохи лодухи аскухи ленухи ряпухи тарухи лысухи лстухи "
     L"=шлюхи яхи [мн]ши [рть]ши мамаши папаши йши вакши рикши уши ромыги",
     Out(DeclPlAnim_i_0, kPlural, kAnimate)},
    {L"пивохи",
     Out(DeclPlAnim_i_0, kPlural)},
    {L"свахи сомахи епахи птахи ачехи",
     Out(DeclPlAnim_i_0, kGenderNotWritten, kAnimate)},
    {L"гзаги елаги флаги шлаги дмаги рмаги рпаги враги стаги офаги очаги ычаги ушаги "
     L"еги зги лги =отроги торги утюги =стяги штрихи стихи йхи кхи нхи ллохи верхи "
     L"осбухи кожухи =слухи олнухи лопухи ыхи",
     Out(DeclPl_i_ov, kPlural)},
    {L"емехи спехи грехи орехи",
     Out(DeclPl_i_ov)},
    {L"вмаги атеги ятвяги варяги женихи =психи шейхи сикхи морохи рхи авбухи =олухи "
     L"петухи астухи юхи =шляхи сги",
     Out(DeclPlAnim_i_ov, kPlural, kAnimate)},
    {L"[адежиноя]жи шаржи коржи крыжи [нор]чи тчи учи гарычи ючи ма[рть]ши фа[рть]ши "
     L"ковши улеши бреши ебоши гроши нтоши яши [аеоруыюя]щи",
     Out(DeclPl_i_ey, kPlural)},
    {L"ечи",
     Out(DeclPl_i_ey)},
    {L"стражи луджи трижи ханжи ьержи моржи авучи ивучи ычи вши рвиши ориши юноши ятоши "
     L"нгуши емяши варищи",
     Out(DeclPlAnim_i_ey, kPlural, kAnimate)},
    {L"рвачи ткачи",
     Out(DeclPlAnim_i_ey, kGenderNotWritten, kAnimate)},
    {L"ази рзи [ао]си",
     Out(DeclPlSoft_i_ey_Iyami, kPlural, kAnimate)},
    {L"[ору]би [ко]ви [ежзоуя]ди язи [абвгеийклопсуфыюя]ли [абвдезмотучшю]ни [еиоуы]пи "
     L"[абдеиоухы]ри [еи]си ати гти плети трети ечети кти мти пти рти сти ^[вч]ести "
     L"=вести чести рфи",
     Out(DeclPlSoft_i_ey_Iyami, kPlural)},
    {L"особи олуби крови рви ошади ебеди вожди юди итязи скали равли удели ниели атели "
     L"етели ители ятели оболи ороли рни",
     Out(DeclPlSoftAnim_i_ey_Iyami, kPlural, kAnimate)},
    {L"ади гости",
     Out(DeclPlSoftAnim_i_ey_Iyami, kPlural)},
    {L"звери",
     Out(DeclPlSoft_i_ey_Ijmi, kPlural, kAnimate)},
    {L"двери",
     Out(DeclPlSoft_i_ey_Ijmi, kPlural)},
    {L"етари очери",
     Out(DeclPlSoftAnim_i_ey_Ijmi, kPlural, kAnimate)},
    {L"рарии [дж]уи льи",
     Out(DeclPlSoft_i_ev, kPlural, kAnimate)},
    {L"[вжрч]аи [вгзлпфц]еи ребии барии нарии тарии терии [бкм]ои [блт]уи ручьи",
     Out(DeclPlSoft_i_ev, kPlural)},
    {L"баи гаи паи мураи таи цаи [бдкмрстч]еи жеи гении уфтии ррции [гр]ои робьи равьи "
     L"ловьи люи дяи тяи",
     Out(DeclPlSoftAnim_i_ev, kPlural, kAnimate)},
    {L"дьи",
     Out(DeclPlSoftAnim_i_ev, kPlural)},
    {L"одули ыни отери",
     Out(DeclPlSoft_i_j, kPlural)},
    {L"ини",
     Out(DeclPlSoftAnim_i_j, kPlural, kAnimate)},
    {L"[бгдлмнрстфц]ии",
     Out(DeclPlSoft_i_y, kPlural)},
    {L"мли капли цапли туфли",
     Out(DeclPlSoft_li_elj, kPlural)},
    {L"сотни",
     Out(DeclPlSoft_ni_en, kPlural)},
    {L"сни",
     Out(DeclPlSoftAnim_ni_en, kPlural)},
    {L"еревни",
     Out(DeclPlSoft_ni_enj, kPlural)},
    {L"хни",
     Out(DeclPlSoft_ni_onj, kPlural)},
    {L"мьи тьи",
     Out(DeclPlSoft_ji_ey, kPlural)},
    {L"судьи",
     Out(DeclPlSoftAnim_ji_ey, kPlural, kAnimate)},
    {L"еньги",
     Out(DeclPl_jgi_eg, kPlural)},
    {L"[бвжнс]ьи ничьи",
     Out(DeclPlAdj_0_kh, kPlural)},
    {L"чьи",
     Out(DeclPlAdj_ji_ikh, kPlural)},
    {L"=двести",
     Out(DeclNumTwoHundred, kPlural)},
    {L"ести",
     Out(Paradigm::None, kPlural)},
    {L"нелли",
     Out(Paradigm::None, kFeminine, kAnimate)},
};
// clang-format on

// Words in ки: plurals of nouns in -ка and -к (собаки, девочки, моряки, знаки). For аки and
// ики the classifier of the singular in к tells whether the noun is animate.
// clang-format off
constexpr VowelRule kLongKaIRules[] = {
    {L"ки оловки тровки =совки брывки трывки падки =*садки аводки родки рядки тсеки "
     L"вражки снежки апожки орожки рыжки =мазки резки розки пайки зелки мелки селки "
     L"уголки сколки полки толки еулки чулки мылки атылки сёлки замки ремки снимки "
     L"=комки бломки дымки банки ланки ранки =**танки =*танки =танки =венки звонки "
     L"гунки дунки зунки исунки =рынки олоки лноки сроки уроки отоки лепки репки пупки "
     L"тупки одарки парки омерки черки лески =пески диски поиски писки =риски лоски "
     L"носки =соски =куски пуски руски платки статки ечатки цветки житки слитки апитки "
     L"оготки олотки =мотки ототки частки остки убытки взятки сятки =бачки лачки =башки "
     L"мешки кишки коньки крюки одики блики",
     Out(DeclPl_i_ov, kPlural)},
    {L"бабки рыбки девки =*^[т]ровки оедки редки аседки оседки ндки одки =тезки =тёзки "
     L"лки =галки белки телки тёлки мамки самки немки комки номки нки =ванки =ганки "
     L"=жанки =канки оманки ьманки узинки ппинки етинки зонки ионки японки аянки вянки "
     L"еянки иянки влянки глянки ерянки орянки итянки птянки ьтянки рёнки карки тарки "
     L"харки чарки онерки ушерки ящерки яжирки шкирки =турки вчурки оярки киски атки "
     L"детки летки юнетки тетки антки ентки янтки иотки =**асотки истки тётки",
     Out(DeclPlAnim_ki_ok, kPlural, kAnimate)},
    {L"шибки кобки робки губки рубки шубки лыбки июбки вки дки ^[вр]одки зки "
     L"^[аеоуыё]лки ^[гдинрс]алки галки =*иалки =иалки ^[бзмстч]елки =челки олки улки "
     L"ылки ёлки мки =томки ^[аеиоуыяё]нки [аейносфцшъыьэюяё]анки =данки =**занки "
     L"=*занки =занки манки =**ханки =*ханки =ханки =**чанки =*чанки =чанки "
     L"^[вджмрщ]енки ^[авзпт]инки =*аинки =винки зинки пинки тинки онки унки ынки янки "
     L"=лянки ёнки пки =чарки ерки =жерки ирки чурки ски тки ^[бдилмпртч]атки латки "
     L"=**патки =*патки =патки татки чатки чистки",
     Out(DeclPl_ki_ok, kPlural)},
    {L"вежки ыбачки огачки зачки ипачки рачки бечки овечки ядечки етечки ётечки евички "
     L"квички птички евочки =дочки внучки ирячки орячки онашки ташки унишки ынишки "
     L"атишки кошки =мошки абушки евушки ягушки душки укушки атушки етушки ётушки мышки "
     L"ядюшки йняшки",
     Out(DeclPlAnim_ki_ek, kPlural, kAnimate)},
    {L"предки восеки волки оумки =панки =*венки =щенки одонки =сынки клерки идурки "
     L"внуки нруки =рачки жучки лмыки ндюки оляки улики омики иники оники хники брики "
     L"оряки",
     Out(DeclPlAnim_i_ov, kPlural, kAnimate)},
    {L"тодики ублики плики =улики номики линики роники абрики астики еки оки уки юки",
     Out(DeclPl_i_0, kPlural)},
    {L"собаки убаки еваки ужаки акаки исаки заики алеки ороки адюки бияки уляки",
     Out(DeclPlAnim_i_0, kPlural, kAnimate)},
    {L"вайки зайки =лайки найки чайки вейки гейки дейки мейки ийки яйки",
     Out(DeclPlAnim_yki_ek, kPlural, kAnimate)},
    {L"жки умерки ^[аеиоуя]чки ачки ечки ички учки ячки шки очки",
     Out(DeclPl_ki_ek, kPlural)},
    {L"рки ^[жлмнчшщ]ерки лерки ^[жк]ирки",
     Out(DeclPl_ki_ok, kPlural, kInanimate)},
    {L"ядьки воньки яньки",
     Out(DeclPlAnim_jki_ek, kPlural, kAnimate)},
    {L"йки ^[вгдмп]ейки =пейки",
     Out(DeclPl_yki_ek, kPlural, kInanimate)},
    {L"[гкфхцщъэ]ки ёки",
     kUnchanged},
    {.patterns = L"аки ики",
     .then = Out(DeclPlAnim_i_ov, kPlural, kAnimate),
     .test = RowTest::ProbeStem,
     .otherwise = Out(DeclPl_i_ov, kPlural, kInanimate)},
    {L"драки атаки",
     Out(DeclPlAnim_i_0, kPlural)},
    {.patterns = L"данки настки",
     .then = Out(DeclPlAnim_ki_ok, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"г",
     .otherwise = Out(DeclPl_ki_ok, kPlural)},
    {L"танки датки",
     Out(DeclPlAnim_ki_ok, kPlural)},
    {.patterns = L"очечки",
     .then = Out(DeclPlAnim_ki_ek, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"д",
     .otherwise = Out(DeclPl_ki_ek, kPlural)},
    {L"яки",
     Out(DeclPl_i_0, kPlural, kInanimate)},
    {L"ьки",
     Out(DeclPl_jki_ek, kPlural)},
    {L"стуки",
     Out(DeclPlAnim_i_ov, kPlural)},
    {.patterns = L"вестки",
     .then = Out(DeclPlAnim_ki_ok, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"н",
     .otherwise = Out(DeclPl_ki_ok, kPlural)},
    {.patterns = L"аботки",
     .then = Out(DeclPl_i_ov, kPlural),
     .test = RowTest::Contains,
     .text = L"заработ",
     .otherwise = Out(DeclPlAnim_ki_ok, kPlural)},
    {L"адатки",
     Out(DeclPl_i_ov, kPlural, kAnimate)},
    {.patterns = L"жерки",
     .then = Out(DeclPlAnim_ki_ok, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"с",
     .otherwise = Out(DeclPl_ki_ok, kPlural)},
    {.patterns = L"лянки",
     .then = Out(DeclPlAnim_ki_ok, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"р",
     .otherwise = Out(DeclPl_ki_ok, kPlural)},
    {.patterns = L"винки",
     .then = Out(DeclPlAnim_ki_ok, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"т",
     .otherwise = Out(DeclPl_ki_ok, kPlural)},
    {.patterns = L"канки",
     .then = Out(DeclPl_ki_ok, kPlural),
     .test = RowTest::FirstLetter,
     .text = L"зч",
     .otherwise = Out(DeclPlAnim_ki_ok, kPlural, kAnimate)},
    {.patterns = L"жанки",
     .then = Out(DeclPl_ki_ok, kPlural),
     .test = RowTest::FirstLetter,
     .text = L"л",
     .otherwise = Out(DeclPlAnim_ki_ok, kPlural, kAnimate)},
    {.patterns = L"ганки",
     .then = Out(DeclPl_ki_ok, kPlural),
     .test = RowTest::FirstLetter,
     .text = L"п",
     .otherwise = Out(DeclPlAnim_ki_ok, kPlural, kAnimate)},
    {.patterns = L"ванки",
     .then = Out(DeclPl_ki_ok, kPlural),
     .test = RowTest::FirstLetter,
     .text = L"б",
     .otherwise = Out(DeclPlAnim_ki_ok, kPlural, kAnimate)},
    {.patterns = L"томки",
     .then = Out(DeclPlAnim_i_ov, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"п",
     .otherwise = Out(DeclPl_ki_ok, kPlural)},
    {.patterns = L"челки",
     .then = Out(DeclPlAnim_ki_ok, kPlural),
     .test = RowTest::FirstLetter,
     .text = L"п",
     .otherwise = Out(DeclPl_ki_ok, kPlural)},
    {.patterns = L"пейки",
     .then = Out(DeclPlAnim_yki_ek, kPlural, kAnimate),
     .test = RowTest::FirstLetter,
     .text = L"е",
     .otherwise = Out(DeclPl_yki_ek, kPlural, kInanimate)},
    {L"ящики",
     Out(DeclPl_i_ov, kPlural, kInanimate)},
    {.patterns = L"стики",
     .then = Out(DeclPl_i_0, kPlural),
     .test = RowTest::Contains,
     .text = L"характер",
     .otherwise = Out(DeclPlAnim_i_ov, kPlural)},
    {.patterns = L"олики",
     .then = Out(DeclPl_i_0, kPlural),
     .test = RowTest::WordIs,
     .text = L"колики",
     .otherwise = Out(DeclPl_i_ov, kPlural)},
    {.patterns = L"точки",
     .then = Out(DeclPl_ki_ek, kPlural),
     .test = RowTest::ShorterThan,
     .otherwise = Out(DeclPl_i_ov, kPlural),
     .count = 9},
    {.patterns = L"еточки",
     .then = Out(DeclPlAnim_ki_ek, kPlural, kAnimate),
     .test = RowTest::FirstLetterElseShorterThan,
     .text = L"д",
     .otherwise = Out(DeclPl_ki_ek, kPlural),
     .third = Out(DeclPl_i_ov, kPlural),
     .count = 9},
};
// clang-format on

} // namespace

const VowelTable& LongVowelTableI()
{
    static const VowelTable table(kLongIRules);
    return table;
}

wxString ClassifyLongI(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       Animacy& animacy)
{
    return LongVowelTableI().Classify(word, grammaticalCase, gender, animacy);
}

const VowelTable& LongVowelTableKaI()
{
    static const VowelTable table(kLongKaIRules);
    return table;
}

wxString ClassifyLongKaI(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                         Animacy& animacy)
{
    return LongVowelTableKaI().Classify(word, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
