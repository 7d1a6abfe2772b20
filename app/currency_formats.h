#pragma once

#include <vector>

#include <wx/string.h>

#include "app/regional_settings.h"

namespace varek {

class AppOptions;
class SqliteDatabase;

// One currency format: a row of `currencyAll` (columns 2 to 9).
struct CurrencyFormatTexts {
    wxString symbol;
    wxString unit1, unit2, unit3;
    wxString fraction1, fraction2, fraction3;
    int placement = 0; // 0 before the amount, 1 after it, 2 after it with a blank
};

// One entry of the currency list: the row's id and "unit1  ( symbol )".
struct CurrencyEntry {
    long id = 0;
    wxString text;
};

// The language-0 currency formats, in table order; a row that cannot be read is skipped.
// Throws DatabaseError when the table cannot be read at all.
std::vector<CurrencyEntry> ListCurrencies(SqliteDatabase& serv);
bool ReadCurrency(SqliteDatabase& serv, long id, CurrencyFormatTexts& out);
// Adds a language-0 row and returns its new id.
long AddCurrency(SqliteDatabase& serv, const CurrencyFormatTexts& texts);
void UpdateCurrency(SqliteDatabase& serv, long id, const CurrencyFormatTexts& texts);
void DeleteCurrency(SqliteDatabase& serv, long id);
// Copies the row `id` into the options (symbol, words, placement, currency id); false when
// there is no such row. The options are not saved.
bool ChooseCurrency(SqliteDatabase& serv, long id, AppOptions& options);

// The amount sample of the currency dialog: placement 0 symbol + sample, 1 sample + symbol,
// 2 sample + " " + symbol.
wxString CurrencyAmountSample(const wxString& symbol, int placement, const wxString& sample);
// "One thousand <unit form 2> and one <fraction form 1>".
wxString CurrencyWordsSample(const wxString& unit2, const wxString& fraction1);

// The text of the first-name dialog after "Add/Change".
wxString AddNameMessage(const wxString& name, NameOutcome outcome, NameGenderCode gender);

} // namespace varek
