// The sets of Russian letters the declension tells endings by (vowels, consonants, hushing
// letters, velars). A set is a class of letters, not a word list, so it stays compiled; each
// is written letter by letter and used where a string of its letters is.
#pragma once

#include <cstddef>
#include <string_view>

namespace varek::declension {

template <std::size_t N> struct LetterSet {
    wchar_t letters[N];

    constexpr bool Has(wchar_t c) const
    {
        for (const wchar_t letter : letters) {
            if (letter == c)
                return true;
        }
        return false;
    }
    constexpr std::wstring_view View() const { return {letters, N}; }
    constexpr operator std::wstring_view() const { return View(); }
};

template <class... Letter> constexpr LetterSet<sizeof...(Letter)> Letters(Letter... letters)
{
    return {{letters...}};
}

inline constexpr auto kVowelLetters =
    Letters(L'а', L'е', L'ё', L'и', L'о', L'у', L'ы', L'э', L'ю', L'я');
inline constexpr auto kConsonantLetters =
    Letters(L'б', L'в', L'г', L'д', L'ж', L'з', L'к', L'л', L'м', L'н', L'п', L'р', L'с', L'т',
            L'ф', L'х', L'ц', L'ч', L'ш', L'щ');
// The consonants of a hard stem whose endings are -ы, -ом (not г, к, ж, ш, ц, ч, щ).
inline constexpr auto kHardStemConsonants =
    Letters(L'б', L'в', L'д', L'з', L'л', L'м', L'н', L'п', L'р', L'с', L'т', L'ф', L'х');
inline constexpr auto kHushingLetters = Letters(L'ж', L'ч', L'ш', L'щ');
inline constexpr auto kHushingAndTseLetters = Letters(L'ж', L'ш', L'ч', L'щ', L'ц');
inline constexpr auto kVelarLetters = Letters(L'г', L'к', L'х');
inline constexpr auto kVelarAndHushingLetters = Letters(L'г', L'к', L'х', L'ж', L'ш', L'ч', L'щ');
// The vowels but ё, which is written as е as often as not.
inline constexpr auto kVowelButYoLetters =
    Letters(L'а', L'е', L'и', L'о', L'у', L'ы', L'э', L'ю', L'я');
// The vowels a loan that never changes ends in (кафе, пальто, мини, рагу, меню, каноэ); a
// Russian noun's nominative singular ends in them only where the dictionaries know it.
inline constexpr auto kUnchangingLoanEndLetters = Letters(L'е', L'и', L'о', L'у', L'э', L'ю');
// The vowels that link two parts of a compound word (судостроитель, электродвигатель).
inline constexpr auto kLinkingVowelLetters = Letters(L'о', L'е', L'а');
// The letters a pronoun of an adjective's ending starts with (этот, тот, сам, наш, весь, чей,
// какой, мой); a word of another first letter is no such pronoun.
inline constexpr auto kDeterminerFirstLetters =
    Letters(L'э', L'т', L'с', L'н', L'в', L'ч', L'к', L'м');

// Whether a word's -ия keeps -ии in the dative and prepositional (Мария: Марии, Колумбия:
// Колумбии): only where a vowel stands before it. Where the и is the stem's only vowel (Ия, Лия, Бия), it belongs
// to the stem, and the word declines as one in -я does: Ие, Лие, на Бие.
constexpr bool IyaIsAnEnding(std::wstring_view lower)
{
    if (!lower.ends_with(L"ия"))
        return false;
    for (const wchar_t c : lower.substr(0, lower.size() - 2)) {
        if (kVowelLetters.Has(c))
            return true;
    }
    return false;
}

// Whether a word in -ий ends in an adjective's suffix that no name has: the superlative's -ейш-
// and -айш- (Высокопреосвященнейший, Величайший) and the past participle's -вш- (Почивший).
// Such a word is an adjective even with a capital and where no dictionary has it.
constexpr bool EndsInAnAdjectivesSuffixNoNameHas(std::wstring_view lower)
{
    return lower.size() > 6 &&
           (lower.ends_with(L"ейший") || lower.ends_with(L"айший") || lower.ends_with(L"вший"));
}

} // namespace varek::declension
