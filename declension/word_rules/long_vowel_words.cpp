// The entry of the vowel classifiers: a word of five letters or more in a vowel or ь handed to
// the table of its final letter.

#include "declension/word_rules/long_vowel_rules.h"
#include "declension/word_rules/long_words.h"

namespace varek::declension {

namespace {

struct VowelDispatch {
    wchar_t finalLetter;
    EndingClassifier classifier;
};

// Words in ки have no entry of their own: ClassifyLongI hands them to ClassifyLongKaI.
constexpr VowelDispatch kLongVowelClassifiers[] = {
    {L'а', ClassifyLongA}, {L'я', ClassifyLongYa},   {L'ь', ClassifyLongSoftSign},
    {L'о', ClassifyLongO}, {L'е', ClassifyLongIe},   {L'ё', ClassifyLongIo},
    {L'и', ClassifyLongI}, {L'ы', ClassifyLongYeru},
};

} // namespace

wxString ClassifyLongVowelWord(const wxString& word, GrammaticalCase grammaticalCase,
                               GenderCode& gender, Animacy& animacy)
{
    if (word.empty())
        return word;
    const wchar_t last = word[word.length() - 1];
    for (const VowelDispatch& entry : kLongVowelClassifiers) {
        if (entry.finalLetter == last)
            return entry.classifier(word, grammaticalCase, gender, animacy);
    }
    return word;
}

} // namespace varek::declension
