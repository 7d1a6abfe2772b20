// The entry of the consonant classifiers: a word of five letters or more in a consonant handed
// to the table of its final letter.

#include "declension/word_rules/long_consonant_classifiers.h"
#include "declension/word_rules/long_words.h"

#include <array>

namespace varek::declension {

std::span<const LongConsonantClassifier> LongConsonantClassifiers()
{
    static constexpr std::array<LongConsonantClassifier, 21> kClassifiers{{
        {L'б', "ClassifyLongBe", ClassifyLongBe, LongRulesBe},
        {L'в', "ClassifyLongVe", ClassifyLongVe, LongRulesVe},
        {L'г', "ClassifyLongGhe", ClassifyLongGhe, LongRulesGhe},
        {L'д', "ClassifyLongDe", ClassifyLongDe, LongRulesDe},
        {L'ж', "ClassifyLongZhe", ClassifyLongZhe, LongRulesZhe},
        {L'з', "ClassifyLongZe", ClassifyLongZe, LongRulesZe},
        {L'й', "ClassifyLongShortI", ClassifyLongShortI, LongRulesShortI},
        {L'к', "ClassifyLongKa", ClassifyLongKa, LongRulesKa},
        {L'л', "ClassifyLongEl", ClassifyLongEl, LongRulesEl},
        {L'м', "ClassifyLongEm", ClassifyLongEm, LongRulesEm},
        {L'н', "ClassifyLongEn", ClassifyLongEn, LongRulesEn},
        {L'п', "ClassifyLongPe", ClassifyLongPe, LongRulesPe},
        {L'р', "ClassifyLongEr", ClassifyLongEr, LongRulesEr},
        {L'с', "ClassifyLongEs", ClassifyLongEs, LongRulesEs},
        {L'т', "ClassifyLongTe", ClassifyLongTe, LongRulesTe},
        {L'ф', "ClassifyLongEf", ClassifyLongEf, LongRulesEf},
        {L'х', "ClassifyLongHa", ClassifyLongHa, LongRulesHa},
        {L'ц', "ClassifyLongTse", ClassifyLongTse, LongRulesTse},
        {L'ч', "ClassifyLongChe", ClassifyLongChe, LongRulesChe},
        {L'ш', "ClassifyLongSha", ClassifyLongSha, LongRulesSha},
        {L'щ', "ClassifyLongShcha", ClassifyLongShcha, LongRulesShcha},
    }};
    return kClassifiers;
}

wxString ClassifyLongConsonantWord(const wxString& word, GrammaticalCase grammaticalCase,
                                   GenderCode& gender, Animacy& animacy)
{
    // The rules read up to four letters from the end without further checks.
    if (word.length() < 4)
        return word;
    const wchar_t last = word[word.length() - 1];
    for (const LongConsonantClassifier& classifier : LongConsonantClassifiers()) {
        if (classifier.finalLetter == last)
            return classifier.classify(word, grammaticalCase, gender, animacy);
    }
    return word;
}

} // namespace varek::declension
