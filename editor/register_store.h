#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/string.h>

#include "platform/ole_date.h"

namespace varek {

class SqliteDatabase;

// What a finished document puts into a new record of its register before the card opens:
// its number text, its date and the card fields f1, f2, ... (as CleanCardValue leaves them).
struct RegisterEntry {
    wxString numberText;
    OleDateTime date;
    std::vector<wxString> cardFields; // at most 28
};

enum class StoreOutcome {
    Stored,    // the record holds the document
    Cancelled, // the card was not accepted: the record is gone again
    Failed,    // the register could not be opened or written: nothing stays
};

struct StoreResult {
    StoreOutcome outcome = StoreOutcome::Failed;
    std::int64_t bookId = 0;
    int number = 0;
    wxString error; // for Failed: what to tell the user
};

// The card of the new record, run after the record is committed (no transaction or statement
// is open while it shows); true when the user accepted it. It may write the record's fields.
using RegisterCardRun =
    std::function<bool(SqliteDatabase& db, const wxString& table, std::int64_t bookId)>;

// Stores a document in the register `table` of the registers file `dbPath`: the record is
// added and numbered in one short transaction (the highest number + 1, safe against other
// programs storing at the same time), the card runs, and on acceptance `body` (the document's
// page) is written into the record. A cancelled card, or any error after the record was
// added, removes the record again. The register's name is resolved against the file's tables.
StoreResult StoreInRegisterTable(const wxString& dbPath, const wxString& table,
                                 const RegisterEntry& entry, const RegisterCardRun& card,
                                 const wxString& body);

// The number text a new record keeps: the document's own text when it names the number the
// register gave ("007" for 7), else that number.
wxString RecordNumberText(const wxString& proposed, int number);

} // namespace varek
