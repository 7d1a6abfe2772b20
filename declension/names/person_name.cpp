// One part of a person's name declined by itself: a surname, a first name or a patronymic, in
// the person's gender, with its letter case kept.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/names/name_rules.h"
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

} // namespace declension

} // namespace varek
