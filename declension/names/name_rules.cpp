// The endings of persons' names: which pattern declines a surname or first name by its last
// letters and gender, and the letter case a declined name keeps.

#include "declension/names/name_rules.h"
#include "declension/kept_answers.h"
#include "declension/text_utils.h"
#include "declension/word_rules/letter_sets.h"
#include "declension/words/word_analysis.h"

#include <algorithm>
#include <array>

namespace varek::declension {

namespace {

// Each set in both cases, the lower case first.
constexpr auto kVowelSet = Letters(L'а', L'е', L'ё', L'и', L'о', L'у', L'ы', L'э', L'ю', L'я', L'А',
                                   L'Е', L'Ё', L'И', L'О', L'У', L'Ы', L'Э', L'Ю', L'Я');
constexpr auto kVoicelessSet = Letters(L'п', L'ф', L'к', L'х', L'т', L'с', L'ц', L'ч', L'ш', L'щ',
                                       L'П', L'Ф', L'К', L'Х', L'Т', L'С', L'Ц', L'Ч', L'Ш', L'Щ');
constexpr auto kVoicedSet = Letters(L'б', L'в', L'г', L'д', L'ж', L'з', L'л', L'м', L'н', L'р',
                                    L'Б', L'В', L'Г', L'Д', L'Ж', L'З', L'Л', L'М', L'Н', L'Р');
constexpr auto kGutturalSet = Letters(L'г', L'к', L'ж', L'х', L'Г', L'К', L'Ж', L'Х');
constexpr auto kHushingSet = Letters(L'ч', L'ш', L'щ', L'Ч', L'Ш', L'Щ');
constexpr std::wstring_view kVowels = kVowelSet;
constexpr std::wstring_view kVoiceless = kVoicelessSet;
constexpr std::wstring_view kVoiced = kVoicedSet;
constexpr std::wstring_view kGutturals = kGutturalSet;
constexpr std::wstring_view kHushing = kHushingSet;
// Consonants after which an adjective's ending is soft (-его, -ей): the hushing ones and ж.
constexpr std::wstring_view kHushingAndZhe = kHushingLetters;
// Consonants after which a man's first name takes -ем in the instrumental.
constexpr std::wstring_view kHushingAndTse = kHushingAndTseLetters;
constexpr std::wstring_view kRussianConsonants = kConsonantLetters;

bool InClass(std::wstring_view letters, wchar_t c)
{
    return c != 0 && letters.find(c) != std::wstring_view::npos;
}

// The n-th character from the end (1 = the last); in front of the start stands the first.
wchar_t FromEnd(std::wstring_view word, std::size_t n)
{
    if (word.empty())
        return 0;
    return n <= word.size() ? word[word.size() - n] : word.front();
}

// A name in -а by the letter before it: after ц the ending is unstressed in names (Синицей,
// Птицей), as it is in most nouns of that shape.
NamePatternId ByLetterBeforeA(wchar_t c)
{
    if (c == L'ц' || c == L'Ц')
        return NamePatternId::ATse;
    if (InClass(kGutturals, c))
        return NamePatternId::AGkzh;
    if (InClass(kHushing, c))
        return NamePatternId::AHush;
    return NamePatternId::APlain;
}

// Lower-cases a short word into `buffer` for the look-ups in the lists above.
std::wstring_view LowerInto(std::wstring_view w, wchar_t (&buffer)[16])
{
    if (w.size() > 16)
        return {};
    for (std::size_t i = 0; i < w.size(); ++i)
        buffer[i] = ToLowerChar(w[i]);
    return std::wstring_view(buffer, w.size());
}

// Whether a row of the table ends the word, whatever the word's length, with one of the patterns.
bool EndsAsARowOf(std::span<const NameEnding> endings, std::wstring_view lower,
                  std::initializer_list<NamePatternId> patterns)
{
    for (const NameEnding& ending : endings) {
        if (EndsWith(lower, ending.nominative))
            return std::find(patterns.begin(), patterns.end(), ending.pattern) != patterns.end();
    }
    return false;
}

// Whether a surname ends as a Russian noun in -я after a vowel does (Кривошея as шея, Струя as
// струя): it declines as such a noun, whoever bears it.
bool EndsAsANounInYaAfterAVowel(std::wstring_view w)
{
    const wchar_t before = ToLowerChar(FromEnd(w, 2));
    return w.size() >= 3 && ToLowerChar(FromEnd(w, 1)) == L'я' &&
           (before == L'е' || before == L'у');
}

} // namespace

// A foreign surname in -а or -я that does not decline: the ending follows a vowel (Моруа,
// Гарсиа, Делакруа; not -ия, which declines: Данелия, Берия, nor the adjectives in -ая, -яя,
// nor a noun's -ея, -уя) or the surname is a French one stressed on the ending (Дюма, Золя).
bool IsIndeclinableForeign(std::wstring_view w, const DeclensionSources& sources)
{
    const wchar_t last = ToLowerChar(FromEnd(w, 1));
    if (last != L'а' && last != L'я')
        return false;
    const wchar_t before = ToLowerChar(FromEnd(w, 2));
    if (w.size() >= 3 && InClass(kVowels, before) &&
        !(last == L'я' && (before == L'и' || before == L'а' || before == L'я')) &&
        !EndsAsANounInYaAfterAVowel(w))
        return true;
    wchar_t buffer[16];
    return AnalyseWord(LowerInto(w, buffer), sources).IsOf(WordClass::IndeclinableSurname);
}

namespace {

// A man's surname in -ец: the е drops when a vowel and one consonant stand before it
// (Немец -> Немца, Заец -> Зайца); after two consonants or with no other vowel it stays
// (Кузнец -> Кузнеца, Швец -> Швеца), the ending then being stressed (Кузнецом).
NamePatternId ChooseEts(std::wstring_view w, const DeclensionSources& sources)
{
    const wchar_t before = ToLowerChar(FromEnd(w, 3));
    wchar_t buffer[16];
    const bool stressed =
        w.size() > 2 && AnalyseWord(LowerInto(w, buffer), sources).IsOf(WordClass::StressedEts);
    if (InClass(kVowels, before))
        return stressed ? NamePatternId::EtsYOm : NamePatternId::EtsY;
    const bool stemHasVowel =
        std::any_of(w.begin(), w.end() - 2, [](wchar_t c) { return InClass(kVowels, c); });
    if (!stemHasVowel || w.size() < 4 || !InClass(kVowels, FromEnd(w, 4)))
        return NamePatternId::Hard;
    if (before == L'л')
        return stressed ? NamePatternId::EtsSoftOm : NamePatternId::EtsSoft;
    return stressed ? NamePatternId::Ets : NamePatternId::EtsEm;
}

// Whether a word in -ая is a form of an adjective the dictionaries know: its stem with -ый, -ий
// or -ой reads as an adjective in the nominative.
bool HasAnAdjectivesStem(std::wstring_view w, const DeclensionSources& sources)
{
    std::wstring full;
    for (const wchar_t c : w.substr(0, w.size() - 2))
        full.push_back(ToLowerChar(c));
    const std::size_t stem = full.size();
    for (const std::wstring_view ending : {L"ый", L"ий", L"ой"}) {
        full.resize(stem);
        full.append(ending);
        const WordParse& readings = AnalyseWord(full, sources);
        if (std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
                return (r.tags.part == PartOfSpeech::Adjective ||
                        r.tags.part == PartOfSpeech::Participle) &&
                       r.tags.HasCase(GrammaticalCase::Nominative);
            }))
            return true;
    }
    return false;
}

