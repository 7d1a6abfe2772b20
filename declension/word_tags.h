#pragma once

// The terms a word's analysis answers in (words/word_analysis.h): a dictionary reading's tags
// and the forms asked of it, the table of nouns' animacy and plural forms, and the closed
// classes of the word file. Only terms: the sources that give them are the analysis's own.

#include "declension/declension_codes.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek::declension {

enum class PartOfSpeech : std::uint8_t {
    Unknown,
    Noun,
    ProperNoun,
    Adjective,  // full adjectives, the possessive -ий/-ья/-ье ones among them (flag)
    Participle, // a verb's full participle: declines as an adjective
    Ordinal,    // первый, двадцатый
    Pronoun,    // я, он, кто, себя
    Determiner, // этот, мой, весь, чей
    Numeral,    // два, пять, двое
};

// What a proper noun names.
enum class ProperKind : std::uint8_t {
    None,
    Place, // a town, a country, a region
    FirstName,
    Surname,
    Patronymic,
    Organisation,
    River,
    Other,
};

enum class GrammarNumber : std::uint8_t { None, Singular, Plural, Both };
// Common: a noun of either gender (сирота); Any: an adjective's plural, for every gender.
enum class GrammarGender : std::uint8_t { None, Masculine, Feminine, Neuter, Common, Any };
// A noun's animacy; for an adjective's accusative, the noun's it agrees with (None: either).
enum class GrammarAnimacy : std::uint8_t { None, Animate, Inanimate };

// One reading's tags. gramCase 0 where the form has none; 7 is the locative (в лесу), which
// never stands for the prepositional.
struct WordTags {
    PartOfSpeech part = PartOfSpeech::Unknown;
    std::uint8_t gramCase = 0; // a GrammaticalCase 1..6, 7 locative, 0 none
    GrammarNumber number = GrammarNumber::None;
    GrammarGender gender = GrammarGender::None;
    GrammarAnimacy animacy = GrammarAnimacy::None;
    ProperKind proper = ProperKind::None;
    bool possessive = false; // козий, волчья, лисьи; мой, чей
    bool active = false;     // a participle: active (возглавляющий), else passive
    bool present = false;    // a participle: present tense
    bool transitive = false; // a participle of a verb that takes an object in the accusative

    bool HasCase(GrammaticalCase c) const { return gramCase == static_cast<std::uint8_t>(c); }
    std::uint32_t Pack() const;
    static WordTags Unpack(std::uint32_t packed);
};

// A form's reading: its tags and the word (lexeme) it is a form of, an opaque handle for
// FormOf and LemmaOf of the lexicon that gave it.
struct WordReading {
    WordTags tags;
    std::uint32_t lexeme = 0;
};

