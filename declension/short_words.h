#pragma once

// The classifiers of words of two, three and four letters, chosen by DeclineWord.

#include "declension/engine.h"

#include <span>
#include <string_view>

namespace varek::declension {

wxString ClassifyLen2(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                      AnimacyFlag& animacy);
wxString ClassifyLen3A(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       AnimacyFlag& animacy);
wxString ClassifyLen3I(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       AnimacyFlag& animacy);
wxString ClassifyLen3Yeru(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                          AnimacyFlag& animacy);
wxString ClassifyLen3Other(const wxString& word, GrammaticalCase grammaticalCase,
                           GenderCode& gender, AnimacyFlag& animacy);
wxString ClassifyLen4Other(const wxString& word, GrammaticalCase grammaticalCase,
                           GenderCode& gender, AnimacyFlag& animacy);
wxString ClassifyLen4A(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       AnimacyFlag& animacy);
wxString ClassifyLen4Be(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Ve(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Ghe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                         AnimacyFlag& animacy);
wxString ClassifyLen4De(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Ie(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Ze(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4I(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       AnimacyFlag& animacy);
wxString ClassifyLen4ShortI(const wxString& word, GrammaticalCase grammaticalCase,
                            GenderCode& gender, AnimacyFlag& animacy);
wxString ClassifyLen4Ka(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4El(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Em(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4En(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4O(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                       AnimacyFlag& animacy);
wxString ClassifyLen4Pe(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Er(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Es(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Te(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);
wxString ClassifyLen4Yeru(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                          AnimacyFlag& animacy);
wxString ClassifyLen4SoftSign(const wxString& word, GrammaticalCase grammaticalCase,
                              GenderCode& gender, AnimacyFlag& animacy);
wxString ClassifyLen4Ya(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        AnimacyFlag& animacy);

// Every short-word classifier's rows, by classifier name (for tests and tools).
struct ShortWordTable {
    std::string_view classifier;
    std::span<const EndingRule> rules;
};
std::span<const ShortWordTable> ShortWordTables();

} // namespace varek::declension
