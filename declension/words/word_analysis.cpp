// The ordered analysers of one word (word_analysis.h): the only place in the program that asks
// the dictionaries, the spelling dictionary and the table of nouns about a word, and the word
// file for its classes.

#include "declension/words/word_analysis.h"

#include "declension/images/lexicon.h"
#include "declension/images/lexicon_image.h"
#include "declension/images/noun_table.h"
#include "declension/images/word_grammar.h"
#include "declension/images/word_list.h"
#include "declension/kept_answers.h"
#include "declension/word_rules/engine.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace varek::declension {

static_assert(kLongestDictionaryWord == lexicon_image::kLongestKey);

namespace {

struct KeptReadings {
    WordReadings readings;
    bool known = false;
};

struct AnalysisHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view v) const { return std::hash<std::wstring_view>{}(v); }
};

using ReadingsKept = std::unordered_map<std::wstring, KeptReadings, AnalysisHash, std::equal_to<>>;

// The dictionaries' readings kept: a value is asked in several cases and its words by several
// steps. Emptied when other dictionaries are handed or installed, and when they grow many only
// between two values (ForgetManyAnalyses), so a value's pointers stay good.
struct KeptAnalyses {
    ReadingsKept readings;
};

void ByDictionaries(std::wstring_view word, const DeclensionSources& sources,
                    WordAnalysis& analysis)
{
    const WordGrammar* grammar = sources.grammar;
    if (grammar == nullptr || word.empty())
        return;
    ReadingsKept& kept = KeptFor<KeptAnalyses, KeptBy::Grammar>(sources).readings;
    auto found = kept.find(word);
    if (found == kept.end()) {
        found = kept.emplace(std::wstring(word), KeptReadings{}).first;
        found->second.known = grammar->Analyse(word, found->second.readings);
    }
    if (found->second.known)
        analysis.dictionaries = &found->second.readings;
}

void BySpellingDictionary(std::wstring_view word, const DeclensionSources& sources,
                          WordAnalysis& analysis)
{
    if (sources.dictionary != nullptr)
        analysis.spelled = sources.dictionary->Knows(word);
}

void ByNounTable(std::wstring_view word, const DeclensionSources& sources, WordAnalysis& analysis)
{
    if (sources.nouns != nullptr)
        analysis.nouns = sources.nouns->Readings(word);
}

void ByEndingRules(std::wstring_view word, const DeclensionSources& sources, WordAnalysis& analysis)
{
    // The rules guess; a word a dictionary has is its readings'.
    if (analysis.dictionaries != nullptr || word.empty())
        return;
    RuleReading rule;
    DeclineWord(wxString(word.data(), word.size()), FieldCaseCode::Nominative, rule.gender,
                rule.animacy, sources);
    analysis.rules = rule;
}

} // namespace

const std::array<WordAnalyser, 4> kWordAnalysers = {{
    {ReadingOrigin::Dictionaries, ByDictionaries},
    {ReadingOrigin::SpellingDictionary, BySpellingDictionary},
    {ReadingOrigin::NounTable, ByNounTable},
    {ReadingOrigin::EndingRules, ByEndingRules},
}};

WordAnalysis AnalyseWord(std::wstring_view word, const DeclensionSources& sources, Analysers asked)
{
    WordAnalysis analysis;
    for (const WordAnalyser& analyser : kWordAnalysers) {
        if (!Asks(asked, analyser.origin))
            continue;
        analyser.analyse(word, sources, analysis);
    }
    return analysis;
}

bool IsSpelledWord(std::wstring_view word, const DeclensionSources& sources)
{
    // The SpellingDictionary analyser's answer, asked alone (the phrase steps ask it of every
    // form they make: no analysis is built for it).
    return sources.dictionary != nullptr && sources.dictionary->Knows(word);
}

bool IsSpellingEntry(std::wstring_view word, const DeclensionSources& sources)
{
    return sources.dictionary != nullptr && sources.dictionary->IsEntry(word);
}

bool IsSpellingEntryWithoutEndings(std::wstring_view word, const DeclensionSources& sources)
{
    return sources.dictionary != nullptr && sources.dictionary->IsEntryWithoutEndings(word);
}

namespace {

// The spelling check counts what it checks; its other spellings are asked of the sources the
// caller holds, handed to its callback with them.
struct SpellingCheck {
    const DeclensionSources* sources = nullptr;
    SpellingAlternatives alternatives = nullptr;
};

std::optional<wxString> AlternativeOfTheSources(const void* context, std::wstring_view typed,
                                                const wxString& declined, FieldCaseCode caseCode,
                                                const RussianWordList&)
{
    const auto& check = *static_cast<const SpellingCheck*>(context);
    return check.alternatives(typed, declined, caseCode, *check.sources);
}

} // namespace

wxString SpellingCheckedForm(std::wstring_view typed, const wxString& declined,
                             FieldCaseCode caseCode, const DeclensionSources& sources,
                             SpellingAlternatives alternatives)
{
    const SpellingCheck check{&sources, alternatives};
    return CheckDeclinedForm(typed, declined, caseCode, sources.dictionary,
                             alternatives != nullptr ? AlternativeOfTheSources : nullptr, &check);
}

std::optional<wxString> FormOfReading(const WordReading& reading, const WantedForm& wanted,
                                      const DeclensionSources& sources)
{
    // The dictionaries of the sources hand the reading to the one that gave it.
    if (sources.grammar == nullptr)
        return std::nullopt;
    return sources.grammar->FormOf(reading, wanted);
}

std::optional<WordReading> LemmaNounReading(std::wstring_view lemma, ProperKind kind,
                                            const DeclensionSources& sources)
{
    if (sources.grammar == nullptr)
        return std::nullopt;
    return sources.grammar->NounOf(lemma, kind);
}

std::optional<PluralForms> PluralFormsOf(std::wstring_view nominativePlural,
                                         const DeclensionSources& sources)
{
    if (sources.nouns == nullptr)
        return std::nullopt;
    return sources.nouns->PluralOf(nominativePlural);
}

std::optional<PluralForms> PluralFormsByGenitive(std::wstring_view genitivePlural,
                                                 const DeclensionSources& sources)
{
    if (sources.nouns == nullptr)
        return std::nullopt;
    return sources.nouns->PluralByGenitive(genitivePlural);
}

bool IsOfClass(WordClass wordClass, std::wstring_view lower, const DeclensionSources& sources)
{
    return sources.words->Has(wordClass, lower);
}

std::optional<std::wstring_view> WordFileForm(WordClass wordClass, std::wstring_view word,
                                              GrammaticalCase grammaticalCase,
                                              const DeclensionSources& sources)
{
    return sources.words->FormOf(wordClass, word, grammaticalCase);
}

const EndingRule* WordFileRule(WordClass wordClass, std::wstring_view word,
                               const DeclensionSources& sources)
{
    return sources.words->RuleOf(wordClass, word);
}

std::span<const EndingRule> WordFileRules(const DeclensionSources& sources)
{
    return sources.words->Rules();
}

std::wstring_view ClassEndingOf(WordClass wordClass, std::wstring_view word,
                                const DeclensionSources& sources)
{
    return sources.words->EndingOf(wordClass, word);
}

std::span<const std::wstring> ClassEndings(WordClass wordClass, const DeclensionSources& sources)
{
    return sources.words->Endings(wordClass);
}

void ForgetManyAnalyses(const DeclensionSources& sources)
{
    KeptAnalyses& kept = KeptFor<KeptAnalyses, KeptBy::Grammar>(sources);
    if (kept.readings.size() >= 2048)
        kept.readings.clear();
}

} // namespace varek::declension
