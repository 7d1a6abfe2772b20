// Tests of the mapped lexicon images: files written by hand read as the writer makes them, and
// damaged files refused.
#include "declension/declension.h"
#include "declension/images/lexicon_image.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_grammar.h"
#include "declension/images/word_list.h"
#include "platform/messages.h"

#include "tests/support/mapped_resident.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

namespace varek {
namespace {

using declension::NounAnimacy;
using declension::RussianNounTable;
using declension::RussianWordList;

// Bytes of a file written out number by number, little-endian, as the layout gives them.
class Bytes {
public:
    Bytes& Text(const char* text)
    {
        out += text;
        return *this;
    }
    Bytes& U8(std::initializer_list<int> values)
    {
        for (const int value : values)
            out.push_back(static_cast<char>(value));
        return *this;
    }
    Bytes& U32(std::uint32_t value) { return Raw(&value, 4); }
    Bytes& U64(std::uint64_t value) { return Raw(&value, 8); }
    // Empty key-table slots up to (not including) `slot` of a table that starts at `start`.
    Bytes& EmptySlotsTo(std::size_t start, std::size_t slot)
    {
        out.resize(start + slot * 8, '\0');
        return *this;
    }
    Bytes& ZeroTo(std::size_t size)
    {
        out.resize(size, '\0');
        return *this;
    }
    // The checksum of the bytes so far, which ends an image.
    Bytes& Sealed() { return U64(declension::lexicon_image::Checksum(out)); }
    std::string out;

private:
    Bytes& Raw(const void* value, std::size_t size)
    {
        out.append(static_cast<const char*>(value), size);
        return *this;
    }
};

constexpr std::uint32_t kUsed = 0x80000000u;

// The image's checksum made anew over its bytes, so that a damage of its structure is what is
// refused.
void ResealLexiconImage(std::string& image)
{
    if (image.size() < 8)
        return;
    const std::uint64_t checksum =
        declension::lexicon_image::Checksum(std::string_view(image).substr(0, image.size() - 8));
    std::memcpy(image.data() + image.size() - 8, &checksum, 8);
}

// The table of one plural noun, "сомы" (catfish: animate), with its forms, as the layout
// describes it. Letter codes: с 18, о 15, м 13, ы 28, в 3, а 1, и 9, х 22.
std::string CatfishNounImage()
{
    Bytes b;
    b.Text("VRKNOUNS").U32(2).U32(5).U64(448);
    // Sections: numbers, letters, nominatives, nouns, genitives.
    b.U64(104).U64(12).U64(120).U64(33).U64(160).U64(128).U64(288).U64(20).U64(312).U64(128);
    b.U32(1).U32(1).U32(1).ZeroTo(120); // one noun; every key found at the first probe
    b.U8({18, 15, 13, 28});             // сомы, the nominative key
    b.U8({18, 15, 13, 15, 3});          // сомов, the genitive key
    // The plural's forms parted by 0: сомов, сомам, сомами, сомах.
    b.U8({18, 15, 13, 15, 3, 0, 18, 15, 13, 1, 13, 0, 18, 15, 13, 1, 13, 9, 0, 18, 15, 13, 1, 22});
    b.ZeroTo(160);
    // 16 slots; FNV-1a of сомы is 15 modulo 16: letters 0, used, length 4, noun 0.
    b.EmptySlotsTo(160, 15).U32(0).U32(kUsed | 4 << 24 | 0);
    // The noun: nominative at 0 (4 codes), no singular, an animate plural, forms at 9 (24).
    b.U32(0).U32(4).U32(static_cast<std::uint32_t>(NounAnimacy::Person) << 8).U32(9).U32(24);
    b.ZeroTo(312);
    // FNV-1a of сомов is 3 modulo 16: letters 4, used, length 5, noun 0.
    b.EmptySlotsTo(312, 3).U32(4).U32(kUsed | 5 << 24 | 0).EmptySlotsTo(312, 16);
    return b.Sealed().out;
}

// A dictionary of one stem, "стол", whose flag A adds "а" to any stem. Codes: с 18, т 19,
// о 15, л 12, а 1.
std::string TableWordImage()
{
    Bytes b;
    b.Text("VRKWORDS").U32(2).U32(9).U64(512);
    // numbers, letters, entries, flag sets, ending keys, endings, groups, rules, conditions.
    b.U64(168).U64(16).U64(184).U64(5).U64(192).U64(128).U64(320).U64(8).U64(328).U64(128);
    b.U64(456).U64(8).U64(464).U64(16).U64(480).U64(12).U64(496).U64(8);
    b.U32(1).U32(1).U32(1).U32(1);         // one entry, endings of one letter, one probe each
    b.U8({18, 19, 15, 12, 1}).ZeroTo(192); // стол, then the ending а
    // FNV-1a of стол is 1 modulo 16: letters 0, used, length 4, flag set 0.
    b.EmptySlotsTo(192, 1).U32(0).U32(kUsed | 4 << 24 | 0).EmptySlotsTo(192, 16);
    b.U64(1); // flag set 0: flag A, bit 0
    // FNV-1a of а is 12 modulo 16: letters 4, used, length 1, ending 0.
    b.EmptySlotsTo(328, 12).U32(4).U32(kUsed | 1 << 24 | 0).EmptySlotsTo(328, 16);
    b.U32(0).U32(1);                     // ending 0: group 0, one group
    b.U32(4).U32(0).U32(0).U32(1);       // group 0: strips nothing; rule 0, one rule
    b.U32(0).U32(0).U32(1).ZeroTo(496);  // rule 0: bit 0, condition set 0, one position
    b.U64((std::uint64_t{1} << 35) - 1); // any letter
    return b.Sealed().out;
}

// The tagged lexicon of one word, "сом" (catfish: a masculine animate noun) with its nominative
// and genitive singular. Tags packed: noun 1, case << 4, singular 1 << 7, masculine 1 << 9,
// animate 1 << 12. Codes: а 1, с 18, о 15, м 13.
std::string CatfishGrammarImage()
{
    constexpr std::uint32_t kNoun = 1 | 1 << 7 | 1 << 9 | 1 << 12;
    Bytes b;
    b.Text("VRKGRAMM").U32(2).U32(6).U64(328);
    // numbers, letters, stems, lexemes, paradigms, entries.
    b.U64(120).U64(12).U64(136).U64(4).U64(144).U64(128).U64(272).U64(12).U64(288).U64(16);
    b.U64(304).U64(16);
    b.U32(1).U32(1).U32(1).ZeroTo(136); // one lexeme, one probe, endings of one letter at most
    b.U8({1, 18, 15, 13}).ZeroTo(144);  // the ending а, then the stem сом
    // FNV-1a of сом is 9 modulo 16: letters 1, used, length 3, lexeme 0.
    b.EmptySlotsTo(144, 9).U32(1).U32(kUsed | 3 << 24 | 0).EmptySlotsTo(144, 16);
    b.U32(1).U32(3 | kUsed).U32(0).ZeroTo(288); // сом, the last of its stem, paradigm 0
    b.U32(0).U32(2).U32(0).U32(0);              // entries 0 and 1; the lemma ends in nothing
    b.U32(0).U32(kNoun | 1 << 4);               // the nominative: no ending
    b.U32(0).U32(1 << 24 | kNoun | 2 << 4);     // the genitive: а
    return b.Sealed().out;
}

class LexiconImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("varek_lexicon_image_" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    wxString Write(const char* name, const std::string& bytes)
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return wxString::FromUTF8((folder / name).string());
    }

