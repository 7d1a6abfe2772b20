// A person's full name in any order (Иванов Иван Иванович, Иван Иванович Иванов, initials):
// each word's role and the name's gender, then each part declined by the name rules.

#include "declension/declension.h"
#include "declension/kept_answers.h"
#include "declension/names/name_rules.h"
#include "declension/text_utils.h"
#include "declension/typed_words.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/words/word_analysis.h"
#include "declension/words/word_classes.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace varek {

using namespace declension;
using namespace std::literals;

namespace {

// What a word of a full name is.
enum class Role : std::uint8_t {
    Kept, // initials, the father's name before оглы, anything without letters
    Surname,
    FirstName,
    Patronymic, // Иванович, Ивановна
    Particle, // оглы, кызы: the patronymic of Turkic names, with the father's name in front
    // A surname behind де, ван, фон, ибн: a foreign one, whose -ов, -ин, -ина are a noun's
    // endings, not a Russian possessive's (фон Бюловом, фон Цеппелином, ибн Сины).
    ForeignSurname,
};

bool IsSurnameRole(Role role)
{
    return role == Role::Surname || role == Role::ForeignSurname;
}

// A foreign surname's pattern where a Russian possessive's was chosen: a noun's.
NamePatternId AsForeignSurname(NamePatternId id)
{
    switch (id) {
    case NamePatternId::Ov:
        return NamePatternId::Hard;
    case NamePatternId::FemSurname:
        return NamePatternId::APlain;
    default:
        return id;
    }
}

// The words of a name are few; a value with more words than this is not declined.
constexpr std::size_t kMaxWords = 8;

struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
    // Initials written together with the surname (И.И.Иванов): the declined part starts here.
    std::size_t nameBegin = 0;
    Role role = Role::Kept;
    bool initials = false;
};

bool IsSeparatorAt(std::wstring_view text, std::size_t i, std::size_t& length)
{
    const wchar_t c = text[i];
    length = 1;
    if (c == L' ')
        return true;
    if (c >= 0x400 && c <= 0x4FF)
        return false; // Cyrillic, the common case
    if (c == L'&' && text.substr(i, 6) == L"&nbsp;") {
        length = 6;
        return true;
    }
    return c == 0xA0 || IsWhiteSpace(c);
}

// Splits the value into words; false when it holds more than kMaxWords.
bool SplitWords(std::wstring_view text, std::array<Word, kMaxWords>& words, std::size_t& count)
{
    count = 0;
    std::size_t i = 0;
    std::size_t separator = 0;
    while (i < text.size()) {
        if (IsSeparatorAt(text, i, separator)) {
            i += separator;
            continue;
        }
        if (count == kMaxWords)
            return false;
        Word& word = words[count++];
        word.begin = i;
        while (i < text.size() && !IsSeparatorAt(text, i, separator))
            ++i;
        word.end = i;
        word.nameBegin = word.begin;
    }
    return true;
}

bool IsNameLetter(wchar_t c)
{
    if ((c >= L'А' && c <= L'я') || c == L'ё' || c == L'Ё')
        return true;
    return IsLetter(c);
}

bool HasLetter(std::wstring_view w)
{
    return std::any_of(w.begin(), w.end(), IsNameLetter);
}

// Initials: "И.", "И.И.", "Вл.", a capital letter alone. Initials glued to a surname
// ("И.И.Иванов") leave the part behind the last dot as a name.
void ClassifyInitials(std::wstring_view text, Word& word)
{
    const std::wstring_view w = text.substr(word.begin, word.end - word.begin);
    const std::size_t lastDot = w.rfind(L'.');
    if (lastDot == std::wstring_view::npos) {
        word.initials = w.size() == 1 && LowerLetter(w[0]) != w[0];
        return;
    }
    for (std::size_t start = 0; start <= lastDot;) {
        const std::size_t dot = w.find(L'.', start);
        if (dot - start > 2)
            return; // a longer word with a dot: a name that no rule declines
        start = dot + 1;
    }
    if (w.size() - lastDot - 1 >= 2 && IsNameLetter(w[lastDot + 1]))
        word.nameBegin = word.begin + lastDot + 1;
    else
        word.initials = true;
}

GenderCode GenderOfPatronymic(std::wstring_view lower)
{
    const NameEnding* ending = PatronymicEndingOf(lower);
    return ending != nullptr ? ending->gender : GenderCode::Unset;
}

// A first name the installed names, the tagged lexicon or the rules know.
bool IsKnownFirstName(std::wstring_view lower, const DeclensionSources& sources)
{
    return NameFactsOf(lower, sources).firstName;
}

// Whether a lower-case word in -ий behind a consonant is a man's name no dictionary has: no
// surname's ending, and the dictionaries lack it (an adjective's shape they would know).
bool IsUnknownMansNameInIy(std::wstring_view lower, const DeclensionSources& sources)
{
    return lower.size() >= 5 && lower.ends_with(L"ий"sv) && sources.HasDictionaries() &&
           kConsonantLetters.Has(lower[lower.size() - 3]) && !HasSurnameEnding(lower, sources) &&
           !EndsInAnAdjectivesSuffixNoNameHas(lower) && !AnalyseWord(lower, sources).InDictionaries();
}

// How surely an ending makes a word a surname: 2 for the endings no first name has (Петров,
// Петрова, Чайковский), 1 for those some first names share (Фомин and Валентин, Фомина and
// Галина, Толстой), 0 for none.
int SurnameLikeness(std::wstring_view lower, const DeclensionSources& sources)
{
    if (!AnalyseWord(lower, sources).ClassEnding(WordClass::SureSurnameEnding).empty())
        return 2;
    return GenderOfSurnameEnding(lower) != GenderCode::Unset ? 1 : 0;
}

// A first name that is a woman's: the installed names or the tagged lexicon say so, or, when
// they tell no gender, it ends in а or я.
bool IsWomansFirstName(std::wstring_view lower, const DeclensionSources& sources)
{
    const NameFacts facts = NameFactsOf(lower, sources);
    if (facts.gender != GenderCode::Unset)
        return facts.gender == GenderCode::Feminine;
    return IsFeminineSoftSignName(lower, sources) ||
           ((lower.ends_with(L'а') || lower.ends_with(L'я')) && !HasSurnameEnding(lower, sources));
}

