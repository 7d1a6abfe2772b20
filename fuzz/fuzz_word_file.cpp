// The words file (ru_RU.words.tsv) on any bytes, as a damaged or hand-edited file beside the
// program meets the declension: no crash; a word of a class is never answered with an empty
// form, and a number word ending in a numeral ending of the file is never printed cut at the
// ending; the declension of values asked with the file installed reads nothing outside it.
#include "declension/declension.h"
#include "declension/images/lexicon.h"
#include "fuzz/fuzz_support.h"

#include <string>
#include <vector>

namespace {

using namespace varek;
using declension::Lexicon;
using declension::WordClass;

// The first field of each of the input's first lines, and a few words the declension asks.
std::vector<std::wstring> WordsOf(const wxString& text)
{
    std::vector<std::wstring> words = {L"тысяча", L"шестьдесят", L"семьсот", L"двадцать",
                                       L"этот",   L"двое",       L"ёрш",     L"г."};
    std::wstring line;
    for (const wxUniChar c : text) {
        if (c == L'\n') {
            if (words.size() < 48)
                words.push_back(line.substr(0, line.find(L'\t')));
            line.clear();
        } else {
            line += static_cast<wchar_t>(c.GetValue());
        }
    }
    words.push_back(line.substr(0, line.find(L'\t')));
    return words;
}

constexpr FieldCaseCode kCases[] = {FieldCaseCode::Nominative,   FieldCaseCode::Genitive,
                                    FieldCaseCode::Dative,       FieldCaseCode::Accusative,
                                    FieldCaseCode::Instrumental, FieldCaseCode::Prepositional};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::shared_ptr<const Lexicon> lexicon = Lexicon::Open(fuzz::ScratchFile(bytes));
    lexicon->Load();
    const std::vector<std::wstring> words = WordsOf(fuzz::Text(bytes.substr(0, 4096)));
    for (std::size_t c = 0; c < declension::kWordClassCount; ++c) {
        const auto wordClass = static_cast<WordClass>(c);
        lexicon->Endings(wordClass);
        for (const std::wstring& word : words) {
            lexicon->Has(wordClass, word);
            lexicon->RuleOf(wordClass, word);
            lexicon->EndingOf(wordClass, word);
            for (int g = 0; g <= 8; ++g) {
                const std::optional<std::wstring_view> form =
                    lexicon->FormOf(wordClass, word, static_cast<GrammaticalCase>(g));
                if (form && form->empty())
                    fuzz::Fail("a word of a class is answered with an empty form");
            }
        }
    }
    lexicon->Rules();

    declension::SetLexicon(lexicon);
    for (const std::wstring& word : words) {
        const std::wstring_view ending = lexicon->EndingOf(WordClass::NumeralEnding, word);
        for (const FieldCaseCode caseCode : kCases) {
            const wxString form = DeclineNumeralWord(wxString(word), caseCode);
            if (!ending.empty() && form.length() + ending.length() <= word.size())
                fuzz::Fail("a number word is printed cut at its ending");
        }
    }
    for (const wchar_t* value : {L"шестьдесят рублей", L"семьсот двадцать пять тысяч",
                                 L"этот договор", L"двое суток", L"ёрш"}) {
        for (const FieldCaseCode caseCode : kCases)
            DeclineFieldValue(value, ValueType::Phrase, NumberWordGender::Masculine, caseCode,
                              Animacy::Inanimate);
    }
    return 0;
}
