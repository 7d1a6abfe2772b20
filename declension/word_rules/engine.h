#pragma once

// The word level of the declension engine: the classifier contract, the rule rows every
// classifier is written in, the one longest-match matcher over them, and DeclineWord.
//
// HOW A CLASSIFIER IS WRITTEN
//
// A classifier decides, from the letters of one lower-case word read from its end, which
// paradigm declines the word and which gender and animacy the word has. It has the shape of
// EndingClassifier below: (word, case, gender cell, animacy cell) -> form. The cells belong to
// the caller: write a cell only on an outcome that decides it, never read the gender cell, and
// read the animacy cell only as the animacy argument of a paradigm (WordContext does both).
//
// 1. Write the rules as data, one EndingRule row per ending, in a constexpr array in your .cpp,
//    as UTF-8 text (L"...") with plain letters:
//
//        using enum Paradigm;
//        constexpr EndingRule kLongBeRules[] = {
//            {L"баб таб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate},
//            {L"раб", DeclSgMascAnim_0_a_Iom, kMasculine, kAnimate},
//            {L"короб", DeclSgMasc_0_a_Iom, kMasculine, kInanimate, kWholeWord},
//            {L"лёб", DeclSgMasc_0_a_Iom, kMasculine, kAnimacyNotWritten},
//            {L"кафе", Paradigm::None, kNeuter, kAnimacyNotWritten}, // no paradigm: unchanged
//        };
//
//    - `ending`: the final letters the word must end with, the final letter included; several
//      endings with the same outcome share a row, separated by single spaces ("баб таб"). The
//      longest listed ending that the word ends with wins. With kWholeWord the row matches only
//      the whole word, and a whole-word row beats every ending. Keys must be unique per table
//      (EndingTable::Duplicates reports repeats; a test should check it is empty).
//    - `paradigm`: a member of Paradigm (paradigms.h), or Paradigm::None to keep the word.
//    - `gender`: kMasculine, kFeminine, kNeuter, kPlural, or kGenderNotWritten.
//    - `animacy`: kAnimate, kInanimate, or kAnimacyNotWritten (the cell keeps the caller's
//      value; an adjectival paradigm then builds its accusative from that value).
//    - `flags`: kWholeWord; kAnimacyAfterParadigm (the animacy paradigm still sees the caller's
//      value, the row's animacy is written after the form is built; without it the row's
//      animacy is written first and the paradigm sees it); kYoToYeBeforeParadigm (every ё of the
//      word becomes е before the paradigm runs: stem changes beyond the paradigm's own cut).
//
// 2. Build one EndingTable from the rows, once, and let WordContext apply it:
//
//        wxString ClassifyLongBe(const wxString& word, GrammaticalCase grammaticalCase,
//                                GenderCode& gender, Animacy& animacy)
//        {
//            static const EndingTable table(kLongBeRules);
//            WordContext context(word, grammaticalCase, gender, animacy);
//            return context.Apply(table); // no row matches: the word, cells untouched
//        }
//
// 3. Tests that are not plain endings (a text contained in the word, the first letter, a call
//    of another classifier) go in code in front of or after table.Match, using WordContext's
//    letter tests (FromEnd, EndsWith, Contains, Is, At), which are safe on words of any length:
//
//        if (context.Contains(L"мост"))
//            return context.Apply({L"", DeclSgMasc_0_a_Iom, kMasculine, kInanimate});
//        if (const EndingRule* rule = table.Match(context.Letters()))
//            return context.Apply(*rule);
//        return context.Unchanged();
//
//    context.Decline(paradigm) applies a paradigm with the current animacy cell without writing
//    anything; context.Apply(row) writes the row's cells and applies its paradigm.
//
// 4. Probing another classifier (the plural classifiers): call it with the singular stem, case
//    kProbeCase (0: only the cells are wanted; the paradigm returns the stem) or the
//    instrumental, the caller's gender cell and a local animacy cell read afterwards.
//
// Letters are compared as exact code points: rules name lower-case а..я and ё; е and ё differ
// and capitals match nothing. A classifier never allocates per letter and uses no regex.

