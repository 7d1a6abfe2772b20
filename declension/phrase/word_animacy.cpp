// Whether a noun names a person or a thing by its class: the table of nouns, the dictionary's
// derived words, loans in -мен, agent nouns in -чик; only the accusative asks.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/phrase_head.h"
#include "declension/phrase/places.h"
#include "declension/phrase/word_forms.h"
#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/word_rules/paradigms.h"
#include "declension/word_rules/paradigms_word_engine.h"
#include "declension/words/known_words.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace declension {

bool IsLoanManNoun(std::wstring_view lower)
{
    return IsLoanManNoun(lower, DeclensionSources::Installed());
}

bool IsLoanManNoun(std::wstring_view lower, const DeclensionSources& sources)
{
    if (!EndsWith(lower, L"мен"sv))
        return false;
    std::wstring_view first = lower.substr(0, lower.size() - 3);
    if (first.ends_with(L'-'))
        first.remove_suffix(1);
    if (IsFixedCompoundHead(first, sources))
        return true;
    const bool spelling = sources.HasSpellingDictionary();
    if (!spelling || first.size() < 5)
        return false;
    return AnalyseWord(first, sources).SpellingEntry() ||
           (first.ends_with(L'с') &&
            AnalyseWord(first.substr(0, first.size() - 1), sources).SpellingEntry());
}

namespace {

// An agent noun in -чик after д, т, з, с, ж names who does what its verb says (докладчик,
// закладчик, перебежчик), while the -чик of a diminutive follows н, р, л (стаканчик). A compound
// behind a first part in a linking vowel (трубоукладчик, асфальтоукладчик) is more often a
// machine, and keeps what the rows say.
bool IsVerbAgentInChik(std::wstring_view lower, const DeclensionSources& sources)
{
    if (lower.size() < 7 ||
        AnalyseWord(lower, sources).ClassEnding(WordClass::VerbAgentChikEnding).empty())
        return false;
    const bool spelling = sources.HasSpellingDictionary();
    for (std::size_t start = 4; spelling && start + 6 <= lower.size(); ++start) {
        if (kLinkingVowelLetters.View().find(lower[start - 1]) != std::wstring_view::npos &&
            AnalyseWord(lower.substr(start), sources).SpellingEntry())
            return false;
    }
    return true;
}

// A plural whose singular the dictionary has and the rows know as a person's (соседи: сосед,
// матери: мать) is a person's: true. nullopt where no such singular tells.
std::optional<bool> PluralOfAPersonByItsSingular(std::wstring_view lowerPlural,
                                                 const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    if (!spelling || lowerPlural.size() < 5)
        return std::nullopt;
    const std::wstring_view stem = lowerPlural.substr(0, lowerPlural.size() - 1);
    for (const std::wstring_view ending : PersonsSingularEndings()) {
        std::wstring singular(stem);
        singular.append(ending);
        if (!AnalyseWord(singular, sources).SpellingEntry())
            continue;
        GenderCode gender = GenderCode::Unset;
        Animacy animacy = Animacy::Inanimate;
        const wxString text(singular.data(), singular.size());
        if (DeclineWord(text, FieldCaseCode::Genitive, gender, animacy, sources) == text ||
            gender == GenderCode::Unset || gender == GenderCode::Plural)
            continue;
        return animacy == Animacy::Animate ? std::optional<bool>(true) : std::nullopt;
    }
    return std::nullopt;
}

// The singular of an agent noun's plural whose class tells a person from a thing (принтеры,
// водители, работники, шоумены); nullopt for other plurals.
std::optional<std::wstring> SingularOfAgentPlural(std::wstring_view lowerPlural,
                                                  const DeclensionSources& sources)
{
    // An agent ending in -ь takes -и for it (водитель: водители).
    if (lowerPlural.ends_with(L'и')) {
        std::wstring singular(lowerPlural.substr(0, lowerPlural.size() - 1));
        singular += L'ь';
        const std::wstring_view ending =
            AnalyseWord(singular, sources).ClassEnding(WordClass::DerivedAgentEnding);
        if (!ending.empty() && singular.size() > ending.size())
            return singular;
    }
    if (!AnalyseWord(lowerPlural, sources).ClassEnding(WordClass::AgentPluralEnding).empty())
        return std::wstring(lowerPlural.substr(0, lowerPlural.size() - 1));
    return std::nullopt;
}

} // namespace

std::optional<bool> PersonByNounTable(std::wstring_view word)
{
    return PersonByNounTable(word, DeclensionSources::Installed());
}

std::optional<bool> PersonByNounTable(std::wstring_view word, const DeclensionSources& sources)
{
    if (!sources.HasNounTable())
        return std::nullopt;
    const NounReadings readings = AnalyseWord(word, sources).Nouns();
    NounAnimacy animacy = readings.singular;
    if (animacy == NounAnimacy::Unknown)
        animacy = readings.plural;
    else if (readings.plural != NounAnimacy::Unknown && readings.plural != animacy)
        return std::nullopt;
    if (animacy == NounAnimacy::Person)
        return true;
    if (animacy == NounAnimacy::Thing)
        return false;
    return std::nullopt;
}