// The gender a lone surname shows: its ending, else a final а or я is a woman's.
GenderCode GenderOfLoneSurname(std::wstring_view lower)
{
    const GenderCode gender = GenderOfSurnameEnding(lower);
    if (gender != GenderCode::Unset)
        return gender;
    return lower.ends_with(L'а') || lower.ends_with(L'я') ? GenderCode::Feminine
                                                          : GenderCode::Masculine;
}

// The first-name's own ending, when nothing else told the gender.
GenderCode GenderOfFirstNameEnding(std::wstring_view lower, const DeclensionSources& sources)
{
    if (IsFeminineSoftSignName(lower, sources) || lower.ends_with(L'а') || lower.ends_with(L'я'))
        return GenderCode::Feminine;
    return GenderCode::Masculine;
}

// A part of a name that declines: where it stands in the value, the pattern it declines by,
// whether its ending is written in capitals, and the stem that takes the ending where the
// word's own letters do not (Лев: Льв-). Every other character of the value prints as typed.
struct DeclinedPart {
    std::size_t begin = 0;
    std::size_t end = 0;
    NamePatternId id = NamePatternId::NotDeclined;
    bool capitals = false;
    std::wstring stem;
};

bool EndsInAByname(std::wstring_view lower, const DeclensionSources& sources);

// The parts of one word, standing at `offset` of the value, that decline in its role, each by
// its pattern; hyphenated parts (Петров-Водкин, Анна-Мария) are declined each by itself.
void ChooseWordForms(std::vector<DeclinedPart>& parts, std::wstring_view word,
                     std::wstring_view lowerWord, std::size_t offset, Role role, GenderCode gender,
                     const DeclensionSources& sources)
{
    const bool masculine = gender != GenderCode::Feminine;
    if (role == Role::Kept || role == Role::Particle)
        return;
    // A double surname whose last part never changes keeps its first part too (Сент-Экзюпери,
    // Жолио-Кюри), unless that part has a Russian surname's shape or ending, which declines
    // (Петрова-Сулим, Соколов-Остапенко, Немирович-Данченко); Петров-Водкин declines both.
    if (IsSurnameRole(role) && word.find(L'-') != std::wstring_view::npos) {
        const std::size_t lastHyphen = word.rfind(L'-');
        const std::size_t firstHyphen = word.find(L'-');
        const std::wstring_view last = word.substr(lastHyphen + 1);
        const std::wstring_view first = word.substr(0, firstHyphen);
        if (last.size() >= 2 && !IsSurnameByItsShape(first, sources) &&
            !HasSurnameEnding(lowerWord.substr(0, firstHyphen), sources) &&
            ChooseSurnamePattern(lowerWord.substr(lastHyphen + 1), masculine, sources) ==
                NamePatternId::NotDeclined)
            return;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t hyphen = std::min(word.find(L'-', start), word.size());
        const std::wstring_view part = word.substr(start, hyphen - start);
        const std::wstring_view lower = lowerWord.substr(start, hyphen - start);
        NamePatternId id = NamePatternId::NotDeclined;
        std::wstring_view stem;
        const bool lastPart = hyphen == word.size();
        switch (role) {
        case Role::Surname:
        case Role::ForeignSurname:
            id = !lastPart && IsFixedSurnamePart(lower, sources)
                     ? NamePatternId::NotDeclined
                     : SurnamePatternOf(lower, masculine, sources);
            // A byname behind the surname's hyphen is a common noun and declines as one (Штраус-сын:
            // Штрауса-сына, Штраусом-сыном, not a possessive's -ым).
            if (role == Role::ForeignSurname || (start > 0 && EndsInAByname(lowerWord, sources) &&
                                                 lastPart))
                id = AsForeignSurname(id);
            // A man's surname is never a woman's possessive form: one in -ова, -ина that a man's
            // first name, patronymic or told gender shows to be his is a noun in -а (Олег
            // Щербина, Николай Сова) and declines as one: Щербины, Щербине, not Щербиной.
            else if (id == NamePatternId::FemSurname && gender == GenderCode::Masculine)
                id = NamePatternId::APlain;
            // A name the lexicon knows as a man's first name, and as no surname, stands in the
            // surname's place as a byname and keeps the stem the lexicon gives it (Иисус
            // Христос: Иисуса Христа).
            if (masculine && start == 0 && lastPart && id == NamePatternId::Hard) {
                const NameFacts facts = NameFactsOf(lower, sources);
                if (facts.firstName && !facts.surname)
                    stem = LexiconStemOfAFirstName(lower, sources);
            }
            break;
        case Role::FirstName:
            // A man's double first name joined by a hyphen is a foreign one (Жан-Жак, Жан-Поль,
            // Пьер-Огюст): only its last part declines.
            id = !lastPart && masculine && !lower.empty() &&
                         kVowelLetters.View().find(lower.back()) == std::wstring_view::npos
                     ? NamePatternId::NotDeclined
                     : ChooseFirstNamePattern(lower, masculine, stem, sources);
            break;
        case Role::Patronymic:
            if (const NameEnding* ending = PatronymicEndingOf(lower))
                id = ending->pattern == NamePatternId::Ich && IsStressedPatronymic(lower, sources)
                         ? NamePatternId::Hard
                         : ending->pattern;
            break;
        default:
            break;
        }
        if (part.size() >= 2 && HasLetter(part) && id != NamePatternId::NotDeclined)
            parts.push_back(DeclinedPart{offset + start, offset + hyphen, id,
                                         WrittenInCapitals(part), std::wstring(stem)});
        if (hyphen == word.size())
            return;
        start = hyphen + 1;
    }
}

// The words of a name that are names, once initials, words without letters and the
// particles оглы / кызы are set aside.
struct NameWords {
    std::array<std::size_t, kMaxWords> at{};
    std::size_t count = 0;
    bool initials = false;
    GenderCode particleGender = GenderCode::Unset;
    std::size_t fatherOf = kMaxWords;        // the word in front of оглы / кызы
    std::size_t surnameParticle = kMaxWords; // де, ван, фон: the surname follows it
};

