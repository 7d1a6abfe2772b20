// The register page's source: the checks of the name, the file, the table and its fields in
// turn, the statement built from the shown columns, and the rows read in pages.

#include "registers/register_source.h"

#include <algorithm>
#include <optional>

#include <wx/filename.h>

#include "registers/register_numbers.h"
#include "registers/registers_check.h"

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
    if (!db.Open(file, SqliteDatabase::OpenMode::ReadOnly, &problem)) {
        if (problem.empty()) {
            problem = "Cannot open " + file + ".";
        }
        return Status::NoRegisters;
    }
    note = db.RecoveryNote();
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
    const wxString from =
        " FROM " + QuoteIdentifier(*found) + " WHERE \"Date\" >= ? AND \"Date\" <= ?";
    period = {firstDay, lastDay};
    rowsQuery = "SELECT " + shown + from + order;
    try {
        expectedRows = static_cast<long>(db.QueryValue("SELECT count(*)" + from, period).AsLong());
    } catch (const DatabaseError& e) {
        return Unreadable(e);
    }
    return Status::Ready;
}

void RegisterTableSource::ReadRows(
    size_t first, size_t count, const std::function<void(const std::vector<DbValue>&)>& row) const
{
    SqliteDatabase db;
    if (!db.Open(file, SqliteDatabase::OpenMode::ReadOnly)) {
        throw DatabaseError("the registers cannot be opened");
    }
    wxString query = rowsQuery;
    DbParams params = period;
    if (first > 0 || count != SIZE_MAX) {
        // A limit of -1 is none.
        query += " LIMIT ? OFFSET ?";
        params.emplace_back(count == SIZE_MAX ? std::int64_t{-1}
                                              : static_cast<std::int64_t>(count));
        params.emplace_back(static_cast<std::int64_t>(first));
    }
    db.ForEachRow(query, params, row);
}

} // namespace varek
