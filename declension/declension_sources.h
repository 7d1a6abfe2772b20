#pragma once

// The process-wide sources a value's declension reads its words' facts from, taken once for
// the value and handed down the pipeline's steps rather than looked up at each use: the word
// list, the Russian dictionary that checks forms, the table of nouns, the tagged lexicon, first
// names, abbreviations.

#include "declension/declension.h"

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
    // The full form of an abbreviation by the look-up, or the abbreviation itself.
    wxString Expand(const wxString& abbreviation) const;
    // Whether the first names know a lower-case name (the rules' own apart).
    bool KnowsFirstName(std::wstring_view lower) const;
    // Whether the tagged lexicon was to be read and could not be (missing or damaged, told
    // once): every form would be a guess, so values are printed as typed.
    bool LexiconRefused() const;
};

// The first-name table and the abbreviations' look-up installed now (first_names.cpp,
// name_arrangement.cpp).
const FirstNameTable* InstalledFirstNames();
const AbbreviationLookup& InstalledAbbreviations();

} // namespace varek::declension
