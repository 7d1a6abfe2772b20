// Number words and the words they count: один agrees with its noun, the others take the
// genitive or the plural of the counted words, which the dictionary confirms.

#include "declension/declension.h"
#include "declension/declension_sources.h"
#include "declension/names/name_rules.h"
#include "declension/phrase/paradigms_counted.h"
#include "declension/phrase/phrase_head.h"
#include "declension/phrase/places.h"
#include "declension/phrase/word_forms.h"
#include "declension/text_utils.h"
#include "declension/word_rules/engine.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/words/known_words.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"
#include "platform/text_primitives.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace declension {

namespace {

// How a number word governs the words it counts: один agrees with them, два, три, четыре, оба
// and полтора take the genitive singular of a noun, the others its genitive plural.
enum class Count { NotANumber, One, Few, Many };

// двое, трое, четверо ... десятеро: they count as пять does (трое суток), and in the
// accusative take the genitive with persons (троих детей) as два does.
bool IsCollectiveNumeral(std::wstring_view lower, const DeclensionSources& sources)
{
    return AnalyseWord(lower, sources).IsOf(WordClass::CollectiveNumeral);
}

Count CountOfNumberWord(std::wstring_view lower, const DeclensionSources& sources)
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
    const WordParse& word = AnalyseWord(lower, sources);
    if (word.IsOf(WordClass::CountsOne))
        return Count::One;
    if (IsCollectiveNumeral(lower, sources))
        return Count::Many;
    if (word.IsOf(WordClass::CountsFew))
        return Count::Few;
    if (word.IsOf(WordClass::Numeral))
        return word.IsOf(WordClass::NumeralNoun)
                   ? Count::NotANumber // nouns: тысяча рублей declines as a noun phrase
                   : Count::Many;
    if (!word.ClassEnding(WordClass::NumeralEnding).empty())
        return Count::Many;
    return Count::NotANumber;
}

// Whether `plural` may be the nominative plural of the noun whose genitive singular `genitive`
// is: where the dictionaries have `plural`, one of its readings is a noun's nominative plural
// whose genitive singular is `genitive` (электроакустика, a feminine's nominative singular, is
// no plural of a noun of genitive электроакустика; тонн is a genitive plural); where they lack
// it, the rules' check stands.
bool MayBeNominativePluralOf(std::wstring_view plural, std::wstring_view genitive,
                             const DeclensionSources& sources)
{
    const WordParse& analysis = AnalyseWord(plural, sources);
    if (!analysis.InDictionaries())
        return true;
    std::wstring typed(genitive);
    std::replace(typed.begin(), typed.end(), L'ё', L'е'); // the lexicon writes е
    return std::any_of(analysis.begin(), analysis.end(), [&](const WordReading& reading) {
        if (reading.tags.part != PartOfSpeech::Noun ||
            reading.tags.number != GrammarNumber::Plural ||
            !reading.tags.HasCase(GrammaticalCase::Nominative))
            return false;
        const std::optional<wxString> singular =
            analysis.FormOf(reading, {GrammaticalCase::Genitive, GrammarNumber::Singular,
                                      reading.tags.gender, reading.tags.animacy});
        return singular && View(*singular) == std::wstring_view(typed);
    });
}

