// The word steps of the declension: the words of one group of a phrase declined in step 5 of
// the pipeline (phrase_pipeline.cpp, whose opening comment gives all seven steps), once step 3
// has taken off what never changes and found the group's head. In order:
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
// Numbers in words (DeclineNumeralWord, DeclineCountedPhrase) and the search for a name at the
// end of a phrase (FindPersonNameAtEnd) follow.

#include "declension/declension.h"
#include "declension/engine.h"
#include "declension/lexicon.h"
#include "declension/name_rules.h"
#include "declension/noun_table.h"
#include "declension/places.h"
#include "declension/text_utils.h"
#include "declension/word_classes.h"
#include "declension/word_list.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace {

// The closed classes of words: a look-up in the lexicon.
bool IsOfClass(WordClass wordClass, std::wstring_view lower)
{
    return CurrentLexicon().Has(wordClass, lower);
}

wxString ToWxString(std::wstring_view chars)
{
    return wxString(chars.data(), chars.size());
}

// The form to print of a typed word the rules declined, by the dictionary: of a noun in -ь the
// gender it knows, then another spelling or the typed word where the form is no word.
wxString CheckedForm(std::wstring_view typed, const wxString& declined, FieldCaseCode caseCode)
{
    const RussianWordList* list = CurrentRussianWordList();
    if (list == nullptr)
        return declined;
    // A word the dictionary spells out form by form (ёж: ежа, ежом; клёст: клеста) has its ё
    // only under the stress, which its other cases move to the ending.
    if (typed.find(L'ё') != std::wstring_view::npos && list->IsEntryWithoutEndings(typed)) {
        wxString plain = declined;
        plain.Replace(L"ё", L"е");
        if (plain != declined && !list->IsEntry(View(declined)) && list->IsEntry(View(plain)))
            return plain;
    }
    if (std::optional<wxString> form =
            SoftSignGenderForm(typed, declined, caseCode, IsInstalledWord))
        return *form;
    return CheckDeclinedForm(typed, declined, caseCode, SpellingAlternative);
}

// First parts of compounds that qualify the noun behind them and never decline themselves
// ("интернет-магазин", "пресс-служба"), of place names too ("Санкт-Петербург").
bool IsFixedCompoundHead(std::wstring_view lowerHead)
{
    return IsOfClass(WordClass::FixedCompoundHead, lowerHead);
}

// First parts that stand only in front of a person (экс-коуч, вице-мэр).
bool IsPersonOnlyHead(std::wstring_view lowerHead)
{
    return IsOfClass(WordClass::PersonOnlyHead, lowerHead);
}

// A loan noun in -мен, the English "-man", names a person: its first part is a fixed one or,
// by the dictionary, a word of its own (шоумен, шоу-мен, бизнесмен, спортсмен, конгрессмен);
// домен, феномен and обмен have no such part.
bool IsLoanManNoun(std::wstring_view lower)
{
    if (!EndsWith(lower, L"мен"sv))
        return false;
    std::wstring_view first = lower.substr(0, lower.size() - 3);
    if (first.ends_with(L'-'))
        first.remove_suffix(1);
    if (IsFixedCompoundHead(first))
        return true;
    const RussianWordList* list = CurrentRussianWordList();
    if (list == nullptr || first.size() < 5)
        return false;
    return list->IsEntry(first) ||
           (first.ends_with(L'с') && list->IsEntry(first.substr(0, first.size() - 1)));
}

// An agent noun in -чик after д, т, з, с, ж names who does what its verb says (докладчик,
// закладчик, перебежчик), while the -чик of a diminutive follows н, р, л (стаканчик). A compound
// behind a first part in a linking vowel (трубоукладчик, асфальтоукладчик) is more often a
// machine, and keeps what the rows say.
bool IsVerbAgentInChik(std::wstring_view lower)
{
    if (lower.size() < 7 ||
        !EndsWithAny(lower, {L"дчик"sv, L"тчик"sv, L"зчик"sv, L"счик"sv, L"жчик"sv}))
        return false;
    const RussianWordList* list = CurrentRussianWordList();
    for (std::size_t start = 4; list != nullptr && start + 6 <= lower.size(); ++start) {
        if (std::wstring_view(L"оеа").find(lower[start - 1]) != std::wstring_view::npos &&
            list->IsEntry(lower.substr(start)))
            return false;
    }
    return true;
}

// A plural whose singular the dictionary has and the rows know as a person's (соседи: сосед,
// матери: мать) is a person's: true. nullopt where no such singular tells.
std::optional<bool> PluralOfAPersonByItsSingular(std::wstring_view lowerPlural)
{
    const RussianWordList* list = CurrentRussianWordList();
    if (list == nullptr || lowerPlural.size() < 5)
        return std::nullopt;
    const std::wstring_view stem = lowerPlural.substr(0, lowerPlural.size() - 1);
    for (const std::wstring_view ending : {L""sv, L"ь"sv, L"а"sv, L"я"sv, L"й"sv}) {
        std::wstring singular(stem);
        singular.append(ending);
        if (!list->IsEntry(singular))
            continue;
        GenderCode gender = GenderCode::Unset;
        Animacy animacy = Animacy::Inanimate;
        const wxString text(singular.data(), singular.size());
        if (DeclineWord(text, FieldCaseCode::Genitive, gender, animacy) == text ||
            gender == GenderCode::Unset || gender == GenderCode::Plural)
            continue;
        return animacy == Animacy::Animate ? std::optional<bool>(true) : std::nullopt;
    }
    return std::nullopt;
}

// The singular of an agent noun's plural whose class tells a person from a thing (принтеры,
// водители, работники, шоумены); nullopt for other plurals.
std::optional<std::wstring> SingularOfAgentPlural(std::wstring_view lowerPlural)
{
    if (EndsWith(lowerPlural, L"тели"sv))
        return std::wstring(lowerPlural.substr(0, lowerPlural.size() - 1)) + L'ь';
    if (EndsWithAny(lowerPlural, {L"ники"sv, L"еры"sv, L"оры"sv, L"ёры"sv, L"мены"sv}))
        return std::wstring(lowerPlural.substr(0, lowerPlural.size() - 1));
    return std::nullopt;
}

// What the table of nouns says of a word: a person (true), a thing (false); nullopt where it
// has no such noun or its nouns of that spelling differ.
std::optional<bool> PersonByNounTable(std::wstring_view word)
{
    const RussianNounTable* nouns = CurrentRussianNounTable();
    if (nouns == nullptr)
        return std::nullopt;
    const NounReadings readings = nouns->Readings(word);
    NounAnimacy animacy = readings.singular;
    if (animacy == NounAnimacy::Unknown)
        animacy = readings.plural;
    else if (readings.plural != NounAnimacy::Unknown && readings.plural != animacy)
        return std::nullopt;
    if (animacy == NounAnimacy::Person)
        return true;
    if (animacy == NounAnimacy::Thing)
        return false;
    return std::nullopt;
}

// Whether the list of persons, or a person's feminine the dictionary derives from a noun, makes
// it a person where the table of nouns says a thing: the table keeps one sense of some words of
// two (дворник, the wiper, and a yard keeper).
bool PersonByItsDerivatives(std::wstring_view lower)
{
    const std::optional<std::wstring> singular = SingularOfAgentPlural(lower);
    const std::wstring_view noun = singular ? std::wstring_view(*singular) : lower;
    return IsListedPersonNoun(noun) || (CurrentRussianWordList() != nullptr &&
                                        DerivesAFeminineOfAPerson(noun, IsInstalledWord));
}

// Whether a noun names a person (true) or a thing (false) by its class where the classifiers'
// rows tell otherwise or nothing; only the accusative asks. The table of nouns tells first; a
// thing by the table stays a person where what the dictionary derives makes one. Then a loan
// in -мен is a person; of a noun in -ер, -ор, -ёр, -тель, -ник, what the dictionary derives
// from it tells, where a list is installed. A person by a stressed -ёр stays one (сапёр,
// гравёр), and so does a noun listed as a person.
std::optional<bool> PersonByWordClass(std::wstring_view word, FieldCaseCode caseCode)
{
    if (ToGrammaticalCase(caseCode) != GrammaticalCase::Accusative)
        return std::nullopt;
    if (const std::optional<bool> person = PersonByNounTable(word)) {
        const LowerText lower(word);
        if (*person || !PersonByItsDerivatives(lower.View()))
            return person;
    }
    if (word.size() < 5)
        return std::nullopt;
    const wchar_t last = ToLowerChar(word.back());
    if (last == L'ы' || last == L'и') {
        // A plural tells as its singular does (принтеры, водители, работники, шоумены).
        const LowerText lower(word);
        const std::wstring_view view = lower.View();
        if (const std::optional<std::wstring> singular = SingularOfAgentPlural(view))
            return PersonByWordClass(*singular, caseCode);
        return PluralOfAPersonByItsSingular(view);
    }
    if (last != L'р' && last != L'ь' && last != L'к' && last != L'н')
        return std::nullopt;
    const LowerText lowered(word); // a string is made only for the word engine below
    const std::wstring_view view = lowered.View();
    if (IsLoanManNoun(view) || IsVerbAgentInChik(view))
        return true;
    if (CurrentRussianWordList() == nullptr || !IsAgentNounOfDerivedKind(view))
        return std::nullopt;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString lower(view.data(), view.size());
    const bool known = DeclineWord(lower, FieldCaseCode::Genitive, gender, animacy) != lower ||
                       gender != GenderCode::Unset;
    const std::optional<bool> person = AgentNounIsPerson(view, IsInstalledWord);
    if (!known || !person || *person == (animacy == Animacy::Animate))
        return person;
    if (!*person && (IsListedPersonNoun(view) || IsStressedYoNoun(view, IsInstalledWord)))
        return std::nullopt;
    return person;
}

// First parts that stay in front of a person: ranks and titles (генерал-майор, вице-президент);
// the noun behind them declines by itself.
bool IsFixedPersonHead(std::wstring_view lowerHead)
{
    return IsOfClass(WordClass::FixedPersonHead, lowerHead);
}

// A noun in a stressed -ёж, -ёш (платёж, рубёж, ёрш) is stressed on the ending in its other
// cases, where the ё of its last syllable is е (платежа, ершом).
void SpellEndStress(const wxString& word, wxString& declined)
{
    const std::wstring_view w = View(word);
    if (w.size() < 2 || (w.back() != L'ж' && w.back() != L'ш') || declined == word)
        return;
    const std::size_t yo = w.rfind(L'ё');
    if (yo == std::wstring_view::npos ||
        w.find_first_of(L"аеиоуыэюя", yo + 1) != std::wstring_view::npos ||
        declined.length() <= yo || declined[yo] != L'ё')
        return;
    declined[yo] = L'е';
}

wxString DeclineNounForm(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                         Animacy& animacy);

// A noun by the word engine, or, where no classifier knows it and it ends in a consonant, as a
// masculine noun ("коуч", "копирайтер", "сайт"); the gender cell is then masculine.
wxString DeclineNoun(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy)
{
    wxString declined = DeclineNounForm(word, caseCode, gender, animacy);
    SpellEndStress(word, declined);
    return declined;
}

// A noun the rows leave as typed without a gender: its form put in `declined`, by the
// е-spelling of a word with ё, else as a masculine, feminine or neuter noun no classifier knows;
// false where none of them declines it.
bool DeclineNounTheRowsMiss(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                            Animacy& animacy, wxString& declined)
{
    const RussianWordList* list = CurrentRussianWordList();
    if (list != nullptr && word.Find(L'ё') != wxNOT_FOUND) {
        // The rows spell most words with е (нёбо as небо): the е-spelling's form, with the ё
        // back where the form keeps the typed letters (нёба), where the dictionary knows it.
        wxString plain = word;
        plain.Replace(L"ё", L"е");
        Animacy plainAnimacy = animacy;
        GenderCode plainGender = GenderCode::Unset;
        wxString form = DeclineWord(plain, caseCode, plainGender, plainAnimacy);
        for (std::size_t i = 0; i < std::min(form.length(), word.length()); ++i) {
            if (word[i] == L'ё' && form[i] == L'е' && Slice(form, 0, i) == Slice(word, 0, i))
                form[i] = L'ё';
        }
        if ((form != word || plainGender != GenderCode::Unset) && list->Knows(View(form))) {
            gender = plainGender;
            animacy = plainAnimacy;
            declined.swap(form);
            return true;
        }
    }
    if (std::optional<wxString> form = DeclineUnknownMasculine(word, caseCode, animacy)) {
        gender = GenderCode::Masculine;
        declined.swap(*form);
        return true;
    }
    if (list == nullptr)
        return false;
    if (std::optional<wxString> form = DeclineUnknownFeminine(word, caseCode, animacy, *list)) {
        gender = GenderCode::Feminine;
        declined.swap(*form);
        return true;
    }
    if (std::optional<wxString> form = DeclineUnknownNeuter(word, caseCode, *list)) {
        gender = GenderCode::Neuter;
        declined.swap(*form);
        return true;
    }
    return false;
}

