// The word level's matcher and entry: the ending tables' longest-match look-up, a classifier
// row applied to a word with its cells, and DeclineWord, which hands a word to its classifier.

#include "declension/word_rules/engine.h"
#include "declension/text_utils.h"
#include "declension/word_rules/letter_sets.h"

#include <algorithm>

namespace varek::declension {

std::uint32_t EndingTable::HashFromEnd(std::wstring_view key)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = key.size(); i > 0; --i)
        hash = (hash ^ static_cast<std::uint32_t>(key[i - 1])) * 16777619u;
    return hash;
}

void EndingTable::LayOut(std::vector<Slot>& slots, std::size_t keyCount)
{
    if (keyCount == 0) {
        slots.clear(); // nothing to find: no slot
        return;
    }
    std::size_t count = 8;
    while (count < keyCount * 2)
        count *= 2;
    slots.assign(count, Slot{});
}

bool EndingTable::Insert(std::vector<Slot>& slots, std::wstring_view key, std::size_t row) const
{
    const auto at = static_cast<std::size_t>(key.data() - rules_[row].ending.data());
    if (row >= kMostRows || key.size() > kLongestKey || at > 0xFFFF)
        return false;
    const std::uint32_t hash = HashFromEnd(key);
    const std::uint32_t check = CheckOf(hash, key.size());
    const std::size_t mask = slots.size() - 1;
    std::size_t place = hash & mask;
    for (; slots[place].row != 0; place = (place + 1) & mask) {
        if (slots[place].check == check && KeyOf(slots[place]) == key)
            return false;
    }
    slots[place] = {check, static_cast<std::uint16_t>(row + 1), static_cast<std::uint16_t>(at)};
    return true;
}

inline const EndingRule* EndingTable::Find(const std::vector<Slot>& slots, std::wstring_view key,
                                           std::uint32_t hash) const
{
    if (slots.empty() || key.size() > kLongestKey)
        return nullptr;
    const std::uint32_t check = CheckOf(hash, key.size());
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask; slots[at].row != 0; at = (at + 1) & mask) {
        const Slot& slot = slots[at];
        if (slot.check == check && EndsWithLetters(KeyOf(slot), key))
            return &rules_[slot.row - 1u];
    }
    return nullptr;
}

EndingTable::EndingTable(std::span<const EndingRule> rules) : rules_(rules)
{
    // The keys of the rows, counted first for the tables' sizes: a row has one more key than
    // spaces between them.
    std::size_t wholeCount = 0;
    std::size_t endingCount = 0;
    for (const EndingRule& rule : rules_) {
        const auto keys =
            static_cast<std::size_t>(std::count(rule.ending.begin(), rule.ending.end(), L' ')) + 1;
        ((rule.flags & kWholeWord) != 0 ? wholeCount : endingCount) += keys;
    }
    LayOut(wholeWords_, wholeCount);
    LayOut(endings_, endingCount);
    bool anyEnding = false;
    ForEachKey([&](const EndingRule& rule, std::wstring_view key) {
        const bool whole = (rule.flags & kWholeWord) != 0;
        ++keyCount_;
        if (!Insert(whole ? wholeWords_ : endings_, key,
                    static_cast<std::size_t>(&rule - rules_.data()))) {
            duplicates_.push_back(key);
        } else if (!whole) {
            shortestEnding_ = anyEnding ? std::min(shortestEnding_, key.size()) : key.size();
            longestEnding_ = std::max(longestEnding_, key.size());
            endingLengths_ |= std::uint64_t{1} << std::min<std::size_t>(key.size(), 63);
            anyEnding = true;
        }
    });
}

const EndingRule* EndingTable::Match(std::wstring_view word) const
{
    if (!wholeWords_.empty()) {
        if (const EndingRule* whole = Find(wholeWords_, word, HashFromEnd(word)))
            return whole;
    }
    if (endingLengths_ == 0)
        return nullptr;
    // The hash of each suffix up to the longest ending, shortest first.
    const std::size_t longest = std::min(longestEnding_, word.size());
    constexpr std::size_t kHashed = 32;
    std::uint32_t hashes[kHashed + 1];
    std::uint32_t hash = 2166136261u;
    hashes[0] = hash;
    for (std::size_t length = 1; length <= std::min(longest, kHashed); ++length) {
        hash = (hash ^ static_cast<std::uint32_t>(word[word.size() - length])) * 16777619u;
        hashes[length] = hash;
    }
    for (std::size_t length = longest; length >= shortestEnding_ && length > 0; --length) {
        if (length < 63 && (endingLengths_ & (std::uint64_t{1} << length)) == 0)
            continue; // no ending of this length
        const std::wstring_view suffix = word.substr(word.size() - length);
        const std::uint32_t suffixHash = length <= kHashed ? hashes[length] : HashFromEnd(suffix);
        if (const EndingRule* rule = Find(endings_, suffix, suffixHash))
            return rule;
    }
    // An empty ending is a catch-all row.
    if (shortestEnding_ == 0)
        return Find(endings_, std::wstring_view(), hashes[0]);
    return nullptr;
}

