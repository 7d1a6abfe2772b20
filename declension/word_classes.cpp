// Classes of words told by their letters and neighbours: adjectives by gender, adverbs, governed
// words, possessive adjectives, agent nouns, and the forms a word takes by its ending.

#include "declension/word_classes.h"
#include "declension/noun_table.h"

#include "declension/engine.h"
#include "declension/letter_sets.h"
#include "declension/lexicon.h"
#include "declension/paradigms.h"
#include "declension/text_utils.h"
#include "declension/word_list.h"

#include <algorithm>
#include <array>

namespace varek::declension {

using namespace std::literals;

namespace {

constexpr std::wstring_view kConsonants = kConsonantLetters;
constexpr std::wstring_view kHushingAndTse = kHushingAndTseLetters;
// The letters in front of -ие of a plural adjective, and in front of -ье, -ья, -ьи of a
// possessive one.
constexpr auto kBeforePluralAdjectiveIe = kVelarAndHushingLetters;
constexpr auto kBeforeSoftN = Letters(L'а', L'е', L'я', L'ё');
constexpr auto kBeforePossessiveSoftSign =
    Letters(L'ч', L'ж', L'ш', L'щ', L'б', L'в', L'с', L'ф', L'з');
// The last letters of a noun in the nominative of a feminine, a neuter and a plural adjective.
constexpr auto kFeminineNounLast = Letters(L'а', L'я', L'ь', L'е', L'и', L'о', L'у', L'ю');
constexpr auto kNeuterNounLast = Letters(L'о', L'е', L'ё', L'я', L'и', L'у', L'ю');
constexpr auto kPluralNounLast = Letters(L'ы', L'и', L'а', L'я', L'е');
constexpr auto kLinkingVowels = Letters(L'о', L'е', L'а');
constexpr auto kFleetingVowels = Letters(L'е', L'ё', L'о');

// Compared letter by letter: the sets are a few letters long, shorter than a call to search them.
bool IsOneOf(wchar_t c, std::wstring_view letters)
{
    return c != 0 && std::find(letters.begin(), letters.end(), c) != letters.end();
}

// A set written in place is measured by the compiler, not at each call.
template <std::size_t N> bool IsOneOf(wchar_t c, const wchar_t (&letters)[N])
{
    return IsOneOf(c, std::wstring_view(letters, N - 1));
}

bool AllRussianLowerCase(std::wstring_view word)
{
    return std::all_of(word.begin(), word.end(),
                       [](wchar_t c) { return (c >= L'а' && c <= L'я') || c == L'ё'; });
}

wxString Append(std::wstring_view stem, std::wstring_view ending)
{
    wxString form(stem.data(), stem.size());
    form.append(ending.data(), ending.size());
    return form;
}

// The masculine singular endings for cases 2..6 of the engine (genitive, dative, accusative of
// a thing, instrumental, prepositional), soft or hard; the accusative of a thing is the word.
struct MasculineEndings {
    std::wstring_view genitive, dative, instrumental, prepositional;
};
constexpr MasculineEndings kHard{L"а", L"у", L"ом", L"е"};
constexpr MasculineEndings kSoft{L"я", L"ю", L"ем", L"е"};

std::optional<wxString> MasculineForm(std::wstring_view word, std::wstring_view stem,
                                      const MasculineEndings& endings, GrammaticalCase c,
                                      std::wstring_view instrumental)
{
    switch (c) {
    case GrammaticalCase::Genitive:
        return Append(stem, endings.genitive);
    case GrammaticalCase::Dative:
        return Append(stem, endings.dative);
    case GrammaticalCase::Accusative:
        return wxString(word.data(), word.size());
    case GrammaticalCase::Instrumental:
        return Append(stem, instrumental);
    case GrammaticalCase::Prepositional:
        return Append(stem, endings.prepositional);
    default:
        return std::nullopt;
    }
}

} // namespace

GenderCode AdjectiveGender(std::wstring_view word)
{
    if (word.size() < 3)
        return GenderCode::Unset;
    // A reflexive participle: подписавшийся, строящаяся.
    if (word.size() > 5 && EndsWith(word, L"ся"sv))
        word.remove_suffix(2);
    const wchar_t last = word.back();
    const wchar_t before = word[word.size() - 2];
    if (last == L'й' && (before == L'ы' || before == L'и' || before == L'о'))
        return GenderCode::Masculine;
    if (last == L'я' && (before == L'а' || before == L'я'))
        return GenderCode::Feminine;
    if (last == L'е' && (before == L'о' || before == L'е'))
        return GenderCode::Neuter;
    if (last == L'е' && before == L'ы')
        return GenderCode::Plural;
    if (last == L'е' && before == L'и' && word.size() >= 4) {
        // Plural adjectives in -ие have a stem in к, г, х, ж, ш, ч, щ or a soft н (русские,
        // хорошие, синие, последние); nouns in -ание, -ение, -тие, -вие are no adjectives.
        const wchar_t before = word[word.size() - 3];
        if (IsOneOf(before, kBeforePluralAdjectiveIe) ||
            (before == L'н' && !IsOneOf(word[word.size() - 4], kBeforeSoftN)))
            return GenderCode::Plural;
        return GenderCode::Unset;
    }
    if (IsPossessiveAdjective(word)) {
        switch (word.back()) {
        case L'е':
            return GenderCode::Neuter;
        case L'я':
            return GenderCode::Feminine;
        default:
            return GenderCode::Plural;
        }
    }
    return GenderCode::Unset;
}

bool IsAdverbBefore(std::wstring_view word, std::wstring_view next)
{
    const GenderCode nextGender = AdjectiveGender(next);
    // A name in capitals is no adjective an adverb qualifies (село Ивановское).
    if (word.size() < 2 || nextGender == GenderCode::Unset || IsUpperLetter(next[0]))
        return false;
    // "по-прежнему действующий", and the adverbs no ending tells ("вновь избранный").
    if (word.starts_with(L"по-"sv) || CurrentLexicon().Has(WordClass::AdverbThatStays, word))
        return true;
    if (word.size() < 3 || !AllRussianLowerCase(word))
        return false;
    const wchar_t last = word.back();
    if (last != L'о' && last != L'е' && last != L'и')
        return false;
    // Nouns end so, adverbs never: управление (федеральной службы), побережье, представительство.
    if (!CurrentLexicon().EndingOf(WordClass::NounEndingNotAdverb, word).empty())
        return false;
    // An adverb in -о, -е comes from an adjective the dictionary knows (официально:
    // официальный, крайне: крайний); a noun has none (качество поставленной продукции).
    if (const RussianWordList* list = CurrentRussianWordList(); list != nullptr && last != L'и') {
        const std::wstring_view stem = word.substr(0, word.size() - 1);
        if (!list->Knows(View(Append(stem, L"ый"))) && !list->Knows(View(Append(stem, L"ий"))) &&
            !list->Knows(View(Append(stem, L"ой"))) && !EndsWith(word, L"ее"sv))
            return false;
    }
    // An adjective of the same gender agrees with the next one ("новое синее"); the ending of
    // one that does not agree is an adverb's ("ранее заключённый").
    const GenderCode gender = AdjectiveGender(word);
    return gender == GenderCode::Unset || gender != nextGender;
}

bool IsGovernedAfter(GenderCode gender, std::wstring_view next)
{
    if (next.empty() || gender == GenderCode::Unset)
        return false;
    if (CurrentLexicon().Has(WordClass::Preposition, next))
        return true;
    if (!AllRussianLowerCase(next) || next.size() < 2)
        return false;
    // An adjective in an oblique case: "заведующий родильным домом", "ведущий ночного эфира";
    // not a noun of those letters that the table of nouns knows (густой дым, жмых).
    if (!CurrentLexicon().EndingOf(WordClass::GovernedAdjectiveEnding, next).empty()) {
        const RussianNounTable* nouns = CurrentRussianNounTable();
        return nouns == nullptr || nouns->Readings(next).singular == NounAnimacy::Unknown;
    }
    const GenderCode nextGender = AdjectiveGender(next);
    if (nextGender != GenderCode::Unset && nextGender == gender)
        return false; // another adjective of the same noun
    // The last letters a noun in the nominative of that gender may have (with indeclinable
    // loan words in a vowel).
    const wchar_t last = next.back();
    bool agrees = true;
    switch (gender) {
    case GenderCode::Masculine:
        agrees = last != L'ы';
        break;
    case GenderCode::Feminine:
        agrees = IsOneOf(last, kFeminineNounLast);
        break;
    case GenderCode::Neuter:
        agrees = IsOneOf(last, kNeuterNounLast);
        break;
    default: // plural: "новые правила", "иностранные граждане"
        return !IsOneOf(last, kPluralNounLast);
    }
    if (!agrees)
        return true;
    // A noun in the nominative singular is a dictionary entry, or one the table of nouns
    // knows (карт, a go-kart, not only карта's genitive plural); a form of one is not. Of a
    // compound ("вагон-ресторан") its last part tells.
    // A masculine adjective stands beside a noun in -а, -я only when it names a man (мировой
    // судья); a thing of that ending is the governed genitive (управляющий банка).
    const std::wstring_view noun = next.substr(next.rfind(L'-') + 1);
    if (const RussianNounTable* nouns = CurrentRussianNounTable()) {
        const NounAnimacy singular = nouns->Readings(noun).singular;
        if (gender == GenderCode::Masculine && (noun.ends_with(L'а') || noun.ends_with(L'я')) &&
            singular == NounAnimacy::Thing)
            return true;
        if (singular != NounAnimacy::Unknown)
            return false;
    }
    if (const RussianWordList* list = CurrentRussianWordList())
        return !noun.empty() && list->Knows(noun) && !list->IsEntry(noun);
    return false;
}

bool IsPossessiveAdjective(std::wstring_view word)
{
    if (word.size() < 5 || !EndsWithAny(word, {L"ье"sv, L"ья"sv, L"ьи"sv}))
        return false;
    if (IsOneOf(word[word.size() - 3], kBeforePossessiveSoftSign) ||
        CurrentLexicon().Has(WordClass::PossessiveAdjectiveStem, word.substr(0, word.size() - 1)))
        return true;
    // After other consonants nouns end so too (варенье, гостья): the dictionary tells the
    // adjective (баранье, оленья) by its -ьего.
    const RussianWordList* list = CurrentRussianWordList();
    return list != nullptr && IsOneOf(word[word.size() - 3], kConsonants) &&
           list->Knows(View(Append(word.substr(0, word.size() - 1), L"его")));
}

wxString DeclinePossessiveAdjective(const wxString& word, FieldCaseCode caseCode, Animacy animacy)
{
    const std::wstring_view w = View(word);
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (w.size() < 3 || c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return word;
    const std::wstring_view stem = w.substr(0, w.size() - 1); // keeps the ь
    // Genitive, dative, accusative, instrumental, prepositional.
    std::array<std::wstring_view, 5> endings;
    switch (w.back()) {
    case L'е':
        endings = {L"его", L"ему", L"е", L"им", L"ем"};
        break;
    case L'я':
        endings = {L"ей", L"ей", L"ю", L"ей", L"ей"};
        break;
    default:
        endings = {L"их", L"им", animacy != Animacy::Inanimate ? L"их" : L"и", L"ими", L"их"};
        break;
    }
    return Append(
        stem,
        endings[static_cast<std::size_t>(c) - static_cast<std::size_t>(GrammaticalCase::Genitive)]);
}

bool IsSubstantivisedMasculine(std::wstring_view word)
{
    return word.size() >= 5 && AdjectiveGender(word) == GenderCode::Masculine &&
           AllRussianLowerCase(word);
}

bool HasAgentSuffix(std::wstring_view word)
{
    if (word.size() < 4)
        return false;
    // the English "lead" behind a consonant (тимлид, техлид; not болид, инвалид)
    if (word.size() >= 5 && word.ends_with(L"лид"sv) && IsOneOf(word[word.size() - 4], kConsonants))
        return true;
    return !CurrentLexicon().EndingOf(WordClass::AgentSuffix, word).empty();
}

namespace {

// What the dictionary derives from an agent noun: a feminine or an abstract noun or a -ский
// adjective of a person, or a relational adjective or diminutive of a thing.
struct AgentEvidence {
    bool person = false;
    bool thing = false;
    bool personsFeminine = false; // a feminine of a person (тренерша, учительница, дворничиха)
};

AgentEvidence DerivedEvidence(std::wstring_view word, bool (*isWord)(std::wstring_view))
{
    // The derivatives are spelt with е where the noun has ё (актёр -> актерский).
    std::wstring plain(word);
    std::replace(plain.begin(), plain.end(), L'ё', L'е');
    const auto knows = [&](std::size_t cut, std::initializer_list<std::wstring_view> suffixes) {
        for (const std::wstring_view suffix : suffixes) {
            if (isWord(View(Append(word.substr(0, word.size() - cut), suffix))) ||
                (plain != word &&
                 isWord(
                     View(Append(std::wstring_view(plain).substr(0, plain.size() - cut), suffix)))))
                return true;
        }
        return false;
    };
    AgentEvidence evidence;
    if (EndsWith(word, L"ник"sv)) {
        // работница, сотрудничество, подвижнический, охотничий, дворничиха; чайничек, праздничный.
        // The -ница of a vessel is a vessel too (салатница, соусница), yet it is all that most
        // persons' nouns have (участница, наследница): it counts for a person.
        evidence.personsFeminine = knows(1, {L"чиха"});
        evidence.person =
            evidence.personsFeminine || knows(1, {L"ца", L"чество", L"ческий", L"чий"});
        evidence.thing = knows(1, {L"чный", L"ковый", L"чек", L"чок"});
    } else if (EndsWith(word, L"тель"sv)) {
        // учительница, покупательский, попечительство. The -тельный adjective comes from the
        // verb, of a person's noun too (обвинительный, спасательный); where it is all there is,
        // it stands for a thing, as for about 72 of the dictionary's 105 such agent nouns (a
        // person's noun has a feminine or an abstract noun far more often than a thing's).
        evidence.personsFeminine = knows(0, {L"ница"});
        evidence.person = evidence.personsFeminine || knows(0, {L"ский", L"ство"});
        evidence.thing = knows(0, {L"ный"});
    } else {
        // тренерша, директорский, авторство; принтерный, but not an adjective of a noun in -ия
        // (парфюмерный from парфюмерия).
        evidence.personsFeminine = knows(0, {L"ша"});
        evidence.person = evidence.personsFeminine || knows(0, {L"ский", L"ство"});
        evidence.thing = knows(0, {L"ный"}) && !knows(0, {L"ия"});
    }
    return evidence;
}

} // namespace

bool IsAgentNounOfDerivedKind(std::wstring_view word)
{
    return word.size() >= 5 &&
           !CurrentLexicon().EndingOf(WordClass::DerivedAgentEnding, word).empty() &&
           AllRussianLowerCase(word);
}

std::optional<bool> AgentNounIsPerson(std::wstring_view word, bool (*isWord)(std::wstring_view))
{
    if (!IsAgentNounOfDerivedKind(word))
        return std::nullopt;
    const AgentEvidence own = DerivedEvidence(word, isWord);
    if (own.person)
        return own.thing ? std::nullopt : std::optional<bool>(true);
    // A compound tells by its last noun (судостроитель by строитель, электродвигатель by
    // двигатель): the longest word it ends in, behind a first part of four letters or more in a
    // linking vowel (not преселектор by лектор). Of a noun in -тель, a person's derivatives
    // outweigh the -ный adjective that its verb gives (строительный).
    std::optional<bool> byTail;
    for (std::size_t start = 2; start + 5 <= word.size(); ++start) {
        const std::wstring_view tail = word.substr(start);
        if (!isWord(tail))
            continue;
        if (start < 4 || !IsOneOf(word[start - 1], kLinkingVowels))
            break;
        if (IsListedPersonNoun(tail)) {
            byTail = true;
            break;
        }
        const AgentEvidence evidence = DerivedEvidence(tail, isWord);
        if (evidence.person && (!evidence.thing || EndsWith(tail, L"тель"sv)))
            byTail = true;
        else if (evidence.thing && !evidence.person)
            byTail = false;
        break;
    }
    if (own.thing)
        return byTail.value_or(false) ? std::nullopt : std::optional<bool>(false);
    return byTail;
}

bool DerivesAFeminineOfAPerson(std::wstring_view word, bool (*isWord)(std::wstring_view))
{
    if (!IsAgentNounOfDerivedKind(word))
        return false;
    const AgentEvidence own = DerivedEvidence(word, isWord);
    return own.personsFeminine && !own.thing;
}

bool IsStressedYoNoun(std::wstring_view word, bool (*isWord)(std::wstring_view))
{
    if (EndsWith(word, L"ёр"sv))
        return true;
    if (!EndsWith(word, L"ер"sv))
        return false;
    std::wstring yo(word);
    yo[yo.size() - 2] = L'ё';
    return isWord(yo);
}

std::optional<wxString> DeclineUnknownMasculine(const wxString& word, FieldCaseCode caseCode,
                                                Animacy& animacy)
{
    const std::wstring_view w = View(word);
    if (w.size() < 3 || !AllRussianLowerCase(w) || !IsOneOf(w.back(), kConsonants))
        return std::nullopt;
    if (HasAgentSuffix(w))
        animacy = Animacy::Animate;
    // Unstressed after a hushing consonant or ц: -ем (коучем); the spelling check takes -ом
    // where the dictionary knows only that.
    const bool hushing = IsOneOf(w.back(), kHushingAndTse);
    const Paradigm paradigm =
        animacy != Animacy::Inanimate
            ? (hushing ? Paradigm::DeclSgMascAnim_0_a_Iem : Paradigm::DeclSgMascAnim_0_a_Iom)
            : (hushing ? Paradigm::DeclSgMasc_0_a_Iem : Paradigm::DeclSgMasc_0_a_Iom);
    return ApplyParadigm(paradigm, word, ToGrammaticalCase(caseCode), animacy);
}

std::optional<wxString> DeclineUnknownFeminine(const wxString& word, FieldCaseCode caseCode,
                                               Animacy& animacy, const RussianWordList& list)
{
    const std::wstring_view w = View(word);
    if (w.size() < 4 || w.back() != L'а' || !IsOneOf(w[w.size() - 2], kConsonants) ||
        !AllRussianLowerCase(w))
        return std::nullopt;
    const std::wstring_view stem = w.substr(0, w.size() - 1);
    const bool velarOrHushing = IsOneOf(stem.back(), kVelarAndHushingLetters);
    const auto knows = [&](std::wstring_view ending) {
        return list.Knows(View(Append(stem, ending)));
    };
    if (!knows(velarOrHushing ? L"и" : L"ы") || !knows(L"у") || knows(L"ого") || knows(L"его") ||
        !list.IsEntry(w))
        return std::nullopt;
    // -ой under the stress, -ей unstressed after ж, ш, ч, щ, ц: the one the dictionary knows.
    const bool ey = IsOneOf(stem.back(), kHushingAndTse) && knows(L"ей");
    if (!ey && !knows(L"ой"))
        return std::nullopt;
    const Paradigm paradigm =
        velarOrHushing ? (ey ? Paradigm::DeclSgFem_a_i_Iey : Paradigm::DeclSgFem_a_i_Ioy)
                       : (ey ? Paradigm::DeclSgFem_a_y_Iey : Paradigm::DeclSgFem_a_y_Ioy);
    if (EndsWith(w, L"йца"sv))
        animacy = Animacy::Animate;
    return ApplyParadigm(paradigm, word, ToGrammaticalCase(caseCode), Animacy::Inanimate);
}

namespace {

// A regular declension of a noun by its ending: the nominative's ending it replaces, then the
// genitive, dative, accusative ("=": the nominative), instrumental and prepositional endings.
struct RegularDeclension {
    std::wstring_view nominative;
    std::wstring_view lettersBefore; // the letter before the ending is one of these; "": any
    std::array<std::wstring_view, 5> endings;
};

constexpr std::wstring_view kHardConsonants = kHardStemConsonants;
constexpr std::wstring_view kVelarsAndHushing = kVelarAndHushingLetters;
constexpr auto kVelarStops = Letters(L'г', L'к');
constexpr auto kHushingAndTseSet = kHushingAndTseLetters;
// The consonants and soft sign in front of -я, -е of a soft stem.
constexpr auto kBeforeSoftEnding =
    Letters(L'б', L'в', L'д', L'з', L'л', L'м', L'н', L'п', L'р', L'с', L'т', L'ф', L'ь');

constexpr RegularDeclension kRegularDeclensions[] = {
    {L"", kHardConsonants, {L"а", L"у", L"=", L"ом", L"е"}},
    {L"", kVelarStops, {L"а", L"у", L"=", L"ом", L"е"}},
    {L"", kHushingAndTse, {L"а", L"у", L"=", L"ем", L"е"}},
    {L"", kHushingAndTse, {L"а", L"у", L"=", L"ом", L"е"}},
    {L"й", L"", {L"я", L"ю", L"=", L"ем", L"е"}},
    {L"ь", L"", {L"я", L"ю", L"=", L"ем", L"е"}},
    {L"ь", L"", {L"и", L"и", L"=", L"ью", L"и"}},
    {L"а", kHardConsonants, {L"ы", L"е", L"у", L"ой", L"е"}},
    {L"а", kVelarsAndHushing, {L"и", L"е", L"у", L"ой", L"е"}},
    {L"а", kHushingAndTseSet, {L"и", L"е", L"у", L"ей", L"е"}},
    {L"я", kBeforeSoftEnding, {L"и", L"е", L"ю", L"ей", L"е"}},
    {L"ия", L"", {L"ии", L"ии", L"ию", L"ией", L"ии"}},
    {L"о", kHardConsonants, {L"а", L"у", L"=", L"ом", L"е"}},
    {L"е", kBeforeSoftEnding, {L"я", L"ю", L"=", L"ем", L"е"}},
    {L"ие", L"", {L"ия", L"ию", L"=", L"ием", L"ии"}},
};

bool IsAnotherNounOfTheStem(std::wstring_view stem, std::wstring_view ending,
                            const RussianWordList& list)
{
    std::wstring fleeting(stem.substr(0, stem.size() - 1));
    fleeting += L'о';
    fleeting += stem.back();
    if (list.IsEntry(stem) || list.IsEntry(fleeting))
        return true;
    for (const std::wstring_view other : {L"а", L"я", L"о", L"е", L"ь", L"й"}) {
        if (other != ending && list.IsEntry(View(Append(stem, other))))
            return true;
    }
    return false;
}

} // namespace

std::optional<wxString> RegularDeclensionForm(std::wstring_view typed, FieldCaseCode caseCode,
                                              const RussianWordList& list)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional || typed.size() < 4 ||
        !AllRussianLowerCase(typed))
        return std::nullopt;
    const auto asked =
        static_cast<std::size_t>(c) - static_cast<std::size_t>(GrammaticalCase::Genitive);
    for (const RegularDeclension& row : kRegularDeclensions) {
        if (!typed.ends_with(row.nominative))
            continue;
        const std::wstring_view stem = typed.substr(0, typed.size() - row.nominative.size());
        if (stem.size() < 2 ||
            (!row.lettersBefore.empty() && !IsOneOf(stem.back(), row.lettersBefore)))
            continue;
        // Forms the stem makes as another word are no sign: a masculine's (лото: лота is лот's;
        // броско: броска is бросок's), a feminine's (особо: особа).
        if (!row.nominative.empty() && IsAnotherNounOfTheStem(stem, row.nominative, list))
            continue;
        // Every oblique form a word: one that is by chance a form of another word is not the
        // whole declension of this one.
        bool all = true;
        for (std::size_t i = 0; i < row.endings.size() && all; ++i) {
            if (row.endings[i] != L"=")
                all = list.Knows(View(Append(stem, row.endings[i])));
        }
        if (!all)
            continue;
        if (row.endings[asked] == L"=")
            return wxString(typed.data(), typed.size());
        return Append(stem, row.endings[asked]);
    }
    return std::nullopt;
}