#include "declension/declension_codes.h"
#include "declension/word_rules/paradigms.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek::declension {

struct DeclensionSources;

// The classifier contract: the word (trimmed, of the length class and final letter that chose
// the classifier), the case handed on to the paradigm unchanged, the caller's gender and
// animacy cells. Returns the declined word, or the word unchanged when no rule applies.
using EndingClassifier = wxString (*)(const wxString& word, GrammaticalCase grammaticalCase,
                                      GenderCode& gender, Animacy& animacy);

// The longest-match matcher over one classifier's rows. Built once per table (a function-local
// static); matching hashes the word's last letters once, from the end (each suffix's hash is
// the next shorter one's taken one letter further), and never allocates.
class EndingTable {
public:
    explicit EndingTable(std::span<const EndingRule> rules);

    // The whole-word row equal to the word, else the row of the longest ending the word ends
    // with, else nullptr.
    const EndingRule* Match(std::wstring_view word) const;

    // The number of endings and whole words (keys), not of rows.
    std::size_t size() const { return keyCount_; }
    std::span<const EndingRule> rules() const { return rules_; }
    // Calls `visit(rule, key)` for each key of each row in order (a row's keys are its endings
    // separated by single spaces).
    template <class Visit> void ForEachKey(Visit visit) const
    {
        for (const EndingRule& rule : rules_) {
            std::wstring_view rest = rule.ending;
            while (true) {
                const std::size_t space = rest.find(L' ');
                visit(rule, rest.substr(0, space));
                if (space == std::wstring_view::npos)
                    break;
                rest.remove_prefix(space + 1);
            }
        }
    }

    // Keys that repeat an earlier row's key (the later row could never match): a data error;
    // so is a key no slot can hold (of a row past the 65 535th, of 256 letters or more, or
    // starting past the 65 535th letter of its row), listed here too.
    const std::vector<std::wstring_view>& Duplicates() const { return duplicates_; }

private:
    // Open addressing over a power of two of slots, at most half of them used. A slot holds no
    // pointer: its key is told by its row's number and where the key starts in the row's endings,
    // and checked first by its length and the high bits of its hash, so that a slot is 8 bytes:
    // the tables are made on a process's first declension and kept for its whole run.
    struct Slot {
        std::uint32_t check = 0; // the hash's high 24 bits, then the key's length
        std::uint16_t row = 0;   // the row's place in rules_ + 1; 0: a free slot
        std::uint16_t at = 0;    // where the key starts in the row's endings
    };
    static_assert(sizeof(Slot) == 8);
    static constexpr std::size_t kMostRows = 0xFFFF;
    static constexpr std::size_t kLongestKey = 0xFF;
    static std::uint32_t CheckOf(std::uint32_t hash, std::size_t length)
    {
        return (hash & 0xFFFFFF00u) | static_cast<std::uint32_t>(length);
    }
    std::wstring_view KeyOf(const Slot& slot) const
    {
        return {rules_[slot.row - 1u].ending.data() + slot.at, slot.check & kLongestKey};
    }
    static std::uint32_t HashFromEnd(std::wstring_view key);
    static void LayOut(std::vector<Slot>& slots, std::size_t keyCount);
    // False when the key is there already, or no slot can hold it.
    bool Insert(std::vector<Slot>& slots, std::wstring_view key, std::size_t row) const;
    const EndingRule* Find(const std::vector<Slot>& slots, std::wstring_view key,
                           std::uint32_t hash) const;

    std::span<const EndingRule> rules_;
    std::vector<Slot> endings_;
    std::vector<Slot> wholeWords_;
    std::uint64_t endingLengths_ = 0; // bit min(length, 63) for each ending's length
    std::size_t keyCount_ = 0;
    std::size_t shortestEnding_ = 0;
    std::size_t longestEnding_ = 0;
    std::vector<std::wstring_view> duplicates_;
};

