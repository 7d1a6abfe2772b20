#pragma once
// The records of a register as its card reads and edits them: one record read back whole, the
// card's edit written into it (a changed number checked against the others), the record
// deleted. Each works on the registers file or on the card's pending record in memory alike.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace varek {

class Recordset;
class SqliteDatabase;

// The record `recordId` of the register table `table`, every column, read-only. Throws
// DatabaseError, also when there is no such record.
std::unique_ptr<Recordset> ReadRegisterRecord(SqliteDatabase& db, const wxString& table,
                                              std::int64_t recordId);

// The most characters the text column `column` of `table` keeps; 0 for no limit (or no such
// text column). Throws DatabaseError.
std::size_t RegisterTextLimit(SqliteDatabase& db, const wxString& table, const wxString& column);

// What a card's OK writes into its record: only what is given changes.
struct RecordEdit {
    // The number and its text ("NumberS"); a number of 0 is no number.
    std::optional<std::pair<std::int64_t, wxString>> number;
    std::optional<double> date;                       // OLE day number
    std::vector<std::pair<wxString, wxString>> texts; // column, text
};

// Writes `edit` into the record `recordId` of `table` in one transaction that holds the file
// from the check of a changed number to the write. Empty when written; otherwise the refusal
// to tell (a changed number another record holds, naming that record; a damaged registers
// file), with nothing written. Throws DatabaseError.
wxString EditRegisterRecord(SqliteDatabase& db, const wxString& table, std::int64_t recordId,
                            const RecordEdit& edit);

// Deletes the record `recordId` of `table`, only that one. Throws DatabaseError (its
// description the words to tell when the registers file is damaged).
void DeleteRegisterRecord(SqliteDatabase& db, const wxString& table, std::int64_t recordId);

} // namespace varek
