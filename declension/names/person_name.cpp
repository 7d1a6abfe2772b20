// One part of a person's name declined by itself: a surname, a first name or a patronymic, in
// the person's gender, with its letter case kept.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/phrase_pipeline.h"
#include "declension/phrase/places.h"
#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace {

// Appends a patronymic in a field case: the endings of -ич (-ом where the ending is stressed:
// Ильичом, Фомичом) and of -вна, -чна; any other word as it is.
void AppendPatronymic(wxString& out, std::wstring_view p, FieldCaseCode caseCode,
                      const DeclensionSources& sources)
{
    const LowerWord lower(p);
    const NameEnding* ending = PatronymicEndingOf(lower.View());
    if (ending == nullptr || !IsObliqueCase(caseCode)) {
        out.append(p.data(), p.size());
        return;
    }
    const NamePatternId id =
        ending->pattern == NamePatternId::Ich && IsStressedPatronymic(lower.View(), sources)
            ? NamePatternId::Hard
            : ending->pattern;
    AppendNameForm(out, p, id, caseCode, lower.WrittenInCapitals());
}

} // namespace

namespace {

// One part of a name by the sources' word file and first names: a first name either knows
// declines as a first name, any other word as a surname.
wxString DeclineNamePart(std::wstring_view word, NumberWordGender personGender,
                         FieldCaseCode caseCode, const DeclensionSources& sources)
{
    const bool masculine = personGender == NumberWordGender::Masculine;
    wxString result;
    result.reserve(word.size() + 3);
    const LowerWord lower(word);
    if (IsBuiltInFirstName(lower.View(), sources) || sources.KnowsFirstName(lower.View())) {
        std::wstring_view stem;
        const NamePatternId id = ChooseFirstNamePattern(lower.View(), masculine, stem, sources);
        AppendNameForm(result, word, id, caseCode, false, stem);
    } else {
        // A name in capitals keeps the rules' reading of the letters as typed.
        const NamePatternId id = lower.WrittenInCapitals()
                                     ? ChooseSurnamePattern(word, masculine, sources)
                                     : SurnamePatternOf(lower.View(), masculine, sources);
        AppendNameForm(result, word, id, caseCode);
    }
    return result;
}

} // namespace

wxString DeclinePersonNamePart(const wxString& namePart, NumberWordGender personGender,
                               FieldCaseCode caseCode)
{
    return DeclineNamePart(View(namePart), personGender, caseCode, DeclensionSources::Installed());
}

wxString DeclinePatronymic(const wxString& patronymic, FieldCaseCode caseCode)
{
    const wxString p = TrimWhiteSpace(patronymic);
    if (p.length() < 2 || p[1] == L'.')
        return patronymic;
    wxString result;
    result.reserve(p.length() + 2);
    AppendPatronymic(result, View(p), caseCode, DeclensionSources::Installed());
    return result;
}

wxString DeclineNamePhrase(const wxString& phrase, FieldCaseCode caseCode)
{
    if (phrase.length() < 2 || phrase[1] == L'.')
        return phrase;
    std::wstring_view view = View(phrase);
    while (!view.empty() && IsWhiteSpace(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && IsWhiteSpace(view.back()))
        view.remove_suffix(1);
    const std::size_t space = view.find(L' ');
    const DeclensionSources sources = DeclensionSources::Installed();
    if (space == std::wstring_view::npos)
        return DeclineWordPreservingCase(wxString(view.data(), view.size()), caseCode,
                                         Animacy::Inanimate, FormCheck::None, sources);
    // The first name, a space and the patronymic with its ending, built in one text.
    wxString result = DeclineWordPreservingCase(wxString(view.data(), space), caseCode,
                                                Animacy::Inanimate, FormCheck::None, sources);
    const std::wstring_view rest = view.substr(space + 1);
    result.reserve(result.length() + rest.size() + 3);
    result += L' ';
    AppendPatronymic(result, rest, caseCode, sources);
    return result;
}

namespace declension {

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

// A person's name: the initials after a surname (from `initialsSpace` on) stay as they are; a
// double surname declines part by part, a fixed first part (Тер-Петросян, Бонч-Бруевич) staying.
wxString DeclinePersonName(const wxString& name, NumberWordGender personGender,
                           FieldCaseCode caseCode, int initialsSpace)
{
    return DeclinePersonNameWith(name, personGender, caseCode, initialsSpace,
                                 DeclensionSources::Installed());
}

wxString DeclinePersonNameWith(const wxString& name, NumberWordGender personGender,
                               FieldCaseCode caseCode, int initialsSpace,
                               const DeclensionSources& sources)
{
    wxString v = name;
    wxString initials;
    if (initialsSpace != wxNOT_FOUND) {
        const std::size_t at = static_cast<std::size_t>(initialsSpace);
        initials = Slice(v, at);
        v = Slice(v, 0, at);
    }
    const int hyphen = v.Find(L'-');
    if (hyphen == wxNOT_FOUND)
        return DeclineNamePart(View(v), personGender, caseCode, sources) + initials;
    const std::size_t at = static_cast<std::size_t>(hyphen);
    const wxString head = Slice(v, 0, at);
    const wxString tail = Slice(v, at + 1);
    return (IsFixedSurnamePart(LowerWord(View(head)).View(), sources)
                ? head
                : DeclineNamePart(View(head), personGender, caseCode, sources)) +
           L"-" + DeclineNamePart(View(tail), personGender, caseCode, sources) + initials;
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

} // namespace declension

} // namespace varek