    std::filesystem::path folder;
};

TEST_F(LexiconImage, ANounTableWrittenByHandIsReadAndIsWhatTheWriterMakes)
{
    const std::string image = CatfishNounImage();
    EXPECT_EQ(declension::MakeRussianNounTableImage("сомы\tp\ta\tсомов сомам сомами сомах\n"),
              image);
    const auto table = RussianNounTable::OpenImage(Write("catfish.bin", image));
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(table->EntryCount(), 1u);
    EXPECT_EQ(table->Readings(L"Сомы").plural, NounAnimacy::Person);
    EXPECT_EQ(table->Readings(L"Сомы").singular, NounAnimacy::Unknown);
    EXPECT_EQ(table->Readings(L"сом").plural, NounAnimacy::Unknown);
    const std::optional<declension::PluralForms> forms = table->PluralByGenitive(L"СОМОВ");
    ASSERT_TRUE(forms);
    EXPECT_EQ(forms->nominative, L"сомы");
    EXPECT_EQ(forms->dative, L"сомам");
    EXPECT_EQ(forms->instrumental, L"сомами");
    EXPECT_EQ(forms->prepositional, L"сомах");
}

TEST_F(LexiconImage, ATaggedLexiconWrittenByHandIsReadAndIsWhatTheWriterMakes)
{
    const std::string image = CatfishGrammarImage();
    EXPECT_EQ(declension::MakeRussianGrammarImage("сом<n><m><aa><sg><gen>:сома\n"
                                                  "сом<n><m><aa><sg><nom>:сом\n"),
              image);
    const auto grammar = declension::WordGrammar::OpenImage(Write("catfish.bin", image));
    declension::WordReadings readings;
    ASSERT_TRUE(grammar->Analyse(L"Сома", readings));
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_TRUE(readings[0].tags.HasCase(GrammaticalCase::Genitive));
    EXPECT_EQ(readings[0].tags.animacy, declension::GrammarAnimacy::Animate);
    EXPECT_EQ(grammar->LemmaOf(readings[0]), L"сом");
    EXPECT_EQ(grammar->FormOf(readings[0], {GrammaticalCase::Nominative}), L"сом");
    EXPECT_FALSE(grammar->Analyse(L"сомы", readings));
}

TEST_F(LexiconImage, AWordListWrittenByHandIsReadAndIsWhatTheWriterMakes)
{
    const std::string image = TableWordImage();
    EXPECT_EQ(
        declension::MakeRussianWordListImage("SET UTF-8\nSFX A Y 1\nSFX A 0 а .\n", "1\nстол/A\n"),
        image);
    const auto list = RussianWordList::OpenImage(Write("table.bin", image));
    ASSERT_TRUE(list->Load());
    EXPECT_EQ(list->EntryCount(), 1u);
    EXPECT_TRUE(list->Knows(L"Стола"));
    EXPECT_TRUE(list->IsEntry(L"стол"));
    EXPECT_FALSE(list->IsEntryWithoutEndings(L"стол"));
    for (const wchar_t* word : {L"столу", L"сто", L"а", L"столаа", L"стол1"})
        EXPECT_FALSE(list->Knows(word)) << word;
}

// A list or a table from a file that is not whole or not of this layout is refused with one
// message and knows no word; the declension goes on with its rules alone.
TEST_F(LexiconImage, ADamagedFileIsRefusedWithOneMessage)
{
    const auto u32At = [](std::size_t at, std::uint32_t value) {
        return [at, value](std::string& bytes) { std::memcpy(bytes.data() + at, &value, 4); };
    };
    const auto u64At = [](std::size_t at, std::uint64_t value) {
        return [at, value](std::string& bytes) { std::memcpy(bytes.data() + at, &value, 8); };
    };
    const struct Case {
        const char* name;
        bool words; // else the table of nouns
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut short", true, [](std::string& b) { b.pop_back(); }},
        {"grown", false, [](std::string& b) { b.push_back('\0'); }},
        {"another kind", true, [](std::string& b) { b.replace(0, 8, "VRKNOUNS"); }},
        {"an earlier version", false, u32At(8, 1)},
        {"sections miscounted", true, u32At(12, 8)},
        {"a section past the end", false, u64At(24 + 2 * 16, 1000)},
        {"a section out of step", true, u64At(24 + 1 * 16, 185)},
        {"a section longer than the file", false, u64At(24 + 1 * 16 + 8, 1u << 30)},
        {"slots not a power of two", true, u64At(24 + 2 * 16 + 8, 120)},
        {"probes past the slots", false, u32At(108, 17)},
        // A look-up of a missing key would probe every slot.
        {"probes the whole table", false, u32At(108, 16)},
        {"every slot used", false,
         [](std::string& b) {
             for (std::size_t slot = 0; slot < 16; ++slot) {
                 const std::uint32_t used = kUsed | 4 << 24;
                 std::memcpy(b.data() + 160 + slot * 8 + 4, &used, 4);
             }
         }},
        // The records would be read from the letters' bytes.
        {"records over the letters", false, u64At(24 + 3 * 16, 120)},
        {"keys over the records", true, u64At(24 + 2 * 16, 320)},
        {"no entry", true, u32At(168, 0)},
        {"an ending past the endings", true, u32At(328 + 12 * 8 + 4, kUsed | 1 << 24 | 5)},
        {"a group past the groups", true, u32At(460, 2)},
        {"a rule past the rules", true, u32At(476, 2)},
        {"a flag past 64", true, u32At(480, 64)},
        {"a condition past the conditions", true, u32At(484, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.words ? TableWordImage() : CatfishNounImage();
        c.damage(bytes);
        ResealLexiconImage(bytes);
        const wxString path = Write("damaged.bin", bytes);
        RecordingMessageSink sink;
        bool loaded = false;
        if (c.words) {
            const auto list = RussianWordList::OpenImage(path);
            loaded = list->Load();
            EXPECT_FALSE(list->Knows(L"стола"));
            const auto previous = declension::SetRussianWordList(list);
            EXPECT_EQ(DeclineFieldValue(L"злой волк", ValueType::Phrase,
                                        NumberWordGender::Masculine, FieldCaseCode::Genitive,
                                        Animacy::Inanimate),
                      L"злого волка");
            declension::SetRussianWordList(previous);
        } else {
            const auto table = RussianNounTable::OpenImage(path);
            loaded = table->Load();
            EXPECT_FALSE(table->PluralOf(L"сомы"));
            EXPECT_EQ(table->Readings(L"сомы").plural, NounAnimacy::Unknown);
        }
        EXPECT_FALSE(loaded);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].Find(L"the file is damaged."), wxNOT_FOUND) << sink.messages[0];
        EXPECT_NE(sink.messages[0].Find(path), wxNOT_FOUND) << sink.messages[0];
    }
}

// The tagged lexicon refuses the same faults, with one message; a reading's lexeme or paradigm
// that points outside its section gives no form.
TEST_F(LexiconImage, ADamagedTaggedLexiconIsRefusedWithOneMessage)
{
    const auto u32At = [](std::size_t at, std::uint32_t value) {
        return [at, value](std::string& bytes) { std::memcpy(bytes.data() + at, &value, 4); };
    };
    const struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut short", [](std::string& b) { b.pop_back(); }},
        {"probes the whole table", u32At(124, 16)},
        {"probes past the most a writer makes", u32At(124, 65)},
        {"every slot used",
         [](std::string& b) {
             for (std::size_t slot = 0; slot < 16; ++slot) {
                 const std::uint32_t used = kUsed | 3 << 24;
                 std::memcpy(b.data() + 144 + slot * 8 + 4, &used, 4);
             }
         }},
        {"lexemes over the paradigms", u32At(24 + 3 * 16, 288)},
        {"lexemes miscounted", u32At(120, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = CatfishGrammarImage();
        c.damage(bytes);
        ResealLexiconImage(bytes);
        const wxString path = Write("damaged.bin", bytes);
        RecordingMessageSink sink;
        const auto grammar = declension::WordGrammar::OpenImage(path);
        declension::WordReadings readings;
        EXPECT_FALSE(grammar->Analyse(L"сома", readings));
        EXPECT_FALSE(grammar->Load());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].Find(L"the file is damaged."), wxNOT_FOUND) << sink.messages[0];
    }
    std::string bytes = CatfishGrammarImage();
    const std::uint32_t outside = 1u << 31;
    std::memcpy(bytes.data() + 288, &outside, 4); // the paradigm's first entry
    ResealLexiconImage(bytes);
    const auto grammar = declension::WordGrammar::OpenImage(Write("far.bin", bytes));
    declension::WordReadings readings;
    EXPECT_FALSE(grammar->Analyse(L"сома", readings));
    ASSERT_TRUE(grammar->Load());
    EXPECT_FALSE(grammar->FormOf({{}, 0}, {GrammaticalCase::Genitive}));
    EXPECT_FALSE(grammar->FormOf({{}, 7}, {GrammaticalCase::Genitive}));
}

