// Tests of place names: lone names, hyphenated adjectives, surnames no source knows.
#include "tests/declension/phrase_forms.h"
#include "tests/declension/shipped_dictionary.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

// Places are things: the accusative is the nominative, and a name declines by the class of its
// ending even where its letters spell another word's form.
class Places : public ShippedDictionary {};

// Towns of each class alone, no source knowing them: each a thing of its class.
const std::initializer_list<Forms> kLonePlaces = {
    // a consonant, also in -ург, which persons' nouns end in (хирург)
    {L"Сыктывкар", {L"Сыктывкара", L"Сыктывкару", L"Сыктывкар", L"Сыктывкаром", L"Сыктывкаре"}},
    {L"Оренбург", {L"Оренбурга", L"Оренбургу", L"Оренбург", L"Оренбургом", L"Оренбурге"}},
    // a soft sign
    {L"Ярославль", {L"Ярославля", L"Ярославлю", L"Ярославль", L"Ярославлем", L"Ярославле"}},
    // -а after a hard, a velar consonant; -я
    {L"Кинешма", {L"Кинешмы", L"Кинешме", L"Кинешму", L"Кинешмой", L"Кинешме"}},
    {L"Вичуга", {L"Вичуги", L"Вичуге", L"Вичугу", L"Вичугой", L"Вичуге"}},
    {L"Ельня", {L"Ельни", L"Ельне", L"Ельню", L"Ельней", L"Ельне"}},
    // a first part that never changes; a noun with an adjective of its own
    {L"Улан-Батор",
     {L"Улан-Батора", L"Улан-Батору", L"Улан-Батор", L"Улан-Батором", L"Улан-Баторе"}},
    {L"Каменск-Уральский",
     {L"Каменска-Уральского", L"Каменску-Уральскому", L"Каменск-Уральский", L"Каменском-Уральским",
      L"Каменске-Уральском"}},
    // endings that make towns' names, where a person's noun ends alike (хирург)
    {L"Выборг", {L"Выборга", L"Выборгу", L"Выборг", L"Выборгом", L"Выборге"}},
    {L"Ачинск", {L"Ачинска", L"Ачинску", L"Ачинск", L"Ачинском", L"Ачинске"}},
    {L"Котлас", {L"Котласа", L"Котласу", L"Котлас", L"Котласом", L"Котласе"}},
};

// A surname's shape alone that no source knows as a place or a noun is a person: its
// accusative is its genitive, its instrumental a surname's.
const std::initializer_list<Forms> kLoneSurnames = {
    {L"Жуков", {L"Жукова", L"Жукову", L"Жукова", L"Жуковым", L"Жукове"}},
    {L"Каширин", {L"Каширина", L"Каширину", L"Каширина", L"Кашириным", L"Каширине"}},
    {L"Ковалёв", {L"Ковалёва", L"Ковалёву", L"Ковалёва", L"Ковалёвым", L"Ковалёве"}},
    {L"Медведев", {L"Медведева", L"Медведеву", L"Медведева", L"Медведевым", L"Медведеве"}},
    // a woman's, which the dictionary spells with a noun's endings (Лебедевы)
    {L"Лебедева", {L"Лебедевой", L"Лебедевой", L"Лебедеву", L"Лебедевой", L"Лебедевой"}},
    {L"Карамзина", {L"Карамзиной", L"Карамзиной", L"Карамзину", L"Карамзиной", L"Карамзиной"}},
    {L"Соколовский",
     {L"Соколовского", L"Соколовскому", L"Соколовского", L"Соколовским", L"Соколовском"}},
};

TEST_F(Places, ALoneNameNoTableKnowsDeclinesAsAThingOfItsClass)
{
    ExpectForms(kLonePlaces);
    ExpectFormsByTheRulesAlone(kLonePlaces);
}

