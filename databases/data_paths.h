#pragma once

#include <wx/string.h>

namespace varek {

// The two paths the data files dialog keeps for the run, empty until its OK stores one. The
// database files in use are always those of the work folders: nothing reads these.
extern wxString g_PathDb;
extern wxString g_PathRegisters;

enum class FileAccess { ReadWrite, ReadOnly, None };

// How the database file at `path` can be used: opened read-write and read (a test query, as
// the engine opens files lazily), else opened read-only and read, else not at all. A missing
// file or an empty path gives None, and is never created.
FileAccess CheckAccess(const wxString& path);

// "Read and write", "Only Read", "No Access".
wxString AccessText(FileAccess access);

// The message of the dialog's OK when a file is missing; empty when both exist.
wxString MissingDataFilesMessage(bool databaseExists, bool registersFileExists);

} // namespace varek