// The noun's form is built in the string returned (one return: no copy on the way out).
wxString DeclineNounForm(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                         Animacy& animacy)
{
    const GenderCode before = gender;
    gender = GenderCode::Unset;
    wxString declined = DeclineWord(word, caseCode, gender, animacy);
    const bool missed = declined == word && gender == GenderCode::Unset &&
                        DeclineNounTheRowsMiss(word, caseCode, gender, animacy, declined);
    if (!missed && gender == GenderCode::Unset)
        gender = before;
    return declined;
}

// A dictionary noun the rows take for another declension than the dictionary holds it in
// (полоса as a plural, исток with a fleeting о) or leave as typed (петля, шампунь): its regular
// declension's form, where the dictionary knows all that declension's forms of it.
std::optional<wxString> RegularWhereTheRowsMiss(const wxString& lower, const wxString& declined,
                                                FieldCaseCode caseCode)
{
    const RussianWordList* list = CurrentRussianWordList();
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (list == nullptr || c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return std::nullopt;
    // A value is mostly asked in several cases one after another: the verdicts on the last few
    // words are kept.
    struct Verdict {
        const RussianWordList* list = nullptr;
        wxString word;
        bool rowsMiss = false;
    };
    thread_local std::array<Verdict, 8> kept;
    thread_local std::size_t next = 0;
    auto found = std::find_if(kept.begin(), kept.end(),
                              [&](const Verdict& v) { return v.list == list && v.word == lower; });
    if (found == kept.end()) {
        found = kept.begin() + static_cast<std::ptrdiff_t>(next);
        next = (next + 1) % kept.size();
        found->list = list;
        found->word = lower;
        found->rowsMiss = false;
        if (list->IsEntry(View(lower))) {
            wxString genitive = declined;
            if (c != GrammaticalCase::Genitive) {
                GenderCode gender = GenderCode::Unset;
                Animacy animacy = Animacy::Inanimate;
                genitive = DeclineNoun(lower, FieldCaseCode::Genitive, gender, animacy);
            }
            found->rowsMiss = genitive == lower || !list->Knows(View(genitive));
        }
    }
    if (!found->rowsMiss)
        return std::nullopt;
    return RegularDeclensionForm(View(lower), caseCode, *list);
}

// The form the table of nouns gives, with the ё of the typed word where the dictionary knows
// it so spelt (сёстры: сёстрам, сестёр); the table mostly writes е.
wxString WithTypedYo(std::wstring_view typed, const wxString& form)
{
    if (typed.find(L'ё') == std::wstring_view::npos || form.Find(L'ё') != wxNOT_FOUND)
        return form;
    const std::size_t same = std::min(typed.size(), form.length());
    wxString candidate = form;
    for (std::size_t i = 0; i < same; ++i) {
        if (typed[i] == L'ё' && candidate[i] == L'е')
            candidate[i] = L'ё';
    }
    if (candidate != form && IsInstalledWord(View(candidate)))
        return candidate;
    // The stress moved (сестёр): the one е the dictionary knows as ё.
    for (std::size_t i = 0; i < form.length(); ++i) {
        if (form[i] != L'е')
            continue;
        candidate = form;
        candidate[i] = L'ё';
        if (IsInstalledWord(View(candidate)))
            return candidate;
    }
    return form;
}

// A nominative plural the table of nouns holds, and no singular of that spelling (обмороки,
// укрытия, письма): its form in the case from the table, where the rows take some for other
// words (обморок, укрытию). The accusative is the genitive of persons, the nominative of things.
std::optional<wxString> PluralByNounTable(const wxString& lower, FieldCaseCode caseCode,
                                          GenderCode& gender)
{
    const RussianNounTable* nouns = CurrentRussianNounTable();
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    // A nominative plural ends in -ы, -и, -а, -я: other words are told without a look-up.
    if (nouns == nullptr || c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional ||
        lower.empty() || std::wstring_view(L"ыиая").find(lower.Last()) == std::wstring_view::npos)
        return std::nullopt;
    const NounReadings readings = nouns->Readings(View(lower));
    if (readings.plural == NounAnimacy::Unknown || readings.singular != NounAnimacy::Unknown)
        return std::nullopt;
    const std::optional<PluralForms> forms = nouns->PluralOf(View(lower));
    if (!forms)
        return std::nullopt;
    const wxString* form = nullptr;
    switch (c) {
    case GrammaticalCase::Genitive:
        form = &forms->genitive;
        break;
    case GrammaticalCase::Dative:
        form = &forms->dative;
        break;
    case GrammaticalCase::Accusative: {
        // As the adjectives in front of it take it (новых дворников: the table's wiper is a
        // thing, the person's feminine makes it a person).
        const std::optional<bool> person = PersonByWordClass(View(lower), caseCode);
        if (!person)
            return std::nullopt;
        form = *person ? &forms->genitive : &lower;
        break;
    }
    case GrammaticalCase::Instrumental:
        form = &forms->instrumental;
        break;
    default:
        form = &forms->prepositional;
        break;
    }
    gender = GenderCode::Plural;
    return WithTypedYo(View(lower), *form);
}

// A compound of two plurals the table of nouns holds (водители-экспедиторы, вагоны-рестораны):
// each part in the case, in the accusative as the first part's animacy makes it.
std::optional<wxString> PluralCompoundByNounTable(const wxString& lower, std::size_t hyphen,
                                                  FieldCaseCode caseCode)
{
    const wxString head = Slice(lower, 0, hyphen);
    const wxString tail = Slice(lower, hyphen + 1);
    if (head.empty() || tail.empty() || tail.Find(L'-') != wxNOT_FOUND)
        return std::nullopt;
    FieldCaseCode asked = caseCode;
    if (ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative) {
        GenderCode gender = GenderCode::Unset;
        const std::optional<wxString> headForm = PluralByNounTable(head, caseCode, gender);
        if (!headForm)
            return std::nullopt;
        if (*headForm == head) // things: the nominative, where the second part is a plural too
            return PluralByNounTable(tail, FieldCaseCode::Genitive, gender) ? std::optional(lower)
                                                                            : std::nullopt;
        asked = FieldCaseCode::Genitive;
    }
    GenderCode gender = GenderCode::Unset;
    const std::optional<wxString> headForm = PluralByNounTable(head, asked, gender);
    const std::optional<wxString> tailForm =
        headForm ? PluralByNounTable(tail, asked, gender) : std::nullopt;
    if (!tailForm)
        return std::nullopt;
    return *headForm + L"-" + *tailForm;
}

// A name in -ия written with a capital that the dictionary does not know (Алания, Рутения) is a
// feminine singular, as the names of lands are, not a plural of a noun in -ие.
std::optional<wxString> ProperNameInIya(const wxString& lower, bool capital, FieldCaseCode caseCode)
{
    const RussianWordList* list = CurrentRussianWordList();
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (!capital || list == nullptr || lower.length() < 4 || !View(lower).ends_with(L"ия"sv) ||
        list->Knows(View(lower)) || c < GrammaticalCase::Genitive ||
        c > GrammaticalCase::Prepositional)
        return std::nullopt;
    constexpr std::wstring_view kEndings[] = {L"ии"sv, L"ии"sv, L"ию"sv, L"ией"sv, L"ии"sv};
    const std::wstring_view ending =
        kEndings[static_cast<std::size_t>(c) - static_cast<std::size_t>(GrammaticalCase::Genitive)];
    return Slice(lower, 0, lower.length() - 2) + wxString(ending.data(), ending.size());
}

// The accusative of a noun whose animacy its class tells: a thing's is its nominative, a
// person's its genitive. A noun in -а, -я has an accusative of its own (книгу, судью), and a
// feminine in -ь, whose genitive is in -и, its nominative, a person's too (мать, дочь).
// `declined` is the form the rows gave and receives the one to print (no copy where it stays).
void TakeAccusativeByWordClass(const wxString& lowerWord, wxString& declined,
                               FieldCaseCode caseCode, GenderCode& gender)
{
    const std::optional<bool> person = PersonByWordClass(View(lowerWord), caseCode);
    const std::wstring_view word = View(lowerWord);
    if (!person || word.ends_with(L'а') || word.ends_with(L'я'))
        return;
    if (!*person) {
        declined = lowerWord;
        return;
    }
    if (declined != lowerWord && IsInstalledWord(View(declined)))
        return;
    // The genitive, in the gender the dictionary knows (свидетеля, not свидетели).
    Animacy animacy = Animacy::Animate;
    wxString genitive = DeclineNoun(lowerWord, FieldCaseCode::Genitive, gender, animacy);
    genitive = genitive == lowerWord // a noun the rows miss (окунь): its genitive as the field's
                   ? DeclineWordPreservingCase(lowerWord, FieldCaseCode::Genitive, Animacy::Animate)
                   : CheckedForm(View(lowerWord), genitive, FieldCaseCode::Genitive);
    if (word.ends_with(L'ь') && View(genitive).ends_with(L'и'))
        return;
    declined.swap(genitive);
}

// The form the dictionary lets print (CheckedForm), put in place of `declined`.
void CheckForm(std::wstring_view typed, wxString& declined, FieldCaseCode caseCode)
{
    wxString checked = CheckedForm(typed, declined, caseCode);
    declined.swap(checked);
}

// Whether a word declines as a noun of one gender: it changes in the genitive and tells its
// gender.
bool DeclinesAsNoun(std::wstring_view word)
{
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString text(word.data(), word.size());
    return DeclineNoun(text, FieldCaseCode::Genitive, gender, animacy) != text &&
           (gender == GenderCode::Masculine || gender == GenderCode::Feminine ||
            gender == GenderCode::Neuter);
}

// A compound of two nouns declines both (вагон-ресторан -> вагона-ресторана, кресло-кровать ->
// кресла-кровати, водитель-экспедитор), unless its first part is a fixed one (вице-, шеф-,
// интернет-, бизнес-), its second is an adjective (научно-технический) or does not decline
// (ток-шоу).
bool HasDecliningHead(std::wstring_view lower, std::size_t hyphen)
{
    const std::wstring_view head = lower.substr(0, hyphen);
    if (IsOfClass(WordClass::DecliningCompoundHead, head))
        return true;
    const std::wstring_view tail = lower.substr(hyphen + 1);
    // An adjective's first part ends in its linking vowel: научно-технический, северо-западный.
    const bool adjective = (head.ends_with(L'о') || head.ends_with(L'е')) &&
                           AdjectiveGender(tail) != GenderCode::Unset;
    // An adjective made of a two-part name (нарьян-марский of Нарьян-Мар) declines as one word;
    // a noun with an adjective of its own behind it (петропавловск-камчатский) declines both.
    // The dictionary knows the adjectives that stand on their own; without it, such a noun is
    // a town's name, which ends as towns' names do.
    if (AdjectiveGender(tail) != GenderCode::Unset) {
        const RussianWordList* list = CurrentRussianWordList();
        if (list != nullptr ? !list->Knows(tail) : !HasTownNameEnding(head))
            return false;
    }
    if (IsFixedPersonHead(head) || head.size() < 3 || tail.find(L'-') != std::wstring_view::npos ||
        IsFixedCompoundHead(head) || adjective)
        return false;
    return DeclinesAsNoun(head) && DeclinesAsNoun(tail);
}

// A masculine noun of a thing in front of a loan agent noun in -ер is what the agent works on,
// in the English order (офис-менеджер, контент-менеджер, сервис-инженер): it stays. A thing in
// apposition to an agent comes with other agents (завод-изготовитель, банк-кредитор,
// город-миллионер).
bool IsThingBeforeLoanAgent(std::wstring_view head, std::wstring_view tail)
{
    if (tail.size() < 5 || !EndsWith(tail, L"ер"sv) || EndsWith(tail, L"онер"sv))
        return false;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString agent(tail.data(), tail.size());
    DeclineNoun(agent, FieldCaseCode::Genitive, gender, animacy);
    if (animacy != Animacy::Animate)
        return false; // two things: вагон-контейнер
    gender = GenderCode::Unset;
    animacy = Animacy::Inanimate;
    const wxString text(head.data(), head.size());
    return DeclineNoun(text, FieldCaseCode::Genitive, gender, animacy) != text &&
           gender == GenderCode::Masculine && animacy == Animacy::Inanimate;
}

// Whether a short first part is a noun in apposition with the noun behind it, which declines
// with it (кит-убийца, бал-маскарад, лук-порей, дом-музей, вор-рецидивист), rather than a
// clipped adjective (тур-агент, ген-директор, мед-сестра, жар-птица, сон-трава, тех-паспорт): a
// dictionary entry that declines into a dictionary form as a noun of the tail's gender and is
// no thing in front of a person (where clipped adjectives stand); a masculine person takes a
// person of common gender in -а (кит-убийца).
bool IsNounInApposition(std::wstring_view head, std::wstring_view tail, const RussianWordList& list)
{
    if (!list.IsEntry(head))
        return false;
    GenderCode headGender = GenderCode::Unset;
    GenderCode tailGender = GenderCode::Unset;
    Animacy headAnimacy = Animacy::Inanimate;
    Animacy tailAnimacy = Animacy::Inanimate;
    const wxString headText(head.data(), head.size());
    const wxString tailText(tail.data(), tail.size());
    const wxString headGenitive =
        DeclineNoun(headText, FieldCaseCode::Genitive, headGender, headAnimacy);
    if (headGenitive == headText || !list.Knows(View(headGenitive)) ||
        DeclineNoun(tailText, FieldCaseCode::Genitive, tailGender, tailAnimacy) == tailText ||
        (headAnimacy != Animacy::Animate && tailAnimacy == Animacy::Animate))
        return false;
    return headGender == tailGender || (headGender == GenderCode::Masculine && headAnimacy == Animacy::Animate &&
                                        tailAnimacy == Animacy::Animate && tail.ends_with(L'а'));
}

// A first part that never changes in front of the noun it qualifies: a fixed rank or qualifier
// (вице-, шеф-, интернет-, бизнес-), or an indeclinable loan ending in a vowel (кафе-бар,
// шоу-программа, мини-отель, радио-час, эко-отель), which no noun rule declines. A declining
// noun in -о, -е (кресло-кровать) is no such part. Of a common noun (not a name), a clipped
// modifier stays too: a first part of three letters in a consonant that is no noun in
// apposition (тур-агент, ген-директор, мед-сестра), one the dictionary does not know
// (лайф-коуч), or one it writes solid with the noun behind it (строй-материал, as
// стройматериал).
bool IsFixedFirstPart(std::wstring_view head, std::wstring_view tail, bool commonNoun)
{
    if (IsFixedPersonHead(head) || IsFixedCompoundHead(head))
        return true;
    if (head.size() < 2)
        return false;
    if (std::wstring_view(L"еиоуюэ").find(head.back()) != std::wstring_view::npos)
        return !DeclinesAsNoun(head);
    if (!commonNoun ||
        std::wstring_view(L"бвгджзйклмнпрстфхцчшщ").find(head.back()) == std::wstring_view::npos)
        return false;
    if (IsThingBeforeLoanAgent(head, tail))
        return true;
    // A long agent noun declines with the agent behind it, whether the dictionary has it or not
    // (электромонтажник-наладчик, аппаратчик-оператор).
    if (head.size() >= 7 && HasAgentSuffix(head) && DeclinesAsNoun(head) && DeclinesAsNoun(tail))
        return false;
    const RussianWordList* list = CurrentRussianWordList();
    if (list == nullptr)
        return head.size() <= 3;
    std::wstring solid(head);
    solid.append(tail);
    if (!list->Knows(head) || list->Knows(solid))
        return true;
    return head.size() <= 3 && !IsNounInApposition(head, tail, *list);
}

// Participles used as nouns that govern the word after them, which stays ("заведующий
// складом", "исполняющий обязанности"); in front of the noun they qualify they are adjectives
// ("управляющий партнёр"). The lexicon holds their stems, without the -ий, -ая.
bool IsGoverningParticiple(std::wstring_view lower)
{
    if (!EndsWith(lower, L"ий"sv) && !EndsWith(lower, L"ая"sv))
        return false;
    return IsOfClass(WordClass::GoverningParticiple, lower.substr(0, lower.size() - 2));
}

// Whether the word after a governing participle is its complement, which stays as it is: a
// noun or adjective in the instrumental ("складом", "кафедрой", "делами", "частью",
// "родильным домом"), any other word the participle cannot qualify, or, after a participle
// that takes an object (исполняющий обязанности), that object. Any other word is the noun the
// participle qualifies.
bool IsComplementOf(std::wstring_view participle, std::wstring_view next)
{
    if (participle.size() > 2 &&
        IsOfClass(WordClass::ParticipleWithObject, participle.substr(0, participle.size() - 2))) {
        for (std::size_t stem = next.size(); stem >= 3; --stem) {
            if (IsOfClass(WordClass::ObjectOfParticiple, next.substr(0, stem)))
                return true;
        }
        return false;
    }
    for (const std::wstring_view ending :
         {L"ом", L"ем", L"ём", L"ой", L"ей", L"ою", L"ею", L"ами", L"ями", L"ью"}) {
        if (next.ends_with(ending))
            return true;
    }
    return IsGovernedAfter(AdjectiveGender(participle), next);
}

// Adjectives and participles that stand for a person when no noun follows them ("рабочий",
// "уполномоченный"): their accusative is then the genitive; in front of a noun they follow it.
bool IsPersonAdjective(std::wstring_view lower)
{
    if (IsOfClass(WordClass::PersonAdjective, lower))
        return true;
    return EndsWith(lower, L"ий"sv) && IsGoverningParticiple(lower);
}

// Whether a word that no noun follows names a person: an adjective or participle used as a
// noun, a loan in -мен, or a title with a first part that only a person takes ("экс-коуч") or
// with a fixed first part whose noun is animate ("генерал-майор").
bool NamesPerson(std::wstring_view word)
{
    const LowerText lower(Trimmed(word));
    const std::wstring_view w = lower.View();
    if (IsPersonAdjective(w) || IsSubstantivisedMasculine(w) || IsLoanManNoun(w))
        return true;
    const std::size_t hyphen = w.find(L'-');
    if (hyphen == std::wstring_view::npos || !IsFixedPersonHead(w.substr(0, hyphen)))
        return false;
    if (IsPersonOnlyHead(w.substr(0, hyphen)))
        return hyphen + 2 < w.size() && AdjectiveGender(w.substr(hyphen + 1)) == GenderCode::Unset;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    DeclineWord(ToWxString(w.substr(hyphen + 1)), FieldCaseCode{0}, gender, animacy);
    return animacy == Animacy::Animate || IsPersonAdjective(w.substr(hyphen + 1));
}

// The animacy probe of a phrase: the word engine on the remainder, then the last word of it
// when it is a person the engine does not know as such.
void ProbeAnimacy(const wxString& probe, Animacy& found)
{
    GenderCode gender = GenderCode::Unset;
    DeclineWord(probe, FieldCaseCode{0}, gender, found);
    if (found == Animacy::Animate)
        return;
    const std::wstring_view view = View(probe);
    const std::size_t space = view.rfind(L' ');
    const std::wstring_view lastView =
        space == std::wstring_view::npos ? view : view.substr(space + 1);
    // A noun no classifier knows names a person by its agent suffix ("копирайтер").
    // Plurals in -ане, -яне are of persons (граждане, россияне).
    if (NamesPerson(lastView) || (gender == GenderCode::Unset && HasAgentSuffix(lastView)) ||
        (lastView.size() > 5 && (EndsWith(lastView, L"ане"sv) || EndsWith(lastView, L"яне"sv))))
        found = Animacy::Animate;
}

// Whether the accusative a noun declines into on its own is its genitive, as a person's is
// (лица: лиц): the adjectives in front of it then agree (третьих лиц, not "третьи лиц").
bool AccusativeIsItsGenitive(std::wstring_view noun, FieldCaseCode caseCode)
{
    if (ToGrammaticalCase(caseCode) != GrammaticalCase::Accusative || noun.size() < 2)
        return false;
    const wxString text(noun.data(), noun.size());
    const wxString accusative = DeclineWordPreservingCase(text, FieldCaseCode::Accusative, Animacy::Inanimate);
    return accusative != text &&
           accusative == DeclineWordPreservingCase(text, FieldCaseCode::Genitive, Animacy::Inanimate);
}

// A masculine adjective in front of a noun in -а or -я: the noun is a man's or of common
// gender ("мировой судья", "главный староста"), a person.
bool IsCommonGenderHead(std::wstring_view adjective, const wxString& probe)
{
    if (AdjectiveGender(adjective) != GenderCode::Masculine)
        return false;
    const std::wstring_view view = View(probe);
    const std::wstring_view noun = view.substr(view.rfind(L' ') + 1);
    return noun.size() > 2 && (noun.ends_with(L'а') || noun.ends_with(L'я')) &&
           !EndsWith(noun, L"ая"sv) && !EndsWith(noun, L"яя"sv) && !IsPossessiveAdjective(noun);
}

// A noun's genitive plural in -ий, which an adjective's nominative looks like (изделий, орудий,
// зданий): the table of nouns knows it as one, or the dictionary has the noun in -ие, -ия.
bool IsGenitivePluralInIy(std::wstring_view lower)
{
    if (lower.size() < 5 || !EndsWith(lower, L"ий"sv))
        return false;
    if (const RussianNounTable* nouns = CurrentRussianNounTable();
        nouns != nullptr && nouns->PluralByGenitive(lower))
        return true;
    const RussianWordList* list = CurrentRussianWordList();
    if (list == nullptr)
        return false;
    std::wstring singular(lower.substr(0, lower.size() - 1));
    for (const wchar_t ending : {L'е', L'я'}) {
        singular.back() = ending;
        if (list->IsEntry(singular) && !list->IsEntry(lower))
            return true;
    }
    return false;
}

// Whether `lower`, a word in -ой, is the genitive (or dative, instrumental, prepositional) of a
// noun in -ая (котельная, столовая, приёмная): the table of nouns knows the noun, or the
// dictionary knows the adjective's masculine in -ый or -ий, which an adjective whose masculine
// ends in -ой (второй, молодой) has not. Neither source: nothing tells it.
bool IsObliqueOfAFeminineInAya(std::wstring_view lower)
{
    std::wstring other(lower.substr(0, lower.size() - 2));
    const std::size_t stem = other.size();
    if (const RussianNounTable* nouns = CurrentRussianNounTable(); nouns != nullptr) {
        other.append(L"ая");
        if (nouns->Readings(other).singular != NounAnimacy::Unknown)
            return true;
    }
    const RussianWordList* list = CurrentRussianWordList();
    if (list == nullptr)
        return false;
    for (const std::wstring_view masculine : {L"ый"sv, L"ий"sv}) {
        other.resize(stem);
        other.append(masculine);
        if (list->Knows(other))
            return true;
    }
    return false;
}

// An ordinal or other adjective behind its noun, in the noun's gender (часть первая, раздел
// второй, статья седьмая): it agrees with the noun as one in front of it would.
bool IsAdjectiveAfterItsNoun(std::wstring_view noun, std::wstring_view next, bool nextIsLast)
{
    const GenderCode adjective = AdjectiveGender(next);
    if (adjective == GenderCode::Unset || adjective == GenderCode::Plural || next.size() < 5)
        return false;
    // Behind an adjective (новый крематорий) and as a noun the table of nouns knows (конвой,
    // санаторий), a word of an adjective's ending is the noun.
    if (AdjectiveGender(noun) != GenderCode::Unset || IsGenitivePluralInIy(next))
        return false;
    if (const RussianNounTable* nouns = CurrentRussianNounTable();
        nouns != nullptr && nouns->Readings(next).singular != NounAnimacy::Unknown)
        return false;
    // -ой is as often a feminine's oblique case in front of its own noun (первой категории,
    // Российской Федерации): only as the last word is it the noun's, and not even there when it
    // is the oblique case of a noun of an adjective's shape (оператор котельной).
    if (EndsWith(next, L"ой"sv) && (!nextIsLast || IsObliqueOfAFeminineInAya(next)))
        return false;
    GenderCode gender = GenderCode::Unset;
    Animacy animacy = Animacy::Inanimate;
    const wxString text(noun.data(), noun.size());
    if (DeclineNoun(text, FieldCaseCode::Genitive, gender, animacy) == text || gender != adjective)
        return false;
    // A noun's genitive plural in -ий looks like an adjective (протокол разногласий): the
    // dictionary knows the adjective's genitive of a real one.
    const RussianWordList* list = CurrentRussianWordList();
    if (list == nullptr)
        return !EndsWith(next, L"ий"sv);
    GenderCode adjectiveGender = GenderCode::Unset;
    Animacy adjectiveAnimacy = Animacy::Inanimate;
    const wxString genitive =
        DeclineWord(wxString(next.data(), next.size()), FieldCaseCode::Genitive, adjectiveGender,
                    adjectiveAnimacy);
    return list->Knows(View(genitive)) && View(genitive) != next;
}

// Whether the part of a pronoun in front of its hyphen at `hyphen` is a particle that stays
// (кое-какие).
bool IsPronounPrefix(std::wstring_view lower, std::size_t hyphen)
{
    return IsOfClass(WordClass::PronounPrefix, lower.substr(0, hyphen));
}

// Whether the part behind the hyphen at `hyphen` is a particle that stays (чей-то, какой-либо).
bool IsPronounSuffix(std::wstring_view lower, std::size_t hyphen)
{
    return IsOfClass(WordClass::PronounSuffix, lower.substr(hyphen + 1));
}

// A pronoun of the table in a field case, with -то, -либо, -нибудь behind it or кое- in front
// kept (чьего-то); nullopt for other words.
std::optional<wxString> DeclineDeterminer(std::wstring_view lower, FieldCaseCode caseCode,
                                          Animacy animacy)
{
    // The pronouns start with these letters; any other word is told at once.
    if (lower.size() < 2 || L"этснвчкм"sv.find(lower[0]) == std::wstring_view::npos)
        return std::nullopt;
    std::wstring_view prefix;
    std::wstring_view suffix;
    std::wstring_view base = lower;
    if (const std::size_t hyphen = base.find(L'-');
        hyphen != std::wstring_view::npos && IsPronounPrefix(base, hyphen)) {
        prefix = base.substr(0, hyphen + 1);
        base.remove_prefix(hyphen + 1);
    }
    if (const std::size_t hyphen = base.rfind(L'-');
        hyphen != std::wstring_view::npos && hyphen > 0 && IsPronounSuffix(base, hyphen)) {
        suffix = base.substr(hyphen);
        base.remove_suffix(suffix.size());
    }
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return std::nullopt;
    wxString form;
    const Lexicon& lexicon = CurrentLexicon();
    if (const std::optional<std::wstring_view> own =
            lexicon.FormOf(WordClass::Determiner, base, c)) {
        // The pronouns that agree with a noun without an adjective's endings (этот, наш, весь,
        // чей); the accusative the lexicon gives is a thing's, a person's of the masculine and
        // the plural is the genitive.
        const bool asGenitive = c == GrammaticalCase::Accusative && animacy == Animacy::Animate && *own == base &&
                                !base.ends_with(L'о') && !base.ends_with(L'ё');
        const std::wstring_view f =
            asGenitive ? *lexicon.FormOf(WordClass::Determiner, base, GrammaticalCase::Genitive)
                       : *own;
        form = wxString(f.data(), f.size());
    } else if (!suffix.empty() || !prefix.empty()) {
        // какой-либо, кое-какие: the adjective in front of the particle declines as one.
        if (AdjectiveGender(base) == GenderCode::Unset)
            return std::nullopt;
        GenderCode gender = GenderCode::Unset;
        Animacy cell = animacy;
        form = DeclineWord(wxString(base.data(), base.size()), caseCode, gender, cell);
    } else {
        return std::nullopt;
    }
    return wxString(prefix.data(), prefix.size()) + form + wxString(suffix.data(), suffix.size());
}

// The declined form, which is lower case, with the typed word's capitals: its first letter
// raised, the letters of a word typed with capitals up front (IT-директор) where the form keeps
// them, and the capital of each part of a name (Южно-Сахалинска, Петропавловска-Камчатского).
void GiveTypedCapitals(const wxString& trimmed, const wxString& lower, wxString& form)
{
    const std::wstring_view typed = View(trimmed);
    if (form.empty() || typed.size() < 2)
        return;
    if (IsUpperLetter(typed.front()))
        form[0] = ToUpperChar(form[0]);
    if (IsUpperLetter(typed.front()) && IsUpperLetter(typed[1])) {
        const std::size_t common = std::min(form.length(), lower.length());
        for (std::size_t i = 1; i < common && form[i] == lower[i]; ++i)
            form[i] = trimmed[i];
    }
    for (std::size_t t = typed.find(L'-'), f = View(form).find(L'-');
         t != std::wstring_view::npos && f != std::wstring_view::npos && t + 1 < typed.size() &&
         f + 1 < form.length();
         t = typed.find(L'-', t + 1), f = View(form).find(L'-', f + 1)) {
        if (IsUpperLetter(typed[t + 1]))
            form[f + 1] = ToUpperChar(form[f + 1]);
    }
}

// A word that is no single lower-case word: in capitals (ГЕНЕРАЛЬНЫЙ, declined in capitals
// where the dictionary has it; an abbreviation such as ООО, ЕГРЮЛ, ГОСТ stays), ending in a dot
// or a capital (stays), or two words joined by a slash, alternatives in one case
// (менеджера/консультанта). nullopt for a word to decline as it is.
std::optional<wxString> DeclineWordAsAWhole(const wxString& trimmed, FieldCaseCode caseCode,
                                            Animacy animacy, FormCheck check)
{
    const std::wstring_view view = View(trimmed);
    if (view.size() >= 5 && check == FormCheck::Dictionary &&
        std::all_of(view.begin(), view.end(), IsUpperLetter)) {
        const RussianWordList* list = CurrentRussianWordList();
        const wxString lower = ToLower(trimmed);
        if (list == nullptr || !list->Knows(View(lower)))
            return trimmed;
        return DeclineWordPreservingCase(lower, caseCode, animacy, check).Upper();
    }
    // A word without a vowel is an abbreviation in lower case (пгт, рп, мкр): it stays.
    if (view.size() < 2 || view.back() == L'.' || IsUpperLetter(view.back()) ||
        std::none_of(view.begin(), view.end(), [](wchar_t c) {
            const wchar_t lower = ToLowerChar(c);
            constexpr std::wstring_view vowels = L"аеёиоуыэюя"sv;
            return std::find(vowels.begin(), vowels.end(), lower) != vowels.end();
        }))
        return trimmed;
    // A place on a river or sea (Ростов-на-Дону, Франкфурт-на-Майне): only its first word
    // declines.
    if (IsUpperLetter(view.front()) && view.find(L'-') != std::wstring_view::npos) {
        const wxString lower = ToLower(trimmed);
        for (std::size_t at = View(lower).find(L'-'); at != std::wstring_view::npos;
             at = View(lower).find(L'-', at + 1)) {
            const std::size_t linkEnd = View(lower).find(L'-', at + 1);
            if (at < 2 || linkEnd == std::wstring_view::npos ||
                !IsOfClass(WordClass::PlaceLink, View(lower).substr(at + 1, linkEnd - at - 1)))
                continue;
            const std::optional<wxString> place =
                DeclinePlaceNamedAsASurname(view.substr(0, at), caseCode);
            return (place ? *place
                          : DeclineWordPreservingCase(Slice(trimmed, 0, at), caseCode, animacy,
                                                      check)) +
                   Slice(trimmed, at);
        }
    }
    const std::size_t slash = view.find(L'/');
    if (slash == std::wstring_view::npos)
        return std::nullopt;
    const auto isWord = [](std::wstring_view part) {
        return part.size() >= 3 && std::all_of(part.begin(), part.end(),
                                               [](wchar_t c) { return IsLetter(c) || c == L'-'; });
    };
    if (!isWord(view.substr(0, slash)) || !isWord(view.substr(slash + 1)))
        return trimmed;
    return DeclineWordPreservingCase(Slice(trimmed, 0, slash), caseCode, animacy, check) + L"/" +
           DeclineWordPreservingCase(Slice(trimmed, slash + 1), caseCode, animacy, check);
}

// One word of a phrase with the word after it: an adverb in front of an adjective stays, a
// possessive adjective in -ье, -ья, -ьи agrees with its noun, any other word is declined.
wxString DeclinePhraseWord(const wxString& word, std::wstring_view next, FieldCaseCode caseCode,
                           Animacy animacy)
{
    if (next.size() > 1 && !word.empty()) {
        // The endings the tests read are lower case whatever the first letter is.
        const std::wstring_view nextWord = next.substr(0, next.find(L' '));
        const GenderCode nextGender = AdjectiveGender(nextWord);
        const wchar_t last = ToLowerChar(word.Last());
        if (nextGender != GenderCode::Unset || last == L'е' || last == L'я' || last == L'и') {
            const wxString lower = ToLower(word);
            // An adverb stands in front of an adjective, a possessive in front of its noun.
            if (nextGender != GenderCode::Unset && IsAdverbBefore(View(lower), nextWord))
                return word;
            if (IsPossessiveAdjective(View(lower)) &&
                (nextGender == GenderCode::Unset || nextGender == AdjectiveGender(View(lower)))) {
                const wxString declined = DeclinePossessiveAdjective(lower, caseCode, animacy);
                return IsUpperLetter(word[0]) ? CapitalizeFirst(declined) : declined;
            }
        }
    }
    return DeclineWordPreservingCase(word, caseCode, animacy);
}

// A noun behind a first part that stays (шеф-повар, кафе-бар, шоу-программа): the noun declines
// as the word it is on its own, and is checked as one. The compound as typed where the noun stays.
wxString DeclineBehindFixedFirstPart(const wxString& lower, std::size_t hyphen,
                                     FieldCaseCode caseCode, Animacy animacy, FormCheck check)
{
    const std::wstring_view tailView = View(lower).substr(hyphen + 1);
    const wxString tail = Slice(lower, hyphen + 1);
    // Behind экс-, вице-, and as the -мен of a loan, the noun is a person's: its accusative is
    // the genitive (экс-коуча, шоу-мена).
    const bool person = (IsPersonOnlyHead(View(lower).substr(0, hyphen)) &&
                         AdjectiveGender(tailView) == GenderCode::Unset) ||
                        IsLoanManNoun(View(lower));
    const bool asGenitive = person && ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative;
    GenderCode gender = GenderCode::Unset;
    Animacy cell = person ? Animacy::Animate : animacy;
    wxString tailForm =
        DeclineNoun(tail, asGenitive ? FieldCaseCode::Genitive : caseCode, gender, cell);
    if (asGenitive) {
        if (check == FormCheck::Dictionary)
            CheckForm(tailView, tailForm, FieldCaseCode::Genitive);
    } else if (check == FormCheck::Dictionary) {
        TakeAccusativeByWordClass(tail, tailForm, caseCode, gender);
        CheckForm(tailView, tailForm, caseCode);
    }
    if (tailForm == tail)
        return lower;
    return Slice(lower, 0, hyphen + 1) + tailForm;
}

// A compound of two nouns (вагон-ресторан, водитель-экспедитор): both decline, and the first
// noun is the head, whose animacy is the compound's (a завод-изготовитель is a thing, a
// водитель-экспедитор a person).
wxString DeclineBothNouns(const wxString& lower, std::size_t hyphen, FieldCaseCode caseCode,
                          Animacy animacy)
{
    const bool accusative = ToGrammaticalCase(caseCode) == GrammaticalCase::Accusative;
    GenderCode gender = GenderCode::Unset;
    Animacy headAnimacy = animacy;
    const wxString headWord = Slice(lower, 0, hyphen);
    wxString head = DeclineNoun(headWord, caseCode, gender, headAnimacy);
    // The head's class, where it tells, over the rows (роман-газету: a роман is a thing).
    if (const std::optional<bool> person = PersonByWordClass(View(headWord), caseCode)) {
        headAnimacy = AnimacyOf(*person);
        TakeAccusativeByWordClass(headWord, head, caseCode, gender);
    }
    Animacy tailAnimacy = headAnimacy;
    GenderCode tailGender = GenderCode::Unset;
    const wxString tail = Slice(lower, hyphen + 1);
    wxString tailForm = DeclineNoun(tail, caseCode, tailGender, tailAnimacy);
    // A person behind a thing keeps the thing's accusative: the nominative where a person's is
    // the genitive (завод-изготовитель), the form of its own in -у, -ю (страну-участницу).
    if (accusative && headAnimacy != Animacy::Animate && tailAnimacy == Animacy::Animate) {
        GenderCode genitiveGender = GenderCode::Unset;
        Animacy genitiveAnimacy = Animacy::Animate;
        if (tailForm == DeclineNoun(tail, FieldCaseCode::Genitive, genitiveGender, genitiveAnimacy))
            tailForm = tail;
    } else if (accusative && headAnimacy == Animacy::Animate && tailForm == tail &&
               tailGender == GenderCode::Masculine) {
        // A masculine noun behind a person names that person (муж-тиран -> мужа-тирана).
        tailForm = DeclineNoun(tail, FieldCaseCode::Genitive, tailGender, tailAnimacy);
    }
    return head + L"-" + tailForm;
}

// A word with a hyphen that declines as a compound: two plurals the table of nouns holds, a noun
// behind a first part that stays, or two nouns. `form` receives the form; returns false where the
// word is no such compound. `checked` tells a form whose parts were checked already.
bool DeclineCompound(const wxString& lower, std::size_t hyphen, FieldCaseCode caseCode,
                     Animacy animacy, FormCheck check, wxString& form, bool& checked)
{
    const std::wstring_view tail = View(lower).substr(hyphen + 1);
    if (check == FormCheck::Dictionary) {
        if (std::optional<wxString> plurals = PluralCompoundByNounTable(lower, hyphen, caseCode)) {
            form = *plurals; // a dictionary's forms, checked as a compound would be
            return true;
        }
    }
    if (tail.size() >= 2 && tail.find(L'-') == std::wstring_view::npos &&
        IsFixedFirstPart(View(lower).substr(0, hyphen), tail, check == FormCheck::Dictionary)) {
        form = DeclineBehindFixedFirstPart(lower, hyphen, caseCode, animacy, check);
        checked = true;
        return true;
    }
    if (HasDecliningHead(View(lower), hyphen)) {
        form = DeclineBothNouns(lower, hyphen, caseCode, animacy);
        return true;
    }
    return false;
}

// A word that is no compound, by the rows, then, with the dictionary, by the table of nouns (a
// plural's form from it is a dictionary's: `checked`), by the regular declension where the rows
// miss, as the name of a land in -ия, and with the accusative its class tells.
void DeclineSingleWord(const wxString& lower, bool capital, FieldCaseCode caseCode,
                       Animacy animacy, FormCheck check, wxString& form, bool& checked)
{
    GenderCode gender = GenderCode::Unset;
    Animacy cell = animacy;
    if (View(lower).ends_with(L"ся"sv) && AdjectiveGender(View(lower)) != GenderCode::Unset) {
        // A reflexive participle declines as the participle before its -ся ("подписавшегося").
        form = DeclineWord(Slice(lower, 0, lower.length() - 2), caseCode, gender, cell) + L"ся";
        return;
    }
    wxString declined = DeclineNoun(lower, caseCode, gender, cell);
    form.swap(declined); // no copy: the strings have no move assignment
    if (check != FormCheck::Dictionary)
        return;
    if (std::optional<wxString> plural = PluralByNounTable(lower, caseCode, gender)) {
        form.swap(*plural);
        checked = true;
        return;
    }
    if (std::optional<wxString> regular = RegularWhereTheRowsMiss(lower, form, caseCode))
        form.swap(*regular);
    else if (std::optional<wxString> name = ProperNameInIya(lower, capital, caseCode))
        form.swap(*name);
    TakeAccusativeByWordClass(lower, form, caseCode, gender);
}

// A word taken as it is: a compound as its parts say, any other word by the rows corrected by
// the table of nouns and the dictionary; checked, and given the typed capitals. The form is
// built in the string returned (one return: no copy of it on the way out).
wxString DeclineLowerWord(const wxString& trimmed, const wxString& lower, bool capital,
                          FieldCaseCode caseCode, Animacy animacy, FormCheck check)
{
    wxString declined;
    bool checked = false;
    const std::size_t hyphen = View(lower).find(L'-');
    if (hyphen == std::wstring_view::npos ||
        !DeclineCompound(lower, hyphen, caseCode, animacy, check, declined, checked))
        DeclineSingleWord(lower, capital, caseCode, animacy, check, declined, checked);
    if (!checked && check == FormCheck::Dictionary)
        CheckForm(View(lower), declined, caseCode);
    if (declined == lower)
        declined = trimmed;
    else
        GiveTypedCapitals(trimmed, lower, declined);
    return declined;
}

} // namespace

