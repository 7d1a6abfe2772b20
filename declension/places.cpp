// Names of places: a lone capitalised word that names a town rather than a person, and the
// forms a place's name takes (a thing's, in -а, -я as a feminine noun).

#include "declension/places.h"
#include "declension/letter_sets.h"

#include "declension/declension.h"
#include "declension/engine.h"
#include "declension/known_words.h"
#include "declension/lexicon.h"
#include "declension/name_rules.h"
#include "declension/noun_table.h"
#include "declension/paradigms_places.h"
#include "declension/text_utils.h"
#include "declension/word_classes.h"
#include "declension/word_list.h"

#include <algorithm>
#include <array>

namespace varek::declension {

using namespace std::literals;

namespace {

bool IsVowel(wchar_t c)
{
    return kVowelLetters.View().find(c) != std::wstring_view::npos;
}

// The row of a name in -а or -я after a consonant, by the letter before it (Кинешма, Вичуга,
// Сакмара, Ельня, Ния); nullopt for other words.
std::optional<FemininePlaceRow> FeminineRow(std::wstring_view lower)
{
    if (lower.size() < 3 || IsVowel(lower[lower.size() - 2]) || !IsLetter(lower[lower.size() - 2]))
        return lower.ends_with(IyaEnding()) ? std::optional(FemininePlaceRow::Iya) : std::nullopt;
    const wchar_t before = lower[lower.size() - 2];
    if (lower.back() == L'я')
        return before == L'ь' ? std::nullopt : std::optional(FemininePlaceRow::SoftYa);
    if (lower.back() != L'а' || before == L'ь' || before == L'ъ')
        return std::nullopt;
    if (kHushingAndTseLetters.View().find(before) != std::wstring_view::npos)
        return FemininePlaceRow::HushingA;
    if (kVelarLetters.View().find(before) != std::wstring_view::npos)
        return FemininePlaceRow::VelarA;
    return FemininePlaceRow::HardA;
}

} // namespace

bool IsSurnameByItsShape(std::wstring_view word)
{
    if (word.size() < 4 || !IsUpperLetter(word[0]) ||
        !std::all_of(word.begin() + 1, word.end(),
                     [](wchar_t c) { return IsLowerLetter(c) || c == L'-'; }))
        return false;
    const wxString lower = ToLower(wxString(word.data(), word.size()));
    const Lexicon& lexicon = CurrentLexicon();
    return !lexicon.EndingOf(WordClass::SureSurnameEnding, View(lower)).empty() ||
           !lexicon.EndingOf(WordClass::PossessiveSurnameEnding, View(lower)).empty() ||
           !lexicon.EndingOf(WordClass::FemininePossessiveSurnameEnding, View(lower)).empty();
}

namespace {

// A word the table of nouns knows as a common noun (Магазин, Машина typed with a capital).
bool IsKnownNoun(std::wstring_view lower)
{
    const RussianNounTable* nouns = CurrentRussianNounTable();
    if (nouns == nullptr)
        return false;
    const NounReadings readings = nouns->Readings(lower);
    return readings.singular != NounAnimacy::Unknown || readings.plural != NounAnimacy::Unknown;
}

// Whether the spelling dictionary declines a masculine word of a surname's shape as a noun, not
// as a surname: Саратов has Саратовом and no Саратовым (Пушкин has Пушкиным, and the possessive
// петров has петровым). A feminine shape tells nothing: the dictionary gives a woman's surname a
// noun's endings too (Лебедевы), so Кострова stays a person's unless the table knows the noun.
bool DictionaryDeclinesAsANoun(std::wstring_view lower)
{
    const RussianWordList* list = CurrentRussianWordList();
    if (list == nullptr || lower.ends_with(L'а'))
        return false;
    const auto knows = [&](std::wstring_view ending) {
        std::wstring form(lower);
        form.append(ending);
        return list->Knows(form);
    };
    return knows(L"ом") && !knows(L"ым");
}

} // namespace

bool IsLoneSurname(std::wstring_view word)
{
    if (!IsSurnameByItsShape(word) || word.find(L'-') != std::wstring_view::npos)
        return false;
    const wxString lowerText = ToLower(wxString(word.data(), word.size()));
    const std::wstring_view lower = View(lowerText);
    return !IsKnownNoun(lower) && !DictionaryDeclinesAsANoun(lower);
}

bool HasTownNameEnding(std::wstring_view lower)
{
    return !CurrentLexicon().EndingOf(WordClass::TownEnding, lower).empty();
}

bool IsLonePlaceName(std::wstring_view word)
{
    if (word.size() < 3 || !IsUpperLetter(word[0]) || !IsLowerLetter(word.back()))
        return false;
    if (IsSurnameByItsShape(word)) {
        // Only a name the dictionary declines as a noun: a surname's shape no source knows as a
        // place is a person's (Кашин, Волкова), a noun the table knows declines as that noun.
        const wxString lowerText = ToLower(wxString(word.data(), word.size()));
        const std::wstring_view lower = View(lowerText);
        return word.find(L'-') == std::wstring_view::npos && !IsKnownNoun(lower) &&
               !EndsWithAny(lower, {L"ий"sv, L"ая"sv}) && DictionaryDeclinesAsANoun(lower);
    }
    // Each part of a place's name has its capital (Улан-Батор); инженер-конструктор is no place.
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (word[i - 1] == L'-' ? !IsUpperLetter(word[i])
                                : !IsLowerLetter(word[i]) && word[i] != L'-')
            return false;
    }
    const wxString lowerText = ToLower(wxString(word.data(), word.size()));
    const std::wstring_view lower = View(lowerText);
    if (AdjectiveGender(lower) != GenderCode::Unset || IsBuiltInFirstName(lower) ||
        FindFirstName(lower))
        return false;
    // The endings that make towns' names end no person's noun, whatever the rules of a person's
    // ending (хирург) would say.
    if (HasTownNameEnding(lower))
        return !IsKnownNoun(lower);
    // A noun of an agent's suffix (электрогазосварщик, копирайтер) names a person the table
    // may not know; a name of two parts with their capitals (Улан-Батор) is a name all the same.
    if (lower.find(L'-') == std::wstring_view::npos && HasAgentSuffix(lower))
        return false;
    if (CurrentRussianNounTable() != nullptr)
        return !IsKnownNoun(lower);
    if (const RussianWordList* list = CurrentRussianWordList())
        return !list->IsEntry(lower);
    // With neither, the word's own rules: a noun they decline as a person's (кассир, хирург)
    // is no place; any other proper name is a thing's (Оренбург, not Оренбурга).
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    DeclineWord(lowerText, FieldCaseCode::None, gender, animacy);
    return animacy != Animacy::Animate && !IsListedPersonNoun(lower);
}

