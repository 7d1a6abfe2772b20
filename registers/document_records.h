#pragma once
// A register's document as its windows reach it: the next number a document takes, its edited
// page stored back into its record, the stored page read back, and the record a register's
// page links to found for the card.

#include <cstdint>
#include <memory>

#include <wx/filefn.h>
#include <wx/string.h>

#include "platform/database.h"

namespace varek {

class TemplateDocument;

// The document's next number := the highest Number of its register's table + 1 (when the
// registers file exists); a missing table or an error is told and changes nothing.
void ComputeNextDocumentNumber(TemplateDocument& doc);
// Writes the edited text of the document's view into the record BOOKID = `recordId` of
// `table`; false (with a message) when the register file, the record or the write fails.
[[nodiscard]] bool StoreTextInRegister(TemplateDocument& doc, std::int32_t recordId,
                                       const wxString& table);
// Stores the edited text when the document is modified; false (with a message) when that
// failed: the document then stays modified.
[[nodiscard]] bool StoreTextInRegisterIfModified(TemplateDocument& doc);

// A stored document read back from its record.
struct StoredRecord {
    enum class Outcome {
        NoFile,     // there is no registers file
        Unreadable, // the file did not open (told)
        Found,      // `body` and `firstField` hold the record's
        Missing,    // no record of that id
        Failed,     // a database error (told)
    };
    Outcome outcome = Outcome::NoFile;
    wxString body;       // the page as stored ("Body")
    wxString firstField; // the first card field ("f1")
};
// Reads the record `recordId` of the register `table`, read-only.
StoredRecord ReadStoredRecord(const wxString& table, std::int32_t recordId);

// A record a register's page links to, as its windows (the card, the stored document) open it.
struct LinkedRecord {
    enum class Outcome {
        Found,      // `table` is the register's table holding the record
        FileFailed, // the registers file did not open (told, with the file and why)
        NotFound,   // no register of that title, or no record of that id in it
        ReadFailed, // the engine failed reading the register
    };
    Outcome outcome = Outcome::NotFound;
    wxString table;
    // For a card (OpenLinkedRecordCard) that found its record: the registers file, held open
    // to be written while the card is shown. Null otherwise.
    std::unique_ptr<SqliteDatabase> registers;
};
// Finds the record `recordId` of the register titled `title` (the title of the register's
// page), reading the registers file; nothing stays open.
LinkedRecord FindLinkedRecord(const wxString& title, std::int32_t recordId);
// The same for the record's card, which edits the record: the registers file is opened to be
// written and held in the result while the card is shown.
LinkedRecord OpenLinkedRecordCard(const wxString& title, std::int32_t recordId);

} // namespace varek
