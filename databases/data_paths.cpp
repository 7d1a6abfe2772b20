/*
 * Probes how a database file can be opened and words the results for the data files dialog.
 * CheckAccess and AccessText pair up through FileAccess, and the two path globals start empty.
 */
#include "databases/data_paths.h"

#include "platform/database.h"
#include "platform/paths.h"

namespace varek {

wxString g_PathDb;
wxString g_PathRegisters;

FileAccess CheckAccess(const wxString& path)
{
    if (path.empty() || !FileExists(path)) {
        return FileAccess::None;
    }
    // Read-write has to be tried first: a file that passes this trial would normally pass the
    // read-only one too, so in the other order ReadWrite would hardly ever be reported.
    if (OpensAndReads(path, SqliteDatabase::OpenMode::ReadWrite)) {
        return FileAccess::ReadWrite;
    }
    if (OpensAndReads(path, SqliteDatabase::OpenMode::ReadOnly)) {
        return FileAccess::ReadOnly;
    }
    return FileAccess::None;
}

wxString AccessText(FileAccess access)
{
    switch (access) {
    case FileAccess::ReadWrite:
        return "Read and write";
    case FileAccess::ReadOnly:
        return "Only Read";
    case FileAccess::None:
        break;
    }
    return "No Access";
}

wxString MissingDataFilesMessage(bool databaseExists, bool registersFileExists)
{
    if (databaseExists && registersFileExists) {
        return {};
    }
    if (databaseExists) {
        return "This file of Registry does not exist.";
    }
    if (registersFileExists) {
        return "This file Databases does not exist.";
    }
    return "These filse of Registry and Databases do not exist.";
}

} // namespace varek
