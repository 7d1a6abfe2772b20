// The register's table made with its indexes, the reader of its last record or count, and
// records written many at once.

#include "registers/register_table_reader.h"

#include <optional>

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
    Run(orderField, query, kInRegisterPeriod, {firstDate, lastDate});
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
    if (!OpenRegistersFileAt(*database, path, SqliteDatabase::OpenMode::ReadOnly)) {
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
            try {
                result = static_cast<int>(
                    database->QueryValue("SELECT count(*) FROM " + table + filter, params)
                        .AsLong());
            } catch (const DatabaseError& e) {
                if (e.Trouble() != DbTrouble::Damaged) {
                    throw;
                }
                result = static_cast<int>(
                    database
                        ->QueryValue("SELECT count(*) FROM " + table + " NOT INDEXED" + filter,
                                     params)
                        .AsLong());
            }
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

wxString RegisterRecordInsert(const wxString& table, size_t cardFields)
{
    wxString columns = "\"Number\", \"NumberS\", \"Date\", \"Body\"";
    wxString marks = "?, ?, ?, ?";
    for (size_t i = 1; i <= cardFields; ++i) {
        columns += ", " + QuoteIdentifier(wxString::Format("f%zu", i));
        marks += ", ?";
    }
    return "INSERT INTO " + QuoteIdentifier(table) + " (" + columns + ") VALUES (" + marks + ")";
}

void AddRegisterRecords(SqliteDatabase& db, const wxString& table, int count,
                        const std::function<RegisterRecordValues(int)>& record)
{
    if (const wxString refusal = RefusalToWrite(db); !refusal.empty()) {
        throw DatabaseError(refusal);
    }
    const std::optional<wxString> stored = db.FindTable(table);
    if (!stored) {
        throw DatabaseError("The register \"" + table + "\" is not in the registers file \"" +
                            db.GetPath() + "\".");
    }
    Transaction transaction(db);
    wxString statement;
    size_t statementFields = 0;
    DbParams params;
    for (int i = 0; i < count; ++i) {
        const RegisterRecordValues values = record(i);
        if (statement.empty() || values.cardFields.size() != statementFields) {
            statementFields = values.cardFields.size();
            statement = RegisterRecordInsert(*stored, statementFields);
        }
        params.clear();
        params.emplace_back(values.number);
        params.emplace_back(values.numberText);
        params.emplace_back(values.date);
        params.emplace_back(values.body);
        for (const wxString& field : values.cardFields) {
            params.emplace_back(field);
        }
        db.Execute(statement, params);
    }
    transaction.Commit();
}

} // namespace varek
