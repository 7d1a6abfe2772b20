#pragma once
// The source of a register's table on its page: the statement that reads a period's records in
// the register's order, its parameters and how many rows it gives, and the rows read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <wx/string.h>

#include "core/model_codes.h"
#include "platform/database.h"

namespace varek {

// Where the rows of a register's table on a page come from: the registers file, the statement
// that reads the shown columns of the period's records in the register's order, its
// parameters, and how many rows it gives. Only the columns the page shows are read, by their
// place in the register's layout: the id, "NumberS", "Date", and the field after "Body" of
// each shown variable from the third on; a place the table lacks reads as empty.
class RegisterTableSource {
public:
    enum class Status {
        Ready,
        NoName,      // the document names no register
        NoRegisters, // no registers file, or it cannot be opened or is damaged (Problem() says
                     // why)
        NoTable,     // no such table, a template that is no register, or the table unreadable
    };

    // A shown column: the variable it shows and the place of its value in a row read (the
    // date, variable 1, is read from place 2 whatever its place says).
    struct Column {
        int variable = 0;
        size_t place = 0;
    };

    // Looks the register `name` (leading blanks left out) up in the registers file `file`,
    // opened read-only, for a template of `type`; `shownVariables` are the variables the page
    // shows, in order, and `firstDay`, `lastDay` the period. The checks run in this order:
    // the name, the file, the table, the template's type, the table's fields, the count.
    Status Open(const wxString& file, const wxString& name, TemplateType type,
                const std::vector<int>& shownVariables, double firstDay, double lastDay);

    // Reads `count` rows from row `first` on (all of them by default) from the registers file,
    // read-only, handing each row's values, in the order of Columns() after the id, to `row`.
    // A record whose bytes are damaged is left out and the others read on where the file allows:
    // `unreadable` is handed the id of each such record, once, where the rows met it, and the
    // file is known damaged from then on (nothing is stored into it). Throws DatabaseError when
    // the rows cannot be read at all.
    void ReadRows(size_t first, size_t count,
                  const std::function<void(const std::vector<DbValue>&)>& row,
                  const std::function<void(std::int64_t recordId)>& unreadable = {}) const;

    // What to tell about the record `recordId` that could not be read, and what to do.
    static wxString UnreadableRecordNote(std::int64_t recordId);

    const wxString& File() const { return file; }
    const wxString& RowsQuery() const { return rowsQuery; }
    const DbParams& Period() const { return period; }
    long ExpectedRows() const { return expectedRows; }
    const std::vector<Column>& Columns() const { return columns; }
    // Why the registers file that is there could not be opened; empty when there is none.
    const wxString& Problem() const { return problem; }
    // What the reader must know about what it reads (the file's RecoveryNote), or empty.
    const wxString& Note() const { return note; }

private:
    // The status of a read of the file that failed with `error` (Problem() says why when the
    // file is damaged).
    Status Unreadable(const DatabaseError& error);

    // The ids of the records found unreadable, in a file that had a damaged record: the
    // scan of its records for them, and the rows read with them left out.
    void FindUnreadable(SqliteDatabase& db) const;
    // Adds to the note the records whose date is no day number, named by their id.
    void NameUndatedRecords(SqliteDatabase& db, const wxString& idColumn);
    void ReadRowsLeavingOut(SqliteDatabase& db, size_t first, size_t count, bool useIndexes,
                            const std::function<void(const std::vector<DbValue>&)>& row) const;

    wxString file;
    wxString rowsQuery;
    wxString shownColumns; // the SELECT's columns
    wxString table;        // quoted
    wxString order;        // " ORDER BY …"
    mutable std::vector<std::int64_t> unreadableIds;
    DbParams period;
    long expectedRows = 0;
    std::vector<Column> columns;
    wxString problem;
    wxString note;
};

} // namespace varek
