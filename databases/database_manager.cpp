// The Database Manager's work on the user databases: databases and fields created, renamed and
// deleted, records listed, found and deleted.
#include "databases/database_manager.h"

#include "core/text_utils.h"
#include "databases/table_definition.h"
#include "databases/user_tables.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

namespace {

void ShowError(const DatabaseError& e)
{
    ShowMessage(e.Description(), MessageKind::Error);
}

wxString Trimmed(const wxString& text)
{
    // wxString::Trim works in place, hence the copy; the first call trims the right end,
    // Trim(false) the left.
    wxString result = text;
    return result.Trim().Trim(false);
}

// Creating and renaming share one frame: the new name is trimmed and checked before anything is
// touched, and a database error is shown and gives no name.
template <class Change>
wxString ChangeUnderName(const wxString& nameIn, bool noDigits, Change change)
{
    const wxString name = Trimmed(nameIn);
    // A refused name returns before `change` runs, so the record list stays open; once `change`
    // has started, the list is closed even if the database then fails.
    if (!IsValidVariableName(name, noDigits)) {
        return {};
    }
    try {
        // Only DatabaseError is turned into a message and an empty name; anything else thrown by
        // `change` passes on to the caller.
        return change(name);
    } catch (const DatabaseError& e) {
        ShowError(e);
        return {};
    }
}

} // namespace

FieldInfo MakeManagerTextField(const wxString& name)
{
    return {name, FieldType::Text, 255, false};
}

DatabaseManager::DatabaseManager(const wxString& tablesPath)
{
    if (!FileExists(tablesPath)) {
        return;
    }
    wxString reason;
    int code = 0;
    if (!db.Open(tablesPath, SqliteDatabase::OpenMode::ReadWrite, &reason, &code)) {
        ShowMessage(CannotOpenDatabaseMessage(tablesPath, reason, code), MessageKind::Error);
    }
}

std::vector<wxString> DatabaseManager::GetDatabaseNames()
{
    if (!HasDatabase()) {
        return {};
    }
    try {
        return GetUserDatabaseNames(db);
    } catch (const DatabaseError& e) {
        ShowError(e);
        return {};
    }
}

std::vector<wxString> DatabaseManager::GetFieldNames(const wxString& tableName)
{
    std::vector<wxString> names;
    if (!HasDatabase()) {
        return names;
    }
    try {
        const std::vector<FieldInfo> fields = db.GetFields(tableName);
        // Starting at 1 skips the record id: columns uuid, id, City give id, City. An empty field
        // list gives no names.
        for (size_t i = 1; i < fields.size(); ++i) {
            names.push_back(fields[i].name);
        }
    } catch (const DatabaseError& e) {
        ShowError(e);
    }
    return names;
}

wxString DatabaseManager::CreateDatabase(const wxString& nameIn)
{
    return ChangeUnderName(nameIn, false, [this](const wxString& name) {
        CloseRecords();
        // The auto-increment column has to come first, since AddRecord and FindRecordPosition read
        // the record id from column 0.
        db.CreateTable(name, {{"uuid", FieldType::Long, 0, true}, MakeManagerTextField("id")});
        table = name;
        return name;
    });
}

wxString DatabaseManager::CreateField(const wxString& tableName, const wxString& nameIn)
{
    return ChangeUnderName(nameIn, false, [&](const wxString& name) {
        CloseRecords();
        TableDefinition def(db);
        def.Open(tableName);
        def.CreateField(MakeManagerTextField(name));
        return name;
    });
}

wxString DatabaseManager::RenameDatabase(const wxString& tableName, const wxString& newNameIn)
{
    return ChangeUnderName(newNameIn, true, [&](const wxString& newName) {
        CloseRecords();
        TableDefinition def(db);
        def.Open(tableName);
        def.SetName(newName);
        // The remembered table follows the renaming only when it is the one renamed; GetTable()
        // would otherwise go on giving the old name.
        if (SameName(table, tableName)) {
            table = def.GetName();
        }
        return def.GetName();
    });
}

wxString DatabaseManager::RenameField(const wxString& tableName, const wxString& field,
                                      const wxString& newNameIn)
{
    return ChangeUnderName(newNameIn, true, [&](const wxString& newName) {
        CloseRecords();
        TableDefinition def(db);
        def.Open(tableName);
        // ChangeField can also refuse by returning false, without an exception; that becomes the
        // same empty name as any other failure, but no message is shown here.
        return def.ChangeField(field, newName, 0) ? newName : wxString();
    });
}

// The record list is closed before the field count is checked, so a refusal closes it too. With
// only uuid and id the count is 2 and nothing is deleted; with a third field the deletion goes
// ahead.
bool DatabaseManager::DeleteField(const wxString& tableName, const wxString& field)
{
    CloseRecords();
    try {
        TableDefinition def(db);
        def.Open(tableName);
        // A database keeps at least one field besides the record id (the dialog never offers
        // to delete it).
        if (def.GetFieldCount() <= 2) {
            return false;
        }
        def.DeleteField(field);
        return true;
    } catch (const DatabaseError& e) {
        ShowError(e);
        return false;
    }
}

