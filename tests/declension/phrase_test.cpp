// Cases of phrases, words keeping their typed capitals, and number words.
#include "declension/declension.h"

#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <array>

namespace varek {
namespace {

// Phrases built from words of up to four letters, whose classifiers live in this library;
// longer words depend on the long-word classifiers and are tested with them.

struct PhraseCase {
    const wchar_t* phrase;
    int fieldCase;
    ValueType type;
    int animacy;
    const wchar_t* expected;
};

TEST(DeclinePhrase, Cases)
{
    constexpr ValueType kPhrase = ValueType::Phrase;
    constexpr ValueType kNumber = ValueType::NumberInWords;
    const PhraseCase cases[] = {
        // The probe finds the noun animate; the adjective takes the animate accusative.
        {L"злой волк", 4, kPhrase, 0, L"злого волка"},
        {L"злой волк", 2, kPhrase, 0, L"злого волка"},
        {L"алый стол", 4, kPhrase, 0, L"алый стол"},
        {L"алый стол", 2, kPhrase, 0, L"алого стола"},
        // Any spacing: words are joined by one space.
        {L"алый   стол", 2, kPhrase, 0, L"алого стола"},
        {L"алый \t стол", 2, kPhrase, 0, L"алого стола"},
        // White space at the end leaves nothing behind the last word: it is the head.
        {L"инженер \v", 4, kPhrase, 0, L"инженера "},
        // Animacy 1 from the caller declines the first word as animate.
        {L"алый стол", 4, kPhrase, 1, L"алого стол"},
        // A leading space gives an empty first word.
        {L" стол", 2, kPhrase, 0, L" стола"},
        // A one-letter last word is not probed and not declined.
        {L"стол и", 2, kPhrase, 0, L"стола и"},
        {L"пять тысяч", 2, kNumber, 0, L"пяти тысяч"},
        {L"два", 2, kNumber, 0, L"двух"},
        {L"сто двадцать пять", 6, kNumber, 0, L"ста двадцатью пятью"},
        {L"", 2, kPhrase, 0, L""},
        {L" ", 2, kPhrase, 0, L" "},
        {L"Злой Волк", 3, kPhrase, 0, L"Злому Волку"},
    };
    for (const PhraseCase& c : cases) {
        EXPECT_EQ(DeclinePhrase(c.phrase, FieldCaseCode{c.fieldCase}, c.type, Animacy{c.animacy}),
                  c.expected)
            << c.phrase << " case " << c.fieldCase;
    }
}

struct PhraseWordCase {
    const wchar_t* word;
    int fieldCase;
    const wchar_t* expected;
};

TEST(DeclineWordPreservingCase, Cases)
{
    const PhraseWordCase cases[] = {
        {L"Стол", 2, L"Стола"}, {L"СТОЛ", 2, L"СТОЛ"},    {L"стоЛ", 2, L"стоЛ"},
        {L"т.", 2, L"т."},      {L"стол.", 2, L"стол."},  {L"а", 2, L"а"},
        {L"Ёлка", 2, L"Ёлки"},  {L" стол ", 3, L"столу"}, {L"", 2, L""},
        {L"ООО", 2, L"ООО"},    {L"abc", 2, L"abc"},
    };
    for (const PhraseWordCase& c : cases)
        EXPECT_EQ(DeclineWordPreservingCase(c.word, FieldCaseCode{c.fieldCase}, Animacy::Inanimate), c.expected)
            << c.word;
}

TEST(DeclineNumeralWord, Cases)
{
    const PhraseWordCase cases[] = {
        {L"пятьсот", 2, L"пятисот"},
        {L"пятьсот", 3, L"пятистам"},
        {L"пятьсот", 6, L"пятьюстами"},
        {L"пятьсот", 7, L"пятистах"},
        {L"пятьсот", 4, L"пятьсот"},
        {L"девятьсот", 2, L"девятисот"},
        {L"восемьсот", 2, L"восьмисот"},
        {L"восемьсот", 3, L"восьмистам"},
        {L"восемьсот", 6, L"восемьюстами"},
        {L"восемьсот", 7, L"восьмистах"},
        {L"восемьдесят", 6, L"восемьюдесятью"},
        {L"двести", 3, L"двумстам"},
        {L"двести", 6, L"двумястами"},
        {L"двести", 7, L"двухстах"},
        {L"триста", 3, L"тремстам"},
        {L"четыреста", 6, L"четырьмястами"},
        {L"девяносто", 6, L"девяноста"},
        {L"тысяч", 4, L"тысяч"},
        {L"тысячи", 4, L"тысячи"},
        {L"две", 2, L"двух"},
        {L"две", 6, L"двумя"},
        {L"двадцать", 2, L"двадцати"},
        {L"двадцать", 6, L"двадцатью"},
        {L"двадцать", 4, L"двадцать"},
        {L"пятьдесят", 2, L"пятидесяти"},
        {L"пятьдесят", 6, L"пятьюдесятью"},
        {L"обе", 2, L"обеих"},
        {L"полтора", 6, L"полутора"},
        {L"стол", 2, L"стол"},
        {L"пять", 1, L"пять"},
        {L"пять", 8, L"пять"},
        {L"пять", 0, L"пять"},
        {L"пять", 6, L"пятью"},
        {L"одна", 5, L"одну"},
        {L"тысяча", 6, L"тысячей"},
        {L"миллиона", 2, L"миллионов"},
        {L"миллионов", 2, L"миллионов"},
        // Trailing white space goes, leading stays; a word no rule knows is returned as given.
        {L"пять  ", 2, L"пяти"},
        {L"  пять", 2, L"  пять"},
        {L"Пять", 2, L"Пять"},
        {L"пятьсот ", 4, L"пятьсот"},
        {L"ьсот", 2, L"исот"},
        {L"", 2, L""},
    };
    for (const PhraseWordCase& c : cases)
        EXPECT_EQ(DeclineNumeralWord(c.word, FieldCaseCode{c.fieldCase}), c.expected)
            << c.word << " case " << c.fieldCase;
}

TEST(FindPhraseSplit, Cases)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"генеральный директор", -1},
        {L"акт приемки", 5},
        {L"главный бухгалтер и генеральный директор", 19},
        {L"операция по счету", 10},
        {L"положение о порядке", 11},
        {L"дом или квартира", 5},
        {L"и стол", 3},
        {L"или стол", 5},
        {L"стол", -1},
        {L"", -1},
        {L" стол", 2},
        {L"ГЛАВНЫЙ БУХГАЛТЕР", -1},
        {L"Акт Приемки", 5},
        // A split right behind the last character points one past the end.
        {L"акт ", 5},
        {L"новые дома", -1},
        {L"зданием суда", 9},
        {L"знание дела", 8},
    };
    for (const auto& [phrase, expected] : cases)
        EXPECT_EQ(FindPhraseSplit(phrase), expected) << phrase;
}

