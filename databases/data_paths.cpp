#include "databases/data_paths.h"

#include "platform/database.h"
#include "platform/paths.h"

namespace varek {

namespace {

bool OpensAndReads(const wxString& path, SqliteDatabase::OpenMode mode)
{
    SqliteDatabase db;
    if (!db.Open(path, mode)) {
        return false;
    }
    try {
        db.QueryValue("SELECT count(*) FROM sqlite_master");
        // SQLite quietly falls back to read-only for a file it may not write.
        return mode == SqliteDatabase::OpenMode::ReadOnly || !db.IsReadOnly();
    } catch (const DatabaseError&) {
        return false;
    }
}

} // namespace

FileAccess CheckAccess(const wxString& path)
{
    if (path.empty() || !FileExists(path)) {
        return FileAccess::None;
    }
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
        return "Read only";
    case FileAccess::None:
        break;
    }
    return "No Access";
}

wxString MissingDataFilesMessage(bool databaseExists, bool registerExists)
{
    if (databaseExists && registerExists) {
        return {};
    }
    if (databaseExists) {
        return "The registers file does not exist.";
    }
    if (registerExists) {
        return "The database file does not exist.";
    }
    return "Neither the registers file nor the database file exists.";
}

} // namespace varek