// The nominative plural of a counted noun, from the genitive a number gave it (экземпляра,
// дня, окна after два; экземпляров, дней, окон after пять): the spelling the dictionary knows
// whose genitive plural the word engine makes and the dictionary knows too.
std::optional<wxString> PluralOfCountedNoun(const wxString& lower, Count count,
                                            const DeclensionSources& sources)
{
    const std::wstring_view w = View(lower);
    // The table of nouns knows the nominative of many a genitive plural (писем: письма, сестёр:
    // сёстры) that no ending rule finds.
    const bool nounTable = sources.HasNounTable();
    if (count != Count::Few && nounTable) {
        if (const std::optional<PluralForms> forms = AnalyseWord(w, sources).AsGenitivePlural())
            return WithTypedYo(w, forms->nominative, sources);
    }
    std::vector<wxString> candidates;
    const auto replace = [&](std::span<const PluralsOfAGenitive> table) {
        for (const PluralsOfAGenitive& row : table) {
            if (!w.ends_with(row.genitive))
                continue;
            for (const std::wstring_view plural : row.plurals) {
                if (plural.empty())
                    break;
                wxString c(w.data(), w.size() - row.genitive.size());
                c.append(plural.data(), plural.size());
                candidates.push_back(std::move(c));
            }
        }
    };
    if (count == Count::Few) {
        replace(PluralsOfAGenitiveSingular());
        candidates.push_back(lower); // стороны, окна, дома: the plural is spelt so
    } else {
        replace(PluralsOfAGenitivePlural());
        if (w.size() >= 4 && (w[w.size() - 2] == L'о' || w[w.size() - 2] == L'е')) {
            // A fleeting vowel: окон -> окна, сестёр; after a vowel it was й (копеек -> копейки).
            const FleetingVowelPlurals& fleeting = PluralsOfAFleetingVowel();
            const wxString body = Slice(lower, 0, w.size() - 2) + wxString(w.back());
            for (const std::wstring_view ending : fleeting.behindConsonant)
                candidates.push_back(body + wxString(ending.data(), ending.size()));
            if (w.size() >= 5 &&
                kVowelButYoLetters.View().find(w[w.size() - 3]) != std::wstring_view::npos) {
                const wxString yot = Slice(lower, 0, w.size() - 2) +
                                     wxString(fleeting.yot.data(), fleeting.yot.size()) +
                                     wxString(w.back());
                for (const std::wstring_view ending : fleeting.behindYot)
                    candidates.push_back(yot + wxString(ending.data(), ending.size()));
            }
        }
    }
    for (const wxString& c : candidates) {
        if (!AnalyseWord(View(c), sources).Spelled() ||
            (count == Count::Few && !MayBeNominativePluralOf(View(c), w, sources)))
            continue;
        const wxString genitive = DeclineWordPreservingCase(
            c, FieldCaseCode::Genitive, Animacy::Inanimate, FormCheck::Dictionary, sources);
        if (genitive != c && AnalyseWord(View(genitive), sources).Spelled() &&
            (count == Count::Few || genitive == lower))
            return c;
    }
    return std::nullopt;
}

// The number words a phrase starts with, what the last of them makes of the words after them,
// and where those words start.
struct NumberWords {
    std::vector<wxString> words;
    Count count = Count::NotANumber;
    bool byNoun = false; // тысяча, миллион: the words they count stay in the genitive plural
    bool collective = false; // двое, трое: declined by the word engine's rows
    std::size_t end = 0;
};

// A number word in the case. A collective numeral takes its own forms counting persons (двоих
// детей) and its cardinal's counting things (двух суток), which the word file gives beside it;
// nullopt where the file gives none.
std::optional<wxString> DeclineNumberWord(const NumberWords& numbers, const wxString& number,
                                          FieldCaseCode caseCode, bool persons,
                                          const DeclensionSources& sources)
{
    if (!numbers.collective)
        return DeclineNumeralWord(number, caseCode, sources);
    if (persons)
        return DeclineWordPreservingCase(number, caseCode, Animacy::Inanimate,
                                         FormCheck::Dictionary, sources);
    const std::optional<std::wstring_view> form =
        AnalyseWord(View(ToLower(number)), sources)
            .ClassForm(WordClass::CollectiveNumeral, ToGrammaticalCase(caseCode));
    if (!form || *form == View(ToLower(number)))
        return std::nullopt;
    return WithTypedLetters(View(number), wxString(form->data(), form->size()));
}