TEST(GetNounGender, Cases)
{
    const std::pair<const wchar_t*, NumberWordGender> cases[] = {
        {L"мама", NumberWordGender::Feminine},
        {L"окно", NumberWordGender::Neuter},
        {L"годы", NumberWordGender::Plural},
        {L"стол", NumberWordGender::Masculine},
        {L"акт приемки", NumberWordGender::Masculine},
        {L"кофе", NumberWordGender::Masculine},
        {L"юла для мамы", NumberWordGender::Feminine},
        {L"Мама", NumberWordGender::Feminine},
        {L"", NumberWordGender::Masculine},
        {L"x", NumberWordGender::Masculine},
    };
    for (const auto& [phrase, expected] : cases) {
        Animacy animacy{0};
        EXPECT_EQ(GetNounGender(phrase, animacy), expected) << phrase;
    }
    Animacy animacy{0};
    GetNounGender(L"волк", animacy);
    EXPECT_EQ(animacy, Animacy::Animate);
}

TEST(DeclineFieldValue, ContractWordsCompoundsPartiesAndHundreds)
{
    struct Row {
        const wchar_t* value;
        ValueType type;
        std::array<const wchar_t*, 7> forms; // the field cases 1 to 7
    };
    constexpr ValueType kPhrase = ValueType::Phrase;
    const Row rows[] = {
        // Both parts of these compounds decline.
        {L"счет-фактура",
         kPhrase,
         {L"счет-фактура", L"счета-фактуры", L"счету-фактуре", L"счет-фактуру", L"счет-фактуру",
          L"счетом-фактурой", L"счете-фактуре"}},
        {L"Счет-фактура",
         kPhrase,
         {L"Счет-фактура", L"Счета-фактуры", L"Счету-фактуре", L"Счет-фактуру", L"Счет-фактуру",
          L"Счетом-фактурой", L"Счете-фактуре"}},
        {L"купля-продажа",
         kPhrase,
         {L"купля-продажа", L"купли-продажи", L"купле-продаже", L"куплю-продажу", L"куплю-продажу",
          L"куплей-продажей", L"купле-продаже"}},
        // The parties of a contract are persons: the accusative is the genitive.
        {L"должник",
         kPhrase,
         {L"должник", L"должника", L"должнику", L"должника", L"должника", L"должником",
          L"должнике"}},
        {L"лицензиар",
         kPhrase,
         {L"лицензиар", L"лицензиара", L"лицензиару", L"лицензиара", L"лицензиара", L"лицензиаром",
          L"лицензиаре"}},
        {L"управляющий",
         kPhrase,
         {L"управляющий", L"управляющего", L"управляющему", L"управляющего", L"управляющего",
          L"управляющим", L"управляющем"}},
        {L"субагент",
         kPhrase,
         {L"субагент", L"субагента", L"субагенту", L"субагента", L"субагента", L"субагентом",
          L"субагенте"}},
        // The adjective in front of a party follows it.
        {L"новый должник",
         kPhrase,
         {L"новый должник", L"нового должника", L"новому должнику", L"нового должника",
          L"нового должника", L"новым должником", L"новом должнике"}},
        {L"исполнитель",
         kPhrase,
         {L"исполнитель", L"исполнителя", L"исполнителю", L"исполнителя", L"исполнителя",
          L"исполнителем", L"исполнителе"}},
        {L"сто двадцать одна тысяча",
         ValueType::NumberInWords,
         {L"сто двадцать одна тысяча", L"ста двадцати одной тысячи", L"ста двадцати одной тысяче",
          L"сто двадцать одну тысячу", L"сто двадцать одну тысячу", L"ста двадцатью одной тысячей",
          L"ста двадцати одной тысяче"}},
    };
    for (const Row& row : rows) {
        for (int c = 1; c <= 7; ++c) {
            EXPECT_EQ(DeclineFieldValue(row.value, row.type, NumberWordGender::Masculine,
                                        FieldCaseCode{c}, Animacy::Inanimate),
                      row.forms[c - 1])
                << row.value << " case " << c;
        }
    }
}

