#pragma once

// The analysis of one word: what each source of the declension knows of it, asked in one order
// (kWordAnalysers, as the phrase shapes are asked in kPhraseShapes), each answer kept under the
// source it came from:
//
//   1. the dictionaries: the tagged lexicon of the sources (word_grammar.h), one image of the
//      open dictionary of Russian's words and Apertium's for the words only it has, looked up
//      once a word; a reading's other forms are asked of it (FormOfReading);
//   2. the spelling dictionary: whether the form is a word at all;
//   3. the table of nouns: a singular's and a plural's animacy;
//   4. the ending rules: the gender and animacy the rows give a noun in the nominative, asked
//      only for a word no dictionary has.
//
// Every step that wants a word's readings asks AnalyseWord with the sources its value was
// handed, and every other question about a word's grammar (its spelling dictionary's entries,
// a plural's forms in the table of nouns, the word file's classes) is one of the functions
// below: nothing else in the program includes the sources' own headers (declension/images/),
// which scripts/check-word-door.sh keeps so. A step names the analysers it wants: the answers it
// does not want cost nothing.
//
//   const WordAnalysis word = AnalyseWord(L"свистка", sources, Analysers::Dictionaries);
//   for (const WordReading& r : word.Readings()) ...            // the dictionaries' readings
//   FormOfReading(r, {GrammaticalCase::Instrumental}, sources)   -> "свистком"

#include "declension/declension_codes.h"
#include "declension/declension_sources.h"
#include "declension/word_rules/engine.h"
#include "declension/word_tags.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

// Where a reading came from, in the order the analysers are asked.
enum class ReadingOrigin : std::uint8_t {
    Dictionaries,       // the open dictionary, then Apertium's tagged lexicon
    SpellingDictionary, // the form is a word of the spelling dictionary
    NounTable,          // the table of nouns' animacy of a singular, a plural
    EndingRules,        // the rows' gender and animacy
};

