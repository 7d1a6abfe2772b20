// Fields of words only the open dictionary of Russian knows, declined through the template
// interpreter with the two lexicons the build lays out asked in order (the Apertium lexicon,
// then the open dictionary for the words it lacks), the Russian spelling dictionary on and off.
#include <gtest/gtest.h>

#include "declension/word_grammar.h"
#include "declension/word_list.h"
#include "language/template_interpreter.h"
#include "tests/language/interpreter_test_host.h"

using namespace varek;
using namespace varek::testing;

namespace {

std::shared_ptr<const declension::WordGrammar> BuiltLexiconOd(const char* name)
{
    return declension::WordGrammar::OpenImage(
        wxString::FromUTF8(std::string(VAREK_BINARY_DIR "/share/varekdocs/lexicon/") + name));
}

struct OpenWordCase {
    const char* value;
    const char* field;
    const char* expected;
};

class OpenDictionaryWords : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        const auto open = BuiltLexiconOd("ru_RU.opencorpora.bin");
        if (!open->Load())
            GTEST_SKIP() << "built without the open dictionary (scripts/install-deps.sh)";
        previousGrammar = declension::SetWordGrammar(
            declension::WordGrammar::InOrder(BuiltLexiconOd("ru_RU.grammar.bin"), open));
        previousList = declension::SetRussianWordList(
            GetParam() ? declension::RussianWordList::Open(L"/usr/share/hunspell/ru_RU.aff",
                                                           L"/usr/share/hunspell/ru_RU.dic")
                       : nullptr);
        installed = true;
    }
    void TearDown() override
    {
        if (!installed)
            return;
        declension::SetWordGrammar(previousGrammar);
        declension::SetRussianWordList(previousList);
    }

    template <std::size_t N> void Expect(const OpenWordCase (&cases)[N])
    {
        for (const OpenWordCase& c : cases) {
            FakeHost host;
            host.AddVariable(U8("значение"), U8(c.value));
            TemplateInterpreter parser(&host);
            EXPECT_EQ(parser.ExpandText(U8(c.field)), U8(c.expected)) << c.value << " " << c.field;
        }
    }

    std::shared_ptr<const declension::WordGrammar> previousGrammar;
    std::shared_ptr<const declension::RussianWordList> previousList;
    bool installed = false;
};

// Words of the classes the Apertium lexicon lacks, each declined by the open dictionary's
// forms and tags (the rules alone print собольий, ковалью-like feminines, or a thing's noun as a
// person's).
TEST_P(OpenDictionaryWords, WordsOnlyTheOpenDictionaryHasDeclineByItsForms)
{
    const OpenWordCase cases[] = {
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

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheSpellingDictionary, OpenDictionaryWords,
                         ::testing::Bool());

} // namespace
