// Tests of the Russian spelling dictionary's word list: stems, flags, eight-bit files, missing
// files.
#include "declension/declension.h"
#include "declension/images/word_list.h"
#include "declension/word_rules/short_words.h"

#include "declension/images/noun_table.h"
#include "platform/messages.h"

#include "tests/declension/shipped_dictionary.h"
#include "tests/support/time_bound.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace varek {
namespace {

using declension::RussianWordList;

// A small dictionary written by the test: one stem with two suffix rules, one of them bound to
// a condition on the stem's last letter.
class SmallDictionary : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("varek_word_list_" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        Write("ru.aff", "SET UTF-8\n"
                        "TRY оеа\n\n"
                        "SFX A Y 3\n"
                        "SFX A   0     а      [^ь]\n"
                        "SFX A   0     ом     [^ь]\n"
                        "SFX A   ь     я      ь\n\n"
                        "SFX B Y 1\n"
                        "SFX B   а     ы      [^жшч]а\n");
        Write("ru.dic", "5\nстол/A\nконь/A\nрука/B\nкаша/B\nЗакон\n");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const char* name, const std::string& text)
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    wxString Path(const char* name) const { return wxString::FromUTF8((folder / name).string()); }

    std::filesystem::path folder;
};

TEST_F(SmallDictionary, KnowsStemsAndTheFormsTheirFlagsAndConditionsAllow)
{
    const auto list = RussianWordList::Open(Path("ru.aff"), Path("ru.dic"));
    EXPECT_EQ(list->EntryCount(), 5u);
    const struct {
        const wchar_t* word;
        bool known;
    } cases[] = {
        {L"стол", true},  {L"стола", true},   {L"столом", true},    {L"Стола", true},
        {L"коня", true},  {L"коньа", false},  {L"конь", true},      {L"столя", false},
        {L"руки", false}, {L"руы", false},    {L"рукы", true},      {L"кашы", false},
        {L"закон", true}, {L"закона", false}, {L"стол-конь", true}, {L"стол-кот", false},
        {L"stol", false}, {L"", false},       {L"столом2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list->Knows(c.word), c.known) << c.word;
    EXPECT_TRUE(list->IsEntry(L"конь"));
    EXPECT_FALSE(list->IsEntry(L"коня"));
}

TEST_F(SmallDictionary, ReadsADictionaryInTheEightBitSetItsAffixFileNames)
{
    // стол/A and the rule adding а, in KOI8-R bytes.
    Write("koi.aff", "SET KOI8-R\nSFX A Y 1\nSFX A 0 \xc1 .\n");
    Write("koi.dic", "1\n\xd3\xd4\xcf\xcc/A\n");
    const auto list = RussianWordList::Open(Path("koi.aff"), Path("koi.dic"));
    EXPECT_TRUE(list->Knows(L"стола"));
    EXPECT_FALSE(list->Knows(L"столу"));
}

TEST_F(SmallDictionary, MissingFilesKnowNoWordAndTheEngineDeclinesUnchecked)
{
    const auto list = RussianWordList::Open(Path("none.aff"), Path("none.dic"));
    EXPECT_FALSE(list->Load());
    EXPECT_FALSE(list->Knows(L"стол"));
    const auto previous = declension::SetRussianWordList(list);
    EXPECT_EQ(DeclineFieldValue(L"злой волк", ValueType::Phrase, NumberWordGender::Masculine,
                                FieldCaseCode::Genitive, Animacy::Inanimate),
              L"злого волка");
    declension::SetRussianWordList(previous);
}

// A user's dictionary folder can hold anything in place of ru_RU.aff or ru_RU.dic, and the
// program's lexicon folder anything in place of its files: each reader takes only a regular file
// within its bound, refuses the rest at once with one message, and the declension goes on.
TEST_F(SmallDictionary, FilesThatAreNoRegularFileOrTooLargeAreRefusedAtOnce)
{
    const auto sparse = [this](const char* name, off_t size) {
        std::ofstream(folder / name, std::ios::binary) << "1\n";
        EXPECT_EQ(::truncate((folder / name).c_str(), size), 0);
    };
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    std::filesystem::create_directory(folder / "folder");
    sparse("huge.dic", 16 * 1024 * 1024 + 1);
    sparse("huge.aff", 2 * 1024 * 1024 + 1);
    sparse("huge.nouns", 16 * 1024 * 1024 + 1);
    sparse("huge.bin", 64 * 1024 * 1024 + 1);
    Write("empty.dic", std::string(1024 * 1024, '\n'));

    enum class Reader { Words, WordImage, Nouns, NounImage };
    const struct Case {
        Reader reader;
        const char* affix; // or the one file
        const char* dictionary;
        const char* message; // empty: refused without a message
    } cases[] = {
        {Reader::Words, "ru.aff", "fifo", "it is not a regular file."},
        {Reader::Words, "fifo", "ru.dic", "it is not a regular file."},
        {Reader::Words, "ru.aff", "zero", "it is not a regular file."},
        {Reader::Words, "zero", "ru.dic", "it is not a regular file."},
        {Reader::Words, "ru.aff", "folder", "it is not a regular file."},
        {Reader::Words, "ru.aff", "huge.dic", "larger than 16 MB"},
        {Reader::Words, "huge.aff", "ru.dic", "larger than 2 MB"},
        {Reader::Words, "ru.aff", "empty.dic", ""},
        {Reader::WordImage, "fifo", "", "it is not a regular file."},
        {Reader::WordImage, "zero", "", "it is not a regular file."},
        {Reader::WordImage, "huge.bin", "", "larger than 64 MB"},
        {Reader::Nouns, "fifo", "", "it is not a regular file."},
        {Reader::Nouns, "zero", "", "it is not a regular file."},
        {Reader::Nouns, "huge.nouns", "", "larger than 16 MB"},
        {Reader::NounImage, "fifo", "", "it is not a regular file."},
        {Reader::NounImage, "zero", "", "it is not a regular file."},
        {Reader::NounImage, "folder", "", "it is not a regular file."},
        {Reader::NounImage, "huge.bin", "", "larger than 64 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.affix) + " " + c.dictionary);
        RecordingMessageSink sink;
        std::shared_ptr<const RussianWordList> list;
        std::shared_ptr<const declension::RussianNounTable> table;
        {
            // A reader that waits for a writer or reads without end ends the test run here.
            const testing::TimeBound bound(std::chrono::seconds(20));
            switch (c.reader) {
            case Reader::Words:
                list = RussianWordList::Open(Path(c.affix), Path(c.dictionary));
                break;
            case Reader::WordImage:
                list = RussianWordList::OpenImage(Path(c.affix));
                break;
            case Reader::Nouns:
                table = declension::RussianNounTable::Open(Path(c.affix));
                break;
            case Reader::NounImage:
                table = declension::RussianNounTable::OpenImage(Path(c.affix));
                break;
            }
            EXPECT_FALSE(list ? list->Load() : table->Load());
            EXPECT_TRUE(bound.Within());
        }
        if (*c.message == '\0') {
            EXPECT_TRUE(sink.messages.empty());
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_NE(sink.messages[0].Find(wxString::FromUTF8(c.message)), wxNOT_FOUND)
                << sink.messages[0];
        }
        // Asked again, it tells nothing more; the declension declines by its rules alone.
        const auto previous = declension::SetRussianWordList(list);
        const auto previousTable = declension::SetRussianNounTable(table);
        EXPECT_EQ(DeclineFieldValue(L"злой волк", ValueType::Phrase, NumberWordGender::Masculine,
                                    FieldCaseCode::Genitive, Animacy::Inanimate),
                  L"злого волка");
        EXPECT_EQ(DeclineFieldValue(L"водители", ValueType::Phrase, NumberWordGender::Masculine,
                                    FieldCaseCode::Dative, Animacy::Inanimate),
                  L"водителям");
        declension::SetRussianWordList(previous);
        declension::SetRussianNounTable(previousTable);
        EXPECT_LE(sink.messages.size(), 1u);
    }
}

// The list laid out from text, written to a file and mapped again, answers as it did: the
// build's file of the shipped dictionary is this round trip at full size.
TEST_F(SmallDictionary, AListMappedFromItsWrittenImageAnswersAsTheText)
{
    const auto text = RussianWordList::Open(Path("ru.aff"), Path("ru.dic"));
    std::ifstream affix(folder / "ru.aff", std::ios::binary);
    std::ifstream dictionary(folder / "ru.dic", std::ios::binary);
    Write("ru.bin", declension::MakeRussianWordListImage(
                        std::string(std::istreambuf_iterator<char>(affix), {}),
                        std::string(std::istreambuf_iterator<char>(dictionary), {})));
    const auto image = RussianWordList::OpenImage(Path("ru.bin"));
    ASSERT_TRUE(image->Load());
    EXPECT_EQ(image->EntryCount(), text->EntryCount());
    for (const wchar_t* word : {L"стол", L"стола", L"Столом", L"коня", L"коньа", L"рукы", L"руки",
                                L"закон", L"закона", L"стол-конь", L"стол-кот", L""})
        EXPECT_EQ(image->Knows(word), text->Knows(word)) << word;
    for (const wchar_t* word : {L"конь", L"закон", L"коня"}) {
        EXPECT_EQ(image->IsEntry(word), text->IsEntry(word)) << word;
        EXPECT_EQ(image->IsEntryWithoutEndings(word), text->IsEntryWithoutEndings(word)) << word;
    }
}

// The build's file of the shipped dictionary answers as the dictionary's own text does, for
// stems and for the forms their rules make, across the whole dictionary.
TEST(RussianWordList, TheShippedImageAnswersAsTheSystemDictionarysText)
{
    const auto text =
        RussianWordList::Open(L"/usr/share/hunspell/ru_RU.aff", L"/usr/share/hunspell/ru_RU.dic");
    ASSERT_TRUE(text->Load()) << "the Russian spelling dictionary is not installed";
    ASSERT_TRUE(SystemList()->Load()) << "the build made no image of the dictionary";
    EXPECT_EQ(SystemList()->EntryCount(), text->EntryCount());
    std::ifstream in("/usr/share/hunspell/ru_RU.dic", std::ios::binary);
    std::string line;
    int compared = 0;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n % 97 != 1)
            continue;
        const wxString stem = wxString::FromUTF8(line.substr(0, line.find('/')));
        for (const wchar_t* ending : {L"", L"а", L"ом", L"ами", L"ого", L"ей", L"ть", L"ешь"}) {
            const wxString word = stem + ending;
            const std::wstring_view view(word.wx_str(), word.length());
            ASSERT_EQ(SystemList()->Knows(view), text->Knows(view)) << word;
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
}

TEST(RussianWordList, KnowsFormsOfTheShippedDictionaryAndNoNonWords)
{
    const auto list = SystemList();
    ASSERT_TRUE(list->Load()) << "the Russian spelling dictionary is not installed";
    for (const wchar_t* word :
         {L"договора", L"заключённого", L"новостей", L"собачьего", L"картриджем", L"перечня",
          L"кресла-кровати", L"ранее", L"судью", L"биржей"})
        EXPECT_TRUE(list->Knows(word)) << word;
    for (const wchar_t* word : {L"ранего", L"новостея", L"новостеем", L"картриджом", L"крупья",
                                L"реферей", L"перечени", L"биржой", L"столя"})
        EXPECT_FALSE(list->Knows(word)) << word;
}

std::vector<wxString> Words(const wxString& text)
{
    std::vector<wxString> words;
    for (const wxString& word : wxSplit(text, L' '))
        if (!word.empty())
            words.push_back(word);
    return words;
}

// The nouns of the engine's own lists of four-letter words, by gender.
std::vector<std::pair<wxString, GenderCode>> EngineNouns()
{
    std::vector<std::pair<wxString, GenderCode>> nouns;
    for (const declension::ShortWordTable& table : declension::ShortWordTables()) {
        for (const declension::EndingRule& rule : table.rules) {
            if (rule.paradigm == declension::Paradigm::None || rule.gender == GenderCode::Unset ||
                rule.gender == GenderCode::Plural)
                continue;
            for (const wxString& word :
                 wxSplit(wxString(rule.ending.data(), rule.ending.size()), L' ')) {
                if (word.length() == 4)
                    nouns.emplace_back(word, rule.gender);
            }
        }
    }
    return nouns;
}

// Whether a form of a word the dictionary lists without endings, form by form (овен, овна), is
// on the stem of the genitive it lists: its cases the list lacks (овну, овном) are words too.
bool OnASpeltOutStem(std::wstring_view word, std::wstring_view form)
{
    if (!SystemList()->IsEntryWithoutEndings(word))
        return false;
    for (std::size_t ending = 1; ending <= 2 && ending < form.size(); ++ending) {
        const std::wstring stem(form.substr(0, form.size() - ending));
        if (SystemList()->Knows(stem + L"а") || SystemList()->Knows(stem + L"я"))
            return true;
    }
    return false;
}

TEST_F(ShippedDictionary, NoGeneratedPhrasePrintsANonWordWhereTheTypedWordIsOne)
{
    // Adjective stems with their masculine, feminine and neuter endings: hard, soft, hushing,
    // stressed, possessive, and participles behind an adverb.
    const struct {
        const wchar_t* stem;
        const wchar_t* endings[3];
    } adjectives[] = {
        {L"нов", {L"ый", L"ая", L"ое"}},
        {L"главн", {L"ый", L"ая", L"ое"}},
        {L"син", {L"ий", L"яя", L"ее"}},
        {L"хорош", {L"ий", L"ая", L"ее"}},
        {L"рулев", {L"ой", L"ая", L"ое"}},
        {L"трет", {L"ий", L"ья", L"ье"}},
        {L"собач", {L"ий", L"ья", L"ье"}},
        {L"ранее заключённ", {L"ый", L"ая", L"ое"}},
        {L"официально назначенн", {L"ый", L"ая", L"ое"}},
        {L"особо ценн", {L"ый", L"ая", L"ое"}},
    };
    const wchar_t* complements[] = {L"", L" банка", L" новостей", L" родильным домом"};
    const auto nouns = EngineNouns();
    ASSERT_GT(nouns.size(), 300u);
    const auto before = declension::GetWordCheckCounts();
    int phrases = 0;
    int words = 0;
    for (std::size_t n = 0; n < nouns.size(); n += nouns.size() / 100) {
        const auto& [noun, gender] = nouns[n];
        const int slot = gender == GenderCode::Masculine  ? 0
                         : gender == GenderCode::Feminine ? 1
                                                          : 2;
        for (const auto& adjective : adjectives) {
            for (const wchar_t* complement : complements) {
                const wxString typed =
                    wxString(adjective.stem) + adjective.endings[slot] + L" " + noun + complement;
                ++phrases;
                const std::vector<wxString> typedWords = Words(typed);
                for (const int fieldCase : {2, 3, 4, 6, 7}) {
                    const std::vector<wxString> printed = Words(
                        DeclineFieldValue(typed, ValueType::Phrase, NumberWordGender::Masculine,
                                          FieldCaseCode{fieldCase}, Animacy::Inanimate));
                    ASSERT_EQ(printed.size(), typedWords.size()) << typed;
                    for (std::size_t i = 0; i < printed.size(); ++i) {
                        ++words;
                        const std::wstring_view form(printed[i].wx_str(), printed[i].length());
                        const std::wstring_view word(typedWords[i].wx_str(),
                                                     typedWords[i].length());
                        EXPECT_TRUE(form == word || SystemList()->Knows(form) ||
                                    !SystemList()->Knows(word) || OnASpeltOutStem(word, form))
                            << typed << " case " << fieldCase << ": " << printed[i];
                    }
                }
            }
        }
    }
    const auto after = declension::GetWordCheckCounts();
    EXPECT_GT(phrases, 3000);
    std::cout << phrases << " phrases, " << words << " printed words, "
              << after.checked - before.checked << " forms checked, "
              << after.respelled - before.respelled << " respelled, " << after.kept - before.kept
              << " typed words kept\n";
}

} // namespace
} // namespace varek