// The steps of one typed word, in order: a word that is no single lower-case word (capitals, a
// final dot, a slash, a place on a river) is taken whole; a pronoun takes its own forms; a
// compound declines as its parts say; any other word declines by the rows, corrected by the
// table of nouns and the dictionary. The form is then checked against the dictionary (a form
// that is no word, of a word that is one, reads as a broken program: another spelling of it by
// sound, else the typed word, reads as a slip at worst) and given the typed capitals.
wxString DeclineWordPreservingCase(const wxString& word, FieldCaseCode caseCode,
                                   Animacy animacy, FormCheck check)
{
    // A word comes untrimmed only where a caller cut it out of a longer text: no copy otherwise.
    const bool untrimmed = !word.empty() && (IsWhiteSpace(word[0]) || IsWhiteSpace(word.Last()));
    const wxString trimmedCopy = untrimmed ? TrimWhiteSpace(word) : wxString();
    const wxString& trimmed = untrimmed ? trimmedCopy : word;
    if (std::optional<wxString> whole = DeclineWordAsAWhole(trimmed, caseCode, animacy, check))
        return *whole;
    const bool capital = IsUpperLetter(View(trimmed).front());
    const LowerText lowered(View(trimmed)); // lowered on the stack, then copied once
    const wxString lower(lowered.View().data(), lowered.View().size());
    if (std::optional<wxString> determiner = check == FormCheck::Dictionary
                                                 ? DeclineDeterminer(View(lower), caseCode, animacy)
                                                 : std::nullopt) {
        if (capital && !determiner->empty())
            (*determiner)[0] = ToUpperChar((*determiner)[0]);
        return *determiner;
    }
    return DeclineLowerWord(trimmed, lower, capital, caseCode, animacy, check);
}