NumberWords FindNumberWords(const wxString& phrase, const DeclensionSources& sources)
{
    const wxString lower = ToLower(phrase);
    const std::wstring_view s = View(lower);
    NumberWords found;
    while (true) {
        const std::size_t end = s.find(L' ', found.end);
        if (end == std::wstring_view::npos)
            break;
        const std::wstring_view word = s.substr(found.end, end - found.end);
        Count next = CountOfNumberWord(word, sources);
        // тысяча, миллион behind other number words count on (две тысячи двадцать).
        const bool noun = AnalyseWord(word, sources).IsOf(WordClass::NumeralNoun);
        if (next == Count::NotANumber && noun && !found.words.empty())
            next = Count::Many;
        if (next == Count::NotANumber)
            break;
        found.count = next;
        found.byNoun = noun;
        found.collective = IsCollectiveNumeral(word, sources);
        found.words.push_back(Slice(phrase, found.end, end - found.end));
        found.end = end + 1;
    }
    return found;
}

wxString DeclineAsPhrase(const wxString& text, FieldCaseCode caseCode,
                         const DeclensionSources& sources)
{
    return DeclineFieldValue(text, ValueType::Phrase, NumberWordGender::Masculine, caseCode,
                             Animacy::Inanimate, sources);
}

// A number word of один's kind whose accusative is a form of its own (одну), where the others'
// accusative is their nominative.
bool HasItsOwnAccusative(const wxString& number, const DeclensionSources& sources)
{
    const wxString lower = ToLower(number);
    const std::optional<std::wstring_view> accusative =
        AnalyseWord(View(lower), sources)
            .ClassForm(WordClass::Numeral, GrammaticalCase::Accusative);
    return AnalyseWord(View(lower), sources).IsOf(WordClass::CountsOne) && accusative &&
           *accusative != View(lower);
}

// один agrees with its noun as an adjective does: одного экземпляра, одну копию.
wxString DeclineCountedByOne(const NumberWords& numbers, const wxString& counted,
                             FieldCaseCode caseCode, const DeclensionSources& sources)
{
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const wxString words = DeclineAsPhrase(counted, caseCode, sources);
    const bool animate = c == GrammaticalCase::Accusative && words != counted &&
                         words == DeclineAsPhrase(counted, FieldCaseCode::Genitive, sources);
    wxString result;
    for (const wxString& number : numbers.words) {
        const wxString form =
            DeclineNumeralWord(number, animate ? FieldCaseCode::Genitive : caseCode, sources);
        result +=
            (HasItsOwnAccusative(number, sources) || animate || c != GrammaticalCase::Accusative
                 ? form
                 : number) +
            L' ';
    }
    return result + words;
}

// The nominative plural of a word of an adjective's plural endings (новых, новые: новые);
// nullopt for another word.
std::optional<wxString> NominativeOfAdjectivesPlural(std::wstring_view lower)
{
    for (const PluralsOfAGenitive& row : NominativeOfAnAdjectivesPlural()) {
        if (lower.size() > row.genitive.size() && lower.ends_with(row.genitive)) {
            wxString plural(lower.data(), lower.size() - row.genitive.size());
            plural.append(row.plurals[0].data(), row.plurals[0].size());
            return plural;
        }
    }
    return std::nullopt;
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
            if (!NominativeOfAdjectivesPlural(View(words.back())))
                break;
        }
        i = end + 1;
    }
    return words;
}

// A counted word as the lexicon reads it: its readings in the case the number word gave it (a
// noun's genitive singular behind два, три, четыре, оба; its genitive plural behind the others;
// an adjective's nominative or genitive plural), else, for the rules, its nominative plural in
// lower case.
struct CountedWord {
    WordReadings readings;
    wxString plural;
    // Where the readings are of a known noun the word ends in (электроакустика: акустика), the
    // first part in front of it, which stays in every form.
    wxString firstPart;
};

bool IsCountedReading(const WordTags& tags, bool noun, Count count)
{
    if (noun)
        return tags.part == PartOfSpeech::Noun && tags.HasCase(GrammaticalCase::Genitive) &&
               tags.number ==
                   (count == Count::Few ? GrammarNumber::Singular : GrammarNumber::Plural);
    return (tags.part == PartOfSpeech::Adjective || tags.part == PartOfSpeech::Participle) &&
           tags.number == GrammarNumber::Plural &&
           (tags.HasCase(GrammaticalCase::Genitive) || tags.HasCase(GrammaticalCase::Nominative));
}

