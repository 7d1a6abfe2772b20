#pragma once

// What the phrase files share of a phrase's analysis: the participles and person adjectives that
// govern or stand for a noun, the adjective behind its noun, and the animacy of the head that
// the words in front of it agree with.

#include "declension/declension.h"
#include "declension/declension_sources.h"

#include <optional>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

// Adjectives and participles that stand for a person when no noun follows them ("рабочий",
// "уполномоченный"): their accusative is then the genitive; in front of a noun they follow it.
bool IsPersonAdjective(std::wstring_view lower);
bool IsPersonAdjective(std::wstring_view lower, const DeclensionSources& sources);

// Participles used as nouns that govern the word after them, which stays ("заведующий
// складом", "исполняющий обязанности", "возглавляющий отдел"); in front of the noun they qualify
// they are adjectives ("управляющий партнёр"). The lexicon holds their stems, without the -ий,
// -ая: those whose complement is in the instrumental, and those of verbs that take an object.
bool IsGoverningParticiple(std::wstring_view lower, const DeclensionSources& sources);

// An ordinal or other adjective behind its noun, in the noun's gender (часть первая, раздел
// второй, статья седьмая): it agrees with the noun as one in front of it would.
// A possessive in -ин, -ын of a person's noun in -а, -я that the dictionaries lack (папин,
// дядина, тётино, дедушкины): where its ending starts behind -ин (`stem`), and its row: 0
// masculine, 1 feminine, 2 neuter, 3 plural. nullopt for any other word (lower case).
struct NounPossessive {
    std::size_t stem = 0;
    std::size_t row = 0;
};
std::optional<NounPossessive> ReadNounPossessive(std::wstring_view lower,
                                                 const DeclensionSources& sources);

bool IsAdjectiveAfterItsNoun(std::wstring_view noun, std::wstring_view next, bool nextIsLast);
bool IsAdjectiveAfterItsNoun(std::wstring_view noun, std::wstring_view next, bool nextIsLast,
                             const DeclensionSources& sources, bool nounOpensThePhrase = false);

// Whether a word that no noun follows names a person: an adjective or participle used as a
// noun, a loan in -мен, or a title with a first part that only a person takes ("экс-коуч") or
// with a fixed first part whose noun is animate ("генерал-майор").
bool NamesPerson(std::wstring_view word, const DeclensionSources& sources);

// Whether the last word, of a vowel's ending no masculine noun that declines has (-е, -о, -и,
// -у, -ю), stands behind a masculine adjective in the nominative (главный сомелье): only a loan
// that never changes agrees so. The tagged lexicons' own words are theirs to tell.
bool IsLoanBehindAMasculine(std::wstring_view adjective, std::wstring_view lower,
                            const DeclensionSources& sources);

// Where a capitalised name of an adjective's shape at the end of `words` begins behind a common
// noun (городской округ Заречный, директор Заречный): the noun, not the name, tells whether a
// person is meant. npos where the words end otherwise.
std::size_t NameBehindItsNoun(std::wstring_view words, const DeclensionSources& sources);

// The animacy probe of a phrase: the word engine on the remainder, then the last word of it
// when it is a person the engine does not know as such.
void ProbeAnimacy(const wxString& probe, Animacy& found, const DeclensionSources& sources);

// The animacy a word in front of the phrase's remainder declines with: a person once one was
// found (`found` keeps it), else the animacy of the head the remainder ends in, asked once for
// the phrase's head (`head` keeps it), so that the adjectives in front of a person take the
// animate accusative. Where the governed words are cut off to their first letter ("заведующий
// с", "и. о."), the word is the head, a person when it names one.
Animacy AnimacyInFrontOf(const wxString& current, std::wstring_view rest, bool adjectiveAfterNoun,
                         FieldCaseCode caseCode, Animacy animacy, Animacy& found,
                         std::optional<Animacy>& head, const DeclensionSources& sources);

} // namespace varek::declension
