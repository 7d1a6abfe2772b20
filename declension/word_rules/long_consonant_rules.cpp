// The consonant classifiers' shared rows and the choice of a table by a word's final letter
// for words of five letters or more.

#include "declension/word_rules/long_consonant_rules.h"

namespace varek::declension {

ConsonantRules::ConsonantRules(std::span<const EndingRule> rows,
                               std::span<const GuardedRule> guarded)
    : table_(rows), guarded_(guarded)
{
}

std::size_t MatchedKeyLength(const EndingRule& rule, std::wstring_view word)
{
    if (rule.flags & kWholeWord)
        return kWholeWordRank;
    std::size_t longest = 0;
    std::wstring_view rest = rule.ending;
    while (true) {
        const std::size_t space = rest.find(L' ');
        const std::wstring_view key = rest.substr(0, space);
        if (key.size() > longest && EndsWithLetters(word, key))
            longest = key.size();
        if (space == std::wstring_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    return longest;
}

wxString ConsonantRules::Classify(const wxString& word, GrammaticalCase grammaticalCase,
                                  GenderCode& gender, Animacy& animacy) const
{
    const WordContext context(word, grammaticalCase, gender, animacy);
    const std::wstring_view letters = context.Letters();
    const EndingRule* row = table_.Match(letters);

    // A guarded row stands for a pattern at least as long as its ending: the longest guarded
    // pattern that holds wins, unless the table matched a longer one.
    const GuardedRule* best = nullptr;
    for (const GuardedRule& guarded : guarded_) {
        if (best != nullptr && guarded.Rank() <= best->Rank())
            continue;
        if (context.EndsWith(guarded.ending) && guarded.test(context))
            best = &guarded;
    }
    if (best != nullptr && row != nullptr && MatchedKeyLength(*row, letters) > best->Rank())
        best = nullptr;
    if (best != nullptr)
        return context.Apply(
            EndingRule{best->ending, best->paradigm, best->gender, best->animacy, 0});
    if (row != nullptr)
        return context.Apply(*row);
    return context.Unchanged();
}

} // namespace varek::declension