std::wstring_view NameText(std::wstring_view text, const Word& word)
{
    return text.substr(word.nameBegin, word.end - word.nameBegin);
}

// A value's text as typed and in lower case, letter for letter, lowered once for all the
// questions its words are asked: a word's lower-case form is the same part of `lower`.
struct TypedName {
    std::wstring_view text;
    std::wstring_view lower;

    std::wstring_view Name(const Word& word) const { return NameText(text, word); }
    std::wstring_view LowerName(const Word& word) const { return NameText(lower, word); }
};

// The particles of a foreign name (де, да, ван, фон, ибн), which never change; the words around
// them decline by their own rules. Inside the name a particle is in lower case; in front of the
// surname with no first name, as typed first, it may take a capital (Ван Гог, Де Голль).
bool IsNobiliaryParticle(std::wstring_view w, std::wstring_view lower,
                         const DeclensionSources& sources)
{
    if (w.size() < 2 || w.size() > 5 || !std::all_of(w.begin() + 1, w.end(), IsLowerLetter))
        return false;
    return (IsLowerLetter(w[0]) || IsUpperLetter(w[0])) &&
           AnalyseWord(lower, sources).IsOf(WordClass::NameParticle);
}

// Marks initials, words without letters and particles Kept (the particle's father's name
// too), every other word a surname for now, and lists those.
// A word in capitals in front of or among names (ИП Соколов, КФХ Белов Б.Б.): an abbreviation,
// which stays. A name typed all in capitals declines, but for a word too short for a name.
bool IsAbbreviationAmongNames(std::wstring_view w, bool lowerCaseElsewhere)
{
    std::size_t letters = 0;
    for (const wchar_t c : w) {
        if (IsLowerLetter(c))
            return false;
        if (IsUpperLetter(c))
            ++letters;
    }
    return letters >= 2 && (letters <= 3 || lowerCaseElsewhere);
}

// Whether a word is written in Roman figures alone (I, IV, XII).
bool IsRomanFigures(std::wstring_view w)
{
    return !w.empty() && std::all_of(w.begin(), w.end(), [](wchar_t c) {
        return std::wstring_view(L"IVXLCDM").find(c) != std::wstring_view::npos;
    });
}

// Whether the word at `i`, in capitals, is the surname of the name around it, as office papers
// write it (ЛАПИН Александр Павлович, ГОВОРИН Б.А., Иванова Анна ПЕТРОВНА is no such): it stands
// first or last, holds a vowel and more letters than an abbreviation among names has, and the
// other words are only initials, or a first name and a patronymic. A word in capitals in front
// of a full name or a surname (МБОУ Петров И.И.) is a body's abbreviation.
bool IsSurnameInCapitals(const TypedName& name, const std::array<Word, kMaxWords>& words,
                         std::size_t count, std::size_t i)
{
    const std::wstring_view w = name.text.substr(words[i].begin, words[i].end - words[i].begin);
    const std::wstring_view lower = name.lower.substr(words[i].begin, w.size());
    if (count < 2 || (i != 0 && i + 1 != count) || w.size() < 4 ||
        !std::all_of(w.begin(), w.end(), [](wchar_t c) { return IsUpperLetter(c) || c == L'-'; }) ||
        lower.find_first_of(kVowelLetters.View()) == std::wstring_view::npos)
        return false;
    bool initials = true;
    bool patronymic = false;
    for (std::size_t k = 0; k < count; ++k) {
        if (k == i)
            continue;
        const std::wstring_view other =
            name.text.substr(words[k].begin, words[k].end - words[k].begin);
        const bool initial = (other.size() <= 2 || other.find(L'.') != std::wstring_view::npos) &&
                             other.size() <= 6 && IsUpperLetter(other[0]);
        initials = initials && initial;
        patronymic = patronymic ||
                     GenderOfPatronymic(name.lower.substr(words[k].begin, other.size())) !=
                         GenderCode::Unset;
    }
    return initials || (count == 3 && patronymic);
}

NameWords CollectNameWords(const TypedName& name, std::array<Word, kMaxWords>& words,
                           std::size_t count, bool surnameOnly, const DeclensionSources& sources)
{
    const std::wstring_view text = name.text;
    NameWords names;
    // Letters of the words (a no-break space's entity is none).
    bool lowerCase = false;
    for (std::size_t i = 0; i < count && !lowerCase; ++i)
        lowerCase = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(words[i].begin),
                                text.begin() + static_cast<std::ptrdiff_t>(words[i].end),
                                IsLowerLetter);
    for (std::size_t i = 0; i < count; ++i) {
        Word& word = words[i];
        ClassifyInitials(text, word);
        const std::wstring_view w = NameText(text, word);
        // A regnal number in Roman figures behind a name (Пётр I, Павел I, Карл XII) stays, and
        // one of a single figure is no initial: the name in front is a first name.
        if (count > 1 && i > 0 && IsRomanFigures(w)) {
            word.initials = false;
            word.role = Role::Kept;
            continue;
        }
        if (!word.initials && count > 1 && IsAbbreviationAmongNames(w, lowerCase) &&
            !IsSurnameInCapitals(name, words, count, i)) {
            word.role = Role::Kept;
            continue;
        }
        if (word.initials || !HasLetter(w)) {
            names.initials = names.initials || word.initials;
            word.role = Role::Kept;
            continue;
        }
        // A particle may lead a name typed surname first (ван Дейк Антон, фон Браун Вернер).
        if ((i > 0 || IsUpperLetter(w[0]) ||
             (i + 1 < count && IsUpperLetter(text[words[i + 1].begin]))) &&
            i + 1 < count && IsNobiliaryParticle(w, name.LowerName(word), sources)) {
            word.role = Role::Kept; // Оноре де Бальзак, Людвиг ван Бетховен, Ван Гог
            names.surnameParticle = i;
            continue;
        }
        if (!surnameOnly && i > 0) {
            const GenderCode particle = GenderOfParticle(name.LowerName(word), sources);
            if (particle != GenderCode::Unset && words[i - 1].role == Role::Surname) {
                names.particleGender = particle;
                word.role = Role::Particle;
                words[i - 1].role = Role::Kept;
                names.fatherOf = i - 1;
                --names.count;
                continue;
            }
        }
        word.role = Role::Surname;
        names.at[names.count++] = i;
    }
    return names;
}