wxString DeclineNumeralWord(const wxString& word, FieldCaseCode caseCode)
{
    const wxString trimmed = TrimWhiteSpaceEnd(word);
    const std::wstring_view w = View(trimmed);
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const Lexicon& lexicon = CurrentLexicon();
    // Irregular number words, compared whole; the accusative of a number is its nominative (the
    // things numbers count in fields are inanimate), apart from "одна" and "тысяча".
    if (const std::optional<std::wstring_view> form = lexicon.FormOf(WordClass::Numeral, w, c))
        return wxString(form->data(), form->size());
    // Hundreds in -ьсот, the teens and tens in -цать, the tens in -ьдесят.
    const std::wstring_view ending = lexicon.EndingOf(WordClass::NumeralEnding, w);
    if (ending.empty())
        return word;
    if (c == GrammaticalCase::Nominative || c == GrammaticalCase::Accusative ||
        c > GrammaticalCase::Prepositional)
        return trimmed;
    const std::wstring_view form = *lexicon.FormOf(WordClass::NumeralEnding, ending, c);
    wxString result(w.data(), w.size() - ending.size());
    result.append(form.data(), form.size());
    return result;
}

namespace {

// The animacy of the head noun a phrase's remainder ends in: what the word engine says of it, or
// of its last word where that names a person the engine does not know; over both, what the
// noun's class tells (its list, the table of nouns, the dictionary's derived words); then a noun
// whose own accusative is its genitive, and a noun in -а, -я behind a masculine adjective.
Animacy HeadAnimacy(const wxString& current, std::wstring_view rest, bool adjectiveAfterNoun,
                    FieldCaseCode caseCode)
{
    const std::size_t restLength = rest.size();
    const wxString probe = adjectiveAfterNoun
                               ? ToLower(current)
                               : ToWxString(restLength >= 2 && rest[restLength - 2] == L' '
                                                ? rest.substr(0, restLength - 2)
                                                : rest);
    Animacy found = Animacy::Inanimate;
    ProbeAnimacy(probe, found);
    const std::wstring_view probeView = View(probe);
    const std::wstring_view head = probeView.substr(probeView.rfind(L' ') + 1);
    if (const std::optional<bool> person = PersonByWordClass(head, caseCode))
        found = AnimacyOf(*person);
    else if (found != Animacy::Animate && AccusativeIsItsGenitive(head, caseCode))
        found = Animacy::Animate;
    if (found != Animacy::Animate && IsCommonGenderHead(View(current), probe))
        found = Animacy::Animate;
    return found;
}

// The animacy a word in front of the phrase's remainder declines with: a person once one was
// found (`found` keeps it), else the animacy of the head the remainder ends in, asked once for
// the phrase's head (`head` keeps it), so that the adjectives in front of a person take the
// animate accusative. Where the governed words are cut off to their first letter ("заведующий
// с", "и. о."), the word is the head, a person when it names one.
Animacy AnimacyInFrontOf(const wxString& current, std::wstring_view rest, bool adjectiveAfterNoun,
                         FieldCaseCode caseCode, Animacy animacy, Animacy& found,
                         std::optional<Animacy>& head)
{
    // Nothing behind the word (a phrase typed with white space at its end) is cut off too.
    const std::size_t restLength = rest.size();
    const bool cutOff = restLength <= 1 || (restLength == 2 && rest[1] == L'.');
    if (cutOff)
        return NamesPerson(View(current)) ? Animacy::Animate : animacy;
    if (!head)
        head = HeadAnimacy(current, rest, adjectiveAfterNoun, caseCode);
    if (found != Animacy::Animate)
        found = *head;
    return found == Animacy::Animate ? Animacy::Animate : animacy;
}

} // namespace

