// A person's name typed in capitals (ТОЛОКОННИКОВА НИНА ВАСИЛЬЕВНА, Галия КЛЕВАКИНА): capitals
// are how the letters are set, not another word, so the name declines as it does with its first
// capitals only, and each word typed in capitals is printed in capitals again, its ending too.
// Words in capitals that are no person's name (ООО, МВД, ОБЩЕСТВО С ОГРАНИЧЕННОЙ
// ОТВЕТСТВЕННОСТЬЮ) are left to the other steps, which keep them as typed.

#include "declension/declension.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/text_utils.h"
#include "declension/typed_words.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace varek::declension {

namespace {

// The shortest word in capitals read as a name's: shorter ones are abbreviations (ИП, РФ, МВД).
constexpr std::size_t kShortestNameInCapitals = 4;

// Whether a word is in capitals, with hyphens between its parts (ПЕТРОВ-ВОДКИН), and long
// enough to be a name's.
bool IsWordInCapitals(std::wstring_view word)
{
    return word.size() >= kShortestNameInCapitals && IsUpperLetter(word.front()) &&
           IsUpperLetter(word.back()) && std::all_of(word.begin(), word.end(), [](wchar_t c) {
               return IsUpperLetter(c) || c == L'-';
           });
}

// Whether the value holds as many capitals in a row as a name's word in capitals has: most
// values do not, and are asked nothing. Small Cyrillic letters, most of a value, are passed at
// one compare.
bool HasANameLongRunOfCapitals(std::wstring_view typed)
{
    std::size_t run = 0;
    for (const wchar_t c : typed) {
        if (c >= L'а' && c <= L'я') {
            run = 0;
            continue;
        }
        run = IsUpperLetter(c) ? run + 1 : 0;
        if (run == kShortestNameInCapitals)
            return true;
    }
    return false;
}

// The word with a capital at the start of each of its parts and small letters elsewhere.
wxString WithFirstCapitals(std::wstring_view word)
{
    wxString out;
    bool first = true;
    for (const wchar_t c : word) {
        out += first ? c : ToLowerChar(c);
        first = c == L'-';
    }
    return out;
}

} // namespace

// Whether a word in capitals is a person's name by itself, whatever stands around it: a first
// name a source knows, a patronymic, or a surname's ending (КЛЕВАКИНА, ТОЛОКОННИКОВА). An
// abbreviation (ГИБДД, ЖКХ) is none, even where a person's noun stands in front of it.
bool IsNameInCapitalsByItself(std::wstring_view word, const DeclensionSources& sources)
{
    const LowerText lower(word);
    const std::wstring_view l = lower.View();
    const NameFacts facts = NameFactsOf(l, sources);
    return facts.firstName || facts.surname || facts.patronymic ||
           PatronymicEndingOf(l) != nullptr || HasSurnameEnding(l, sources) ||
           HasPossessiveSurnameEnding(l);
}

bool MayHoldANameInCapitals(std::wstring_view typed)
{
    return HasANameLongRunOfCapitals(typed) && typed.find(L'\t') == std::wstring_view::npos &&
           typed.find(L"  ") == std::wstring_view::npos;
}

std::optional<wxString> DeclineNameInCapitals(std::wstring_view typed, ValueType valueType,
                                              NumberWordGender personGender, FieldCaseCode caseCode,
                                              Animacy animacy, const DeclensionSources& sources)
{
    if (valueType != ValueType::Phrase || !MayHoldANameInCapitals(typed))
        return std::nullopt;
    const std::vector<std::wstring_view> words = SplitBySpace(typed);
    std::vector<bool> inCapitals(words.size(), false);
    wxString lowered;
    std::size_t firstInCapitals = wxString::npos;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            lowered += L' ';
        // A word in capitals that is no name by itself is an abbreviation (инспектор ГИБДД
        // ПЕТРОВ), which stays as typed whatever follows.
        inCapitals[i] =
            IsWordInCapitals(words[i]) && IsNameInCapitalsByItself(words[i], sources);
        if (inCapitals[i] && firstInCapitals == wxString::npos)
            firstInCapitals = lowered.length();
        if (inCapitals[i])
            lowered += WithFirstCapitals(words[i]);
        else
            lowered.append(words[i].data(), words[i].size());
    }
    if (firstInCapitals == wxString::npos)
        return std::nullopt;
    // Every word in capitals is one of a person's name that ends the value and declines there.
    const PersonNameAtEnd name = FindPersonNameAtEnd(lowered, sources);
    if (name.start == wxString::npos || !name.declines || name.start > firstInCapitals)
        return std::nullopt;
    const wxString declined =
        DeclineFieldValue(lowered, valueType, personGender, caseCode, animacy, sources);
    const std::vector<std::wstring_view> forms = SplitBySpace(View(declined));
    if (forms.size() != words.size())
        return std::nullopt;
    wxString result;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            result += L' ';
        if (inCapitals[i])
            result += ToUpper(wxString(forms[i].data(), forms[i].size()));
        else
            result.append(forms[i].data(), forms[i].size());
    }
    if (!ChangesOnlyEndings(typed, View(result)))
        return std::nullopt;
    return result;
}

} // namespace varek::declension
