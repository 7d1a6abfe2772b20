// Tests that the word engine reads the word file of the sources its caller hands it, not the
// installed one: the dispatcher's person nouns and short words, the agent suffixes, and the
// derivative endings that tell a person's noun from a thing's.
#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/images/lexicon.h"
#include "declension/word_rules/engine.h"
#include "declension/words/word_classes.h"

#include "tests/declension/shipped_dictionary.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace varek::declension {
namespace {

// A word file written for one test and removed after it.
class HandedWordFile {
public:
    explicit HandedWordFile(const std::string& text)
    {
        path_ = std::string(testing::TempDir()) + "word_engine_sources_test.tsv";
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~HandedWordFile() { std::remove(path_.c_str()); }
    wxString Path() const { return wxString::FromUTF8(path_); }

private:
    std::string path_;
};

wxString Declined(const wxString& word, FieldCaseCode caseCode, const DeclensionSources* sources)
{
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    return sources != nullptr ? DeclineWord(word, caseCode, gender, animacy, *sources)
                              : DeclineWord(word, caseCode, gender, animacy);
}

TEST(WordEngineSources, TheWordFileHandedDownIsTheOneRead)
{
    const HandedWordFile file("фронтенд\tperson-noun\n"
                              "тык\tshort-word\tDeclSgMasc_0_a_Iom\tm\tinanimate\n"
                              "енд\tagent-suffix\n");
    const auto words = Lexicon::Open(file.Path());
    ASSERT_TRUE(words->Load());
    DeclensionSources sources = DeclensionSources::Installed();
    sources.words = words.get();

    EXPECT_EQ(Declined(L"фронтенд", FieldCaseCode::Accusative, &sources), L"фронтенда");
    EXPECT_EQ(Declined(L"тык", FieldCaseCode::Genitive, &sources), L"тыка");
    EXPECT_TRUE(IsListedPersonNoun(L"фронтенд", sources));
    EXPECT_TRUE(HasAgentSuffix(L"бэкенд", sources));
    Animacy animacy = Animacy::Inanimate;
    EXPECT_EQ(DeclineUnknownMasculine(L"бэкенд", FieldCaseCode::Accusative, animacy, sources),
              std::optional<wxString>(L"бэкенда"));
    EXPECT_EQ(animacy, Animacy::Animate);
    // The installed file holds none of them.
    EXPECT_EQ(Declined(L"фронтенд", FieldCaseCode::Accusative, nullptr), L"фронтенд");
    EXPECT_EQ(Declined(L"тык", FieldCaseCode::Genitive, nullptr), L"тык");
    EXPECT_FALSE(IsListedPersonNoun(L"фронтенд"));
    EXPECT_FALSE(HasAgentSuffix(L"бэкенд"));
    animacy = Animacy::Inanimate;
    EXPECT_EQ(DeclineUnknownMasculine(L"бэкенд", FieldCaseCode::Accusative, animacy),
              std::optional<wxString>(L"бэкенд"));
}

class WordEngineSourcesWithDictionary : public ShippedDictionary {};

// An agent noun tells a person from a thing only by the derivative endings the handed file
// lists: a file without them tells nothing, one with a thing's ending alone a thing.
TEST_F(WordEngineSourcesWithDictionary, AgentNounsTellByTheHandedDerivativeEndings)
{
    DeclensionSources sources = DeclensionSources::Installed();
    ASSERT_NE(sources.dictionary, nullptr);
    EXPECT_EQ(AgentNounIsPerson(L"тренер", sources), std::optional<bool>(true));
    EXPECT_EQ(AgentNounIsPerson(L"принтер", sources), std::optional<bool>(false));
    EXPECT_TRUE(DerivesAFeminineOfAPerson(L"дворник", sources));
    // A noun in -ь takes the gender the dictionary it is handed knows.
    EXPECT_EQ(SoftSignGenderForm(L"отель", L"отели", FieldCaseCode::Genitive, sources),
              std::optional<wxString>(L"отеля"));
    EXPECT_EQ(SoftSignGenderForm(L"панель", L"панелем", FieldCaseCode::Instrumental, sources),
              std::optional<wxString>(L"панелью"));

    const HandedWordFile bare("ер\tderived-agent-ending\nник\tderived-agent-ending\n");
    const auto bareWords = Lexicon::Open(bare.Path());
    sources.words = bareWords.get();
    EXPECT_EQ(AgentNounIsPerson(L"тренер", sources), std::nullopt);
    EXPECT_EQ(AgentNounIsPerson(L"принтер", sources), std::nullopt);
    EXPECT_FALSE(DerivesAFeminineOfAPerson(L"дворник", sources));

    const HandedWordFile things("ер\tderived-agent-ending\nерный\tthings-derivative\n");
    const auto thingWords = Lexicon::Open(things.Path());
    sources.words = thingWords.get();
    EXPECT_EQ(AgentNounIsPerson(L"принтер", sources), std::optional<bool>(false));
    EXPECT_EQ(AgentNounIsPerson(L"тренер", sources), std::nullopt);
}

// A value declined with sources of its own reads them on every path, also behind a number in
// figures or in words: the handed word file's person noun and the handed dictionary's forms, with
// neither installed.
TEST_F(WordEngineSourcesWithDictionary, AValueReadsOnlyTheSourcesItIsHanded)
{
    std::ifstream shipped(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.words.tsv",
                          std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(shipped),
                           std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    const HandedWordFile file(text + "фронтенд\tperson-noun\n");
    const auto words = Lexicon::Open(file.Path());
    ASSERT_TRUE(words->Load());
    DeclensionSources handed = DeclensionSources::Installed();
    handed.words = words.get();
    const auto declined = [](const wxString& value, FieldCaseCode caseCode,
                             const DeclensionSources& sources) {
        return DeclineFieldValue(value, ValueType::Phrase, NumberWordGender::Masculine, caseCode,
                                 Animacy::Inanimate, sources);
    };
    // What the handed dictionary gives, for the values that lean on it below.
    const std::vector<std::pair<wxString, FieldCaseCode>> byDictionary = {
        {L"клёст", FieldCaseCode::Dative},
        {L"3-й клёст", FieldCaseCode::Instrumental},
        {L"один клёст", FieldCaseCode::Prepositional}};
    std::vector<wxString> withDictionaryInstalled;
    for (const auto& [value, caseCode] : byDictionary)
        withDictionaryInstalled.push_back(declined(value, caseCode, handed));

    SetRussianWordList(nullptr);
    struct Case {
        const wchar_t* value;
        FieldCaseCode caseCode;
        const wchar_t* form;
    };
    for (const Case& c : {
             Case{L"фронтенд", FieldCaseCode::Accusative, L"фронтенда"},
             Case{L"3-й фронтенд", FieldCaseCode::Accusative, L"3-го фронтенда"},
             Case{L"один фронтенд", FieldCaseCode::Accusative, L"одного фронтенда"},
             Case{L"два ежа", FieldCaseCode::Dative, L"двум ежам"},
             Case{L"3 ежа", FieldCaseCode::Instrumental, L"3 ежами"},
             Case{L"Химки", FieldCaseCode::Genitive, L"Химок"},
         }) {
        EXPECT_EQ(declined(c.value, c.caseCode, handed), c.form) << c.value;
    }
    for (std::size_t i = 0; i < byDictionary.size(); ++i) {
        EXPECT_EQ(declined(byDictionary[i].first, byDictionary[i].second, handed),
                  withDictionaryInstalled[i])
            << byDictionary[i].first;
    }
    // The installed word file has no such person noun.
    EXPECT_EQ(declined(L"3-й фронтенд", FieldCaseCode::Accusative, DeclensionSources::Installed()),
              L"3-й фронтенд");
}

} // namespace
} // namespace varek::declension
