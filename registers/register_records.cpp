// A register's record read back, edited and deleted for its card, each write after the check
// of the registers file and inside its own transaction.

#include "registers/register_records.h"

#include "platform/database.h"
#include "registers/register_numbers.h"
#include "registers/registers_check.h"

namespace varek {

namespace {

const wxString kRecordColumn = "\"BookID\" = ?";

} // namespace

std::unique_ptr<Recordset> ReadRegisterRecord(SqliteDatabase& db, const wxString& table,
                                              std::int64_t recordId)
{
    std::unique_ptr<Recordset> rs = db.OpenTable(table, kRecordColumn, {recordId});
    if (rs->IsEmpty()) {
        throw DatabaseError("The record of this document was not found.");
    }
    rs->MoveFirst();
    return rs;
}

std::size_t RegisterTextLimit(SqliteDatabase& db, const wxString& table, const wxString& column)
{
    for (const FieldInfo& field : db.GetFields(table)) {
        if (SameName(field.name, column)) {
            return field.type == FieldType::Text ? static_cast<std::size_t>(field.size) : 0;
        }
    }
    return 0;
}

wxString EditRegisterRecord(SqliteDatabase& db, const wxString& table, std::int64_t recordId,
                            const RecordEdit& edit)
{
    if (wxString refusal = RefusalToWrite(db); !refusal.empty()) {
        return refusal;
    }
    // Immediate: the check that a new number is free and its writing are one step.
    Transaction transaction(db, SqliteDatabase::TransactionKind::Immediate);
    std::unique_ptr<Recordset> rs = ReadRegisterRecord(db, table, recordId);
    if (edit.number) {
        const auto& [number, text] = *edit.number;
        if (number != 0 && number != rs->GetLong("Number")) {
            if (const auto holder =
                    FindNumberHolder(db, table, number, recordId, NumberLookUp::EveryRecord)) {
                return TakenNumberMessage(table, number, *holder,
                                          ReadRegisterNumbering(db, table).next);
            }
        }
    }
    rs->Edit();
    if (edit.number) {
        rs->SetValue("NumberS", edit.number->second);
        rs->SetValue("Number", edit.number->first);
    }
    if (edit.date) {
        rs->SetValue("Date", *edit.date);
    }
    for (const auto& [column, text] : edit.texts) {
        rs->SetValue(column, text);
    }
    rs->Update();
    transaction.Commit();
    return {};
}

void DeleteRegisterRecord(SqliteDatabase& db, const wxString& table, std::int64_t recordId)
{
    if (const wxString refusal = RefusalToWrite(db); !refusal.empty()) {
        throw DatabaseError(refusal);
    }
    Transaction transaction(db);
    db.Execute("DELETE FROM " + QuoteIdentifier(table) + " WHERE " + kRecordColumn, {recordId});
    transaction.Commit();
}

} // namespace varek
