// A single word's form read from the dictionaries: the readings of the typed nominative, the
// form of their lemma in the case asked, and the typed capitals and ё put back on it.

#include "declension/words/known_words.h"
#include "declension/kept_answers.h"
#include "declension/words/word_analysis.h"

#include "platform/text_primitives.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varek::declension {

namespace {

bool IsNounPart(PartOfSpeech part)
{
    return part == PartOfSpeech::Noun || part == PartOfSpeech::ProperNoun;
}

bool IsAdjectivePart(PartOfSpeech part)
{
    return part == PartOfSpeech::Adjective || part == PartOfSpeech::Participle ||
           part == PartOfSpeech::Ordinal;
}

GenderCode GenderOf(const WordTags& tags)
{
    if (tags.number == GrammarNumber::Plural)
        return GenderCode::Plural;
    switch (tags.gender) {
    case GrammarGender::Masculine:
        return GenderCode::Masculine;
    case GrammarGender::Feminine:
        return GenderCode::Feminine;
    case GrammarGender::Neuter:
        return GenderCode::Neuter;
    default:
        return GenderCode::Unset;
    }
}

// The readings of the typed word as a nominative: its nouns' (common nouns before proper
// ones), else its adjectives'.
std::size_t NominativeReadings(const WordReadings& all, WordReadings& chosen, bool& twoParts)
{
    chosen.Clear();
    twoParts = std::any_of(all.begin(), all.end(), [](const WordReading& r) {
        return IsAdjectivePart(r.tags.part) && r.tags.HasCase(GrammaticalCase::Nominative);
    });
    for (const PartOfSpeech part : {PartOfSpeech::Noun, PartOfSpeech::ProperNoun}) {
        for (const WordReading& reading : all) {
            if (reading.tags.part == part && reading.tags.HasCase(GrammaticalCase::Nominative))
                chosen.Add(reading);
        }
        if (!chosen.empty())
            return chosen.size();
    }
    twoParts = false;
    for (const WordReading& reading : all) {
        if (IsAdjectivePart(reading.tags.part) && reading.tags.HasCase(GrammaticalCase::Nominative))
            chosen.Add(reading);
    }
    return chosen.size();
}

WantedForm WantedOf(const WordTags& tags, GrammaticalCase grammaticalCase, Animacy animacy)
{
    WantedForm wanted{grammaticalCase, tags.number, tags.gender};
    if (!IsNounPart(tags.part))
        wanted.animacy =
            animacy == Animacy::Inanimate ? GrammarAnimacy::Inanimate : GrammarAnimacy::Animate;
    return wanted;
}

} // namespace

bool IsTyped(const wxString& form, std::wstring_view typed)
{
    if (form.length() != typed.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        wchar_t c = typed[i];
        if (c >= L'А' && c <= L'Я')
            c = static_cast<wchar_t>(c - L'А' + L'а');
        else if (c == L'ё' || c == L'Ё')
            c = L'е';
        if (static_cast<wchar_t>(form[i]) != c)
            return false;
    }
    return true;
}

wxString WithTypedLetters(std::wstring_view typed, const wxString& form)
{
    wxString result = form;
    const std::size_t same = std::min(typed.size(), result.length());
    for (std::size_t i = 0; i < same; ++i) {
        if (typed[i] == L'ё' || typed[i] == L'Ё')
            break; // the ё only where the dictionary knows it so spelt: WithTypedYo
        if (ToLowerChar(typed[i]) != static_cast<wchar_t>(result[i]))
            break;
    }
    const bool capital = !typed.empty() && IsUpperLetter(typed[0]) && !result.empty();
    if (!capital)
        return result;
    const bool allCapitals =
        typed.size() > 1 && std::all_of(typed.begin(), typed.end(),
                                        [](wchar_t c) { return !IsLetter(c) || IsUpperLetter(c); });
    // Letter by letter, whatever the process's locale.
    for (std::size_t i = 0; i < (allCapitals ? result.length() : 1); ++i)
        result[i] = ToUpperChar(result[i]);
    return result;
}

wxString WithYoInPlace(std::wstring_view typed, const wxString& form)
{
    wxString result = form;
    for (std::size_t i = 0; i < std::min(typed.size(), result.length()); ++i) {
        if ((typed[i] == L'ё' || typed[i] == L'Ё') && result[i] == L'е')
            result[i] = L'ё';
        else if (ToLowerChar(typed[i]) != static_cast<wchar_t>(result[i]))
            break;
    }
    return result;
}

