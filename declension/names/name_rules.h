#pragma once

// The rules of Russian person names, shared by the name entry points: which pattern of
// endings a surname or a first name takes, and the patterns themselves. Names never go
// through the word classifiers: the few endings of names are decided here, as data.

#include "declension/declension_codes.h"
#include "declension/declension_sources.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace varek::declension {

enum class NamePatternId : std::uint8_t {
    NotDeclined,
    Ov,         // Иванов, Пушкин: instrumental -ым
    Hard,       // Петров-Водкин's first names, Борис, Кузнец after its cut
    Ich,        // Иванович, and names ending in a hushing consonant or ц
    EtsY,       // Заец -> Зайца, Зайцем
    Ets,        // Отец -> Отца, Отцом
    EtsEm,      // Немец -> Немца, Немцем
    EtsYOm,     // Боец -> Бойца, Бойцом
    EtsSoft,    // Владелец -> Владельца, Владельцем
    EtsSoftOm,  // Стрелец -> Стрельца, Стрельцом
    Soft,       // Игорь, Алексей
    SoftIy,     // Юрий -> Юрии in the prepositional
    AdjGkzh,    // Чайковский
    AdjY,       // Толстой, Белый, Лесной
    AdjHush,    // Горячий
    APlain,     // Никита, Галина as a first name
    AGkzh,      // Лука, Ольга
    AHush,      // Гоша, Наташа
    Ya,         // Илья, Майя
    Iya,        // Мария -> Марии in the dative and prepositional
    FemSurname, // Иванова
    FemAdj,     // Толстая, Тихая
    FemAdjHush, // Горячая
    FemSoft,    // Любовь -> Любови, Любовью
    Onok,       // Ковалёнок -> Ковалёнка, Ковалёнком
    ATse,       // Синица -> Синицы, Синицей: -а after ц, unstressed
};

// A pattern's endings: how many letters of the nominative it cuts, and what takes their place in
// the genitive, dative, accusative, instrumental and prepositional.
struct NamePattern {
    unsigned cut;
    std::wstring_view endings[5];
};

// A nominative ending (lower case) and the pattern a name of that ending takes, where the word
// has at least `shortest` letters; `gender`, of a patronymic's ending, the gender it shows.
struct NameEnding {
    std::wstring_view nominative;
    NamePatternId pattern;
    unsigned shortest = 0;
    GenderCode gender = GenderCode::Unset;
};

// The compiled ending tables (paradigms_names.cpp): each pattern's endings, and the nominative
// endings of a man's surname, of a woman's and of a patronymic, each the longer first.
const NamePattern& NamePatternOf(NamePatternId id);
std::span<const NameEnding> MasculineSurnameEndings();
std::span<const NameEnding> FeminineSurnameEndings();
std::span<const NameEnding> PatronymicEndings();

// The first row of `endings` that ends the word (compared as given) and whose least length the
// word has; nullptr when none does.
const NameEnding* FindNameEnding(std::span<const NameEnding> endings, std::wstring_view word);

// Whether a lower-case surname has a possessive's ending, a man's or a woman's (Петров, Фомин,
// Петрова, Фомина).
bool HasPossessiveSurnameEnding(std::wstring_view lower);

// The row of the patronymics' endings that ends a lower-case word, nullptr for none.
const NameEnding* PatronymicEndingOf(std::wstring_view lower);

// The rules read the word file's classes from `words`: the pipeline hands down its sources' word
// file, other callers take the one installed.
//
// Letters compared with the word as given: a rule text names lower-case letters only, while
// the letter classes hold capitals too (a name in capitals keeps its old, partial treatment
// through DeclinePersonNamePart; the full-name path lower-cases its copy first).
NamePatternId ChooseSurnamePattern(std::wstring_view word, bool masculine,
                                   const DeclensionSources& sources);

// A surname of the Russian shapes that decline (Сидоров, Петрова, Соколовский, Белинская,
// Петров-Водкин): a capital, then lower-case letters.
bool IsSurnameByItsShape(std::wstring_view word);
bool IsSurnameByItsShape(std::wstring_view word, const DeclensionSources& sources);

// A lower-case surname's pattern as ChooseSurnamePattern gives it, but where the dictionaries
// tell the word's own declension: a surname in -ой they read as a masculine noun and never as an
// adjective (Прибой, Герой) declines as that noun does (Прибоя), not as Толстой does.
NamePatternId SurnamePatternOf(std::wstring_view lower, bool masculine,
                               const DeclensionSources& sources);

