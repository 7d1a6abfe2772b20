// The names of the user's databases among the tables of "tables.mdb".
#include "databases/user_tables.h"

namespace varek {

bool IsUserDatabaseName(const wxString& table)
{
    return !table.StartsWith("MSys");
}

std::vector<wxString> GetUserDatabaseNames(SqliteDatabase& db)
{
    std::vector<wxString> names;
    for (const wxString& table : db.GetTableNames()) {
        if (IsUserDatabaseName(table)) {
            names.push_back(table);
        }
    }
    return names;
}

} // namespace varek
