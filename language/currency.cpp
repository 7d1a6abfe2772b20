// The currency table loaded from the service database and searched by symbol.
#include "language/currency.h"

#include "platform/database.h"
#include "servicedb/currency_records.h"
#include "servicedb/service_database.h"

namespace varek {

bool CurrencyTable::Load(const wxString& servDbPath, int language, wxString* error)
{
    rows.clear();
    try {
        const bool read =
            UseServiceDatabase(servDbPath, ServiceAccess::Read, [&](SqliteDatabase& db) {
                for (const CurrencyRecord& record : ReadCurrencyRecords(db, language)) {
                    CurrencyRow row;
                    row.id = static_cast<int>(record.id);
                    row.language = record.language;
                    row.format.symbol = record.symbol;
                    for (size_t i = 0; i < 3; ++i) {
                        row.format.unitWords[i] = record.unitWords[i];
                        row.format.fractionWords[i] = record.fractionWords[i];
                    }
                    row.format.symbolPlacement = record.placement;
                    row.format.unitGender = CurrencyGenderOf(record.unitGender);
                    row.format.fractionGender = CurrencyGenderOf(record.fractionGender);
                    rows.push_back(std::move(row));
                }
            });
        if (!read) {
            rows.clear();
            if (error)
                *error = CannotOpenDatabaseMessage(servDbPath);
        }
        return read;
    } catch (const DatabaseError& e) {
        rows.clear();
        if (error)
            *error = e.Description();
        return false;
    }
}

const CurrencyRow* CurrencyTable::Find(int id) const
{
    const CurrencyRow* found = nullptr;
    for (const CurrencyRow& row : rows)
        if (row.id == id)
            found = &row;
    if (!found && !rows.empty())
        found = &rows.front();
    return found;
}

} // namespace varek
