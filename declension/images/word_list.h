#pragma once

// The Russian words of a spelling dictionary in Hunspell's format: a .dic file of stems with
// their suffix flags and the .aff file whose SFX rules make the other forms. The declension uses
// it to tell a word from a non-word before it prints a form it made by its rules.
//
//   auto words = RussianWordList::Open(L"/usr/share/hunspell/ru_RU.aff",
//                                      L"/usr/share/hunspell/ru_RU.dic");
//   words->Knows(L"договора")  -> true      words->Knows(L"ранего") -> false
//
// The list is kept in one byte form (declension/images/lexicon_image.h). The build makes it from
// the dictionary the program ships and the program maps that file (OpenImage), ready at once; a
// user's own .aff and .dic are read and laid out in that form in memory (Open), each file
// bounded in size and refused unless it is a regular file. Either is read on the first
// question, once (a program that never declines never pays for it). A file that is missing
// leaves the list empty; one that is refused or damaged too, with one message: the list then
// knows no word, and the declension prints its rules' forms unchecked.

#include "declension/declension_codes.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek::declension {

class RussianWordList {
public:
    // A list read from the two text files on first use.
    static std::shared_ptr<const RussianWordList> Open(const wxString& affixPath,
                                                       const wxString& dictionaryPath);
    // A list mapped from the file MakeRussianWordListImage wrote, on first use.
    static std::shared_ptr<const RussianWordList> OpenImage(const wxString& imagePath);

    // Whether the word (lower or upper case; ё and е differ; a hyphenated word when each part
    // is a word) is a form of a dictionary stem.
    bool Knows(std::wstring_view word) const;
    // Whether the word is itself a dictionary entry (a stem: for nouns, the nominative
    // singular), not only a form made from one.
    bool IsEntry(std::wstring_view word) const;
    // Whether the word is an entry with no endings of its own: a word the list spells out form
    // by form where its stem changes (ёж, then ежа, ежом as entries of their own).
    bool IsEntryWithoutEndings(std::wstring_view word) const;

    // Reads the files now (the first question would); false when there are no words.
    bool Load() const;
    std::size_t EntryCount() const;

    RussianWordList(const wxString& affixPath, const wxString& dictionaryPath,
                    const wxString& imagePath);
    ~RussianWordList();
    RussianWordList(const RussianWordList&) = delete;
    RussianWordList& operator=(const RussianWordList&) = delete;

private:
    struct Data;
    const Data* Loaded() const;
    // Whether the word of these letter codes is a form of the list (its parts, for a compound).
    static bool KnowsCodes(const Data& data, std::string_view codes);

    wxString affixPath_;
    wxString dictionaryPath_;
    wxString imagePath_;
    mutable std::once_flag loadOnce_;
    mutable std::unique_ptr<Data> data_;
};

// The list's byte form made from the text of an .aff and a .dic file; empty when they give no
// word.
std::string MakeRussianWordListImage(std::string_view affix, std::string_view dictionary);

// Installs the list the phrase declension checks its forms against (null: no check), and
// returns the previous one. Not for use while another thread declines.
std::shared_ptr<const RussianWordList>
SetRussianWordList(std::shared_ptr<const RussianWordList> list);
const RussianWordList* CurrentRussianWordList();

// How often the phrase declension checked a form it made, how often it printed another
// spelling of it instead, and how often the typed word.
struct WordCheckCounts {
    std::uint64_t checked = 0;
    std::uint64_t respelled = 0;
    std::uint64_t kept = 0;
};
WordCheckCounts GetWordCheckCounts();

// The form to print for a typed word (lower case) that the rules declined: the rules' form when
// there is no list or the list knows it; else the first of `alternatives` (another spelling of
// the form) that the list knows; else the typed word when the list knows it; else the rules'
// form.
// `context` is handed to `alternatives` as it was given.
using FormAlternatives = std::optional<wxString> (*)(const void* context, std::wstring_view typed,
                                                     const wxString& declined,
                                                     FieldCaseCode caseCode,
                                                     const RussianWordList& list);
wxString CheckDeclinedForm(std::wstring_view typed, const wxString& declined,
                           FieldCaseCode caseCode, const RussianWordList* list,
                           FormAlternatives alternatives, const void* context = nullptr);

} // namespace varek::declension
