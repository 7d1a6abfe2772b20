// The animacy a phrase's words decline with (steps 4 and 5 of phrase_pipeline.cpp): the head
// noun's, asked once, which the words in front of it agree with; and a phrase's gender for the
// number words.

#include "declension/declension.h"
#include "declension/kept_answers.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/phrase_head.h"
#include "declension/phrase/places.h"
#include "declension/phrase/word_forms.h"
#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace declension {

bool NamesPerson(std::wstring_view word, const DeclensionSources& sources)
{
    const LowerText lower(Trimmed(word));
    const std::wstring_view w = lower.View();
    if (IsPersonAdjective(w, sources) || IsSubstantivisedMasculine(w, sources) ||
        IsLoanManNoun(w, sources))
        return true;
    const std::size_t hyphen = w.find(L'-');
    if (hyphen == std::wstring_view::npos || !IsFixedPersonHead(w.substr(0, hyphen), sources))
        return false;
    if (IsPersonOnlyHead(w.substr(0, hyphen), sources))
        return hyphen + 2 < w.size() &&
               AdjectiveGender(w.substr(hyphen + 1), sources) == GenderCode::Unset;
    return AnalyseWord(w.substr(hyphen + 1), sources).Rules().animacy == Animacy::Animate ||
           IsPersonAdjective(w.substr(hyphen + 1), sources);
}

bool IsLoanBehindAMasculine(std::wstring_view adjective, std::wstring_view lower,
                            const DeclensionSources& sources)
{
    if (adjective.empty() || lower.size() < 4 ||
        std::wstring_view(L"еоиую").find(lower.back()) == std::wstring_view::npos ||
        AnalyseWord(lower, sources).InDictionaries())
        return false;
    const LowerText front(adjective);
    return EndsWithAny(front.View(), {L"ый"sv, L"ий"sv, L"ой"sv}) &&
           AdjectiveGender(front.View(), sources) == GenderCode::Masculine;
}

std::size_t NameBehindItsNoun(std::wstring_view words, const DeclensionSources& sources)
{
    const std::size_t space = words.rfind(L' ');
    if (space == std::wstring_view::npos || space == 0 || space + 2 >= words.size() ||
        !IsUpperLetter(words[space + 1]))
        return std::wstring_view::npos;
    const std::size_t before = words.rfind(L' ', space - 1);
    const std::wstring_view noun =
        words.substr(before == std::wstring_view::npos ? 0 : before + 1,
                     space - (before == std::wstring_view::npos ? 0 : before + 1));
    if (noun.empty() || !IsLowerLetter(noun[0]) ||
        AdjectiveGender(LowerText(words.substr(space + 1)).View(), sources) == GenderCode::Unset ||
        AdjectiveGender(noun, sources) != GenderCode::Unset)
        return std::wstring_view::npos;
    return space;
}

namespace {

void ProbeAnimacyNow(const wxString& probe, Animacy& found, const DeclensionSources& sources)
{
    const RuleReading rule = AnalyseWord(View(probe), sources).Rules(found);
    const GenderCode gender = rule.gender;
    found = rule.animacy;
    if (found == Animacy::Animate)
        return;
    const std::wstring_view view = View(probe);
    const std::size_t space = view.rfind(L' ');
    const std::wstring_view lastView =
        space == std::wstring_view::npos ? view : view.substr(space + 1);
    // A noun no classifier knows names a person by its agent suffix ("копирайтер").
    // Plurals in -ане, -яне are of persons (граждане, россияне).
    if (NamesPerson(lastView, sources) ||
        (gender == GenderCode::Unset && HasAgentSuffix(lastView, sources)) ||
        (lastView.size() > 5 && (EndsWith(lastView, L"ане"sv) || EndsWith(lastView, L"яне"sv))))
        found = Animacy::Animate;
}

} // namespace

// A phrase's remainder is probed in each case its value is asked in: the last few answers are
// kept, by the animacy the probe starts from and the remainder.
void ProbeAnimacy(const wxString& probe, Animacy& found, const DeclensionSources& sources)
{
    struct ProbedAnimacies {
        KeptAnswers<Animacy> answers;
        std::wstring asked;
    };
    ProbedAnimacies& kept = KeptFor<ProbedAnimacies>(sources);
    kept.asked.assign(1, found == Animacy::Animate ? L'a' : L'i');
    kept.asked.append(View(probe));
    if (const Animacy* answer = kept.answers.Find(kept.asked, sources)) {
        found = *answer;
        return;
    }
    // The probe may ask again with another remainder before its answer is kept.
    const std::wstring key = kept.asked;
    ProbeAnimacyNow(probe, found, sources);
    KeptFor<ProbedAnimacies>(sources).answers.Keep(key, found, sources);
}

