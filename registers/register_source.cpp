// The register page's source: the checks of the name, the file, the table and its fields in
// turn, the statement built from the shown columns, and the rows read in pages.

#include "registers/register_source.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <wx/filename.h>

#include "platform/side_files.h"
#include "registers/register_numbers.h"
#include "registers/register_table_reader.h"
#include "registers/registers_check.h"
#include "registers/registers_file.h"

namespace varek {

RegisterTableSource::Status RegisterTableSource::Unreadable(const DatabaseError& error)
{
    // A file whose read meets damage is checked and told as damaged; another failure of the
    // table leaves the page without it.
    problem = CheckAfterFailedRead(file, error);
    return problem.empty() ? Status::NoTable : Status::NoRegisters;
}

RegisterTableSource::Status RegisterTableSource::Open(const wxString& registersFile,
                                                      const wxString& name, TemplateType type,
                                                      const std::vector<int>& shownVariables,
                                                      double firstDay, double lastDay)
{
    wxString table = name;
    table.Trim(false);
    if (table.empty()) {
        return Status::NoName;
    }
    file = registersFile;
    problem.clear();
    note.clear();
    // No registers yet is no fault; anything else in the file's place that cannot be read is.
    if (!wxFileName::Exists(file, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW)) {
        return Status::NoRegisters;
    }
    SqliteDatabase db;
    if (!OpenRegistersFileAt(db, file, SqliteDatabase::OpenMode::ReadOnly, &problem)) {
        if (problem.empty()) {
            problem = "Cannot open " + file + ".";
        }
        return Status::NoRegisters;
    }
    // The check before the run's first write runs now, where no one waits for it.
    StartRegistersCheck(file);
    note = db.RecoveryNote();
    if (const wxString sideFiles = TakeSideFileNotes(file); !sideFiles.empty()) {
        note += (note.empty() ? "" : " ") + sideFiles;
    }
    std::optional<wxString> found;
    std::vector<FieldInfo> fields;
    try {
        found = db.FindTable(table);
        if (!found || !IsRegisterLike(type)) {
            return Status::NoTable;
        }
        fields = db.GetFields(*found);
    } catch (const DatabaseError& e) {
        return Unreadable(e);
    }

    const auto columnAt = [&fields](int place) {
        return place < static_cast<int>(fields.size())
                   ? QuoteIdentifier(fields[static_cast<size_t>(place)].name)
                   : wxString("NULL");
    };
    wxString shown = columnAt(0) + ", " + columnAt(2) + ", " + columnAt(3);
    size_t columnCount = 3;
    columns.clear();
    for (const int k : shownVariables) {
        Column column;
        column.variable = k;
        if (k == 0) {
            column.place = 1;
        } else if (k >= 2) {
            shown += ", " + columnAt(k + 3);
            column.place = columnCount++;
        }
        columns.push_back(column);
    }
    // A "Number" that another program declared as text keeps its numbers as texts: they are
    // ordered by the numbers they read (9 before 10), not by their letters.
    const bool numbersAsText = std::any_of(fields.begin(), fields.end(), [](const FieldInfo& f) {
        return SameName(f.name, "Number") && f.type == FieldType::Text;
    });
    const wxString number =
        numbersAsText ? NumberOfText() + ", \"Number\"" : wxString("\"Number\"");
    const wxString order = type == TemplateType::Register ? " ORDER BY \"Date\", " + number
                                                          : " ORDER BY " + number + ", \"Date\"";
    const wxString from = " FROM " + QuoteIdentifier(*found) + " WHERE " + kInRegisterPeriod;
    period = {firstDay, lastDay};
    rowsQuery = "SELECT " + shown + from + order;
    shownColumns = shown;
    this->table = QuoteIdentifier(*found);
    this->order = order;
    unreadableIds.clear();
    try {
        expectedRows = static_cast<long>(db.QueryValue("SELECT count(*)" + from, period).AsLong());
    } catch (const DatabaseError& e) {
        if (e.Trouble() != DbTrouble::Damaged) {
            return Unreadable(e);
        }
        // A damaged index is no damaged record: the records are counted without it, and the
        // rows read without it as they meet the damage.
        try {
            expectedRows =
                static_cast<long>(db.QueryValue("SELECT count(*) FROM " + this->table +
                                                    " NOT INDEXED WHERE " + kInRegisterPeriod,
                                                period)
                                      .AsLong());
        } catch (const DatabaseError&) {
            return Unreadable(e);
        }
        const wxString damaged = CheckAfterFailedRead(file, e);
        note += (note.empty() ? "" : " ") +
                (damaged.empty() ? DamagedFileMessage(file, e.Description()) : damaged);
    }
    NameUndatedRecords(db, columnAt(0));
    return Status::Ready;
}

void RegisterTableSource::NameUndatedRecords(SqliteDatabase& db, const wxString& idColumn)
{
    constexpr int kNamed = 10;
    wxString named;
    int count = 0;
    try {
        db.ForEachRow("SELECT " + idColumn + ", \"Date\" FROM " + table +
                          " WHERE \"Date\" IS NULL OR \"Date\" >= '' ORDER BY " + idColumn,
                      {}, [&](const std::vector<DbValue>& row) {
                          if (++count <= kNamed) {
                              named += (named.empty() ? "" : ", ") + row[0].AsText() + " (" +
                                       (row[1].IsNull() ? wxString("none")
                                                        : "\"" + row[1].AsText() + "\"") +
                                       ")";
                          }
                      });
    } catch (const DatabaseError&) {
        return; // the rows tell what cannot be read as they are read
    }
    if (count == 0) {
        return;
    }
    note += (note.empty() ? "" : " ") +
            wxString::Format("%d record%s of this register hold%s no date this program can read, "
                             "so %s listed in every period with the date as stored: ",
                             count, count == 1 ? "" : "s", count == 1 ? "s" : "",
                             count == 1 ? "it is" : "they are") +
            named + (count > kNamed ? wxString::Format(" and %d more", count - kNamed) : "") +
            ". Type their dates on their cards to put them in their periods.";
}

wxString RegisterTableSource::UnreadableRecordNote(std::int64_t recordId)
{
    return wxString::Format("Record %lld cannot be read: the registers file is damaged there. "
                            "The other records are shown; nothing more is stored into the file. "
                            "Restore it from a backup copy, or choose another registers folder "
                            "(Data Sources).",
                            static_cast<long long>(recordId));
}

namespace {

constexpr size_t kMostUnreadable = 500;

DbParams Limits(size_t first, size_t count)
{
    // A limit of -1 is none.
    return {DbValue(count == SIZE_MAX ? std::int64_t{-1} : static_cast<std::int64_t>(count)),
            DbValue(static_cast<std::int64_t>(first))};
}

} // namespace

void RegisterTableSource::FindUnreadable(SqliteDatabase& db) const
{
    // Every record in the order of its id, with the columns the page reads: a record whose
    // bytes cannot be read stops the scan after the last one read; the next id (read from the
    // table's tree, not the record) is that record, and the scan goes on after it.
    const wxString scan = "SELECT rowid, " + shownColumns + ", \"Number\" FROM " + table +
                          " WHERE rowid > ? ORDER BY rowid";
    std::int64_t last = std::numeric_limits<std::int64_t>::min();
    for (;;) {
        try {
            db.ForEachRow(scan, {DbValue(last)},
                          [&last](const std::vector<DbValue>& row) { last = row[0].AsLong(); });
            return;
        } catch (const DatabaseError& e) {
            if (e.Trouble() != DbTrouble::Damaged || unreadableIds.size() >= kMostUnreadable) {
                throw;
            }
        }
        const DbValue next =
            db.QueryValue("SELECT rowid FROM " + table + " WHERE rowid > ? ORDER BY rowid LIMIT 1",
                          {DbValue(last)});
        if (next.IsNull()) {
            return;
        }
        last = next.AsLong();
        if (std::find(unreadableIds.begin(), unreadableIds.end(), last) == unreadableIds.end()) {
            unreadableIds.push_back(last);
        }
    }
}

void RegisterTableSource::ReadRowsLeavingOut(
    SqliteDatabase& db, size_t first, size_t count, bool useIndexes,
    const std::function<void(const std::vector<DbValue>&)>& row) const
{
    // The records left out are tested first, by their id alone, so that their bytes are
    // never read.
    wxString query = "SELECT " + shownColumns + " FROM " + table +
                     (useIndexes ? "" : " NOT INDEXED") + " WHERE ";
    DbParams params;
    if (!unreadableIds.empty()) {
        query += "rowid NOT IN (";
        for (size_t i = 0; i < unreadableIds.size(); ++i) {
            query += i == 0 ? "?" : ", ?";
            params.emplace_back(unreadableIds[i]);
        }
        query += ") AND ";
    }
    query += wxString("(") + kInRegisterPeriod + ")" + order + " LIMIT ? OFFSET ?";
    params.insert(params.end(), period.begin(), period.end());
    const DbParams limits = Limits(first, count);
    params.insert(params.end(), limits.begin(), limits.end());
    db.ForEachRow(query, params, row);
}

void RegisterTableSource::ReadRows(
    size_t first, size_t count, const std::function<void(const std::vector<DbValue>&)>& row,
    const std::function<void(std::int64_t recordId)>& unreadable) const
{
    SqliteDatabase db;
    if (!OpenRegistersFileAt(db, file, SqliteDatabase::OpenMode::ReadOnly)) {
        throw DatabaseError("the registers cannot be opened");
    }
    size_t delivered = 0;
    const auto counted = [&](const std::vector<DbValue>& values) {
        ++delivered;
        row(values);
    };
    if (unreadableIds.empty()) {
        try {
            wxString query = rowsQuery;
            DbParams params = period;
            if (first > 0 || count != SIZE_MAX) {
                query += " LIMIT ? OFFSET ?";
                const DbParams limits = Limits(first, count);
                params.insert(params.end(), limits.begin(), limits.end());
            }
            db.ForEachRow(query, params, counted);
            return;
        } catch (const DatabaseError& e) {
            if (e.Trouble() != DbTrouble::Damaged) {
                throw;
            }
            // The rows read so far stand; the damaged records are found and left out, and the
            // rows go on after the last one read.
            const size_t known = unreadableIds.size();
            FindUnreadable(db);
            if (unreadableIds.size() == known) {
                // No record is damaged: a damaged index; the records are read without it.
                ReadRowsLeavingOut(db, first + delivered,
                                   count == SIZE_MAX ? SIZE_MAX : count - delivered, false,
                                   counted);
                NoteDamaged(file, e.Description());
                return;
            }
            NoteDamaged(file, e.Description());
            for (size_t i = known; i < unreadableIds.size(); ++i) {
                if (unreadable) {
                    unreadable(unreadableIds[i]);
                }
            }
        }
    }
    const size_t rest = count == SIZE_MAX ? SIZE_MAX : count - delivered;
    try {
        ReadRowsLeavingOut(db, first + delivered, rest, true, counted);
    } catch (const DatabaseError& e) {
        if (e.Trouble() != DbTrouble::Damaged) {
            throw;
        }
        ReadRowsLeavingOut(db, first + delivered, count == SIZE_MAX ? SIZE_MAX : count - delivered,
                           false, counted);
    }
}

} // namespace varek
