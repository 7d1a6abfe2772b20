#pragma once

// The two entry points DeclineWord calls for words of five or more letters. Each takes the
// classifier contract of engine.h and picks its own classifier by the word's final letter.

#include "declension/word_rules/engine.h"

namespace varek::declension {

// Words whose final letter is one of
// б в г д ж з й к л м н п р с т ф х ц ч ш щ (IsLongConsonantFinal). Also the probe the plural
// classifiers use on a singular stem: it accepts words of four letters or more, with case
// kProbeCase (0, only the cells are wanted) or the instrumental. A word of another final letter,
// or shorter than four letters, comes back unchanged with the cells untouched.
wxString ClassifyLongConsonantWord(const wxString& word, GrammaticalCase grammaticalCase,
                                   GenderCode& gender, Animacy& animacy);

// Words whose final letter is а е ё и о ы я or ь (IsLongVowelFinal). A word of another final
// letter comes back unchanged with the cells untouched.
wxString ClassifyLongVowelWord(const wxString& word, GrammaticalCase grammaticalCase,
                               GenderCode& gender, Animacy& animacy);

} // namespace varek::declension
