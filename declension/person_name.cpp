#include "declension/declension.h"
#include "declension/engine.h"
#include "declension/figures.h"
#include "declension/lexicon.h"
#include "declension/name_rules.h"
#include "declension/noun_table.h"
#include "declension/places.h"
#include "declension/text_utils.h"
#include "declension/typed_words.h"
#include "declension/word_classes.h"
#include "declension/word_list.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace {

// The patronymic endings for the field cases 2..7, masculine (appended) and feminine (in place
// of the final а).
constexpr std::wstring_view kPatronymicMasculine[] = {L"а", L"у", L"а", L"а", L"ем", L"е"};
constexpr std::wstring_view kPatronymicFeminine[] = {L"ы", L"е", L"у", L"у", L"ой", L"е"};

// Appends a patronymic in a field case: the endings of -ич and -на, any other word as it is.
void AppendPatronymic(wxString& out, std::wstring_view p, FieldCaseCode caseCode)
{
    const int c = static_cast<int>(caseCode);
    if (c >= 2 && c <= 7 && p.ends_with(L"ич")) {
        std::wstring_view ending = kPatronymicMasculine[c - 2];
        // Ильичом, Фомичом: the stress on the ending makes it -ом.
        if (c == 6 && IsStressedPatronymic(LowerWord(p).View()))
            ending = L"ом";
        out.append(p.data(), p.size());
        out.append(ending.data(), ending.size());
    } else if (c >= 2 && c <= 7 && p.ends_with(L"на")) {
        const std::wstring_view ending = kPatronymicFeminine[c - 2];
        out.append(p.data(), p.size() - 1);
        out.append(ending.data(), ending.size());
    } else {
        out.append(p.data(), p.size());
    }
}

} // namespace

wxString DeclinePersonNamePart(const wxString& namePart, NumberWordGender personGender,
                               FieldCaseCode caseCode)
{
    const std::wstring_view word = View(namePart);
    const bool masculine = personGender == NumberWordGender::Masculine;
    wxString result;
    result.reserve(word.size() + 3);
    const LowerWord lower(word);
    if (IsBuiltInFirstName(lower.View()) || FindFirstName(lower.View())) {
        std::wstring_view stem;
        const NamePatternId id = ChooseFirstNamePattern(lower.View(), masculine, stem);
        AppendNameForm(result, word, id, caseCode, false, stem);
    } else {
        AppendNameForm(result, word, ChooseSurnamePattern(word, masculine), caseCode);
    }
    return result;
}

wxString DeclinePatronymic(const wxString& patronymic, FieldCaseCode caseCode)
{
    const wxString p = TrimWhiteSpace(patronymic);
    if (p.length() < 2 || p[1] == L'.')
        return patronymic;
    wxString result;
    result.reserve(p.length() + 2);
    AppendPatronymic(result, View(p), caseCode);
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
    if (space == std::wstring_view::npos)
        return DeclineWordPreservingCase(wxString(view.data(), view.size()), caseCode, Animacy::Inanimate,
                                         FormCheck::None);
    // The first name, a space and the patronymic with its ending, built in one text.
    wxString result =
        DeclineWordPreservingCase(wxString(view.data(), space), caseCode, Animacy::Inanimate, FormCheck::None);
    const std::wstring_view rest = view.substr(space + 1);
    result.reserve(result.length() + rest.size() + 3);
    result += L' ';
    AppendPatronymic(result, rest, caseCode);
    return result;
}