// An adjective made of a two-part name declines as one word; a town's name with an adjective
// of its own behind it declines both, with the dictionary or without.
TEST_F(Places, AHyphenatedAdjectiveDeclinesItsLastPartOnly)
{
    const std::initializer_list<Forms> compounds = {
        {L"Йошкар-Олинский районный суд",
         {L"Йошкар-Олинского районного суда", L"Йошкар-Олинскому районному суду",
          L"Йошкар-Олинский районный суд", L"Йошкар-Олинским районным судом",
          L"Йошкар-Олинском районном суде"}},
        {L"Улан-Удэнский филиал",
         {L"Улан-Удэнского филиала", L"Улан-Удэнскому филиалу", L"Улан-Удэнский филиал",
          L"Улан-Удэнским филиалом", L"Улан-Удэнском филиале"}},
        {L"Алма-Атинская область",
         {L"Алма-Атинской области", L"Алма-Атинской области", L"Алма-Атинскую область",
          L"Алма-Атинской областью", L"Алма-Атинской области"}},
        {L"Каменск-Уральский",
         {L"Каменска-Уральского", L"Каменску-Уральскому", L"Каменск-Уральский",
          L"Каменском-Уральским", L"Каменске-Уральском"}},
    };
    ExpectForms(compounds);
    ExpectFormsByTheRulesAlone(compounds);
}

TEST_F(Places, ALoneSurnameNoSourceKnowsAsAPlaceIsAPerson)
{
    ExpectForms(kLoneSurnames);
    ExpectFormsByTheRulesAlone(kLoneSurnames);
}

// A name of a surname's shape the dictionary declines as a noun (Псковом, not Псковым) is a
// place; a noun the table knows, typed with a capital, is that noun.
TEST_F(Places, ASurnamesShapeTheSourcesKnowAsAPlaceOrANoun)
{
    ExpectForms({
        {L"Псков", {L"Пскова", L"Пскову", L"Псков", L"Псковом", L"Пскове"}},
        {L"Тамбов", {L"Тамбова", L"Тамбову", L"Тамбов", L"Тамбовом", L"Тамбове"}},
        {L"Камышин", {L"Камышина", L"Камышину", L"Камышин", L"Камышином", L"Камышине"}},
        {L"Магазин", {L"Магазина", L"Магазину", L"Магазин", L"Магазином", L"Магазине"}},
        {L"Картина", {L"Картины", L"Картине", L"Картину", L"Картиной", L"Картине"}},
    });
}

class PlacesByTheirWord : public ::testing::Test {};

TEST_F(PlacesByTheirWord, ANameBehindASettlementsWordDeclinesAsAPlace)
{
    ExpectForms({
        // -ов, -ин: a noun's endings, not a surname's (городом Саровом, not Саровым)
        {L"город Саров",
         {L"города Сарова", L"городу Сарову", L"город Саров", L"городом Саровом",
          L"городе Сарове"}},
        {L"город Кашин",
         {L"города Кашина", L"городу Кашину", L"город Кашин", L"городом Кашином",
          L"городе Кашине"}},
        // -а, which the rows keep where the letters end another noun's genitive
        {L"город Ухта",
         {L"города Ухты", L"городу Ухте", L"город Ухту", L"городом Ухтой", L"городе Ухте"}},
        // a short word in lower case stays
        {L"пгт Ярега", {L"пгт Яреги", L"пгт Яреге", L"пгт Ярегу", L"пгт Ярегой", L"пгт Яреге"}},
        {L"хутор Весёлый",
         {L"хутора Весёлого", L"хутору Весёлому", L"хутор Весёлый", L"хутором Весёлым",
          L"хуторе Весёлом"}},
    });
}

// A number in figures in front keeps every word behind it: an ordinal agrees with the phrase,
// a number in front of an adjective names what follows rather than counts it.
TEST_F(PlacesByTheirWord, NamesThatStartWithFigures)
{
    ExpectForms({
        {L"2-й Западный окружной военный суд",
         {L"2-го Западного окружного военного суда", L"2-му Западному окружному военному суду",
          L"2-й Западный окружной военный суд", L"2-м Западным окружным военным судом",
          L"2-м Западном окружном военном суде"}},
        {L"35 гарнизонный военный суд",
         {L"35 гарнизонного военного суда", L"35 гарнизонному военному суду",
          L"35 гарнизонный военный суд", L"35 гарнизонным военным судом",
          L"35 гарнизонном военном суде"}},
        {L"5-я рота", {L"5-й роты", L"5-й роте", L"5-ю роту", L"5-й ротой", L"5-й роте"}},
        {L"1-е отделение",
         {L"1-го отделения", L"1-му отделению", L"1-е отделение", L"1-м отделением",
          L"1-м отделении"}},
        {L"5-е классы",
         {L"5-х классов", L"5-м классам", L"5-е классы", L"5-ми классами", L"5-х классах"}},
        // a person: the accusative is the genitive
        {L"2-й заместитель министра",
         {L"2-го заместителя министра", L"2-му заместителю министра", L"2-го заместителя министра",
          L"2-м заместителем министра", L"2-м заместителе министра"}},
    });
}

