// Tests that the answers the declension keeps for a value asked in several cases follow the
// sources each value is declined with: a word declined with one word file, then with another
// handed down, then with the first again, takes each file's answer every time.
#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/images/lexicon.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_list.h"
#include "declension/kept_answers.h"

#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace varek::declension {
namespace {

// A word file written for one test and removed after it.
class KeptAnswersWordFile {
public:
    explicit KeptAnswersWordFile(const std::string& text)
    {
        path_ = std::string(testing::TempDir()) + "kept_answers_test.tsv";
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~KeptAnswersWordFile() { std::remove(path_.c_str()); }
    wxString Path() const { return wxString::FromUTF8(path_); }

private:
    std::string path_;
};

struct KeptAnswersCase {
    const wchar_t* word;
    FieldCaseCode caseCode;
    const wchar_t* withTheProgramsFile; // the installed word file
    const wchar_t* withTheHandedFile;   // a file without the word's class
};

TEST(KeptAnswers, EachValueTakesTheAnswersOfTheWordFileItIsHanded)
{
    // The handed file knows no rank and no part that stays in front of a compound.
    const KeptAnswersWordFile file("тык\tshort-word\tDeclSgMasc_0_a_Iom\tm\tinanimate\n");
    const auto words = Lexicon::Open(file.Path());
    ASSERT_TRUE(words->Load());
    const DeclensionSources installed = DeclensionSources::Installed();
    DeclensionSources handed = installed;
    handed.words = words.get();

    const KeptAnswersCase cases[] = {
        // A rank in front of a rank stays (the compound's first part is fixed).
        {L"генерал-майор", FieldCaseCode::Genitive, L"генерал-майора", L"генерала-майора"},
        {L"генерал-майор", FieldCaseCode::Dative, L"генерал-майору", L"генералу-майору"},
        {L"вице-президент", FieldCaseCode::Instrumental, L"вице-президентом", L"вице-президентом"},
    };
    // Each word is asked in turn with either file, twice over: a kept answer of one file would
    // show in the other's.
    for (int round = 0; round < 2; ++round) {
        for (const KeptAnswersCase& c : cases) {
            EXPECT_EQ(DeclineWordPreservingCase(c.word, c.caseCode, Animacy::Animate,
                                                FormCheck::Dictionary, installed),
                      c.withTheProgramsFile)
                << c.word << " round " << round;
            EXPECT_EQ(DeclineWordPreservingCase(c.word, c.caseCode, Animacy::Animate,
                                                FormCheck::Dictionary, handed),
                      c.withTheHandedFile)
                << c.word << " round " << round;
        }
    }
}

// A source installed again, even at the address of the one its answers were kept with (a freed
// table's, say), makes the kept answers go: each install is counted.
TEST(KeptAnswers, AnswersGoWhenAnySourceIsInstalledAgain)
{
    const DeclensionSources installed = DeclensionSources::Installed();
    KeptAnswers<bool> kept;
    ASSERT_EQ(kept.Find(L"слово", installed), nullptr);
    kept.Keep(L"слово", true, installed);
    ASSERT_NE(kept.Find(L"слово", installed), nullptr);
    const auto reinstall = [](auto set) { set(set(nullptr)); };
    reinstall([](std::shared_ptr<const RussianNounTable> t) { return SetRussianNounTable(t); });
    EXPECT_EQ(kept.Find(L"слово", DeclensionSources::Installed()), nullptr) << "table of nouns";
    kept.Keep(L"слово", true, DeclensionSources::Installed());
    reinstall([](std::shared_ptr<const RussianWordList> l) { return SetRussianWordList(l); });
    EXPECT_EQ(kept.Find(L"слово", DeclensionSources::Installed()), nullptr) << "dictionary";
    kept.Keep(L"слово", true, DeclensionSources::Installed());
    reinstall([](std::shared_ptr<const FirstNameTable> t) { return SetFirstNameTable(t); });
    EXPECT_EQ(kept.Find(L"слово", DeclensionSources::Installed()), nullptr) << "first names";
}

} // namespace
} // namespace varek::declension
