// The words and figures a value was typed with, so that a declined value printing fewer words
// or losing a number is caught and printed as typed instead.

#include "declension/typed_words.h"

#include "declension/declension.h"
#include "declension/text_utils.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>

namespace varek {

namespace declension {

namespace {

std::atomic<std::uint64_t> g_printedAsTyped{0};
PrintedAsTypedObserver g_observer;

bool IsSeparator(wchar_t c)
{
    return IsWhiteSpace(c) || c == L'\u00a0' || c == L'\u202f';
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The next run of figures at or after `at`; empty at the end.
std::wstring_view NextNumber(std::wstring_view text, std::size_t& at)
{
    while (at < text.size() && !IsDigit(text[at]))
        ++at;
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return text.substr(start, at - start);
}

} // namespace

namespace {

// How many words a text has, and whether any figure stands in it.
struct TypedWords {
    std::size_t words = 0;
    bool figures = false;
};

TypedWords ReadTypedWords(std::wstring_view text)
{
    TypedWords read;
    bool inWord = false;
    bool counted = false;
    const auto isRussianLower = [](wchar_t c) { return c >= L'а' && c <= L'я'; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (isRussianLower(c)) { // a lower-case Russian letter, the commonest answer
            if (!inWord || !counted)
                ++read.words;
            inWord = true;
            counted = true;
            // The rest of the run changes nothing: passed at one comparison a letter.
            while (i + 1 < text.size() && isRussianLower(text[i + 1]))
                ++i;
            continue;
        }
        if (IsSeparator(c)) {
            inWord = false;
            continue;
        }
        if (!inWord)
            counted = false;
        inWord = true;
        const bool digit = IsDigit(c);
        read.figures = read.figures || digit;
        if (!counted && (digit || IsLetter(c))) {
            ++read.words;
            counted = true;
        }
    }
    return read;
}

} // namespace

std::size_t CountTypedWords(std::wstring_view text)
{
    return ReadTypedWords(text).words;
}

bool KeepsEveryTypedWord(std::wstring_view typed, std::wstring_view printed)
{
    if (typed == printed)
        return true;
    // Each text is read once; its numbers are compared only where one of them has figures.
    const TypedWords typedWords = ReadTypedWords(typed);
    const TypedWords printedWords = ReadTypedWords(printed);
    if (printedWords.words < typedWords.words)
        return false;
    if (!typedWords.figures && !printedWords.figures)
        return true;
    std::size_t t = 0;
    std::size_t p = 0;
    while (true) {
        const std::wstring_view typedNumber = NextNumber(typed, t);
        if (typedNumber != NextNumber(printed, p))
            return false;
        if (typedNumber.empty())
            return true;
    }
}

namespace {

bool EndsWithAnyOf(std::wstring_view word, std::initializer_list<std::wstring_view> endings)
{
    return std::any_of(endings.begin(), endings.end(),
                       [word](std::wstring_view ending) { return word.ends_with(ending); });
}

// The plurals whose stem is another (год: лет, человек: людей, ребёнок: детей, котёнок: котят),
// the personal pronouns (она: её, они: их), the compound numerals, whose first part declines
// too (пятьсот: пятисот, двести: двухсот, восемьдесят: восьмидесяти), and the collective ones
// (четверо: четырёх): words of the lower-case `typed` and `printed`.
bool IsFormOfAnotherStem(std::wstring_view typed, std::wstring_view printed)
{
    if (((typed == L"год" || typed == L"года" || typed == L"годы") && printed == L"лет") ||
        (typed == L"лет" && printed.starts_with(L"год")))
        return true;
    if ((typed == L"человек" || typed == L"человека") && printed.starts_with(L"люд"))
        return true;
    if (EndsWithAnyOf(typed, {L"ребёнок", L"ребенок", L"ребёнка", L"ребенка"}) &&
        printed.find(L"дет") != std::wstring_view::npos)
        return true;
    if (EndsWithAnyOf(typed, {L"ёнок", L"онок", L"ёнка", L"онка"}) &&
        typed.substr(0, typed.size() - 4) == printed.substr(0, typed.size() - 4) &&
        printed.substr(typed.size() - 4).starts_with(L"ят"))
        return true;
    for (const std::wstring_view pronoun :
         {L"он", L"она", L"оно", L"они", L"я", L"ты", L"мы", L"вы"}) {
        if (typed == pronoun)
            return true;
    }
    if (typed.size() > 4 && typed.substr(0, 2) == printed.substr(0, 2)) {
        if (typed.ends_with(L"десят"))
            return printed.find(L"десят") != std::wstring_view::npos;
        if (EndsWithAnyOf(typed, {L"сот", L"ста", L"сти", L"сто"}))
            return printed.find(L"ст") != std::wstring_view::npos ||
                   printed.find(L"сот") != std::wstring_view::npos;
        if (typed.ends_with(L"еро"))
            return typed.substr(0, 3) == printed.substr(0, 3);
    }
    return false;
}

bool IsAllCapitals(std::wstring_view word)
{
    return word.size() >= 2 && std::none_of(word.begin(), word.end(), IsLowerLetter);
}

bool IsYo(wchar_t c)
{
    return c == L'ё' || c == L'Ё';
}

bool IsVowel(wchar_t c)
{
    return std::wstring_view(L"аеёиоуыэюяАЕЁИОУЫЭЮЯ").find(c) != std::wstring_view::npos;
}

// Whether two letters are one but for ё written for е or е for ё.
bool AreEAndYo(wchar_t a, wchar_t b)
{
    return (IsYo(a) && (b == L'е' || b == L'Е')) || (IsYo(b) && (a == L'е' || a == L'Е'));
}

// Whether the word `printed` is the typed word with another ending (see ChangesOnlyEndings).
// Every word of every value declined is asked, so the letters are compared one by one in place,
// from `kept` on: the letters in front of it are known to be the same.
bool IsTheWordWithAnotherEnding(std::wstring_view typed, std::wstring_view printed,
                                const KnownFormsOfAWord* known, std::size_t kept = 0)
{
    while (kept < typed.size() && kept < printed.size() && typed[kept] == printed[kept])
        ++kept;
    if (kept == typed.size() && kept == printed.size())
        return true; // the word as typed
    // A word whose letters are the typed ones but for ё and е changed a typed letter (Королёва:
    // Королева, Королев: Королёв), wherever it stands: the declension kept the word.
    if (typed.size() == printed.size() &&
        std::equal(typed.begin() + static_cast<std::ptrdiff_t>(kept), typed.end(),
                   printed.begin() + static_cast<std::ptrdiff_t>(kept),
                   [](wchar_t x, wchar_t y) { return x == y || AreEAndYo(x, y); }))
        return false;
    // A reflexive participle's ending stands in front of its -ся (учащийся: учащегося).
    if (typed.size() > 4 && printed.size() > 4 && typed[typed.size() - 2] == L'с' &&
        (typed.back() == L'я' || typed.back() == L'ь') && printed[printed.size() - 2] == L'с' &&
        printed.back() == typed.back())
        return IsTheWordWithAnotherEnding(typed.substr(0, typed.size() - 2),
                                          printed.substr(0, printed.size() - 2), known);
    const bool capitals = IsAllCapitals(typed);
    for (std::size_t i = kept; i < printed.size(); ++i) {
        const bool upper = i == 0 ? IsUpperLetter(typed[0]) : capitals;
        if (upper ? !IsUpperLetter(printed[i]) : IsUpperLetter(printed[i]))
            return false;
    }
    // A ё the stress leaves as the word declines gives way to е with the ending: one in the
    // word's last syllable (Пётр: Петра, ёрш: ерша) or one the stress leaves for a later ё
    // (сёстры: сестёр); one further in front never does (Фёдоровская, Ёлки, Королёвский).
    std::size_t same = kept;
    bool yoChanged = false;
    while (same < typed.size() && same < printed.size() &&
           (typed[same] == printed[same] || AreEAndYo(typed[same], printed[same]))) {
        if (typed[same] != printed[same]) {
            const std::wstring_view after = typed.substr(same + 1);
            const bool lastSyllable =
                std::none_of(after.begin(), after.end(), [](wchar_t c) { return IsVowel(c); });
            const bool laterYo = std::any_of(
                printed.begin() + static_cast<std::ptrdiff_t>(same) + 1, printed.end(), IsYo);
            if (IsYo(typed[same]) && !lastSyllable && !laterYo)
                break;
            yoChanged = true;
        }
        ++same;
    }
    if (yoChanged && same == typed.size() && same == printed.size())
        return false; // the ё alone changed
    if (typed.size() - same <= 3 && printed.size() - same <= 5 && (same > 0 || typed.size() <= 2))
        return true;
    const LowerText lowerTyped(typed);
    const LowerText lowerPrinted(printed);
    return IsFormOfAnotherStem(lowerTyped.View(), lowerPrinted.View()) ||
           (known != nullptr && known->IsFormOf(lowerTyped.View(), lowerPrinted.View()));
}

// A letter of a word; a Russian one, the commonest, is told by one comparison.
bool IsWordLetter(wchar_t c)
{
    return static_cast<unsigned>(c - 0x400) <= 0x5F || IsLetter(c);
}

std::size_t EndOfLetters(std::wstring_view text, std::size_t at)
{
    while (at < text.size() && IsWordLetter(text[at]))
        ++at;
    return at;
}

std::size_t EndOfSeparators(std::wstring_view text, std::size_t at)
{
    while (at < text.size() && IsSeparator(text[at]))
        ++at;
    return at;
}

} // namespace

namespace {

// Whether the letters from `at` on are the same but for ё and е.
bool SameButForYo(std::wstring_view a, std::wstring_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](wchar_t x, wchar_t y) { return x == y || AreEAndYo(x, y); });
}

void KeepTypedYoOfWord(std::wstring_view typed, wchar_t* form, std::size_t size)
{
    const std::wstring_view printed(form, size);
    for (std::size_t i = 0; i < typed.size() && i < size; ++i) {
        if (typed[i] != printed[i] && !AreEAndYo(typed[i], printed[i]))
            return;
        if (!IsYo(typed[i]) || IsYo(printed[i]))
            continue;
        const std::wstring_view after = typed.substr(i + 1);
        const bool lastSyllable =
            std::none_of(after.begin(), after.end(), [](wchar_t c) { return IsVowel(c); });
        const bool laterYo =
            std::any_of(printed.begin() + static_cast<std::ptrdiff_t>(i) + 1, printed.end(), IsYo);
        if ((!lastSyllable && !laterYo) || SameButForYo(after, printed.substr(i + 1)))
            form[i] = typed[i];
    }
}

// Where the pronoun's own letters go on behind a negative pronoun's ни and its preposition at
// `at` of `printed` (ни&nbsp;о&nbsp;ком of никто); 0 where no such preposition stands there.
std::size_t AfterPrepositionOfANegative(std::wstring_view typedWord, std::wstring_view printed,
                                        std::size_t at)
{
    if (typedWord.size() <= 3 || (typedWord[0] != L'н' && typedWord[0] != L'Н') ||
        typedWord[1] != L'и' || at + 2 > printed.size() || printed[at] != typedWord[0] ||
        printed[at + 1] != L'и')
        return 0;
    const auto separator = [printed](std::size_t from) -> std::size_t {
        if (printed.substr(from, 6) == L"&nbsp;")
            return from + 6;
        return from < printed.size() && IsSeparator(printed[from]) ? from + 1 : 0;
    };
    const std::size_t preposition = separator(at + 2);
    if (preposition == 0)
        return 0;
    const std::size_t end = EndOfLetters(printed, preposition);
    if (end == preposition || end - preposition > 3)
        return 0;
    const std::size_t rest = separator(end);
    return rest != 0 && rest < printed.size() && IsLetter(printed[rest]) ? rest : 0;
}

} // namespace

void KeepTypedYo(std::wstring_view typed, wxString& form)
{
    if (std::none_of(typed.begin(), typed.end(), IsYo))
        return;
    std::wstring text = form.ToStdWstring();
    std::size_t i = 0;
    std::size_t j = 0;
    bool changed = false;
    while (i < typed.size() && j < text.size()) {
        if (IsLetter(typed[i]) && IsLetter(text[j])) {
            const std::size_t typedEnd = EndOfLetters(typed, i);
            const std::size_t formEnd = EndOfLetters(text, j);
            const std::wstring before = text.substr(j, formEnd - j);
            KeepTypedYoOfWord(typed.substr(i, typedEnd - i), text.data() + j, formEnd - j);
            changed = changed || before != text.substr(j, formEnd - j);
            i = typedEnd;
            j = formEnd;
        } else if (IsSeparator(typed[i]) && IsSeparator(text[j])) {
            i = EndOfSeparators(typed, i);
            j = EndOfSeparators(text, j);
        } else if (typed[i] == text[j]) {
            ++i;
            ++j;
        } else {
            break;
        }
    }
    if (changed)
        form = wxString(text);
}

bool ChangesOnlyEndings(std::wstring_view typed, std::wstring_view printed,
                        const KnownFormsOfAWord* known)
{
    const std::wstring_view t = Trimmed(typed);
    const std::wstring_view p = Trimmed(printed);
    if (t == p)
        return true;
    std::size_t i = 0;
    std::size_t j = 0;
    // Whether the last word compared was printed otherwise than typed: behind the declined
    // words the rest of a value is mostly the typed text itself, which changes nothing.
    bool wordChanged = false;
    while (i < t.size() && j < p.size()) {
        if (wordChanged) {
            if (t.size() - i == p.size() - j && t.substr(i) == p.substr(j))
                return true;
            wordChanged = false;
        }
        if (IsLetter(t[i]) && IsLetter(p[j])) {
            // The letters both words begin with are read once for both: most words keep most
            // of theirs.
            std::size_t same = 0;
            while (i + same < t.size() && j + same < p.size() && t[i + same] == p[j + same] &&
                   IsWordLetter(t[i + same]))
                ++same;
            const std::size_t typedEnd = EndOfLetters(t, i + same);
            std::size_t printedEnd = EndOfLetters(p, j + same);
            wordChanged = typedEnd - i != same || printedEnd - j != same;
            // A negative pronoun parts round its preposition (никто: ни о ком).
            if (const std::size_t rest =
                    AfterPrepositionOfANegative(t.substr(i, typedEnd - i), p, j);
                rest != 0) {
                i += 2;
                j = rest;
                printedEnd = EndOfLetters(p, j);
                same = 0;
            }
            if (!IsTheWordWithAnotherEnding(t.substr(i, typedEnd - i), p.substr(j, printedEnd - j),
                                            known, same))
                return false;
            i = typedEnd;
            j = printedEnd;
        } else if (IsSeparator(t[i]) && IsSeparator(p[j])) {
            i = EndOfSeparators(t, i);
            j = EndOfSeparators(p, j);
        } else if (IsSeparator(t[i]) && EndOfSeparators(t, i) < t.size() &&
                   std::wstring_view(L",;:.").find(t[EndOfSeparators(t, i)]) !=
                       std::wstring_view::npos) {
            i = EndOfSeparators(t, i); // a space typed in front of a comma
        } else if (t[i] == p[j] && !IsLetter(t[i])) {
            ++i;
            ++j;
        } else {
            return false;
        }
    }
    return i == t.size() && j == p.size();
}

wxString PrintedOrTyped(const wxString& typed, wxString printed, const KnownFormsOfAWord* known)
{
    // One string is returned by every path, so that the answer is built in place: a string
    // returned from a parameter would be copied.
    wxString out;
    KeepTypedYo(View(typed), printed);
    if (ChangesOnlyEndings(View(typed), View(printed), known)) {
        out.swap(printed);
        return out;
    }
    g_printedAsTyped.fetch_add(1, std::memory_order_relaxed);
    if (g_observer)
        g_observer(typed, printed);
    out = typed;
    return out;
}

} // namespace declension

std::uint64_t CountOfValuesPrintedAsTyped()
{
    return declension::g_printedAsTyped.load(std::memory_order_relaxed);
}

PrintedAsTypedObserver SetPrintedAsTypedObserver(PrintedAsTypedObserver observer)
{
    std::swap(declension::g_observer, observer);
    return observer;
}

} // namespace varek
