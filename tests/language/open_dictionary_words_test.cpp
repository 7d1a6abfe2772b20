// Fields of words of the classes the open dictionary of Russian tells, declined through the
// template interpreter with the lexicons as the program asks them (the open dictionary first,
// then the Apertium lexicon for the words only it has) and the table of nouns, the Russian
// spelling dictionary on and off. A build without the open dictionary skips them.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class OpenDictionaryWords : public RussianFieldTest {
protected:
    void SetUp() override
    {
        RussianFieldTest::SetUp();
        if (!InstallProgramLexicons())
            GTEST_SKIP() << "built without the open dictionary (scripts/install-deps.sh)";
    }
};

// Words of the classes the Apertium lexicon lacks, each declined by the open dictionary's
// forms and tags (the rules alone print собольий, ковалью-like feminines, or a thing's noun as a
// person's).
TEST_P(OpenDictionaryWords, WordsOnlyTheOpenDictionaryHasDeclineByItsForms)
{
    const RussianFieldCase cases[] = {
        // Possessive adjectives: a soft sign before every ending but the nominative's.
        {"соболий мех", "{GEN:значение}", "собольего меха"},
        {"барсучий жир", "{GEN:значение}", "барсучьего жира"},
        {"кроличий мех", "{INS:значение}", "кроличьим мехом"},
        {"индюшачье яйцо", "{GEN:значение}", "индюшачьего яйца"},
        {"собольи шкурки", "{GEN:значение}", "собольих шкурок"},
        // A man's noun in -ль: masculine.
        {"куркуль", "{INS:значение}", "куркулем"},
        {"дембель", "{INS:значение}", "дембелем"},
        {"вольнослушатель", "{INS:значение}", "вольнослушателем"},
        // A person's noun: the accusative is the genitive.
        {"маразматик", "{ACC:значение}", "маразматика"},
        {"везунчик", "{ACC:значение}", "везунчика"},
        {"иммуногенетик", "{ACC:значение}", "иммуногенетика"},
        {"аэрогеофизик", "{ACC:значение}", "аэрогеофизика"},
        {"электромоторист", "{ACC:значение}", "электромоториста"},
        // A machine: the accusative is as typed.
        {"тренажёр", "{ACC:значение}", "тренажёр"},
        {"стартер", "{ACC:значение}", "стартер"},
    };
    Expect(cases);
}

// Possessive adjectives of animals' stems: a soft sign before every ending but the
// nominative's masculine, in the singular of each gender and the plural.
TEST_P(OpenDictionaryWords, PossessiveAdjectivesOfAnimalsAgreeInEveryCase)
{
    const RussianFieldForms rows[] = {
        {"соболий мех",
         {"собольего меха", "собольему меху", "соболий мех", "собольим мехом", "собольем мехе"}},
        {"лисья шапка",
         {"лисьей шапки", "лисьей шапке", "лисью шапку", "лисьей шапкой", "лисьей шапке"}},
        {"волчье логово",
         {"волчьего логова", "волчьему логову", "волчье логово", "волчьим логовом",
          "волчьем логове"}},
        {"оленьи рога",
         {"оленьих рогов", "оленьим рогам", "оленьи рога", "оленьими рогами", "оленьих рогах"}},
        {"медвежий угол",
         {"медвежьего угла", "медвежьему углу", "медвежий угол", "медвежьим углом",
          "медвежьем угле"}},
        {"птичье перо",
         {"птичьего пера", "птичьему перу", "птичье перо", "птичьим пером", "птичьем пере"}},
        {"заячьи уши",
         {"заячьих ушей", "заячьим ушам", "заячьи уши", "заячьими ушами", "заячьих ушах"}},
        {"барсучий жир",
         {"барсучьего жира", "барсучьему жиру", "барсучий жир", "барсучьим жиром",
          "барсучьем жире"}},
        {"собольи шкурки",
         {"собольих шкурок", "собольим шкуркам", "собольи шкурки", "собольими шкурками",
          "собольих шкурках"}},
    };
    Expect(rows);
}

