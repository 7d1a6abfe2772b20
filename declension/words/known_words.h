#pragma once

// A single word's form read from the dictionaries' readings (word_analysis.h) where they know
// the word: the form of its lemma and tags in the case asked, its gender and animacy told.

#include "declension/declension_codes.h"
#include "declension/declension_sources.h"
#include "declension/words/word_analysis.h"

#include <optional>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

// What the lexicon tells of a word typed in the nominative, as a noun (or, where it is no
// noun, as an adjective agreeing with a noun of `animacy`): its form in the case (0..6; for a
// case outside 1..6 none, only the gender and animacy), with the typed capitals and ё, and
// its gender (Plural for a plural) and animacy where every reading agrees on them.
struct KnownWord {
    std::optional<wxString> form;
    std::optional<GenderCode> gender;
    std::optional<Animacy> animacy;
    bool adjective = false;
    bool animate = false;    // the accusative is the nominative's or the genitive's form
    bool possessive = false; // an adjective of an animal's or a person's (козий, лисья)
    bool twoParts = false; // a noun that is an adjective too (рабочий): the phrase tells which
};
// Whether a form the lexicon gave is the typed word as it writes it: lower case, ё as е.
bool IsTyped(const wxString& form, std::wstring_view typed);

// Nullopt where the sources have no lexicon or it has no nominative noun or adjective reading
// of the word; a form only where every reading gives the same.
std::optional<KnownWord> KnownWordForm(const wxString& word, GrammaticalCase grammaticalCase,
                                       Animacy animacy, const DeclensionSources& sources);

// A place's name that is a plural noun the lexicon knows (Луки, Берега, Воды) in the case, as a
// thing; nullopt where the word has a singular nominative or no noun reading. Where the plural
// is two nouns' (луки: лук, лука), a place is named after a feature of the land, whose plural
// genitive has no ending (Великих Лук): the shorter genitive's noun.
std::optional<wxString> KnownPluralPlaceForm(std::wstring_view typed,
                                             GrammaticalCase grammaticalCase,
                                             const DeclensionSources& sources);

// The form with the capitals of the typed word (a capital first letter, or every letter).
wxString WithTypedLetters(std::wstring_view typed, const wxString& form);
// The form with the typed word's ё where it keeps the letters up to it (ёлки, партнёра): where
// no dictionary tells whether the stress stays, as the rows keep it.
wxString WithYoInPlace(std::wstring_view typed, const wxString& form);

} // namespace varek::declension
