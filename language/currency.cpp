// The currency table loaded from the service database and searched by symbol.
#include "language/currency.h"

#include <wx/filename.h>

#include "platform/database.h"

namespace varek {

bool CurrencyTable::Load(const wxString& servDbPath, int language, wxString* error)
{
    rows.clear();
    if (!wxFileName::FileExists(servDbPath))
        return true;
    try {
        SqliteDatabase db;
        wxString openError;
        if (!db.Open(servDbPath, SqliteDatabase::OpenMode::ReadOnly, &openError)) {
            if (error)
                *error = openError;
            return false;
        }
        auto records = db.OpenRecordset(
            "SELECT * FROM " + QuoteIdentifier("currencyAll") + " WHERE lang=?", {language});
        if (records->GetFieldCount() < 10)
            throw DatabaseError("The table currencyAll has fewer than ten columns.");
        for (records->MoveFirst(); !records->IsEOF(); records->MoveNext()) {
            CurrencyRow row;
            row.id = static_cast<int>(records->GetLong(0));
            row.language = static_cast<int>(records->GetLong(1));
            row.format.symbol = records->GetText(2);
            for (int i = 0; i < 3; ++i) {
                row.format.unitWords[i] = records->GetText(3 + i);
                row.format.fractionWords[i] = records->GetText(6 + i);
            }
            row.format.symbolPlacement = static_cast<int>(records->GetLong(9));
            if (records->GetFieldCount() >= 12) {
                row.format.unitGender = CurrencyGenderOf(records->GetLong(10));
                row.format.fractionGender = CurrencyGenderOf(records->GetLong(11));
            }
            rows.push_back(std::move(row));
        }
        return true;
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