// Machines and devices: a thing's accusative is as typed, whether or not the noun's suffix is
// also a doer's.
TEST_P(OpenDictionaryWords, MachinesTakeTheNominativeInTheAccusative)
{
    const RussianFieldForms rows[] = {
        {"тренажёр", {"тренажёра", "тренажёру", "тренажёр", "тренажёром", "тренажёре"}},
        {"выключатель",
         {"выключателя", "выключателю", "выключатель", "выключателем", "выключателе"}},
        {"измеритель", {"измерителя", "измерителю", "измеритель", "измерителем", "измерителе"}},
        {"датчик", {"датчика", "датчику", "датчик", "датчиком", "датчике"}},
        {"снегоочиститель",
         {"снегоочистителя", "снегоочистителю", "снегоочиститель", "снегоочистителем",
          "снегоочистителе"}},
        {"стартер", {"стартера", "стартеру", "стартер", "стартером", "стартере"}},
        // Machines the Apertium lexicon and the rows of the doers' suffixes take for persons.
        {"трансформатор",
         {"трансформатора", "трансформатору", "трансформатор", "трансформатором",
          "трансформаторе"}},
        {"распределитель",
         {"распределителя", "распределителю", "распределитель", "распределителем",
          "распределителе"}},
        {"стерилизатор",
         {"стерилизатора", "стерилизатору", "стерилизатор", "стерилизатором", "стерилизаторе"}},
        {"грейдер", {"грейдера", "грейдеру", "грейдер", "грейдером", "грейдере"}},
        {"металлоискатель",
         {"металлоискателя", "металлоискателю", "металлоискатель", "металлоискателем",
          "металлоискателе"}},
        // Machines the open dictionary files as persons too.
        {"глушитель", {"глушителя", "глушителю", "глушитель", "глушителем", "глушителе"}},
        {"накопитель", {"накопителя", "накопителю", "накопитель", "накопителем", "накопителе"}},
        {"счётчик", {"счётчика", "счётчику", "счётчик", "счётчиком", "счётчике"}},
        {"передатчик", {"передатчика", "передатчику", "передатчик", "передатчиком", "передатчике"}},
        {"преобразователь",
         {"преобразователя", "преобразователю", "преобразователь", "преобразователем",
          "преобразователе"}},
        {"новые глушители",
         {"новых глушителей", "новым глушителям", "новые глушители", "новыми глушителями",
          "новых глушителях"}},
        {"электронный счётчик",
         {"электронного счётчика", "электронному счётчику", "электронный счётчик",
          "электронным счётчиком", "электронном счётчике"}},
    };
    Expect(rows);
}

// A doer's noun the dictionaries file both as a person and as a thing takes the kind its
// compounds in the dictionary take (шумоглушитель, электросчётчик: machines; горноспасатель,
// звукооператор: persons); where they tell nothing, it stays a person, and so does a job the list
// of persons holds.
TEST_P(OpenDictionaryWords, DoersNounsOfTwoKindsTakeTheKindOfTheirCompounds)
{
    const RussianFieldCase cases[] = {
        {"спасатель", "{ACC:значение}", "спасателя"},
        {"оператор", "{ACC:значение}", "оператора"},
        {"держатель", "{ACC:значение}", "держателя"},
        {"прокладчик", "{ACC:значение}", "прокладчика"},
        {"проводник", "{ACC:значение}", "проводника"},
        {"проводники", "{ACC:значение}", "проводников"},
        {"старший проводник", "{ACC:значение}", "старшего проводника"},
        {"метчик", "{ACC:значение}", "метчик"},
        {"наушник", "{ACC:значение}", "наушник"},
        {"манипулятор", "{ACC:значение}", "манипулятор"},
        {"счётчики", "{ACC:значение}", "счётчики"},
        {"накопители", "{ACC:значение}", "накопители"},
    };
    Expect(cases);
}

// Towns: a plural's name declines as the plural noun it is (Лиски, Великие Луки), and the
// accusative is as typed.
TEST_P(OpenDictionaryWords, TownsDeclineAsThePlaceNounsTheyAre)
{
    const RussianFieldForms rows[] = {
        {"Лиски", {"Лисок", "Лискам", "Лиски", "Лисками", "Лисках"}},
        {"Великие Луки",
         {"Великих Лук", "Великим Лукам", "Великие Луки", "Великими Луками", "Великих Луках"}},
        {"Ярославль", {"Ярославля", "Ярославлю", "Ярославль", "Ярославлем", "Ярославле"}},
    };
    Expect(rows);
}

// A town's name of a noun and an adjective agreeing with it declines both parts, the noun as a
// thing; alone or behind the word for a town.
TEST_P(OpenDictionaryWords, TownsOfANounAndItsAdjectiveDeclineBothParts)
{
    const RussianFieldForms rows[] = {
        {"Переславль-Залесский",
         {"Переславля-Залесского", "Переславлю-Залесскому", "Переславль-Залесский",
          "Переславлем-Залесским", "Переславле-Залесском"}},
        {"Гусь-Хрустальный",
         {"Гуся-Хрустального", "Гусю-Хрустальному", "Гусь-Хрустальный", "Гусем-Хрустальным",
          "Гусе-Хрустальном"}},
        {"Каменск-Уральский",
         {"Каменска-Уральского", "Каменску-Уральскому", "Каменск-Уральский", "Каменском-Уральским",
          "Каменске-Уральском"}},
        {"Каменск-Шахтинский",
         {"Каменска-Шахтинского", "Каменску-Шахтинскому", "Каменск-Шахтинский",
          "Каменском-Шахтинским", "Каменске-Шахтинском"}},
        {"Александровск-Сахалинский",
         {"Александровска-Сахалинского", "Александровску-Сахалинскому", "Александровск-Сахалинский",
          "Александровском-Сахалинским", "Александровске-Сахалинском"}},
        {"Петропавловск-Камчатский",
         {"Петропавловска-Камчатского", "Петропавловску-Камчатскому", "Петропавловск-Камчатский",
          "Петропавловском-Камчатским", "Петропавловске-Камчатском"}},
        {"г. Гусь-Хрустальный",
         {"г. Гуся-Хрустального", "г. Гусю-Хрустальному", "г. Гусь-Хрустальный",
          "г. Гусем-Хрустальным", "г. Гусе-Хрустальном"}},
    };
    Expect(rows);
}

