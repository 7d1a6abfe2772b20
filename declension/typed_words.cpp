// The words and figures a value was typed with, so that a declined value printing fewer words
// or losing a number is caught and printed as typed instead.

#include "declension/typed_words.h"

#include "declension/declension.h"
#include "declension/text_utils.h"

#include <atomic>

namespace varek {

namespace declension {

namespace {

std::atomic<std::uint64_t> g_printedAsTyped{0};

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
    for (const wchar_t c : text) {
        if (c >= L'а' && c <= L'я') { // a lower-case Russian letter, the commonest answer
            if (!inWord || !counted)
                ++read.words;
            inWord = true;
            counted = true;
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

wxString PrintedOrTyped(const wxString& typed, wxString printed)
{
    if (KeepsEveryTypedWord(View(typed), View(printed)))
        return printed;
    g_printedAsTyped.fetch_add(1, std::memory_order_relaxed);
    return typed;
}

} // namespace declension

std::uint64_t CountOfValuesPrintedAsTyped()
{
    return declension::g_printedAsTyped.load(std::memory_order_relaxed);
}

} // namespace varek