// What a word typed alone (no space) is as a person's double surname: one that declines where
// it has two to four parts, each with its capital; the first reads as a surname by its shape
// (Петров, Мамин, Римская, Немирович) or is a first part that never changes (Тер, Бонч); every
// other reads as a surname, or is a word no dictionary has, a first name, or a noun or adjective
// in the nominative singular (Сибиряк, Седой); none ends as towns' names do or names a place;
// and the whole is no town of a noun and its adjective (Каменск-Уральский). Such a word whose
// parts' endings show a man's and a woman's (Петрова-Водкин) is untold: it stays as typed.
enum class DoubleSurnameReading : std::uint8_t { None, Declines, Untold };
DoubleSurnameReading ReadLoneDoubleSurname(std::wstring_view word,
                                           const DeclensionSources& sources);

// The stem a man's first name in a consonant takes in the tagged lexicon where it is not its
// own letters (Христос: Христа, so Христ-), empty where the lexicon gives none or the name's
// own. The view holds until eight other names are asked.
std::wstring_view LexiconStemOfAFirstName(std::wstring_view lower,
                                          const DeclensionSources& sources);

// A first name, lower case. `stem` receives the stem the endings follow when the name loses a
// fleeting vowel (Павел -> Павл-), else stays as it was.
NamePatternId ChooseFirstNamePattern(std::wstring_view lower, bool masculine,
                                     std::wstring_view& stem, const DeclensionSources& sources);

// The gender the word after a Turkic father's name gives (оглы, улы: a man; кызы: a woman),
// lower case; Unset for any other word.
GenderCode GenderOfParticle(std::wstring_view lower, const DeclensionSources& sources);

// Whether a lower-case patronymic in -ич takes its stress on the ending (Ильич, Фомич,
// Кузьмич, Лукич): its instrumental is then -ом, not -ем.
bool IsStressedPatronymic(std::wstring_view lower, const DeclensionSources& sources);

// Whether a lower-case word ends in -а or -я after a consonant, as most women's first names do.
bool EndsInAOrYaAfterAConsonant(std::wstring_view lower);

// Whether a lower-case word ends in a consonant, ь, or a vowel no declining Russian noun ends in
// (и, у, ю, э, е, о), as a foreign woman's surname does, which stays (Меркель, Меркури, Кало).
bool EndsAsAForeignSurname(std::wstring_view lower);

// Whether a lower-case word is a byname that may follow a surname or a name: a person's noun or an
// adjective in the nominative singular that no source knows as a first name (отец, сын, младший).
bool IsByname(std::wstring_view lower, const DeclensionSources& sources);

// Whether a lower-case word (of a double surname, any of its parts) has an ending that first
// names do not have and surnames do:
// Петров, Чайковский, Аветисян, Шеварднадзе, Шевченко, Богданович.
bool HasSurnameEnding(std::wstring_view lower, const DeclensionSources& sources);

// Whether a lower-case hyphenated word is a double first name: its first part a first name and
// its last no surname's ending (Анна-Мария), or a man's of two parts that each end in a
// consonant and neither has a surname's shape or its first part a surname's ending (Жан-Поль,
// Ханс-Дитрих, Пьер-Огюст). A double surname has a surname's ending in a part (Петров-Водкин,
// Тер-Петросян, Бонч-Бруевич) or ends in a vowel that never changes (Сент-Экзюпери).
bool IsDoubleFirstName(std::wstring_view lower, const DeclensionSources& sources);

// Whether a surname in -а or -я never declines: a vowel before the ending (Дюбуа, Гарсиа,
// Моруа; not -ия: Берия declines) or a French surname stressed on the ending (Дюма, Золя).
bool IsIndeclinableForeign(std::wstring_view w, const DeclensionSources& sources);

// The gender a person's noun in front of a name tells it (певица, учительница, заведующая):
// Feminine where the dictionaries read the lower-case word in the nominative singular only as a
// woman's (an animate feminine noun, or a feminine participle or adjective standing for one);
// Unset for any other word, a man's noun too, since women hold posts named so (директор, врач).
GenderCode GenderOfAPersonsNoun(std::wstring_view lower, const DeclensionSources& sources);
// The gender the last word of text[0, end) tells as a person's noun, where it is typed in lower
// case (GenderOfAPersonsNoun): the noun right in front of a name that starts at `end`.
GenderCode GenderOfTheNounInFront(std::wstring_view text, std::size_t end,
                                  const DeclensionSources& sources);

