// A noun in the genitive with its own complement standing among the adjectives of the head (237-й
// гвардейский Торуньский ордена Суворова Краснознаменный полк, ордена Ленина Московский военный
// округ): an honour or a name a body's adjectives hold. The adjectives on both sides agree with
// the head; the genitive group between them is no part of that run and keeps its form. The value
// is declined without the group, and the group is put back where it was typed (Торуньскому
// ордена Суворова Краснознаменному полку).

#include "declension/declension.h"
#include "declension/phrase/phrase_head.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/text_utils.h"
#include "declension/typed_words.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace varek::declension {

namespace {

// Where the group stands among the value's words: from `first` up to `end`.
struct GenitiveGroup {
    std::size_t first = 0;
    std::size_t end = 0;
};

bool IsWordOfLetters(std::wstring_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(),
                                        [](wchar_t c) { return IsLetter(c) || c == L'-'; });
}

// Whether a word is a full adjective or participle in the nominative by its ending (-ый, -ий,
// -ой, -ая, -яя, -ое, -ее, -ые, -ие) whose gender the adjectives' rules tell: a word that
// agrees with a head, not a short possessive (Суворова) nor an oblique form.
GenderCode FullAdjectiveGender(std::wstring_view word, const DeclensionSources& sources)
{
    if (word.size() < 4 || !IsWordOfLetters(word))
        return GenderCode::Unset;
    const LowerText lower(word);
    const std::wstring_view l = lower.View();
    static constexpr std::wstring_view kEndings[] = {L"ый", L"ий", L"ой", L"ая", L"яя",
                                                     L"ое", L"ее", L"ые", L"ие"};
    if (std::none_of(std::begin(kEndings), std::end(kEndings),
                     [&](std::wstring_view e) { return l.ends_with(e); }))
        return GenderCode::Unset;
    return AdjectiveGender(l, sources);
}

// Whether a word in front of the group stands in the run of the head's modifiers: an adjective
// of a full ending, or an ordinal in figures (237-й).
bool IsModifierInFront(std::wstring_view word, const DeclensionSources& sources)
{
    if (FullAdjectiveGender(word, sources) != GenderCode::Unset)
        return true;
    const std::size_t hyphen = word.find(L'-');
    return hyphen != std::wstring_view::npos && hyphen > 0 && word[0] >= L'0' && word[0] <= L'9';
}

// Whether a nominative reading of a noun agrees with adjectives of `gender`.
bool AgreesInTheNominative(const WordTags& tags, GenderCode gender)
{
    if (tags.part != PartOfSpeech::Noun || !tags.HasCase(GrammaticalCase::Nominative))
        return false;
    if (tags.number == GrammarNumber::Plural)
        return gender == GenderCode::Plural;
    switch (tags.gender) {
    case GrammarGender::Masculine:
        return gender == GenderCode::Masculine;
    case GrammarGender::Feminine:
        return gender == GenderCode::Feminine;
    case GrammarGender::Neuter:
        return gender == GenderCode::Neuter;
    case GrammarGender::Common:
        return gender == GenderCode::Masculine || gender == GenderCode::Feminine;
    default:
        return false;
    }
}

// Whether the lexicon reads a lower-case word as a common noun in the genitive, and as no
// nominative of the number and gender `gender` (the adjectives' in front; Unset where none
// stand there): ордена behind Торуньский (a plural's nominative, no masculine singular's).
bool IsGenitiveNounNotAgreeing(std::wstring_view word, GenderCode gender,
                               const DeclensionSources& sources)
{
    // The value's first word has its capital (Ордена Ленина Московский военный округ).
    if (!IsWordOfLetters(word) || (gender != GenderCode::Unset && !IsLowerLetter(word[0])))
        return false;
    const LowerText lower(word);
    const WordParse& parse = AnalyseWord(lower.View(), sources);
    bool genitive = false;
    for (const WordReading& r : parse) {
        if (AgreesInTheNominative(r.tags, gender))
            return false;
        genitive = genitive ||
                   (r.tags.part == PartOfSpeech::Noun && r.tags.HasCase(GrammaticalCase::Genitive));
    }
    return genitive;
}

// Whether a word behind the group goes on with the head's run: an adjective in the nominative
// of the gender of those in front, or the head noun itself agreeing with them (Краснознамённая
// ордена Суворова дивизия). Where the group opens the value, an adjective of any gender: a noun
// there (Зал торжеств правительства) may be the head's own.
bool GoesOnWithTheRun(std::wstring_view word, GenderCode front, const DeclensionSources& sources)
{
    const GenderCode gender = FullAdjectiveGender(word, sources);
    if (gender != GenderCode::Unset)
        return front == GenderCode::Unset || gender == front;
    if (front == GenderCode::Unset || !IsWordOfLetters(word) || !IsLowerLetter(word[0]))
        return false;
    const WordParse& parse = AnalyseWord(word, sources);
    return std::any_of(parse.begin(), parse.end(),
                       [&](const WordReading& r) { return AgreesInTheNominative(r.tags, front); });
}

