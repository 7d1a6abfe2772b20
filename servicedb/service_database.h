// The one door to the service database ("serv.mdb"): every part of the program that reads or
// writes its tables opens it here, so that a file that is missing, locked by another program or
// damaged is told to the user once, in the same words, wherever it is first needed.
#pragma once

#include <functional>
#include <memory>

#include <wx/string.h>

namespace varek {

class DatabaseError;
class SqliteDatabase;

enum class ServiceAccess { Read, Write };

// The service database at `path`, opened and its schema read (a damaged file fails only on its
// first read); none when it is missing, locked or damaged. The trouble is told once per file
// and kind of trouble (CannotOpenDatabaseMessage, as an error) until the file opens again. An empty
// path names no service database: none, and nothing told. A file found locked by another
// program is not waited for again: until ForgetServiceDatabaseTroubles it is none at once.
std::unique_ptr<SqliteDatabase> OpenServiceDatabase(const wxString& path,
                                                    ServiceAccess access = ServiceAccess::Read);

// Opens the service database and hands it to `use`; false when it could not be opened, or when
// `use` met a locked, damaged or unreadable file (told once, as above). Any other DatabaseError
// of `use` (a table or a column missing) is the caller's: it is thrown on.
bool UseServiceDatabase(const wxString& path, ServiceAccess access,
                        const std::function<void(SqliteDatabase&)>& use);

// Tells the trouble of the service database at `path` unless one of its kind was told already.
void TellServiceDatabaseTrouble(const wxString& path, const wxString& reason, int engineCode);

// Tells `error`, met reading or writing the service database at `path`, as above when it is the
// file's own trouble (locked, damaged, read-only, unreadable) and returns true; false for any
// other error (a table or a column missing), which is the caller's.
bool TellServiceDatabaseError(const wxString& path, const DatabaseError& error);

// Whether `error` is the file's own trouble (locked, damaged, read-only, unreadable), as
// against a table or a column missing.
bool IsServiceFileTrouble(const DatabaseError& error);

// Forgets which troubles were told and which files were found locked, so that the next is tried
// and told again (a new work folder, the user's own retry).
void ForgetServiceDatabaseTroubles();

// The service database kept open for many short reads (the interview's first names): opened
// through the door on its first use, dropped for good when the file fails (told as above).
class ServiceDatabaseReader {
public:
    explicit ServiceDatabaseReader(wxString path);
    ~ServiceDatabaseReader();
    ServiceDatabaseReader(const ServiceDatabaseReader&) = delete;
    ServiceDatabaseReader& operator=(const ServiceDatabaseReader&) = delete;

    // Hands the open database to `use`; false when it cannot be opened or read. Other
    // DatabaseErrors of `use` are thrown on, as by UseServiceDatabase.
    bool Use(const std::function<void(SqliteDatabase&)>& use);

private:
    wxString path;
    std::unique_ptr<SqliteDatabase> db;
    bool failed = false;
};

} // namespace varek