namespace {

// Whether a word joins two nouns or values in the same case (и, или, либо).
bool IsConjunction(std::wstring_view word)
{
    return CurrentLexicon().Has(WordClass::Conjunction, word);
}

// Where the first conjunction between spaces at or behind `from` starts, with its space in
// front; npos where there is none.
std::size_t FindConjunction(std::wstring_view s, std::size_t from)
{
    for (std::size_t at = s.find(L' ', from); at != std::wstring_view::npos;) {
        const std::size_t end = s.find(L' ', at + 1);
        if (end == std::wstring_view::npos)
            return std::wstring_view::npos;
        if (IsConjunction(s.substr(at + 1, end - at - 1)))
            return at;
        at = end;
    }
    return std::wstring_view::npos;
}

// Whether the value has a name in straight quotes behind its first word: an even number of them,
// the first after a space.
bool IsQuotedNameBehindWords(std::wstring_view v)
{
    const std::size_t first = v.find(L'"');
    return first != std::wstring_view::npos && first > 0 && v[first - 1] == L' ' &&
           std::count(v.begin(), v.end(), L'"') % 2 == 0;
}

wxString WithoutQuotes(const wxString& v)
{
    wxString without = v;
    without.Replace(L"\"", wxString());
    return without;
}

// Where the quotes that open at `open` close (nested «» counted), or npos.
std::size_t ClosingQuote(std::wstring_view v, std::size_t open)
{
    const wchar_t opening = v[open];
    if (opening == L'"')
        return v.rfind(L'"') > open ? v.rfind(L'"') : std::wstring_view::npos;
    const wchar_t closing = opening == L'«' ? L'»' : L'“';
    int depth = 0;
    for (std::size_t i = open; i < v.size(); ++i) {
        if (v[i] == opening)
            ++depth;
        else if (v[i] == closing && --depth == 0)
            return i;
    }
    return std::wstring_view::npos;
}

// Whether a position lies inside quotes or brackets.
bool IsInsideQuotesOrBrackets(std::wstring_view v, std::size_t at)
{
    const std::wstring_view before = v.substr(0, at);
    return std::count(before.begin(), before.end(), L'«') !=
               std::count(before.begin(), before.end(), L'»') ||
           std::count(before.begin(), before.end(), L'(') !=
               std::count(before.begin(), before.end(), L')') ||
           std::count(before.begin(), before.end(), L'"') % 2 != 0 ||
           std::count(before.begin(), before.end(), L'„') !=
               std::count(before.begin(), before.end(), L'“');
}

// A noun and, behind a comma, the participle or adjective that qualifies it with its own words
// (сотрудник, ответственный за пожарную безопасность): both agree in the case; in the
// accusative the participle follows the noun's animacy. nullopt for other phrases.
std::optional<wxString> DeclineWithParticiplePhrase(const wxString& v, FieldCaseCode caseCode)
{
    const int comma = v.Find(L", ");
    if (comma <= 0 || IsInsideQuotesOrBrackets(View(v), static_cast<std::size_t>(comma)))
        return std::nullopt;
    const wxString head = Slice(v, 0, static_cast<std::size_t>(comma));
    const wxString rest = TrimWhiteSpace(Slice(v, static_cast<std::size_t>(comma) + 2));
    const std::wstring_view restView = View(rest);
    const std::wstring_view first = restView.substr(0, restView.find(L' '));
    const GenderCode gender = AdjectiveGender(first);
    const auto decline = [](const wxString& text, FieldCaseCode c) {
        return DeclineFieldValue(text, ValueType::Phrase, NumberWordGender::Masculine, c, Animacy::Inanimate);
    };
    if (head.Find(L',') != wxNOT_FOUND || first.empty())
        return std::nullopt;
    if (gender == GenderCode::Unset || !IsLowerLetter(first[0])) {
        // Parts of a list, each in the nominative (Московская область, г. Химки): each declines.
        // A part that starts with another case (филиала, расположенного ...) is not one.
        const RussianWordList* list = CurrentRussianWordList();
        const wxString lowerFirst = ToLower(wxString(first.data(), first.size()));
        const bool shortened = first.size() >= 2 && first.size() <= 5 && first.back() == L'.';
        if (shortened || (list != nullptr && list->IsEntry(View(lowerFirst)) &&
                          AdjectiveGender(first) == GenderCode::Unset))
            return decline(head, caseCode) + L", " + decline(rest, caseCode);
        return std::nullopt;
    }
    const wxString headForm = decline(head, caseCode);
    wxString restForm;
    if (ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative &&
        gender != GenderCode::Feminine) {
        // A person's (сотрудника, ответственного ...) or a thing's (договор, заключённый ...).
        restForm = headForm != head ? decline(rest, FieldCaseCode::Genitive) : rest;
    } else {
        restForm = decline(rest, caseCode);
    }
    return headForm + L", " + restForm;
}

bool IsWordSeparator(wchar_t c)
{
    return IsWhiteSpace(c) || c == L'\u00a0' || c == L'\u202f';
}

// Words parted by a tab, a no-break space or several spaces (as a document's text has them):
// declined as if parted by one space each, and given their separators back. nullopt where
// single spaces part the words.
std::optional<wxString> DeclineWithOtherSeparators(const wxString& v, ValueType valueType,
                                                   NumberWordGender personGender,
                                                   FieldCaseCode caseCode, Animacy animacy)
{
    const std::wstring_view text = View(v);
    bool other = false;
    for (std::size_t i = 0; i < text.size() && !other; ++i) {
        other = IsWordSeparator(text[i]) &&
                (text[i] != L' ' || (i + 1 < text.size() && IsWordSeparator(text[i + 1])));
    }
    if (!other)
        return std::nullopt;
    std::vector<wxString> separators;
    wxString single;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsWordSeparator(text[i])) {
            single += text[i++];
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsWordSeparator(text[i]))
            ++i;
        separators.push_back(Slice(v, start, i - start));
        single += L' ';
    }
    const wxString declined = DeclineFieldValue(single, valueType, personGender, caseCode, animacy);
    if (static_cast<std::size_t>(declined.Freq(L' ')) != separators.size())
        return declined; // the words changed in number: the spaces stand
    wxString result;
    std::size_t next = 0;
    for (const wchar_t c : View(declined)) {
        if (c == L' ')
            result += separators[next++];
        else
            result += c;
    }
    return result;
}

