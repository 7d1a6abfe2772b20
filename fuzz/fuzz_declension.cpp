// Every declension entry point on any text and any case code.
#include "declension/declension.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_list.h"
#include "declension/word_rules/engine.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    using namespace varek;
    // The forms go through the spelling dictionary's check where the machine has one, and
    // the table of nouns the build makes tells animacy and plurals.
    [[maybe_unused]] static const bool installed = [] {
        declension::SetRussianWordList(declension::RussianWordList::Open(
            L"/usr/share/hunspell/ru_RU.aff", L"/usr/share/hunspell/ru_RU.dic"));
        declension::SetRussianNounTable(declension::RussianNounTable::Open(
            wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/lexicon/ru_RU.nouns")));
        return true;
    }();
    const FieldCaseCode caseCode{static_cast<int>(data[0] % 10) - 1};
    const auto gender = static_cast<NumberWordGender>(data[1] % 4);
    const wxString text =
        fuzz::Text(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    const Animacy animacy = AnimacyOf((data[0] >> 7) != 0);
    DeclineFieldValue(text, ValueType::Phrase, gender, caseCode, animacy);
    DeclineFieldValue(text, ValueType::PersonName, gender, caseCode, animacy);
    DeclineFieldValue(text, ValueType::NumberInWords, gender, caseCode, animacy);
    DeclinePhrase(text, caseCode, ValueType::Phrase, animacy);
    DeclineWordPreservingCase(text, caseCode, animacy);
    DeclineNumeralWord(text, caseCode);
    FindPhraseSplit(text);
    Animacy found = Animacy::Inanimate;
    GetNounGender(text, found);
    DeclinePersonNamePart(text, gender, caseCode);
    DeclineNamePhrase(text, caseCode);
    DeclinePatronymic(text, caseCode);
    GenderCode cellGender{1};
    Animacy cellAnimacy = Animacy::Inanimate;
    declension::DeclineWord(text, caseCode, cellGender, cellAnimacy);
    if (const declension::RussianWordList* list = declension::CurrentRussianWordList()) {
        const std::wstring_view view(text.wx_str(), text.length());
        list->Knows(view);
        list->IsEntry(view);
    }
    if (const declension::RussianNounTable* nouns = declension::CurrentRussianNounTable()) {
        const std::wstring_view view(text.wx_str(), text.length());
        nouns->Readings(view);
        nouns->PluralOf(view);
        nouns->PluralByGenitive(view);
    }
    return 0;
}