bool DatabaseManager::DeleteDatabase(const wxString& tableName)
{
    CloseRecords();
    try {
        db.DeleteTable(tableName);
        return true;
    } catch (const DatabaseError& e) {
        ShowError(e);
        return false;
    }
}

// Recordset and array go together, so the array never lists rows of a recordset that is gone. The
// table name and the sort settings stay as they were until OpenRecords sets them again.
void DatabaseManager::CloseRecords()
{
    recordset.reset();
    records.Clear();
}

// Resets the sort state first, so a failure never leaves the previous table's sort field behind.
// The name is then replaced by the one TableDefinition reports, and the recordset is opened under
// that name.
bool DatabaseManager::OpenRecords(const wxString& tableName, const wxString& sortBy,
                                  const wxString& failureMessage)
{
    CloseRecords();
    table = tableName;
    sortColumn = 1;
    sortField.clear();
    sortColumnIsBinary = false;
    if (!HasDatabase()) {
        return false;
    }
    try {
        TableDefinition def(db);
        def.Open(tableName);
        table = def.GetName();
        const int found = sortBy.empty() ? -1 : def.FindField(sortBy);
        // FindField's result counts only above 0: a field that is not found and the record id in
        // column 0 both fall back to column 1.
        sortColumn = found > 0 ? found : 1;
        wxString orderBy;
        // A table with the record id alone has no column 1; it is opened without an order and the
        // sort field stays empty.
        if (sortColumn < def.GetFieldCount()) {
            const FieldInfo& info = def.GetFieldInfo(sortColumn);
            sortField = info.name;
            // A binary column gets no ORDER BY, as its bytes have no meaningful text order; the
            // flag goes on to RecordArray::Fill so that the column is treated apart there too.
            sortColumnIsBinary = info.type == FieldType::LongBinary;
            if (!sortColumnIsBinary) {
                orderBy =
                    QuoteIdentifier(info.name) + " COLLATE " + SqliteDatabase::kNoCaseCollation;
            }
        }
        recordset = db.OpenTable(table, {}, {}, orderBy);
    } catch (const DatabaseError& e) {
        // The caller's words, then the file and the cause, so the user knows what to mend.
        ShowMessage(failureMessage.empty()
                        ? e.Description()
                        : failureMessage + " The file \"" + db.GetPath() + "\": " + e.Description(),
                    MessageKind::Error);
        return false;
    }
    FillRecords();
    return true;
}

void DatabaseManager::FillRecords()
{
    records.Clear();
    if (recordset) {
        records.Fill(*recordset, sortColumn, sortColumnIsBinary);
    }
}

// Needs an open recordset. If reading again fails, the whole list is closed rather than left
// showing rows that may no longer match the table; the caller has to open it anew.
bool DatabaseManager::ReloadRecords()
{
    if (!recordset) {
        return false;
    }
    try {
        recordset->ReadAgain();
    } catch (const DatabaseError& e) {
        ShowError(e);
        CloseRecords();
        return false;
    }
    FillRecords();
    return true;
}

std::int64_t DatabaseManager::AddRecord()
{
    if (!recordset) {
        return -1;
    }
    try {
        recordset->AddNew();
        recordset->Update();
        // The id is read only after Update, when the new row has been stored and its
        // auto-increment value exists. The record array is not refilled here, so the row is
        // missing from GetRecords() until ReloadRecords.
        return recordset->GetLong(0);
    } catch (const DatabaseError& e) {
        // Drops the pending new record, so that the recordset is not left in the middle of an
        // addition.
        recordset->CancelUpdate();
        ShowError(e);
        return -1;
    }
}

bool DatabaseManager::FindRecordPosition(std::int64_t id)
{
    if (!recordset || recordset->IsEmpty()) {
        return false;
    }
    // A plain walk from the first record, so the cost grows with the table. On a match the
    // recordset stays on that row, which DeleteRecord relies on; without one it ends past the last
    // record.
    for (recordset->MoveFirst(); !recordset->IsEOF(); recordset->MoveNext()) {
        if (recordset->GetLong(0) == id) {
            return true;
        }
    }
    return false;
}

bool DatabaseManager::DeleteRecord(std::int64_t id)
{
    if (!FindRecordPosition(id)) {
        return false;
    }
    try {
        recordset->Delete();
    } catch (const DatabaseError& e) {
        ShowError(e);
        return false;
    }
    // The array is rebuilt from the recordset as it stands, without reading the table again; after
    // a failed deletion it is left untouched.
    FillRecords();
    return true;
}

} // namespace varek