// A town behind its settlement's word is a thing of its shape, whatever a person of the same
// letters would be: a name in -ов, -ев, -ин declines as a noun (Ростовом, not a surname's
// Ростовым), a plural name takes its noun's genitive (Великих Лук, Набережных Челнов), and a
// name of an adjective's shape declines as an adjective of a thing (the accusative as typed).
const std::initializer_list<Forms> kTownsOfEachShape = {
    {L"город Ростов",
     {L"города Ростова", L"городу Ростову", L"город Ростов", L"городом Ростовом",
      L"городе Ростове"}},
    {L"город Пушкин",
     {L"города Пушкина", L"городу Пушкину", L"город Пушкин", L"городом Пушкином",
      L"городе Пушкине"}},
    {L"г. Киров", {L"г. Кирова", L"г. Кирову", L"г. Киров", L"г. Кировом", L"г. Кирове"}},
    {L"город Тутаев",
     {L"города Тутаева", L"городу Тутаеву", L"город Тутаев", L"городом Тутаевом",
      L"городе Тутаеве"}},
    {L"город Королёв",
     {L"города Королёва", L"городу Королёву", L"город Королёв", L"городом Королёвом",
      L"городе Королёве"}},
    {L"г. Чаплыгин",
     {L"г. Чаплыгина", L"г. Чаплыгину", L"г. Чаплыгин", L"г. Чаплыгином", L"г. Чаплыгине"}},
    {L"город Великие Луки",
     {L"города Великих Лук", L"городу Великим Лукам", L"город Великие Луки",
      L"городом Великими Луками", L"городе Великих Луках"}},
    {L"город Минеральные Воды",
     {L"города Минеральных Вод", L"городу Минеральным Водам", L"город Минеральные Воды",
      L"городом Минеральными Водами", L"городе Минеральных Водах"}},
    // a settlement's name of several words stays behind its word
    {L"пгт Белые Берега",
     {L"пгт Белые Берега", L"пгт Белые Берега", L"пгт Белые Берега", L"пгт Белые Берега",
      L"пгт Белые Берега"}},
    {L"город Раменское",
     {L"города Раменского", L"городу Раменскому", L"город Раменское", L"городом Раменским",
      L"городе Раменском"}},
    {L"село Михайловское",
     {L"села Михайловского", L"селу Михайловскому", L"село Михайловское", L"селом Михайловским",
      L"селе Михайловском"}},
    {L"город Железнодорожный",
     {L"города Железнодорожного", L"городу Железнодорожному", L"город Железнодорожный",
      L"городом Железнодорожным", L"городе Железнодорожном"}},
    {L"г. Заречный",
     {L"г. Заречного", L"г. Заречному", L"г. Заречный", L"г. Заречным", L"г. Заречном"}},
    {L"пос. Полярный",
     {L"пос. Полярного", L"пос. Полярному", L"пос. Полярный", L"пос. Полярным", L"пос. Полярном"}},
    {L"станица Каневская",
     {L"станицы Каневской", L"станице Каневской", L"станицу Каневскую", L"станицей Каневской",
      L"станице Каневской"}},
};

class TownsOfEachShape : public ShippedDictionary {};

TEST_F(TownsOfEachShape, DeclineAsThingsWithTheDictionaryCheckOnAndOff)
{
    ExpectForms(kTownsOfEachShape);
    ExpectFormsByTheRulesAlone(kTownsOfEachShape);
}

