// Which tables of "tables.mdb" are the user's databases, and their names.
#pragma once

#include <vector>

#include <wx/string.h>

#include "platform/database.h"

namespace varek {

// Whether a table of "tables.mdb" is one of the user's databases. Names beginning with "MSys",
// compared with letter case, are the engine's own tables and the link table "MSysl"; a name
// beginning "msys" in other letter case is the user's.
bool IsUserDatabaseName(const wxString& table);

// The user's databases of `db` (see IsUserDatabaseName), in creation order.
std::vector<wxString> GetUserDatabaseNames(SqliteDatabase& db);

} // namespace varek
