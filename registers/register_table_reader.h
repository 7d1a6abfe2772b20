#pragma once
// A register table's layout and indexes, the last record or the count read from a register, and
// records written many at once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "platform/database.h"

namespace varek {

// The records of a period (from ?, to ?) of a register. A record whose date is no day number
// (none, or a text or bytes another program stored) falls in no period: it is in every one, its
// date as it is. Texts and bytes sort after every number, so each part reads the date index.
inline constexpr const char* kInRegisterPeriod =
    "(\"Date\" >= ? AND \"Date\" <= ?) OR \"Date\" IS NULL OR \"Date\" >= ''";

// What a RegisterTableReader reads: the last record in the order of `orderField` (its column 1
// as the result, its column 2 as the last-number text: with "Number", the highest number and
// its NumberS), or the number of records, of the whole table or of a period.
enum class RegisterQuery : short { LastRecord = 1, Count = 2 };

// Reads one register table of the registers file (of the current registers folder) in its
// constructor.
// A missing file, table or field, or any database error, gives 0 and an empty text, silently.
class RegisterTableReader {
public:
    RegisterTableReader(const wxString& table, const wxString& orderField, RegisterQuery query);
    // The count over a period: the records whose "Date" (an OLE day number) lies between the two
    // dates, both included, and those of no day (kInRegisterPeriod). A damaged index of the
    // dates is no damaged record: they are counted without it.
    RegisterTableReader(const wxString& table, const wxString& orderField, RegisterQuery query,
                        double firstDate, double lastDate);
    virtual ~RegisterTableReader();
    RegisterTableReader(const RegisterTableReader&) = delete;
    RegisterTableReader& operator=(const RegisterTableReader&) = delete;

    int GetResult() const { return result; }
    const wxString& GetLastNumberText() const { return lastNumberText; }

    // The last record's reading over the open recordset; returns the number.
    int ReadLastRecord();

private:
    void Run(const wxString& orderField, RegisterQuery query, const wxString& where,
             const DbParams& params);

    wxString lastNumberText;
    int result = 0;
    std::unique_ptr<Recordset> recordset;
    wxString tableName;
    wxString path;
    std::unique_ptr<SqliteDatabase> database;
};

// Creates the table of a register in `db` with the register layout: "BookID" (auto-increment),
// "Number", "NumberS" (text 10), "Date", "Body" (memo), "f1" to "f28" (text 255). An existing
// table of that name is left as it is (false).
// The table also gets the indexes of EnsureRegisterIndexes.
bool CreateRegisterTable(SqliteDatabase& db, const wxString& name);

// Adds the indexes that the register's look-ups use, where they are missing: one on "Number"
// (the next number), one on "Date" then "Number" (a period's records, in date order) and one
// of the records whose number is not a whole number (the store's warning of them). A
// file that refuses them (read-only, a name already taken) keeps working without them.
void EnsureRegisterIndexes(SqliteDatabase& db, const wxString& table);

// After the register `oldName` (its stored name) was renamed `newName`: its indexes, named
// after the old name, take the new one, so that a new register of the old name gets its own.
// Throws DatabaseError.
void MoveRegisterIndexes(SqliteDatabase& db, const wxString& oldName, const wxString& newName);

// How long a store keeps trying while other programs hold the register: a few seconds, then
// the user is told which file is held.
inline constexpr std::chrono::milliseconds kNumberingPatience{5000};

// A whole record of the register layout as a register filled at once keeps it (a register
// brought in from elsewhere, a sample register): its number and number text, its date (an OLE
// day number), its page and its first card fields.
struct RegisterRecordValues {
    std::int64_t number = 0;
    wxString numberText;
    double date = 0;
    wxString body;
    std::vector<wxString> cardFields; // "f1", "f2", ...
};

// The statement that writes one such record with `cardFields` card fields into the register
// `table` (its stored name): a '?' for "Number", "NumberS", "Date", "Body", then "f1" on, in
// that order.
wxString RegisterRecordInsert(const wxString& table, size_t cardFields);

// Writes `count` records into the register `table` (its stored name), record i (from 0) as
// `record(i)` gives it, all in one transaction. A damaged file takes none. Throws
// DatabaseError, with nothing written.
void AddRegisterRecords(SqliteDatabase& db, const wxString& table, int count,
                        const std::function<RegisterRecordValues(int)>& record);

} // namespace varek
