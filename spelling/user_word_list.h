#pragma once

#include <set>

#include <wx/string.h>

namespace varek {

// The user's own words ("custom.dic"): an ordered set, stored as UTF-16LE without a byte-order
// mark: the count, then CR LF and each word, then a final CR LF; the empty set is an empty file.
class UserWordList {
public:
    // Empty path: CWorkFolders::GetUserDictionaryPath at each Load and Save.
    explicit UserWordList(const wxString& path = wxString());

    // Adds the file's words to the set; a missing or unreadable file adds nothing.
    void Load();
    // Rewrites the file from the set (atomically); false when it could not be written.
    [[nodiscard]] bool Save() const;
    // Lower-cases the word before the look-up.
    bool Contains(const wxString& word) const;
    // Stores the word lower-cased.
    void Add(const wxString& word);
    void Clear() { words.clear(); }
    bool IsEmpty() const { return words.empty(); }
    const std::set<wxString>& GetWords() const { return words; }
    // The file Load and Save use.
    wxString FilePath() const;

private:

    wxString path;
    std::set<wxString> words;
};

} // namespace varek