// The readings of a counted word in the lexicon (none where no lexicon is installed or it lacks
// the word in that case). A reading whose own form in that case is another word is left out:
// человек behind a number is the counting form, where the lexicon's plural is люди, людей.
WordReadings CountedReadings(std::wstring_view lower, bool noun, Count count,
                             const DeclensionSources& sources)
{
    WordReadings counted;
    const WordParse& all = AnalyseWord(lower, sources);
    if (!all.InDictionaries())
        return counted;
    std::wstring typed(lower);
    std::replace(typed.begin(), typed.end(), L'ё', L'е'); // the lexicon writes е
    for (const WordReading& reading : all) {
        if (!IsCountedReading(reading.tags, noun, count))
            continue;
        const std::optional<wxString> own =
            all.FormOf(reading, {static_cast<GrammaticalCase>(reading.tags.gramCase),
                                 reading.tags.number, reading.tags.gender, reading.tags.animacy});
        if (own && View(*own) == std::wstring_view(typed))
            counted.Add(reading);
    }
    return counted;
}

// Whether every reading has its plural in every case a counted phrase turns its noun into in
// its dictionary (one filed with its singular, or part of its plural, only has none to decline
// by). The nominative plural is not asked: a dictionary may hold one spelling of two only
// (директора, not директоры), and the phrase keeps its typed form where the nominative's would be.
bool HasPlurals(std::wstring_view word, const WordReadings& readings,
                const DeclensionSources& sources)
{
    const WordParse& parse = AnalyseWord(word, sources);
    constexpr GrammaticalCase kCases[] = {
        GrammaticalCase::Genitive, GrammaticalCase::Dative, GrammaticalCase::Accusative,
        GrammaticalCase::Instrumental, GrammaticalCase::Prepositional};
    return std::all_of(readings.begin(), readings.end(), [&](const WordReading& reading) {
        return std::all_of(std::begin(kCases), std::end(kCases), [&](GrammaticalCase c) {
            return parse
                .FormOf(reading,
                        {c, GrammarNumber::Plural, reading.tags.gender, reading.tags.animacy})
                .has_value();
        });
    });
}

// A noun the dictionaries have in no counted form, or in no plural, read as the longest known noun
// it ends in behind a first part ending in a linking vowel (гидроакустика: акустика, электрощитка:
// щитка), as a noun they lack is guessed; the end's counted readings and the first part, or
// nothing where no end is read so.
CountedWord CountedReadingsOfAKnownEnd(const wxString& lower, Count count,
                                       const DeclensionSources& sources)
{
    constexpr std::size_t kShortestFirstPart = 3;
    constexpr std::size_t kShortestKnownEnd = 4;
    const std::wstring_view w = View(lower);
    CountedWord guessed;
    for (std::size_t start = kShortestFirstPart; start + kShortestKnownEnd <= w.size(); ++start) {
        if (!kLinkingVowelLetters.Has(w[start - 1]))
            continue;
        guessed.readings = CountedReadings(w.substr(start), true, count, sources);
        if (!guessed.readings.empty()) {
            guessed.firstPart = Slice(lower, 0, start);
            return guessed;
        }
        // A longer known end that is no counted form tells the word is none: no shorter guess.
        if (AnalyseWord(w.substr(start), sources).InDictionaries())
            break;
    }
    return {};
}

// The nominative plural of a counted word the lexicon lacks, for the rules; nullopt where it has
// no form to trust (the phrase as typed then reads as a slip at worst).
std::optional<wxString> PluralByTheRules(const wxString& word, bool noun,
                                         const NumberWords& numbers,
                                         const DeclensionSources& sources)
{
    const std::wstring_view v = View(word);
    if (!noun)
        return NominativeOfAdjectivesPlural(v);
    return PluralOfCountedNoun(word, numbers.count, sources);
}

