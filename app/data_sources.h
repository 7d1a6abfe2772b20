// The Data Sources dialog's folder texts and their saving, without the window.
#pragma once

#include <array>
#include <vector>

#include <wx/string.h>

namespace varek {

class WorkFolders;

// The Data Sources dialog without its window: the twelve folder texts, the folders derived
// from a work folder, saving and the change test.

// Folder groups in dialog order.
enum FolderGroup { kWorkspace, kTemplates, kDatabases, kRegisters, kSnippets, kPictures };
inline constexpr int kFolderGroupCount = 6;

struct FolderTexts {
    std::array<wxString, kFolderGroupCount> local;
    std::array<wxString, kFolderGroupCount> network;
};

FolderTexts ReadFolderTexts(const WorkFolders& folders);

// A folder text as saved: trailing blanks, then '\', then '/', then blanks removed, '\'
// written as '/', and one '/' appended to a non-empty result.
wxString NormalizeFolder(const wxString& text);

// The six folders of a work folder: the work folder itself (normalised), then its
// "Templates/", "Databases/", "Registers/", "Snippets/" and "Pictures/".
std::array<wxString, kFolderGroupCount> DeriveFolders(const wxString& workFolder);

// The upper-case texts the change test compares: local and network workspace, templates,
// databases, registers and snippets, then the network snippets once more.
std::vector<wxString> TakePathsSnapshot(const FolderTexts& texts);
// After saving: the saved local workspace against the first entry, the dialog's texts against
// the others. Pictures take no part.
bool AnyFolderChanged(const std::vector<wxString>& snapshot, const WorkFolders& folders,
                      const FolderTexts& texts);

// Saves "changeRestFolders", the twelve folder values (normalised) into the settings and into
// `folders`, "type_of_source" ("network" or ""), and makes the chosen set current. An empty
// network workspace makes the local set current whatever was chosen.
void SaveFolders(WorkFolders& folders, const FolderTexts& texts, bool changePaths, bool network);

} // namespace varek
