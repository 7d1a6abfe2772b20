// The currency formats of the service database ("currencyAll" of "serv.mdb"): read, found,
// added, changed and deleted by their columns' names.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <wx/string.h>

namespace varek {

class SqliteDatabase;

// One row of "currencyAll". The words: [0] after one (the singular), [1] after five (the
// plural; in Russian the genitive plural), [2] after 2, 3 and 4 in Russian (the genitive
// singular). A table of an older program has no gender columns: both genders read 0.
struct CurrencyRecord {
    long id = 0;
    int language = 0;
    wxString symbol;
    std::array<wxString, 3> unitWords;
    std::array<wxString, 3> fractionWords;
    int placement = 0; // 0 before the amount, 1 after it, 2 after it with a blank
    // CurrencyGender codes: 0 judged from the words, 1 masculine, 2 feminine, 3 neuter.
    int unitGender = 0;
    int fractionGender = 0;
};

// The rows of `language` in table order. Throws DatabaseError when the table or one of its
// columns (other than the genders) is missing, or cannot be read.
std::vector<CurrencyRecord> ReadCurrencyRecords(SqliteDatabase& serv, int language);
// The language-0 row `id`; none when there is no such row. Throws DatabaseError as above.
std::optional<CurrencyRecord> ReadCurrencyRecord(SqliteDatabase& serv, long id);
// The first language-0 row with this symbol and singular unit word.
std::optional<long> FindCurrencyRecord(SqliteDatabase& serv, const wxString& symbol,
                                       const wxString& unit1);
// Adds a language-0 row (its id is ignored) and returns the new id.
long AddCurrencyRecord(SqliteDatabase& serv, const CurrencyRecord& record);
// Writes the symbol, words, placement and genders of the language-0 row `record.id`; false
// when there is no such row.
bool UpdateCurrencyRecord(SqliteDatabase& serv, const CurrencyRecord& record);
void DeleteCurrencyRecord(SqliteDatabase& serv, long id);
// Moves the symbol of row `id` behind the amount, with a blank, where it stood in front.
void PlaceCurrencySymbolBehind(SqliteDatabase& serv, long id);

} // namespace varek