// A title or an organisation's word and its six forms: nominative, genitive, dative,
// accusative, instrumental, prepositional (the field cases 1, 2, 3, 4 and 5, 6, 7).
struct TitleForms {
    const wchar_t* value;
    std::array<const wchar_t*, 6> forms;
};

void ExpectTitleForms(std::initializer_list<TitleForms> rows)
{
    constexpr int kFieldCase[] = {1, 2, 3, 4, 6, 7};
    for (const TitleForms& row : rows) {
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(DeclineFieldValue(row.value, ValueType::Phrase, NumberWordGender::Masculine,
                                        FieldCaseCode{kFieldCase[i]}, Animacy::Inanimate),
                      row.forms[i])
                << row.value << " case " << kFieldCase[i];
        }
        EXPECT_EQ(DeclineFieldValue(row.value, ValueType::Phrase, NumberWordGender::Masculine,
                                    FieldCaseCode{5}, Animacy::Inanimate),
                  row.forms[3])
            << row.value << " case 5";
    }
}

TEST(DeclineFieldValue, ParticipleInFrontOfANounDeclinesAsAnAdjectiveAndAComplementStays)
{
    ExpectTitleForms({
        {L"управляющий партнёр",
         {L"управляющий партнёр", L"управляющего партнёра", L"управляющему партнёру",
          L"управляющего партнёра", L"управляющим партнёром", L"управляющем партнёре"}},
        {L"управляющая компания",
         {L"управляющая компания", L"управляющей компании", L"управляющей компании",
          L"управляющую компанию", L"управляющей компанией", L"управляющей компании"}},
        {L"заведующий складом",
         {L"заведующий складом", L"заведующего складом", L"заведующему складом",
          L"заведующего складом", L"заведующим складом", L"заведующем складом"}},
        {L"заведующая кафедрой",
         {L"заведующая кафедрой", L"заведующей кафедрой", L"заведующей кафедрой",
          L"заведующую кафедрой", L"заведующей кафедрой", L"заведующей кафедрой"}},
        {L"управляющий делами",
         {L"управляющий делами", L"управляющего делами", L"управляющему делами",
          L"управляющего делами", L"управляющим делами", L"управляющем делами"}},
        {L"исполняющий обязанности директора",
         {L"исполняющий обязанности директора", L"исполняющего обязанности директора",
          L"исполняющему обязанности директора", L"исполняющего обязанности директора",
          L"исполняющим обязанности директора", L"исполняющем обязанности директора"}},
        {L"временно исполняющий обязанности директора",
         {L"временно исполняющий обязанности директора",
          L"временно исполняющего обязанности директора",
          L"временно исполняющему обязанности директора",
          L"временно исполняющего обязанности директора",
          L"временно исполняющим обязанности директора",
          L"временно исполняющем обязанности директора"}},
        {L"постоянно действующий орган",
         {L"постоянно действующий орган", L"постоянно действующего органа",
          L"постоянно действующему органу", L"постоянно действующий орган",
          L"постоянно действующим органом", L"постоянно действующем органе"}},
    });
}

