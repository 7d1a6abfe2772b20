// The register's table made with its indexes, the reader of its last record or count, and the
// numbered addition retried while another program holds the file.

#include "registers/register_table_reader.h"

#include <optional>
#include <random>
#include <thread>

#include <wx/filefn.h>

#include "core/work_folders.h"
#include "registers/register_numbers.h"
#include "registers/registers_check.h"
#include "registers/registers_file.h"

namespace varek {

RegisterTableReader::RegisterTableReader(const wxString& table, const wxString& orderField,
                                         RegisterQuery query)
    : tableName(table)
{
    Run(orderField, query, wxString(), {});
}

RegisterTableReader::RegisterTableReader(const wxString& table, const wxString& orderField,
                                         RegisterQuery query, double firstDate, double lastDate)
    : tableName(table)
{
    Run(orderField, query, "\"Date\" >= ? AND \"Date\" <= ?", {firstDate, lastDate});
}

RegisterTableReader::~RegisterTableReader()
{
    recordset.reset();
    if (database) {
        database->Close();
    }
}

void RegisterTableReader::Run(const wxString& orderField, RegisterQuery query,
                              const wxString& where, const DbParams& params)
{
    path = RegistersFilePath();
    if (!wxFileExists(path)) {
        return;
    }
    database = std::make_unique<SqliteDatabase>();
    if (!database->Open(path, SqliteDatabase::OpenMode::ReadOnly)) {
        database.reset();
        return;
    }
    try {
        // The table and the order field come from documents and dialogs: both must name what
        // the register holds, and are quoted.
        const auto field = database->FindField(tableName, orderField);
        if (!field) {
            database->Close();
            return;
        }
        const wxString table = QuoteIdentifier(*database->FindTable(tableName));
        const wxString filter = where.empty() ? wxString() : " WHERE " + where;
        if (query == RegisterQuery::LastRecord) {
            // Only the last record in that order is wanted: an index on the field finds it
            // without reading the others.
            recordset = database->OpenRecordset("SELECT * FROM " + table + filter + " ORDER BY " +
                                                    QuoteIdentifier(*field) + " DESC LIMIT 1",
                                                params);
            result = ReadLastRecord();
        } else if (query == RegisterQuery::Count) {
            result = static_cast<int>(
                database->QueryValue("SELECT count(*) FROM " + table + filter, params).AsLong());
        }
    } catch (const DatabaseError&) {
        result = 0;
        recordset.reset();
        database->Close();
    }
}

int RegisterTableReader::ReadLastRecord()
{
    if (!recordset || recordset->IsEmpty()) {
        return 0;
    }
    recordset->MoveFirst();
    const int number = static_cast<int>(recordset->GetLong(1));
    lastNumberText = recordset->GetText(2);
    return number;
}

bool CreateRegisterTable(SqliteDatabase& db, const wxString& name)
{
    if (db.TableExists(name)) {
        return false;
    }
    std::vector<FieldInfo> fields = {
        {"BookID", FieldType::Long, 0, true},    {"Number", FieldType::Long, 0, false},
        {"NumberS", FieldType::Text, 10, false}, {"Date", FieldType::Date, 0, false},
        {"Body", FieldType::Memo, 0, false},
    };
    for (int i = 1; i <= 28; ++i) {
        fields.push_back({wxString::Format("f%d", i), FieldType::Text, 255, false});
    }
    db.CreateTable(name, fields);
    EnsureRegisterIndexes(db, name);
    return true;
}

namespace {

struct RegisterIndex {
    const char* suffix;
    wxString columns;
};

std::vector<RegisterIndex> RegisterIndexes()
{
    return {
        {" by number", "(\"Number\")"},
        {" by date", "(\"Date\", \"Number\")"},
        // Only the records whose number is not a whole number, usually none: a store looks
        // for them to warn of them, and without this index that look-up reads every record.
        {" not numbered", wxString("(\"BookID\") WHERE ") + kNotWholeNumber},
    };
}

// The table the index `name` is on; none when there is no such index.
std::optional<wxString> TableOfIndex(SqliteDatabase& db, const wxString& name)
{
    const DbValue table = db.QueryValue(
        "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?", {DbValue(name)});
    return table.IsNull() ? std::nullopt : std::optional<wxString>(table.AsText());
}

void EnsureIndexesOf(SqliteDatabase& db, const wxString& stored, int depth)
{
    const wxString quoted = QuoteIdentifier(stored);
    for (const RegisterIndex& index : RegisterIndexes()) {
        const wxString name = stored + index.suffix;
        try {
            // An index of this name on another register was left there when that register
            // was renamed from this name: it goes to its own table under its own name, and
            // this register gets its index.
            const std::optional<wxString> owner = TableOfIndex(db, name);
            if (owner && *owner != stored && depth < 8 &&
                MissingRegisterColumns(db, *owner).empty()) {
                db.Execute("DROP INDEX " + QuoteIdentifier(name));
                EnsureIndexesOf(db, *owner, depth + 1);
            }
            db.Execute("CREATE INDEX IF NOT EXISTS " + QuoteIdentifier(name) + " ON " + quoted +
                       " " + index.columns);
        } catch (const DatabaseError&) {
            // A read-only file, or a table of another program that uses the index's name: the
            // register works without the index, only slower.
        }
    }
}

} // namespace

void EnsureRegisterIndexes(SqliteDatabase& db, const wxString& table)
{
    if (const std::optional<wxString> stored = db.FindTable(table)) {
        EnsureIndexesOf(db, *stored, 0);
    }
}

void MoveRegisterIndexes(SqliteDatabase& db, const wxString& oldName, const wxString& newName)
{
    const std::optional<wxString> stored = db.FindTable(newName);
    if (!stored) {
        return;
    }
    for (const RegisterIndex& index : RegisterIndexes()) {
        const wxString name = oldName + index.suffix;
        if (TableOfIndex(db, name) == stored) {
            db.Execute("DROP INDEX " + QuoteIdentifier(name));
        }
    }
    EnsureIndexesOf(db, *stored, 0);
}

namespace {

NumberedRecord AddNumberedRecordOnce(SqliteDatabase& db, const wxString& table,
                                     const std::vector<std::pair<wxString, DbValue>>& fields)
{
    Transaction transaction(db, SqliteDatabase::TransactionKind::Immediate);
    EnsureRegisterIndexes(db, table);
    auto rs = db.OpenTable(table, "0 = 1"); // no rows: only the field names are needed
    NumberedRecord record;
    const RegisterNumbering numbering = ReadRegisterNumbering(db, *db.FindTable(table));
    if (!numbering.next) {
        throw DatabaseError("The register \"" + table + "\" has no numbers left.");
    }
    record.number = *numbering.next;
    rs->AddNew();
    rs->SetValue("Number", record.number);
    rs->SetValue("NumberS", wxString::Format("%lld", static_cast<long long>(record.number)));
    for (const auto& [name, value] : fields) {
        rs->SetValue(name, value);
    }
    rs->Update();
    record.recordId = rs->GetLong(0);
    transaction.Commit();
    return record;
}

} // namespace

NumberedRecord AddNumberedRecord(SqliteDatabase& db, const wxString& table,
                                 const std::vector<std::pair<wxString, DbValue>>& fields,
                                 std::chrono::milliseconds patience)
{
    if (const wxString refusal = RefusalToWrite(db); !refusal.empty()) {
        throw DatabaseError(refusal);
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    std::minstd_rand jitter(static_cast<unsigned>(Clock::now().time_since_epoch().count()));
    for (;;) {
        try {
            return AddNumberedRecordOnce(db, table, fields);
        } catch (const DatabaseError& e) {
            // A busy file rolled the whole attempt back; anything else is final.
            if (!e.IsBusy() || Clock::now() >= deadline) {
                throw;
            }
        }
        // A short pause of varying length, so that the waiting programs do not retry in step.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + jitter() % 20));
    }
}

} // namespace varek