namespace {

// Whether the last word of a phrase, `rest`, is an adjective after its noun `current` (раздел
// второй): it takes the noun's animacy and stands for no person of its own.
bool EndsInAnAdjectiveAfterItsNoun(const wxString& current, std::wstring_view rest)
{
    if (rest.find(L' ') != std::wstring_view::npos || AdjectiveGender(rest) == GenderCode::Unset)
        return false;
    return IsAdjectiveAfterItsNoun(View(ToLower(current)), View(ToLower(ToWxString(rest))), true);
}

} // namespace

namespace {

// A phrase of more than one word (`space` is where its first word ends), word by word. The
// text is built in the string returned (one variable returned: no copy on the way out).
wxString DeclineWords(const wxString& phrase, std::size_t space, FieldCaseCode caseCode,
                      bool numerals, Animacy animacy)
{
    const std::wstring_view whole = View(phrase);
    Animacy a = animacy;
    Animacy found = Animacy::Inanimate;
    std::optional<Animacy> head;
    wxString result;
    result.reserve(phrase.length() + 16);
    // The word being declined and the words behind it, as views into the phrase.
    std::wstring_view rest = whole;
    bool adjectiveAfterNoun = false;
    while (space != std::wstring_view::npos) {
        const wxString current = ToWxString(Trimmed(rest.substr(0, space)));
        rest = Trimmed(rest.substr(space + 1));
        adjectiveAfterNoun = !numerals && EndsInAnAdjectiveAfterItsNoun(current, rest);
        if (numerals) {
            result += DeclineNumeralWord(current, caseCode);
        } else {
            a = AnimacyInFrontOf(current, rest, adjectiveAfterNoun, caseCode, a, found, head);
            result += DeclinePhraseWord(current, rest, caseCode, a);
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
        result += DeclineNumeralWord(last, caseCode);
        return result;
    }
    if (found == Animacy::Animate || (!adjectiveAfterNoun && NamesPerson(View(last))))
        a = Animacy::Animate;
    result += DeclineWordPreservingCase(last, caseCode, a);
    return result;
}

} // namespace

wxString DeclinePhrase(const wxString& phrase, FieldCaseCode caseCode, ValueType valueType,
                       Animacy animacy)
{
    const bool numerals = valueType == ValueType::NumberInWords;
    const std::size_t space = View(phrase).find(L' ');
    if (space != std::wstring_view::npos)
        return DeclineWords(phrase, space, caseCode, numerals, animacy);
    if (numerals)
        return DeclineNumeralWord(phrase, caseCode);
    return DeclineWordPreservingCase(phrase, caseCode,
                                     NamesPerson(View(phrase)) ? Animacy::Animate : animacy);
}

namespace {

// его, её, их: a possessive that never changes in front of its noun (его заместитель).
bool IsThirdPersonPossessive(std::wstring_view lower)
{
    return IsOfClass(WordClass::FixedPossessive, lower);
}

// A pronoun that agrees with the noun behind it as an adjective does but has no adjective's
// ending (этот, тот, сам, мой, наш, весь, чей), or one with -то, -либо, -нибудь, кое-
// (какой-либо). то and все, as often words of their own, are not.
bool IsDeterminer(std::wstring_view lower)
{
    if (lower.size() < 2 || L"этснвчкм"sv.find(lower[0]) == std::wstring_view::npos)
        return false;
    if (const std::size_t hyphen = lower.rfind(L'-');
        hyphen != std::wstring_view::npos && hyphen > 2 && IsPronounSuffix(lower, hyphen))
        return true;
    if (const std::size_t hyphen = lower.find(L'-'); hyphen != std::wstring_view::npos &&
                                                     lower.size() > hyphen + 3 &&
                                                     IsPronounPrefix(lower, hyphen))
        return true;
    return !IsOfClass(WordClass::DeterminerAsWord, lower) &&
           IsOfClass(WordClass::Determiner, lower);
}

} // namespace

namespace {

// How a number word governs the words it counts: один agrees with them, два, три, четыре, оба
// and полтора take the genitive singular of a noun, the others its genitive plural.
enum class Count { NotANumber, One, Few, Many };

// двое, трое, четверо ... десятеро: they count as пять does (трое суток), and in the
// accusative take the genitive with persons (троих детей) as два does.
bool IsCollectiveNumeral(std::wstring_view lower)
{
    return IsOfClass(WordClass::CollectiveNumeral, lower);
}

Count CountOfNumberWord(std::wstring_view lower)
{
    if (!lower.empty() && lower.size() <= 12 &&
        std::all_of(lower.begin(), lower.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        // A number in figures counts as its last word would (21 день, 3 экземпляра, 11 дней).
        const int last = lower.back() - L'0';
        const int tens = lower.size() >= 2 ? lower[lower.size() - 2] - L'0' : 0;
        if (tens == 1)
            return Count::Many;
        return last == 1 ? Count::One : last >= 2 && last <= 4 ? Count::Few : Count::Many;
    }
    if (IsOfClass(WordClass::CountsOne, lower))
        return Count::One;
    if (IsCollectiveNumeral(lower))
        return Count::Many;
    if (IsOfClass(WordClass::CountsFew, lower))
        return Count::Few;
    if (IsOfClass(WordClass::Numeral, lower))
        return IsOfClass(WordClass::NumeralNoun, lower)
                   ? Count::NotANumber // nouns: тысяча рублей declines as a noun phrase
                   : Count::Many;
    if (!CurrentLexicon().EndingOf(WordClass::NumeralEnding, lower).empty())
        return Count::Many;
    return Count::NotANumber;
}

// The nominative plural of a counted noun, from the genitive a number gave it (экземпляра,
// дня, окна after два; экземпляров, дней, окон after пять): the spelling the dictionary knows
// whose genitive plural the word engine makes and the dictionary knows too.
std::optional<wxString> PluralOfCountedNoun(const wxString& lower, Count count)
{
    const std::wstring_view w = View(lower);
    // The table of nouns knows the nominative of many a genitive plural (писем: письма, сестёр:
    // сёстры) that no ending rule finds.
    const RussianNounTable* nouns = CurrentRussianNounTable();
    if (count != Count::Few && nouns != nullptr) {
        if (const std::optional<PluralForms> forms = nouns->PluralByGenitive(w))
            return WithTypedYo(w, forms->nominative);
    }
    std::vector<wxString> candidates;
    const auto replace = [&](std::wstring_view ending,
                             std::initializer_list<std::wstring_view> by) {
        if (!w.ends_with(ending))
            return;
        for (const std::wstring_view b : by) {
            wxString c(w.data(), w.size() - ending.size());
            c.append(b.data(), b.size());
            candidates.push_back(std::move(c));
        }
    };
    if (count == Count::Few) {
        replace(L"а", {L"ы", L"и"});
        replace(L"я", {L"и"});
        candidates.push_back(lower); // стороны, окна, дома: the plural is spelt so
    } else {
        replace(L"ов", {L"ы", L"и", L"а"});
        replace(L"ев", {L"и", L"я", L"ы"});
        replace(L"ей", {L"и", L"я"});
        replace(L"ий", {L"ии", L"ия"});
        replace(L"", {L"ы", L"и", L"а", L"я"});
        if (w.size() >= 4 && (w[w.size() - 2] == L'о' || w[w.size() - 2] == L'е')) {
            // A fleeting vowel: окон -> окна, сестёр; after a vowel it was й (копеек -> копейки).
            const wxString body = Slice(lower, 0, w.size() - 2) + wxString(w.back());
            for (const wchar_t* ending : {L"а", L"ы", L"и"})
                candidates.push_back(body + ending);
            if (w.size() >= 5 &&
                std::wstring_view(L"аеиоуыэюя").find(w[w.size() - 3]) != std::wstring_view::npos) {
                const wxString yot = Slice(lower, 0, w.size() - 2) + L"й" + wxString(w.back());
                for (const wchar_t* ending : {L"и", L"а"})
                    candidates.push_back(yot + ending);
            }
        }
    }
    for (const wxString& c : candidates) {
        if (!IsInstalledWord(View(c)))
            continue;
        const wxString genitive = DeclineWordPreservingCase(c, FieldCaseCode::Genitive, Animacy::Inanimate);
        if (genitive != c && IsInstalledWord(View(genitive)) &&
            (count == Count::Few || genitive == lower))
            return c;
    }
    return std::nullopt;
}

} // namespace

namespace {

// The number words a phrase starts with, what the last of them makes of the words after them,
// and where those words start.
struct NumberWords {
    std::vector<wxString> words;
    Count count = Count::NotANumber;
    bool byNoun = false; // тысяча, миллион: the words they count stay in the genitive plural
    bool collective = false; // двое, трое: declined by the word engine's rows
    std::size_t end = 0;
};

wxString DeclineNumberWord(const NumberWords& numbers, const wxString& number,
                           FieldCaseCode caseCode)
{
    return numbers.collective ? DeclineWordPreservingCase(number, caseCode, Animacy::Inanimate)
                              : DeclineNumeralWord(number, caseCode);
}

NumberWords FindNumberWords(const wxString& phrase)
{
    const wxString lower = ToLower(phrase);
    const std::wstring_view s = View(lower);
    NumberWords found;
    while (true) {
        const std::size_t end = s.find(L' ', found.end);
        if (end == std::wstring_view::npos)
            break;
        const std::wstring_view word = s.substr(found.end, end - found.end);
        Count next = CountOfNumberWord(word);
        // тысяча, миллион behind other number words count on (две тысячи двадцать).
        const bool noun = IsOfClass(WordClass::NumeralNoun, word);
        if (next == Count::NotANumber && noun && !found.words.empty())
            next = Count::Many;
        if (next == Count::NotANumber)
            break;
        found.count = next;
        found.byNoun = noun;
        found.collective = IsCollectiveNumeral(word);
        found.words.push_back(Slice(phrase, found.end, end - found.end));
        found.end = end + 1;
    }
    return found;
}

wxString DeclineAsPhrase(const wxString& text, FieldCaseCode caseCode)
{
    return DeclineFieldValue(text, ValueType::Phrase, NumberWordGender::Masculine, caseCode, Animacy::Inanimate);
}

// A number word of один's kind whose accusative is a form of its own (одну), where the others'
// accusative is their nominative.
bool HasItsOwnAccusative(const wxString& number)
{
    const wxString lower = ToLower(number);
    const std::optional<std::wstring_view> accusative =
        CurrentLexicon().FormOf(WordClass::Numeral, View(lower), GrammaticalCase::Accusative);
    return IsOfClass(WordClass::CountsOne, View(lower)) && accusative && *accusative != View(lower);
}

// один agrees with its noun as an adjective does: одного экземпляра, одну копию.
wxString DeclineCountedByOne(const NumberWords& numbers, const wxString& counted,
                             FieldCaseCode caseCode)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const wxString words = DeclineAsPhrase(counted, caseCode);
    const bool animate = c == GrammaticalCase::Accusative && words != counted &&
                         words == DeclineAsPhrase(counted, FieldCaseCode::Genitive);
    wxString result;
    for (const wxString& number : numbers.words) {
        const wxString form =
            DeclineNumeralWord(number, animate ? FieldCaseCode::Genitive : caseCode);
        result += (HasItsOwnAccusative(number) || animate || c != GrammaticalCase::Accusative
                       ? form
                       : number) +
                  L' ';
    }
    return result + words;
}

// After the other number words the noun and its adjectives are plural in the oblique cases; a
// person counted by два, три, четыре is in the genitive in the accusative (двух сотрудников), a
// thing, and anything counted by the others, as typed. The phrase as typed where a plural
// cannot be confirmed.
// The counted words: adjectives in the plural (новых, новые), then the noun; what follows the
// noun stays. `headEnd` receives where the noun ends.
std::vector<wxString> CountedWords(const wxString& counted, std::size_t& headEnd)
{
    const std::wstring_view countedView = View(counted);
    std::vector<wxString> words;
    headEnd = 0;
    for (std::size_t i = 0; i < countedView.size();) {
        const std::size_t end = std::min(countedView.find(L' ', i), countedView.size());
        if (end > i) {
            words.push_back(Slice(counted, i, end - i));
            headEnd = end;
            if (!EndsWithAny(View(words.back()), {L"ых"sv, L"их"sv, L"ые"sv, L"ие"sv}))
                break;
        }
        i = end + 1;
    }
    return words;
}

// The nominative plural of each counted word, lower case; nullopt where one has no form to
// trust (the phrase as typed then reads as a slip at worst).
std::optional<std::vector<wxString>> PluralsOfCounted(const std::vector<wxString>& words,
                                                      const NumberWords& numbers)
{
    std::vector<wxString> plurals;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const wxString word = ToLower(words[i]);
        const std::wstring_view v = View(word);
        if (i + 1 < words.size()) {
            // An adjective in the genitive plural (новых) or the nominative (новые).
            if (EndsWith(v, L"ых"sv) || EndsWith(v, L"их"sv))
                plurals.push_back(Slice(word, 0, v.size() - 1) + L"е");
            else if (EndsWith(v, L"ые"sv) || EndsWith(v, L"ие"sv))
                plurals.push_back(word);
            else
                return std::nullopt;
            continue;
        }
        // A noun whose plural is another word (года: годы, лет): its nominative plural, which
        // is a thing's accusative.
        if (const std::optional<std::wstring_view> plural = CurrentLexicon().FormOf(
                WordClass::CountedPlural, v, GrammaticalCase::Accusative)) {
            plurals.emplace_back(plural->data(), plural->size());
            continue;
        }
        std::optional<wxString> plural = PluralOfCountedNoun(word, numbers.count);
        if (!plural)
            return std::nullopt;
        plurals.push_back(*plural);
    }
    return plurals;
}

wxString DeclineCountedInPlural(const wxString& phrase, const NumberWords& numbers,
                                const wxString& counted, FieldCaseCode caseCode)
{
    std::size_t headEnd = 0;
    const std::vector<wxString> words = CountedWords(counted, headEnd);
    const std::optional<std::vector<wxString>> plurals =
        words.empty() ? std::nullopt : PluralsOfCounted(words, numbers);
    if (!plurals)
        return phrase;
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const bool animate = DeclineWordPreservingCase(plurals->back(), FieldCaseCode::Accusative,
                                                   Animacy::Inanimate) != plurals->back();
    if (c == GrammaticalCase::Accusative &&
        !(animate && (numbers.count == Count::Few || numbers.collective) &&
          numbers.words.size() == 1))
        return phrase;
    const FieldCaseCode asked =
        c == GrammaticalCase::Accusative ? FieldCaseCode::Genitive : caseCode;
    wxString result;
    for (const wxString& number : numbers.words)
        result += DeclineNumberWord(numbers, number, asked) + L' ';
    for (std::size_t i = 0; i < plurals->size(); ++i) {
        const wxString& plural = (*plurals)[i];
        const wxString lower = ToLower(words[i]);
        const std::optional<std::wstring_view> own =
            CurrentLexicon().FormOf(WordClass::CountedPlural, View(lower), ToGrammaticalCase(asked));
        wxString form = own ? wxString(own->data(), own->size())
                            : DeclineWordPreservingCase(plural, asked, Animacy::Inanimate);
        if (!IsInstalledWord(View(form)))
            return phrase;
        if (IsUpperLetter(words[i][0]))
            form[0] = ToUpperChar(form[0]);
        result += form;
        if (i + 1 < plurals->size())
            result += L' ';
    }
    return result + Slice(counted, headEnd);
}

// A year or a number of an ordinal in figures (2024 год, 5 этаж): the noun behind it is in the
// nominative, a dictionary entry whose genitive the dictionary knows.
bool IsOrdinalInFigures(const NumberWords& numbers, const wxString& counted)
{
    if (numbers.words.size() != 1 ||
        View(numbers.words[0]).find_first_not_of(L"0123456789") != std::wstring_view::npos)
        return false;
    const RussianWordList* list = CurrentRussianWordList();
    const wxString first = ToLower(Slice(counted, 0, View(counted).find(L' ')));
    const wxString genitive = DeclineWordPreservingCase(first, FieldCaseCode::Genitive, Animacy::Inanimate);
    return list != nullptr && list->IsEntry(View(first)) &&
           AdjectiveGender(View(first)) == GenderCode::Unset && genitive != first &&
           list->Knows(View(genitive));
}

} // namespace

