// Records put into a test's register as a store would number them, without its card.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "platform/database.h"
#include "registers/register_numbers.h"

namespace varek::testing {

struct TestRecord {
    std::int64_t recordId = 0;
    std::int64_t number = 0;
};

// Adds a record to the register `table` under its next number (its digits the number text),
// with the further `fields` (names resolved against the table), in one transaction that holds
// the file from the numbering to the write. Throws DatabaseError (a missing register or field,
// no number left), with nothing written.
inline TestRecord AddTestRecord(SqliteDatabase& db, const wxString& table,
                                const std::vector<std::pair<wxString, DbValue>>& fields = {})
{
    Transaction transaction(db, SqliteDatabase::TransactionKind::Immediate);
    const std::optional<wxString> stored = db.FindTable(table);
    if (!stored) {
        throw DatabaseError("No register \"" + table + "\".");
    }
    const RegisterNumbering numbering = ReadRegisterNumbering(db, *stored);
    if (!numbering.next) {
        throw DatabaseError("The register \"" + table + "\" has no numbers left.");
    }
    auto rs = db.OpenTable(*stored, "0 = 1");
    rs->AddNew();
    rs->SetValue("Number", *numbering.next);
    rs->SetValue("NumberS", wxString::Format("%lld", static_cast<long long>(*numbering.next)));
    for (const auto& [name, value] : fields) {
        rs->SetValue(name, value);
    }
    rs->Update();
    const TestRecord record{rs->GetLong(0), *numbering.next};
    transaction.Commit();
    return record;
}

} // namespace varek::testing