// A lone name the tagged lexicon knows as a place's and not as a surname is a thing, of a
// surname's shape too (Жлобином, not Жлобиным); plural adjectives in front of a plural noun's
// name are a place's name, the noun's genitive that of a feature of the land (Старых Дорог).
const std::initializer_list<Forms> kLonePlacesTheLexiconKnows = {
    {L"Жлобин", {L"Жлобина", L"Жлобину", L"Жлобин", L"Жлобином", L"Жлобине"}},
    {L"Киев", {L"Киева", L"Киеву", L"Киев", L"Киевом", L"Киеве"}},
    {L"Могилёв", {L"Могилёва", L"Могилёву", L"Могилёв", L"Могилёвом", L"Могилёве"}},
    {L"Полоцк", {L"Полоцка", L"Полоцку", L"Полоцк", L"Полоцком", L"Полоцке"}},
    {L"Великие Луки",
     {L"Великих Лук", L"Великим Лукам", L"Великие Луки", L"Великими Луками", L"Великих Луках"}},
    {L"Старые Дороги",
     {L"Старых Дорог", L"Старым Дорогам", L"Старые Дороги", L"Старыми Дорогами",
      L"Старых Дорогах"}},
    {L"Набережные Челны",
     {L"Набережных Челнов", L"Набережным Челнам", L"Набережные Челны", L"Набережными Челнами",
      L"Набережных Челнах"}},
};

TEST_F(Places, ALoneNameTheLexiconKnowsAsAPlaceIsAThing)
{
    ExpectForms(kLonePlacesTheLexiconKnows);
    ExpectFormsByTheRulesAlone(kLonePlacesTheLexiconKnows);
}

// With the dictionary, a surname's shape that is an entry of its own and declines as a noun is a
// place even where its -ым is an adjective's (ростовым of ростовой, ковровым of ковровый).
TEST_F(Places, ATownTheDictionaryHoldsAsANounIsAThingAlone)
{
    ExpectForms({
        {L"Ростов", {L"Ростова", L"Ростову", L"Ростов", L"Ростовом", L"Ростове"}},
        {L"Ковров", {L"Коврова", L"Коврову", L"Ковров", L"Ковровом", L"Коврове"}},
        {L"Саров", {L"Сарова", L"Сарову", L"Саров", L"Саровом", L"Сарове"}},
    });
}

// A surname's shape no source knows as a place only stays a person's: one the dictionary declines
// as a surname (Пушкиным, Чеховым: a town and a person), one that is no entry (бобров is a
// plural genitive), whether the dictionary is installed or not.
const std::initializer_list<Forms> kSurnamesThatStay = {
    {L"Пушкин", {L"Пушкина", L"Пушкину", L"Пушкина", L"Пушкиным", L"Пушкине"}},
    {L"Чехов", {L"Чехова", L"Чехову", L"Чехова", L"Чеховым", L"Чехове"}},
    {L"Бобров", {L"Боброва", L"Боброву", L"Боброва", L"Бобровым", L"Боброве"}},
};

TEST_F(Places, ASurnameAndATownAloneStaysASurname)
{
    ExpectForms(kSurnamesThatStay);
    ExpectFormsByTheRulesAlone(kSurnamesThatStay);
}

