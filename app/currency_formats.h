// The currency formats of `currencyAll` and their editing, with amount and word samples.
#pragma once

#include <vector>

#include <wx/string.h>

#include "app/regional_settings.h"

namespace varek {

class AppOptions;
class SqliteDatabase;

// One currency format: a row of `currencyAll` (columns 2 to 11). The words: 1 after one (the
// singular), 2 after five (the plural; in Russian the genitive plural), 3 after 2, 3 and 4 in
// Russian (the genitive singular; made from the other two where it is left empty).
struct CurrencyFormatTexts {
    wxString symbol;
    wxString unit1, unit2, unit3;
    wxString fraction1, fraction2, fraction3;
    int placement = 0; // 0 before the amount, 1 after it, 2 after it with a blank
    // The Russian numerals' gender as CurrencyGender codes: 0 judged from the words, 1
    // masculine, 2 feminine, 3 neuter.
    int unitGender = 0;
    int fractionGender = 0;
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
// The words sample of a format in one language: for Russian names the words the documents will
// print for 1000.01 and 2.02 ("одна тысяча крон одно эре; две кроны два эре"), otherwise the
// English sample above.
wxString CurrencyWordsSample(const CurrencyFormatTexts& texts);
// Whether the names are Russian (they hold Cyrillic letters).
bool HasRussianNames(const CurrencyFormatTexts& texts);

// The text of the first-name dialog after "Add/Change".
wxString AddNameMessage(const wxString& name, NameOutcome outcome, NameGenderCode gender);

} // namespace varek