std::optional<wxString> DeclineUnknownNeuter(const wxString& word, FieldCaseCode caseCode,
                                             const RussianWordList& list)
{
    const std::wstring_view w = View(word);
    if (w.size() < 4 || w.back() != L'о' || !IsOneOf(w[w.size() - 2], kHardConsonants) ||
        !list.IsEntry(w))
        return std::nullopt;
    return RegularDeclensionForm(w, caseCode, list);
}

std::optional<wxString> SpellingAlternative(std::wstring_view typed, const wxString& declined,
                                            FieldCaseCode caseCode,
                                            bool (*isWord)(std::wstring_view))
{
    const std::wstring_view d = View(declined);
    std::vector<wxString> candidates;
    // -ом/-ем, -ой/-ей after ж, ш, ч, щ, ц: which one depends on the stress.
    if (d.size() >= 3 && IsOneOf(d[d.size() - 3], kHushingAndTse)) {
        const std::wstring_view stem = d.substr(0, d.size() - 2);
        for (const auto& [from, to] : {std::pair{L"ом", L"ем"}, std::pair{L"ем", L"ом"},
                                       std::pair{L"ой", L"ей"}, std::pair{L"ей", L"ой"}}) {
            if (d.ends_with(from))
                candidates.push_back(Append(stem, to));
        }
    }
    // A masculine noun in -ень, -ец, -ок, -ек, -ёк whose е, ё or о drops in the other cases
    // (перечень -> перечня, ремень -> ремня, конец -> конца, звонок -> звонка), or a soft
    // masculine one that keeps it (олень -> оленя).
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const bool soft = typed.ends_with(L'ь');
    const std::wstring_view body = soft ? typed.substr(0, typed.size() - 1) : typed;
    if (body.size() >= 4 && IsOneOf(body.back(), kConsonants) &&
        IsOneOf(body[body.size() - 2], kFleetingVowels) && AllRussianLowerCase(typed)) {
        const std::wstring stem =
            std::wstring(body.substr(0, body.size() - 2)) + body.back() + (soft ? L"ь" : L"");
        const std::wstring_view fleeting =
            soft ? std::wstring_view(stem).substr(0, stem.size() - 1) : std::wstring_view(stem);
        const MasculineEndings& endings = soft ? kSoft : kHard;
        const bool hushing = IsOneOf(body.back(), kHushingAndTse);
        for (const std::wstring_view instrumental :
             {soft || hushing ? L"ем" : L"ом", soft ? L"ём" : L"ом"}) {
            if (auto form = MasculineForm(typed, fleeting, endings, c, instrumental))
                candidates.push_back(*form);
        }
        if (soft) {
            if (auto form = MasculineForm(typed, body, kSoft, c, L"ем"))
                candidates.push_back(*form);
            // A feminine noun in -ь whose vowel drops before -и (любовь -> любви, ложь -> лжи).
            if (c == GrammaticalCase::Genitive || c == GrammaticalCase::Dative ||
                c == GrammaticalCase::Prepositional)
                candidates.push_back(Append(fleeting, L"и"));
        }
    }
    for (const wxString& candidate : candidates) {
        if (candidate != declined && isWord(View(candidate)))
            return candidate;
    }
    // Last, the form of the regular declension whose forms the dictionary all knows (Саратов:
    // Саратовом, not a surname's Саратовым).
    if (const RussianWordList* list = CurrentRussianWordList()) {
        if (std::optional<wxString> regular = RegularDeclensionForm(typed, caseCode, *list);
            regular && *regular != declined && View(*regular) != typed)
            return regular;
    }
    return std::nullopt;
}