wxString WordContext::Decline(Paradigm paradigm) const
{
    return ApplyParadigm(paradigm, word_, case_, animacy_);
}

namespace {

// Whether a row of a whole word's member (триста, четыреста), which matches by the last letters,
// met a word that only ends as the member does (треста): the member's forms would print
// another word.
bool IsAnotherWordThanTheMember(Paradigm paradigm, const wxString& word)
{
    if (paradigm >= Paradigm::None)
        return false;
    const ParadigmDef& def = GetParadigm(paradigm);
    const std::wstring_view nominative = def.forms[0];
    if (!(def.flags & kWholeWordMember) || nominative.size() < 2)
        return false;
    return word.length() < 2 || ToLowerChar(word[0]) != nominative[0] ||
           ToLowerChar(word[1]) != nominative[1];
}

wxString WithoutYo(const wxString& word)
{
    wxString plain = word;
    plain.Replace(wxString(L'ё'), wxString(L'е'));
    return plain;
}

} // namespace

namespace {

// The row's cells written and its paradigm applied to the word: the one form named here is
// made in the caller's place (wxString has no move: a second return path would copy it).
wxString ApplyRow(const EndingRule& rule, const wxString& word, GrammaticalCase grammaticalCase,
                  GenderCode& gender, Animacy& animacy)
{
    const bool animacyFirst = !(rule.flags & kAnimacyAfterParadigm);
    if (rule.gender != kGenderNotWritten)
        gender = rule.gender;
    if (animacyFirst && rule.animacy != kAnimacyNotWritten)
        animacy = static_cast<Animacy>(rule.animacy);
    wxString form = (rule.flags & kYoToYeBeforeParadigm)
                        ? ApplyParadigm(rule.paradigm, WithoutYo(word), grammaticalCase, animacy)
                        : ApplyParadigm(rule.paradigm, word, grammaticalCase, animacy);
    if (!animacyFirst && rule.animacy != kAnimacyNotWritten)
        animacy = static_cast<Animacy>(rule.animacy);
    return form;
}

} // namespace

wxString WordContext::Apply(const EndingRule& rule) const
{
    if (IsAnotherWordThanTheMember(rule.paradigm, word_))
        return word_;
    return ApplyRow(rule, word_, case_, gender_, animacy_);
}

wxString WordContext::Apply(const EndingTable& table) const
{
    if (const EndingRule* rule = table.Match(letters_))
        return Apply(*rule);
    return word_;
}

namespace {

// Whether the letter is one of `letters`, lower-case Russian letters а..я and ё: one bit a
// letter, built at compile time.
constexpr std::uint64_t LetterBits(std::wstring_view letters)
{
    std::uint64_t set = 0;
    for (const wchar_t c : letters)
        set |= std::uint64_t{1} << (c == L'ё' ? 32 : c - L'а');
    return set;
}

bool InLetterSet(std::uint64_t set, wchar_t letter)
{
    if (letter == L'ё')
        return (set >> 32 & 1) != 0;
    if (letter < L'а' || letter > L'я')
        return false;
    return (set >> (letter - L'а') & 1) != 0;
}

} // namespace

bool IsLongConsonantFinal(wchar_t letter)
{
    constexpr std::uint64_t kLetters = LetterBits(kConsonantLetters) | LetterBits(Letters(L'й'));
    return InLetterSet(kLetters, letter);
}

bool IsLongVowelFinal(wchar_t letter)
{
    constexpr std::uint64_t kLetters =
        LetterBits(Letters(L'а', L'е', L'ё', L'и', L'о', L'ы', L'ь', L'я'));
    return InLetterSet(kLetters, letter);
}

} // namespace varek::declension
