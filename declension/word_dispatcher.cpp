#include "declension/engine.h"
#include "declension/long_words.h"
#include "declension/short_words.h"
#include "declension/text_utils.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace varek::declension {

namespace {

struct Dispatch {
    wchar_t finalLetter;
    ShortWordClass wordClass;
};

using enum ShortWordClass;

constexpr Dispatch kLen3[] = {
    {L'а', Len3A},
    {L'и', Len3I},
    {L'ы', Len3Yeru},
};

constexpr Dispatch kLen4[] = {
    {L'а', Len4A},  {L'б', Len4Be}, {L'в', Len4Ve}, {L'г', Len4Ghe},    {L'д', Len4De},
    {L'е', Len4Ie}, {L'з', Len4Ze}, {L'и', Len4I},  {L'й', Len4ShortI}, {L'к', Len4Ka},
    {L'л', Len4El}, {L'м', Len4Em}, {L'н', Len4En}, {L'о', Len4O},      {L'п', Len4Pe},
    {L'р', Len4Er}, {L'с', Len4Es}, {L'т', Len4Te}, {L'ы', Len4Yeru},   {L'ь', Len4SoftSign},
    {L'я', Len4Ya},
};

// The classifier chosen for a word: one of the short-word lists, or a long-word classifier, or
// none.
struct ChosenClassifier {
    std::optional<ShortWordClass> shortWords;
    EndingClassifier longWords = nullptr;

    bool Found() const { return shortWords.has_value() || longWords != nullptr; }
    wxString operator()(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy) const
    {
        if (shortWords) {
            return ClassifyShortWord(*shortWords, word, grammaticalCase, gender, animacy);
        }
        return longWords(word, grammaticalCase, gender, animacy);
    }
};

// Nouns for persons (the parties of a contract, job titles) that the classifiers take for
// things, or do not know: a person is animate, so that its accusative is its genitive
// ("должника", "декана"). A row without a paradigm keeps the classifier's forms; the same nouns
// with "со" or "суб" in front count too. Adjectives and participles that name a person
// ("управляющий", "уполномоченный") are not here: in front of a noun they follow that noun
// ("уполномоченный орган"), and the phrase decides when they stand for the person themselves.
struct PersonNoun {
    std::wstring_view word;
    Paradigm paradigm = Paradigm::None;
};

constexpr PersonNoun kPersonNouns[] = {
    {L"агент"},
    {L"бенефициар", Paradigm::DeclSgMascAnim_0_a_Iom},
    {L"ветеринар"},
    {L"вкладчик"},
    {L"гарант"},
    {L"дворник"},
    {L"декан"},
    {L"дилер"},
    {L"дистрибьютор", Paradigm::DeclSgMascAnim_0_a_Iom},
    {L"должник"},
    {L"индоссант"},
    {L"индоссат"},
    {L"кадровик"},
    {L"концедент"},
    {L"лесник"},
    {L"лицензиар", Paradigm::DeclSgMascAnim_0_a_Iom},
    {L"логист", Paradigm::DeclSgMascAnim_0_a_Iom},
    {L"медбрат"},
    {L"мерчандайзер"},
    {L"мерчендайзер"},
    {L"музыкант", Paradigm::DeclSgMascAnim_0_a_Iom},
    {L"наладчик"},
    {L"наследник"},
    {L"практикант", Paradigm::DeclSgMascAnim_0_a_Iom},
    {L"промоутер"},
    {L"рекрутер"},
    {L"сотрудник"},
    {L"супервайзер"},
    {L"трассант"},
    {L"тьютор", Paradigm::DeclSgMascAnim_0_a_Iom},
    {L"франчайзер"},
    {L"хореограф"},
    {L"цедент"},
    {L"цессионарий"},
};

// Agent suffixes of loan nouns for persons that the classifiers' endings take for things
// (трейдер and рейдер like "кадр", фрилансер, спонсор, ритейлер, фандрайзер, дистрибьютер):
// any noun with one of them is a person.
constexpr std::wstring_view kPersonSuffixes[] = {
    L"ейдер",  L"лансер", L"сорсер", L"понсор",  L"тейлер",
    L"райзер", L"бьютер", L"рвейер", L"стример",
};

// Whole words the classifiers decline wrongly by their endings: loan nouns that never change
// ("портье" is no "платье", "досье" no "копьё") and "бариста", which is no "триста".
constexpr EndingRule kWordOverrides[] = {
    {L"портье", Paradigm::None, kMasculine, kAnimate},
    {L"рантье", Paradigm::None, kMasculine, kAnimate},
    {L"кутюрье", Paradigm::None, kMasculine, kAnimate},
    {L"конферансье", Paradigm::None, kMasculine, kAnimate},
    {L"досье", Paradigm::None, kNeuter, kInanimate},
    {L"ателье", Paradigm::None, kNeuter, kInanimate},
    {L"колье", Paradigm::None, kNeuter, kInanimate},
    {L"монпансье", Paradigm::None, kNeuter, kInanimate},
    {L"бариста", Paradigm::DeclSgFem_a_y_Ioy, kMasculine, kAnimate},
};

// The final letters (а..я) of a list's words as bits: most words end in none of them and are
// passed over without a comparison.
constexpr std::uint32_t FinalLetterBit(wchar_t letter)
{
    return letter >= L'а' && letter <= L'я' ? 1u << (letter - L'а') : 0u;
}

template <typename T, std::size_t N, typename Word>
constexpr std::uint32_t FinalLetters(const T (&items)[N], Word word)
{
    std::uint32_t bits = 0;
    for (const T& item : items)
        bits |= FinalLetterBit(word(item).back());
    return bits;
}

constexpr std::uint32_t kOverrideFinals =
    FinalLetters(kWordOverrides, [](const EndingRule& rule) { return rule.ending; });
constexpr std::uint32_t kPersonNounFinals =
    FinalLetters(kPersonNouns, [](const PersonNoun& noun) { return noun.word; }) |
    FinalLetters(kPersonSuffixes, [](std::wstring_view suffix) { return suffix; });

const EndingRule* FindWordOverride(std::wstring_view word)
{
    if (word.empty() || (FinalLetterBit(word.back()) & kOverrideFinals) == 0)
        return nullptr;
    for (const EndingRule& rule : kWordOverrides) {
        if (word == rule.ending)
            return &rule;
    }
    return nullptr;
}

// The noun is the last word: the animacy probe of a phrase hands its whole remainder over.
const PersonNoun* FindPersonNoun(std::wstring_view text)
{
    if (text.empty() || (FinalLetterBit(text.back()) & kPersonNounFinals) == 0)
        return nullptr;
    const std::size_t space = text.rfind(L' ');
    const std::wstring_view word = space == std::wstring_view::npos ? text : text.substr(space + 1);
    for (const std::wstring_view prefix : {L"", L"со", L"суб"}) {
        if (!word.starts_with(prefix))
            continue;
        const std::wstring_view rest = word.substr(prefix.size());
        for (const PersonNoun& noun : kPersonNouns) {
            if (rest == noun.word)
                return &noun;
        }
    }
    static constexpr PersonNoun kBySuffix{};
    for (const std::wstring_view suffix : kPersonSuffixes) {
        if (word.ends_with(suffix))
            return &kBySuffix;
    }
    return nullptr;
}

template <std::size_t N>
ShortWordClass Find(const Dispatch (&table)[N], wchar_t finalLetter, ShortWordClass other)
{
    for (const Dispatch& entry : table) {
        if (entry.finalLetter == finalLetter)
            return entry.wordClass;
    }
    return other;
}

ChosenClassifier ChooseClassifier(std::size_t length, wchar_t finalLetter)
{
    if (length == 2)
        return {Len2};
    if (length == 3)
        return {Find(kLen3, finalLetter, Len3Other)};
    if (length == 4)
        return {Find(kLen4, finalLetter, Len4Other)};
    if (IsLongConsonantFinal(finalLetter))
        return {std::nullopt, ClassifyLongConsonantWord};
    if (IsLongVowelFinal(finalLetter))
        return {std::nullopt, ClassifyLongVowelWord};
    return {};
}

} // namespace

