// The check of a service table's columns by name, shared by the tables' readers.
#pragma once

#include <initializer_list>

#include <wx/string.h>

namespace varek {

class SqliteDatabase;

// Throws DatabaseError naming the table, or the first of `columns` it lacks, when the table
// is missing or lacks one: a row is never read from the wrong column.
void RequireColumns(SqliteDatabase& db, const wxString& table,
                    std::initializer_list<const char*> columns);
// Whether the table has the column (names compare without regard to case).
bool HasColumn(SqliteDatabase& db, const wxString& table, const wxString& column);

} // namespace varek
