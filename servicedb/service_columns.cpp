#include "servicedb/service_columns.h"

#include "platform/database.h"

namespace varek {

void RequireColumns(SqliteDatabase& db, const wxString& table,
                    std::initializer_list<const char*> columns)
{
    if (!db.TableExists(table)) {
        throw DatabaseError("The table " + table + " is missing.");
    }
    for (const char* column : columns) {
        if (!db.FindField(table, column)) {
            throw DatabaseError("The table " + table + " has no column " + column + ".");
        }
    }
}

bool HasColumn(SqliteDatabase& db, const wxString& table, const wxString& column)
{
    return db.FindField(table, column).has_value();
}

} // namespace varek