// A name in quotes that ends the value behind the words it names (закон «О ...», предприятие
// "Заря", nested quotes too): the text in quotes stays as typed, the words in front decline.
// nullopt for other values.
std::optional<wxString> DeclineBeforeAQuotedName(const wxString& v, ValueType valueType,
                                                 NumberWordGender personGender,
                                                 FieldCaseCode caseCode, Animacy animacy)
{
    const std::wstring_view text = View(v);
    const std::size_t open = text.find_first_of(L"«\"„");
    if (open == std::wstring_view::npos || open < 2 || text[open - 1] != L' ')
        return std::nullopt;
    const std::size_t close = ClosingQuote(text, open);
    if (close == std::wstring_view::npos ||
        text.find_first_not_of(L" .,;:", close + 1) != std::wstring_view::npos)
        return std::nullopt;
    return DeclineFieldValue(TrimWhiteSpaceEnd(Slice(v, 0, open)), valueType, personGender,
                             caseCode, animacy) +
           L' ' + Slice(v, open);
}

// A name in brackets right behind the head noun is another name of the same person or thing
// (инженер (механик), учитель (преподаватель)): it takes the head's case; the words behind the
// bracket stay as the head's complement. `split` is where FindPhraseSplit put the words after
// the head, one letter in. nullopt where no noun in the nominative stands in the brackets.
std::optional<wxString> DeclineWithAlternativeInBrackets(const wxString& v, std::size_t split,
                                                         ValueType valueType,
                                                         NumberWordGender personGender,
                                                         FieldCaseCode caseCode,
                                                         Animacy animacy)
{
    const std::wstring_view text = View(v);
    if (split < 2 || split > text.size() || text[split - 1] != L'(')
        return std::nullopt;
    const std::size_t close = text.find(L')', split);
    if (close == std::wstring_view::npos || close == split ||
        text.substr(split, close - split).find_first_of(L"(«\"") != std::wstring_view::npos)
        return std::nullopt;
    const wxString inner = Slice(v, split, close - split);
    const std::wstring_view innerView = View(inner);
    const wxString last = ToLower(Slice(inner, innerView.rfind(L' ') + 1));
    // A noun with the adjectives in front of it: no other words (далее — Сторона), no signs.
    const std::vector<std::wstring_view> words = SplitBySpace(innerView);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const wxString lower = ToLower(wxString(words[i].data(), words[i].size()));
        if (!std::all_of(words[i].begin(), words[i].end(),
                         [](wchar_t c) { return IsLetter(c) || c == L'-'; }) ||
            (i + 1 < words.size() && AdjectiveGender(View(lower)) == GenderCode::Unset))
            return std::nullopt;
    }
    const RussianNounTable* nouns = CurrentRussianNounTable();
    const RussianWordList* list = CurrentRussianWordList();
    // A nominative by the table of nouns or the dictionary; without either, a word the rules
    // decline as a noun.
    GenderCode gender = GenderCode::Unset;
    Animacy rowsAnimacy = Animacy::Inanimate;
    const bool nominative =
        (nouns != nullptr && (nouns->Readings(View(last)).singular != NounAnimacy::Unknown ||
                              nouns->Readings(View(last)).plural != NounAnimacy::Unknown)) ||
        (list != nullptr && list->IsEntry(View(last))) ||
        (nouns == nullptr && list == nullptr &&
         DeclineWord(last, FieldCaseCode::Genitive, gender, rowsAnimacy) != last);
    if (!nominative)
        return std::nullopt;
    const auto decline = [&](const wxString& part) {
        return DeclineFieldValue(part, valueType, personGender, caseCode, animacy);
    };
    return decline(TrimWhiteSpaceEnd(Slice(v, 0, split - 1))) + L" (" + decline(inner) + L")" +
           Slice(v, close + 1);
}

