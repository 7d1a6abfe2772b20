// Classes of words told by their letters and neighbours: adjectives by gender, adverbs, governed
// words, possessive adjectives, agent nouns, and the forms a word takes by its ending.

#include "declension/words/word_classes.h"
#include "declension/declension_sources.h"
#include "declension/words/word_analysis.h"

#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/word_rules/paradigms.h"
#include "declension/word_rules/paradigms_word_engine.h"

#include <algorithm>
#include <array>

namespace varek::declension {

using namespace std::literals;

namespace {

constexpr std::wstring_view kConsonants = kConsonantLetters;
constexpr std::wstring_view kHushingAndTse = kHushingAndTseLetters;
constexpr std::wstring_view kHardConsonants = kHardStemConsonants;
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

// The possessive adjective's nominative ending the word ends in (-ье, -ья, -ьи), or null.
const PossessiveAdjectiveEnding* PossessiveEndingOf(std::wstring_view word)
{
    for (const PossessiveAdjectiveEnding& ending : PossessiveAdjectiveEndings()) {
        if (word.ends_with(ending.nominative))
            return &ending;
    }
    return nullptr;
}

// The genitive of a soft adjective (-его), which a possessive's stem with its ь takes (козьего).
std::wstring_view SoftAdjectiveGenitive()
{
    return GetParadigm(Paradigm::DeclSgAdjNeut_e_ego).forms[1];
}

// A masculine singular form for cases 2..6 of the engine (genitive, dative, accusative of a
// thing, instrumental, prepositional), soft or hard; the accusative of a thing is the word.
std::optional<wxString> MasculineForm(std::wstring_view word, std::wstring_view stem,
                                      const ObliqueEndings& endings, GrammaticalCase c,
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

namespace {

// The gender of a full adjective's ending (the word without a participle's -ся); Unset for
// other words, a possessive adjective among them, which its callers ask about apart.
GenderCode GenderOfFullEnding(std::wstring_view& word)
{
    if (word.size() < 3)
        return GenderCode::Unset;
    // A reflexive participle: подписавшийся, строящаяся.
    if (word.size() > 5 && EndsWith(word, ReflexiveParticle()))
        word.remove_suffix(ReflexiveParticle().size());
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
    }
    return GenderCode::Unset;
}

} // namespace

GenderCode AdjectiveGender(std::wstring_view word)
{
    const GenderCode gender = GenderOfFullEnding(word);
    const PossessiveAdjectiveEnding* possessive =
        gender == GenderCode::Unset && word.size() >= 3 ? PossessiveEndingOf(word) : nullptr;
    if (possessive == nullptr)
        return gender;
    return IsPossessiveAdjective(word, DeclensionSources::Installed()) ? possessive->gender
                                                                       : GenderCode::Unset;
}

GenderCode AdjectiveGender(std::wstring_view word, const DeclensionSources& sources)
{
    const GenderCode gender = GenderOfFullEnding(word);
    const PossessiveAdjectiveEnding* possessive =
        gender == GenderCode::Unset && word.size() >= 3 ? PossessiveEndingOf(word) : nullptr;
    if (possessive == nullptr)
        return gender;
    return IsPossessiveAdjective(word, sources) ? possessive->gender : GenderCode::Unset;
}

bool IsAdverbBefore(std::wstring_view word, std::wstring_view next)
{
    const DeclensionSources sources = DeclensionSources::Installed();
    if (word.size() < 2 || AdjectiveGender(next, sources) == GenderCode::Unset)
        return false;
    return IsAdverbBefore(word, next, sources);
}

bool IsAdverbBefore(std::wstring_view word, std::wstring_view next,
                    const DeclensionSources& sources)
{
    const GenderCode nextGender = AdjectiveGender(next, sources);
    if (word.size() < 2 || nextGender == GenderCode::Unset)
        return false;
    // The adverbs no ending tells ("вновь избранный"), in front of a name's adjective with its
    // capital too (дважды Краснознамённый).
    if (AnalyseWord(word, sources).IsOf(WordClass::AdverbThatStays))
        return true;
    // A name in capitals is no adjective an adverb qualifies (село Ивановское).
    if (IsUpperLetter(next[0]))
        return false;
    // "по-прежнему действующий".
    if (word.starts_with(L"по-"sv))
        return true;
    if (word.size() < 3 || !AllRussianLowerCase(word))
        return false;
    const wchar_t last = word.back();
    if (last != L'о' && last != L'е' && last != L'и')
        return false;
    // Nouns end so, adverbs never: управление (федеральной службы), побережье, представительство.
    if (!AnalyseWord(word, sources).ClassEnding(WordClass::NounEndingNotAdverb).empty())
        return false;
    // An adverb in -о, -е comes from an adjective the dictionary knows (официально:
    // официальный, крайне: крайний); a noun has none (качество поставленной продукции).
    if (sources.HasSpellingDictionary() && last != L'и') {
        const std::wstring_view stem = word.substr(0, word.size() - 1);
        const auto knowsAdjective = [&](std::wstring_view ending) {
            return AnalyseWord(View(Append(stem, ending)), sources).Spelled();
        };
        if (std::ranges::none_of(MasculineAdjectiveEndings(), knowsAdjective) &&
            !EndsWith(word, ComparativeEnding()))
            return false;
    }
    // An adjective of the same gender agrees with the next one ("новое синее"); the ending of
    // one that does not agree is an adverb's ("ранее заключённый").
    const GenderCode gender = AdjectiveGender(word, sources);
    return gender == GenderCode::Unset || gender != nextGender;
}

bool IsGovernedAfter(GenderCode gender, std::wstring_view next)
{
    return IsGovernedAfter(gender, next, DeclensionSources::Installed());
}

bool IsGovernedAfter(GenderCode gender, std::wstring_view next, const DeclensionSources& sources)
{
    if (next.empty() || gender == GenderCode::Unset)
        return false;
    if (AnalyseWord(next, sources).IsOf(WordClass::Preposition))
        return true;
    // An adverb stands in front of another adjective of the same noun (гвардейский дважды
    // Краснознамённый полк), whatever its ending.
    if (!AllRussianLowerCase(next) || next.size() < 2 ||
        AnalyseWord(next, sources).IsOf(WordClass::AdverbThatStays))
        return false;
    // An adjective in an oblique case: "заведующий родильным домом", "ведущий ночного эфира";
    // not a noun of those letters that the table of nouns knows (густой дым, жмых).
    if (!AnalyseWord(next, sources).ClassEnding(WordClass::GovernedAdjectiveEnding).empty()) {
        return AnalyseWord(next, sources).Nouns().singular == NounAnimacy::Unknown;
    }
    const GenderCode nextGender = AdjectiveGender(next, sources);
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
    if (sources.HasNounTable()) {
        const NounAnimacy singular = AnalyseWord(noun, sources).Nouns().singular;
        if (gender == GenderCode::Masculine && (noun.ends_with(L'а') || noun.ends_with(L'я')) &&
            singular == NounAnimacy::Thing)
            return true;
        if (singular != NounAnimacy::Unknown)
            return false;
    }
    if (sources.HasSpellingDictionary())
        return !noun.empty() && AnalyseWord(noun, sources).Spelled() &&
               !AnalyseWord(noun, sources).SpellingEntry();
    return false;
}

bool IsPossessiveAdjective(std::wstring_view word)
{
    return IsPossessiveAdjective(word, DeclensionSources::Installed());
}

bool IsPossessiveAdjective(std::wstring_view word, const DeclensionSources& sources)
{
    if (word.size() < 5 || PossessiveEndingOf(word) == nullptr)
        return false;
    if (IsOneOf(word[word.size() - 3], kBeforePossessiveSoftSign) ||
        AnalyseWord(word.substr(0, word.size() - 1), sources)
            .IsOf(WordClass::PossessiveAdjectiveStem))
        return true;
    // After other consonants nouns end so too (варенье, гостья): the dictionary tells the
    // adjective (баранье, оленья) by its -ьего.
    const bool spelling = sources.HasSpellingDictionary();
    return spelling && IsOneOf(word[word.size() - 3], kConsonants) &&
           AnalyseWord(View(Append(word.substr(0, word.size() - 1), SoftAdjectiveGenitive())),
                       sources)
               .Spelled();
}

wxString DeclinePossessiveAdjective(const wxString& word, FieldCaseCode caseCode, Animacy animacy)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const PossessiveAdjectiveEnding* ending = PossessiveEndingOf(View(word));
    if (ending == nullptr || word.length() < 3 || c < GrammaticalCase::Genitive ||
        c > GrammaticalCase::Prepositional)
        return word;
    return ApplyParadigm(ending->paradigm, word, c, animacy);
}

bool IsSubstantivisedMasculine(std::wstring_view word)
{
    return IsSubstantivisedMasculine(word, DeclensionSources::Installed());
}

bool IsSubstantivisedMasculine(std::wstring_view word, const DeclensionSources& sources)
{
    return word.size() >= 5 && AdjectiveGender(word, sources) == GenderCode::Masculine &&
           AllRussianLowerCase(word);
}

bool HasAgentSuffix(std::wstring_view word)
{
    return HasAgentSuffix(word, DeclensionSources::Installed());
}

bool HasAgentSuffix(std::wstring_view word, const DeclensionSources& sources)
{
    if (word.size() < 4)
        return false;
    // the English "lead" behind a consonant (тимлид, техлид; not болид, инвалид)
    if (word.size() >= 5 && word.ends_with(L"лид"sv) && IsOneOf(word[word.size() - 4], kConsonants))
        return true;
    return !AnalyseWord(word, sources).ClassEnding(WordClass::AgentSuffix).empty();
}

namespace {

// What the dictionary derives from an agent noun: a feminine or an abstract noun or a -ский
// adjective of a person, or a relational adjective or diminutive of a thing.
struct AgentEvidence {
    bool person = false;
    bool thing = false;
    bool personsFeminine = false; // a feminine of a person (тренерша, учительница, дворничиха)
};

// An agent noun, its agent ending (of the derived-agent-ending class) and the same with ё
// spelt е, which the derivatives are written with (актёр: актерский).
class AgentNoun {
public:
    AgentNoun(std::wstring_view word, const DeclensionSources& sources) : word_(word), plain_(word)
    {
        std::replace(plain_.begin(), plain_.end(), L'ё', L'е');
        ending_ = AnalyseWord(word, sources).ClassEnding(WordClass::DerivedAgentEnding);
        plainEnding_ = AnalyseWord(plain_, sources).ClassEnding(WordClass::DerivedAgentEnding);
    }