// Whether a word can stand in the genitive group's complement: a capitalised word (a name, an
// honour's adjective: Суворова, Трудового), one the lexicon reads in the genitive (народов,
// степени), a conjunction, or an ordinal in figures.
bool IsComplementWord(std::wstring_view word, const DeclensionSources& sources)
{
    // An ordinal in figures of the honour's class (ордена Кутузова 2-й степени).
    if (!word.empty() && word[0] >= L'0' && word[0] <= L'9')
        return word.find(L'-') != std::wstring_view::npos;
    if (!IsWordOfLetters(word))
        return false;
    if (IsUpperLetter(word[0]))
        return true;
    const WordParse& parse = AnalyseWord(word, sources);
    if (parse.IsOf(WordClass::Conjunction))
        return true; // орденов Ленина и Октябрьской Революции
    return std::any_of(parse.begin(), parse.end(), [](const WordReading& r) {
        return r.tags.HasCase(GrammaticalCase::Genitive);
    });
}

std::optional<GenitiveGroup> FindGenitiveGroup(const std::vector<std::wstring_view>& words,
                                               const DeclensionSources& sources)
{
    constexpr std::size_t kMostComplementWords = 6;
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        // The word in front is asked once, as a modifier and for its gender.
        const GenderCode front =
            i > 0 ? FullAdjectiveGender(words[i - 1], sources) : GenderCode::Unset;
        if (i > 0 && front == GenderCode::Unset && !IsModifierInFront(words[i - 1], sources))
            continue;
        if (!IsGenitiveNounNotAgreeing(words[i], front, sources))
            continue;
        // The complement, then the first word that goes on with the run in front.
        for (std::size_t m = i + 2; m < words.size() && m <= i + 1 + kMostComplementWords; ++m) {
            if (!IsComplementWord(words[m - 1], sources))
                break;
            // An adverb of how many times (дважды Краснознамённое) goes on with the run in
            // front of its adjective: a word the lexicon reads in no form.
            const std::size_t next = m + 1 < words.size() && IsLowerLetter(words[m][0]) &&
                                             IsWordOfLetters(words[m]) &&
                                             !AnalyseWord(words[m], sources).InDictionaries()
                                         ? m + 1
                                         : m;
            if (!GoesOnWithTheRun(words[next], front, sources))
                continue;
            if (FullAdjectiveGender(words[next], sources) != GenderCode::Unset &&
                next + 1 >= words.size())
                break;
            return GenitiveGroup{i, m};
        }
    }
    return std::nullopt;
}

wxString Joined(const std::vector<std::wstring_view>& words, std::size_t skipFrom,
                std::size_t skipTo)
{
    wxString text;
    for (std::size_t j = 0; j < words.size(); ++j) {
        if (j >= skipFrom && j < skipTo)
            continue;
        if (!text.empty())
            text += L' ';
        text.append(words[j].data(), words[j].size());
    }
    return text;
}

} // namespace

bool MayHoldAGenitiveInsideAdjectives(std::wstring_view typed, const DeclensionSources& sources)
{
    // Four words at least, and none but letters, hyphens and figures: most values are passed
    // at the first test, which reads the value once.
    std::size_t spaces = 0;
    for (const wchar_t c : typed) {
        switch (c) {
        case L' ':
            ++spaces;
            break;
        case L'«':
        case L'»':
        case L'"':
        case L'(':
        case L')':
        case L',':
        case L';':
        case L':':
        case L'.':
            return false;
        default:
            break;
        }
    }
    if (spaces < 3)
        return false;
    return FindGenitiveGroup(SplitBySpace(typed), sources).has_value();
}

std::optional<wxString> DeclineGenitiveInsideAdjectives(std::wstring_view typed,
                                                        ValueType valueType,
                                                        NumberWordGender personGender,
                                                        FieldCaseCode caseCode, Animacy animacy,
                                                        const DeclensionSources& sources)
{
    if (valueType != ValueType::Phrase)
        return std::nullopt;
    const std::vector<std::wstring_view> words = SplitBySpace(typed);
    const std::optional<GenitiveGroup> group = FindGenitiveGroup(words, sources);
    if (!group)
        return std::nullopt;
    // The run without the group must read as one head group up to the word behind the group:
    // no complement of the words in front of it.
    const wxString without = Joined(words, group->first, group->end);
    std::size_t behind = 0; // where the word behind the group ends in `without`
    for (std::size_t j = 0; j <= group->end; ++j) {
        if (j >= group->first && j < group->end)
            continue;
        behind += words[j].size() + (behind > 0 ? 1 : 0);
    }
    const int split = FindPhraseSplit(without, sources);
    if (split != -1 && static_cast<std::size_t>(split) <= behind)
        return std::nullopt;
    const wxString declined =
        DeclineFieldValue(without, valueType, personGender, caseCode, animacy, sources);
    const std::vector<std::wstring_view> forms = SplitBySpace(View(declined));
    if (forms.size() + (group->end - group->first) != words.size())
        return std::nullopt;
    wxString result;
    for (std::size_t j = 0, k = 0; j < words.size(); ++j) {
        if (j > 0)
            result += L' ';
        const std::wstring_view word = j >= group->first && j < group->end ? words[j] : forms[k++];
        result.append(word.data(), word.size());
    }
    if (!ChangesOnlyEndings(typed, View(result)))
        return std::nullopt;
    return result;
}

} // namespace varek::declension
