// The listed records of a user database: filled, found by id, filtered, and their count and
// caption.
#include "databases/record_list.h"

namespace varek {

namespace {

constexpr size_t kMaxCaption = 58;

wxString Upper(const wxString& text)
{
    wxString result = text;
    result.MakeUpper();
    return result;
}

} // namespace

void RecordArray::Fill(Recordset& rs, int sortColumn, bool sortColumnIsBinary)
{
    entries.clear();
    if (sortColumnIsBinary || rs.IsEmpty()) {
        return;
    }
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        RecordEntry entry;
        entry.id = rs.GetLong(0);
        entry.firstText = rs.GetFieldCount() > 1 ? rs.GetText(1) : wxString();
        entry.sortText = sortColumn < rs.GetFieldCount() ? rs.GetText(sortColumn) : wxString();
        if (!entry.sortText.empty()) {
            entries.push_back(std::move(entry));
        }
    }
}

const RecordEntry* RecordArray::FindById(std::int64_t id) const
{
    for (const RecordEntry& entry : entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<RecordLine> RecordArray::Filter(const wxString& search, std::int64_t selectedId,
                                            int* selection) const
{
    const wxString needle = Upper(search);
    std::vector<RecordLine> lines;
    *selection = -1;
    for (const RecordEntry& entry : entries) {
        if (!needle.empty() && !Upper(entry.sortText).Contains(needle)) {
            continue;
        }
        if (entry.id == selectedId) {
            *selection = static_cast<int>(lines.size());
        }
        lines.push_back({entry.sortText, entry.id});
    }
    return lines;
}

wxString FormatRecordCount(int shown, int total)
{
    return wxString::Format("%d of %d ", shown, total);
}

wxString RecordCaption(const RecordArray& records, std::int64_t selectedId,
                       const wxString& lineText)
{
    const RecordEntry* entry = records.FindById(selectedId);
    if (entry == nullptr || entry->firstText == lineText) {
        return " Records ";
    }
    wxString caption = " Record: " + entry->firstText;
    if (caption.length() > kMaxCaption) {
        caption = caption.Left(kMaxCaption) + "...";
    }
    return caption;
}

} // namespace varek
