#include "servicedb/record_links.h"

#include "platform/database.h"

namespace varek {

namespace {

constexpr const char* kTable = "MSysl";
constexpr const char* kRowOf = "\"own\" = ? AND \"sat\" = ? AND \"uid\" = ?";

// The stored name of the link column at `column`, none past the row's end or in front of the
// links.
std::optional<wxString> LinkColumnName(SqliteDatabase& db, int column)
{
    if (!db.TableExists(kTable) || column < 3) {
        return std::nullopt;
    }
    const std::vector<FieldInfo> fields = db.GetFields(kTable);
    if (static_cast<int>(fields.size()) <= column) {
        return std::nullopt;
    }
    return fields[static_cast<size_t>(column)].name;
}

} // namespace

std::optional<std::int64_t> ReadRecordLink(SqliteDatabase& db, const wxString& owner,
                                           const wxString& satellite, std::int64_t ownerId,
                                           int column)
{
    const std::optional<wxString> name = LinkColumnName(db, column);
    if (!name) {
        return std::nullopt;
    }
    auto rs = db.OpenTable(kTable, kRowOf, {owner, satellite, ownerId});
    if (rs->IsEmpty()) {
        return std::nullopt;
    }
    rs->MoveFirst();
    const DbValue& value = rs->GetValue(*name);
    return value.IsNull() ? std::nullopt : std::optional<std::int64_t>(value.AsLong());
}

bool WriteRecordLink(SqliteDatabase& db, const wxString& owner, const wxString& satellite,
                     std::int64_t ownerId, int column, std::int64_t linkedId)
{
    const std::optional<wxString> name = LinkColumnName(db, column);
    if (!name) {
        return false;
    }
    auto rs = db.OpenTable(kTable, kRowOf, {owner, satellite, ownerId});
    if (rs->IsEmpty()) {
        rs->AddNew();
        rs->SetValue("own", owner);
        rs->SetValue("sat", satellite);
        rs->SetValue("uid", ownerId);
    } else {
        rs->MoveFirst();
        rs->Edit();
    }
    rs->SetValue(*name, linkedId);
    rs->Update();
    return true;
}

} // namespace varek