// Each counted word as the lexicon or the rules decline it; nullopt where one has neither.
std::optional<std::vector<CountedWord>> ReadCountedWords(const std::vector<wxString>& words,
                                                         const NumberWords& numbers,
                                                         const DeclensionSources& sources)
{
    std::vector<CountedWord> counted(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const wxString word = ToLower(words[i]);
        const bool noun = i + 1 == words.size();
        // A noun whose plural is another word (года: годы, лет): its nominative plural, which
        // is a thing's accusative; its forms are the class's.
        if (const std::optional<std::wstring_view> plural =
                AnalyseWord(View(word), sources)
                    .ClassForm(WordClass::CountedPlural, GrammaticalCase::Accusative)) {
            counted[i].plural = wxString(plural->data(), plural->size());
            continue;
        }
        counted[i].readings = CountedReadings(View(word), noun, numbers.count, sources);
        if (!counted[i].readings.empty() &&
            (!noun || HasPlurals(View(word), counted[i].readings, sources)))
            continue;
        if (noun) {
            counted[i] = CountedReadingsOfAKnownEnd(word, numbers.count, sources);
            if (!counted[i].readings.empty())
                continue;
        }
        std::optional<wxString> plural = PluralByTheRules(word, noun, numbers, sources);
        if (!plural)
            return std::nullopt;
        counted[i].plural = *plural;
    }
    return counted;
}

// Whether the counted noun is a person's: by the lexicon's readings where it has them, else by
// the rules' accusative plural.
bool IsAnimateCounted(const CountedWord& noun, const DeclensionSources& sources)
{
    if (!noun.readings.empty())
        return std::all_of(noun.readings.begin(), noun.readings.end(), [](const WordReading& r) {
            return r.tags.animacy == GrammarAnimacy::Animate;
        });
    return DeclineWordPreservingCase(noun.plural, FieldCaseCode::Accusative, Animacy::Inanimate,
                                     FormCheck::Dictionary, sources) != noun.plural;
}

// A counted word's plural in the case: the class's form, else the one form every reading of the
// lexicon gives, else the rules' form the dictionary knows; nullopt where none is sure.
std::optional<wxString> PluralInCase(const wxString& typed, const CountedWord& word,
                                     FieldCaseCode asked, const DeclensionSources& sources)
{
    const wxString lower = ToLower(typed);
    const GrammaticalCase c = ToGrammaticalCase(asked);
    if (const std::optional<std::wstring_view> own =
            AnalyseWord(View(lower), sources).ClassForm(WordClass::CountedPlural, c))
        return WithTypedLetters(View(typed), wxString(own->data(), own->size()));
    if (!word.readings.empty()) {
        std::optional<wxString> form;
        for (const WordReading& reading : word.readings) {
            const std::optional<wxString> one =
                AnalyseWord(View(lower), sources)
                    .FormOf(reading,
                            {c, GrammarNumber::Plural, reading.tags.gender, reading.tags.animacy});
            if (!one || (form && *form != *one))
                return std::nullopt;
            form = one;
        }
        // The lexicon writes е for ё: the dictionary, where installed, tells where ё stands.
        const std::wstring_view end = View(lower).substr(word.firstPart.length());
        return WithTypedLetters(View(typed),
                                word.firstPart + (sources.HasSpellingDictionary()
                                                      ? WithTypedYo(end, *form, sources)
                                                      : WithYoInPlace(end, *form)));
    }
    const wxString form = DeclineWordPreservingCase(word.plural, asked, Animacy::Inanimate,
                                                    FormCheck::Dictionary, sources);
    if (!AnalyseWord(View(form), sources).Spelled())
        return std::nullopt;
    return WithTypedLetters(View(typed), form);
}

