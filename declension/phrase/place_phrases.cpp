// A place's phrase behind its settlement's or river's word (город Ростов, пос. Нижние Серги):
// the phrase declined as a thing, each word of the name as a place's.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/phrase/places.h"
#include "declension/text_utils.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace varek::declension {

namespace {

// A place behind the word for a settlement or a river (г. Петербург, пос. Солнечный, город Орёл)
// is a thing: in the accusative a word whose form would be its genitive, as a person's is,
// stays as typed (г. Петербург, not г. Петербурга); a word in -а, -я takes its own (г. Москву).
wxString AccusativeOfAPlace(const wxString& v, const DeclensionSources& sources)
{
    const wxString accusative =
        DeclinePhrase(v, FieldCaseCode::Accusative, ValueType::Phrase, Animacy::Inanimate, sources);
    const wxString genitive =
        DeclinePhrase(v, FieldCaseCode::Genitive, ValueType::Phrase, Animacy::Inanimate, sources);
    const std::vector<std::wstring_view> typed = SplitBySpace(View(v));
    const std::vector<std::wstring_view> accusatives = SplitBySpace(View(accusative));
    const std::vector<std::wstring_view> genitives = SplitBySpace(View(genitive));
    if (accusatives.size() != typed.size() || genitives.size() != typed.size())
        return accusative;
    wxString result;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const bool ownAccusative = typed[i].ends_with(L'а') || typed[i].ends_with(L'я');
        const std::wstring_view word =
            accusatives[i] == genitives[i] && !ownAccusative ? typed[i] : accusatives[i];
        if (i > 0)
            result += L' ';
        result.append(word.data(), word.size());
    }
    return result;
}

// Whether the word at `i` stands behind an adjective in the plural (Нижние Серги): a noun, a
// plural, which the phrase declines as one though no source knows it.
bool BehindAPluralAdjective(const std::vector<std::wstring_view>& typed, std::size_t i,
                            const DeclensionSources& sources)
{
    if (i == 0)
        return false;
    const wxString before = ToLower(wxString(typed[i - 1].data(), typed[i - 1].size()));
    return AdjectiveGender(View(before), sources) == GenderCode::Plural;
}

// The gender and number a noun's nominative shows by its last letter: -а, -я a feminine's, -о,
// -е, -ё a neuter's, -ы, -и a plural's, a consonant or -й a masculine's; -ь the dictionaries'
// reading of it, Unset where none has it.
GenderCode GenderByItsEnding(std::wstring_view lower, const DeclensionSources& sources)
{
    switch (lower.back()) {
    case L'а':
    case L'я':
        return GenderCode::Feminine;
    case L'о':
    case L'е':
    case L'ё':
        return GenderCode::Neuter;
    case L'ы':
    case L'и':
        return GenderCode::Plural;
    case L'ь': {
        const std::optional<WordReading> noun =
            AnalyseWord(lower, sources).AsNoun(ProperKind::None);
        if (!noun)
            return GenderCode::Unset;
        return noun->tags.gender == GrammarGender::Masculine  ? GenderCode::Masculine
               : noun->tags.gender == GrammarGender::Feminine ? GenderCode::Feminine
                                                              : GenderCode::Unset;
    }
    default:
        return IsLetter(lower.back()) ? GenderCode::Masculine : GenderCode::Unset;
    }
}

// Whether the name from `first` on behind its place's word stays as typed, however the phrase
// declines. A village's, a hamlet's or a settlement's name agrees with its word only where it is
// one noun or adjective of the word's gender and number: a name of several words (села Старая
// Рязань), a plural's (деревни Горки) or one of another gender (посёлка Елатьма, деревни
// Берестечко) stays; a short word (д., пос.) shows no gender, and its name stays only as one of
// several words or a plural. A town's name in -ово, -ево, -ино, -ыно stays (города Иваново), so
// as not to be read as the masculine's (города Иванова of Иванов).
bool NameStaysBehindItsPlacesWord(const std::vector<std::wstring_view>& typed, std::size_t first,
                                  const DeclensionSources& sources)
{
    const auto village = std::find_if(
        typed.begin(), typed.begin() + static_cast<long>(first), [&](std::wstring_view w) {
            return AnalyseWord(LowerText(w).View(), sources).IsOf(WordClass::VillageWord);
        });
    const LowerText name(typed[first]);
    const std::wstring_view lower = name.View();
    if (village == typed.begin() + static_cast<long>(first)) {
        return first + 1 == typed.size() && lower.size() > 4 && lower.back() == L'о' &&
               !AnalyseWord(lower.substr(0, lower.size() - 1), sources)
                    .ClassEnding(WordClass::PossessiveSurnameEnding)
                    .empty();
    }
    if (first + 1 < typed.size())
        return true;
    const GenderCode adjective = AdjectiveGender(lower, sources);
    const GenderCode gender =
        adjective != GenderCode::Unset ? adjective : GenderByItsEnding(lower, sources);
    if (gender == GenderCode::Plural)
        return true;
    // A short word (д., пгт) is no noun whose ending tells its gender.
    const LowerText word(*village);
    if (word.View().back() == L'.' || std::none_of(word.View().begin(), word.View().end(),
                                                   [](wchar_t c) { return kVowelLetters.Has(c); }))
        return false;
    const GenderCode own = GenderByItsEnding(word.View(), sources);
    return gender != GenderCode::Unset && own != GenderCode::Unset && gender != own;
}

