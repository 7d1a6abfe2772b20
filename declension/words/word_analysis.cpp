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

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <unordered_map>

namespace varek::declension {

static_assert(kLongestDictionaryWord == lexicon_image::kLongestKey);

namespace {

// A word is asked many times a value: its length and five of its letters (both ends, the
// middle) tell words apart well enough at a fraction of the cost of hashing every letter; the
// table compares the whole word anyway.
struct ParseHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view v) const
    {
        const std::size_t n = v.size();
        if (n == 0)
            return 0;
        const auto at = [v](std::size_t i) { return static_cast<std::uint64_t>(v[i]); };
        std::uint64_t hash = (n * 0x9e3779b97f4a7c15ull) ^ (at(0) << 40) ^ (at(1 % n) << 20) ^
                             at(n - 1) ^ (at(n / 2) << 50) ^ (at(n - 1 - (n > 2)) << 30);
        hash ^= hash >> 31;
        hash *= 0xbf58476d1ce4e5b9ull;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

// The parses kept: a value is asked in several cases and its words by several steps. Emptied
// when other sources are handed or installed, and when they grow many only between two values
// (ForgetManyAnalyses), so a value's parses stay good.
struct KeptParses {
    using Parses = std::unordered_map<std::wstring, WordParse, ParseHash, std::equal_to<>>;
    Parses parses;
    DeclensionSources sources; // the sources the parses were made from
    // The word asked last: the steps mostly ask one word several questions in a row.
    const Parses::value_type* last = nullptr;
    // The parse last asked of each hash's low bits: most questions are answered here, at one
    // comparison of the word, without the table's buckets.
    std::array<const Parses::value_type*, 1024> recent{};
    void Forget()
    {
        parses.clear();
        last = nullptr;
        recent.fill(nullptr);
    }
};

constexpr std::size_t kManyParses = 8192;

} // namespace

WordParse::WordParse(std::wstring_view word, const DeclensionSources* sources)
    : word_(word), sources_(sources)
{
}

namespace {

// The word with its Russian capitals made small, where it has any; the lexicon reads a letter
// the same in either case, so both spellings have one set of readings.
bool LowerCaseOfCapitals(std::wstring_view word, std::wstring& lower)
{
    const auto capital = [](wchar_t c) { return (c >= L'А' && c <= L'Я') || c == L'Ё'; };
    if (std::none_of(word.begin(), word.end(), capital))
        return false;
    lower.assign(word);
    for (wchar_t& c : lower) {
        if (c >= L'А' && c <= L'Я')
            c = static_cast<wchar_t>(c - L'А' + L'а');
        else if (c == L'Ё')
            c = L'ё';
    }
    return true;
}

} // namespace

const WordReadings* WordParse::Readings() const
{
    if (!Found(kReadings)) {
        Note(kReadings);
        std::wstring lower;
        if (sources_->grammar == nullptr || word_.empty()) {
            // no dictionary: no readings
        } else if (LowerCaseOfCapitals(word_, lower)) {
            // A capitalised word (Югры, АКБ) and its small-letter form are read once, for both:
            // the small one's parse holds the readings, kept as long as this one is.
            sharedReadings_ = AnalyseWord(lower, *sources_).Readings();
        } else {
            auto readings = std::make_unique<WordReadings>();
            if (sources_->grammar->Analyse(word_, *readings))
                readings_ = std::move(readings);
        }
    }
    return readings_ != nullptr ? readings_.get() : sharedReadings_;
}

const WordReading* WordParse::begin() const
{
    const WordReadings* readings = Readings();
    return readings != nullptr ? readings->begin() : nullptr;
}

const WordReading* WordParse::end() const
{
    const WordReadings* readings = Readings();
    return readings != nullptr ? readings->end() : nullptr;
}

std::optional<wxString> WordParse::FormOf(const WordReading& reading,
                                          const WantedForm& wanted) const
{
    // The dictionaries of the sources hand the reading to the one that gave it.
    if (sources_->grammar == nullptr)
        return std::nullopt;
    return sources_->grammar->FormOf(reading, wanted);
}

std::optional<WordReading> WordParse::AsNoun(ProperKind kind) const
{
    if (sources_->grammar == nullptr)
        return std::nullopt;
    return sources_->grammar->NounOf(word_, kind);
}

bool WordParse::Spelled() const
{
    if (!Found(kSpelled))
        Set(kSpelled, sources_->dictionary != nullptr && sources_->dictionary->Knows(word_));
    return Holds(kSpelled);
}

bool WordParse::SpellingEntry() const
{
    if (!Found(kEntry))
        Set(kEntry, sources_->dictionary != nullptr && sources_->dictionary->IsEntry(word_));
    return Holds(kEntry);
}

bool WordParse::SpellingEntryWithoutEndings() const
{
    if (!Found(kEntryWithoutEndings))
        Set(kEntryWithoutEndings,
            sources_->dictionary != nullptr && sources_->dictionary->IsEntryWithoutEndings(word_));
    return Holds(kEntryWithoutEndings);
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

wxString WordParse::CheckedForm(const wxString& declined, FieldCaseCode caseCode,
                                SpellingAlternatives alternatives) const
{
    const SpellingCheck check{sources_, alternatives};
    return CheckDeclinedForm(word_, declined, caseCode, sources_->dictionary,
                             alternatives != nullptr ? AlternativeOfTheSources : nullptr, &check);
}

NounReadings WordParse::Nouns() const
{
    if (!Found(kNouns)) {
        Note(kNouns);
        if (sources_->nouns != nullptr)
            nouns_ = sources_->nouns->Readings(word_);
    }
    return nouns_;
}

std::optional<PluralForms> WordParse::AsNominativePlural() const
{
    if (sources_->nouns == nullptr)
        return std::nullopt;
    return sources_->nouns->PluralOf(word_);
}

std::optional<PluralForms> WordParse::AsGenitivePlural() const
{
    if (sources_->nouns == nullptr)
        return std::nullopt;
    return sources_->nouns->PluralByGenitive(word_);
}

bool WordParse::IsOf(WordClass wordClass) const
{
    if (!Found(kClasses)) {
        Note(kClasses);
        classes_ = sources_->words != nullptr ? sources_->words->ClassesOf(word_) : WordClassSet();
    }
    return classes_.test(static_cast<std::size_t>(wordClass));
}

std::optional<std::wstring_view> WordParse::ClassForm(WordClass wordClass,
                                                      GrammaticalCase grammaticalCase) const
{
    if (!IsOf(wordClass))
        return std::nullopt;
    return sources_->words->FormOf(wordClass, word_, grammaticalCase);
}

const EndingRule* WordParse::ClassRule(WordClass wordClass) const
{
    if (!IsOf(wordClass))
        return nullptr;
    return sources_->words->RuleOf(wordClass, word_);
}

std::wstring_view WordParse::ClassEnding(WordClass wordClass) const
{
    if (sources_->words == nullptr)
        return {};
    return sources_->words->EndingOf(wordClass, word_);
}

RuleReading WordParse::Rules(Animacy handed) const
{
    const bool animate = handed == Animacy::Animate;
    const Fact fact = animate ? kRulesAnimate : kRulesInanimate;
    if (!Found(fact)) {
        // The rows may ask other words' parses first; this one stays where it is.
        RuleReading rule;
        rule.animacy = handed;
        if (!word_.empty())
            DeclineWord(wxString(word_.data(), word_.size()), FieldCaseCode::Nominative,
                        rule.gender, rule.animacy, *sources_);
        rules_[animate ? 1 : 0] = rule;
        Note(fact);
    }
    return rules_[animate ? 1 : 0];
}

const WordParse& AnalyseWord(std::wstring_view word, const DeclensionSources& sources)
{
    KeptParses& kept = KeptFor<KeptParses>(sources);
    if (kept.last != nullptr && std::wstring_view(kept.last->first) == word)
        return kept.last->second;
    const std::size_t hash = ParseHash{}(word);
    const KeptParses::Parses::value_type*& recent = kept.recent[hash % kept.recent.size()];
    if (recent != nullptr && std::wstring_view(recent->first) == word) {
        kept.last = recent;
        return recent->second;
    }
    auto found = kept.parses.find(word);
    if (found == kept.parses.end()) [[unlikely]] {
        if (kept.parses.empty())
            kept.parses.reserve(kManyParses);
        kept.sources = sources;
        // The parse reads its word from its key, which stays where it is while it is kept.
        found =
            kept.parses.try_emplace(std::wstring(word), std::wstring_view(), &kept.sources).first;
        found->second.word_ = found->first;
    }
    kept.last = &*found;
    recent = kept.last;
    return found->second;
}

std::span<const EndingRule> WordFileRules(const DeclensionSources& sources)
{
    return sources.words->Rules();
}

std::span<const std::wstring> ClassEndings(WordClass wordClass, const DeclensionSources& sources)
{
    return sources.words->Endings(wordClass);
}

void ForgetManyAnalyses(const DeclensionSources& sources)
{
    KeptParses& kept = KeptFor<KeptParses>(sources);
    if (kept.parses.size() >= kManyParses)
        kept.Forget();
}

} // namespace varek::declension