// Punctuation around the whole value stays where it is, and the words in it decline:
// «генеральный директор», (директор), директор по развитию; nullopt when there is none.
std::optional<wxString> DeclineInsidePunctuation(const wxString& v, ValueType valueType,
                                                 NumberWordGender personGender,
                                                 FieldCaseCode caseCode, Animacy animacy)
{
    if (v.length() <= 2)
        return std::nullopt;
    const std::wstring_view text = View(v);
    const bool enclosed = (text.front() == L'«' && text.back() == L'»' &&
                           text.find_first_of(L"«»", 1) == text.size() - 1) ||
                          (text.front() == L'(' && text.back() == L')' &&
                           text.find_first_of(L"()", 1) == text.size() - 1);
    if (enclosed)
        return Slice(v, 0, 1) +
               DeclineFieldValue(Slice(v, 1, v.length() - 2), valueType, personGender, caseCode,
                                 animacy) +
               Slice(v, v.length() - 1);
    std::size_t end = text.size();
    while (end > 1 && std::wstring_view(L",;:!?").find(text[end - 1]) != std::wstring_view::npos)
        --end;
    if (end == text.size())
        return std::nullopt;
    return DeclineFieldValue(Slice(v, 0, end), valueType, personGender, caseCode, animacy) +
           Slice(v, end);
}

// A dash between two nouns sets one beside the other, in the same case (физического лица –
// резидента, договора — оферты); a dash inside brackets or quotes parts nothing.
std::optional<wxString> DeclineAcrossADash(const wxString& v, ValueType valueType,
                                           NumberWordGender personGender, FieldCaseCode caseCode,
                                           Animacy animacy)
{
    for (const wchar_t* dash : {L" – ", L" — "}) {
        const int at = v.Find(dash);
        if (at <= 0)
            continue;
        const wxString left = Slice(v, 0, static_cast<std::size_t>(at));
        if (left.Freq(L'(') != left.Freq(L')') || left.Freq(L'«') != left.Freq(L'»'))
            continue;
        const auto part = [&](const wxString& text) {
            return DeclineFieldValue(text, valueType, personGender, caseCode, animacy);
        };
        return part(left) + dash + part(Slice(v, static_cast<std::size_t>(at) + 3));
    }
    return std::nullopt;
}

// A name at the end declines by the name rules, whatever its words look like to the phrase's;
// the words in front of it decline as a phrase of their own. nullopt when no name ends it.
std::optional<wxString> DeclineWithNameAtEnd(const wxString& v, ValueType valueType,
                                             NumberWordGender personGender, FieldCaseCode caseCode,
                                             Animacy animacy)
{
    const PersonNameAtEnd name = FindPersonNameAtEnd(v);
    if (name.start == wxString::npos)
        return std::nullopt;
    const wxString nameText = Slice(v, name.start);
    const wxString declinedName = name.declines ? DeclineFullName(nameText, caseCode) : nameText;
    if (name.start == 0)
        return declinedName;
    return DeclineFieldValue(TrimWhiteSpaceEnd(Slice(v, 0, name.start)), valueType, personGender,
                             caseCode, animacy) +
           L' ' + declinedName;
}