NamePatternId ChooseFeminineSurname(std::wstring_view w, const DeclensionSources& sources)
{
    if (IsIndeclinableForeign(w, sources))
        return NamePatternId::NotDeclined;
    // A surname in -лая whose stem no dictionary knows as an adjective's (Шенгелая, Габелая; not
    // Белая, Смелая) is a Georgian one in -я after a vowel, no adjective: it stays, as a man's of
    // the same letters does.
    if (w.size() >= 6 && ToLowerChar(FromEnd(w, 1)) == L'я' && ToLowerChar(FromEnd(w, 2)) == L'а' &&
        ToLowerChar(FromEnd(w, 3)) == L'л' && !HasAnAdjectivesStem(w, sources))
        return NamePatternId::NotDeclined;
    // Толстая, Тихая, Горячая: an adjective's; Мария: -ия's.
    if (const NameEnding* ending = FindNameEnding(FeminineSurnameEndings(), w))
        return ending->pattern;
    switch (ToLowerChar(FromEnd(w, 1))) {
    case L'я':
        return NamePatternId::Ya;
    case L'а':
        return ByLetterBeforeA(FromEnd(w, 2));
    default:
        // A woman's surname in a consonant or ь (Король, Бондарь) is not declined.
        return NamePatternId::NotDeclined;
    }
}

