// The record links of the user's databases ("MSysl" of "tables.mdb"): a record of one table
// (owner, its id) linked to records of another table (satellite), one link column per linked
// variable. The link columns are known by their place in the row (the first is column 3), as
// the file has always kept them.
#pragma once

#include <cstdint>
#include <optional>

#include <wx/string.h>

namespace varek {

class SqliteDatabase;

// The linked record's id in the link column at `column`; none when the row, the column or the
// table is missing, or the link is empty. Throws DatabaseError when the table cannot be read.
std::optional<std::int64_t> ReadRecordLink(SqliteDatabase& db, const wxString& owner,
                                           const wxString& satellite, std::int64_t ownerId,
                                           int column);
// Writes the link, adding the owner's row when it has none; false when the table or the column
// is missing. Throws DatabaseError when the table cannot be written.
bool WriteRecordLink(SqliteDatabase& db, const wxString& owner, const wxString& satellite,
                     std::int64_t ownerId, int column, std::int64_t linkedId);

} // namespace varek
