// The second prepositional behind в and на (в саду, на берегу, в Крыму): a fact of the noun, as
// its gender is, which the word file's class locative holds, with the prepositions that ask for
// it. The value is declined into the prepositional first; the noun the preposition governs is
// the value's first noun, behind the adjectives and the figures in front of it (в детском саду
// № 5, в 2020 году), and it alone changes its -е for the -у (-ю) of its second prepositional.
// Its complement and any noun behind it keep their forms: only a preposition governs this case.

#include "declension/names/name_rules.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/text_utils.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace varek::declension {

namespace {

bool IsSeparator(wchar_t c)
{
    return IsWhiteSpace(c) || c == L'\u00a0' || c == L'\u202f';
}

// The next word of a text from `at` on: [begin, end), the separators round it skipped; begin ==
// end at the text's end.
struct WordSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

WordSpan NextWord(std::wstring_view text, std::size_t at)
{
    while (at < text.size() && IsSeparator(text[at]))
        ++at;
    std::size_t end = at;
    while (end < text.size() && !IsSeparator(text[end]))
        ++end;
    return {at, end};
}

bool IsVowel(wchar_t c)
{
    return std::wstring_view(L"аеёиоуыэюя").find(c) != std::wstring_view::npos;
}

bool HasFigure(std::wstring_view word)
{
    return std::any_of(word.begin(), word.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// The ending of the noun's second prepositional singular: the dictionaries' where they give one,
// '\0' where it is no form of the noun's ordinary prepositional `prepositional` (lower case: the
// same letters but the last); else the stressed -у, -ю after a vowel.
wchar_t SecondPrepositionalEnding(const WordParse& noun, std::wstring_view prepositional)
{
    const WantedForm locative{static_cast<GrammaticalCase>(7), GrammarNumber::Singular};
    for (const WordReading& reading : noun) {
        const bool nounInTheNominative = (reading.tags.part == PartOfSpeech::Noun ||
                                          reading.tags.part == PartOfSpeech::ProperNoun) &&
                                         reading.tags.HasCase(GrammaticalCase::Nominative);
        if (!nounInTheNominative)
            continue;
        const std::optional<wxString> form = noun.FormOf(reading, locative);
        if (!form)
            continue;
        const std::wstring_view given = View(*form);
        if (given.size() != prepositional.size())
            return L'\0';
        for (std::size_t i = 0; i + 1 < given.size(); ++i) {
            const wchar_t typed = prepositional[i] == L'ё' ? L'е' : prepositional[i];
            if (given[i] != typed)
                return L'\0';
        }
        return given.back();
    }
    return IsVowel(prepositional[prepositional.size() - 2]) ? L'ю' : L'у';
}

// A lone capitalised word of a woman's possessive surname's shape (-ова, -ева, -ина) that no
// source knows as a word or a name, behind в or на, names a place or a river, not a woman: it
// takes a noun's -е where the phrase gave it the surname's -ой (в Ранове, на Березине).
std::optional<wxString> PlaceOfASurnamesShape(std::wstring_view typed,
                                              const wxString& prepositional,
                                              const DeclensionSources& sources)
{
    const std::wstring_view form = View(prepositional);
    if (typed.size() < 5 || !IsUpperLetter(typed[0]) || form.size() != typed.size() + 1 ||
        !std::all_of(typed.begin(), typed.end(), IsLetter) ||
        form.substr(0, typed.size() - 1) != typed.substr(0, typed.size() - 1) ||
        LowerText(form.substr(typed.size() - 1)).View() != L"ой")
        return std::nullopt;
    const LowerText lower(typed);
    const WordParse& word = AnalyseWord(lower.View(), sources);
    if (word.ClassEnding(WordClass::FemininePossessiveSurnameEnding).empty() ||
        word.InDictionaries())
        return std::nullopt;
    const NameFacts facts = NameFactsOf(lower.View(), sources);
    if (facts.surname || facts.firstName)
        return std::nullopt;
    wxString result(typed.data(), typed.size() - 1);
    result += IsUpperLetter(typed.back()) ? L'Е' : L'е';
    // A word the spelling dictionary has takes the noun's form where it spells that (Женева:
    // Женеве); the surname's -ой is also a noun's instrumental, which it spells too.
    if (word.Spelled() && !AnalyseWord(LowerText(View(result)).View(), sources).Spelled())
        return std::nullopt;
    return result;
}

} // namespace

std::optional<wxString> LocativeForm(std::wstring_view wordInFront, std::wstring_view typed,
                                     const wxString& prepositional,
                                     const DeclensionSources& sources)
{
    const LowerText preposition(wordInFront);
    const WordParse& asked = AnalyseWord(preposition.View(), sources);
    if (!asked.IsOf(WordClass::Locative) || !asked.IsOf(WordClass::Preposition))
        return std::nullopt;
    if (std::optional<wxString> place = PlaceOfASurnamesShape(typed, prepositional, sources))
        return place;
    const std::wstring_view form = View(prepositional);
    WordSpan t = NextWord(typed, 0);
    WordSpan f = NextWord(form, 0);
    while (t.begin < t.end && f.begin < f.end) {
        const std::wstring_view typedWord = typed.substr(t.begin, t.end - t.begin);
        const std::wstring_view formWord = form.substr(f.begin, f.end - f.begin);
        const LowerText lower(typedWord);
        const LowerText lowerForm(formWord);
        // A figure in front of the noun (в 2020 году, в 1-м полку) is no noun of its own.
        if (!HasFigure(typedWord)) {
            const bool declined = lowerForm.View() != lower.View();
            const WordParse& word = AnalyseWord(lower.View(), sources);
            if (word.IsOf(WordClass::Locative) && !word.IsOf(WordClass::Preposition)) {
                // The noun's ordinary prepositional singular is its form with -е.
                const std::wstring_view ordinary = lowerForm.View();
                if (!declined || ordinary.size() < 2 || ordinary.back() != L'е')
                    return std::nullopt;
                const wchar_t ending = SecondPrepositionalEnding(word, ordinary);
                if (ending == L'\0')
                    return std::nullopt;
                wxString result = prepositional;
                result[f.end - 1] = IsUpperLetter(formWord.back()) ? ToUpperChar(ending) : ending;
                return result;
            }
            // Only adjectives agreeing with the noun stand in front of it; a noun in front (река
            // Дон, город Клин) is the one governed, and the name behind it in apposition.
            if (!declined || AdjectiveGender(lower.View(), sources) == GenderCode::Unset)
                return std::nullopt;
        }
        t = NextWord(typed, t.end);
        f = NextWord(form, f.end);
    }
    return std::nullopt;
}

} // namespace varek::declension