bool EndsInIya(std::wstring_view w)
{
    const NameEnding* ending = FindNameEnding(FeminineSurnameEndings(), w);
    return ending != nullptr && ending->pattern == NamePatternId::Iya &&
           IyaIsAnEnding(w);
}

// A man's surname in a vowel: -а and -я decline as a woman's name does (Сорока, Гулия) unless
// the surname is foreign; a surname in any other vowel stays (Шевченко, Гюго).
NamePatternId ChooseMasculineInVowel(std::wstring_view w, wchar_t last,
                                     const DeclensionSources& sources)
{
    if (IsIndeclinableForeign(w, sources))
        return NamePatternId::NotDeclined;
    if (last == L'а') {
        if (EndsAsARowOf(FeminineSurnameEndings(), w, {NamePatternId::FemSurname}))
            return ChooseFeminineSurname(w, sources);
        return ByLetterBeforeA(FromEnd(w, 2));
    }
    if (last == L'я') {
        if (!InClass(kVowels, FromEnd(w, 2)) || EndsAsANounInYaAfterAVowel(w))
            return NamePatternId::Ya; // Кривошея declines as шея does
        // Данелия, Берия decline; a two-letter word (Ия) does not.
        return w.size() > 3 && EndsInIya(w) ? NamePatternId::Iya : NamePatternId::NotDeclined;
    }
    return NamePatternId::NotDeclined;
}

// A man's surname in a voiceless consonant that no row of the endings' table takes: the endings
// that drop or change a letter (-ец, -яц), those stressed on the stem (-ц), and every other a
// hard noun's.
NamePatternId ChooseMasculineInVoiceless(std::wstring_view w, wchar_t last,
                                         const DeclensionSources& sources)
{
    if (w.ends_with(L"ец"))
        return ChooseEts(w, sources);
    wchar_t buffer[16];
    if (w.ends_with(L"яц") && AnalyseWord(LowerInto(w, buffer), sources).IsOf(WordClass::YotEts))
        return NamePatternId::EtsY; // Заяц -> Зайца, Зайцем
    // Шульц, Лифшиц: stressed on the stem, so the instrumental is -ем.
    if (last == L'ц')
        return NamePatternId::Ich;
    return NamePatternId::Hard;
}

// A man's surname in ь or й that no row of the endings' table takes (the adjectives' Толстой,
// Шуйский, Горький, Юрий are rows): a soft noun's (Гоголь, Цой, Алексей); in any other letter
// it stays.
NamePatternId ChooseMasculineInSoftSignOrYot(wchar_t last)
{
    switch (ToLowerChar(last)) {
    case L'ь':
    case L'й':
        return NamePatternId::Soft;
    default:
        return NamePatternId::NotDeclined;
    }
}

// A man's surname by its last letter: a vowel, a voiceless consonant, a voiced one (-ов, -ин
// are the possessive surnames), or ь and й.
NamePatternId ChooseMasculineSurname(std::wstring_view w, const DeclensionSources& sources)
{
    const wchar_t last = FromEnd(w, 1);
    if (InClass(kVowels, last))
        return ChooseMasculineInVowel(w, last, sources);
    // Иванович, Ковалёнок, Черных, Чайковский, Толстой, Юрий.
    if (const NameEnding* ending = FindNameEnding(MasculineSurnameEndings(), w))
        return ending->pattern;
    if (InClass(kVoiceless, last))
        return ChooseMasculineInVoiceless(w, last, sources);
    if (InClass(kVoiced, last))
        return NamePatternId::Hard;
    return ChooseMasculineInSoftSignOrYot(last);
}

wchar_t UpperLetter(wchar_t c)
{
    if (c >= L'а' && c <= L'я')
        return static_cast<wchar_t>(c - 0x20);
    if (c == L'ё')
        return L'Ё';
    if (c < 0x80)
        return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 0x20) : c;
    return ToUpperChar(c);
}

bool IsLowerCaseFast(wchar_t c)
{
    if ((c >= L'а' && c <= L'я') || c == L'ё' || (c >= L'a' && c <= L'z'))
        return true;
    if (c < 0x80 || (c >= L'А' && c <= L'Я') || c == L'Ё')
        return false;
    return ToUpperChar(c) != c;
}

} // namespace

