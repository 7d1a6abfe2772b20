#pragma once

#include <wx/string.h>

// g_PathDb and g_PathRegisters: the two data files the paths dialog keeps.
#include "core/globals.h"
#include "registers/registers_file.h"

namespace varek {

enum class FileAccess { ReadWrite, ReadOnly, None };

// How the database file at `path` can be used: opened read-write and read (a test query, as
// the engine opens files lazily), else opened read-only and read, else not at all. A missing
// file or an empty path gives None.
FileAccess CheckAccess(const wxString& path);

// "Read and write", "Only Read", "No Access".
wxString AccessText(FileAccess access);

// The message of the paths dialog's OK when a file is missing; empty when both exist.
wxString MissingDataFilesMessage(bool databaseExists, bool registerExists);

} // namespace varek