wxString DeclineCountedInPlural(const wxString& phrase, const NumberWords& numbers,
                                const wxString& counted, FieldCaseCode caseCode,
                                const DeclensionSources& sources)
{
    std::size_t headEnd = 0;
    const std::vector<wxString> words = CountedWords(counted, headEnd);
    const std::optional<std::vector<CountedWord>> read =
        words.empty() ? std::nullopt : ReadCountedWords(words, numbers, sources);
    if (!read)
        return phrase;
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    const bool animate = IsAnimateCounted(read->back(), sources);
    if (c == GrammaticalCase::Accusative &&
        !(animate && (numbers.count == Count::Few || numbers.collective) &&
          numbers.words.size() == 1))
        return phrase;
    const FieldCaseCode asked =
        c == GrammaticalCase::Accusative ? FieldCaseCode::Genitive : caseCode;
    wxString result;
    for (const wxString& number : numbers.words) {
        const std::optional<wxString> form =
            DeclineNumberWord(numbers, number, asked, animate, sources);
        if (!form)
            return phrase;
        result += *form + L' ';
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::optional<wxString> form = PluralInCase(words[i], (*read)[i], asked, sources);
        if (!form)
            return phrase;
        result += *form;
        if (i + 1 < words.size())
            result += L' ';
    }
    return result + Slice(counted, headEnd);
}

// A year or a number of an ordinal in figures (2024 год, 5 этаж): the noun behind it is in the
// nominative, a dictionary entry whose genitive the dictionary knows.
bool IsOrdinalInFigures(const NumberWords& numbers, const wxString& counted,
                        const DeclensionSources& sources)
{
    if (numbers.words.size() != 1 ||
        View(numbers.words[0]).find_first_not_of(L"0123456789") != std::wstring_view::npos)
        return false;
    const bool spelling = sources.HasSpellingDictionary();
    const wxString first = ToLower(Slice(counted, 0, View(counted).find(L' ')));
    const wxString genitive = DeclineWordPreservingCase(
        first, FieldCaseCode::Genitive, Animacy::Inanimate, FormCheck::Dictionary, sources);
    return spelling && AnalyseWord(View(first), sources).SpellingEntry() &&
           AdjectiveGender(View(first), sources) == GenderCode::Unset && genitive != first &&
           AnalyseWord(View(genitive), sources).Spelled();
}

// The word of `counted` at its start, lower-cased, and the one behind it (empty where none).
std::pair<wxString, wxString> FirstTwoWords(const wxString& counted)
{
    const std::wstring_view v = View(counted);
    const std::size_t firstEnd = std::min(v.find(L' '), v.size());
    const std::size_t secondStart = std::min(v.find_first_not_of(L' ', firstEnd), v.size());
    const std::size_t secondEnd = std::min(v.find(L' ', secondStart), v.size());
    return {ToLower(Slice(counted, 0, firstEnd)),
            ToLower(Slice(counted, secondStart, secondEnd - secondStart))};
}

bool IsDeterminerWord(std::wstring_view lower, const DeclensionSources& sources)
{
    if (AnalyseWord(lower, sources).IsOf(WordClass::Determiner) ||
        AnalyseWord(lower, sources).IsOf(WordClass::DeterminerAsWord))
        return true;
    const WordParse& readings = AnalyseWord(lower, sources);
    return std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
        return r.tags.part == PartOfSpeech::Determiner;
    });
}

// The words behind the determiner and its particle (документ in один и тот же документ); empty
// where none stands there (одно и то же).
wxString WordsBehindTheDeterminer(const wxString& counted, const DeclensionSources& sources)
{
    const std::wstring_view v = View(counted);
    std::size_t word = 0;
    for (std::size_t i = 0; i < v.size();) {
        const std::size_t end = std::min(v.find(L' ', i), v.size());
        if (end > i && ++word > 2 &&
            !AnalyseWord(View(ToLower(Slice(counted, i, end - i))), sources)
                 .IsOf(WordClass::ParticleThatStays))
            return Slice(counted, i);
        i = end + 1;
    }
    return {};
}