std::optional<wxString> DeclineCountedPhrase(const wxString& phrase, FieldCaseCode caseCode)
{
    // Most phrases start with no number word: that is told before the phrase is lower-cased.
    const std::wstring_view typed = View(phrase);
    const std::size_t firstEnd = typed.find(L' ');
    if (firstEnd == std::wstring_view::npos || firstEnd == 0 || firstEnd > 12 ||
        L"одтчпшсвОДТЧПШСВ0123456789"sv.find(typed[0]) == std::wstring_view::npos ||
        CountOfNumberWord(View(ToLower(Slice(phrase, 0, firstEnd)))) == Count::NotANumber)
        return std::nullopt;
    const NumberWords numbers = FindNumberWords(phrase);
    if (numbers.count == Count::NotANumber || numbers.end >= phrase.length())
        return std::nullopt;
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return phrase;
    const wxString counted = Slice(phrase, numbers.end);
    // Number words in front of an ordinal (двадцать первый век, две тысячи двадцать пятый год)
    // stay, and so does a number in figures in front of a noun in the nominative; the rest
    // declines as a phrase.
    const std::wstring_view countedView = View(counted);
    const GenderCode next = AdjectiveGender(countedView.substr(0, countedView.find(L' ')));
    if ((numbers.count != Count::One &&
         (next == GenderCode::Masculine || next == GenderCode::Feminine ||
          next == GenderCode::Neuter)) ||
        IsOrdinalInFigures(numbers, counted))
        return Slice(phrase, 0, numbers.end) + DeclineAsPhrase(counted, caseCode);
    if (numbers.byNoun) {
        wxString numbersForm;
        for (const wxString& number : numbers.words)
            numbersForm += DeclineNumeralWord(number, caseCode) + L' ';
        return numbersForm + counted;
    }
    if (numbers.count == Count::One)
        return DeclineCountedByOne(numbers, counted, caseCode);
    return DeclineCountedInPlural(phrase, numbers, counted, caseCode);
}