    bool HasEnding() const { return !plainEnding_.empty(); }

    // Whether the dictionary knows a derivative of one of the endings of `endings`. A
    // derivative's ending is written from the agent ending on and serves the agent endings it
    // starts with, but for their last letter, which it may change (работник: -ница, -ничество;
    // учитель: -тельница; тренер: -ерша).
    bool Derives(std::span<const std::wstring> endings, const DeclensionSources& sources) const
    {
        const std::wstring_view agent = plainEnding_;
        const std::wstring_view shared = agent.substr(0, agent.size() - 1);
        const std::wstring_view stem = word_.substr(0, word_.size() - ending_.size());
        const std::wstring_view plainStem =
            std::wstring_view(plain_).substr(0, plain_.size() - agent.size());
        for (const std::wstring& derived : endings) {
            if (!derived.starts_with(shared))
                continue;
            if (AnalyseWord(View(Append(plainStem, derived)), sources).Spelled() ||
                (stem != plainStem && AnalyseWord(View(Append(stem, derived)), sources).Spelled()))
                return true;
            // The agent ending's ё kept: актёрша as well as актерша.
            if (ending_ != agent && derived.starts_with(agent) &&
                AnalyseWord(View(Append(word_, std::wstring_view(derived).substr(agent.size()))),
                            sources)
                    .Spelled())
                return true;
        }
        return false;
    }

