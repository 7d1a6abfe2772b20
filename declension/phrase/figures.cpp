// Numbers in figures inside a phrase: an ordinal's short ending (1-й, 1-го) made to agree
// with the case asked and the gender of the noun it qualifies.

#include "declension/phrase/figures.h"

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/text_utils.h"
#include "declension/word_rules/paradigms_word_engine.h"
#include "declension/words/word_classes.h"

#include <string_view>

namespace varek::declension {

using namespace std::literals;

namespace {

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The gender an ordinal's typed nominative ending shows (-й, -ый, -ой, -ий; -я, -ая; -е, -ое;
// -ые, -ие); Unset for an ending of another case, which stays as typed.
GenderCode GenderOfOrdinalEnding(std::wstring_view ending)
{
    for (const OrdinalNominative& row : OrdinalNominativeEndings()) {
        if (row.ending == ending)
            return row.gender;
    }
    return GenderCode::Unset;
}

// The length of the figures and the hyphen of an ordinal in figures ("26-" of "26-го"); 0 when
// the word is none: figures, a hyphen and one to three lower-case letters.
std::size_t OrdinalStemLength(std::wstring_view word)
{
    std::size_t digits = 0;
    while (digits < word.size() && IsDigit(word[digits]))
        ++digits;
    if (digits == 0 || digits + 1 >= word.size() || word[digits] != L'-' ||
        word.size() - digits - 1 > 3)
        return 0;
    for (const wchar_t c : word.substr(digits + 1)) {
        if (!IsLowerLetter(c))
            return 0;
    }
    return digits + 1;
}

// The ordinal's gender: that of the adjective after it, else of the phrase's head noun where its
// typed ending is -е (neuter or plural), else the typed ending's.
GenderCode OrdinalGender(GenderCode typed, const wxString& rest, const DeclensionSources& sources)
{
    const wxString lower = ToLower(rest);
    const std::wstring_view view = View(lower);
    const GenderCode adjective = AdjectiveGender(view.substr(0, view.find(L' ')), sources);
    if (adjective != GenderCode::Unset)
        return adjective;
    if (typed == GenderCode::Neuter) {
        Animacy animacy = Animacy::Inanimate;
        if (GetNounGender(rest, animacy, sources) == NumberWordGender::Plural)
            return GenderCode::Plural;
    }
    return typed;
}

wxString DeclineRest(const wxString& rest, FieldCaseCode caseCode, const DeclensionSources& sources)
{
    return DeclineFieldValue(rest, ValueType::Phrase, NumberWordGender::Masculine, caseCode,
                             Animacy::Inanimate, sources);
}

} // namespace

std::optional<wxString> DeclineAfterAFigure(const wxString& phrase, FieldCaseCode caseCode)
{
    const std::wstring_view view = View(phrase);
    if (view.empty() || !IsDigit(view.front()))
        return std::nullopt; // told before the sources are taken: most values start otherwise
    return DeclineAfterAFigure(phrase, caseCode, DeclensionSources::Installed());
}

std::optional<wxString> DeclineAfterAFigure(const wxString& phrase, FieldCaseCode caseCode,
                                            const DeclensionSources& sources)
{
    const std::wstring_view view = View(phrase);
    if (view.empty() || !IsDigit(view.front()))
        return std::nullopt;
    const std::size_t space = view.find(L' ');
    if (space == std::wstring_view::npos || space + 1 >= view.size())
        return std::nullopt;
    const std::wstring_view first = view.substr(0, space);
    const wxString rest = Slice(phrase, space + 1);
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (const std::size_t stem = OrdinalStemLength(first); stem > 0) {
        const GenderCode typed = GenderOfOrdinalEnding(first.substr(stem));
        const wxString restForm = DeclineRest(rest, caseCode, sources);
        if (typed == GenderCode::Unset || c < GrammaticalCase::Nominative ||
            c > GrammaticalCase::Prepositional)
            return Slice(phrase, 0, space + 1) + restForm;
        const GenderCode gender = OrdinalGender(typed, rest, sources);
        GrammaticalCase asked = c;
        if (c == GrammaticalCase::Accusative &&
            (gender == GenderCode::Masculine || gender == GenderCode::Plural) && restForm != rest &&
            restForm == DeclineRest(rest, FieldCaseCode::Genitive, sources))
            asked = GrammaticalCase::Genitive; // a person: 1-го заместителя
        for (const OrdinalEndings& row : OrdinalShortEndings()) {
            if (row.gender != gender)
                continue;
            const std::wstring_view ending =
                row.endings[static_cast<std::size_t>(asked) -
                            static_cast<std::size_t>(GrammaticalCase::Nominative)];
            wxString form(first.data(), stem);
            form.append(ending.data(), ending.size());
            return form + L' ' + restForm;
        }
        return Slice(phrase, 0, space + 1) + restForm;
    }
    // A number in front of an adjective in the nominative singular names what follows
    // (26 гарнизонный военный суд); one that counts stands in front of a plural (2 новых дома).
    if (first.find_first_not_of(L"0123456789") != std::wstring_view::npos)
        return std::nullopt;
    const wxString lowerRest = ToLower(rest);
    const std::wstring_view restView = View(lowerRest);
    const GenderCode next = AdjectiveGender(restView.substr(0, restView.find(L' ')), sources);
    if (next != GenderCode::Masculine && next != GenderCode::Feminine && next != GenderCode::Neuter)
        return std::nullopt;
    return Slice(phrase, 0, space + 1) + DeclineRest(rest, caseCode, sources);
}

} // namespace varek::declension
