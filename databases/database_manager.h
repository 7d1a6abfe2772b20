// DatabaseManager, the user databases of "tables.mdb" and their fields and records, without
// windows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "databases/record_list.h"
#include "platform/database.h"

namespace varek {

// The text field the Database Manager makes: Text(255), not required, empty text allowed,
// no default value.
FieldInfo MakeManagerTextField(const wxString& name);

// The data side of the Database Manager: its own connection to "tables.mdb", the user
// databases (tables) and their fields, and the records of one table listed by one column.
//
// Every operation that can fail shows its failure (through ShowMessage) and reports it with
// its result, leaving the file as it was: "Wrong name" for a name the system does not accept,
// otherwise the database's description. Names typed by the user are trimmed, checked with the
// system's name rule (digits allowed in a new name, refused in a renaming) and reach SQL only
// resolved against the schema and quoted.
class DatabaseManager {
public:
    // Opens the file shared and read-write when it exists: a missing file means no database
    // and no message; a file that does not open shows "Can't open the database." with the file and why.
    explicit DatabaseManager(const wxString& tablesPath);

    bool HasDatabase() const { return db.IsOpen(); }
    SqliteDatabase& GetDatabase() { return db; }

    // The user databases, in creation order ("MSys..." tables are the engine's).
    std::vector<wxString> GetDatabaseNames();
    // The fields of a database from column 1 on (column 0 is the record id).
    std::vector<wxString> GetFieldNames(const wxString& table);

    // A new database: "uuid" (auto-increment) and the text field "id". Returns the name as
    // stored, empty on failure.
    wxString CreateDatabase(const wxString& name);
    wxString CreateField(const wxString& table, const wxString& name);
    wxString RenameDatabase(const wxString& table, const wxString& newName);
    wxString RenameField(const wxString& table, const wxString& field, const wxString& newName);
    // The last field after the record id is never deleted (false, nothing shown).
    bool DeleteField(const wxString& table, const wxString& field);
    bool DeleteDatabase(const wxString& table);

    // --- the record list
    // Opens the records of `table`, sorted (without regard to case) by `sortField`, or by
    // column 1 when that is empty or not a field of the table; fills the record array.
    // Failures show `failureMessage` when given, else the database's description.
    bool OpenRecords(const wxString& table, const wxString& sortField,
                     const wxString& failureMessage = {});
    void CloseRecords();
    bool IsRecordsetOpen() const { return recordset != nullptr; }
    Recordset* GetRecordset() { return recordset.get(); }
    const wxString& GetTable() const { return table; }
    int GetSortColumn() const { return sortColumn; }
    const wxString& GetSortField() const { return sortField; }
    const RecordArray& GetRecords() const { return records; }
    // Reads the records again (what the record editor wrote included).
    bool ReloadRecords();

    // A new, empty record, stored at once; the recordset stands on it. Its id, -1 on failure.
    std::int64_t AddRecord();
    // Moves the recordset to the record of `id`; false when it is not there.
    bool FindRecordPosition(std::int64_t id);
    // Deletes the record of `id`; false (nothing shown) when it is not there.
    bool DeleteRecord(std::int64_t id);

private:
    void FillRecords();

    SqliteDatabase db;
    std::unique_ptr<Recordset> recordset;
    wxString table;
    wxString sortField;
    int sortColumn = 1;
    bool sortColumnIsBinary = false;
    RecordArray records;
};

} // namespace varek