struct FirstNameAndPatronymic {
    std::size_t firstName = kMaxWords;
    std::size_t patronymic = kMaxWords;
    std::size_t secondFirstName = kMaxWords; // Поль in Жан Поль Сартр
    bool untold = false; // the words' roles cannot be told: the name stays as typed
};

// Whether a lower-case word is a patronymic by its shape (-ич, -вна, -чна) or by the tagged
// lexicon.
bool IsPatronymicWord(std::wstring_view lower, const DeclensionSources& sources)
{
    return GenderOfPatronymic(lower) != GenderCode::Unset || NameFactsOf(lower, sources).patronymic;
}

// Three names with no patronymic among them: a first name, a second first name and a surname
// (Жан Поль Сартр, Мартин Лютер Кинг), where the first is a known first name or has no
// surname's shape and the second no sure surname's ending; else the roles are untold.
FirstNameAndPatronymic ThreeNamesWithNoPatronymic(const TypedName& name,
                                                  const std::array<Word, kMaxWords>& words,
                                                  const NameWords& names,
                                                  const DeclensionSources& sources)
{
    const std::wstring_view first = name.LowerName(words[names.at[0]]);
    const std::wstring_view second = name.LowerName(words[names.at[1]]);
    const std::wstring_view last = name.LowerName(words[names.at[2]]);
    const NameFacts facts = NameFactsOf(first, sources);
    FirstNameAndPatronymic found;
    // The last word is the surname or a byname (Луций Анней Сенека, Ганс Гольбейн Младший) where
    // neither word in front has a surname's sure ending nor the last is a first name.
    if ((facts.firstName || SurnameLikeness(first, sources) < 2) &&
        SurnameLikeness(second, sources) < 2 && !NameFactsOf(last, sources).firstName) {
        found.firstName = names.at[0];
        found.secondFirstName = names.at[1];
    } else {
        found.untold = true;
    }
    return found;
}

// Where the words' order shows them: in front of the father's name, or by a patronymic
// second or last.
FirstNameAndPatronymic FindByPatronymic(const TypedName& name,
                                        const std::array<Word, kMaxWords>& words,
                                        const NameWords& names, GenderCode given,
                                        const DeclensionSources& sources)
{
    FirstNameAndPatronymic found;
    if (names.fatherOf != kMaxWords) {
        // Алиев Ильхам Гейдар оглы: the first name stands right in front of the father's name.
        for (std::size_t n = 0; n < names.count; ++n) {
            if (names.at[n] + 1 == names.fatherOf)
                found.firstName = names.at[n];
        }
        return found;
    }
    if (names.initials || names.count < 2)
        return found;
    const std::wstring_view second = name.LowerName(words[names.at[1]]);
    GenderCode secondGender = GenderOfPatronymic(second);
    if (secondGender == GenderCode::Masculine && names.count == 2) {
        // A woman has no patronymic in -ич: "Анна Богданович" is a first name and a surname.
        const bool woman = given == GenderCode::Feminine ||
                           (given != GenderCode::Masculine &&
                            IsWomansFirstName(name.LowerName(words[names.at[0]]), sources));
        if (woman)
            secondGender = GenderCode::Unset;
    }
    if (secondGender != GenderCode::Unset) {
        // Анна Петровна Иванова
        found.firstName = names.at[0];
        found.patronymic = names.at[1];
    } else if (names.count == 3 && !IsPatronymicWord(second, sources) &&
               !IsPatronymicWord(name.LowerName(words[names.at[2]]), sources)) {
        return ThreeNamesWithNoPatronymic(name, words, names, sources);
    } else if (names.count >= 3) {
        // Иванова Анна Петровна; a third word that is no patronymic stays as it is.
        found.firstName = names.at[names.count - 2];
        found.patronymic = names.at[names.count - 1];
    }
    return found;
}

// Whether a lower-case hyphenated word ends in a byname (Штраус-отец, Дюма-сын).
bool EndsInAByname(std::wstring_view lower, const DeclensionSources& sources)
{
    const std::size_t hyphen = lower.rfind(L'-');
    return hyphen != std::wstring_view::npos && IsByname(lower.substr(hyphen + 1), sources);
}

// Two words without a patronymic, in either order: the known first name, else the word less
// like a surname; Петров Борис (surname first) when nothing tells. True: the first word. The
// words are given in lower case.
bool FirstOfTwoIsTheFirstName(std::wstring_view a, std::wstring_view b,
                              const DeclensionSources& sources)
{
    const NameFacts factsA = NameFactsOf(a, sources);
    const NameFacts factsB = NameFactsOf(b, sources);
    if (factsA.firstName != factsB.firstName)
        return factsA.firstName; // Олег Сорока, Сорока Олег
    // A surname with its byname behind a hyphen (Иоганн Штраус-отец, Штраус-сын Иоганн).
    const bool bynameA = EndsInAByname(a, sources);
    if (bynameA != EndsInAByname(b, sources))
        return !bynameA;
    // A double first name typed first (Жан-Жак Руссо, Анна-Мария Лемке).
    const bool doubleA = IsDoubleFirstName(a, sources);
    if (doubleA != IsDoubleFirstName(b, sources))
        return doubleA;
    const bool foreignA = IsIndeclinableForeign(a, sources);
    const bool foreignB = IsIndeclinableForeign(b, sources);
    if (foreignA != foreignB)
        return !foreignA; // Жан Дюбуа, Гарсиа Мишель
    const bool surnameA = HasSurnameEnding(a, sources) || factsA.surname;
    const bool surnameB = HasSurnameEnding(b, sources) || factsB.surname;
    if (surnameA != surnameB)
        return !surnameA; // Полина Аветисян, Аветисян Полина
    // Few first names spell a common word in the nominative: Ашот Сорока, Сорока Ашот (ангела,
    // a genitive of ангел, is no such word: Ангела Меркель).
    if (factsA.commonNominative != factsB.commonNominative)
        return !factsA.commonNominative;
    // Of two names no source knows, one in -а or -я after a consonant beside one in a consonant,
    // ь or a vowel no Russian noun declines in (Ангела Меркель, Меркель Ангела, Фрида Кало) is a
    // woman's first name beside her foreign surname; where its ending is a surname's too, only
    // beside such a vowel (Мелина Меркури; Рустем Щербина is a man's name and surname).
    const bool firstNameShapeA = EndsInAOrYaAfterAConsonant(a);
    if (firstNameShapeA != EndsInAOrYaAfterAConsonant(b)) {
        const std::wstring_view name = firstNameShapeA ? a : b;
        const std::wstring_view surname = firstNameShapeA ? b : a;
        if (EndsAsAForeignSurname(surname) &&
            (SurnameLikeness(name, sources) == 0 || kVowelLetters.Has(surname.back())))
            return firstNameShapeA;
    }
    return SurnameLikeness(a, sources) < SurnameLikeness(b, sources);
}

