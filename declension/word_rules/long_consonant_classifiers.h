#pragma once

// The classifiers of words of five or more letters that end in a consonant (and of the four-letter
// singular stems the plural classifiers probe them with). Each one is a ConsonantRules: a table
// of endings and whole words read by the engine's longest-match matcher, with a few guarded rows
// for the outcomes that also look at the first letter, the length or a contained text.
//
// Every classifier keeps the contract of engine.h: it writes the gender and animacy of the row
// that decides (only the cells that row names), applies the row's paradigm to the word with the
// case as given, and returns the word unchanged with the cells untouched when no row matches.

#include "declension/word_rules/engine.h"
#include "declension/word_rules/long_consonant_rules.h"

#include <span>

namespace varek::declension {

#define VAREK_LONG_CONSONANT_CLASSIFIER(Name)                                                      \
    wxString ClassifyLong##Name(const wxString& word, GrammaticalCase grammaticalCase,             \
                                GenderCode& gender, Animacy& animacy);                             \
    const ConsonantRules& LongRules##Name();

VAREK_LONG_CONSONANT_CLASSIFIER(Be)     // б
VAREK_LONG_CONSONANT_CLASSIFIER(Ve)     // в
VAREK_LONG_CONSONANT_CLASSIFIER(Ghe)    // г
VAREK_LONG_CONSONANT_CLASSIFIER(De)     // д
VAREK_LONG_CONSONANT_CLASSIFIER(Zhe)    // ж
VAREK_LONG_CONSONANT_CLASSIFIER(Ze)     // з
VAREK_LONG_CONSONANT_CLASSIFIER(ShortI) // й
VAREK_LONG_CONSONANT_CLASSIFIER(Ka)     // к
VAREK_LONG_CONSONANT_CLASSIFIER(El)     // л
VAREK_LONG_CONSONANT_CLASSIFIER(Em)     // м
VAREK_LONG_CONSONANT_CLASSIFIER(En)     // н
VAREK_LONG_CONSONANT_CLASSIFIER(Pe)     // п
VAREK_LONG_CONSONANT_CLASSIFIER(Er)     // р
VAREK_LONG_CONSONANT_CLASSIFIER(Es)     // с
VAREK_LONG_CONSONANT_CLASSIFIER(Te)     // т
VAREK_LONG_CONSONANT_CLASSIFIER(Ef)     // ф
VAREK_LONG_CONSONANT_CLASSIFIER(Ha)     // х
VAREK_LONG_CONSONANT_CLASSIFIER(Tse)    // ц
VAREK_LONG_CONSONANT_CLASSIFIER(Che)    // ч
VAREK_LONG_CONSONANT_CLASSIFIER(Sha)    // ш
VAREK_LONG_CONSONANT_CLASSIFIER(Shcha)  // щ

#undef VAREK_LONG_CONSONANT_CLASSIFIER

// One classifier and the final letter that selects it.
struct LongConsonantClassifier {
    wchar_t finalLetter;
    const char* name;
    EndingClassifier classify;
    const ConsonantRules& (*rules)();
};

// All of them, in the order of the alphabet of their final letters.
std::span<const LongConsonantClassifier> LongConsonantClassifiers();

} // namespace varek::declension