std::size_t FindLeadingWordsThatStay(const wxString& phrase)
{
    const std::wstring_view s = View(phrase);
    const RussianWordList* list = CurrentRussianWordList();
    std::size_t at = 0;
    bool abbreviation = false;
    while (at < s.size()) {
        const std::size_t end = std::min(s.find(L' ', at), s.size());
        const std::wstring_view word = s.substr(at, end - at);
        if (AdjectiveGender(word) != GenderCode::Unset)
            return at; // the adjective the words in front of it qualify, if any
        if (word.size() >= 3 && word.size() <= 6 && word.back() == L'.' && IsLowerLetter(word[0]) &&
            word.find(L'.') == word.size() - 1) {
            abbreviation = true; // ген., гл., ст.
        } else if (word.size() >= 4 && IsLowerLetter(word[0]) &&
                   EndsWithAny(word,
                               {L"ым"sv, L"им"sv, L"ом"sv, L"ем"sv, L"ой"sv, L"ей"sv, L"ью"sv})) {
            // надлежащим образом
        } else {
            // A noun in the nominative behind a shortened adjective (ген. директор); behind a
            // shortened noun its complement stays (зам. директора).
            if (!abbreviation || at == 0 || list == nullptr)
                return 0;
            const wxString lower = ToLower(wxString(word.data(), word.size()));
            return list->IsEntry(View(lower)) ? at : 0;
        }
        at = end + 1;
    }
    return 0;
}

int FindPhraseSplit(const wxString& phrase)
{
    const LowerText lower(View(phrase)); // on the stack: no copy of the phrase
    const std::wstring_view s = lower.View();
    // The character `back` places in front of index i, or 0 before the start.
    const auto before = [&s](std::size_t i, std::size_t back) -> wchar_t {
        return i >= back ? s[i - back] : 0;
    };
    for (std::size_t i = s.find(L' '); i != std::wstring_view::npos; i = s.find(L' ', i + 1)) {
        const std::size_t wordStart = i == 0 ? 0 : s.rfind(L' ', i - 1) + 1;
        const std::wstring_view word = s.substr(wordStart, i - wordStart);
        const std::size_t nextEnd = std::min(s.find(L' ', i + 1), s.size());
        const std::wstring_view next = s.substr(i + 1, nextEnd - (i + 1));
        if (IsGoverningParticiple(word)) {
            if (IsComplementOf(word, next))
                return static_cast<int>(i) + 2;
            continue;
        }
        if (IsAdverbBefore(word, next) || IsThirdPersonPossessive(word) || IsDeterminer(word) ||
            IsOfClass(WordClass::ParticleThatStays, word))
            continue;
        // "служащий банка", "рабочий по обслуживанию": a word that no masculine noun ends like
        // does not agree with the person adjective, which is then the head noun itself; a man's
        // noun in -а, -я the table of nouns knows does (дежурный мужчина).
        if (IsPersonAdjective(word) && next.size() > 1 &&
            std::wstring_view(L"аяыиуюеоё").find(next.back()) != std::wstring_view::npos &&
            !((next.ends_with(L'а') || next.ends_with(L'я')) &&
              PersonByNounTable(next).value_or(false)))
            return static_cast<int>(i) + 2;
        const wchar_t c1 = before(i, 1);
        const wchar_t c2 = before(i, 2);
        const wchar_t c3 = before(i, 3);
        const wchar_t c4 = before(i, 4);
        // Adjectives (-ый, -ий, -ой, -ая, -яя, with -ся; not the nouns in -ей, -ай, -ия, -ья),
        // adjectives in -е (but not nouns in -ение, -ание) and the conjunctions behind a word
        // are passed over.
        const bool adjectiveYa =
            (c1 == L'й' && (c2 == L'ы' || c2 == L'и' || c2 == L'о')) ||
            (c1 == L'я' && (c2 == L'а' || c2 == L'я')) ||
            (EndsWith(word, L"ся"sv) && AdjectiveGender(word) != GenderCode::Unset);
        const bool adjectiveE =
            c1 == L'е' && !(c2 == L'и' && c3 == L'н' && (c4 == L'е' || c4 == L'а'));
        if (wordStart > 0 && IsOfClass(WordClass::Conjunction, word))
            continue;
        if (adjectiveYa || adjectiveE || IsPossessiveAdjective(word)) {
            // An adjective that no noun follows stands for one and governs the next word
            // ("ведущая новостей", "дежурный по этажу").
            if (!IsGovernedAfter(AdjectiveGender(word), next))
                continue;
        } else if (IsAdjectiveAfterItsNoun(word, next, nextEnd == s.size())) {
            continue;
        }
        return static_cast<int>(i) + 2;
    }
    return -1;
}

bool IsApposition(const wxString& phrase, int split)
{
    if (split < 2)
        return false;
    const std::wstring_view s = View(phrase);
    const std::size_t space = static_cast<std::size_t>(split) - 2;
    const std::size_t headStart = space == 0 ? 0 : s.rfind(L' ', space - 1) + 1;
    const wxString head = ToLower(Slice(phrase, headStart, space));
    if (!IsOfClass(WordClass::PlaceWord, View(head)))
        return false;
    // The name: up to three words, each a capital letter followed by letters and hyphens.
    int words = 0;
    bool wordStart = true;
    for (std::size_t i = space + 1; i < s.size(); ++i) {
        const wchar_t c = s[i];
        if (c == L' ') {
            wordStart = true;
            continue;
        }
        if (wordStart) {
            if (!IsUpperLetter(c) || ++words > 3)
                return false;
            wordStart = false;
        } else if (c != L'-' && !IsLetter(c)) {
            return false;
        }
    }
    return words > 0;
}