    // Whether the dictionary knows a noun of the whole word in the ending of another regular
    // declension's two-letter nominative (парфюмер: парфюмерия), which a relational adjective
    // may come from as well (парфюмерный).
    bool HasANounOfItsStem(const DeclensionSources& sources) const
    {
        for (const RegularDeclension& row : RegularDeclensions()) {
            if (row.nominative.size() == 2 &&
                (AnalyseWord(View(Append(word_, row.nominative)), sources).Spelled() ||
                 AnalyseWord(View(Append(plain_, row.nominative)), sources).Spelled()))
                return true;
        }
        return false;
    }

private:
    std::wstring_view word_;
    std::wstring plain_;
    std::wstring_view ending_;
    std::wstring_view plainEnding_;
};

AgentEvidence DerivedEvidence(std::wstring_view word, const DeclensionSources& sources)
{
    const AgentNoun noun(word, sources);
    AgentEvidence evidence;
    if (!noun.HasEnding())
        return evidence;
    // The -ница of a vessel is a vessel too (салатница, соусница), yet it is all that most
    // persons' nouns in -ник have (участница, наследница): it counts for a person. The
    // -тельный adjective comes from the verb, of a person's noun too (обвинительный); where it
    // is all there is, it stands for a thing, as for about 72 of the dictionary's 105 such agent
    // nouns.
    evidence.personsFeminine =
        noun.Derives(ClassEndings(WordClass::PersonsFeminineDerivative, sources), sources);
    evidence.person = evidence.personsFeminine ||
                      noun.Derives(ClassEndings(WordClass::PersonsDerivative, sources), sources);
    evidence.thing = noun.Derives(ClassEndings(WordClass::ThingsDerivative, sources), sources) &&
                     !noun.HasANounOfItsStem(sources);
    return evidence;
}

} // namespace

bool IsAgentNounOfDerivedKind(std::wstring_view word)
{
    return IsAgentNounOfDerivedKind(word, DeclensionSources::Installed());
}

bool IsAgentNounOfDerivedKind(std::wstring_view word, const DeclensionSources& sources)
{
    return word.size() >= 5 &&
           !AnalyseWord(word, sources).ClassEnding(WordClass::DerivedAgentEnding).empty() &&
           AllRussianLowerCase(word);
}

std::optional<bool> AgentNounIsPerson(std::wstring_view word, const DeclensionSources& sources)
{
    if (!sources.HasSpellingDictionary() || !IsAgentNounOfDerivedKind(word, sources))
        return std::nullopt;
    const AgentEvidence own = DerivedEvidence(word, sources);
    if (own.person)
        return own.thing ? std::nullopt : std::optional<bool>(true);
    // A compound tells by its last noun (судостроитель by строитель, электродвигатель by
    // двигатель): the longest word it ends in, behind a first part of four letters or more in a
    // linking vowel (not преселектор by лектор). Of a noun in -тель, a person's derivatives
    // outweigh the -ный adjective that its verb gives (строительный).
    std::optional<bool> byTail;
    for (std::size_t start = 2; start + 5 <= word.size(); ++start) {
        const std::wstring_view tail = word.substr(start);
        if (!AnalyseWord(tail, sources).Spelled())
            continue;
        if (start < 4 || !IsOneOf(word[start - 1], kLinkingVowels))
            break;
        if (IsListedPersonNoun(tail, sources)) {
            byTail = true;
            break;
        }
        const AgentEvidence evidence = DerivedEvidence(tail, sources);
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

bool DerivesAFeminineOfAPerson(std::wstring_view word, const DeclensionSources& sources)
{
    if (!sources.HasSpellingDictionary() || !IsAgentNounOfDerivedKind(word, sources))
        return false;
    const AgentEvidence own = DerivedEvidence(word, sources);
    return own.personsFeminine && !own.thing;
}

bool IsStressedYoNoun(std::wstring_view word, const DeclensionSources& sources)
{
    // The agent endings spelt with ё (-ёр), the word's own or the dictionary's spelling of it.
    for (const std::wstring& ending : ClassEndings(WordClass::DerivedAgentEnding, sources)) {
        const std::size_t yo = ending.find(L'ё');
        if (yo == std::wstring::npos)
            continue;
        if (word.ends_with(ending))
            return true;
        if (word.size() < ending.size() || word[word.size() - ending.size() + yo] != L'е')
            continue;
        std::wstring spelt(word);
        const std::size_t at = spelt.size() - ending.size() + yo;
        spelt[at] = L'ё';
        if (spelt.ends_with(ending) && sources.HasSpellingDictionary() &&
            AnalyseWord(spelt, sources).Spelled())
            return true;
    }
    return false;
}

std::optional<wxString> DeclineUnknownMasculine(const wxString& word, FieldCaseCode caseCode,
                                                Animacy& animacy)
{
    return DeclineUnknownMasculine(word, caseCode, animacy, DeclensionSources::Installed());
}

std::optional<wxString> DeclineUnknownMasculine(const wxString& word, FieldCaseCode caseCode,
                                                Animacy& animacy, const DeclensionSources& sources)
{
    const std::wstring_view w = View(word);
    if (w.size() < 3 || !AllRussianLowerCase(w) || !IsOneOf(w.back(), kConsonants))
        return std::nullopt;
    // A ё right before the last consonant is stressed, and mostly drops (огонёк: огонька, орёл:
    // орла, пёс: пса) where the rows and the lexicon know it stays (актёр, шофёр): no ending
    // tells an unknown word's, so it stays as typed rather than keep a ё that drops.
    if (w[w.size() - 2] == L'ё' && w.back() != L'ж' && w.back() != L'ш' && w.back() != L'в' &&
        w.back() != L'т')
        return std::nullopt;
    if (HasAgentSuffix(w, sources))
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
                                               Animacy& animacy, const DeclensionSources& sources)
{
    if (!sources.HasSpellingDictionary())
        return std::nullopt;
    const std::wstring_view w = View(word);
    if (w.size() < 4 || w.back() != L'а' || !IsOneOf(w[w.size() - 2], kConsonants) ||
        !AllRussianLowerCase(w))
        return std::nullopt;
    const std::wstring_view stem = w.substr(0, w.size() - 1);
    const bool velarOrHushing = IsOneOf(stem.back(), kVelarAndHushingLetters);
    const auto knows = [&](std::wstring_view ending) {
        return AnalyseWord(View(Append(stem, ending)), sources).Spelled();
    };
    // The а-declension's forms, -ой under the stress, -ей unstressed after ж, ш, ч, щ, ц: the
    // one the dictionary knows.
    const Paradigm stressed =
        velarOrHushing ? Paradigm::DeclSgFem_a_i_Ioy : Paradigm::DeclSgFem_a_y_Ioy;
    const Paradigm unstressed =
        velarOrHushing ? Paradigm::DeclSgFem_a_i_Iey : Paradigm::DeclSgFem_a_y_Iey;
    const auto& forms = GetParadigm(stressed).forms;
    const auto caseIndex = [](GrammaticalCase c) { return static_cast<std::size_t>(c) - 1; };
    if (!knows(forms[caseIndex(GrammaticalCase::Genitive)]) ||
        !knows(forms[caseIndex(GrammaticalCase::Accusative)]) ||
        std::ranges::any_of(AdjectiveGenitiveEndings(), knows) ||
        !AnalyseWord(w, sources).SpellingEntry())
        return std::nullopt;
    const std::wstring_view unstressedIns =
        GetParadigm(unstressed).forms[caseIndex(GrammaticalCase::Instrumental)];
    const bool ey = IsOneOf(stem.back(), kHushingAndTse) && knows(unstressedIns);
    if (!ey && !knows(forms[caseIndex(GrammaticalCase::Instrumental)]))
        return std::nullopt;
    const Paradigm paradigm = ey ? unstressed : stressed;
    // The agent -ца of a verb in -й (убийца, кровопийца) names a person of common gender.
    if (HasAgentSuffix(w, sources))
        animacy = Animacy::Animate;
    return ApplyParadigm(paradigm, word, ToGrammaticalCase(caseCode), Animacy::Inanimate);
}

namespace {

bool IsAnotherNounOfTheStem(std::wstring_view stem, std::wstring_view ending,
                            const DeclensionSources& sources)
{
    std::wstring fleeting(stem.substr(0, stem.size() - 1));
    fleeting += L'о';
    fleeting += stem.back();
    if (AnalyseWord(stem, sources).SpellingEntry() ||
        AnalyseWord(fleeting, sources).SpellingEntry())
        return true;
    // The one-letter endings of the other regular declensions' nominatives.
    std::wstring_view previous;
    for (const RegularDeclension& row : RegularDeclensions()) {
        const std::wstring_view other = row.nominative;
        if (other.size() == 1 && other != ending && other != previous &&
            AnalyseWord(View(Append(stem, other)), sources).SpellingEntry())
            return true;
        previous = other;
    }
    return false;
}

} // namespace

std::optional<wxString> RegularDeclensionForm(std::wstring_view typed, FieldCaseCode caseCode,
                                              const DeclensionSources& sources)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional || typed.size() < 4 ||
        !AllRussianLowerCase(typed))
        return std::nullopt;
    const auto asked =
        static_cast<std::size_t>(c) - static_cast<std::size_t>(GrammaticalCase::Genitive);
    for (const RegularDeclension& row : RegularDeclensions()) {
        if (!typed.ends_with(row.nominative))
            continue;
        const std::wstring_view stem = typed.substr(0, typed.size() - row.nominative.size());
        if (stem.size() < 2 ||
            (!row.lettersBefore.empty() && !IsOneOf(stem.back(), row.lettersBefore)))
            continue;
        // Forms the stem makes as another word are no sign: a masculine's (лото: лота is лот's;
        // броско: броска is бросок's), a feminine's (особо: особа).
        if (!row.nominative.empty() && IsAnotherNounOfTheStem(stem, row.nominative, sources))
            continue;
        // Every oblique form a word: one that is by chance a form of another word is not the
        // whole declension of this one.
        bool all = true;
        for (std::size_t i = 0; i < row.endings.size() && all; ++i) {
            if (row.endings[i] != kSameAsNominative)
                all = AnalyseWord(View(Append(stem, row.endings[i])), sources).Spelled();
        }
        if (!all)
            continue;
        if (row.endings[asked] == kSameAsNominative)
            return wxString(typed.data(), typed.size());
        return Append(stem, row.endings[asked]);
    }
    return std::nullopt;
}

std::optional<wxString> DeclineUnknownNeuter(const wxString& word, FieldCaseCode caseCode,
                                             const DeclensionSources& sources)
{
    const std::wstring_view w = View(word);
    if (w.size() < 4 || w.back() != L'о' || !IsOneOf(w[w.size() - 2], kHardConsonants) ||
        !AnalyseWord(w, sources).SpellingEntry())
        return std::nullopt;
    return RegularDeclensionForm(w, caseCode, sources);
}

std::optional<wxString> SpellingAlternative(std::wstring_view typed, const wxString& declined,
                                            FieldCaseCode caseCode,
                                            const DeclensionSources& sources)
{
    const std::wstring_view d = View(declined);
    std::vector<wxString> candidates;
    // -ом/-ем, -ой/-ей after ж, ш, ч, щ, ц: which one depends on the stress.
    if (d.size() >= 3 && IsOneOf(d[d.size() - 3], kHushingAndTse)) {
        const std::wstring_view stem = d.substr(0, d.size() - 2);
        for (const EndingSwap& swap : HushingEndingSwaps()) {
            if (d.ends_with(swap.from))
                candidates.push_back(Append(stem, swap.to));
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
        const std::wstring fleeting = std::wstring(body.substr(0, body.size() - 2)) + body.back();
        const ObliqueEndings& endings = soft ? SoftMasculineEndings() : HardMasculineEndings();
        const bool hushing = IsOneOf(body.back(), kHushingAndTse);
        for (const std::wstring_view instrumental :
             {soft || hushing ? UnstressedHushingInstrumental() : endings.instrumental,
              soft ? StressedSoftInstrumental() : endings.instrumental}) {
            if (auto form = MasculineForm(typed, fleeting, endings, c, instrumental))
                candidates.push_back(*form);
        }
        if (soft) {
            const ObliqueEndings& keeps = SoftMasculineEndings();
            if (auto form = MasculineForm(typed, body, keeps, c, keeps.instrumental))
                candidates.push_back(*form);
            // A feminine noun in -ь whose vowel drops before -и (любовь -> любви, ложь -> лжи).
            const ObliqueEndings& feminine = SoftFeminineEndings();
            if (c == GrammaticalCase::Genitive)
                candidates.push_back(Append(fleeting, feminine.genitive));
            else if (c == GrammaticalCase::Dative)
                candidates.push_back(Append(fleeting, feminine.dative));
            else if (c == GrammaticalCase::Prepositional)
                candidates.push_back(Append(fleeting, feminine.prepositional));
        }
    }
    for (const wxString& candidate : candidates) {
        if (candidate != declined && AnalyseWord(View(candidate), sources).Spelled())
            return candidate;
    }
    // Last, the form of the regular declension whose forms the dictionary all knows (Саратов:
    // Саратовом, not a surname's Саратовым).
    if (std::optional<wxString> regular = RegularDeclensionForm(typed, caseCode, sources);
        regular && *regular != declined && View(*regular) != typed)
        return regular;
    return std::nullopt;
}

namespace {

// The ending of a case from the genitive to the prepositional but the accusative; empty for it.
std::wstring_view EndingOfCase(const ObliqueEndings& endings, GrammaticalCase c)
{
    switch (c) {
    case GrammaticalCase::Genitive:
        return endings.genitive;
    case GrammaticalCase::Dative:
        return endings.dative;
    case GrammaticalCase::Instrumental:
        return endings.instrumental;
    case GrammaticalCase::Prepositional:
        return endings.prepositional;
    default:
        return {};
    }
}

// Whether `ending` is one of a soft masculine's oblique endings (the stressed -ём too), or of a
// soft feminine's.
bool IsSoftMasculineEnding(std::wstring_view ending)
{
    const ObliqueEndings& m = SoftMasculineEndings();
    return ending == m.genitive || ending == m.dative || ending == m.instrumental ||
           ending == m.prepositional || ending == StressedSoftInstrumental();
}

bool IsSoftFeminineEnding(std::wstring_view ending)
{
    const ObliqueEndings& f = SoftFeminineEndings();
    return ending == f.genitive || ending == f.dative || ending == f.instrumental ||
           ending == f.prepositional;
}

// SoftSignGenderForm by `isWord`, a dictionary's look-up.
template <class IsWord>
std::optional<wxString> SoftSignGenderFormBy(std::wstring_view typed, const wxString& declined,
                                             FieldCaseCode caseCode, const IsWord& isWord)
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
    const bool feminine = IsSoftFeminineEnding(ending);
    if (!feminine && !IsSoftMasculineEnding(ending))
        return std::nullopt;
    const ObliqueEndings& m = SoftMasculineEndings();
    const ObliqueEndings& f = SoftFeminineEndings();
    std::wstring_view masculineInstrumental;
    for (const std::wstring_view e : {m.instrumental, StressedSoftInstrumental()}) {
        if (isWord(View(Append(stem, e)))) {
            masculineInstrumental = e;
            break;
        }
    }
    const bool knowsFeminine = isWord(View(Append(stem, f.instrumental)));
    const bool knowsMasculine = !masculineInstrumental.empty();
    if (knowsFeminine == knowsMasculine || feminine == knowsFeminine)
        return std::nullopt; // the dictionary knows both genders' forms or neither, or agrees
    const std::wstring_view other = !feminine                            ? EndingOfCase(f, c)
                                    : c == GrammaticalCase::Instrumental ? masculineInstrumental
                                                                         : EndingOfCase(m, c);
    wxString form = Append(stem, other);
    if (!isWord(View(form)))
        return std::nullopt;
    return form;
}

} // namespace

std::optional<wxString> SoftSignGenderForm(std::wstring_view typed, const wxString& declined,
                                           FieldCaseCode caseCode, const DeclensionSources& sources)
{
    return SoftSignGenderFormBy(typed, declined, caseCode, [&sources](std::wstring_view word) {
        return AnalyseWord(word, sources).Spelled();
    });
}

} // namespace varek::declension