// A place behind the word for a settlement or a river (г. Петербург, пос. Солнечный, город Орёл)
// is a thing: in the accusative a word whose form would be its genitive, as a person's is,
// stays as typed (г. Петербург, not г. Петербурга); a word in -а, -я takes its own (г. Москву).
wxString AccusativeOfAPlace(const wxString& v)
{
    const wxString accusative = DeclinePhrase(v, FieldCaseCode::Accusative, ValueType::Phrase, Animacy::Inanimate);
    const wxString genitive = DeclinePhrase(v, FieldCaseCode::Genitive, ValueType::Phrase, Animacy::Inanimate);
    const std::vector<std::wstring_view> typed = SplitBySpace(View(v));
    const std::vector<std::wstring_view> accusatives = SplitBySpace(View(accusative));
    const std::vector<std::wstring_view> genitives = SplitBySpace(View(genitive));
    if (accusatives.size() != typed.size() || genitives.size() != typed.size())
        return accusative;
    wxString result;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const bool ownAccusative = EndsWithAny(typed[i], {L"а"sv, L"я"sv, L"ая"sv, L"яя"sv});
        const std::wstring_view word =
            accusatives[i] == genitives[i] && !ownAccusative ? typed[i] : accusatives[i];
        if (i > 0)
            result += L' ';
        result.append(word.data(), word.size());
    }
    return result;
}

// The phrase's form in the case (`declined`) of a place behind its settlement's word, with each
// word of the name but an adjective declined as a place's (городом Ростовом, not Ростовым;
// города Кусы, not Куса).
wxString WithPlaceNames(const wxString& v, const wxString& declined, FieldCaseCode caseCode)
{
    const std::vector<std::wstring_view> typed = SplitBySpace(View(v));
    const std::vector<std::wstring_view> forms = SplitBySpace(View(declined));
    if (forms.size() != typed.size())
        return declined;
    wxString result;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (i > 0)
            result += L' ';
        const wxString lower = ToLower(wxString(typed[i].data(), typed[i].size()));
        if (i > 0 && IsUpperLetter(typed[i][0]) &&
            AdjectiveGender(View(lower)) == GenderCode::Unset)
            result += DeclinePlaceName(wxString(typed[i].data(), typed[i].size()), caseCode);
        else
            result.append(forms[i].data(), forms[i].size());
    }
    return result;
}

// A place behind the word for a settlement or a river, alone or before a conjunction that joins
// another value (город Орёл и город Курск, г. Москва и Московская область): each part in the
// case, the place a thing in the accusative. nullopt for other values, and for a place alone in
// a case but the accusative, which declines as any phrase.
std::optional<wxString> DeclinePlace(const wxString& v, NumberWordGender personGender,
                                     FieldCaseCode caseCode)
{
    const std::wstring_view s = View(v);
    const std::size_t space = s.find(L' ');
    if (space == std::wstring_view::npos)
        return std::nullopt;
    if (const std::size_t at = FindConjunction(s, space); at != std::wstring_view::npos) {
        const std::size_t length = s.find(L' ', at + 1) - at + 1;
        const std::wstring_view conjunction = s.substr(at, length);
        const wxString place = Slice(v, 0, at);
        if (!IsApposition(place, static_cast<int>(space) + 2))
            return std::nullopt;
        const std::size_t second = at + conjunction.size();
        return DeclineFieldValue(place, ValueType::Phrase, personGender, caseCode, Animacy::Inanimate) +
               Slice(v, at, conjunction.size()) +
               DeclineFieldValue(Slice(v, second), ValueType::Phrase, personGender, caseCode, Animacy::Inanimate);
    }
    if (!IsApposition(v, static_cast<int>(space) + 2))
        return std::nullopt;
    return WithPlaceNames(v,
                          ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative
                              ? AccusativeOfAPlace(v)
                              : DeclinePhrase(v, caseCode, ValueType::Phrase, Animacy::Inanimate),
                          caseCode);
}