TEST(DeclineFieldValue, AccusativeOfAPersonIsItsGenitiveAndOfAThingItsNominative)
{
    ExpectTitleForms({
        {L"декан факультета",
         {L"декан факультета", L"декана факультета", L"декану факультета", L"декана факультета",
          L"деканом факультета", L"декане факультета"}},
        {L"рабочий", {L"рабочий", L"рабочего", L"рабочему", L"рабочего", L"рабочим", L"рабочем"}},
        {L"подсобный рабочий",
         {L"подсобный рабочий", L"подсобного рабочего", L"подсобному рабочему",
          L"подсобного рабочего", L"подсобным рабочим", L"подсобном рабочем"}},
        {L"научный сотрудник",
         {L"научный сотрудник", L"научного сотрудника", L"научному сотруднику",
          L"научного сотрудника", L"научным сотрудником", L"научном сотруднике"}},
        {L"мерчендайзер",
         {L"мерчендайзер", L"мерчендайзера", L"мерчендайзеру", L"мерчендайзера", L"мерчендайзером",
          L"мерчендайзере"}},
        {L"музыкант",
         {L"музыкант", L"музыканта", L"музыканту", L"музыканта", L"музыкантом", L"музыканте"}},
        {L"бариста", {L"бариста", L"баристы", L"баристе", L"баристу", L"баристой", L"баристе"}},
        {L"уполномоченный",
         {L"уполномоченный", L"уполномоченного", L"уполномоченному", L"уполномоченного",
          L"уполномоченным", L"уполномоченном"}},
        // The words after a person adjective that do not agree with it are its complement.
        {L"служащий банка",
         {L"служащий банка", L"служащего банка", L"служащему банка", L"служащего банка",
          L"служащим банка", L"служащем банка"}},
        {L"рабочий по комплексному обслуживанию",
         {L"рабочий по комплексному обслуживанию", L"рабочего по комплексному обслуживанию",
          L"рабочему по комплексному обслуживанию", L"рабочего по комплексному обслуживанию",
          L"рабочим по комплексному обслуживанию", L"рабочем по комплексному обслуживанию"}},
        {L"уполномоченный орган",
         {L"уполномоченный орган", L"уполномоченного органа", L"уполномоченному органу",
          L"уполномоченный орган", L"уполномоченным органом", L"уполномоченном органе"}},
        {L"рабочий стол",
         {L"рабочий стол", L"рабочего стола", L"рабочему столу", L"рабочий стол", L"рабочим столом",
          L"рабочем столе"}},
    });
}

