#include "declension/long_words.h"

namespace varek::declension {

wxString ClassifyLongConsonantWord(const wxString& word, GrammaticalCase /*grammaticalCase*/,
                                   GenderCode& /*gender*/, AnimacyFlag& /*animacy*/)
{
    return word;
}

} // namespace varek::declension
