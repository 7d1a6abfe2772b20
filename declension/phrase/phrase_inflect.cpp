// A phrase's words declined in turn (step 5 of phrase_pipeline.cpp): each word with the
// animacy of its head, an adverb in front of an adjective kept, a possessive in -ье, -ья agreed
// with its noun, numbers in words word by word.

// The word steps, in order, once step 3 has taken off what never changes and found the group's
// head:
//
// 1. DeclinePhrase walks the words left to right. For each word it decides the animacy the word
//    declines with (AnimacyInFrontOf): once a person is found the rest of the phrase agrees with
//    it; otherwise the head the remainder ends in is asked once (HeadAnimacy: the word engine,
//    then the noun's class - its list, the table of nouns, the dictionary's derived words - then
//    a noun whose own accusative is its genitive, then a noun in -а, -я behind a masculine
//    adjective). The accusative is the only case animacy changes, so only a person's adjectives
//    see it.
// 2. DeclinePhraseWord keeps an adverb in front of an adjective and agrees a possessive in
//    -ье, -ья with its noun; every other word goes to DeclineWordPreservingCase.
// 3. DeclineWordPreservingCase declines one typed word: a word in capitals, with a final dot, a
//    slash or a place on a river is taken whole (DeclineWordAsAWhole); a pronoun takes its own
//    forms (DeclineDeterminer); a compound declines as its parts say (DeclineCompound: two
//    plurals of the table of nouns, a noun behind a first part that stays, two nouns); any other
//    word declines by the rows, corrected by the table of nouns and the dictionary
//    (DeclineSingleWord).
// 4. Each form is checked against the dictionary (CheckedForm): a form that is no word, of a typed
//    word that is one, gives way to another spelling of it by sound, else to the typed word.
// 5. The form gets the typed capitals back (GiveTypedCapitals); the words are joined by single
//    spaces.
//
// Steps 3 to 5 are word_forms.cpp's, numbers in words phrase_counted.cpp's.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/phrase_head.h"
#include "declension/phrase/phrase_readings.h"
#include "declension/phrase/places.h"
#include "declension/phrase/word_forms.h"
#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/words/known_words.h"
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