wxString DeclinePlaceName(const wxString& word, FieldCaseCode caseCode)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return word;
    if (const std::optional<wxString> asSurname = DeclinePlaceNamedAsASurname(View(word), caseCode))
        return *asSurname;
    if (const std::optional<wxString> plural = KnownPluralPlaceForm(View(word), c))
        return *plural;
    const wxString lower = ToLower(word);
    const std::wstring_view view = View(lower);
    const std::size_t hyphen = view.rfind(L'-');
    // A thing's accusative is its nominative; a name in -а, -я has one of its own.
    if (c == GrammaticalCase::Accusative && !view.ends_with(L'а') && !view.ends_with(L'я'))
        return word;
    if (hyphen != std::wstring_view::npos) {
        // Йошкар-Ола, Улан-Батор: where the rules leave the name as typed, its last part
        // declines as a name of its own.
        const wxString whole = DeclineWordPreservingCase(word, caseCode, Animacy::Inanimate);
        if (whole != word)
            return whole;
        return Slice(word, 0, hyphen + 1) + DeclinePlaceName(Slice(word, hyphen + 1), caseCode);
    }
    if (const std::optional<FemininePlaceRow> row = FeminineRow(view)) {
        const std::wstring_view ending =
            FemininePlaceEndings(*row)[static_cast<std::size_t>(c) -
                                       static_cast<std::size_t>(GrammaticalCase::Genitive)];
        // The и of -ия stays; the other rows replace the last letter.
        const std::size_t stem = word.length() - 1;
        return Slice(word, 0, stem) + wxString(ending.data(), ending.size());
    }
    return DeclineWordPreservingCase(word, caseCode, Animacy::Inanimate);
}

} // namespace varek::declension