// The readings of one form, at most kMaxReadings (the rest are dropped). An adjective that never
// changes is read in each of its 24 cases, genders and numbers, and a form may be a noun's too
// (электрик, клёш); the open dictionary's most are 39 (пике). Most forms have a few: they are
// held in place, without allocation, and only a form of more readings takes them to the heap,
// so that the readings kept for a document's words (word_analysis.cpp) stay small.
class WordReadings {
public:
    static constexpr std::size_t kMaxReadings = 48;
    void Clear() { count_ = 0; }
    void Add(const WordReading& reading)
    {
        if (count_ < kHeldInPlace) {
            inPlace_[count_++] = reading;
            return;
        }
        if (count_ == kMaxReadings)
            return;
        if (count_ == kHeldInPlace)
            more_.assign(inPlace_.begin(), inPlace_.end());
        more_.push_back(reading);
        ++count_;
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const WordReading& operator[](std::size_t i) const { return begin()[i]; }
    const WordReading* begin() const
    {
        return count_ <= kHeldInPlace ? inPlace_.data() : more_.data();
    }
    const WordReading* end() const { return begin() + count_; }

private:
    static constexpr std::size_t kHeldInPlace = 12;
    std::array<WordReading, kHeldInPlace> inPlace_{};
    std::vector<WordReading> more_; // every reading, once there are more than kHeldInPlace
    std::size_t count_ = 0;
};

// The form asked of a reading: the case, and where given, the number, gender and animacy
// (None: the reading's own; for an adjective the masculine singular where it has none).
struct WantedForm {
    GrammaticalCase gramCase = GrammaticalCase::Nominative;
    GrammarNumber number = GrammarNumber::None;
    GrammarGender gender = GrammarGender::None;
    GrammarAnimacy animacy = GrammarAnimacy::None;
};

enum class NounAnimacy : std::uint8_t { Unknown, Person, Thing, Either };

// How the table reads a word as a nominative: as a singular and as a plural noun.
struct NounReadings {
    NounAnimacy singular = NounAnimacy::Unknown;
    NounAnimacy plural = NounAnimacy::Unknown;
};

struct PluralForms {
    wxString nominative;
    wxString genitive;
    wxString dative;
    wxString instrumental;
    wxString prepositional;
};

enum class WordClass : std::uint8_t {
    Numeral,       // тысяча, два, сорок: forms of its own
    NumeralEnding, // -ьсот, -цать, -ьдесят: the ending of a number word, with forms
    CollectiveNumeral,     // двое, трое
    Determiner,            // этот, наш, весь: forms of its own
    DecliningCompoundHead, // счёт-фактура: the first part declines too
    FixedPersonHead, // генерал-майор, вице-президент: the first part stays
    PersonOnlyHead,  // экс-, вице-: only a person's noun follows
    GoverningParticiple, // заведующ-: a participle whose complement stays
    PersonAdjective,     // дежурный, рабочий: a person where no noun follows
    PlaceWord,   // город, г., посёлок: a place's name follows and declines with it
    Preposition, // в, по, для: opens a governed phrase
    AdverbThatStays, // очень, вновь, ранее: an adverb no ending tells, in front of an adjective
    StressedEts, // боец, отец, купец: -ец stressed on the ending (бойцом, not бойцем)
    IndeclinableSurname, // дюма, золя: a surname in -а, -я that never declines
    FixedSurnamePart,    // тер, фон, ибн: a first part of a double surname that stays
    StressedPatronymic,  // ильич, кузьмич: a patronymic in -ич stressed on the ending
    FeminineSoftSignName, // любовь, нинель: a woman's first name in -ь that declines
    SonParticle,          // оглы, улы: a man's name of Turkic form ends so
    DaughterParticle,     // кызы, гызы: a woman's
    PersonNoun, // сотрудник, бенефициар: a person's noun, with forms where needed
    PersonThatNeverChanges, // портье, рантье: a man's loan noun that never declines
    NounThatNeverChanges,   // досье, ателье: a thing's
    FleetingVowelName, // павел, пётр, лев: a first name that drops a vowel, with forms
    NameParticle,      // де, фон, ибн: a particle inside a foreign name; it stays
    FixedCompoundHead, // интернет-, бизнес-, санкт-: the first part stays
    // The phrase steps' classes.
    CountsOne, // один, одна, одно: agrees with the words it counts
    CountsFew, // два, три, оба, полтора: the genitive singular of the noun it counts
    NumeralNoun,      // тысяча, миллион: a noun, counting on behind other number words
    FixedPossessive,  // его, её, их: never changes in front of its noun
    DeterminerAsWord, // то, все: as often words of their own as determiners
    ParticleThatStays, // же: stays wherever it stands
    // The phrase pipeline's classes.
    Conjunction,   // и, или, либо: joins two nouns or two values in the same case
    PronounPrefix, // кое-: in front of a pronoun, stays (кое-какие)
    PronounSuffix, // -то, -либо, -нибудь: behind a pronoun, stays (чьего-то)
    PlaceLink, // -на-, -над-, -под-: joins a place to its river (Ростов-на-Дону)
    CountedPlural,        // года, лет: behind a number, the plural's forms are its own
    ShortWordThatStays,   // вкл: a shortened word typed without its dot; it stays
    ParticipleWithObject, // исполняющ-: a participle whose object stands in the accusative
    ObjectOfParticiple,   // обязанност-: the object such a participle takes; it stays
    // The single words' and the names' classes.
    PossessiveAdjectiveStem, // треть-: its -ье, -ья, -ьи are a possessive adjective's
    YotEts, // заяц: -яц takes й before ц once declined (Зайца, Зайцем)
    // The phrase pipeline's classes, further.
    YearAbbreviation, // г.: ends a phrase with a date, which declines in front of it
    // The word engine's classes.
    ShortWord, // дом, юла, тётя: a word of two to four letters with its paradigm, gender, animacy
    // The phrase analysis's endings (EndingOf).
    InstrumentalEnding,     // -ом, -ой, -ами: a word in the instrumental, a complement
    ObliqueAdjectiveEnding, // -ого, -ому, -ых: an adjective in a case other than the nominative
    ObliqueSurnameEnding, // -ой, -ову, -овым: a surname in a case other than the nominative
    // The single words' endings (EndingOf).
    AgentSuffix,        // -тель, -ист, -щик: a noun of one who does, a person
    DerivedAgentEnding, // -ер, -тель, -ник: an agent noun the dictionary's derivatives tell
    GovernedAdjectiveEnding, // -ого, -ым, -ых: an adjective in an oblique case, governed
    NounEndingNotAdverb,     // -ие, -ье, -ство: a noun's ending that no adverb has
    // The names' endings (EndingOf).
    SurnameEnding, // -ов, -ский, -швили, -енко: a surname's, not a first name's
    PossessiveSurnameEnding,         // -ов, -ин: a man's surname of a possessive's endings
    FemininePossessiveSurnameEnding, // -ова, -ина: a woman's surname of a possessive's endings
    SureSurnameEnding,   // -ов, -ова, -ский: a surname's that no first name shares
    TownEnding,          // -бург, -град, -ск: a town's name, not a surname
    VerbAgentChikEnding, // -дчик, -тчик: who does what the verb says (докладчик)
    AgentPluralEnding, // -ники, -еры: an agent noun's plural, the singular one letter short
    PersonSuffix, // -лансер, -понсор: a loan noun's suffix the endings take for a thing's
    // The word engine's endings of the words the dictionary derives from an agent noun.
    PersonsFeminineDerivative, // -ерша, -тельница, -ничиха: only a person's noun has it
    PersonsDerivative, // -ерский, -тельство, -ница: a person's noun has it
    ThingsDerivative,  // -ерный, -ничек: a thing's noun has it
    // The word engine's compounds.
    Rank, // капитан, лейтенант: in front of another rank it stays (капитан-лейтенант)
    // The locative: в, на, which ask for it, and сад, лес, which take it in -у (в саду).
    Locative,
    // деревня, село, посёлок, д.: a small settlement's word, whose name agrees with it only where
    // it is one noun of its gender and number (деревни Ивановки, but деревни Берестечко)
    VillageWord,
    // протоиерей, игумения, митрополит, король: a rank or title of a person that takes no
    // complement of its own; the capitalised word behind it (and behind the adjectives of a
    // see) is the person's name (протоиерей Прищепа, игумения Викторина (Перминова))
    Title,
    // общество, учреждение, предприятие: a body's legal form, whose own name behind it, a noun
    // with its capital in the nominative, stands in apposition and takes its case
    BodyFormNoun,
    // больший, меньшой: an adjective whose forms another adjective has too (большая of больший
    // and of большой), the one a value means: a shared form is the other's
    YieldsSharedForms,
    // сын, вдова, внук: a noun of kin, which names someone's kin: a name behind it that reads as
    // a genitive is whose (сыну Александра Пушкина), not the kin's own name beside it
    KinNoun,
};
inline constexpr std::size_t kWordClassCount = 68;
// Every class a word is of, bit N for WordClass N.
using WordClassSet = std::bitset<kWordClassCount>;

// The class's name in the file ("numeral", "place-word").
std::wstring_view WordClassName(WordClass wordClass);

// The dictionaries keep no word of more letters than this.
inline constexpr std::size_t kLongestDictionaryWord = 64;

// Writes each lower-case ё of the text as е, as the dictionaries write their forms.
void SpellYoAsYe(wxString& text);

} // namespace varek::declension