// The name's gender once the roles are set: the patronymic's or particle's (`known`), else
// the first name's, else a surname's ending, else (with `guess`) the first name's ending.
GenderCode GenderOfRoles(const TypedName& name, const std::array<Word, kMaxWords>& words,
                         const NameWords& names, std::size_t firstName, GenderCode known,
                         bool guess, const DeclensionSources& sources)
{
    GenderCode gender = known;
    if (gender == GenderCode::Unset && firstName != kMaxWords)
        gender = NameFactsOf(name.LowerName(words[firstName]), sources).gender;
    for (std::size_t n = 0; n < names.count && gender == GenderCode::Unset; ++n) {
        if (words[names.at[n]].role == Role::Surname) {
            const std::wstring_view lower = name.LowerName(words[names.at[n]]);
            gender = firstName == kMaxWords && guess ? GenderOfLoneSurname(lower)
                                                     : GenderOfSurnameEnding(lower);
        }
    }
    if (gender == GenderCode::Unset && firstName != kMaxWords && guess)
        gender = GenderOfFirstNameEnding(name.LowerName(words[firstName]), sources);
    return gender;
}

// Gives every word of the name its role and returns the name's gender. `surnameOnly`: the
// value is a surname field's; `given`: the gender the caller knows, Unset when none; `guess`:
// a gender that only a word's ending suggests (Анна Гаспарян, a lone Иванова) is taken too.
GenderCode AssignRoles(const TypedName& name, std::array<Word, kMaxWords>& words, std::size_t count,
                       bool surnameOnly, GenderCode given, const DeclensionSources& sources,
                       bool guess = true)
{
    const NameWords names = CollectNameWords(name, words, count, surnameOnly, sources);
    GenderCode gender = names.particleGender;
    if (surnameOnly || names.count == 0) {
        for (std::size_t n = 0; n < names.count && gender == GenderCode::Unset; ++n) {
            const std::wstring_view lower = name.LowerName(words[names.at[n]]);
            gender = guess ? GenderOfLoneSurname(lower) : GenderOfSurnameEnding(lower);
        }
        return gender;
    }

    auto [firstName, patronymic, secondFirstName, untold] =
        FindByPatronymic(name, words, names, given, sources);
    if (untold) {
        for (std::size_t n = 0; n < names.count; ++n)
            words[names.at[n]].role = Role::Kept;
        return GenderCode::Unset;
    }
    if (secondFirstName != kMaxWords)
        words[secondFirstName].role = Role::FirstName;
    if (patronymic != kMaxWords) {
        gender = GenderOfPatronymic(name.LowerName(words[patronymic]));
        words[patronymic].role = gender != GenderCode::Unset ? Role::Patronymic : Role::Kept;
    }
    if (firstName == kMaxWords && names.surnameParticle != kMaxWords &&
        names.at[0] < names.surnameParticle) {
        // The first name stands in front of де, ван, фон and the surname behind.
        firstName = names.at[0];
    } else if (firstName == kMaxWords && names.count == 1 && !names.initials) {
        // A lone word is a surname unless it is a known first name, or a man's name in -ий no
        // dictionary has (Евтихий, Стахий): a surname of that ending is an adjective's the
        // dictionaries know (Горький) or has a surname's ending (Чайковский).
        const std::wstring_view lone = name.LowerName(words[names.at[0]]);
        if (IsKnownFirstName(lone, sources) || IsUnknownMansNameInIy(lone, sources))
            firstName = names.at[0];
    } else if (firstName == kMaxWords && names.count >= 2) {
        firstName = FirstOfTwoIsTheFirstName(name.LowerName(words[names.at[0]]),
                                             name.LowerName(words[names.at[1]]), sources)
                        ? names.at[0]
                        : names.at[1];
    }
    if (firstName != kMaxWords)
        words[firstName].role = Role::FirstName;
    // In a foreign name with a particle (Николя де Ривьер, Франсуа де Ларошфуко) a first name no
    // source knows is a foreign one: its ending tells no gender, and one ending in a vowel
    // never changes, as a foreign name of that ending does; the surname behind the particle
    // declines as its shape allows.
    bool foreignFirstName = false;
    if (firstName != kMaxWords && names.surnameParticle != kMaxWords &&
        firstName < names.surnameParticle) {
        const std::wstring_view first = name.LowerName(words[firstName]);
        foreignFirstName = !first.empty() && !IsKnownFirstName(first, sources);
        // In front of a particle that names the father (бен, ибн: Абдалла бен Заид) stands a
        // man's name of the East, whose -а after a consonant declines as a noun's (Абдаллы); a
        // foreign first name in front of any other particle, or in another vowel, never changes
        // (Никола де Сталь, Франсуа де Ларошфуко).
        const bool sonOf =
            GenderOfParticle(name.LowerName(words[names.surnameParticle]), sources) ==
            GenderCode::Masculine;
        if (foreignFirstName && kVowelLetters.Has(first.back()) &&
            !(sonOf && first.size() >= 3 && first.back() == L'а' &&
              kConsonantLetters.Has(first[first.size() - 2])))
            words[firstName].role = Role::Kept;
    }
    for (std::size_t n = 0; n < names.count && names.surnameParticle != kMaxWords; ++n) {
        if (names.at[n] > names.surnameParticle && words[names.at[n]].role == Role::Surname)
            words[names.at[n]].role = Role::ForeignSurname;
    }
    if (foreignFirstName)
        return GenderOfRoles(name, words, names, kMaxWords, gender, false, sources);
    return GenderOfRoles(name, words, names, firstName, gender, guess, sources);
}

