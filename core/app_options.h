// AppOptions, the user's formatting and display options (currency, digit separators, the
// editor's fonts), and the program's one copy of them.
#pragma once

#include <wx/string.h>

namespace varek {

struct CurrencyRecord;

// The user's formatting and display options: currency symbol and words, digit separators,
// the editor's and the structure tree's fonts. Built with the defaults of a US-dollar setting,
// loaded at start-up from the settings and "serv.mdb", saved when the main window closes.
class AppOptions {
public:
    AppOptions();

    // Settings: "EditorFontFace", "EditorFontSize", "StructureFontFace", "StructureFontSize",
    // "DelThousand", "DelHundred", "Currency"; then the currency of that id (else the first one)
    // among the language-0 rows of `currencyAll` in the current "serv.mdb".
    void Load();
    void Save() const;

    // Takes the symbol, the six words, the placement and the two genders of a currency format.
    void SetCurrencyFrom(const CurrencyRecord& record);

    wxString currencySymbol;
    wchar_t thousandsSeparator; // one UTF-16 code unit; 0 means none
    wchar_t decimalSeparator;
    wxString unitWord1; // the forms of the currency unit's name, chosen by number
    wxString unitWord2;
    wxString unitWord3;
    wxString fractionWord1; // the forms of the fraction unit's name
    wxString fractionWord2;
    wxString fractionWord3;
    int symbolPlacement; // 0 before the amount, 1 right after it, 2 after it with a blank
    // The grammatical gender of the unit and of the hundredth: 0 judged from the words, 1
    // masculine, 2 feminine.
    int unitGender = 0;
    int fractionGender = 0;
    wxString editorFontFace;
    int editorFontSize;
    wxString structureFontFace;
    int structureFontSize;
    int currencyId;
};

extern AppOptions g_AppOptions;

} // namespace varek
