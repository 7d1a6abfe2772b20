#include "declension/engine.h"
#include "declension/text_utils.h"

#include <algorithm>

namespace varek::declension {

EndingTable::EndingTable(std::span<const EndingRule> rules) : rules_(rules)
{
    bool anyEnding = false;
    for (const EndingRule& rule : rules_) {
        const bool whole = (rule.flags & kWholeWord) != 0;
        auto& map = whole ? wholeWords_ : endings_;
        std::wstring_view rest = rule.ending;
        while (true) {
            const std::size_t space = rest.find(L' ');
            const std::wstring_view key = rest.substr(0, space);
            ++keyCount_;
            if (!map.emplace(key, &rule).second) {
                duplicates_.push_back(key);
            } else if (!whole) {
                shortestEnding_ = anyEnding ? std::min(shortestEnding_, key.size()) : key.size();
                longestEnding_ = std::max(longestEnding_, key.size());
                anyEnding = true;
            }
            if (space == std::wstring_view::npos)
                break;
            rest.remove_prefix(space + 1);
        }
    }
}

const EndingRule* EndingTable::Match(std::wstring_view word) const
{
    if (!wholeWords_.empty()) {
        if (auto found = wholeWords_.find(word); found != wholeWords_.end())
            return found->second;
    }
    if (endings_.empty())
        return nullptr;
    const std::size_t longest = std::min(longestEnding_, word.size());
    for (std::size_t length = longest; length >= shortestEnding_ && length > 0; --length) {
        if (auto found = endings_.find(word.substr(word.size() - length)); found != endings_.end())
            return found->second;
    }
    // An empty ending is a catch-all row.
    if (shortestEnding_ == 0) {
        if (auto found = endings_.find(std::wstring_view()); found != endings_.end())
            return found->second;
    }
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

} // namespace

wxString WordContext::Apply(const EndingRule& rule) const
{
    if (IsAnotherWordThanTheMember(rule.paradigm, word_))
        return word_;
    const bool animacyFirst = !(rule.flags & kAnimacyAfterParadigm);
    if (rule.gender != kGenderNotWritten)
        gender_ = rule.gender;
    if (animacyFirst && rule.animacy != kAnimacyNotWritten)
        animacy_ = static_cast<Animacy>(rule.animacy);
    wxString form;
    if (rule.flags & kYoToYeBeforeParadigm) {
        wxString plain = word_;
        plain.Replace(L"ё", L"е");
        form = ApplyParadigm(rule.paradigm, plain, case_, animacy_);
    } else {
        form = ApplyParadigm(rule.paradigm, word_, case_, animacy_);
    }
    if (!animacyFirst && rule.animacy != kAnimacyNotWritten)
        animacy_ = static_cast<Animacy>(rule.animacy);
    return form;
}

wxString WordContext::Apply(const EndingTable& table) const
{
    if (const EndingRule* rule = table.Match(letters_))
        return Apply(*rule);
    return word_;
}

bool IsLongConsonantFinal(wchar_t letter)
{
    constexpr std::wstring_view kLetters = L"бвгджзйклмнпрстфхцчшщ";
    return letter != 0 && kLetters.find(letter) != std::wstring_view::npos;
}

bool IsLongVowelFinal(wchar_t letter)
{
    constexpr std::wstring_view kLetters = L"аеёиоыья";
    return letter != 0 && kLetters.find(letter) != std::wstring_view::npos;
}

} // namespace varek::declension