// The accusative of один и тот же with its noun: the genitive where the noun's is (a person's),
// as typed where the noun's accusative is as typed (a thing's; одно и то же alone, whose kind no
// word tells); nullopt for the phrase's step to decline (одну и ту же сторону).
std::optional<wxString> AccusativeOfTheSame(const wxString& phrase, const wxString& counted,
                                            const DeclensionSources& sources)
{
    const wxString behind = WordsBehindTheDeterminer(counted, sources);
    const wxString accusative = DeclineAsPhrase(behind, FieldCaseCode::Accusative, sources);
    if (behind.empty() || accusative == behind)
        return phrase;
    if (accusative == DeclineAsPhrase(behind, FieldCaseCode::Genitive, sources))
        return DeclineAsPhrase(phrase, FieldCaseCode::Genitive, sources);
    return std::nullopt;
}

// A number word joined by a conjunction to what follows counts nothing it could agree with:
// один и тот же, одна и та же are a determiner the phrase's own step declines whole (nullopt);
// один или два экземпляра no step reads, so it stays as typed.
std::optional<std::optional<wxString>> JoinedByAConjunction(const wxString& phrase,
                                                            const wxString& counted,
                                                            GrammaticalCase c,
                                                            const DeclensionSources& sources)
{
    const auto [first, second] = FirstTwoWords(counted);
    if (!AnalyseWord(View(first), sources).IsOf(WordClass::Conjunction))
        return std::nullopt;
    if (!IsDeterminerWord(View(second), sources))
        return std::optional<wxString>{phrase};
    if (c == GrammaticalCase::Accusative)
        return std::optional<wxString>{AccusativeOfTheSame(phrase, counted, sources)};
    return std::optional<wxString>{};
}

} // namespace

} // namespace declension

std::optional<wxString> DeclineCountedPhrase(const wxString& phrase, FieldCaseCode caseCode,
                                             const DeclensionSources& sources)
{
    // Most phrases start with no number word: that is told before the phrase is lower-cased.
    const std::wstring_view typed = View(phrase);
    const std::size_t firstEnd = typed.find(L' ');
    if (firstEnd == std::wstring_view::npos || firstEnd == 0 || firstEnd > 12 ||
        L"одтчпшсвОДТЧПШСВ0123456789"sv.find(typed[0]) == std::wstring_view::npos ||
        CountOfNumberWord(View(ToLower(Slice(phrase, 0, firstEnd))), sources) == Count::NotANumber)
        return std::nullopt;
    const NumberWords numbers = FindNumberWords(phrase, sources);
    if (numbers.count == Count::NotANumber || numbers.end >= phrase.length())
        return std::nullopt;
    const GrammaticalCase c = ToGrammaticalCase(caseCode);
    if (c < GrammaticalCase::Genitive || c > GrammaticalCase::Prepositional)
        return phrase;
    const wxString counted = Slice(phrase, numbers.end);
    if (const std::optional<std::optional<wxString>> joined =
            JoinedByAConjunction(phrase, counted, ToGrammaticalCase(caseCode), sources))
        return *joined;
    // Number words in front of an ordinal (двадцать первый век, две тысячи двадцать пятый год)
    // stay, and so does a number in figures in front of a noun in the nominative; the rest
    // declines as a phrase.
    const std::wstring_view countedView = View(counted);
    const GenderCode next = AdjectiveGender(countedView.substr(0, countedView.find(L' ')), sources);
    if ((numbers.count != Count::One &&
         (next == GenderCode::Masculine || next == GenderCode::Feminine ||
          next == GenderCode::Neuter)) ||
        IsOrdinalInFigures(numbers, counted, sources))
        return Slice(phrase, 0, numbers.end) + DeclineAsPhrase(counted, caseCode, sources);
    if (numbers.byNoun) {
        wxString numbersForm;
        for (const wxString& number : numbers.words)
            numbersForm += DeclineNumeralWord(number, caseCode, sources) + L' ';
        return numbersForm + counted;
    }
    if (numbers.count == Count::One)
        return DeclineCountedByOne(numbers, counted, caseCode, sources);
    return DeclineCountedInPlural(phrase, numbers, counted, caseCode, sources);
}

std::optional<wxString> DeclineCountedPhrase(const wxString& phrase, FieldCaseCode caseCode)
{
    return DeclineCountedPhrase(phrase, caseCode, DeclensionSources::Installed());
}

} // namespace varek