// Whether a word typed lower case is a short adjective's or participle's form, or an adverb of
// one (указано, неизвестно, назначен): the full form is an adjective the dictionaries know.
bool IsShortAdjectiveForm(std::wstring_view lower, const DeclensionSources& sources)
{
    std::wstring_view stem = lower;
    if (!stem.empty() && std::wstring_view(L"оаы").find(stem.back()) != std::wstring_view::npos)
        stem.remove_suffix(1);
    if (stem.size() < 3)
        return false;
    for (const std::wstring_view ending : {L"ый"sv, L"ий"sv, L"ой"sv, L"ный"sv}) {
        std::wstring full(stem);
        full.append(ending);
        const WordParse& readings = AnalyseWord(full, sources);
        if (std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
                return (r.tags.part == PartOfSpeech::Adjective ||
                        r.tags.part == PartOfSpeech::Participle) &&
                       r.tags.number == GrammarNumber::Singular &&
                       r.tags.HasCase(GrammaticalCase::Nominative);
            }))
            return true;
    }
    return false;
}

// Whether a word of a value typed into a person's field is no name (отсутствует, не имеется,
// н/д, нет данных): it holds a sign no name has, or the dictionaries know it only as a word that
// never names a person: a particle, conjunction, preposition or adverb the word file lists, one
// the spelling dictionary holds without endings (нет, пока), a verb's personal form (имеется,
// отсутствует) or, typed lower case, a short adjective's (указано). A known first name or a
// surname's or patronymic's ending is a name's all the same.
bool IsNoNameWord(std::wstring_view word, std::wstring_view lower, const DeclensionSources& sources)
{
    if (!std::all_of(word.begin(), word.end(), [](wchar_t c) {
            return IsNameLetter(c) || c == L'-' || c == L'.' || c == L'\'' || c == L'’';
        }))
        return true;
    if (!HasLetter(word) || word.find(L'.') != std::wstring_view::npos ||
        word.find(L'-') != std::wstring_view::npos)
        return false;
    if (IsBuiltInFirstName(lower, sources) || sources.KnowsFirstName(lower) ||
        !AnalyseWord(lower, sources).ClassEnding(WordClass::SurnameEnding).empty() ||
        EndsWithAny(lower, {L"вич"sv, L"вна"sv, L"чна"sv, L"ич"sv}))
        return false;
    for (const WordClass nameClass : {WordClass::NameParticle, WordClass::FixedSurnamePart,
                                      WordClass::SonParticle, WordClass::DaughterParticle}) {
        if (AnalyseWord(lower, sources).IsOf(nameClass))
            return false;
    }
    // A verb's personal form: -ся, -сь, or -ет, -ут and the like behind a vowel (отсутствует,
    // делают); typed lower case, behind any letter (нет).
    const bool lowerCase = IsLowerLetter(word.front());
    const bool known = AnalyseWord(lower, sources).InDictionaries();
    const bool personal =
        lower.size() >= 3 &&
        EndsWithAny(lower, {L"ет"sv, L"ёт"sv, L"ит"sv, L"ут"sv, L"ют"sv, L"ат"sv, L"ят"sv}) &&
        (lowerCase ||
         kVowelLetters.View().find(lower[lower.size() - 3]) != std::wstring_view::npos);
    if (!known && (EndsWithAny(lower, {L"ся"sv, L"сь"sv}) || personal))
        return true;
    // A name typed with its capital may be a word too (Ли, Бела): the dictionaries are asked
    // of a word typed lower case only.
    if (!lowerCase)
        return false;
    for (const WordClass wordClass : {WordClass::Conjunction, WordClass::Preposition,
                                      WordClass::ParticleThatStays, WordClass::AdverbThatStays}) {
        if (AnalyseWord(lower, sources).IsOf(wordClass))
            return true;
    }
    if (const bool spelling = sources.HasSpellingDictionary();
        spelling && !known && AnalyseWord(lower, sources).SpellingEntryWithoutEndings())
        return true;
    return IsShortAdjectiveForm(lower, sources);
}

// What a name's words are, which no case changes: each word's place and role, the gender they
// show, and the parts that decline with their patterns; or that the value stays as typed (a word
// no name has, a name no rule reads).
struct NameReading {
    std::array<Word, kMaxWords> words{};
    std::size_t count = 0;
    GenderCode gender = GenderCode::Unset;
    std::vector<DeclinedPart> parts;
    bool asTyped = true;
};