// Offsets in the large sections are checked where they are followed: a key or a form that
// points outside its section gives no answer, never a read past the file.
TEST_F(LexiconImage, AKeyOrAFormPointingOutsideTheFileGivesNoAnswer)
{
    std::string words = TableWordImage();
    const std::uint32_t outside = 1u << 31;
    std::memcpy(words.data() + 192 + 8, &outside, 4); // стол's letters
    ResealLexiconImage(words);
    const auto list = RussianWordList::OpenImage(Write("words.bin", words));
    ASSERT_TRUE(list->Load());
    EXPECT_FALSE(list->Knows(L"стол"));
    EXPECT_FALSE(list->Knows(L"стола"));

    std::string nouns = CatfishNounImage();
    std::memcpy(nouns.data() + 288 + 12, &outside, 4); // the forms' offset
    const std::uint32_t noNoun = 7;
    std::memcpy(nouns.data() + 312 + 3 * 8 + 4, &noNoun, 1); // the genitive's noun
    ResealLexiconImage(nouns);
    const auto table = RussianNounTable::OpenImage(Write("nouns.bin", nouns));
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(table->Readings(L"сомы").plural, NounAnimacy::Person);
    EXPECT_FALSE(table->PluralOf(L"сомы"));
    EXPECT_FALSE(table->PluralByGenitive(L"сомов"));
}

