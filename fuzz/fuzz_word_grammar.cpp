// The tagged lexicon's reader as hostile files meet it: the analysers' lines the build lays out
// (what the writer makes of any text must open as sound), and the mapped image itself (a damaged
// or planted file beside the program), which must open or be refused; no look-up of what opened
// may read outside the image or loop without end.
#include "declension/images/word_grammar.h"
#include "fuzz/fuzz_support.h"

#include <string>
#include <vector>

namespace {

using namespace varek;
using declension::GrammarAnimacy;
using declension::GrammarGender;
using declension::GrammarNumber;
using declension::ProperKind;
using declension::WantedForm;

// A few words a declension asks, and the input's own words.
std::vector<wxString> Questions(std::string_view bytes)
{
    std::vector<wxString> words = {L"свисток", L"свистка", L"Новой", L"ВОДОЙ", L"ёлке",
                                   L"Минском", L"а",       L"-",     L""};
    const wxString text = fuzz::Text(bytes.substr(0, 512));
    wxString word;
    for (const wxUniChar c : text) {
        if (c == L' ' || c == L'\n' || c == L':' || c == L'<' || c == L'>' || c == L'\0') {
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

// Every reading of each word, each asked for its lemma and its forms in every case, both
// numbers, and the genders and animacies an adjective agrees by.
void Ask(const declension::WordGrammar& grammar, const std::vector<wxString>& words)
{
    for (const wxString& word : words) {
        const std::wstring_view view(word.wx_str(), word.length());
        declension::WordReadings readings;
        grammar.Analyse(view, readings);
        for (const declension::WordReading& reading : readings) {
            grammar.LemmaOf(reading);
            for (int c = 0; c <= 7; ++c) {
                const auto gramCase = static_cast<GrammaticalCase>(c);
                grammar.FormOf(reading, WantedForm{gramCase});
                grammar.FormOf(reading, {gramCase, GrammarNumber::Plural, GrammarGender::Feminine,
                                         GrammarAnimacy::Animate});
                grammar.FormOf(reading, {gramCase, GrammarNumber::Singular, GrammarGender::Neuter,
                                         GrammarAnimacy::Inanimate});
            }
        }
        grammar.NounOf(view);
        grammar.NounOf(view, ProperKind::Place);
    }
    grammar.LexemeCount();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<wxString> words = Questions(input);
    if (data[0] % 2 == 0) { // the analysers' lines, as the build reads them
        const std::string image = declension::MakeRussianGrammarImage(input);
        const auto grammar = declension::WordGrammar::OpenImage(fuzz::ScratchFile(image));
        if (grammar->Load() != !image.empty()) {
            fuzz::Fail("the writer's own lexicon image was refused");
        }
        Ask(*grammar, words);
    } else { // the mapped image, as found beside the program
        const auto grammar = declension::WordGrammar::OpenImage(fuzz::ScratchFile(input));
        Ask(*grammar, words);
    }
    return 0;
}
