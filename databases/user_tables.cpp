// The names of the user's databases among the tables of "tables.mdb", and the interview's way
// to their records.
#include "databases/user_tables.h"

#include <memory>

#include "core/template_document.h"
#include "core/work_folders.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "servicedb/record_links.h"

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

std::unique_ptr<SqliteDatabase> UserTablesFromWorkFolder::Open() const
{
    const wxString file = g_WorkFolders.GetTablesDbPath();
    if (!FileExists(file)) {
        return nullptr;
    }
    auto db = std::make_unique<SqliteDatabase>();
    wxString reason;
    int code = 0;
    if (!db->Open(file, SqliteDatabase::OpenMode::ReadWrite, &reason, &code)) {
        ShowMessage(CannotOpenDatabaseMessage(file, reason, code), MessageKind::Error);
        return nullptr;
    }
    return db;
}

int UserRecord::Find(const wxString& name) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (SameName(fields[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

// Moves `rs` to the record whose column 0 is `id`; false when the id is under 1 or not found.
bool MoveToUserRecord(Recordset& rs, std::int64_t id)
{
    if (id < 1 || rs.IsEmpty()) {
        return false;
    }
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetLong(0) == id) {
            return true;
        }
    }
    return false;
}

} // namespace

UserTables UserTables::Of(const TemplateDocument* doc)
{
    return UserTables(doc != nullptr ? doc->GetDatabase() : nullptr);
}

bool UserTables::IsOpen() const
{
    return db != nullptr && db->IsOpen();
}

bool UserTables::HasTableLessTrailingDigits(const wxString& name) const
{
    return TableExistsLessTrailingDigits(db, name);
}

std::optional<wxString> UserTables::FindTable(const wxString& name) const
{
    if (!IsOpen()) {
        return std::nullopt;
    }
    try {
        return db->FindTable(name);
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

std::optional<std::vector<wxString>> UserTables::FieldNames(const wxString& table) const
{
    if (!IsOpen()) {
        return std::nullopt;
    }
    try {
        const std::optional<wxString> stored = db->FindTable(table);
        if (!stored) {
            return std::nullopt;
        }
        std::vector<wxString> names;
        for (const FieldInfo& field : db->GetFields(*stored)) {
            names.push_back(field.name);
        }
        return names;
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

bool UserTables::HasField(const wxString& table, const wxString& field) const
{
    if (!IsOpen()) {
        return false;
    }
    try {
        return db->FindTable(table) && db->FindField(table, field);
    } catch (const DatabaseError&) {
        return false;
    }
}

std::optional<UserRecord> UserTables::ReadRecord(const wxString& table, std::int64_t id) const
{
    if (!IsOpen()) {
        return std::nullopt;
    }
    const std::unique_ptr<Recordset> rs = db->OpenTable(table);
    if (!MoveToUserRecord(*rs, id)) {
        return std::nullopt;
    }
    UserRecord record;
    for (int i = 0; i < rs->GetFieldCount(); ++i) {
        record.fields.push_back(rs->GetFieldName(i));
        record.values.push_back(rs->GetValue(i).IsNull() ? std::nullopt
                                                         : std::optional(rs->GetText(i)));
    }
    return record;
}

bool UserTables::WriteFirstField(const wxString& table, std::int64_t id, const wxString& text)
{
    if (!IsOpen()) {
        return false;
    }
    Transaction transaction(*db);
    const std::unique_ptr<Recordset> rs = db->OpenTable(table);
    if (!MoveToUserRecord(*rs, id) || rs->GetFieldCount() <= 1) {
        return false;
    }
    rs->Edit();
    rs->SetValue(1, text);
    rs->Update();
    transaction.Commit();
    return true;
}

bool UserTables::WriteRecord(const wxString& table, std::int64_t id,
                             const std::vector<UserRecordEntry>& entries)
{
    if (!IsOpen()) {
        return false;
    }
    Transaction transaction(*db);
    const std::unique_ptr<Recordset> rs = db->OpenTable(table);
    if (!MoveToUserRecord(*rs, id)) {
        return false;
    }
    for (const UserRecordEntry& entry : entries) {
        const int field = rs->FindField(entry.name);
        if (field > 0) {
            rs->Edit();
            rs->SetValue(field, entry.value);
            rs->Update();
        } else if (field < 0 && entry.link) {
            WriteLink(table, entry.link->satellite, id, entry.link->column, entry.link->linkedId);
        }
    }
    transaction.Commit();
    return true;
}

std::optional<std::int64_t> UserTables::ReadLink(const wxString& owner, const wxString& satellite,
                                                 std::int64_t ownerId, int column) const
{
    if (!HasTableLessTrailingDigits(satellite) || !FindTable(satellite)) {
        return std::nullopt;
    }
    try {
        return ReadRecordLink(*db, owner, satellite, ownerId, column);
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

void UserTables::WriteLink(const wxString& owner, const wxString& satellite, std::int64_t ownerId,
                           int column, std::int64_t linkedId)
{
    if (!HasTableLessTrailingDigits(satellite) || !FindTable(satellite)) {
        return;
    }
    try {
        WriteRecordLink(*db, owner, satellite, ownerId, column, linkedId);
    } catch (const DatabaseError&) {
        // A database without the link table keeps no links.
    }
}

} // namespace varek
