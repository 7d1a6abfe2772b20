// The legal forms' abbreviations of the service database ("abbr" of "serv.mdb") and the full
// forms they stand for.
#pragma once

#include <optional>

#include <wx/string.h>

namespace varek {

class SqliteDatabase;

// The full form of the abbreviation, as typed in the table; none when it is not there.
// Throws DatabaseError when the table or a column is missing or cannot be read.
std::optional<wxString> ReadFullForm(SqliteDatabase& serv, const wxString& abbreviation);

} // namespace varek
