// The ordered analysers of one word (word_analysis.h): the only place in declension/ that asks
// the dictionaries and the table of nouns for a word's readings, and the word file for its
// classes' forms.

#include "declension/words/word_analysis.h"

#include "declension/images/word_list.h"
#include "declension/word_rules/engine.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace varek::declension {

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

// The dictionaries' readings kept for this thread: a value is asked in several cases and its
// words by several steps. Emptied when other dictionaries are handed or installed, and when they
// grow many only between two values (ForgetManyAnalyses), so a value's pointers stay good.
struct KeptAnalyses {
    ReadingsKept readings;
    const WordGrammar* grammar = nullptr;
    std::uint64_t installs = 0;
};

KeptAnalyses& KeptHere()
{
    thread_local KeptAnalyses kept;
    return kept;
}

KeptAnalyses& Kept(const WordGrammar* grammar)
{
    KeptAnalyses& kept = KeptHere();
    const std::uint64_t installs = WordGrammarInstalls() + 1;
    if (kept.installs != installs || kept.grammar != grammar) {
        kept.readings.clear();
        kept.installs = installs;
        kept.grammar = grammar;
    }
    return kept;
}

void ByDictionaries(std::wstring_view word, const DeclensionSources& sources,
                    WordAnalysis& analysis)
{
    const WordGrammar* grammar = sources.grammar;
    if (grammar == nullptr || word.empty())
        return;
    ReadingsKept& kept = Kept(grammar).readings;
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
    return AnalyseWord(word, sources, Analysers::SpellingDictionary).spelled.value_or(false);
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

bool IsOfClass(WordClass wordClass, std::wstring_view lower, const DeclensionSources& sources)
{
    return sources.words->Has(wordClass, lower);
}

std::optional<std::wstring_view> WordFileForm(const Lexicon& words, WordClass wordClass,
                                              std::wstring_view word,
                                              GrammaticalCase grammaticalCase)
{
    return words.FormOf(wordClass, word, grammaticalCase);
}

const EndingRule* WordFileRule(const Lexicon& words, WordClass wordClass, std::wstring_view word)
{
    return words.RuleOf(wordClass, word);
}

void ForgetManyAnalyses()
{
    KeptAnalyses& kept = KeptHere();
    if (kept.readings.size() >= 2048)
        kept.readings.clear();
}

} // namespace varek::declension