std::optional<wxString> SoftSignGenderForm(std::wstring_view typed, const wxString& declined,
                                           FieldCaseCode caseCode,
                                           bool (*isWord)(std::wstring_view))
{
    if (typed.size() < 4 || !typed.ends_with(L'ь') || !AllRussianLowerCase(typed))
        return std::nullopt;
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c != GrammaticalCase::Genitive && c != GrammaticalCase::Dative &&
        c != GrammaticalCase::Instrumental && c != GrammaticalCase::Prepositional)
        return std::nullopt;
    const std::wstring_view stem = typed.substr(0, typed.size() - 1);
    const std::wstring_view d = View(declined);
    if (d.size() < stem.size() || d.substr(0, stem.size()) != stem)
        return std::nullopt;
    const std::wstring_view ending = d.substr(stem.size());
    const bool feminine = ending == L"и" || ending == L"ью";
    const bool masculine =
        ending == L"я" || ending == L"ю" || ending == L"ем" || ending == L"ём" || ending == L"е";
    if (!feminine && !masculine)
        return std::nullopt;
    const wxString feminineInstrumental = Append(stem, L"ью");
    std::wstring_view masculineInstrumental;
    for (const std::wstring_view e : {L"ем", L"ём"}) {
        if (isWord(View(Append(stem, e)))) {
            masculineInstrumental = e;
            break;
        }
    }
    const bool knowsFeminine = isWord(View(feminineInstrumental));
    const bool knowsMasculine = !masculineInstrumental.empty();
    if (knowsFeminine == knowsMasculine || feminine == knowsFeminine)
        return std::nullopt; // the dictionary knows both genders' forms or neither, or agrees
    std::wstring_view other;
    if (feminine) {
        other = c == GrammaticalCase::Genitive       ? L"я"
                : c == GrammaticalCase::Dative       ? L"ю"
                : c == GrammaticalCase::Instrumental ? masculineInstrumental
                                                     : L"е";
    } else {
        other = c == GrammaticalCase::Instrumental ? L"ью" : L"и";
    }
    wxString form = Append(stem, other);
    if (!isWord(View(form)))
        return std::nullopt;
    return form;
}

} // namespace varek::declension