namespace {

// A word's nominative readings as NominativeReadings chose them.
struct KeptNominative {
    std::wstring word;
    WordReadings readings;
    bool twoParts = false;
};

// The nominative readings of a typed word. A value is mostly asked in several cases one after
// another: the last few words' choices are kept.
const KeptNominative& NominativeReadingsOf(std::wstring_view typed,
                                           const DeclensionSources& sources)
{
    struct KeptNominatives {
        std::array<KeptNominative, 8> words;
        std::size_t next = 0;
    };
    KeptNominatives& kept = KeptFor<KeptNominatives, KeptBy::Grammar>(sources);
    auto found = std::find_if(kept.words.begin(), kept.words.end(),
                              [&](const KeptNominative& k) { return k.word == typed; });
    if (found == kept.words.end()) {
        found = kept.words.begin() + static_cast<std::ptrdiff_t>(kept.next);
        kept.next = (kept.next + 1) % kept.words.size();
        found->word.assign(typed);
        const WordParse& analysis = AnalyseWord(typed, sources);
        WordReadings none;
        NominativeReadings(analysis.Readings() != nullptr ? *analysis.Readings() : none,
                           found->readings, found->twoParts);
    }
    return *found;
}

// A noun that never changes (рефери, крупье) is read in the nominative of both numbers, one
// word's forms that no declining noun shares: typed alone it is a singular, of the gender its
// singular readings agree on. Unset for any other word.
GenderCode GenderOfANounThatNeverChanges(const WordReadings& nominatives)
{
    GenderCode singular = GenderCode::Unset;
    bool plural = false;
    for (const WordReading& reading : nominatives) {
        if (reading.lexeme != nominatives[0].lexeme)
            return GenderCode::Unset;
        const GenderCode gender = GenderOf(reading.tags);
        if (gender == GenderCode::Plural)
            plural = true;
        else if (singular != GenderCode::Unset && singular != gender)
            return GenderCode::Unset;
        else
            singular = gender;
    }
    return plural ? singular : GenderCode::Unset;
}

std::optional<KnownWord> AnswerOfTheLexicon(const wxString& word, GrammaticalCase grammaticalCase,
                                            Animacy animacy, const DeclensionSources& sources)
{
    const std::wstring_view typed(word.wx_str(), word.length());
    if (!sources.HasDictionaries())
        return std::nullopt;
    const KeptNominative& found = NominativeReadingsOf(typed, sources);
    const WordParse& parse = AnalyseWord(typed, sources);
    const WordReadings& readings = found.readings;
    const bool twoParts = found.twoParts;
    if (readings.empty())
        return std::nullopt;
    KnownWord known;
    known.twoParts = twoParts;
    known.adjective = !IsNounPart(readings[0].tags.part);
    known.possessive = known.adjective && readings[0].tags.possessive;
    known.gender = GenderOf(readings[0].tags);
    const GrammarAnimacy own = readings[0].tags.animacy;
    bool sameAnimacy = true;
    // A noun of either gender (сирота, убийца) is one word read as a man's and as a woman's:
    // its forms are the same, and it agrees as a man's unless the words in front say otherwise.
    bool eitherGender = true;
    for (const WordReading& reading : readings) {
        const GenderCode gender = GenderOf(reading.tags);
        eitherGender = eitherGender && reading.lexeme == readings[0].lexeme &&
                       (gender == GenderCode::Masculine || gender == GenderCode::Feminine);
        if (gender != *known.gender)
            known.gender.reset();
        sameAnimacy = sameAnimacy && reading.tags.animacy == own;
    }
    if (!known.gender && eitherGender)
        known.gender = GenderCode::Masculine;
    // A noun that never changes is its own form in every case, whichever its readings list.
    const GenderCode neverChanges = known.gender || known.adjective
                                        ? GenderCode::Unset
                                        : GenderOfANounThatNeverChanges(readings);
    if (neverChanges != GenderCode::Unset)
        known.gender = neverChanges;
    if (!known.adjective && sameAnimacy && own != GrammarAnimacy::None)
        known.animacy = AnimacyOf(own == GrammarAnimacy::Animate);
    const int c = static_cast<int>(grammaticalCase);
    if (c < 1 || c > 6)
        return known;
    if (neverChanges != GenderCode::Unset) {
        known.form = word;
        known.animate = true; // its accusative is its nominative and its genitive alike
        return known;
    }
    for (const WordReading& reading : readings) {
        // A word of two sets of forms (сыны, сыновья) gives those of the typed one alone.
        const std::optional<wxString> nominative =
            parse.FormOf(reading, WantedOf(reading.tags, GrammaticalCase::Nominative, animacy));
        if (!nominative || !IsTyped(*nominative, typed)) {
            known.form.reset();
            return known;
        }
        if (grammaticalCase == GrammaticalCase::Accusative) {
            const auto genitive =
                parse.FormOf(reading, WantedOf(reading.tags, GrammaticalCase::Genitive, animacy));
            const auto accusative =
                parse.FormOf(reading, WantedOf(reading.tags, GrammaticalCase::Accusative, animacy));
            // Only a masculine singular's and a plural's (мать, папа have their own).
            const bool either = reading.tags.number == GrammarNumber::Plural ||
                                reading.tags.gender == GrammarGender::Masculine;
            known.animate =
                known.animate || (either && (accusative == nominative || accusative == genitive));
        }
        const std::optional<wxString> form =
            parse.FormOf(reading, WantedOf(reading.tags, grammaticalCase, animacy));
        if (!form || (known.form && *known.form != *form)) {
            known.form.reset();
            return known;
        }
        known.form = *form;
    }
    known.form = WithTypedLetters(typed, *known.form);
    return known;
}

} // namespace