namespace {

// A word of a person's name: a capital, then letters or hyphens (Петров-Водкин, ИВАНОВ); a
// word of three capitals or fewer is an abbreviation (ИП, РФ, КФХ), no name.
bool IsNameWord(std::wstring_view w)
{
    if (w.size() < 2 || !IsUpperLetter(w[0]) || w.back() == L'-')
        return false;
    bool allCapitals = true;
    for (const wchar_t c : w.substr(1)) {
        if (c != L'-' && !IsLetter(c))
            return false;
        allCapitals = allCapitals && (c == L'-' || IsUpperLetter(c));
    }
    return !(allCapitals && w.size() <= 3);
}

// Initials: "И.", "И.И.", "Вл.".
bool IsInitialsWord(std::wstring_view w)
{
    if (w.size() < 2 || w.back() != L'.')
        return false;
    for (std::size_t start = 0; start < w.size();) {
        const std::size_t dot = w.find(L'.', start);
        if (dot == start || dot - start > 2 || !IsUpperLetter(w[start]))
            return false;
        start = dot + 1;
    }
    return true;
}

// A patronymic in the nominative (Иванович, Ильич, Петровна, Ильинична) or the word after a
// father's name (оглы, кызы); a patronymic in another case (Ивановича, Петровны) is none.
bool IsNominativePatronymic(std::wstring_view w)
{
    if (!IsNameWord(w))
        return false;
    const wxString lower = ToLower(wxString(w.data(), w.size()));
    const std::wstring_view l = View(lower);
    return l.size() >= 4 &&
           (EndsWith(l, L"ич"sv) || EndsWith(l, L"вна"sv) || EndsWith(l, L"чна"sv));
}

// A known first name and a word with a surname's ending, in either order.
bool IsFirstNameAndSurname(std::wstring_view a, std::wstring_view b)
{
    const wxString lowerA = ToLower(wxString(a.data(), a.size()));
    const wxString lowerB = ToLower(wxString(b.data(), b.size()));
    const auto known = [](const wxString& lower) {
        return IsBuiltInFirstName(View(lower)) || FindFirstName(View(lower)).has_value();
    };
    const auto surname = [](const wxString& lower) {
        return HasSurnameEnding(View(lower)) ||
               EndsWithAny(View(lower), {L"ин"sv, L"ина"sv, L"ын"sv, L"ына"sv});
    };
    return (known(lowerA) && surname(lowerB)) || (surname(lowerA) && known(lowerB));
}

// Two words with capitals, neither an adjective nor another case of a dictionary word, the
// second no common noun of the table (Пьер Ришар, Жан Дюбуа, Том Круз, a first name may spell
// a noun): a person's first name and surname, which no list of first names holds. A name of a
// place or a body has an adjective, a genitive or a noun behind (Новая Зеландия, Почта России,
// Тинькофф Банк).
bool IsNameOfTwoWordsNoNounTells(std::wstring_view a, std::wstring_view b)
{
    const RussianNounTable* nouns = CurrentRussianNounTable();
    const RussianWordList* list = CurrentRussianWordList();
    if (nouns == nullptr)
        return false;
    for (const std::wstring_view word : {a, b}) {
        const wxString lower = ToLower(wxString(word.data(), word.size()));
        if (AdjectiveGender(View(lower)) != GenderCode::Unset ||
            word.find(L'-') != std::wstring_view::npos ||
            (list != nullptr && list->Knows(View(lower)) && !list->IsEntry(View(lower))))
            return false;
    }
    const wxString surname = ToLower(wxString(b.data(), b.size()));
    const NounReadings readings = nouns->Readings(View(surname));
    return readings.singular == NounAnimacy::Unknown && readings.plural == NounAnimacy::Unknown;
}

bool IsFatherParticle(std::wstring_view w)
{
    const wxString lower = ToLower(wxString(w.data(), w.size()));
    return GenderOfParticle(View(lower)) != GenderCode::Unset;
}

// A word that qualifies a head noun without taking a case of its own: an abbreviation in
// capitals (РФ, КФХ, ООО) or a word of a name in quotes («Ромашка», "Альфа-Банк").
bool IsNameOrAbbreviation(std::wstring_view w, bool& inQuotes)
{
    const bool opens = !w.empty() && (w.front() == L'«' || w.front() == L'"');
    const bool closes = !w.empty() && (w.back() == L'»' || (w.back() == L'"' && w.size() > 1));
    const bool quoted = inQuotes || opens;
    inQuotes = quoted && !closes;
    if (quoted)
        return true;
    return w.size() >= 2 &&
           std::all_of(w.begin(), w.end(), [](wchar_t c) { return IsUpperLetter(c) || c == L'-'; });
}

// Whether a name behind these words stands in apposition to their head: nothing but
// abbreviations and names in quotes follow the head (гражданка РФ, генеральный директор ООО
// «Ромашка», ИП), or the head names a person (директор по развитию). Behind a thing's complement
// the name is the complement's (доверенность на имя ...).
bool NameFollowsInApposition(const wxString& words)
{
    wxString head = words;
    const int split = FindPhraseSplit(words);
    if (split != -1) {
        head = TrimWhiteSpace(Slice(words, 0, static_cast<std::size_t>(split)));
        const std::size_t length = head.length();
        if (length > 2 && head[length - 2] == L' ')
            head = TrimWhiteSpace(Slice(head, 0, length - 2));
        bool inQuotes = false;
        bool onlyNames = true;
        const wxString after = Slice(words, static_cast<std::size_t>(split) - 1);
        const std::wstring_view view = View(after);
        for (std::size_t i = 0; i < view.size() && onlyNames;) {
            const std::size_t end = std::min(view.find(L' ', i), view.size());
            if (end > i)
                onlyNames = IsNameOrAbbreviation(view.substr(i, end - i), inQuotes);
            i = end + 1;
        }
        if (!onlyNames) {
            Animacy animacy = Animacy::Inanimate;
            ProbeAnimacy(ToLower(head), animacy);
            if (animacy == Animacy::Animate)
                return true;
            const std::wstring_view headView = View(head);
            const wxString last = ToLower(Slice(head, headView.rfind(L' ') + 1));
            return PersonByWordClass(View(last), FieldCaseCode::Accusative).value_or(false);
        }
    }
    return true;
}

// Whether the words in front of a lone surname end in a person (директор, главный бухгалтер,
// гражданка) or an abbreviation whose full form names one (ИП: индивидуальный
// предприниматель): the surname is then that person's. Behind a thing (улица Ленина) or an
// organisation's form (ООО: общество ...) it stays what it is.
bool IsPersonBeforeALoneSurname(const wxString& before)
{
    const wxString words = TrimWhiteSpace(before);
    const std::wstring_view view = View(words);
    const std::wstring_view last = view.substr(view.rfind(L' ') + 1);
    if (last.size() >= 2 && std::all_of(last.begin(), last.end(), IsUpperLetter)) {
        const wxString abbreviation(last.data(), last.size());
        const wxString full = ExpandAbbreviation(abbreviation);
        return full != abbreviation && IsPersonBeforeALoneSurname(ToLower(full));
    }
    if (last.empty() || !IsLowerLetter(last[0]))
        return false;
    wxString head = words;
    if (const int split = FindPhraseSplit(words); split != -1)
        head = TrimWhiteSpace(Slice(words, 0, static_cast<std::size_t>(split) - 1));
    const std::wstring_view headView = View(head);
    if (const std::optional<bool> person =
            PersonByWordClass(headView.substr(headView.rfind(L' ') + 1), FieldCaseCode::Accusative))
        return *person;
    Animacy animacy = Animacy::Inanimate;
    ProbeAnimacy(ToLower(head), animacy);
    return animacy == Animacy::Animate;
}

} // namespace

std::optional<wxString> DeclinePlaceNamedAsASurname(std::wstring_view word, FieldCaseCode caseCode)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional || word.size() < 4 ||
        !IsUpperLetter(word[0]) || !IsLowerLetter(word.back()) ||
        !EndsWithAny(word, {L"ов"sv, L"ев"sv, L"ёв"sv, L"ин"sv, L"ын"sv}))
        return std::nullopt;
    constexpr std::wstring_view kEndings[] = {L"а"sv, L"у"sv, L""sv, L"ом"sv, L"е"sv};
    const std::wstring_view ending =
        kEndings[static_cast<std::size_t>(c) - static_cast<std::size_t>(GrammaticalCase::Genitive)];
    wxString form(word.data(), word.size());
    form.append(ending.data(), ending.size());
    return form;
}

namespace {

// The words of a phrase, split at spaces, with where each starts; at most kMostWords.
constexpr std::size_t kMostWords = 64;
struct SpacedWords {
    std::array<std::wstring_view, kMostWords> words;
    std::array<std::size_t, kMostWords> starts{};
    std::size_t n = 0;
};

SpacedWords SplitAtSpaces(std::wstring_view s)
{
    SpacedWords split;
    for (std::size_t i = 0; i < s.size() && split.n < kMostWords;) {
        if (s[i] == L' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(s.find(L' ', i), s.size());
        split.starts[split.n] = i;
        split.words[split.n++] = s.substr(i, end - i);
        i = end;
    }
    return split;
}

// A surname with initials is in the nominative unless its ending is an oblique case's only
// (Петровой, Белому, Зуевым); Петрова is a woman's, as on its own.
bool IsSurnameInNominative(std::wstring_view word)
{
    if (!IsNameWord(word))
        return false;
    const wxString lower = ToLower(wxString(word.data(), word.size()));
    return !EndsWithAny(View(lower),
                        {L"ой"sv, L"ого"sv, L"его"sv, L"ому"sv, L"ему"sv, L"ым"sv, L"им"sv,
                         L"ову"sv, L"еву"sv, L"ину"sv, L"ыну"sv, L"овым"sv, L"евым"sv, L"иным"sv});
}

// The index of the first word of a person's name that ends the phrase, by the shapes a name
// is written in; kMostWords where the words end in none.
std::size_t FirstWordOfNameAtEnd(const SpacedWords& split, const wxString& phrase)
{
    const auto& words = split.words;
    const std::size_t n = split.n;
    const auto name = [&](std::size_t k) { return IsNameWord(words[k]); };
    const auto initials = [&](std::size_t k) { return IsInitialsWord(words[k]); };
    const auto surname = [&](std::size_t k) { return IsSurnameInNominative(words[k]); };
    if (initials(n - 1)) {
        // Иванов И.И., Иванов И. И.
        const std::size_t before = n >= 3 && initials(n - 2) ? n - 2 : n - 1;
        return before >= 1 && surname(before - 1) ? before - 1 : kMostWords;
    }
    if (surname(n - 1) && initials(n - 2)) // И.И. Иванов, И. И. Иванов
        return n >= 3 && initials(n - 3) ? n - 3 : n - 2;
    if (IsFatherParticle(words[n - 1]) && n >= 3 && name(n - 2) && name(n - 3))
        return n >= 4 && name(n - 4) ? n - 4 : n - 3; // Алиев Ильхам Гейдар оглы
    if (IsNominativePatronymic(words[n - 1]) && name(n - 2))
        return n >= 3 && name(n - 3) ? n - 3 : n - 2; // Иванов Иван Иванович, Иван Иванович
    if (n >= 3 && name(n - 1) && IsNominativePatronymic(words[n - 2]) && name(n - 3))
        return n - 3; // Иван Иванович Иванов
    if (name(n - 1) && name(n - 2) && IsFirstNameAndSurname(words[n - 2], words[n - 1]))
        return n - 2; // Анна Петрова, Иванов Иван
    if (n == 2 && name(0) && name(1) && IsNameOfTwoWordsNoNounTells(words[0], words[1]))
        return 0; // Джон Смит, Пьер Ришар: the whole value
    if (!name(n - 2) && IsSurnameByItsShape(words[n - 1]) &&
        IsPersonBeforeALoneSurname(Slice(phrase, 0, split.starts[n - 1])))
        return n - 1; // директор Сидоров, гражданка Петрова, ИП Соколов
    return kMostWords;
}

} // namespace

PersonNameAtEnd FindPersonNameAtEnd(const wxString& phrase)
{
    // A name ends in initials, a patronymic, a surname or оглы, кызы: most values end in a word
    // in lower case, which is none of them.
    const std::wstring_view text = View(phrase);
    const std::size_t lastStart = text.rfind(L' ') + 1;
    if (lastStart >= text.size() || (text.back() != L'.' && !IsUpperLetter(text[lastStart]) &&
                                     GenderOfParticle(text.substr(lastStart)) == GenderCode::Unset))
        return {};
    const SpacedWords split = SplitAtSpaces(text);
    if (split.n < 2 || split.n == kMostWords)
        return {};
    const std::size_t first = FirstWordOfNameAtEnd(split, phrase);
    if (first == kMostWords)
        return {};
    PersonNameAtEnd found;
    found.start = split.starts[first];
    found.declines = first == 0 ||
                     NameFollowsInApposition(TrimWhiteSpace(Slice(phrase, 0, split.starts[first])));
    return found;
}

NumberWordGender GetNounGender(const wxString& phrase, Animacy& animacy)
{
    wxString head = phrase;
    const int split = FindPhraseSplit(phrase);
    if (split != -1) {
        head = Slice(phrase, 0, static_cast<std::size_t>(split));
        const std::size_t length = head.length();
        if (length > 2 && head[length - 2] == L' ')
            head = Slice(head, 0, length - 2);
    }
    GenderCode gender = GenderCode::Masculine;
    DeclineWord(ToLower(head), FieldCaseCode{0}, gender, animacy);
    return ToNumberWordGender(gender);
}

} // namespace varek