// A name of a plural's shape the lexicon lacks (Яреги, Электроугли) has a genitive no ending
// tells (Ярег, Электроуглей): where no source confirms it, it stays as typed
// behind its declined settlement's word, with the adjectives of its name, and alone; the dative,
// instrumental and prepositional its ending tells (Ярегам, Бронницах). A plural the
// lexicon knows (Шахты, Кулики, Мытищи) declines in every case.
const std::initializer_list<Forms> kPluralsOfUnknownForms = {
    // A name in -и no source declines may be a foreign one that never changes (Сочи, Тбилиси):
    // it stays as typed, behind a settlement's word too.
    {L"пгт Яреги", {L"пгт Яреги", L"пгт Яреги", L"пгт Яреги", L"пгт Яреги", L"пгт Яреги"}},
    {L"посёлок Яреги",
     {L"посёлка Яреги", L"посёлку Яреги", L"посёлок Яреги", L"посёлком Яреги", L"посёлке Яреги"}},
    {L"город Сочи",
     {L"города Сочи", L"городу Сочи", L"город Сочи", L"городом Сочи", L"городе Сочи"}},
    {L"г. Тбилиси", {L"г. Тбилиси", L"г. Тбилиси", L"г. Тбилиси", L"г. Тбилиси", L"г. Тбилиси"}},
    {L"посёлок городского типа Электроугли",
     {L"посёлка городского типа Электроугли", L"посёлку городского типа Электроугли",
      L"посёлок городского типа Электроугли", L"посёлком городского типа Электроугли",
      L"посёлке городского типа Электроугли"}},
    // behind a settlement's word a plural's name of several words stays
    {L"посёлок Нижние Серги",
     {L"посёлка Нижние Серги", L"посёлку Нижние Серги", L"посёлок Нижние Серги",
      L"посёлком Нижние Серги", L"посёлке Нижние Серги"}},
    {L"Нижние Серги",
     {L"Нижние Серги", L"Нижним Сергам", L"Нижние Серги", L"Нижними Сергами", L"Нижних Сергах"}},
    // The feminine suffix -иц tells the genitive of no ending (Бронниц).
    {L"Бронницы", {L"Бронниц", L"Бронницам", L"Бронницы", L"Бронницами", L"Бронницах"}},
    {L"город Шахты",
     {L"города Шахт", L"городу Шахтам", L"город Шахты", L"городом Шахтами", L"городе Шахтах"}},
    {L"Кулики", {L"Куликов", L"Куликам", L"Кулики", L"Куликами", L"Куликах"}},
    // behind a village's word a plural's name stays (села Кулики, as деревни Берестечко)
    {L"село Кулики",
     {L"села Кулики", L"селу Кулики", L"село Кулики", L"селом Кулики", L"селе Кулики"}},
    // A place's name that has only a plural the open dictionary gives with its genitive.
    {L"город Мытищи",
     {L"города Мытищ", L"городу Мытищам", L"город Мытищи", L"городом Мытищами", L"городе Мытищах"}},
    {L"город Люберцы",
     {L"города Люберец", L"городу Люберцам", L"город Люберцы", L"городом Люберцами",
      L"городе Люберцах"}},
};

TEST_F(TownsOfEachShape, APluralNoSourceConfirmsStaysAsTyped)
{
    ExpectForms(kPluralsOfUnknownForms);
    ExpectFormsByTheRulesAlone(kPluralsOfUnknownForms);
    // The open dictionary gives a plural place's forms (Химок, Химкам), with the spelling
    // dictionary and without it.
    const std::initializer_list<Forms> known = {
        {L"город Химки",
         {L"города Химок", L"городу Химкам", L"город Химки", L"городом Химками",
          L"городе Химках"}}};
    ExpectForms(known);
    ExpectFormsByTheRulesAlone(known);
}

// A man's name's possessive in front of a thing's noun is a town's name (Сергиев Посад): the
// possessive takes a short possessive adjective's endings (Сергиевым, Сергиевом), the noun a
// thing's, alone and behind a settlement's word; a first name behind a surname is no such noun.
const std::initializer_list<Forms> kPossessiveTowns = {
    {L"Сергиев Посад",
     {L"Сергиева Посада", L"Сергиеву Посаду", L"Сергиев Посад", L"Сергиевым Посадом",
      L"Сергиевом Посаде"}},
    {L"Павлов Посад",
     {L"Павлова Посада", L"Павлову Посаду", L"Павлов Посад", L"Павловым Посадом",
      L"Павловом Посаде"}},
    {L"г. Петров Вал",
     {L"г. Петрова Вала", L"г. Петрову Валу", L"г. Петров Вал", L"г. Петровым Валом",
      L"г. Петровом Вале"}},
    {L"город Сергиев Посад",
     {L"города Сергиева Посада", L"городу Сергиеву Посаду", L"город Сергиев Посад",
      L"городом Сергиевым Посадом", L"городе Сергиевом Посаде"}},
};

TEST_F(TownsOfEachShape, APossessiveInFrontOfAThingsNounIsATownsName)
{
    ExpectForms(kPossessiveTowns);
    ExpectFormsByTheRulesAlone(kPossessiveTowns);
    EXPECT_NE(DeclineFieldValue(L"Лебедев Лев", ValueType::Phrase, NumberWordGender::Masculine,
                                FieldCaseCode::Accusative, Animacy::Inanimate),
              L"Лебедев Лев");
}

