// CurrencyTable, the rows of the service database's currency table with their unit words.
#pragma once

#include <vector>

#include <wx/string.h>

#include "language/number_parts.h"

namespace varek {

// One row of the service table `currencyAll` of "serv.mdb" as the formatters use it.
struct CurrencyRow {
    int id = 0;
    int language = 0;
    CurrencyFormat format;
};

// The currencies of one language, read once and kept: the formatters never query per call.
class CurrencyTable {
public:
    // Reads the rows of `language` in table order. A file that is missing or cannot be read
    // leaves the table empty and gives false, the reason in `error`; the user is told once by
    // the service database's door.
    [[nodiscard]] bool Load(const wxString& servDbPath, int language = 0,
                            wxString* error = nullptr);

    const std::vector<CurrencyRow>& Rows() const { return rows; }
    bool IsEmpty() const { return rows.empty(); }
    // The row whose id is `id` (the last one when several match), else the first row;
    // nullptr when the table is empty.
    const CurrencyRow* Find(int id) const;

private:
    std::vector<CurrencyRow> rows;
};

} // namespace varek