// Which analysers a step asks (a set of ReadingOrigin).
enum class Analysers : std::uint8_t {
    None = 0,
    Dictionaries = 1u << static_cast<unsigned>(ReadingOrigin::Dictionaries),
    SpellingDictionary = 1u << static_cast<unsigned>(ReadingOrigin::SpellingDictionary),
    NounTable = 1u << static_cast<unsigned>(ReadingOrigin::NounTable),
    EndingRules = 1u << static_cast<unsigned>(ReadingOrigin::EndingRules),
    All = 0x0f,
};
constexpr Analysers operator|(Analysers a, Analysers b)
{
    return static_cast<Analysers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Asks(Analysers set, ReadingOrigin origin)
{
    return (static_cast<unsigned>(set) & (1u << static_cast<unsigned>(origin))) != 0;
}

// The ending rules' reading of a word as a noun in the nominative.
struct RuleReading {
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
};

// What the analysers asked know of one word, each answer under its origin.
struct WordAnalysis {
    // Dictionaries: the readings of the word, null where no dictionary has it (or none was
    // asked). Kept per thread: good until the next ForgetManyAnalyses.
    const WordReadings* dictionaries = nullptr;
    // SpellingDictionary: whether the form is a word; nullopt where no dictionary is installed
    // or it was not asked.
    std::optional<bool> spelled;
    // NounTable: its animacy of the word as a singular and a plural noun (Unknown: it lacks it).
    NounReadings nouns;
    // EndingRules: asked only where no dictionary has the word.
    std::optional<RuleReading> rules;

    // The dictionaries' readings (none where they lack the word).
    const WordReading* begin() const { return dictionaries ? dictionaries->begin() : nullptr; }
    const WordReading* end() const { return dictionaries ? dictionaries->end() : nullptr; }
    bool InDictionaries() const { return dictionaries != nullptr; }
    bool InNounTable() const
    {
        return nouns.singular != NounAnimacy::Unknown || nouns.plural != NounAnimacy::Unknown;
    }
};

// One analyser of the ordered list: the source it reads and the answer it puts in an analysis.
struct WordAnalyser {
    ReadingOrigin origin;
    void (*analyse)(std::wstring_view word, const DeclensionSources& sources,
                    WordAnalysis& analysis);
};

// The analysers in the order they are asked (word_analysis.cpp).
extern const std::array<WordAnalyser, 4> kWordAnalysers;

// The one function every step asks: the word (any letter case) analysed by the analysers in
// `asked`, in their order, from the sources handed to it.
WordAnalysis AnalyseWord(std::wstring_view word, const DeclensionSources& sources,
                         Analysers asked = Analysers::Dictionaries);

// Which sources are installed: a step that has nothing to ask leaves its work undone.
inline bool HasDictionaries(const DeclensionSources& sources)
{
    return sources.grammar != nullptr;
}
inline bool HasSpellingDictionary(const DeclensionSources& sources)
{
    return sources.dictionary != nullptr;
}
inline bool HasNounTable(const DeclensionSources& sources)
{
    return sources.nouns != nullptr;
}

// The spelling dictionary (none installed: every answer no). Whether the form is a word at all
// (any letter case; a hyphenated word when each part is one): the SpellingDictionary analyser
// alone.
bool IsSpelledWord(std::wstring_view word, const DeclensionSources& sources);
// Whether the word is itself an entry (for a noun, its nominative singular), not only a form
// made from one.
bool IsSpellingEntry(std::wstring_view word, const DeclensionSources& sources);
// Whether the word is an entry with no endings of its own: one the dictionary spells out form
// by form where its stem changes (ёж, then ежа, ежом as entries of their own).
bool IsSpellingEntryWithoutEndings(std::wstring_view word, const DeclensionSources& sources);

// The form to print of a typed word (lower case) the rules declined: the rules' form where no
// spelling dictionary is installed or it knows the form; else the first other spelling
// `alternatives` gives that it knows; else the typed word where it knows that; else the rules'
// form. Each check is counted for the benchmarks.
using SpellingAlternatives = std::optional<wxString> (*)(std::wstring_view typed,
                                                         const wxString& declined,
                                                         FieldCaseCode caseCode,
                                                         const DeclensionSources& sources);
wxString SpellingCheckedForm(std::wstring_view typed, const wxString& declined,
                             FieldCaseCode caseCode, const DeclensionSources& sources,
                             SpellingAlternatives alternatives);

// The dictionaries: the form with the wanted tags of the word a reading is of, asked of the
// dictionary that gave it (lower case, ё as е); nullopt where it has none.
std::optional<wxString> FormOfReading(const WordReading& reading, const WantedForm& wanted,
                                      const DeclensionSources& sources);
// A reading of the lemma as a noun (of the proper kind, where not None) in its nominative, by
// the dictionaries; nullopt where they have none.
std::optional<WordReading> LemmaNounReading(std::wstring_view lemma, ProperKind kind,
                                            const DeclensionSources& sources);

// The table of nouns: the forms of a nominative plural (письма), or of the genitive plural a
// number word governs (писем); nullopt where it has none or two nouns' differ.
std::optional<PluralForms> PluralFormsOf(std::wstring_view nominativePlural,
                                         const DeclensionSources& sources);
std::optional<PluralForms> PluralFormsByGenitive(std::wstring_view genitivePlural,
                                                 const DeclensionSources& sources);

// The word file, for its classes' words, forms, rows and endings: whether a word is of a class
// (IsOfClass), its form in a case (WordFileForm, nullopt where it is not of the class), its row
// of a paradigm (WordFileRule, null where it is not of the class) and every row
// (WordFileRules), the first ending of an ending class that ends the word (ClassEndingOf, empty
// where none) and every ending of the class (ClassEndings).
bool IsOfClass(WordClass wordClass, std::wstring_view lower, const DeclensionSources& sources);
std::optional<std::wstring_view> WordFileForm(WordClass wordClass, std::wstring_view word,
                                              GrammaticalCase grammaticalCase,
                                              const DeclensionSources& sources);
const EndingRule* WordFileRule(WordClass wordClass, std::wstring_view word,
                               const DeclensionSources& sources);
std::span<const EndingRule> WordFileRules(const DeclensionSources& sources);
std::wstring_view ClassEndingOf(WordClass wordClass, std::wstring_view word,
                                const DeclensionSources& sources);
std::span<const std::wstring> ClassEndings(WordClass wordClass, const DeclensionSources& sources);

// Lets the readings kept for this thread go once they grow many; a step that holds no analysis
// calls it between two values (a value's pointers stay good while it is read).
void ForgetManyAnalyses(const DeclensionSources& sources);

} // namespace varek::declension
