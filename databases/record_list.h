// RecordArray, the listed records of a user database with their names and sorted column.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "platform/database.h"

namespace varek {

// One listed record of a user database: its id (column 0), its first text (column 1, the
// record's name wherever a record is named) and the text of the column it is sorted by.
struct RecordEntry {
    std::int64_t id = 0;
    wxString firstText;
    wxString sortText;
};

// A line of the record list: the sort text, and the record's id as item data.
struct RecordLine {
    wxString text;
    std::int64_t id = 0;
};

// The records of the Database Manager's list, in the order of the query.
class RecordArray {
public:
    // Reads every record of `rs` from the first; records whose sort text is empty are left
    // out. A binary sort column lists nothing.
    void Fill(Recordset& rs, int sortColumn, bool sortColumnIsBinary);
    void Clear() { entries.clear(); }

    int GetCount() const { return static_cast<int>(entries.size()); }
    const std::vector<RecordEntry>& GetEntries() const { return entries; }
    const RecordEntry* FindById(std::int64_t id) const;

    // The lines whose sort text contains `search` without regard to case (all lines when it
    // is empty); `selection` gets the index of the line of `selectedId`, -1 when none.
    std::vector<RecordLine> Filter(const wxString& search, std::int64_t selectedId,
                                   int* selection) const;

private:
    std::vector<RecordEntry> entries;
};

// The count label under the list: "3 of 10 ".
wxString FormatRecordCount(int shown, int total);

// The caption of the records group for the selected line: " Records " when the record's first
// text is the line's own text or the record is not in the array, else " Record: " and the
// first text; a caption longer than 58 characters keeps its first 58 and gets "...".
wxString RecordCaption(const RecordArray& records, std::int64_t selectedId,
                       const wxString& lineText);

} // namespace varek