// A value made of parts that decline each by their own rules: words parted by other spaces,
// punctuation around it, number words, a participle or list behind a comma, a dash, words in
// front that stay, a name at the end. nullopt for a plain phrase or name.
std::optional<wxString> DeclineByItsParts(const wxString& v, ValueType valueType,
                                          NumberWordGender personGender, FieldCaseCode caseCode,
                                          Animacy animacy)
{
    if (std::optional<wxString> parted =
            DeclineWithOtherSeparators(v, valueType, personGender, caseCode, animacy))
        return parted;
    if (valueType == ValueType::NumberInWords)
        return std::nullopt;
    if (std::optional<wxString> inside =
            DeclineInsidePunctuation(v, valueType, personGender, caseCode, animacy))
        return inside;
    if (valueType == ValueType::Phrase) {
        if (IsLonePlaceName(View(v)))
            return DeclinePlaceName(v, caseCode);
        // A surname's shape that no source knows as a place or a noun is a person's.
        if (IsLoneSurname(View(v)))
            return DeclineSurname(v, GenderCode::Unset, caseCode);
        if (std::optional<wxString> place = DeclinePlace(v, personGender, caseCode))
            return place;
        if (std::optional<wxString> quoted =
                DeclineBeforeAQuotedName(v, valueType, personGender, caseCode, animacy))
            return quoted;
        if (std::optional<wxString> figure = DeclineAfterAFigure(v, caseCode))
            return figure;
        if (std::optional<wxString> counted = DeclineCountedPhrase(v, caseCode))
            return counted;
        if (std::optional<wxString> both = DeclineWithParticiplePhrase(v, caseCode))
            return both;
        if (std::optional<wxString> dashed =
                DeclineAcrossADash(v, valueType, personGender, caseCode, animacy))
            return dashed;
    }
    if (const std::size_t kept = FindLeadingWordsThatStay(v); kept > 0)
        return Slice(v, 0, kept) +
               DeclineFieldValue(Slice(v, kept), valueType, personGender, caseCode, animacy);
    return DeclineWithNameAtEnd(v, valueType, personGender, caseCode, animacy);
}

// A conjunction right behind the head joins another noun in the same case (покупатель и
// продавец, директор или его заместитель); `split` is where the words after the head begin, one
// letter in. nullopt when no conjunction stands there.
std::optional<wxString> DeclineAcrossAConjunction(const wxString& v, std::size_t split,
                                                  ValueType valueType,
                                                  NumberWordGender personGender,
                                                  FieldCaseCode caseCode, Animacy animacy)
{
    const std::wstring_view after = View(v).substr(split - 1);
    const std::size_t space = after.find(L' ');
    if (space != std::wstring_view::npos && space + 1 < after.size() &&
        IsConjunction(after.substr(0, space))) {
        const std::wstring_view conjunction = after.substr(0, space + 1);
        const std::size_t second = split - 1 + conjunction.size();
        return DeclineFieldValue(TrimWhiteSpaceEnd(Slice(v, 0, split - 1)), valueType, personGender,
                                 caseCode, animacy) +
               L' ' + Slice(v, split - 1, conjunction.size()) +
               DeclineFieldValue(Slice(v, second), valueType, personGender, caseCode, animacy);
    }
    return std::nullopt;
}