NameReading ReadNameNow(std::wstring_view text, GenderCode given, bool surnameOnly,
                        const DeclensionSources& sources)
{
    const LowerText lowerText(text);
    const TypedName name{text, lowerText.View()};
    NameReading reading;
    std::array<Word, kMaxWords>& words = reading.words;
    std::size_t& count = reading.count;
    if (!SplitWords(text, words, count) || count == 0)
        return reading;
    // A patronymic makes the words typed with a capital beside it a person's name, whatever
    // else they may spell (Орыся is no verb's form in "Ткаченко Орыся Петровна").
    bool patronymic = false;
    for (std::size_t i = 0; i < count && !patronymic; ++i) {
        const std::wstring_view word = text.substr(words[i].begin, words[i].end - words[i].begin);
        patronymic =
            word.size() > 4 && IsUpperLetter(word[0]) &&
            std::all_of(word.begin() + 1, word.end(), IsLowerLetter) &&
            GenderOfPatronymic(name.lower.substr(words[i].begin, word.size())) != GenderCode::Unset;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::wstring_view word = text.substr(words[i].begin, words[i].end - words[i].begin);
        // A word of three letters or more with a full stop behind it (Иванов. Иван, Проф.
        // Петрова) is no initial: a name or an abbreviation no rule tells apart, so the value
        // stays as typed, its stop with it, rather than decline some of its words.
        const std::size_t dot = word.find(L'.');
        const bool named = patronymic && IsUpperLetter(word[0]) && HasLetter(word) &&
                           std::all_of(word.begin(), word.end(), IsNameLetter);
        if ((!named &&
             IsNoNameWord(word, name.lower.substr(words[i].begin, word.size()), sources)) ||
            (dot >= 3 && dot + 1 == word.size()))
            return reading;
    }
    reading.gender = AssignRoles(name, words, count, surnameOnly, given, sources);
    const GenderCode gender =
        given == GenderCode::Masculine || given == GenderCode::Feminine ? given : reading.gender;
    reading.parts.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        ChooseWordForms(reading.parts, name.Name(words[i]), name.LowerName(words[i]),
                        words[i].nameBegin, words[i].role, gender, sources);
    reading.asTyped = false;
    return reading;
}

// A name is mostly asked in several cases one after another (a party of a contract in the
// nominative, genitive and instrumental): its reading is kept for the last few names, by the
// gender the caller gave and whether it is a surname field's, and found once.
const NameReading& ReadName(std::wstring_view text, GenderCode given, bool surnameOnly,
                            const DeclensionSources& sources)
{
    struct NameReadings {
        KeptAnswers<NameReading> answers;
        std::wstring asked;
        NameReading unkept; // a reading the answers could not keep
    };
    NameReadings& kept = KeptFor<NameReadings>(sources);
    kept.asked.assign(1, static_cast<wchar_t>(L'0' + static_cast<int>(given)));
    kept.asked.append(1, surnameOnly ? L's' : L'f');
    kept.asked.append(text);
    if (const NameReading* answer = kept.answers.Find(kept.asked, sources))
        return *answer;
    const std::wstring key = kept.asked;
    NameReading reading = ReadNameNow(text, given, surnameOnly, sources);
    NameReadings& table = KeptFor<NameReadings>(sources);
    table.answers.Keep(key, reading, sources);
    if (const NameReading* answer = table.answers.Find(key, sources))
        return *answer;
    table.unkept = std::move(reading);
    return table.unkept;
}

wxString DeclineName(const wxString& value, GenderCode gender, FieldCaseCode caseCode,
                     bool surnameOnly, const DeclensionSources& sources)
{
    // Every path returns this one string, so that it is built in place rather than copied on
    // the way out.
    wxString out;
    const std::wstring_view text = View(value);
    if (!IsObliqueCase(caseCode) || text.starts_with(L'[') || sources.LexiconRefused()) {
        out = value;
        return out;
    }
    const NameReading& reading = ReadName(text, gender, surnameOnly, sources);
    if (reading.asTyped) {
        out = value;
        return out;
    }
    out.reserve(text.size() + 4 * reading.count);
    std::size_t at = 0;
    for (const DeclinedPart& part : reading.parts) {
        out.append(text.data() + at, part.begin - at);
        AppendNameForm(out, text.substr(part.begin, part.end - part.begin), part.id, caseCode,
                       part.capitals, part.stem);
        at = part.end;
    }
    out.append(text.data() + at, text.size() - at);
    return out;
}

// Whether a person's field holds words in front of the name, a position (главный бухгалтер
// Петрова А.С., инспектор В.Н.Носова): its first word is typed in lower case and is no name's
// particle, and a capital begins a later word.
bool BeginsWithWordsInFrontOfTheName(std::wstring_view text, const DeclensionSources& sources)
{
    const std::size_t space = text.find(L' ');
    if (text.empty() || !IsLowerLetter(text[0]) || space == std::wstring_view::npos ||
        std::none_of(text.begin() + static_cast<std::ptrdiff_t>(space), text.end(), IsUpperLetter))
        return false;
    const LowerText first(text.substr(0, space));
    for (const WordClass nameClass : {WordClass::NameParticle, WordClass::FixedSurnamePart,
                                      WordClass::SonParticle, WordClass::DaughterParticle}) {
        if (AnalyseWord(first.View(), sources).IsOf(nameClass))
            return false;
    }
    return true;
}

// A person's field holding words in front of one capitalised word (начальник отдела Петрова,
// директор библиотеки Чехова): the word is the person's surname, which a phrase's genitive tail
// would keep as a thing's complement; the words in front decline as the person's position.
// nullopt for any other value.
std::optional<wxString> DeclinePositionAndSurname(const wxString& value, GenderCode gender,
                                                  FieldCaseCode caseCode,
                                                  const DeclensionSources& sources)
{
    const std::wstring_view text = View(value);
    const std::size_t space = text.rfind(L' ');
    if (space == std::wstring_view::npos || space + 3 > text.size())
        return std::nullopt;
    const std::wstring_view front = text.substr(0, space);
    const std::wstring_view last = text.substr(space + 1);
    if (std::any_of(front.begin(), front.end(),
                    [](wchar_t c) { return !IsLowerLetter(c) && c != L' ' && c != L'-'; }) ||
        !IsUpperLetter(last[0]) || !std::all_of(last.begin() + 1, last.end(), IsLowerLetter))
        return std::nullopt;
    if (gender != GenderCode::Masculine && gender != GenderCode::Feminine)
        gender = GenderOfLoneSurname(LowerWord(last).View());
    const wxString position = DeclineFieldValue(
        wxString(front.data(), front.size()), ValueType::Phrase,
        gender == GenderCode::Feminine ? NumberWordGender::Feminine : NumberWordGender::Masculine,
        caseCode, Animacy::Animate, sources);
    const wxString surname =
        DeclineSurnameWith(wxString(last.data(), last.size()), gender, caseCode, sources);
    return position + L' ' + surname;
}

} // namespace

wxString DeclineFullName(const wxString& value, FieldCaseCode caseCode)
{
    return DeclineFullName(value, GenderCode::Unset, caseCode);
}

