#pragma once

// The closed classes of Russian words the phrase declension tells by the word itself (number
// words, pronouns, the first parts of compounds that stay, the words for a place, ...), read
// from a tab-separated file installed with the program (resources/lexicon/ru_RU.words.tsv):
//
//   тысяча <TAB> numeral <TAB> тысячи <TAB> тысяче <TAB> тысячу <TAB> тысячей <TAB> тысяче
//   интернет <TAB> fixed-compound-head
//
// one lower-case word a line with its class and, for the classes with forms, its genitive,
// dative, accusative, instrumental and prepositional ("-": the word as typed). Adding a word of
// a known class is a line in the file; adding a class is a row in WordClass and a step that
// asks it. The file is read once, on the first question; a missing or unreadable file leaves
// every class empty (the rules then decline those words as any other).

#include "declension/declension_codes.h"
#include "declension/word_rules/engine.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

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
};
inline constexpr std::size_t kWordClassCount = 62;

// The class's name in the file ("numeral", "place-word").
std::wstring_view WordClassName(WordClass wordClass);

class Lexicon {
public:
    // A lexicon read from the file on first use.
    static std::shared_ptr<const Lexicon> Open(const wxString& path);

    bool Has(WordClass wordClass, std::wstring_view word) const;
    // The word's form in a case from the genitive to the prepositional, for the classes with
    // forms: nullopt when the word is not of the class; the word itself where it stays.
    std::optional<std::wstring_view> FormOf(WordClass wordClass, std::wstring_view word,
                                            GrammaticalCase grammaticalCase) const;
    // The row of a class whose lines name a paradigm (ShortWord): the paradigm, gender, animacy
    // and flags, its `ending` the word as the file gives it; nullptr when the word is not of
    // the class.
    const EndingRule* RuleOf(WordClass wordClass, std::wstring_view word) const;
    // Every such row, in the order of the file.
    std::span<const EndingRule> Rules() const;
    // The first ending of the class that ends the word (NumeralEnding), or empty.
    std::wstring_view EndingOf(WordClass wordClass, std::wstring_view word) const;
    // Every ending of an ending class, in the order of the file.
    std::span<const std::wstring> Endings(WordClass wordClass) const;

    // Reads the file now (the first question would); false when it holds no word.
    bool Load() const;
    std::size_t EntryCount() const;

    explicit Lexicon(const wxString& path);
    ~Lexicon();
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;

private:
    struct Data;
    const Data* Loaded() const;

    wxString path_;
    mutable std::once_flag loadOnce_;
    mutable std::unique_ptr<Data> data_;
    mutable std::atomic<const Data*> ready_{nullptr}; // data_ once read: no lock to ask it
};

// The lexicon the declension asks: the one installed, else the program's file found beside
// the running program (<prefix>/share/varekdocs/lexicon/ru_RU.words.tsv, also from the build
// tree), opened on the first question.
const Lexicon& CurrentLexicon();
// Installs a lexicon (null: the program's file again), and returns the previous one. Not for
// use while another thread declines.
std::shared_ptr<const Lexicon> SetLexicon(std::shared_ptr<const Lexicon> lexicon);

// The installed file `name` of share/varekdocs/lexicon/ beside the running program
// (<prefix>/bin/x gives <prefix>/share/...; in the build tree the programs lie a level or two
// below the build folder, which holds share/varekdocs as well), or empty when there is none.
wxString InstalledLexiconFile(std::string_view name);

} // namespace varek::declension
