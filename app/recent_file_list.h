// RecentFileList, the last 15 opened files kept in the settings store.
#pragma once

#include <vector>

#include <wx/string.h>

namespace varek {

// The list of the last 15 opened files, newest first, kept as "File1" to "File15" under the
// key "Software\Vareksoft\Varekdocs\Recent File List" of the settings store (the document
// reads "File1" to reopen the last document at start).
class RecentFileList {
public:
    static constexpr size_t kSize = 15;
    static const wxString kKey;

    void Load();
    // Writes the entries and removes the values of the places left empty.
    void Save() const;
    // Puts `path` first; an entry of the same path moves up instead of being repeated.
    void Add(const wxString& path);
    void Remove(const wxString& path);
    const std::vector<wxString>& GetFiles() const { return files; }

private:
    std::vector<wxString> files;
};

} // namespace varek