TEST(DeclineFieldValue, FixedFirstPartOfATitleStays)
{
    ExpectTitleForms({
        {L"шеф-повар",
         {L"шеф-повар", L"шеф-повара", L"шеф-повару", L"шеф-повара", L"шеф-поваром",
          L"шеф-поваре"}},
        {L"вице-президент",
         {L"вице-президент", L"вице-президента", L"вице-президенту", L"вице-президента",
          L"вице-президентом", L"вице-президенте"}},
        {L"экс-министр",
         {L"экс-министр", L"экс-министра", L"экс-министру", L"экс-министра", L"экс-министром",
          L"экс-министре"}},
        {L"обер-мастер",
         {L"обер-мастер", L"обер-мастера", L"обер-мастеру", L"обер-мастера", L"обер-мастером",
          L"обер-мастере"}},
        {L"унтер-офицер",
         {L"унтер-офицер", L"унтер-офицера", L"унтер-офицеру", L"унтер-офицера", L"унтер-офицером",
          L"унтер-офицере"}},
        {L"лейб-медик",
         {L"лейб-медик", L"лейб-медика", L"лейб-медику", L"лейб-медика", L"лейб-медиком",
          L"лейб-медике"}},
        {L"старший обер-мастер",
         {L"старший обер-мастер", L"старшего обер-мастера", L"старшему обер-мастеру",
          L"старшего обер-мастера", L"старшим обер-мастером", L"старшем обер-мастере"}},
    });
}

TEST(DeclineFieldValue, UnstressedEndingAfterAHushingConsonantOrTseIsEm)
{
    ExpectTitleForms({
        {L"завуч", {L"завуч", L"завуча", L"завучу", L"завуча", L"завучем", L"завуче"}},
        {L"обруч", {L"обруч", L"обруча", L"обручу", L"обруч", L"обручем", L"обруче"}},
        {L"месяц", {L"месяц", L"месяца", L"месяцу", L"месяц", L"месяцем", L"месяце"}},
        {L"принц", {L"принц", L"принца", L"принцу", L"принца", L"принцем", L"принце"}},
        {L"пейзаж", {L"пейзаж", L"пейзажа", L"пейзажу", L"пейзаж", L"пейзажем", L"пейзаже"}},
        {L"пляж", {L"пляж", L"пляжа", L"пляжу", L"пляж", L"пляжем", L"пляже"}},
        // Stressed endings keep -ом.
        {L"врач", {L"врач", L"врача", L"врачу", L"врача", L"врачом", L"враче"}},
        {L"гараж", {L"гараж", L"гаража", L"гаражу", L"гараж", L"гаражом", L"гараже"}},
    });
}

TEST(DeclineFieldValue, LoanNounsThatNeverChangeStay)
{
    ExpectTitleForms({
        {L"портье", {L"портье", L"портье", L"портье", L"портье", L"портье", L"портье"}},
        {L"атташе", {L"атташе", L"атташе", L"атташе", L"атташе", L"атташе", L"атташе"}},
        {L"кофе", {L"кофе", L"кофе", L"кофе", L"кофе", L"кофе", L"кофе"}},
        {L"досье", {L"досье", L"досье", L"досье", L"досье", L"досье", L"досье"}},
        {L"старший портье",
         {L"старший портье", L"старшего портье", L"старшему портье", L"старшего портье",
          L"старшим портье", L"старшем портье"}},
    });
}

} // namespace
} // namespace varek