// Persons the classifiers' rows decline as such, whose -ный adjective (of the verb) reads as a
// thing's: a party of a contract.
constexpr std::wstring_view kPersonsByRow[] = {L"производитель"};

bool IsListedPersonNoun(std::wstring_view word)
{
    return FindPersonNoun(word) != nullptr ||
           std::find(std::begin(kPersonsByRow), std::end(kPersonsByRow), word) !=
               std::end(kPersonsByRow);
}

wxString DeclineWord(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy)
{
    const GrammaticalCase grammaticalCase = ToGrammaticalCase(caseCode);
    const bool untrimmed = !word.empty() && (IsWhiteSpace(word[0]) || IsWhiteSpace(word.Last()));
    const wxString trimmedCopy = untrimmed ? TrimWhiteSpace(word) : wxString();
    const wxString& trimmed = untrimmed ? trimmedCopy : word;
    const std::size_t length = trimmed.length();
    if (length < 2 || trimmed[0] == L'[')
        return trimmed;
    const ChosenClassifier classifier = ChooseClassifier(length, trimmed[length - 1]);
    if (const EndingRule* rule = FindWordOverride(View(trimmed)))
        return WordContext(trimmed, grammaticalCase, gender, animacy).Apply(*rule);
    if (const PersonNoun* person = FindPersonNoun(View(trimmed))) {
        // Masculine and animate: the accusative is the genitive.
        const GrammaticalCase asked = grammaticalCase == GrammaticalCase::Accusative
                                          ? GrammaticalCase::Genitive
                                          : grammaticalCase;
        wxString form = trimmed;
        if (person->paradigm != Paradigm::None) {
            gender = GenderCode::Masculine;
            animacy = Animacy::Animate;
            form = WordContext(trimmed, asked, gender, animacy).Decline(person->paradigm);
        } else if (classifier.Found()) {
            form = classifier(trimmed, asked, gender, animacy);
        }
        animacy = Animacy::Animate;
        return form;
    }
    if (!classifier.Found())
        return trimmed;
    return classifier(trimmed, grammaticalCase, gender, animacy);
}

} // namespace varek::declension
