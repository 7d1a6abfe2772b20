// The words of two, three and four letters, each a row of the lexicon file with its paradigm,
// gender and animacy: looked up whole (a four-letter word also by a three-letter ending the
// file marks with "-"), never guessed from their letters.

#include "declension/word_rules/short_words.h"
#include "declension/words/word_analysis.h"

#include <array>

namespace varek::declension {

namespace {

using enum ShortWordClass;

struct Dispatch {
    wchar_t finalLetter;
    ShortWordClass wordClass;
};

constexpr Dispatch kLen3[] = {
    {L'а', Len3A},
    {L'и', Len3I},
    {L'ы', Len3Yeru},
};

constexpr Dispatch kLen4[] = {
    {L'а', Len4A},  {L'б', Len4Be}, {L'в', Len4Ve}, {L'г', Len4Ghe},    {L'д', Len4De},
    {L'е', Len4Ie}, {L'з', Len4Ze}, {L'и', Len4I},  {L'й', Len4ShortI}, {L'к', Len4Ka},
    {L'л', Len4El}, {L'м', Len4Em}, {L'н', Len4En}, {L'о', Len4O},      {L'п', Len4Pe},
    {L'р', Len4Er}, {L'с', Len4Es}, {L'т', Len4Te}, {L'ы', Len4Yeru},   {L'ь', Len4SoftSign},
    {L'я', Len4Ya},
};

template <std::size_t N>
ShortWordClass Find(const Dispatch (&table)[N], wchar_t finalLetter, ShortWordClass other)
{
    for (const Dispatch& entry : table) {
        if (entry.finalLetter == finalLetter)
            return entry.wordClass;
    }
    return other;
}

constexpr std::string_view kNames[] = {
    "Len2",       "Len3A",  "Len3I",   "Len3Yeru", "Len3Other",    "Len4Other", "Len4A",
    "Len4Be",     "Len4Ve", "Len4Ghe", "Len4De",   "Len4Ie",       "Len4Ze",    "Len4I",
    "Len4ShortI", "Len4Ka", "Len4El",  "Len4Em",   "Len4En",       "Len4O",     "Len4Pe",
    "Len4Er",     "Len4Es", "Len4Te",  "Len4Yeru", "Len4SoftSign", "Len4Ya",
};
static_assert(std::size(kNames) == static_cast<std::size_t>(Len4Ya) + 1);

// A file row's word, or its ending without the "-" that marks it.
std::wstring_view KeyOf(const EndingRule& rule)
{
    return rule.ending.starts_with(L'-') ? rule.ending.substr(1) : rule.ending;
}

ShortWordClass ClassOfRow(const EndingRule& rule)
{
    const std::size_t length = rule.ending.size(); // "-афе" stands for four letters
    return ShortWordClassOf(length, length == 0 ? 0 : rule.ending.back());
}

// The row of a word: the word itself, else (four letters) its last three marked as an ending.
const EndingRule* RowOf(const DeclensionSources& sources, std::wstring_view word)
{
    if (const EndingRule* rule = AnalyseWord(word, sources).ClassRule(WordClass::ShortWord))
        return rule;
    if (word.size() != 4)
        return nullptr;
    const std::array<wchar_t, 4> ending = {L'-', word[1], word[2], word[3]};
    return AnalyseWord(std::wstring_view(ending.data(), ending.size()), sources)
        .ClassRule(WordClass::ShortWord);
}

} // namespace

ShortWordClass ShortWordClassOf(std::size_t length, wchar_t finalLetter)
{
    if (length <= 2)
        return Len2;
    if (length == 3)
        return Find(kLen3, finalLetter, Len3Other);
    return Find(kLen4, finalLetter, Len4Other);
}

std::vector<ShortWordTable> ShortWordTables()
{
    std::vector<ShortWordTable> tables;
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        tables.push_back({static_cast<ShortWordClass>(i), kNames[i], {}});
    for (const EndingRule& rule : WordFileRules(DeclensionSources::Installed())) {
        EndingRule row = rule;
        row.ending = KeyOf(rule);
        tables[static_cast<std::size_t>(ClassOfRow(rule))].rules.push_back(row);
    }
    return tables;
}

wxString ClassifyShortWord(ShortWordClass wordClass, const wxString& word,
                           GrammaticalCase grammaticalCase, GenderCode& gender, Animacy& animacy)
{
    return ClassifyShortWord(wordClass, word, grammaticalCase, gender, animacy,
                             DeclensionSources::Installed());
}

wxString ClassifyShortWord(ShortWordClass wordClass, const wxString& word,
                           GrammaticalCase grammaticalCase, GenderCode& gender, Animacy& animacy,
                           const DeclensionSources& sources)
{
    const std::wstring_view letters(word.wx_str(), word.length());
    const EndingRule* rule = RowOf(sources, letters);
    if (rule == nullptr || letters.size() > 4 || ClassOfRow(*rule) != wordClass)
        return word;
    return WordContext(word, grammaticalCase, gender, animacy).Apply(*rule);
}

} // namespace varek::declension