wxString DeclineFullName(const wxString& value, GenderCode gender, FieldCaseCode caseCode)
{
    const DeclensionSources sources = DeclensionSources::Installed();
    // The position declines as a phrase's head does, the name behind it as a name. The field's
    // no-break space between two initials (В.&nbsp;Н.) reaches the phrase as the character
    // and comes back as the entity.
    if (BeginsWithWordsInFrontOfTheName(View(value), sources) &&
        value.Find(L'\u00A0') == wxNOT_FOUND) {
        if (std::optional<wxString> named =
                DeclinePositionAndSurname(value, gender, caseCode, sources))
            return *named;
        wxString phrase = value;
        const bool entities = phrase.Replace(L"&nbsp;", L"\u00A0") > 0;
        wxString declined =
            DeclineFieldValue(phrase, ValueType::Phrase,
                              gender == GenderCode::Feminine ? NumberWordGender::Feminine
                                                             : NumberWordGender::Masculine,
                              caseCode, Animacy::Inanimate, sources);
        if (entities)
            declined.Replace(L"\u00A0", L"&nbsp;");
        return declined;
    }
    return DeclineFullNameWith(value, gender, caseCode, sources);
}

wxString DeclineSurname(const wxString& value, GenderCode gender, FieldCaseCode caseCode)
{
    return DeclineSurnameWith(value, gender, caseCode, DeclensionSources::Installed());
}

namespace declension {

wxString DeclineFullNameWith(const wxString& value, GenderCode gender, FieldCaseCode caseCode,
                             const DeclensionSources& sources)
{
    return PrintedOrTyped(value, DeclineName(value, gender, caseCode, false, sources));
}

wxString DeclineSurnameWith(const wxString& value, GenderCode gender, FieldCaseCode caseCode,
                            const DeclensionSources& sources)
{
    return PrintedOrTyped(value, DeclineName(value, gender, caseCode, true, sources));
}

wxString DeclineFirstNameWith(const wxString& value, GenderCode gender, FieldCaseCode caseCode,
                              const DeclensionSources& sources)
{
    const std::wstring_view word = View(value);
    if (word.empty() || word.find(L' ') != std::wstring_view::npos)
        return value;
    const LowerWord lower(word);
    std::wstring_view stem;
    const NamePatternId id = ChooseFirstNamePattern(
        lower.View(), gender != GenderCode::Feminine, stem, sources);
    wxString form;
    form.reserve(word.size() + 3);
    AppendNameForm(form, word, id, caseCode, false, stem);
    return PrintedOrTyped(value, std::move(form));
}

} // namespace declension

GenderCode GenderOfPersonName(const wxString& value)
{
    const std::wstring_view text = View(value);
    std::array<Word, kMaxWords> words;
    std::size_t count = 0;
    if (!SplitWords(text, words, count) || count == 0)
        return GenderCode::Unset;
    // A name begins with a capital and holds no quotes or figures: an organisation ("ООО
    // «Ромашка»") or a phrase tells no person's gender. A position in front of the name
    // ("инспектор В.Н.Носова") is declined with the name's gender, which the name behind it
    // tells here too.
    bool cyrillic = false;
    if (!IsUpperLetter(text[words[0].begin])) {
        if (!BeginsWithWordsInFrontOfTheName(text, DeclensionSources::Installed()))
            return GenderCode::Unset;
        const PersonNameAtEnd name = FindPersonNameAtEnd(value);
        const bool found = name.start != wxString::npos && name.start > 0;
        // A woman's noun in front of the name names a woman (певица Анита Кац), as the
        // declension reads it: the noun right in front of the name, or the first word where no
        // name is found behind it (заведующая Эльмира Граф); else the name tells.
        if (GenderOfTheNounInFront(text, found ? name.start : text.find(L' '),
                                   DeclensionSources::Installed()) == GenderCode::Feminine)
            return GenderCode::Feminine;
        return found ? GenderOfPersonName(value.Mid(name.start)) : GenderCode::Unset;
    }
    for (const wchar_t c : text) {
        if (c == L'"' || c == L'«' || c == L'»' || (c >= L'0' && c <= L'9'))
            return GenderCode::Unset;
        cyrillic = cyrillic || (c >= 0x400 && c <= 0x4FF);
    }
    // A Russian name's endings tell its gender as they tell its declension, so that the words
    // that agree with the name agree with its declined form too; another name's endings do not.
    const LowerText lower(text);
    return AssignRoles(TypedName{text, lower.View()}, words, count, false, GenderCode::Unset,
                       DeclensionSources::Installed(), cyrillic);
}

wxString PersonNameSurnameFirst(const wxString& value)
{
    const std::wstring_view text = View(value);
    std::array<Word, kMaxWords> words;
    std::size_t count = 0;
    if (!SplitWords(text, words, count) || count < 2 || count > 3 ||
        !IsUpperLetter(text[words[0].begin]))
        return value;
    const LowerText lower(text);
    AssignRoles(TypedName{text, lower.View()}, words, count, false, GenderCode::Unset,
                DeclensionSources::Installed());
    const Word& last = words[count - 1];
    if (words[0].role != Role::FirstName || !IsSurnameRole(last.role) ||
        last.nameBegin != last.begin)
        return value;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        if (words[i].role != Role::Patronymic && words[i].role != Role::FirstName)
            return value;
    }
    wxString reordered(text.data() + last.begin, last.end - last.begin);
    for (std::size_t i = 0; i + 1 < count; ++i)
        reordered << L' ' << wxString(text.data() + words[i].begin, words[i].end - words[i].begin);
    return reordered;
}

std::size_t PersonNameStart(const wxString& value)
{
    const std::wstring_view text = View(value);
    if (!BeginsWithWordsInFrontOfTheName(text, DeclensionSources::Installed()))
        return 0;
    std::size_t at = 0;
    while (at < text.size() && !IsUpperLetter(text[at])) {
        const std::size_t space = text.find(L' ', at);
        if (space == std::wstring_view::npos)
            return 0;
        at = text.find_first_not_of(L' ', space);
    }
    return at < text.size() ? at : 0;
}

} // namespace varek
