// Each word class of the lexicon file runs the examples written beside its rows: a line
//   #example <TAB> class <TAB> typed <TAB> case <TAB> expected
// is a value typed in a field, the case asked (gen, dat, acc, ins, pre, and behind the word the
// template writes in front of the field "pre в") and what prints.

#include "declension/declension.h"
#include "declension/images/lexicon.h"
#include "tests/declension/shipped_dictionary.h"
#include "tests/support/wx_printing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace varek::declension {
namespace {

struct Example {
    std::string wordClass;
    std::string typed;
    std::string caseName;
    std::string expected;
    int line = 0;
};

std::string ShippedFilePath()
{
    return VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.words.tsv";
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        fields.push_back(line.substr(at, tab - at));
    fields.push_back(line.substr(at));
    return fields;
}

// The file's examples; a malformed example line is a failure of its own.
std::vector<Example> ReadExamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::vector<Example> examples;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.starts_with("#example"))
            continue;
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() != 5 || fields[0] != "#example") {
            ADD_FAILURE() << "line " << number << ": an example has five fields: " << line;
            continue;
        }
        examples.push_back({fields[1], fields[2], fields[3], fields[4], number});
    }
    return examples;
}

std::optional<FieldCaseCode> CaseNamed(const std::string& name)
{
    static const std::map<std::string, FieldCaseCode> kCases = {
        {"nom", FieldCaseCode::Nominative},   {"gen", FieldCaseCode::Genitive},
        {"dat", FieldCaseCode::Dative},       {"acc", FieldCaseCode::Accusative},
        {"ins", FieldCaseCode::Instrumental}, {"pre", FieldCaseCode::Prepositional},
    };
    const auto found = kCases.find(name);
    return found == kCases.end() ? std::nullopt : std::optional(found->second);
}

void ExpectExamplesHold(const std::vector<Example>& examples)
{
    for (const Example& example : examples) {
        const std::size_t space = example.caseName.find(' ');
        const std::optional<FieldCaseCode> caseCode = CaseNamed(example.caseName.substr(0, space));
        if (!caseCode) {
            ADD_FAILURE() << "line " << example.line << ": no case " << example.caseName;
            continue;
        }
        const wxString inFront = space == std::string::npos
                                     ? wxString()
                                     : wxString::FromUTF8(example.caseName.substr(space + 1));
        EXPECT_EQ(DeclineFieldValue(wxString::FromUTF8(example.typed), ValueType::Phrase,
                                    NumberWordGender::Masculine, *caseCode, Animacy::Inanimate,
                                    inFront.ToStdWstring()),
                  wxString::FromUTF8(example.expected))
            << "line " << example.line << " (" << example.wordClass << "): " << example.typed
            << ", " << example.caseName;
    }
}

class WordClassExamplesWithDictionary : public ShippedDictionary {};

// Every class the program knows has at least two examples, each naming a known class.
TEST(WordClassExamples, EveryClassHasItsExamples)
{
    std::map<std::string, int> counts;
    for (const Example& example : ReadExamples(ShippedFilePath()))
        ++counts[example.wordClass];
    for (std::size_t i = 0; i < kWordClassCount; ++i) {
        const std::wstring_view view = WordClassName(static_cast<WordClass>(i));
        const wxString name(view.data(), view.size());
        const std::string utf8 = name.utf8_string();
        EXPECT_GE(counts[utf8], 2) << "the class " << utf8 << " has too few examples";
        counts.erase(utf8);
    }
    for (const auto& [name, count] : counts)
        ADD_FAILURE() << count << " examples of " << name << ", which is no class";
}

// The examples print as written with the shipped dictionary and table of nouns...
TEST_F(WordClassExamplesWithDictionary, Hold)
{
    ExpectExamplesHold(ReadExamples(ShippedFilePath()));
}

// ... and by the rules alone, where the class's rows decide.
TEST(WordClassExamples, HoldByTheRulesAlone)
{
    const auto list = SetRussianWordList(nullptr);
    const auto nouns = SetRussianNounTable(nullptr);
    ExpectExamplesHold(ReadExamples(ShippedFilePath()));
    SetRussianWordList(list);
    SetRussianNounTable(nouns);
}

} // namespace
} // namespace varek::declension
