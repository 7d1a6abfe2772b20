#include "declension/engine.h"
#include "declension/long_words.h"
#include "declension/short_words.h"
#include "declension/text_utils.h"

namespace varek::declension {

namespace {

struct Dispatch {
    wchar_t finalLetter;
    EndingClassifier classifier;
};

constexpr Dispatch kLen3[] = {
    {L'а', ClassifyLen3A},
    {L'и', ClassifyLen3I},
    {L'ы', ClassifyLen3Yeru},
};

constexpr Dispatch kLen4[] = {
    {L'а', ClassifyLen4A},    {L'б', ClassifyLen4Be},       {L'в', ClassifyLen4Ve},
    {L'г', ClassifyLen4Ghe},  {L'д', ClassifyLen4De},       {L'е', ClassifyLen4Ie},
    {L'з', ClassifyLen4Ze},   {L'и', ClassifyLen4I},        {L'й', ClassifyLen4ShortI},
    {L'к', ClassifyLen4Ka},   {L'л', ClassifyLen4El},       {L'м', ClassifyLen4Em},
    {L'н', ClassifyLen4En},   {L'о', ClassifyLen4O},        {L'п', ClassifyLen4Pe},
    {L'р', ClassifyLen4Er},   {L'с', ClassifyLen4Es},       {L'т', ClassifyLen4Te},
    {L'ы', ClassifyLen4Yeru}, {L'ь', ClassifyLen4SoftSign}, {L'я', ClassifyLen4Ya},
};

template <std::size_t N>
EndingClassifier Find(const Dispatch (&table)[N], wchar_t finalLetter, EndingClassifier other)
{
    for (const Dispatch& entry : table) {
        if (entry.finalLetter == finalLetter)
            return entry.classifier;
    }
    return other;
}

EndingClassifier ChooseClassifier(std::size_t length, wchar_t finalLetter)
{
    if (length == 2)
        return ClassifyLen2;
    if (length == 3)
        return Find(kLen3, finalLetter, ClassifyLen3Other);
    if (length == 4)
        return Find(kLen4, finalLetter, ClassifyLen4Other);
    if (IsLongConsonantFinal(finalLetter))
        return ClassifyLongConsonantWord;
    if (IsLongVowelFinal(finalLetter))
        return ClassifyLongVowelWord;
    return nullptr;
}

} // namespace

wxString DeclineWord(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     AnimacyFlag& animacy)
{
    const GrammaticalCase grammaticalCase = ToGrammaticalCase(caseCode);
    wxString trimmed = TrimWhiteSpace(word);
    const std::size_t length = trimmed.length();
    if (length < 2 || trimmed[0] == L'[')
        return trimmed;
    const EndingClassifier classifier = ChooseClassifier(length, trimmed[length - 1]);
    if (classifier == nullptr)
        return trimmed;
    return classifier(trimmed, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
