// Which tables of "tables.mdb" are the user's databases, their names, and the one way the
// interview and the dialog editor reach their fields, records and links.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "core/user_tables_opener.h"
#include "platform/database.h"

namespace varek {

class TemplateDocument;

// Whether a table of "tables.mdb" is one of the user's databases. Names beginning with "MSys",
// compared with letter case, are the engine's own tables and the link table "MSysl"; a name
// beginning "msys" in other letter case is the user's.
bool IsUserDatabaseName(const wxString& table);

// The user's databases of `db` (see IsUserDatabaseName), in creation order.
std::vector<wxString> GetUserDatabaseNames(SqliteDatabase& db);

// Opens "tables.mdb" of the current databases folder shared and read-write for an open
// template: a missing file gives none and no message; a file that does not open shows "Can't
// open the database." with the file and why. The program installs it as core's door.
class UserTablesFromWorkFolder final : public UserTablesOpener {
public:
    std::unique_ptr<SqliteDatabase> Open() const override;
};

// One record of a user's table: its fields (column 0 is the record id) and their texts, none
// where the value is null.
struct UserRecord {
    std::vector<wxString> fields;
    std::vector<std::optional<wxString>> values;
    // The column of the field named `name` (letter case ignored), -1 when there is none.
    int Find(const wxString& name) const;
};

// A value to store in a record: the field named `name` gets `value`. A name that is no field
// of the table, given a link, stores the link instead (a linked record of `satellite`, a
// table name less trailing digits, in the link column `column`).
struct UserRecordEntry {
    struct Link {
        wxString satellite;
        int column = 0;
        std::int64_t linkedId = -1;
    };
    wxString name;
    wxString value;
    std::optional<Link> link;
};

// The user's tables of the open template's "tables.mdb", as the interview and the dialog
// editor read and write them. No connection at all reads as no tables. Reads that meet a damaged
// or unreadable table answer "none"; writes throw DatabaseError for the caller to show.
class UserTables {
public:
    explicit UserTables(SqliteDatabase* db) : db(db) {}
    // The connection the document holds, none when it has none.
    static UserTables Of(const TemplateDocument* doc);

    bool IsOpen() const;
    // Whether a table of the name less trailing blanks and trailing digits (never its first
    // character) exists.
    bool HasTableLessTrailingDigits(const wxString& name) const;
    // The stored name of the table `name` (letter case ignored), none when there is none.
    std::optional<wxString> FindTable(const wxString& name) const;
    // The fields of the table `table` from column 0 on, none when it is missing or unreadable.
    std::optional<std::vector<wxString>> FieldNames(const wxString& table) const;
    bool HasField(const wxString& table, const wxString& field) const;

    // The record of `table` whose id (column 0) is `id`; none when the id is under 1 or not
    // found. Throws DatabaseError when the table cannot be read.
    std::optional<UserRecord> ReadRecord(const wxString& table, std::int64_t id) const;
    // Writes `text` into column 1 of the record `id`, in one transaction; false (nothing
    // written) when the record is not there or has no column after its id.
    bool WriteFirstField(const wxString& table, std::int64_t id, const wxString& text);
    // Writes the entries into the record `id` in one transaction: each named like a field
    // after the id sets it, each named like no field and given a link stores that link. False
    // (nothing written) when the record is not there.
    bool WriteRecord(const wxString& table, std::int64_t id,
                     const std::vector<UserRecordEntry>& entries);

    // The linked record of `owner`'s record `ownerId` in `satellite`'s link column `column`;
    // none without the satellite's table, a link, or on a read failure.
    std::optional<std::int64_t> ReadLink(const wxString& owner, const wxString& satellite,
                                         std::int64_t ownerId, int column) const;
    // Stores the link; a database without the satellite's table or the link table keeps none.
    void WriteLink(const wxString& owner, const wxString& satellite, std::int64_t ownerId,
                   int column, std::int64_t linkedId);

private:
    SqliteDatabase* db;
};

} // namespace varek
