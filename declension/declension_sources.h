#pragma once

// The process-wide sources a value's declension reads its words' facts from, taken once for
// the value and handed down the pipeline's steps rather than looked up at each use: the word
// list, the Russian dictionary that checks forms, the table of nouns, the tagged lexicon, first
// names, abbreviations.

#include "declension/declension.h"

#include <atomic>
#include <cstdint>

namespace varek::declension {

class Lexicon;
class RussianWordList;
class RussianNounTable;
class WordGrammar;

struct DeclensionSources {
    const Lexicon* words = nullptr;                    // ru_RU.words.tsv; never null once taken
    const RussianWordList* dictionary = nullptr;       // null: forms go unchecked
    const RussianNounTable* nouns = nullptr;           // null: the rules tell animacy and plurals
    const WordGrammar* grammar = nullptr;              // the tagged lexicon; null: rules only
    const FirstNameTable* firstNames = nullptr;        // null: only the rules' own first names
    const AbbreviationLookup* abbreviations = nullptr; // null or empty: every one unknown

    // The sources installed now (the program's word list opened on first use).
    static DeclensionSources Installed();
    bool Taken() const { return words != nullptr; }
    // Which sources are installed: a step that has nothing to ask leaves its work undone.
    bool HasDictionaries() const { return grammar != nullptr; }
    bool HasSpellingDictionary() const { return dictionary != nullptr; }
    bool HasNounTable() const { return nouns != nullptr; }
    // The full form of an abbreviation by the look-up, or the abbreviation itself.
    wxString Expand(const wxString& abbreviation) const;
    // Whether the first names know a lower-case name (the rules' own apart).
    bool KnowsFirstName(std::wstring_view lower) const;
    // Whether the tagged lexicon was to be read and could not be (missing or damaged, told
    // once): every form would be a guess, so values are printed as typed.
    bool LexiconRefused() const;
};

namespace detail {
extern std::atomic<std::uint64_t> g_sourcesInstalled;
} // namespace detail

// How many times one of the sources was installed: what a cache of their answers is keyed by
// with their addresses, so that one never answers for a source that took a freed one's address.
// Asked by every kept answer: read in place.
inline std::uint64_t DeclensionSourcesInstalls()
{
    return detail::g_sourcesInstalled.load(std::memory_order_acquire);
}
// Counts an install of a source (each source's install calls it).
inline void NoteDeclensionSourceInstalled()
{
    detail::g_sourcesInstalled.fetch_add(1, std::memory_order_acq_rel);
}

// Installs the program's spelling dictionary: its laid-out image where `image` names one, else
// the user's .aff and .dic, read on the first question.
void InstallSpellingDictionary(const wxString& image, const wxString& affix,
                               const wxString& dictionary);
// Installs the program's table of nouns from its laid-out image, read on the first question.
void InstallNounTable(const wxString& image);

// The first-name table and the abbreviations' look-up installed now (first_names.cpp,
// name_arrangement.cpp).
const FirstNameTable* InstalledFirstNames();
const AbbreviationLookup& InstalledAbbreviations();

} // namespace varek::declension
