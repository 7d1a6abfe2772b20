#pragma once
// The registers file: its one name, where it is (the current registers folder) and how it is
// opened, and what a new registers folder is filled with from the master copy.

#include <wx/string.h>

#include "core/registers_folder_filler.h"
#include "platform/database.h"

// The registers: the lists of stored documents, one SQLite table each in the registers file
// (kRegistersFileName, in the registers folder the user chose). This library is the only door
// to that file: every statement on it is here. It knows where the file is and opens it, checks
// it before the run's first write (registers_check.h), numbers the records, stores a finished
// document as a new record and its edits back into that record, reads, edits and deletes a
// record for its card, reads a stored document back, counts and lists a register's records for
// the register's page (the query and each row's values; the page's HTML is the renderer's) and
// adds, renames, drops and checks the tables. It knows the template model (core) and nothing
// above it: the windows and the renderer call it, and it reaches the user only through core's
// doors and ShowMessage.

namespace varek {

// The name the registers file keeps in every registers folder.
inline constexpr const char* kRegistersFileName = "archives.mdb";

// The registers file of the current registers folder (g_WorkFolders).
wxString RegistersFilePath();
// The registers file of the registers folder `folder` (ending in '/').
wxString RegistersFileIn(const wxString& folder);
bool RegistersFileExists();

// Opens the current registers file; never creates it unless `mode` says so. False (with the
// engine's `error` and `engineCode`) when it cannot be opened.
bool OpenRegistersFile(SqliteDatabase& db, SqliteDatabase::OpenMode mode, wxString* error = nullptr,
                       int* engineCode = nullptr);
// Opens the registers file at `path` as OpenRegistersFile does: as the program's own file,
// whose writes carry its marks (SqliteDatabase::MarkWritesOfOwnFile). Every open of a registers
// file goes through here.
bool OpenRegistersFileAt(SqliteDatabase& db, const wxString& path, SqliteDatabase::OpenMode mode,
                         wxString* error = nullptr, int* engineCode = nullptr);

// What a new registers folder starts with, from the master copy: the registers file (a folder
// without it is reported), the register library beside it and the registers' templates. The
// program installs it at start-up.
class RegistersFromMasterCopy final : public RegistersFolderFiller {
public:
    void Fill(const wxString& masterFolder, const wxString& folder,
              std::vector<wxString>& missing) const override;
};

} // namespace varek
