// The template library's tree of folders and templates, its file, and the flat list of its
// entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek {

// Kind codes of a library item; the code is also the item's image index in the tree.
enum LibraryKind : int {
    kLibraryFolder = 0,     // closed folder
    kLibraryOpenFolder = 3, // folder that has received children
    kLibraryTemplate = 6,
    kLibraryRegister = 9,
};
// Another code library files store for a register; read as kLibraryRegister.
inline constexpr int kLibraryRegisterStoredAlso = 10;

inline bool IsLibraryFolder(int kind)
{
    return kind == kLibraryFolder || kind == kLibraryOpenFolder;
}

// The kind a code read from a file stands for: 3, 6 and 9 stay, 10 is a register, anything
// else is a closed folder.
int LibraryKindFromFile(int code);

// One item of a library tree. The tree control mirrors this model.
struct LibraryItem {
    wxString label;
    int kind = kLibraryFolder;
    wxString folderText; // empty: the library's own folder; relative: below it; absolute
    wxString extraText;  // carried along; the program writes it empty
    std::vector<LibraryItem> children;
};

struct LibraryTree {
    std::vector<LibraryItem> items;
};

// Limits of the reader: files are shared between users and may be damaged or hostile.
inline constexpr std::size_t kLibraryMaxDepth = 64;
inline constexpr std::size_t kLibraryMaxItems = 1000000;
inline constexpr std::size_t kLibraryMaxLabel = 1024;
// A file larger than this is refused before it is read: it bounds what a hostile file can
// make the reader hold (a library of 100 000 templates takes about 7 MB).
inline constexpr std::uint64_t kLibraryMaxFileSize = 64 * 1024 * 1024;
// Labels edited in the tree and register names are at most this long.
inline constexpr std::size_t kLibraryLabelLimit = 64;

// The library file: the top level, then the handle of the selected item. Handles are a
// running counter from 1 in the order the records are written; `selected` names the item by
// its position in that order (0: none).
std::string StoreLibrary(const LibraryTree& tree, int selected = 0);

// Reads a library file. All or nothing: a damaged or hostile file (counts past its bytes,
// nesting deeper than kLibraryMaxDepth, a label that is not a file title) leaves `tree` empty
// and gives false with the reason in `error`. Bytes after the top level are never read.
bool LoadLibrary(std::string_view bytes, LibraryTree& tree, wxString* error = nullptr);

// The file on disk. Reading never opens the file for writing. Storing replaces the file
// atomically and only when it exists (a missing library is never created here); false
// (with the reason) when the file is missing or cannot be written.
bool ReadLibraryFile(const wxString& path, LibraryTree& tree, wxString* error = nullptr);
bool WriteLibraryFile(const wxString& path, const LibraryTree& tree, wxString* error = nullptr);
// Creates a new library file holding the empty tree; false when it exists or fails.
bool CreateLibraryFile(const wxString& path, wxString* error = nullptr);

// Two programs may keep one library open: before a save, the items the other one added since
// `base` was read (what is in `theirs` but not in `base`) are added to `ours`, under the same
// folder where `ours` still has it and at the top level where it does not. Items are matched
// by label and kind (folder, template or register) level by level. Returns how many were
// added (a subtree counts once).
std::size_t MergeNewLibraryItems(const LibraryTree& base, const LibraryTree& theirs,
                                 LibraryTree& ours);

// A label as a file title: not empty, not "." or "..", no '/' or '\'.
bool IsSafeLabel(const wxString& label);

// The library name of a file name: every ".ltr" and ".LTR" removed.
wxString LibraryNameOfFile(const wxString& fileName);

// --- the flat list of every template of every library

struct LibraryEntry {
    wxString name;
    wxString folder; // absolute folder of the template, ending with '/'
    wxString extraText;
    wxString library;
};

// The templates of one library file, depth first, with the folder texts as read.
std::vector<LibraryEntry> ReadLibraryEntries(const LibraryTree& tree, const wxString& library);

// Appends the entries of one library whose folder is `libraryFolder` (ending with '/'):
// folder texts become absolute folders; a name already in `list` (exact comparison) is
// skipped, so the library read first wins.
void AppendLibraryEntries(std::vector<LibraryEntry>& list, const std::vector<LibraryEntry>& read,
                          const wxString& libraryFolder);

// The names that contain `search` without regard to case (all when empty), sorted, and the
// count text "%d of %d" (shown, all).
struct FilteredEntries {
    std::vector<wxString> names;
    wxString countText;
};
FilteredEntries FilterLibraryEntries(const std::vector<LibraryEntry>& list, const wxString& search);

} // namespace varek