// A stressed ё before a town's last consonant drops in the other cases (Волочёк: Волочка, Котёл:
// Котла), where an ending row or the lexicon says so; a name no source tells it of stays as typed
// behind its declined settlement word rather than keep a ё that drops.
TEST_F(Places, AFleetingYoDropsOrTheNameStaysAsTyped)
{
    const std::initializer_list<Forms> towns = {
        {L"город Вышний Волочёк",
         {L"города Вышнего Волочка", L"городу Вышнему Волочку", L"город Вышний Волочёк",
          L"городом Вышним Волочком", L"городе Вышнем Волочке"}},
        {L"Вышний Волочёк",
         {L"Вышнего Волочка", L"Вышнему Волочку", L"Вышний Волочёк", L"Вышним Волочком",
          L"Вышнем Волочке"}},
        {L"посёлок Котёл",
         {L"посёлка Котла", L"посёлку Котлу", L"посёлок Котёл", L"посёлком Котлом",
          L"посёлке Котле"}},
        {L"посёлок Шатёр",
         {L"посёлка Шатра", L"посёлку Шатру", L"посёлок Шатёр", L"посёлком Шатром",
          L"посёлке Шатре"}},
        {L"хутор Борёк",
         {L"хутора Борька", L"хутору Борьку", L"хутор Борёк", L"хутором Борьком",
          L"хуторе Борьке"}},
        {L"город Орёл",
         {L"города Орла", L"городу Орлу", L"город Орёл", L"городом Орлом", L"городе Орле"}},
        // the ё stays: a town of a surname's shape
        {L"город Королёв",
         {L"города Королёва", L"городу Королёву", L"город Королёв", L"городом Королёвом",
          L"городе Королёве"}},
        // no source tells: the name as typed
        {L"хутор Пупёц",
         {L"хутора Пупёц", L"хутору Пупёц", L"хутор Пупёц", L"хутором Пупёц", L"хуторе Пупёц"}},
        {L"деревня Кубёр",
         {L"деревни Кубёр", L"деревне Кубёр", L"деревню Кубёр", L"деревней Кубёр",
          L"деревне Кубёр"}},
    };
    ExpectForms(towns);
    ExpectFormsByTheRulesAlone(towns);
}

// A town's name in -ца takes -ы in the genitive as a hard stem does, and an unstressed -ей
// (Винницы, Винницей), alone or behind its settlement word.
TEST_F(Places, ATownInTseAHasTheGenitiveInY)
{
    const std::initializer_list<Forms> towns = {
        {L"Винница", {L"Винницы", L"Виннице", L"Винницу", L"Винницей", L"Виннице"}},
        {L"Старица", {L"Старицы", L"Старице", L"Старицу", L"Старицей", L"Старице"}},
        {L"город Ницца",
         {L"города Ниццы", L"городу Ницце", L"город Ниццу", L"городом Ниццей", L"городе Ницце"}},
    };
    ExpectForms(towns);
    ExpectFormsByTheRulesAlone(towns);
}

// A capitalised word no source knows takes no common noun's fleeting vowel (пень: пня): a man's
// surname keeps it (Мезеня), a feminine place too (Мезени), a town may drop it (Ельца), and which
// the word is no source tells, so it stays as typed; a name the lexicon knows declines.
TEST_F(Places, AnUnknownNameKeepsItsFleetingVowelOrStaysAsTyped)
{
    const auto typed = [](const wchar_t* word) {
        return Forms{word, {word, word, word, word, word}};
    };
    const std::initializer_list<Forms> names = {
        // A name in -ь after a consonant other than л is a feminine's, whose vowel stays.
        {L"Мезень", {L"Мезени", L"Мезени", L"Мезень", L"Мезенью", L"Мезени"}},
        typed(L"Пелец"),
        typed(L"Шелец"),
        {L"река Мезень",
         {L"реки Мезени", L"реке Мезени", L"реку Мезень", L"рекой Мезенью", L"реке Мезени"}},
        {L"Тюмень", {L"Тюмени", L"Тюмени", L"Тюмень", L"Тюменью", L"Тюмени"}},
        {L"посёлок Котёл",
         {L"посёлка Котла", L"посёлку Котлу", L"посёлок Котёл", L"посёлком Котлом",
          L"посёлке Котле"}},
    };
    ExpectForms(names);
    ExpectFormsByTheRulesAlone(names);
    // With no source at all a name of a noun's shape (мурена) is no place's.
    ExpectForms({{L"Мурень", {L"Мурени", L"Мурени", L"Мурень", L"Муренью", L"Мурени"}}});
}

} // namespace
} // namespace varek
