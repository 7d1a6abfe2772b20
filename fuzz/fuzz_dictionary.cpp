// The readers of the declension's word lists, as hostile files meet them: the text of a Russian
// spelling dictionary (.aff and .dic) a user puts in the dictionary folder, the text of a table
// of nouns, and the mapped form of either (a damaged or planted file of the program's folder).
// What the writers make from any text must open as sound; any bytes must open or be refused,
// and no question to what opened may read outside it.
#include "declension/images/noun_table.h"
#include "declension/images/word_list.h"
#include "fuzz/fuzz_support.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace varek;

// A few words a declension asks, and the input's own words.
std::vector<wxString> Questions(std::string_view bytes)
{
    std::vector<wxString> words = {L"стол",           L"стола", L"Письма", L"писем", L"сёстры",
                                   L"кресла-кровати", L"а",     L"-",      L""};
    const wxString text = fuzz::Text(bytes.substr(0, 512));
    wxString word;
    for (const wxUniChar c : text) {
        if (c == L' ' || c == L'\n' || c == L'\t' || c == L'/' || c == L'\0') {
            if (!word.empty() && words.size() < 40)
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    words.push_back(word);
    return words;
}

void AskList(const declension::RussianWordList& list, const std::vector<wxString>& words)
{
    for (const wxString& word : words) {
        const std::wstring_view view(word.wx_str(), word.length());
        list.Knows(view);
        list.IsEntry(view);
        list.IsEntryWithoutEndings(view);
    }
}

void AskTable(const declension::RussianNounTable& table, const std::vector<wxString>& words)
{
    for (const wxString& word : words) {
        const std::wstring_view view(word.wx_str(), word.length());
        table.Readings(view);
        table.PluralOf(view);
        table.PluralByGenitive(view);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<wxString> words = Questions(input);
    switch (data[0] % 4) {
    case 0: { // an .aff and a .dic, parted at the first NUL
        const std::size_t nul = input.find('\0');
        const std::string_view affix = input.substr(0, nul);
        const std::string_view dictionary =
            nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
        const std::string image = declension::MakeRussianWordListImage(affix, dictionary);
        const auto list = declension::RussianWordList::OpenImage(fuzz::ScratchFile(image));
        if (list->Load() != !image.empty()) {
            fuzz::Fail("the writer's own word list image was refused");
        }
        AskList(*list, words);
        break;
    }
    case 1: {
        const auto list = declension::RussianWordList::OpenImage(fuzz::ScratchFile(input));
        AskList(*list, words);
        break;
    }
    case 2: { // the text of a table of nouns
        const std::string image = declension::MakeRussianNounTableImage(input);
        const auto table = declension::RussianNounTable::OpenImage(fuzz::ScratchFile(image));
        if (table->Load() != !image.empty()) {
            fuzz::Fail("the writer's own noun table image was refused");
        }
        AskTable(*table, words);
        break;
    }
    default: {
        const auto table = declension::RussianNounTable::OpenImage(fuzz::ScratchFile(input));
        AskTable(*table, words);
        break;
    }
    }
    return 0;
}
