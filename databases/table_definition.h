// TableDefinition, one table's name and fields, names resolved without regard to case.
#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

#include "platform/database.h"

namespace varek {

// The definition of one table of a database: its name and its fields, read from the schema
// when first asked for. Names given to it are resolved against the schema without regard to
// case; failures are thrown as DatabaseError.
class TableDefinition {
public:
    explicit TableDefinition(SqliteDatabase& db) : db(db) {}

    // Takes the table of that name; DatabaseError when there is none.
    void Open(const wxString& name);
    bool IsOpen() const { return !name.empty(); }
    const wxString& GetName() const { return name; }

    int GetFieldCount();
    const FieldInfo& GetFieldInfo(int index); // DatabaseError when out of range
    // Index of the field of that name, -1 when there is none.
    int FindField(const wxString& fieldName);

    void SetName(const wxString& newName);
    void CreateField(const FieldInfo& field);
    void DeleteField(const wxString& fieldName);

    // what 0 renames the field to `value`; what 1 would set its type, which a field already
    // in a table cannot change ("Invalid operation."); other values change nothing. A database
    // error is shown (its description) and gives false.
    bool ChangeField(const wxString& fieldName, const wxString& value, int what);

private:
    void LoadFields();

    SqliteDatabase& db;
    wxString name;
    std::optional<std::vector<FieldInfo>> fields;
};

} // namespace varek
