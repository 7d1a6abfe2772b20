#include "editor/register_store.h"

#include "databases/db_reg.h"
#include "platform/database.h"
#include "platform/text_primitives.h"

namespace varek {

wxString RecordNumberText(const wxString& proposed, int number)
{
    const wxString text = TrimWhiteSpace(proposed);
    if (!text.empty() && LeadingInt(text) == number) {
        return text;
    }
    return wxString::Format("%d", number);
}

namespace {

void RemoveRecord(SqliteDatabase& db, const wxString& quotedTable, std::int64_t bookId)
{
    try {
        db.Execute("DELETE FROM " + quotedTable + " WHERE \"BookID\" = ?", {DbValue(bookId)});
    } catch (const DatabaseError&) {
        // The record may stay only when the file itself refuses every write; the caller
        // reports the failure that brought it here.
    }
}

} // namespace

StoreResult StoreInRegisterTable(const wxString& dbPath, const wxString& table,
                                 const RegisterEntry& entry, const RegisterCardRun& card,
                                 const wxString& body)
{
    StoreResult result;
    SqliteDatabase db;
    wxString error;
    if (!db.Open(dbPath, SqliteDatabase::OpenMode::ReadWrite, &error)) {
        result.error = "Can't open database.";
        return result;
    }
    const std::optional<wxString> stored = db.FindTable(table);
    if (!stored) {
        result.error = "The register \"" + table + "\" is not in the registers file.";
        return result;
    }
    const wxString quoted = QuoteIdentifier(*stored);

    std::vector<std::pair<wxString, DbValue>> fields;
    if (entry.date.IsValid()) {
        fields.emplace_back("Date", DbValue(entry.date.GetValue()));
    }
    const size_t count = std::min<size_t>(entry.cardFields.size(), 28);
    for (size_t i = 0; i < count; ++i) {
        fields.emplace_back(wxString::Format("f%zu", i + 1), DbValue(entry.cardFields[i]));
    }
    NumberedRecord record;
    try {
        record = AddNumberedRecord(db, *stored, fields);
    } catch (const DatabaseError& e) {
        result.error = e.what();
        return result;
    }
    result.bookId = record.bookId;
    result.number = record.number;
    try {
        const wxString numberText = RecordNumberText(entry.numberText, record.number);
        if (numberText != wxString::Format("%d", record.number)) {
            db.Execute("UPDATE " + quoted + " SET \"NumberS\" = ? WHERE \"BookID\" = ?",
                       {DbValue(numberText), DbValue(record.bookId)});
        }
        if (!card(db, *stored, record.bookId)) {
            RemoveRecord(db, quoted, record.bookId);
            result.outcome = StoreOutcome::Cancelled;
            return result;
        }
        if (db.Execute("UPDATE " + quoted + " SET \"Body\" = ? WHERE \"BookID\" = ?",
                       {DbValue(body), DbValue(record.bookId)}) != 1) {
            result.error = "The new record of the register was removed by another user.";
            return result;
        }
    } catch (const std::exception& e) {
        RemoveRecord(db, quoted, record.bookId);
        result.error = e.what();
        return result;
    }
    result.outcome = StoreOutcome::Stored;
    return result;
}

} // namespace varek