// A value that ends in a dot: a surname with initials (Иванов И.И.), a person's name whatever
// the type, whose gender the surname tells (`initialsSpace` receives where the initials start);
// a phrase that ends in "г." declines in front of its complement; any other value is an
// abbreviation, which stays without its final dots. nullopt for a value of no such end.
std::optional<wxString> DeclineEndingInADot(const wxString& v, ValueType& valueType,
                                            NumberWordGender& personGender,
                                            FieldCaseCode caseCode, Animacy animacy,
                                            int& initialsSpace)
{
    const std::size_t length = v.length();
    if (length <= 2 || v[length - 1] != L'.')
        return std::nullopt;
    if (v[length - 3] == L'.') {
        initialsSpace = v.Find(L' ');
        const wxString surname =
            TrimWhiteSpaceEnd(initialsSpace == wxNOT_FOUND
                                  ? wxString()
                                  : Slice(v, 0, static_cast<std::size_t>(initialsSpace)));
        const std::wstring_view s = View(surname);
        personGender = s.ends_with(L"а") || s.ends_with(L"я") ? NumberWordGender::Feminine
                                                              : NumberWordGender::Masculine;
        valueType = ValueType::PersonName;
        return std::nullopt;
    }
    if (View(v).ends_with(L" г.")) {
        const int split = valueType != ValueType::NumberInWords ? FindPhraseSplit(v) : -1;
        if (split == -1)
            return DeclinePhrase(v, caseCode, valueType, animacy);
        const std::size_t at = static_cast<std::size_t>(split);
        return DeclinePhrase(Slice(v, 0, at), caseCode, valueType, animacy) + Slice(v, at);
    }
    std::size_t end = length;
    while (end > 0 && v[end - 1] == L'.')
        --end;
    return TrimWhiteSpaceEnd(Slice(v, 0, end));
}

// A person's name: the initials after a surname (from `initialsSpace` on) stay as they are; a
// double surname declines part by part, a fixed first part (Тер-Петросян, Бонч-Бруевич) staying.
wxString DeclinePersonName(const wxString& name, NumberWordGender personGender,
                           FieldCaseCode caseCode, int initialsSpace)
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
        return DeclinePersonNamePart(v, personGender, caseCode) + initials;
    const std::size_t at = static_cast<std::size_t>(hyphen);
    const wxString head = Slice(v, 0, at);
    return (IsFixedSurnamePart(LowerWord(View(head)).View())
                ? head
                : DeclinePersonNamePart(head, personGender, caseCode)) +
           L"-" + DeclinePersonNamePart(Slice(v, at + 1), personGender, caseCode) + initials;
}

// A cleaned value (no double quotes, trimmed, 255 characters at most) declined.
wxString DeclineCleanedValue(wxString v, ValueType valueType, NumberWordGender personGender,
                             FieldCaseCode caseCode, Animacy animacy)
{
    if (std::optional<wxString> byParts =
            DeclineByItsParts(v, valueType, personGender, caseCode, animacy))
        return *byParts;
    int initialsSpace = wxNOT_FOUND;
    if (std::optional<wxString> dotted = DeclineEndingInADot(v, valueType, personGender, caseCode,
                                                             animacy, initialsSpace))
        return *dotted;
    if (CurrentLexicon().Has(WordClass::ShortWordThatStays, View(v)))
        return v;

    wxString tail;
    if (valueType != ValueType::NumberInWords) {
        const int split = FindPhraseSplit(v);
        if (split != -1 && !IsApposition(v, split)) {
            const std::size_t at = static_cast<std::size_t>(split);
            if (std::optional<wxString> joined =
                    DeclineAcrossAConjunction(v, at, valueType, personGender, caseCode, animacy))
                return *joined;
            if (std::optional<wxString> bracketed = DeclineWithAlternativeInBrackets(
                    v, at, valueType, personGender, caseCode, animacy))
                return *bracketed;
            tail = Slice(v, at);
            v = Slice(v, 0, at);
        }
    }
    if (valueType == ValueType::PersonName)
        return DeclinePersonName(v, personGender, caseCode, initialsSpace) + tail;
    return DeclinePhrase(v, caseCode, valueType, animacy) + tail;
}

} // namespace

wxString DeclineFieldValue(const wxString& value, ValueType valueType,
                           NumberWordGender personGender, FieldCaseCode caseCode,
                           Animacy animacy)
{
    wxString v = TrimWhiteSpace(value);
    // Double quotes around the whole value go; a name in quotes behind the words it names
    // (предприятие "Заря") keeps them, and stays as typed.
    if (!IsQuotedNameBehindWords(View(v)))
        v = TrimWhiteSpace(WithoutQuotes(v));
    if (v.length() > 255)
        return v;
    return PrintedOrTyped(v, DeclineCleanedValue(v, valueType, personGender, caseCode, animacy));
}

} // namespace varek