namespace {

// Whether a word the tagged lexicons lack is one the spelling dictionary holds without endings,
// a loan that never changes (сомелье, кутюрье).
bool NeverChanges(const wxString& word, const DeclensionSources& sources)
{
    const bool spelling = sources.HasSpellingDictionary();
    if (!spelling)
        return false;
    const LowerText lower(View(word));
    const WordParse& parse = AnalyseWord(lower.View(), sources);
    return !parse.InDictionaries() && parse.SpellingEntryWithoutEndings();
}

// The form in a case of a possessive in -ин, -ын of a noun in -а, -я (папин, дядина, тётино,
// бабушкины), nullopt for any other word: its endings are a short adjective's in the nominative
// and a full one's in the other cases but the masculine's and neuter's genitive and dative.
std::optional<wxString> NounPossessiveForm(const wxString& word, FieldCaseCode caseCode,
                                           Animacy animacy, const DeclensionSources& sources)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const LowerText lower(View(word));
    const std::optional<NounPossessive> possessive = ReadNounPossessive(lower.View(), sources);
    if (!possessive || c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return std::nullopt;
    // Rows: masculine, feminine, neuter, plural; columns: genitive to prepositional, the
    // accusative of a thing (a person's is the genitive, but for the feminine).
    static constexpr std::wstring_view kEndings[4][5] = {
        {L"а", L"у", L"", L"ым", L"ом"},
        {L"ой", L"ой", L"у", L"ой", L"ой"},
        {L"а", L"у", L"о", L"ым", L"ом"},
        {L"ых", L"ым", L"ы", L"ыми", L"ых"},
    };
    std::size_t column =
        static_cast<std::size_t>(c) - static_cast<std::size_t>(GrammaticalCase::Genitive);
    if (c == GrammaticalCase::Accusative && animacy == Animacy::Animate && possessive->row != 1 &&
        possessive->row != 2)
        column = 0;
    std::wstring form(lower.View().substr(0, possessive->stem));
    form.append(kEndings[possessive->row][column]);
    return WithTypedLetters(View(word), wxString(form));
}

// One word of a phrase with the word after it: an adverb in front of an adjective stays, a
// possessive adjective in -ье, -ья, -ьи agrees with its noun, any other word is declined.
wxString DeclinePhraseWord(const wxString& word, std::wstring_view next, FieldCaseCode caseCode,
                           Animacy animacy, const DeclensionSources& sources)
{
    if (next.size() > 1 && !word.empty())
        if (std::optional<wxString> possessive =
                NounPossessiveForm(word, caseCode, animacy, sources))
            return *possessive;
    if (next.size() > 1 && !word.empty()) {
        // The endings the tests read are lower case whatever the first letter is.
        const std::wstring_view nextWord = next.substr(0, next.find(L' '));
        const GenderCode nextGender = AdjectiveGender(nextWord, sources);
        const wchar_t last = ToLowerChar(word.Last());
        if (nextGender != GenderCode::Unset || last == L'е' || last == L'я' || last == L'и') {
            const wxString lower = ToLower(word);
            // An adverb stands in front of an adjective, a possessive in front of its noun.
            if (nextGender != GenderCode::Unset && IsAdverbBefore(View(lower), nextWord, sources))
                return word;
            if (IsPossessiveAdjective(View(lower), sources) &&
                (nextGender == GenderCode::Unset ||
                 nextGender == AdjectiveGender(View(lower), sources))) {
                const wxString declined = DeclinePossessiveAdjective(lower, caseCode, animacy);
                return IsUpperLetter(word[0]) ? CapitalizeFirst(declined) : declined;
            }
        }
    }
    return DeclineWordPreservingCase(word, caseCode, animacy, FormCheck::Dictionary, sources);
}

// Whether the lexicon's form (lower case, е for ё) is the lower-case typed word.
bool IsTypedWord(const wxString& form, std::wstring_view lower)
{
    if (form.length() != lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (form[i] != lower[i] && !(form[i] == L'е' && lower[i] == L'ё'))
            return false;
    }
    return true;
}

// The form with the typed ё: where the dictionary knows it so spelt, else in the stem alone
// (зелёного, but своего of своё, whose ё is its ending's).
wxString TypedYoOfTheStem(std::wstring_view lower, const wxString& form,
                          const DeclensionSources& sources)
{
    if (sources.HasSpellingDictionary())
        return WithTypedYo(lower, form, sources);
    const std::size_t stem = lower.size() > 2 ? lower.size() - 2 : 0;
    return WithYoInPlace(lower.substr(0, stem), form);
}

// A word in front of a head the tagged lexicon reads (`start` is where it stands in the
// phrase): a modifier's form of its lemma and tags in the head's gender, number and animacy,
// checked by the dictionary; a particle between agreeing words as typed. nullopt for the rules.
std::optional<wxString> FormInFrontOfTheHead(const PhraseReading& read, std::size_t start,
                                             const wxString& typed, FieldCaseCode caseCode,
                                             Animacy animacy, const DeclensionSources& sources)
{
    if (!read.head || !sources.HasDictionaries())
        return std::nullopt;
    const auto word = std::find_if(read.words.begin(), read.words.begin() + *read.head,
                                   [start](const AnalysedWord& w) { return w.start == start; });
    if (word == read.words.begin() + *read.head || word->length != typed.length())
        return std::nullopt;
    if (word->role == WordRole::Stays)
        return typed;
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    // A word in capitals is taken whole, as its head is (DeclineWordPreservingCase).
    const std::wstring_view view = View(typed);
    if (view.size() > 1 && std::all_of(view.begin(), view.end(), IsUpperLetter))
        return std::nullopt;
    if (word->role != WordRole::Modifier || word->byTheRules || c < GrammaticalCase::Genitive ||
        c > GrammaticalCase::Prepositional || typed.Find(L'-') != wxNOT_FOUND)
        return std::nullopt;
    const LowerText lower(View(typed));
    // A pronoun of the word file has its forms there with the ё the lexicon writes as е (всём).
    if (AnalyseWord(lower.View(), sources).ClassForm(WordClass::Determiner, c))
        return std::nullopt;
    std::optional<wxString> form = AgreeingForm(lower.View(), *word, c, animacy, sources);
    // A modifier's oblique case but the accusative never is its nominative: the lexicon's
    // answer is then no form of it, and the rules decide.
    if (!form || (c != GrammaticalCase::Accusative && IsTypedWord(*form, lower.View())))
        return std::nullopt;
    if (IsTypedWord(*form, lower.View()))
        return typed;
    CheckForm(lower.View(), *form, caseCode, sources);
    return WithTypedLetters(View(typed), TypedYoOfTheStem(lower.View(), *form, sources));
}

// Whether the last word of a phrase, `rest`, is an adjective after its noun `current` (раздел
// второй): it takes the noun's animacy and stands for no person of its own.
bool EndsInAnAdjectiveAfterItsNoun(const wxString& current, std::wstring_view rest,
                                   bool opensThePhrase, const DeclensionSources& sources)
{
    if (rest.find(L' ') != std::wstring_view::npos ||
        AdjectiveGender(rest, sources) == GenderCode::Unset)
        return false;
    return IsAdjectiveAfterItsNoun(View(ToLower(current)), View(ToLower(ToWxString(rest))), true,
                                   sources, opensThePhrase);
}

// Whether the last word of `whole`, from `lastStart` on, of an adjective's ending, is a noun
// the tagged lexicon lacks standing behind an adjective that needs a head (Новый Уренгой): no
// source knows it as an adjective, so it is the head, never an adjective agreeing with them.
bool IsUnknownHeadBehindAdjectives(std::wstring_view whole, std::size_t lastStart,
                                   const DeclensionSources& sources)
{
    const std::wstring_view last = whole.substr(lastStart);
    if (!sources.HasDictionaries() || AdjectiveGender(last, sources) == GenderCode::Unset ||
        AnalyseWord(last, sources).InDictionaries())
        return false;
    // The dictionary knows a real adjective's genitive (not Уренгого).
    if (sources.HasSpellingDictionary()) {
        GenderCode gender = GenderCode::Unset;
        Animacy animacy = Animacy::Inanimate;
        const wxString genitive = DeclineWord(ToLower(ToWxString(last)), FieldCaseCode::Genitive,
                                              gender, animacy, sources);
        if (AnalyseWord(View(genitive), sources).Spelled())
            return false;
    }
    // The word in front of it is an adjective that needs a head (Новый, город Новый).
    if (lastStart < 2)
        return false;
    const std::size_t before = whole.rfind(L' ', lastStart - 2);
    const std::size_t start = before == std::wstring_view::npos ? 0 : before + 1;
    return AdjectiveGender(whole.substr(start, lastStart - 1 - start), sources) !=
           GenderCode::Unset;
}

// The head noun the lexicon lacks (IsUnknownHeadBehindAdjectives) checked by the
// dictionary; nullopt where that gives it no noun's form (an adjective's, or the typed word
// back: a nominative, an inanimate's accusative), and the phrase then stays as typed.
std::optional<wxString> UnknownHeadForm(const wxString& last, FieldCaseCode caseCode,
                                        Animacy animacy, const DeclensionSources& sources)
{
    const wxString form =
        DeclineWordPreservingCase(last, caseCode, animacy, FormCheck::Dictionary, sources);
    if (form == last)
        return std::nullopt;
    GenderCode gender = GenderCode::Unset;
    Animacy own = animacy;
    const wxString lower = ToLower(last);
    if (ToLower(form) == DeclineWord(lower, caseCode, gender, own, sources))
        return std::nullopt;
    return form;
}

// A phrase of more than one word (`space` is where its first word ends), word by word. The
// text is built in the string returned (one variable returned: no copy on the way out).
wxString DeclineWords(const wxString& phrase, std::size_t space, FieldCaseCode caseCode,
                      bool numerals, Animacy animacy, const DeclensionSources& sources)
{
    const std::wstring_view whole = View(phrase);
    const std::shared_ptr<const PhraseReading> read =
        numerals ? nullptr : ReadPhrase(whole, sources);
    Animacy a = animacy;
    Animacy found = Animacy::Inanimate;
    std::optional<Animacy> head;
    wxString result;
    result.reserve(phrase.length() + 16);
    // The word being declined and the words behind it, as views into the phrase.
    std::wstring_view rest = whole;
    std::wstring_view previous;
    bool adjectiveAfterNoun = false;
    while (space != std::wstring_view::npos) {
        const std::wstring_view currentView = Trimmed(rest.substr(0, space));
        const wchar_t* const currentStart = currentView.data();
        const wxString current = ToWxString(currentView);
        const std::wstring_view inFront = previous;
        previous = currentView;
        rest = Trimmed(rest.substr(space + 1));
        adjectiveAfterNoun = !numerals && EndsInAnAdjectiveAfterItsNoun(current, rest, inFront.empty(), sources);
        if (numerals) {
            result += DeclineNumeralWord(current, caseCode, sources);
        } else {
            a = AnimacyInFrontOf(current, rest, adjectiveAfterNoun, caseCode, a, found, head,
                                 sources);
            const std::size_t start = static_cast<std::size_t>(currentStart - whole.data());
            // The head in front of the words the split cut off to their first letter: a loan
            // that never changes stays there as it does at the end.
            const bool cutOffHead = rest.size() <= 1 || (rest.size() == 2 && rest[1] == L'.');
            if (std::optional<wxString> agreeing =
                    FormInFrontOfTheHead(*read, start, current, caseCode, a, sources))
                result += *agreeing;
            else if (cutOffHead &&
                     (NeverChanges(current, sources) ||
                      IsLoanBehindAMasculine(inFront, LowerText(View(current)).View(), sources)))
                result += current;
            else
                result += DeclinePhraseWord(current, rest, caseCode, a, sources);
            if (a == Animacy::Animate)
                found = Animacy::Animate;
        }
        result += L' ';
        space = rest.find(L' ');
        if (space == std::wstring_view::npos)
            break;
        if (a == Animacy::Animate)
            found = Animacy::Animate;
        else if (found == Animacy::Animate)
            a = Animacy::Animate;
    }
    // The last word appended to the text built so far, whose room was reserved: no new copy.
    const wxString last = ToWxString(rest);
    if (numerals) {
        result += DeclineNumeralWord(last, caseCode, sources);
        return result;
    }
    if (found == Animacy::Animate || (!adjectiveAfterNoun && NamesPerson(View(last), sources)))
        a = Animacy::Animate;
    if (IsUnknownHeadBehindAdjectives(whole, static_cast<std::size_t>(rest.data() - whole.data()),
                                      sources)) {
        const std::optional<wxString> head = UnknownHeadForm(last, caseCode, a, sources);
        if (!head)
            return phrase;
        result += *head;
        return result;
    }
    result += NeverChanges(last, sources) ||
                      IsLoanBehindAMasculine(previous, LowerText(View(last)).View(), sources)
                  ? last
                  : DeclineWordPreservingCase(last, caseCode, a, FormCheck::Dictionary, sources);
    return result;
}

} // namespace

} // namespace declension