// The phrase's form in the case (`declined`) of a place behind its settlement's word, with each
// word of the name but an adjective declined as a place's (городом Ростовом, not Ростовым;
// города Кусы, not Куса).
wxString WithPlaceNames(const wxString& v, const wxString& declined, FieldCaseCode caseCode,
                        const DeclensionSources& sources)
{
    const std::vector<std::wstring_view> typed = SplitBySpace(View(v));
    const std::vector<std::wstring_view> forms = SplitBySpace(View(declined));
    if (forms.size() != typed.size())
        return declined;
    // A name one of whose words has no confirmed form stays as typed from its first capital
    // behind the settlement's word (посёлка Нижние Серги).
    const auto capital = [](std::wstring_view w) { return IsUpperLetter(w[0]); };
    std::size_t kept = typed.size();
    const std::size_t first = std::find_if(typed.begin() + 1, typed.end(), capital) - typed.begin();
    if (first < typed.size() && NameStaysBehindItsPlacesWord(typed, first, sources))
        kept = first;
    for (std::size_t i = 1; i < typed.size() && kept == typed.size(); ++i) {
        if (capital(typed[i]) && IsUnconfirmedPlaceName(typed[i], caseCode, sources))
            kept = std::find_if(typed.begin() + 1, typed.end(), capital) - typed.begin();
    }
    wxString result;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (i > 0)
            result += L' ';
        const wxString lower = ToLower(wxString(typed[i].data(), typed[i].size()));
        if (i >= kept)
            result.append(typed[i].data(), typed[i].size());
        else if (i > 0 && IsUpperLetter(typed[i][0]) &&
                 (AdjectiveGender(View(lower), sources) == GenderCode::Unset ||
                  IsNounAndItsAdjectiveName(typed[i], sources))) {
            const wxString name(typed[i].data(), typed[i].size());
            const wxString form = DeclinePlaceNameBefore(
                name, i + 1 < typed.size() ? typed[i + 1] : L"", caseCode, sources);
            // A name that stays alone (Серги, as Сочи does) is a plural's behind a plural
            // adjective: the phrase's form of it stands.
            if (form == name && BehindAPluralAdjective(typed, i, sources))
                result.append(forms[i].data(), forms[i].size());
            else
                result += form;
        } else if (i + 1 == typed.size() && forms[i] == typed[i] && !capital(typed[i - 1]) &&
                   capital(typed[i]) && AdjectiveGender(View(lower), sources) != GenderCode::Plural)
            // A town of an adjective's shape the phrase left as typed, which the spelling
            // dictionary may hold without endings (город Долгопрудный), declines as the town
            // alone does.
            result +=
                DeclinePlaceName(wxString(typed[i].data(), typed[i].size()), caseCode, sources);
        else
            result.append(forms[i].data(), forms[i].size());
    }
    return result;
}

} // namespace

// Whether the value has a name in straight quotes behind its first word: an even number of them,
// the first after a space.
bool IsQuotedNameBehindWords(std::wstring_view v)
{
    const std::size_t first = v.find(L'"');
    return first != std::wstring_view::npos && first > 0 && v[first - 1] == L' ' &&
           std::count(v.begin(), v.end(), L'"') % 2 == 0;
}

wxString DeclinePlacePhrase(const wxString& v, FieldCaseCode caseCode, Animacy animacy,
                            const DeclensionSources& sources)
{
    return WithPlaceNames(v,
                          ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative
                              ? AccusativeOfAPlace(v, sources)
                              : DeclinePhrase(v, caseCode, ValueType::Phrase, animacy, sources),
                          caseCode, sources);
}

wxString DeclinePlacePhrase(const wxString& v, FieldCaseCode caseCode, Animacy animacy)
{
    return DeclinePlacePhrase(v, caseCode, animacy, DeclensionSources::Installed());
}

} // namespace varek::declension