// Whether the word ends with the ending, compared from the last letter back: most endings
// differ from a word in their last letter or two, found here without a call.
inline bool EndsWithLetters(std::wstring_view word, std::wstring_view ending)
{
    if (ending.size() > word.size())
        return false;
    const wchar_t* w = word.data() + word.size();
    const wchar_t* e = ending.data() + ending.size();
    while (e != ending.data()) {
        if (*--w != *--e)
            return false;
    }
    return true;
}

// Whether the word begins with the prefix, compared letter by letter without a call.
inline bool StartsWithLetters(std::wstring_view word, std::wstring_view prefix)
{
    if (prefix.size() > word.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (word[i] != prefix[i])
            return false;
    }
    return true;
}

// One classifier call: the word, its case and the caller's cells, with letter tests that are
// safe on words of any length.
class WordContext {
public:
    WordContext(const wxString& word, GrammaticalCase grammaticalCase, GenderCode& gender,
                Animacy& animacy)
        : word_(word), letters_(word.wx_str(), word.length()), case_(grammaticalCase),
          gender_(gender), animacy_(animacy)
    {
    }

    const wxString& Word() const { return word_; }
    std::wstring_view Letters() const { return letters_; }
    std::size_t Length() const { return letters_.size(); }
    GrammaticalCase Case() const { return case_; }
    GenderCode& GenderCell() const { return gender_; }
    Animacy& AnimacyCell() const { return animacy_; }

    // The n-th letter from the end (1 = the last), or 0 when the word is shorter.
    wchar_t FromEnd(std::size_t n) const
    {
        return n >= 1 && n <= letters_.size() ? letters_[letters_.size() - n] : 0;
    }
    // The letter at index i from the start, or 0 past the end.
    wchar_t At(std::size_t i) const { return i < letters_.size() ? letters_[i] : 0; }
    bool EndsWith(std::wstring_view ending) const { return EndsWithLetters(letters_, ending); }
    bool Is(std::wstring_view whole) const { return letters_ == whole; }
    bool Contains(std::wstring_view text) const
    {
        return letters_.find(text) != std::wstring_view::npos;
    }

    // The word as given; no cell written.
    wxString Unchanged() const { return word_; }
    // The paradigm applied with the case and the animacy cell's current value; no cell written.
    wxString Decline(Paradigm paradigm) const;
    // The row's cells written (before or after the paradigm, as its flags say) and its paradigm
    // applied; the row's ending is not looked at.
    wxString Apply(const EndingRule& rule) const;
    // The matching row applied, or the word unchanged with the cells untouched.
    wxString Apply(const EndingTable& table) const;

private:
    const wxString& word_;
    std::wstring_view letters_;
    GrammaticalCase case_;
    GenderCode& gender_;
    Animacy& animacy_;
};

// The letters whose words of five or more letters go to the consonant classifiers
// (б в г д ж з й к л м н п р с т ф х ц ч ш щ) and to the vowel ones (а е ё и о ы ь я).
bool IsLongConsonantFinal(wchar_t letter);
bool IsLongVowelFinal(wchar_t letter);

// The one entry to the word level. Lowers a field case above 4 by one and raises one below 1
// to 1, trims the word, leaves a word shorter than two characters or starting with "[" alone,
// and hands every other word to one classifier chosen by its length and final letter. The word
// is not lower-cased: capitals match no rule. The cells are passed on untouched; they keep the
// caller's values where no rule writes them.
wxString DeclineWord(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy);
// The same with the word file of the sources a value's declension was handed.
wxString DeclineWord(const wxString& word, FieldCaseCode caseCode, GenderCode& gender,
                     Animacy& animacy, const DeclensionSources& sources);

// Whether the word (lower case) is one of the nouns the word engine lists as persons
// ("сотрудник", "промоутер") or has a listed person suffix ("трейдер").
bool IsListedPersonNoun(std::wstring_view word);
bool IsListedPersonNoun(std::wstring_view word, const DeclensionSources& sources);

} // namespace varek::declension