namespace {

// Whether the accusative a noun declines into on its own is its genitive, as a person's is
// (лица: лиц): the adjectives in front of it then agree (третьих лиц, not "третьи лиц").
bool AccusativeIsItsGenitive(std::wstring_view noun, FieldCaseCode caseCode,
                             const DeclensionSources& sources)
{
    if (ToGrammaticalCase(caseCode) != GrammaticalCase::Accusative || noun.size() < 2)
        return false;
    const wxString text(noun.data(), noun.size());
    const wxString accusative = DeclineWordPreservingCase(
        text, FieldCaseCode::Accusative, Animacy::Inanimate, FormCheck::Dictionary, sources);
    return accusative != text &&
           accusative == DeclineWordPreservingCase(text, FieldCaseCode::Genitive,
                                                   Animacy::Inanimate, FormCheck::Dictionary,
                                                   sources);
}

// A masculine adjective in front of a noun in -а or -я: the noun is a man's or of common
// gender ("мировой судья", "главный староста"), a person.
bool IsCommonGenderHead(std::wstring_view adjective, const wxString& probe,
                        const DeclensionSources& sources)
{
    if (AdjectiveGender(adjective, sources) != GenderCode::Masculine)
        return false;
    const std::wstring_view view = View(probe);
    const std::wstring_view noun = view.substr(view.rfind(L' ') + 1);
    return noun.size() > 2 && (noun.ends_with(L'а') || noun.ends_with(L'я')) &&
           !EndsWith(noun, L"ая"sv) && !EndsWith(noun, L"яя"sv) &&
           !IsPossessiveAdjective(noun, sources);
}

// The animacy of the head noun a phrase's remainder ends in: what the word engine says of it, or
// of its last word where that names a person the engine does not know; over both, what the
// noun's class tells (its list, the table of nouns, the dictionary's derived words); then a noun
// whose own accusative is its genitive, and a noun in -а, -я behind a masculine adjective.
Animacy HeadAnimacy(const wxString& current, std::wstring_view rest, bool adjectiveAfterNoun,
                    FieldCaseCode caseCode, const DeclensionSources& sources)
{
    const std::size_t restLength = rest.size();
    const wxString probe = adjectiveAfterNoun
                               ? ToLower(current)
                               : ToWxString(restLength >= 2 && rest[restLength - 2] == L' '
                                                ? rest.substr(0, restLength - 2)
                                                : rest);
    // A name of an adjective's shape behind its noun (округ Заречный) is no person of its own.
    if (const std::size_t name = NameBehindItsNoun(View(probe), sources);
        !adjectiveAfterNoun && name != std::wstring_view::npos)
        return HeadAnimacy(current, View(probe).substr(0, name), false, caseCode, sources);
    Animacy found = Animacy::Inanimate;
    ProbeAnimacy(probe, found, sources);
    const std::wstring_view probeView = View(probe);
    const std::wstring_view head = probeView.substr(probeView.rfind(L' ') + 1);
    if (const std::optional<bool> person = PersonByWordClass(head, caseCode, sources))
        found = AnimacyOf(*person);
    else if (const std::optional<Animacy> known = AnimacyOfAKnownNoun(head, sources))
        found = *known; // the noun itself declines so (TakeKnownNounForm)
    else if (found != Animacy::Animate && AccusativeIsItsGenitive(head, caseCode, sources))
        found = Animacy::Animate;
    // A loan that never changes and names a thing is neuter (кафе, досье): one a masculine
    // adjective agrees with names a person (главный сомелье: главного сомелье).
    if (found != Animacy::Animate &&
        (IsCommonGenderHead(View(current), probe, sources) ||
         IsLoanBehindAMasculine(View(current), LowerText(head).View(), sources)))
        found = Animacy::Animate;
    return found;
}

} // namespace

Animacy AnimacyInFrontOf(const wxString& current, std::wstring_view rest, bool adjectiveAfterNoun,
                         FieldCaseCode caseCode, Animacy animacy, Animacy& found,
                         std::optional<Animacy>& head, const DeclensionSources& sources)
{
    // Nothing behind the word (a phrase typed with white space at its end) is cut off too.
    const std::size_t restLength = rest.size();
    const bool cutOff = restLength <= 1 || (restLength == 2 && rest[1] == L'.');
    if (cutOff)
        return NamesPerson(View(current), sources) ? Animacy::Animate : animacy;
    if (!head)
        head = HeadAnimacy(current, rest, adjectiveAfterNoun, caseCode, sources);
    if (found != Animacy::Animate)
        found = *head;
    return found == Animacy::Animate ? Animacy::Animate : animacy;
}

} // namespace declension

NumberWordGender GetNounGender(const wxString& phrase, Animacy& animacy)
{
    return GetNounGender(phrase, animacy, DeclensionSources::Installed());
}

NumberWordGender GetNounGender(const wxString& phrase, Animacy& animacy,
                               const DeclensionSources& sources)
{
    wxString head = phrase;
    const int split = FindPhraseSplit(phrase, sources);
    if (split != -1) {
        head = Slice(phrase, 0, static_cast<std::size_t>(split));
        const std::size_t length = head.length();
        if (length > 2 && head[length - 2] == L' ')
            head = Slice(head, 0, length - 2);
    }
    GenderCode gender = GenderCode::Masculine;
    DeclineWord(ToLower(head), FieldCaseCode{0}, gender, animacy, sources);
    return ToNumberWordGender(gender);
}

} // namespace varek
