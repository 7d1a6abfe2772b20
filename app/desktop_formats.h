// The regional formats of the user's desktop read from the locale names of the environment.
#pragma once

// The regional formats of the user's desktop (date pictures, digit separators, currency), read
// from the locale names of the environment and taken as the settings of a first run. The
// program never asks the system's installed locales (a machine may have none but C): the locale
// name is read by the program's own table of languages and territories.

#include <optional>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace varek {

class SqliteDatabase;

// The locale names the environment gives each category, as the C library reads them: LC_ALL
// rules every category, then the category's own variable, then LANG.
struct LocaleEnvironment {
    std::string all;      // LC_ALL
    std::string time;     // LC_TIME
    std::string numeric;  // LC_NUMERIC
    std::string monetary; // LC_MONETARY
    std::string lang;     // LANG

    static LocaleEnvironment FromProcess();
    // The locale name of the category whose own variable is `category` ("" when none is set).
    const std::string& Of(const std::string& category) const;
};

// A locale name's language and territory: "de_CH.UTF-8@euro" is "de" and "CH". Both empty for
// "C", "POSIX" and names that hold no language.
struct LocaleParts {
    std::string language;
    std::string territory;
};
LocaleParts ParseLocaleName(std::string_view name);

// The date pictures of a locale (the short one and the long one, in the pictures Settings use).
struct RegionalDates {
    wxString shortPicture;
    wxString longPicture;
};
std::optional<RegionalDates> DatesOfLocale(std::string_view name);

// The digit separators of a locale, as Settings store them ('<' is a space).
struct RegionalSeparators {
    wchar_t grouping;
    wchar_t decimal;
};
std::optional<RegionalSeparators> SeparatorsOfLocale(std::string_view name);

// A currency as a row of the currency table holds it.
struct CurrencyForm {
    const char* symbol;
    const char* unit1; // the forms of the unit by number: one, many (genitive plural), a few
    const char* unit2;
    const char* unit3;
    const char* fraction1;
    const char* fraction2;
    const char* fraction3;
    int placement; // 0 before the amount, 1 right after it, 2 after it with a blank
    int unitGender;
    int fractionGender;
};

// The currency of a locale's territory, in the forms its rows may take, the one the locale's
// language reads first: Russian words for a Russian desktop, English ones otherwise.
struct RegionalCurrency {
    const char* code; // "EUR"
    const CurrencyForm* preferred;
    const CurrencyForm* other; // null when the currency has one form
};
std::optional<RegionalCurrency> CurrencyOfLocale(std::string_view name);

// The id of the currency table's row ("currencyAll" of the service database) for `currency`:
// a row of its preferred form, else of its other form (same symbol and unit word); a row of the
// preferred form is added when the table has neither. nullopt when the table cannot be used;
// the file's own trouble (read-only, locked, damaged) throws its DatabaseError, for the door
// to the service database to tell.
std::optional<long> FindOrAddCurrencyRow(SqliteDatabase& serv, const RegionalCurrency& currency);

// On a first run (none of the regional settings is stored yet), stores the desktop's date
// pictures, separators and currency as the settings; a category whose locale the table does not
// know keeps the program's defaults; the euro of a territory that writes it after the amount
// is placed there. Settings already stored stay as they are. True when it stored them.
bool TakeDesktopFormatsOnFirstRun(const LocaleEnvironment& environment,
                                  const wxString& servicePath);

} // namespace varek