namespace {

// Whether the list of persons, or a person's feminine the dictionary derives from a noun, makes
// it a person where the table of nouns says a thing: the table keeps one sense of some words of
// two (дворник, the wiper, and a yard keeper).
bool PersonByItsDerivatives(std::wstring_view lower, const DeclensionSources& sources)
{
    const std::optional<std::wstring> singular = SingularOfAgentPlural(lower, sources);
    const std::wstring_view noun = singular ? std::wstring_view(*singular) : lower;
    return IsListedPersonNoun(noun, sources) || DerivesAFeminineOfAPerson(noun, sources);
}

// A loan's "lead" (тимлид, техлид) the lexicon does not know is a person's; a word it knows
// (болид) tells by its own readings, and so does any other word in -д.
std::optional<bool> LeadOfALoanIsAPerson(std::wstring_view word, const DeclensionSources& sources)
{
    const LowerText lower(word);
    if (!HasAgentSuffix(lower.View(), sources))
        return std::nullopt;
    if (AnalyseWord(lower.View(), sources).InDictionaries())
        return std::nullopt;
    return true;
}

// A noun the dictionaries lack made of a noun they know behind a first part ending in a
// linking vowel (электроакустик: акустик; электрощиток: щиток), as analysers guess an unknown
// word by the longest known word that ends it: a person where every nominative noun reading of
// that word is a person's, a thing where every one is a thing's. nullopt otherwise.
std::optional<bool> PersonByAKnownNounItEndsIn(std::wstring_view word,
                                               const DeclensionSources& sources)
{
    constexpr std::size_t kShortestFirstPart = 3;
    constexpr std::size_t kShortestKnownEnd = 4;
    if (!sources.HasDictionaries() || word.size() < kShortestFirstPart + kShortestKnownEnd)
        return std::nullopt;
    const LowerText lower(word);
    const std::wstring_view w = lower.View();
    if (AnalyseWord(w, sources).InDictionaries())
        return std::nullopt;
    // No known word is longer than the lexicon's longest key: a long value's word costs no more.
    const std::size_t first =
        std::max(kShortestFirstPart, w.size() - std::min(w.size(), kLongestDictionaryWord));
    for (std::size_t start = first; start + kShortestKnownEnd <= w.size(); ++start) {
        if (!kLinkingVowelLetters.Has(w[start - 1]))
            continue;
        bool animate = false;
        bool inanimate = false;
        for (const WordReading& reading : AnalyseWord(w.substr(start), sources)) {
            const WordTags& tags = reading.tags;
            if (tags.part != PartOfSpeech::Noun || !tags.HasCase(GrammaticalCase::Nominative))
                continue;
            animate = animate || tags.animacy == GrammarAnimacy::Animate;
            inanimate = inanimate || tags.animacy == GrammarAnimacy::Inanimate;
        }
        if (animate != inanimate)
            return animate;
        if (animate)
            return std::nullopt;
    }
    return std::nullopt;
}

// What the dictionaries say of a noun's kind: a person where every reading of the form as a
// common noun in the nominative is a person's, a thing where every one is a thing's. nullopt
// where they lack it as a noun, file it both ways or read it as an adjective too.
std::optional<bool> PersonByDictionaries(std::wstring_view word, const DeclensionSources& sources)
{
    if (!sources.HasDictionaries())
        return std::nullopt;
    const LowerText lower(word);
    bool animate = false;
    bool inanimate = false;
    for (const WordReading& reading : AnalyseWord(lower.View(), sources)) {
        const WordTags& tags = reading.tags;
        if (!tags.HasCase(GrammaticalCase::Nominative))
            continue;
        // An adjective's form is the adjectives' to tell (заключённый договор), though the
        // dictionaries file it as a noun too (заключённый, the prisoner).
        if (tags.part == PartOfSpeech::Adjective || tags.part == PartOfSpeech::Participle)
            return std::nullopt;
        if (tags.part != PartOfSpeech::Noun || tags.proper != ProperKind::None)
            continue;
        animate = animate || tags.animacy == GrammarAnimacy::Animate;
        inanimate = inanimate || tags.animacy == GrammarAnimacy::Inanimate;
    }
    if (animate == inanimate)
        return std::nullopt;
    if (animate)
        return true;
    // A job's noun the list of persons holds is a person's where the dictionaries keep the sense
    // of a thing (проводник, проводники).
    const WordParse& parse = AnalyseWord(lower.View(), sources);
    for (const WordReading& reading : parse) {
        if (reading.tags.part != PartOfSpeech::Noun)
            continue;
        const std::optional<wxString> singular =
            parse.FormOf(reading, {GrammaticalCase::Nominative, GrammarNumber::Singular});
        if (singular && AnalyseWord(View(*singular), sources).IsOf(WordClass::PersonNoun))
            return true;
    }
    return false;
}

} // namespace

