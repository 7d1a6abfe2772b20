// The first names of the service database ("names" of "serv.mdb"), each with its gender code
// (1 female, 2 male, 3 unisex), kept in capitals.
#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

namespace varek {

class ServiceDatabaseReader;
class SqliteDatabase;

struct FirstNameRecord {
    wxString name;
    int gender = 0;
};

// Every row, in table order. Throws DatabaseError when the table or a column is missing or
// cannot be read.
std::vector<FirstNameRecord> ReadFirstNameRecords(SqliteDatabase& serv);
// The gender code of the name, typed as the table keeps it; none when it is not there.
std::optional<int> ReadFirstNameGender(SqliteDatabase& serv, const wxString& name);
// The same through a kept service database: 0 when the name is not there, or the file or its
// table cannot be read (the file's trouble told once by the door).
int LookUpFirstNameGender(ServiceDatabaseReader& serv, const wxString& name);

enum class FirstNameWrite { AlreadyThere, Changed, Added };
// Gives the name this gender code, adding it when it is missing.
FirstNameWrite WriteFirstNameGender(SqliteDatabase& serv, const wxString& name, int gender);

} // namespace varek