// Any one bit flipped anywhere in an image of each kind, the checksum's own bytes too, and
// the image is refused whole: no look-up ever reads a damaged image.
// The program's lexicon, checked when mapped and asked about a word, holds only the pages the
// look-up read resident: the check reads the file without touching the mapping, and a look-up
// makes no more than the pages around what it reads the process's.
TEST_F(LexiconImage, ACheckedAndAskedImageHoldsLittleOfItResident)
{
    const std::filesystem::path shipped =
        VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.forms.bin";
    ASSERT_TRUE(std::filesystem::exists(shipped)) << "the build laid out no lexicon";
    // Written as the build writes it, so that its pages in memory are as large as the build's.
    std::ifstream in(shipped, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path copy = folder / "ru_RU.forms.bin";
    std::ofstream(copy, std::ios::binary) << bytes;
    const std::size_t size = bytes.size();
    const auto grammar = declension::WordGrammar::OpenImage(wxString::FromUTF8(copy.string()));
    ASSERT_TRUE(grammar->Load());
    const std::size_t checked = test::ResidentBytesOfFile(copy.string());
    declension::WordReadings readings;
    EXPECT_TRUE(grammar->Analyse(L"бухгалтера", readings));
    const std::size_t asked = test::ResidentBytesOfFile(copy.string());
    EXPECT_LE(checked, size / 16);
    EXPECT_LE(asked, size / 2);
}

TEST_F(LexiconImage, AnyBitFlippedIsRefused)
{
    const struct Case {
        std::string image;
        const char* magic;
        std::size_t sections;
    } cases[] = {{TableWordImage(), "VRKWORDS", 9},
                 {CatfishNounImage(), "VRKNOUNS", 5},
                 {CatfishGrammarImage(), "VRKGRAMM", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magic);
        ASSERT_TRUE(declension::lexicon_image::OpenSections(c.image, c.magic, c.sections));
        std::size_t accepted = 0;
        for (std::size_t bit = 0; bit < c.image.size() * 8; ++bit) {
            std::string damaged = c.image;
            damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
            if (declension::lexicon_image::OpenSections(damaged, c.magic, c.sections))
                ++accepted;
        }
        EXPECT_EQ(accepted, 0u);
    }
    // The checksum of bytes that differ in order alone differs.
    EXPECT_NE(declension::lexicon_image::Checksum(std::string("\1\0\0\0\0\0\0\0\2", 9)),
              declension::lexicon_image::Checksum(std::string("\2\0\0\0\0\0\0\0\1", 9)));
}

// A run remembers the images it found sound, so that the next one skips the sum over their
// megabytes; the memory never vouches for a file changed since it was checked, nor for one
// written so lately that a change in the same tick would not show in its time.
TEST_F(LexiconImage, AnImageChangedSinceItWasFoundSoundIsCheckedAgain)
{
    const auto flipMiddleByte = [](const std::filesystem::path& path) {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        const auto middle = static_cast<std::streamoff>(std::filesystem::file_size(path) / 2);
        file.seekg(middle);
        const char byte = static_cast<char>(file.get() ^ 0x10);
        file.seekp(middle);
        file.put(byte);
    };
    const auto opens = [](const std::filesystem::path& path) {
        RecordingMessageSink sink;
        return declension::WordGrammar::OpenImage(wxString::FromUTF8(path.string()))->Load();
    };
    using namespace std::chrono_literals;
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - 1h;

    // Found sound and remembered; then changed, which gives it another time: checked, refused.
    const std::filesystem::path settled = folder / "settled.bin";
    std::ofstream(settled, std::ios::binary) << CatfishGrammarImage();
    std::filesystem::last_write_time(settled, hourAgo);
    ASSERT_TRUE(opens(settled));
    flipMiddleByte(settled);
    std::filesystem::last_write_time(settled, hourAgo + 1s);
    EXPECT_FALSE(opens(settled)) << "changed since";

    // Written a moment ago: not remembered, so a change that keeps its time is still found.
    const std::filesystem::path fresh = folder / "fresh.bin";
    std::ofstream(fresh, std::ios::binary) << CatfishGrammarImage();
    const auto written = std::filesystem::last_write_time(fresh);
    ASSERT_TRUE(opens(fresh));
    flipMiddleByte(fresh);
    std::filesystem::last_write_time(fresh, written);
    EXPECT_FALSE(opens(fresh)) << "written a moment ago";
}

} // namespace
} // namespace varek