wchar_t LowerLetter(wchar_t c)
{
    if (c >= L'А' && c <= L'Я')
        return static_cast<wchar_t>(c + 0x20);
    if (c == L'Ё')
        return L'ё';
    if (c < 0x80)
        return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 0x20) : c;
    if (c >= L'а' && c <= L'ё')
        return c;
    return ToLowerChar(c);
}

LowerWord::LowerWord(std::wstring_view word)
{
    wchar_t* out = buffer_;
    if (word.size() > kCapacity) {
        long_.resize(word.size());
        out = long_.data();
    }
    std::size_t letters = 0;
    bool lowerSeen = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const wchar_t c = word[i];
        const wchar_t lower = LowerLetter(c);
        if (lower != c)
            ++letters;
        else if (IsLowerCaseFast(c))
            lowerSeen = true;
        out[i] = lower;
    }
    view_ = std::wstring_view(out, word.size());
    capitals_ = letters >= 2 && !lowerSeen;
}

bool WrittenInCapitals(std::wstring_view word)
{
    std::size_t letters = 0;
    for (const wchar_t c : word) {
        if (LowerLetter(c) != c)
            ++letters;
        else if (IsLowerCaseFast(c))
            return false;
    }
    return letters >= 2;
}

NamePatternId ChooseSurnamePattern(std::wstring_view word, bool masculine,
                                   const DeclensionSources& sources)
{
    return masculine ? ChooseMasculineSurname(word, sources) : ChooseFeminineSurname(word, sources);
}

namespace {

// Whether the dictionaries read a lower-case word as a masculine noun in the nominative singular
// and never as an adjective.
bool ReadsAsAMasculineNounOnly(std::wstring_view lower, const DeclensionSources& sources)
{
    const WordParse& readings = AnalyseWord(lower, sources);
    bool noun = false;
    for (const WordReading& reading : readings) {
        const WordTags& tags = reading.tags;
        if (tags.part == PartOfSpeech::Adjective || tags.part == PartOfSpeech::Participle)
            return false;
        noun = noun ||
               (tags.part == PartOfSpeech::Noun && tags.gender == GrammarGender::Masculine &&
                tags.number != GrammarNumber::Plural && tags.HasCase(GrammaticalCase::Nominative));
    }
    return noun;
}

} // namespace

NamePatternId SurnamePatternOf(std::wstring_view lower, bool masculine,
                               const DeclensionSources& sources)
{
    const NamePatternId id = ChooseSurnamePattern(lower, masculine, sources);
    if ((id == NamePatternId::AdjY || id == NamePatternId::AdjGkzh) && lower.ends_with(L"ой") &&
        ReadsAsAMasculineNounOnly(lower, sources))
        return NamePatternId::Soft;
    return id;
}

namespace {

// The stems the tagged lexicon gave the last first names asked (a name's words are declined
// one case after another): a stem handed out stays here until eight other names are asked.
struct LexiconStemsOfFirstNames {
    static constexpr std::size_t kNames = 8;
    struct Entry {
        std::wstring word;
        std::wstring stem; // empty where the lexicon gives the name's own letters or nothing
    };
    std::array<Entry, kNames> entries;
    std::size_t next = 0;
};

} // namespace

std::wstring_view LexiconStemOfAFirstName(std::wstring_view lower, const DeclensionSources& sources)
{
    LexiconStemsOfFirstNames& kept = KeptFor<LexiconStemsOfFirstNames, KeptBy::Grammar>(sources);
    for (const LexiconStemsOfFirstNames::Entry& entry : kept.entries) {
        if (!entry.word.empty() && entry.word == lower)
            return entry.stem;
    }
    std::wstring stem;
    const WordParse& parse = AnalyseWord(lower, sources);
    for (const WordReading& r : parse) {
        if (r.tags.proper != ProperKind::FirstName || r.tags.gender != GrammarGender::Masculine ||
            r.tags.number != GrammarNumber::Singular ||
            !r.tags.HasCase(GrammaticalCase::Nominative))
            continue;
        const std::optional<wxString> genitive =
            parse.FormOf(r, {GrammaticalCase::Genitive, GrammarNumber::Singular});
        if (!genitive)
            continue;
        std::wstring form;
        for (const wchar_t c : View(*genitive))
            form.push_back(LowerLetter(c));
        if (form.size() >= 3 && form.back() == L'а' &&
            std::wstring_view(form).substr(0, form.size() - 1) != lower)
            stem = form.substr(0, form.size() - 1);
        break;
    }
    LexiconStemsOfFirstNames::Entry& slot = kept.entries[kept.next];
    kept.next = (kept.next + 1) % LexiconStemsOfFirstNames::kNames;
    slot.word.assign(lower);
    slot.stem = std::move(stem);
    return slot.stem;
}

