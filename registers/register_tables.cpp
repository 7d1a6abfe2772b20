// Adding, renaming and removing a register's table: the registers file opened for the change,
// checked before it is written, and the change and what goes beside it committed together.

#include "registers/register_tables.h"

#include <wx/filefn.h>

#include "platform/database.h"
#include "registers/register_numbers.h"
#include "registers/register_table_reader.h"
#include "registers/registers_check.h"
#include "registers/registers_file.h"

namespace varek {

namespace {

void SetError(wxString* error, const wxString& text)
{
    if (error) {
        *error = text;
    }
}

// Opens the registers file for a change of its tables; false (with the reason) when it does not
// open or must not be written.
bool OpenForChange(SqliteDatabase& db, const wxString& dbPath, bool create, wxString* error)
{
    wxString reason;
    int code = 0;
    if (!OpenRegistersFileAt(db, dbPath,
                             create ? SqliteDatabase::OpenMode::Create
                                    : SqliteDatabase::OpenMode::ReadWrite,
                             &reason, &code)) {
        SetError(error, DescribeRegisterOpenFailure(dbPath, reason, code));
        return false;
    }
    if (const wxString refusal = RefusalToWrite(db); !refusal.empty()) {
        SetError(error, refusal);
        return false;
    }
    return true;
}

// Runs `change` and `beside` in one transaction of `db`; false with the reason when either
// fails (nothing then stays).
bool ChangeTogether(SqliteDatabase& db, const std::function<bool(wxString*)>& change,
                    const BesideTheTable& beside, wxString* error)
{
    try {
        Transaction transaction(db, SqliteDatabase::TransactionKind::Immediate);
        if (!change(error) || (beside && !beside(error))) {
            return false; // the transaction rolls the table's change back
        }
        transaction.Commit();
    } catch (const DatabaseError& e) {
        SetError(error, DescribeRegisterError(db.GetPath(), e));
        return false;
    }
    return true;
}

} // namespace

bool AddRegisterTable(const wxString& dbPath, const wxString& name, const BesideTheTable& beside,
                      wxString* error)
{
    SqliteDatabase db;
    if (!OpenForChange(db, dbPath, true, error)) {
        return false;
    }
    const auto add = [&](wxString* why) {
        if (CreateRegisterTable(db, name)) {
            return true;
        }
        // A table of that name that another program made is no register: every store into it
        // would fail.
        const wxString existing = db.FindTable(name).value_or(name);
        if (const auto missing = MissingRegisterColumns(db, existing); !missing.empty()) {
            SetError(why, NotARegisterMessage(dbPath, existing, missing));
            return false;
        }
        return true;
    };
    return ChangeTogether(db, add, beside, error);
}

bool RenameRegisterTable(const wxString& dbPath, const wxString& oldName, const wxString& newName,
                         const BesideTheTable& beside, wxString* error)
{
    SqliteDatabase db;
    if (!OpenForChange(db, dbPath, false, error)) {
        return false;
    }
    const auto rename = [&](wxString* why) {
        if (!SameName(oldName, newName) && db.TableExists(newName)) {
            SetError(why, "The register \"" + newName + "\" exists already.");
            return false;
        }
        const std::optional<wxString> stored = db.FindTable(oldName);
        if (stored && oldName != newName) {
            db.RenameTable(*stored, newName);
            MoveRegisterIndexes(db, *stored, newName);
        }
        return true;
    };
    return ChangeTogether(db, rename, beside, error);
}

bool RemoveRegisterTable(const wxString& dbPath, const wxString& name, const BesideTheTable& beside,
                         wxString* error)
{
    if (!wxFileExists(dbPath)) {
        return !beside || beside(error);
    }
    SqliteDatabase db;
    if (!OpenForChange(db, dbPath, false, error)) {
        return false;
    }
    const auto remove = [&](wxString*) {
        if (db.TableExists(name)) {
            db.DeleteTable(name);
        }
        return true;
    };
    return ChangeTogether(db, remove, beside, error);
}

} // namespace varek