// A plural town's name no dictionary has declines as a plural noun where its ending tells the
// form: one in -ы; its genitive (Тарасовцев or Тарасовец?) no ending tells, so it stays as typed. One in -и is as
// often a foreign name that never changes (Сочи, Тбилиси, Верди, Экзюпери): it declines only
// where the spelling dictionary declines it (Химки), and else stays as typed in every case.
TEST_P(OpenDictionaryWords, PluralTownsNoDictionaryHasDeclineWhereTheEndingTells)
{
    const RussianFieldForms rows[] = {
        {"Тарасовцы", {"Тарасовцы", "Тарасовцам", "Тарасовцы", "Тарасовцами", "Тарасовцах"}},
        {"город Тарасовцы",
         {"города Тарасовцы", "городу Тарасовцам", "город Тарасовцы", "городом Тарасовцами",
          "городе Тарасовцах"}},
        {"Яреги", {"Яреги", "Яреги", "Яреги", "Яреги", "Яреги"}},
        {"пгт Яреги", {"пгт Яреги", "пгт Яреги", "пгт Яреги", "пгт Яреги", "пгт Яреги"}},
        {"Сочи", {"Сочи", "Сочи", "Сочи", "Сочи", "Сочи"}},
        {"г. Тбилиси", {"г. Тбилиси", "г. Тбилиси", "г. Тбилиси", "г. Тбилиси", "г. Тбилиси"}},
        {"Хельсинки", {"Хельсинки", "Хельсинки", "Хельсинки", "Хельсинки", "Хельсинки"}},
        {"Верди", {"Верди", "Верди", "Верди", "Верди", "Верди"}},
        {"Паганини", {"Паганини", "Паганини", "Паганини", "Паганини", "Паганини"}},
        {"Сен-Дени", {"Сен-Дени", "Сен-Дени", "Сен-Дени", "Сен-Дени", "Сен-Дени"}},
        {"Нижние Серги",
         {"Нижние Серги", "Нижним Сергам", "Нижние Серги", "Нижними Сергами", "Нижних Сергах"}},
    };
    Expect(rows);
}

// A person's noun made of a known person's noun behind a first part (электро-, гидро-,
// радио-) is a person's; a thing's noun so made stays a thing.
TEST_P(OpenDictionaryWords, NounsMadeOfAKnownNounByAFirstPartTellAsItDoes)
{
    const RussianFieldForms rows[] = {
        {"электроакустик",
         {"электроакустика", "электроакустику", "электроакустика", "электроакустиком",
          "электроакустике"}},
        {"гидроакустик",
         {"гидроакустика", "гидроакустику", "гидроакустика", "гидроакустиком", "гидроакустике"}},
        {"радиомеханик",
         {"радиомеханика", "радиомеханику", "радиомеханика", "радиомехаником", "радиомеханике"}},
        {"электрощиток",
         {"электрощитка", "электрощитку", "электрощиток", "электрощитком", "электрощитке"}},
    };
    Expect(rows);
}

// Behind два, три, четыре the genitive singular of a noun no dictionary has is read by the
// noun's own guess (a person's noun made of a known one), never as the nominative of another
// noun it looks like; a word that reads as no form of a noun stays as typed.
TEST_P(OpenDictionaryWords, CountedNounsNoDictionaryHasDeclineAsTheirOwnPlural)
{
    const RussianFieldForms rows[] = {
        {"два гидроакустика",
         {"двух гидроакустиков", "двум гидроакустикам", "двух гидроакустиков",
          "двумя гидроакустиками", "двух гидроакустиках"}},
        {"три радиомеханика",
         {"трех радиомехаников", "трем радиомеханикам", "трех радиомехаников",
          "тремя радиомеханиками", "трех радиомеханиках"}},
        {"два электрика",
         {"двух электриков", "двум электрикам", "двух электриков", "двумя электриками",
          "двух электриках"}},
        {"четыре акустика",
         {"четырех акустиков", "четырем акустикам", "четырех акустиков", "четырьмя акустиками",
          "четырех акустиках"}},
        {"два электрощитка",
         {"двух электрощитков", "двум электрощиткам", "два электрощитка", "двумя электрощитками",
          "двух электрощитках"}},
        {"три книг", {"три книг", "три книг", "три книг", "три книг", "три книг"}},
    };
    Expect(rows);
}

// A man's trade noun in -ль that no dictionary has (коваль: ковать) is a masculine person's.
TEST_P(OpenDictionaryWords, TradeNounsInLAreMen)
{
    const RussianFieldForms rows[] = {
        {"коваль", {"коваля", "ковалю", "коваля", "ковалем", "ковале"}},
        {"макаль", {"макаля", "макалю", "макаля", "макалем", "макале"}},
    };
    Expect(rows);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, OpenDictionaryWords,
                         ::testing::Bool());

} // namespace