// Whether a lower-case name is one the rules know as a first name by itself: the names with a
// fleeting vowel and the women's names in ь.
bool IsBuiltInFirstName(std::wstring_view lower, const DeclensionSources& sources);
bool IsFeminineSoftSignName(std::wstring_view lower, const DeclensionSources& sources);

// What the sources know of a lower-case word as a person's name.
struct NameFacts {
    bool firstName = false; // the first names' table, the tagged lexicon or the rules know one
    GenderCode gender = GenderCode::Unset; // such a first name's gender, where one is told
    bool surname = false;                  // the tagged lexicon reads a surname in the nominative
    bool commonWord = false; // the tagged lexicon reads a word that is no proper noun too
                             // (Вера, Роман, Сорока)
    bool commonNoun = false; // one of those readings is a common noun's (Роман, управление)
    // one of those readings is in the nominative (Сорока, отец; not ангела, a genitive)
    bool commonNominative = false;
    bool genitive = false; // the tagged lexicon reads a genitive (Финансов, Ленина, Гоголя)
    bool otherProper = false; // it reads a proper noun of a place, a body or a river (Ростов)
    bool patronymic = false;  // it reads a patronymic in the nominative (Иваныч)
    bool known = false;       // the tagged lexicon has the word at all
};
NameFacts NameFactsOf(std::wstring_view lower, const DeclensionSources& sources);

// Whether a lower-case part of a double surname is a fixed first part that never declines:
// Тер-Петросян, Бонч-Бруевич, Грум-Гржимайло, Семёнов-Тян-Шанский.
bool IsFixedSurnamePart(std::wstring_view lower, const DeclensionSources& sources);

// The gender a lower-case surname shows by its ending (a double surname, by the first of its
// parts whose ending tells one), Unset when no ending tells one.
GenderCode GenderOfSurnameEnding(std::wstring_view lower);

// Appends `word` declined by the pattern: the field cases 2..7 replace the pattern's cut by its
// ending, 1 keeps the word, other values give the word without its cut. `stem`, when not
// empty, stands in place of the word (a fleeting vowel) with the letter case of the word.
// `capitals`: the ending is written in capitals (a name written in capitals).
void AppendNameForm(wxString& out, std::wstring_view word, NamePatternId id, FieldCaseCode caseCode,
                    bool capitals = false, std::wstring_view stem = {});

// A person's full name and a surname field's value declined as DeclineFullName and
// DeclineSurname do, by the sources the pipeline hands down (Unset gender: the name's own).
wxString DeclineFullNameWith(const wxString& value, GenderCode gender, FieldCaseCode caseCode,
                             const DeclensionSources& sources);
// A surname with initials behind it (from `initialsSpace` on) declined as DeclinePersonName
// does, by the sources the pipeline hands down.
wxString DeclinePersonNameWith(const wxString& name, NumberWordGender personGender,
                               FieldCaseCode caseCode, int initialsSpace,
                               const DeclensionSources& sources);
wxString DeclineSurnameWith(const wxString& value, GenderCode gender, FieldCaseCode caseCode,
                            const DeclensionSources& sources);
// A word that is a first name alone, whatever a source knows of it (a monk's name in front of
// his surname in brackets), declined by the first names' rules for a man's or a woman's name.
wxString DeclineFirstNameWith(const wxString& value, GenderCode gender, FieldCaseCode caseCode,
                              const DeclensionSources& sources);

// A lower-case copy of a word, on the stack for the words names are made of.
class LowerWord {
public:
    explicit LowerWord(std::wstring_view word);
    LowerWord(const LowerWord&) = delete;
    LowerWord& operator=(const LowerWord&) = delete;

    std::wstring_view View() const { return view_; }
    // True when the word holds at least two letters and no lower-case one.
    bool WrittenInCapitals() const { return capitals_; }

private:
    static constexpr std::size_t kCapacity = 40;
    wchar_t buffer_[kCapacity];
    std::wstring long_;
    std::wstring_view view_;
    bool capitals_ = false;
};

// The lower-case form of one character: Russian and Latin letters directly, the rest through
// the C library.
wchar_t LowerLetter(wchar_t c);

// Whether a word holds at least two letters and no lower-case one, as LowerWord tells it.
bool WrittenInCapitals(std::wstring_view word);

} // namespace varek::declension
