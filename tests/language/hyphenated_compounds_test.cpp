// Hyphenated compounds typed as a field's value, declined through the template interpreter with
// the Russian spelling dictionary on and off: a first part its readings make a qualifier stays,
// one that counts declines with the noun behind it, a noun in front of one that never changes
// declines alone, and a compound the open dictionary knows whole declines by its own forms.
#include <gtest/gtest.h>

#include "tests/language/russian_field_cases.h"

using namespace varek;
using namespace varek::testing;

namespace {

class HyphenatedCompounds : public ProgramLexiconFieldTest {};

TEST_P(HyphenatedCompounds, AQualifyingFirstPartStaysAndOneThatCountsDeclines)
{
    const RussianFieldCase cases[] = {
        {"теннис-корт", "{GEN:значение}", "теннис-корта"},
        {"покер-клуб", "{INS:значение}", "покер-клубом"},
        {"хоккей-клуб", "{DAT:значение}", "хоккей-клубу"},
        {"джаз-оркестр", "{PREP:значение}", "джаз-оркестре"},
        {"рок-группа", "{GEN:значение}", "рок-группы"},
        {"регби-команда", "{INS:значение}", "регби-командой"},
        {"Рок-группа «Алиса»", "{GEN:значение}", "Рок-группы «Алиса»"},
        {"изба-читальня", "{INS:значение}", "избой-читальней"},
        {"ковёр-самолёт", "{GEN:значение}", "ковра-самолёта"},
        {"врач-педиатр-неонатолог", "{DAT:значение}", "врачу-педиатру-неонатологу"},
    };
    Expect(cases);
}

// A noun in front of one that never changes declines alone: behind it a loan noun, an adjective
// that never changes (миди, беж, фри), or a loan in a vowel no source knows.
TEST_P(HyphenatedCompounds, ANounInFrontOfOneThatNeverChangesDeclinesAlone)
{
    const RussianFieldCase cases[] = {
        {"юбка-миди", "{GEN:значение}", "юбки-миди"},
        {"юбка-миди", "{ACC:значение}", "юбку-миди"},
        {"куртка-сафари", "{PREP:значение}", "куртке-сафари"},
        {"картофель-фри", "{INS:значение}", "картофелем-фри"},
        {"платье-бюстье", "{GEN:значение}", "платья-бюстье"},
        {"платье-шемизье", "{INS:значение}", "платьем-шемизье"},
        // Both decline where the second changes too, and where it is a noun besides an adjective
        // that never changes (электрик: the electrician and the colour).
        {"кресло-качалка", "{GEN:значение}", "кресла-качалки"},
        {"инженер-электрик", "{GEN:значение}", "инженера-электрика"},
        {"юбка-солнце", "{INS:значение}", "юбкой-солнцем"},
    };
    Expect(cases);
    // An adjective that never changes only the open dictionary has.
    if (!BuiltLexicon("ru_RU.opencorpora.bin")->Load())
        return;
    const RussianFieldCase openOnly[] = {
        {"платье-беж", "{DAT:значение}", "платью-беж"},
        {"пальто-беж", "{INS:значение}", "пальто-беж"},
    };
    Expect(openOnly);
}

// A part of a hyphenated name no source knows keeps the vowel the rows of common nouns would
// drop (Лотрька is no word), and a name or part the spelling dictionary holds without endings
// never changes (Монте-Карла is no word of it): the name stays as typed.
TEST_P(HyphenatedCompounds, AnUnknownNamesPartNeverLosesAVowel)
{
    const RussianFieldCase cases[] = {
        {"Тулуз-Лотрек", "{GEN:значение}", "Тулуз-Лотрек"},
        {"Тулуз-Лотрек", "{INS:значение}", "Тулуз-Лотрек"},
        {"Баден-Баден", "{PREP:значение}", "Бадене-Бадене"},
    };
    Expect(cases);
    if (!GetParam())
        return; // only the spelling dictionary tells these
    const RussianFieldCase held[] = {
        {"Монте-Карло", "{GEN:значение}", "Монте-Карло"},
        {"Монте-Карло", "{PREP:значение}", "Монте-Карло"},
        {"Осло", "{INS:значение}", "Осло"},
        {"папа Карло", "{DAT:значение}", "папе Карло"},
    };
    Expect(held);
}

// The open dictionary asked after the Apertium lexicon knows some compounds whole, whose parts
// the rules would decline otherwise (каюта-компании).
TEST_P(HyphenatedCompounds, ACompoundTheDictionaryKnowsWholeDeclinesByItsOwnForms)
{
    const auto open = BuiltLexicon("ru_RU.opencorpora.bin");
    if (!open->Load())
        GTEST_SKIP() << "built without the open dictionary (scripts/install-deps.sh)";
    const auto previous = declension::SetWordGrammar(
        declension::WordGrammar::InOrder(BuiltLexicon("ru_RU.grammar.bin"), open));
    const RussianFieldCase cases[] = {
        {"кают-компания", "{GEN:значение}", "кают-компании"},
        {"кают-компания", "{INS:значение}", "кают-компанией"},
        {"штаб-квартира", "{PREP:значение}", "штаб-квартире"},
        {"генерал-майор", "{ACC:значение}", "генерал-майора"},
    };
    Expect(cases);
    declension::SetWordGrammar(previous);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, HyphenatedCompounds,
                         ::testing::Bool());

} // namespace