NamePatternId ChooseFirstNamePattern(std::wstring_view lower, bool masculine,
                                     std::wstring_view& stem, const DeclensionSources& sources)
{
    // Павел, Пётр, Лев: the genitive the file gives shows the stem without its vowel.
    if (const std::optional<std::wstring_view> genitive =
            AnalyseWord(lower, sources)
                .ClassForm(WordClass::FleetingVowelName, GrammaticalCase::Genitive)) {
        stem = genitive->substr(0, genitive->size() - 1);
        return NamePatternId::Hard;
    }
    // A man's name no table of first names holds whose genitive in the tagged lexicon drops
    // letters of its own (Христос: Христа) declines from that stem.
    if (masculine && lower.size() >= 3 && InClass(kRussianConsonants, FromEnd(lower, 1)) &&
        !InClass(kHushingAndTse, FromEnd(lower, 1)) && !sources.KnowsFirstName(lower)) {
        if (const std::wstring_view known = LexiconStemOfAFirstName(lower, sources);
            !known.empty()) {
            stem = known;
            return NamePatternId::Hard;
        }
    }
    const wchar_t last = FromEnd(lower, 1);
    switch (last) {
    case L'а':
        // Франсуа: a vowel before the final а marks a name that never declines.
        if (lower.size() >= 3 && InClass(kVowels, FromEnd(lower, 2)))
            return NamePatternId::NotDeclined;
        return ByLetterBeforeA(FromEnd(lower, 2));
    case L'я':
        return EndsInIya(lower) ? NamePatternId::Iya : NamePatternId::Ya;
    case L'ь':
        return masculine ? NamePatternId::Soft : NamePatternId::FemSoft;
    case L'й':
        if (!masculine)
            return NamePatternId::NotDeclined;
        return lower.ends_with(L"ий") ? NamePatternId::SoftIy : NamePatternId::Soft;
    default:
        if (!masculine || !InClass(kRussianConsonants, last))
            return NamePatternId::NotDeclined;
        return InClass(kHushingAndTse, last) ? NamePatternId::Ich : NamePatternId::Hard;
    }
}

bool IsFixedSurnamePart(std::wstring_view lower, const DeclensionSources& sources)
{
    return AnalyseWord(lower, sources).IsOf(WordClass::FixedSurnamePart);
}

GenderCode GenderOfAPersonsNoun(std::wstring_view lower, const DeclensionSources& sources)
{
    // A woman's noun ends in a vowel or й (певица, заведующая, швея); a consonant's word is asked
    // nothing.
    if (lower.size() < 3 || kConsonantLetters.Has(lower.back()))
        return GenderCode::Unset;
    bool woman = false;
    for (const WordReading& r : AnalyseWord(lower, sources)) {
        if (!r.tags.HasCase(GrammaticalCase::Nominative) ||
            r.tags.number != GrammarNumber::Singular)
            continue;
        const bool noun = r.tags.part == PartOfSpeech::Noun;
        if ((noun && r.tags.animacy != GrammarAnimacy::Animate) ||
            r.tags.gender != GrammarGender::Feminine)
            return GenderCode::Unset; // a thing's noun, or a man's reading of the word
        woman = woman || noun || r.tags.part == PartOfSpeech::Participle ||
                r.tags.part == PartOfSpeech::Adjective;
    }
    return woman ? GenderCode::Feminine : GenderCode::Unset;
}

GenderCode GenderOfTheNounInFront(std::wstring_view text, std::size_t end,
                                  const DeclensionSources& sources)
{
    const std::wstring_view front = Trimmed(text.substr(0, end));
    const std::wstring_view noun = front.substr(front.rfind(L' ') + 1);
    if (noun.empty() || !IsLowerLetter(noun[0]))
        return GenderCode::Unset;
    return GenderOfAPersonsNoun(LowerText(noun).View(), sources);
}

