// The program's lexicon image damaged or missing: told once in the message window, and every
// Russian field prints its value as typed rather than a form the rules guess without it.
#include "declension/images/lexicon_image.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_grammar.h"
#include "language/template_interpreter.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"
#include "tests/language/interpreter_test_host.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace varek::testing {
namespace {

const wxString kFormsImagePath =
    wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.forms.bin");

// Values of a position, a person and a body, each in every case a field asks.
const char* const kDamagedLexiconValues[] = {"старший научный сотрудник",
                                             "Кузнецова Мария Ивановна", "областная дума"};
const char* const kDamagedLexiconFields[] = {"GEN", "DAT", "ACC", "INS", "PREP"};

// What each field of each value prints with the lexicon at `path` installed, and the messages
// shown meanwhile.
std::vector<wxString> PrintedFields(const wxString& path, std::vector<wxString>& messages)
{
    RecordingMessageSink sink;
    const auto previous = declension::SetWordGrammar(declension::WordGrammar::OpenImage(path));
    std::vector<wxString> printed;
    for (const char* value : kDamagedLexiconValues) {
        for (const char* field : kDamagedLexiconFields) {
            FakeHost host;
            host.AddVariable(L"значение", wxString::FromUTF8(value));
            TemplateInterpreter parser(&host);
            printed.push_back(parser.ExpandText("{" + wxString(field) + L":значение}"));
        }
    }
    declension::SetWordGrammar(previous);
    messages = sink.messages;
    return printed;
}

class DamagedLexicon : public ::testing::Test {
protected:
    void SetUp() override
    {
        wxString error;
        ASSERT_EQ(ReadDataFile(kFormsImagePath, 64 << 20, image, &error), DataFileRead::Read)
            << error;
        path = std::filesystem::temp_directory_path() /
               ("varek_damaged_lexicon_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bin");
    }
    void TearDown() override { std::filesystem::remove(path); }

    wxString Write(const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
        return wxString::FromUTF8(path.string());
    }
    std::uint64_t SectionOffset(std::size_t section) const
    {
        return declension::lexicon_image::Load<std::uint64_t>(image.data() + 24 + section * 16);
    }

    std::string image;
    std::filesystem::path path;
};

TEST_F(DamagedLexicon, IsToldOnceAndEveryFieldPrintsAsTyped)
{
    std::vector<wxString> messages;
    const std::vector<wxString> sound = PrintedFields(Write(image), messages);
    EXPECT_TRUE(messages.empty());
    // The sound image declines every value: a field printed as typed below is no chance.
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const char* value = kDamagedLexiconValues[i / std::size(kDamagedLexiconFields)];
        EXPECT_NE(sound[i], wxString::FromUTF8(value)) << i;
    }

    constexpr std::size_t kEntriesSection = 5;
    const std::uint64_t entries = SectionOffset(kEntriesSection);
    const std::uint64_t entriesEnd = entries + declension::lexicon_image::Load<std::uint64_t>(
                                                   image.data() + 24 + kEntriesSection * 16 + 8);
    const struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"a bit of the header's length", [](std::string& b) { b[17] ^= 0x04; }},
        {"a bit of the section table", [](std::string& b) { b[24 + 3 * 16 + 8] ^= 0x01; }},
        // A form's tags: the word would read as another case or gender, silently.
        {"a word's entry",
         [entries, entriesEnd](std::string& b) {
             b[(entries + (entriesEnd - entries) / 2) / 8 * 8 + 4] ^= 0x10;
         }},
        {"removed", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged = image;
        wxString file =
            wxString::FromUTF8((path.parent_path() / "varek_no_such_lexicon.bin").string());
        if (c.damage) {
            c.damage(damaged);
            file = Write(damaged);
        }
        const std::vector<wxString> printed = PrintedFields(file, messages);
        ASSERT_EQ(printed.size(), sound.size());
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const char* value = kDamagedLexiconValues[i / std::size(kDamagedLexiconFields)];
            EXPECT_EQ(printed[i], wxString::FromUTF8(value)) << i;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].Find(file), wxNOT_FOUND) << messages[0];
        EXPECT_NE(messages[0].Find(L"printed as typed"), wxNOT_FOUND) << messages[0];
    }
}

} // namespace
} // namespace varek::testing