std::optional<KnownWord> KnownWordForm(const wxString& word, GrammaticalCase grammaticalCase,
                                       Animacy animacy, const DeclensionSources& sources)
{
    const auto* grammar = sources.grammar;
    const int c = static_cast<int>(grammaticalCase);
    if (grammar == nullptr || c < 0 || c > 7)
        return AnswerOfTheLexicon(word, grammaticalCase, animacy, sources);
    // The same words come back in one value's cases and in the values of one document: each
    // word's answer is kept by its case and animacy until another lexicon is installed (or the
    // words kept grow many). A word is asked in a few of its sixteen cases and animacies: only
    // those asked are kept.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view v) const
        {
            return std::hash<std::wstring_view>{}(v);
        }
    };
    using Answers = std::vector<std::pair<std::uint8_t, std::optional<KnownWord>>>;
    struct KnownForms {
        std::unordered_map<std::wstring, Answers, Hash, std::equal_to<>> words;
    };
    auto& kept = KeptFor<KnownForms, KeptBy::Grammar>(sources).words;
    if (kept.size() >= 1024)
        kept.clear();
    const std::wstring_view typed(word.wx_str(), word.length());
    auto found = kept.find(typed);
    if (found == kept.end())
        found = kept.emplace(std::wstring(typed), Answers{}).first;
    Answers& answers = found->second;
    const auto asked = static_cast<std::uint8_t>(c * 2 + (animacy == Animacy::Inanimate ? 0 : 1));
    for (const auto& [keptAsked, answer] : answers) {
        if (keptAsked == asked)
            return answer;
    }
    std::optional<KnownWord> answer = AnswerOfTheLexicon(word, grammaticalCase, animacy, sources);
    answers.emplace_back(asked, answer);
    return answer;
}

std::optional<wxString> KnownPluralPlaceForm(std::wstring_view typed,
                                             GrammaticalCase grammaticalCase,
                                             const DeclensionSources& sources)
{
    const WordParse& all = AnalyseWord(typed, sources);
    if (!all.InDictionaries())
        return std::nullopt;
    std::optional<wxString> shortest;
    std::optional<wxString> form;
    for (const WordReading& reading : all) {
        if (!IsNounPart(reading.tags.part) || !reading.tags.HasCase(GrammaticalCase::Nominative))
            continue;
        if (reading.tags.number != GrammarNumber::Plural)
            return std::nullopt;
        const WantedForm plural{GrammaticalCase::Genitive, GrammarNumber::Plural,
                                GrammarGender::None, GrammarAnimacy::Inanimate};
        const std::optional<wxString> genitive = all.FormOf(reading, plural);
        const std::optional<wxString> wanted =
            all.FormOf(reading, {grammaticalCase, GrammarNumber::Plural, GrammarGender::None,
                                 GrammarAnimacy::Inanimate});
        if (!genitive || !wanted || (shortest && shortest->length() <= genitive->length()))
            continue;
        shortest = genitive;
        form = grammaticalCase == GrammaticalCase::Accusative ? wxString(typed.data(), typed.size())
                                                              : *wanted;
    }
    if (!form)
        return std::nullopt;
    return WithYoInPlace(typed, WithTypedLetters(typed, *form));
}

} // namespace varek::declension