GenderCode GenderOfParticle(std::wstring_view lower, const DeclensionSources& sources)
{
    const WordParse& word = AnalyseWord(lower, sources);
    if (word.IsOf(WordClass::SonParticle))
        return GenderCode::Masculine;
    if (word.IsOf(WordClass::DaughterParticle))
        return GenderCode::Feminine;
    return GenderCode::Unset;
}

bool IsStressedPatronymic(std::wstring_view lower, const DeclensionSources& sources)
{
    return AnalyseWord(lower, sources).IsOf(WordClass::StressedPatronymic);
}

bool IsDoubleFirstName(std::wstring_view lower, const DeclensionSources& sources)
{
    const std::size_t hyphen = lower.find(L'-');
    if (hyphen == std::wstring_view::npos || lower.find(L'-', hyphen + 1) != lower.npos)
        return false;
    const std::wstring_view head = lower.substr(0, hyphen);
    const std::wstring_view tail = lower.substr(hyphen + 1);
    if (NameFactsOf(head, sources).firstName)
        return !HasSurnameEnding(tail, sources);
    const auto endsInAConsonant = [](std::wstring_view part) {
        if (part.ends_with(L'ь'))
            part.remove_suffix(1);
        return part.size() >= 3 && IsLetter(part.back()) &&
               kVowelLetters.View().find(part.back()) == std::wstring_view::npos &&
               part.back() != L'й';
    };
    return endsInAConsonant(head) && endsInAConsonant(tail) && !HasSurnameEnding(head, sources) &&
           !IsSurnameByItsShape(head, sources) && !IsSurnameByItsShape(tail, sources);
}

bool EndsInAOrYaAfterAConsonant(std::wstring_view lower)
{
    return lower.size() >= 3 && (lower.back() == L'а' || lower.back() == L'я') &&
           kConsonantLetters.Has(lower[lower.size() - 2]);
}

bool EndsAsAForeignSurname(std::wstring_view lower)
{
    return lower.size() >= 3 && (kConsonantLetters.Has(lower.back()) || lower.back() == L'ь' ||
                                 std::wstring_view(L"иуюэео").find(lower.back()) !=
                                     std::wstring_view::npos);
}

bool IsByname(std::wstring_view lower, const DeclensionSources& sources)
{
    if (NameFactsOf(lower, sources).firstName)
        return false;
    const WordParse& readings = AnalyseWord(lower, sources);
    return std::any_of(readings.begin(), readings.end(), [](const WordReading& r) {
        return r.tags.HasCase(GrammaticalCase::Nominative) &&
               r.tags.number == GrammarNumber::Singular &&
               ((r.tags.part == PartOfSpeech::Noun && r.tags.animacy == GrammarAnimacy::Animate) ||
                r.tags.part == PartOfSpeech::Adjective);
    });
}

bool HasSurnameEnding(std::wstring_view lower, const DeclensionSources& sources)
{
    // Of a double surname, any part will do (Орлова-Пак, Ким-Белова).
    for (std::size_t start = 0;;) {
        const std::size_t hyphen = std::min(lower.find(L'-', start), lower.size());
        if (!AnalyseWord(lower.substr(start, hyphen - start), sources)
                 .ClassEnding(WordClass::SurnameEnding)
                 .empty())
            return true;
        if (hyphen == lower.size())
            return false;
        start = hyphen + 1;
    }
}

bool IsFeminineSoftSignName(std::wstring_view lower, const DeclensionSources& sources)
{
    return lower.ends_with(L'ь') &&
           AnalyseWord(lower, sources).IsOf(WordClass::FeminineSoftSignName);
}

bool IsBuiltInFirstName(std::wstring_view lower, const DeclensionSources& sources)
{
    return AnalyseWord(lower, sources).IsOf(WordClass::FleetingVowelName) ||
           IsFeminineSoftSignName(lower, sources);
}

namespace {

GenderCode GenderOfOneSurnameEnding(std::wstring_view lower)
{
    using enum NamePatternId;
    if (EndsAsARowOf(FeminineSurnameEndings(), lower, {FemSurname, FemAdj, FemAdjHush}))
        return GenderCode::Feminine;
    if (EndsAsARowOf(MasculineSurnameEndings(), lower, {Ov, AdjGkzh, AdjY, AdjHush, SoftIy}))
        return GenderCode::Masculine;
    return GenderCode::Unset;
}

} // namespace

