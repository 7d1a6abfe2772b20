#include "servicedb/service_columns.h"

#include <algorithm>
#include <vector>

#include "platform/database.h"

namespace varek {

void RequireColumns(SqliteDatabase& db, const wxString& table,
                    std::initializer_list<const char*> columns)
{
    if (!db.TableExists(table)) {
        throw DatabaseError("The table " + table + " is missing.");
    }
    // The table's columns are read once: each look-up by name would read them again.
    const std::vector<FieldInfo> fields = db.GetFields(table);
    for (const char* column : columns) {
        const bool present = std::any_of(fields.begin(), fields.end(), [&](const FieldInfo& f) {
            return SameName(f.name, column);
        });
        if (!present) {
            throw DatabaseError("The table " + table + " has no column " + column + ".");
        }
    }
}

bool HasColumn(SqliteDatabase& db, const wxString& table, const wxString& column)
{
    return db.FindField(table, column).has_value();
}

} // namespace varek
