// The one door to the service database ("serv.mdb"): every part of the program that reads or
// writes its tables opens it here, so that a file that is missing, locked by another program or
// damaged is told to the user once, in the same words, wherever it is first needed.
#pragma once

#include <functional>
#include <memory>

#include <wx/string.h>

namespace varek {

class SqliteDatabase;

enum class ServiceAccess { Read, Write };

// The service database at `path`, opened and its schema read (a damaged file fails only on its
// first read); none when it is missing, locked or damaged. The trouble is told once per file
// and kind of trouble (CannotOpenDatabaseMessage, as an error) until the file opens again. An empty
// path names no service database: none, and nothing told.
std::unique_ptr<SqliteDatabase> OpenServiceDatabase(const wxString& path,
                                                    ServiceAccess access = ServiceAccess::Read);

// Opens the service database and hands it to `use`; false when it could not be opened, or when
// `use` met a locked, damaged or unreadable file (told once, as above). Any other DatabaseError
// of `use` (a table or a column missing) is the caller's: it is thrown on.
bool UseServiceDatabase(const wxString& path, ServiceAccess access,
                        const std::function<void(SqliteDatabase&)>& use);

// Tells the trouble of the service database at `path` unless one of its kind was told already.
void TellServiceDatabaseTrouble(const wxString& path, const wxString& reason, int engineCode);

// Forgets which troubles were told, so that the next is told again (a new work folder).
void ForgetServiceDatabaseTroubles();

} // namespace varek
