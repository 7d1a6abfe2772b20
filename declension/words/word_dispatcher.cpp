// DeclineWord: a word handed to the short-word lists or a long-word classifier by its length and
// final letter, persons' nouns and loans that never change told first.

#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/word_rules/long_words.h"
#include "declension/word_rules/short_words.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace varek::declension {

using namespace std::literals;

namespace {

// The classifier chosen for a word: one of the short-word lists, or a long-word classifier, or
// none.
struct ChosenClassifier {
    std::optional<ShortWordClass> shortWords;
    EndingClassifier longWords = nullptr;

    bool Found() const { return shortWords.has_value() || longWords != nullptr; }
    wxString operator()(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                        Animacy& animacy, const DeclensionSources& sources) const
    {
        if (shortWords) {
            return ClassifyShortWord(*shortWords, word, grammaticalCase, gender, animacy, sources);
        }
        return longWords(word, grammaticalCase, gender, animacy);
    }
};

// The noun is the last word: the animacy probe of a phrase hands its whole remainder over. A
// noun the word classes' file lists as a person's, alone or with со- or суб- in front (where the
// listed noun begins), or one of the loan agent suffixes of the file (npos); nullopt for other
// words.
std::optional<std::size_t> FindPersonNoun(std::wstring_view text, const DeclensionSources& sources)
{
    if (text.size() < 3)
        return std::nullopt;
    const std::size_t space = text.rfind(L' ');
    const std::size_t start = space == std::wstring_view::npos ? 0 : space + 1;
    const std::wstring_view word = text.substr(start);
    for (const std::wstring_view prefix : {L""sv, L"со"sv, L"суб"sv}) {
        if (StartsWithLetters(word, prefix) &&
            AnalyseWord(word.substr(prefix.size()), sources).IsOf(WordClass::PersonNoun))
            return start + prefix.size();
    }
    // The agent suffixes of loan nouns for persons that the classifiers' endings take for
    // things (трейдер like кадр): any noun with one of them is a person.
    if (!AnalyseWord(word, sources).ClassEnding(WordClass::PersonSuffix).empty())
        return std::wstring_view::npos;
    return std::nullopt;
}

ChosenClassifier ChooseClassifier(std::size_t length, wchar_t finalLetter)
{
    if (length <= 4)
        return {ShortWordClassOf(length, finalLetter)};
    if (IsLongConsonantFinal(finalLetter))
        return {std::nullopt, ClassifyLongConsonantWord};
    if (IsLongVowelFinal(finalLetter))
        return {std::nullopt, ClassifyLongVowelWord};
    return {};
}

// DeclineWord by the rows and classes of `lexicon`.
wxString DeclineWordWith(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                         Animacy& animacy, const DeclensionSources& sources)
{
    const GrammaticalCase grammaticalCase = ToGrammaticalCase(caseCode);
    const bool untrimmed = !word.empty() && (IsWhiteSpace(word[0]) || IsWhiteSpace(word.Last()));
    const wxString trimmedCopy = untrimmed ? TrimWhiteSpace(word) : wxString();
    const wxString& trimmed = untrimmed ? trimmedCopy : word;
    const std::size_t length = trimmed.length();
    if (length < 2 || trimmed[0] == L'[')
        return trimmed;
    const ChosenClassifier classifier = ChooseClassifier(length, trimmed[length - 1]);
    // Loan nouns that never change, whose endings the classifiers would take for another
    // word's ("портье" is no "платье", "досье" no "копьё").
    if (AnalyseWord(View(trimmed), sources).IsOf(WordClass::PersonThatNeverChanges)) {
        gender = GenderCode::Masculine;
        animacy = Animacy::Animate;
        return trimmed;
    }
    if (AnalyseWord(View(trimmed), sources).IsOf(WordClass::NounThatNeverChanges)) {
        gender = GenderCode::Neuter;
        animacy = Animacy::Inanimate;
        return trimmed;
    }
    if (const std::optional<std::size_t> start = FindPersonNoun(View(trimmed), sources)) {
        // A listed noun with forms of its own takes them (бенефициара, баристу).
        if (*start != std::wstring_view::npos) {
            if (const std::optional<std::wstring_view> own =
                    AnalyseWord(View(trimmed).substr(*start), sources)
                        .ClassForm(WordClass::PersonNoun, grammaticalCase)) {
                gender = GenderCode::Masculine;
                animacy = Animacy::Animate;
                return Slice(trimmed, 0, *start) + wxString(own->data(), own->size());
            }
        }
        // Masculine and animate: the accusative is the genitive.
        const GrammaticalCase asked = grammaticalCase == GrammaticalCase::Accusative
                                          ? GrammaticalCase::Genitive
                                          : grammaticalCase;
        // Made where it is returned: wxString has no move, an assignment would copy it.
        wxString form =
            classifier.Found() ? classifier(trimmed, asked, gender, animacy, sources) : trimmed;
        animacy = Animacy::Animate;
        return form;
    }
    if (!classifier.Found())
        return trimmed;
    return classifier(trimmed, grammaticalCase, gender, animacy, sources);
}

} // namespace

bool IsListedPersonNoun(std::wstring_view word)
{
    return FindPersonNoun(word, DeclensionSources::Installed()).has_value();
}

bool IsListedPersonNoun(std::wstring_view word, const DeclensionSources& sources)
{
    return FindPersonNoun(word, sources).has_value();
}

wxString DeclineWord(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy)
{
    return DeclineWordWith(word, caseCode, gender, animacy, DeclensionSources::Installed());
}

wxString DeclineWord(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy, const DeclensionSources& sources)
{
    return DeclineWordWith(word, caseCode, gender, animacy, sources);
}

} // namespace varek::declension