GenderCode GenderOfSurnameEnding(std::wstring_view lower)
{
    // A double surname shows the gender of the first part whose ending tells one: Белова-Ким and
    // Ким-Белова are a woman's, whatever letter the whole ends in.
    for (std::size_t start = 0;;) {
        const std::size_t hyphen = std::min(lower.find(L'-', start), lower.size());
        const GenderCode shown = GenderOfOneSurnameEnding(lower.substr(start, hyphen - start));
        if (shown != GenderCode::Unset || hyphen == lower.size())
            return shown;
        start = hyphen + 1;
    }
}

namespace {

GenderCode GenderOfGrammar(GrammarGender gender)
{
    switch (gender) {
    case GrammarGender::Masculine:
        return GenderCode::Masculine;
    case GrammarGender::Feminine:
        return GenderCode::Feminine;
    default:
        return GenderCode::Unset;
    }
}

// The tagged lexicon's readings of the word: a first name's or a surname's in the nominative
// singular (Петров is also a plural genitive of Пётр: no first name), a common word's in any.
void AddLexiconFacts(std::wstring_view lower, const DeclensionSources& sources, NameFacts& facts)
{
    const WordParse& readings = AnalyseWord(lower, sources);
    if (!readings.InDictionaries())
        return;
    facts.known = true;
    for (const WordReading& reading : readings) {
        const WordTags& tags = reading.tags;
        facts.genitive = facts.genitive || tags.HasCase(GrammaticalCase::Genitive);
        if (tags.part != PartOfSpeech::ProperNoun) {
            facts.commonWord = facts.commonWord || tags.part != PartOfSpeech::Unknown;
            facts.commonNominative = facts.commonNominative ||
                                     (tags.part != PartOfSpeech::Unknown &&
                                      tags.HasCase(GrammaticalCase::Nominative));
            facts.commonNoun = facts.commonNoun || tags.part == PartOfSpeech::Noun;
            continue;
        }
        facts.otherProper = facts.otherProper || (tags.proper != ProperKind::FirstName &&
                                                  tags.proper != ProperKind::Surname &&
                                                  tags.proper != ProperKind::Patronymic);
        if (!tags.HasCase(GrammaticalCase::Nominative) || tags.number == GrammarNumber::Plural)
            continue;
        if (tags.proper == ProperKind::FirstName) {
            facts.firstName = true;
            if (facts.gender == GenderCode::Unset)
                facts.gender = GenderOfGrammar(tags.gender);
        }
        facts.surname = facts.surname || tags.proper == ProperKind::Surname;
        facts.patronymic = facts.patronymic || tags.proper == ProperKind::Patronymic;
    }
}

// The lexicon's facts of the last words asked: a name is asked in several cases and by several
// steps, and the lexicon's look-up costs thousands of instructions. Kept until another lexicon
// is installed.
struct LexiconFactsCache {
    static constexpr std::size_t kWords = 16;
    struct Entry {
        std::wstring word;
        NameFacts facts;
    };
    std::array<Entry, kWords> entries;
    std::size_t next = 0;
};

NameFacts LexiconFactsOf(std::wstring_view lower, const DeclensionSources& sources)
{
    LexiconFactsCache& cache = KeptFor<LexiconFactsCache, KeptBy::Grammar>(sources);
    for (const LexiconFactsCache::Entry& entry : cache.entries) {
        if (!entry.word.empty() && entry.word == lower)
            return entry.facts;
    }
    NameFacts facts;
    AddLexiconFacts(lower, sources, facts);
    LexiconFactsCache::Entry& slot = cache.entries[cache.next];
    cache.next = (cache.next + 1) % LexiconFactsCache::kWords;
    slot.word.assign(lower);
    slot.facts = facts;
    return facts;
}

} // namespace

