#include "servicedb/abbreviation_records.h"

#include "platform/database.h"
#include "servicedb/service_columns.h"

namespace varek {

std::optional<wxString> ReadFullForm(SqliteDatabase& serv, const wxString& abbreviation)
{
    RequireColumns(serv, "abbr", {"uid", "full"});
    // The value is bound: an abbreviation never becomes part of the SQL text.
    auto rs = serv.OpenTable("abbr", "\"uid\" = ?", {abbreviation});
    if (rs->IsEmpty()) {
        return std::nullopt;
    }
    rs->MoveFirst();
    return rs->GetText("full");
}

} // namespace varek
