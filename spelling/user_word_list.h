// UserWordList, the user's own words kept in "custom.dic".
#pragma once

#include <cstdint>
#include <set>

#include <wx/string.h>

namespace varek {

// The user's own words ("custom.dic"): an ordered set, stored as UTF-16LE without a byte-order
// mark: the count, then CR LF and each word, then a final CR LF; the empty set is an empty file.
inline constexpr std::uint64_t kUserWordListMaxSize = 16 * 1024 * 1024;

class UserWordList {
public:
    // Empty path: WorkFolders::GetUserDictionaryPath at each Load and Save.
    explicit UserWordList(const wxString& path = wxString());

    // Adds the file's words to the set; a missing or unreadable file adds nothing, and a file
    // that is refused (not a regular file, larger than kUserWordListMaxSize) is reported.
    void Load();
    // Rewrites the file (atomically) from the set and the words another program added to the
    // file since it was read here; false when it could not be written.
    [[nodiscard]] bool Save();
    // Lower-cases the word before the look-up.
    bool Contains(const wxString& word) const;
    // Stores the word lower-cased.
    void Add(const wxString& word);
    void Clear()
    {
        words.clear();
        loaded.clear();
    }
    bool IsEmpty() const { return words.empty(); }
    const std::set<wxString>& GetWords() const { return words; }
    // The file Load and Save use.
    wxString FilePath() const;

private:
    wxString path;
    std::set<wxString> words;
    std::set<wxString> loaded; // what the file held when it was last read or written here
};

} // namespace varek