NameFacts NameFactsOf(std::wstring_view lower, const DeclensionSources& sources)
{
    NameFacts facts;
    if (sources.firstNames != nullptr) {
        if (const std::optional<NameGenderCode> gender = sources.firstNames->Find(lower)) {
            facts.firstName = true;
            facts.gender = ToGenderCode(*gender);
        }
    }
    if (sources.HasDictionaries() && !lower.empty()) {
        const NameFacts known = LexiconFactsOf(lower, sources);
        facts.firstName = facts.firstName || known.firstName;
        if (facts.gender == GenderCode::Unset)
            facts.gender = known.gender;
        facts.surname = known.surname;
        facts.commonWord = known.commonWord;
        facts.commonNoun = known.commonNoun;
        facts.commonNominative = known.commonNominative;
        facts.genitive = known.genitive;
        facts.otherProper = known.otherProper;
        facts.patronymic = known.patronymic;
        facts.known = known.known;
    }
    if (!facts.firstName && IsBuiltInFirstName(lower, sources)) {
        facts.firstName = true;
        facts.gender =
            IsFeminineSoftSignName(lower, sources) ? GenderCode::Feminine : GenderCode::Masculine;
    }
    return facts;
}

const NameEnding* FindNameEnding(std::span<const NameEnding> endings, std::wstring_view word)
{
    if (word.empty())
        return nullptr;
    // Most rows end in another letter than the word: that is told by one comparison, and the
    // rest of a short ending in place.
    for (const NameEnding& ending : endings) {
        if (ending.nominative.back() == word.back() && EndsWith(word, ending.nominative))
            return word.size() >= ending.shortest ? &ending : nullptr;
    }
    return nullptr;
}

bool HasPossessiveSurnameEnding(std::wstring_view lower)
{
    return EndsAsARowOf(MasculineSurnameEndings(), lower, {NamePatternId::Ov}) ||
           EndsAsARowOf(FeminineSurnameEndings(), lower, {NamePatternId::FemSurname});
}

const NameEnding* PatronymicEndingOf(std::wstring_view lower)
{
    return FindNameEnding(PatronymicEndings(), lower);
}

void AppendNameForm(wxString& out, std::wstring_view word, NamePatternId id, FieldCaseCode caseCode,
                    bool capitals, std::wstring_view stem)
{
    if (id == NamePatternId::NotDeclined || caseCode == FieldCaseCode::Nominative) {
        out.append(word.data(), word.size());
        return;
    }
    const NamePattern& pattern = NamePatternOf(id);
    if (stem.empty()) {
        const std::size_t keep = word.size() > pattern.cut ? word.size() - pattern.cut : 0;
        out.append(word.data(), keep);
    } else {
        // The stem in the letter case of the word it stands for.
        const std::size_t keep = stem.size() > pattern.cut ? stem.size() - pattern.cut : 0;
        for (std::size_t i = 0; i < keep; ++i) {
            const bool upper = i < word.size() && LowerLetter(word[i]) != word[i];
            out.append(1, upper ? UpperLetter(stem[i]) : stem[i]);
        }
    }
    // Any other code gives the stem alone.
    if (!IsObliqueCase(caseCode))
        return;
    const std::size_t column = static_cast<std::size_t>(ToGrammaticalCase(caseCode)) -
                               static_cast<std::size_t>(GrammaticalCase::Genitive);
    const std::wstring_view ending = pattern.endings[column];
    if (!capitals) {
        out.append(ending.data(), ending.size());
        return;
    }
    for (const wchar_t letter : ending)
        out.append(1, UpperLetter(letter));
}

bool IsSurnameByItsShape(std::wstring_view word)
{
    return IsSurnameByItsShape(word, DeclensionSources::Installed());
}

bool IsSurnameByItsShape(std::wstring_view word, const DeclensionSources& sources)
{
    if (word.size() < 4 || !IsUpperLetter(word[0]) ||
        !std::all_of(word.begin() + 1, word.end(),
                     [](wchar_t c) { return IsLowerLetter(c) || c == L'-'; }))
        return false;
    const wxString lower = ToLower(wxString(word.data(), word.size()));
    // -щина, -чина make a noun of a land or of a kind (Рязанщина, Вологодчина, as годовщина,
    // мужчина), not a woman's surname in -ина.
    if (EndsWithAny(View(lower), {L"щина", L"чина"}))
        return false;
    return !AnalyseWord(View(lower), sources).ClassEnding(WordClass::SureSurnameEnding).empty() ||
           !AnalyseWord(View(lower), sources)
                .ClassEnding(WordClass::PossessiveSurnameEnding)
                .empty() ||
           !AnalyseWord(View(lower), sources)
                .ClassEnding(WordClass::FemininePossessiveSurnameEnding)
                .empty();
}

} // namespace varek::declension