bool IsVerbAgentInL(std::wstring_view word, const DeclensionSources& sources)
{
    // коваль, строгаль: the stem of ковать, строгать; a past participle of the verb shows it.
    if (!sources.HasDictionaries() || word.size() < 5 ||
        !(word.ends_with(L"аль") || word.ends_with(L"яль")) ||
        !std::all_of(word.begin(), word.end(), IsLowerLetter) ||
        AnalyseWord(word, sources).InDictionaries())
        return false;
    std::wstring participle(word.substr(0, word.size() - 2));
    participle += L"вший";
    const WordParse& readings = AnalyseWord(participle, sources);
    return std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
        return r.tags.part == PartOfSpeech::Participle;
    });
}

std::optional<wxString> DeclineVerbAgentInL(const wxString& word, FieldCaseCode caseCode,
                                            const DeclensionSources& sources)
{
    GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Nominative || c > GrammaticalCase::Prepositional ||
        !IsVerbAgentInL(View(word), sources))
        return std::nullopt;
    if (c == GrammaticalCase::Accusative)
        c = GrammaticalCase::Genitive; // a person's
    return ApplyParadigm(Paradigm::DeclSgMasc_j_ya, word, c, Animacy::Animate);
}

std::optional<bool> PersonByWordClass(std::wstring_view word, FieldCaseCode caseCode)
{
    if (ToGrammaticalCase(caseCode) != GrammaticalCase::Accusative)
        return std::nullopt;
    return PersonByWordClass(word, caseCode, DeclensionSources::Installed());
}

std::optional<bool> PersonByWordClass(std::wstring_view word, FieldCaseCode caseCode,
                                      const DeclensionSources& sources)
{
    if (ToGrammaticalCase(caseCode) != GrammaticalCase::Accusative)
        return std::nullopt;
    if (const std::optional<bool> person = PersonByDictionaries(word, sources))
        return person;
    if (const std::optional<bool> person = PersonByNounTable(word, sources)) {
        const LowerText lower(word);
        if (*person || !PersonByItsDerivatives(lower.View(), sources))
            return person;
    }
    if (word.size() < 5)
        return std::nullopt;
    if (const std::optional<bool> person = PersonByAKnownNounItEndsIn(word, sources))
        return person;
    if (IsVerbAgentInL(LowerText(word).View(), sources))
        return true;
    const wchar_t last = ToLowerChar(word.back());
    if (last == L'ы' || last == L'и') {
        // A plural tells as its singular does (принтеры, водители, работники, шоумены).
        const LowerText lower(word);
        const std::wstring_view view = lower.View();
        if (const std::optional<std::wstring> singular = SingularOfAgentPlural(view, sources))
            return PersonByWordClass(*singular, caseCode, sources);
        return PluralOfAPersonByItsSingular(view, sources);
    }
    if (last == L'д')
        return LeadOfALoanIsAPerson(word, sources);
    if (last != L'р' && last != L'ь' && last != L'к' && last != L'н')
        return std::nullopt;
    const LowerText lowered(word); // a string is made only for the word engine below
    const std::wstring_view view = lowered.View();
    if (IsLoanManNoun(view, sources) || IsVerbAgentInChik(view, sources))
        return true;
    if (!sources.HasSpellingDictionary() || !IsAgentNounOfDerivedKind(view, sources))
        return std::nullopt;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString lower(view.data(), view.size());
    const bool known =
        DeclineWord(lower, FieldCaseCode::Genitive, gender, animacy, sources) != lower ||
        gender != GenderCode::Unset;
    const std::optional<bool> person = AgentNounIsPerson(view, sources);
    if (!known || !person || *person == (animacy == Animacy::Animate))
        return person;
    if (!*person && (IsListedPersonNoun(view, sources) || IsStressedYoNoun(view, sources)))
        return std::nullopt;
    return person;
}

std::optional<Animacy> AnimacyOfAKnownNoun(std::wstring_view word, const DeclensionSources& sources)
{
    // The table of nouns weighs a word's senses (тур, рак): the lexicon tells the words it lacks.
    if (!sources.HasDictionaries() || word.empty() || !IsLowerLetter(word[0]) ||
        (sources.HasNounTable() && AnalyseWord(word, sources).InNounTable()))
        return std::nullopt;
    const wxString lower(word.data(), word.size());
    const std::optional<KnownWord> known =
        KnownWordForm(lower, GrammaticalCase::Nominative, Animacy::Inanimate, sources);
    if (!known || known->adjective || known->twoParts || !known->animacy)
        return std::nullopt;
    if (*known->animacy != Animacy::Animate && IsListedPersonNoun(word, sources))
        return Animacy::Animate;
    return known->animacy;
}

} // namespace declension

} // namespace varek