wxString DeclinePhrase(const wxString& phrase, FieldCaseCode caseCode, ValueType valueType,
                       Animacy animacy)
{
    return DeclinePhrase(phrase, caseCode, valueType, animacy, DeclensionSources::Installed());
}

wxString DeclinePhrase(const wxString& phrase, FieldCaseCode caseCode, ValueType valueType,
                       Animacy animacy, const DeclensionSources& sources)
{
    const bool numerals = valueType == ValueType::NumberInWords;
    const std::size_t space = View(phrase).find(L' ');
    if (space != std::wstring_view::npos)
        return DeclineWords(phrase, space, caseCode, numerals, animacy, sources);
    // A number word typed alone takes the word file's forms, which may change its stem
    // (полтора: полутора); тысяча and миллион decline as the nouns they are.
    const LowerText lower(View(phrase));
    const WordParse& word = AnalyseWord(lower.View(), sources);
    if (numerals || (word.IsOf(WordClass::Numeral) && !word.IsOf(WordClass::NumeralNoun)))
        return DeclineNumeralWord(phrase, caseCode, sources);
    if (NeverChanges(phrase, sources))
        return phrase;
    return DeclineWordPreservingCase(
        phrase, caseCode, NamesPerson(View(phrase), sources) ? Animacy::Animate : animacy,
        FormCheck::Dictionary, sources);
}

} // namespace varek
