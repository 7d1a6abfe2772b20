// The date pictures, digit separators and currency of the desktop's locale, taken as the
// settings of a first run.
#include "app/desktop_formats.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "core/program_settings.h"
#include "platform/database.h"
#include "servicedb/currency_records.h"
#include "servicedb/service_database.h"

namespace varek {

namespace {

// The formats of a language ("de"), or of a language in one territory ("de_CH") where they
// differ from the language's. The month names the pictures print are the program's own
// (Russian under a Russian locale, English otherwise), so a long picture of another language
// writes the day before the month without the language's own words.
struct LanguageFormats {
    const char* locale;
    const wchar_t* shortPicture;
    const wchar_t* longPicture;
    wchar_t grouping; // '<' a space
    wchar_t decimal;
};

constexpr const wchar_t* kDayMonthYear = L"d MMMM yyyy";

const LanguageFormats kLanguages[] = {
    {"en", L"M/d/yyyy", L"dddd, MMMM d, yyyy", L',', L'.'},
    {"en_GB", L"dd/MM/yyyy", kDayMonthYear, L',', L'.'},
    {"en_IE", L"dd/MM/yyyy", kDayMonthYear, L',', L'.'},
    {"en_AU", L"dd/MM/yyyy", kDayMonthYear, L',', L'.'},
    {"en_NZ", L"dd/MM/yyyy", kDayMonthYear, L',', L'.'},
    {"en_IN", L"dd/MM/yyyy", kDayMonthYear, L',', L'.'},
    {"en_CA", L"yyyy-MM-dd", L"MMMM d, yyyy", L',', L'.'},
    {"ru", L"dd.MM.yyyy", L"d MMMM yyyy 'г.'", L'<', L','},
    {"uk", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"be", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"kk", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"de", L"dd.MM.yyyy", kDayMonthYear, L'.', L','},
    {"de_CH", L"dd.MM.yyyy", kDayMonthYear, L'\'', L'.'},
    {"fr", L"dd/MM/yyyy", kDayMonthYear, L'<', L','},
    {"fr_CA", L"yyyy-MM-dd", kDayMonthYear, L'<', L','},
    {"fr_CH", L"dd.MM.yyyy", kDayMonthYear, L'\'', L'.'},
    {"it", L"dd/MM/yyyy", kDayMonthYear, L'.', L','},
    {"it_CH", L"dd.MM.yyyy", kDayMonthYear, L'\'', L'.'},
    {"es", L"dd/MM/yyyy", kDayMonthYear, L'.', L','},
    {"es_MX", L"dd/MM/yyyy", kDayMonthYear, L',', L'.'},
    {"es_US", L"M/d/yyyy", kDayMonthYear, L',', L'.'},
    {"pt", L"dd/MM/yyyy", kDayMonthYear, L'<', L','},
    {"pt_BR", L"dd/MM/yyyy", kDayMonthYear, L'.', L','},
    {"nl", L"dd-MM-yyyy", kDayMonthYear, L'.', L','},
    {"nl_BE", L"dd/MM/yyyy", kDayMonthYear, L'.', L','},
    {"pl", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"cs", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"sk", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"sl", L"dd.MM.yyyy", kDayMonthYear, L'.', L','},
    {"hr", L"dd.MM.yyyy", kDayMonthYear, L'.', L','},
    {"sr", L"dd.MM.yyyy", kDayMonthYear, L'.', L','},
    {"bg", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"ro", L"dd.MM.yyyy", kDayMonthYear, L'.', L','},
    // Year first with dashes: the dotted form would be read day first.
    {"hu", L"yyyy-MM-dd", kDayMonthYear, L'<', L','},
    {"fi", L"d.M.yyyy", kDayMonthYear, L'<', L','},
    {"sv", L"yyyy-MM-dd", kDayMonthYear, L'<', L','},
    {"nb", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"nn", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"no", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"da", L"dd.MM.yyyy", kDayMonthYear, L'.', L','},
    {"et", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"lv", L"dd.MM.yyyy", kDayMonthYear, L'<', L','},
    {"lt", L"yyyy-MM-dd", kDayMonthYear, L'<', L','},
    {"el", L"dd/MM/yyyy", kDayMonthYear, L'.', L','},
    {"tr", L"dd.MM.yyyy", kDayMonthYear, L'.', L','},
    {"ja", L"yyyy/MM/dd", L"MMMM d, yyyy", L',', L'.'},
    {"zh", L"yyyy/MM/dd", L"MMMM d, yyyy", L',', L'.'},
    {"ko", L"yyyy-MM-dd", L"MMMM d, yyyy", L',', L'.'},
};

// Each currency in the forms the currency table may hold it: the Russian words first where the
// table ships them, then the English ones.
struct CurrencyForms {
    const char* code;
    std::array<CurrencyForm, 2> forms; // a form with a null symbol is none
};

constexpr CurrencyForm kNone{};

const CurrencyForms kCurrencies[] = {
    {"USD",
     {{{"$", "доллар", "долларов", "доллара", "цент", "центов", "цента", 0, 1, 1},
       {"$", "dollar", "dollars", "", "cent", "cents", "", 0, 0, 0}}}},
    {"EUR",
     {{{"€", "евро", "евро", "евро", "цент", "центов", "цента", 2, 1, 1},
       {"€", "euro", "euros", "", "cent", "cents", "", 0, 0, 0}}}},
    {"GBP",
     {{{"£", "фунт стерлингов", "фунтов стерлингов", "фунта стерлингов", "пенс", "пенсов", "пенса",
        0, 1, 1},
       {"£", "pound", "pounds", "", "penny", "pence", "", 0, 0, 0}}}},
    {"RUB",
     {{{"руб.", "рубль", "рублей", "рубля", "копейка", "копеек", "копейки", 2, 1, 2},
       {"₽", "ruble", "rubles", "", "kopeck", "kopecks", "", 2, 0, 0}}}},
    {"UAH",
     {{{"грн.", "гривна", "гривен", "гривны", "копейка", "копеек", "копейки", 2, 2, 2},
       {"₴", "hryvnia", "hryvnias", "", "kopiyka", "kopiykas", "", 2, 0, 0}}}},
    {"BYN",
     {{{"Br", "белорусский рубль", "белорусских рублей", "белорусских рубля", "копейка", "копеек",
        "копейки", 2, 1, 2},
       {"Br", "Belarusian ruble", "Belarusian rubles", "", "kopeck", "kopecks", "", 2, 0, 0}}}},
    {"KZT",
     {{{"₸", "тенге", "тенге", "тенге", "тиын", "тиынов", "тиына", 2, 1, 1},
       {"₸", "tenge", "tenge", "", "tiyn", "tiyns", "", 2, 0, 0}}}},
    {"CZK",
     {{{"Kč", "крона", "крон", "кроны", "геллер", "геллеров", "геллера", 2, 2, 1},
       {"Kč", "koruna", "korunas", "", "haler", "halers", "", 2, 0, 0}}}},
    {"CHF", {{kNone, {"CHF", "franc", "francs", "", "centime", "centimes", "", 2, 0, 0}}}},
    {"PLN", {{kNone, {"zł", "zloty", "zlotys", "", "grosz", "groszy", "", 2, 0, 0}}}},
    {"SEK", {{kNone, {"kr", "krona", "kronor", "", "öre", "öre", "", 2, 0, 0}}}},
    {"NOK", {{kNone, {"kr", "krone", "kroner", "", "øre", "øre", "", 2, 0, 0}}}},
    {"DKK", {{kNone, {"kr.", "krone", "kroner", "", "øre", "øre", "", 2, 0, 0}}}},
    {"HUF", {{kNone, {"Ft", "forint", "forints", "", "fillér", "fillér", "", 2, 0, 0}}}},
    {"RON", {{kNone, {"lei", "leu", "lei", "", "ban", "bani", "", 2, 0, 0}}}},
    {"BGN", {{kNone, {"лв.", "lev", "leva", "", "stotinka", "stotinki", "", 2, 0, 0}}}},
    {"TRY", {{kNone, {"₺", "lira", "liras", "", "kuruş", "kuruş", "", 0, 0, 0}}}},
    {"CAD",
     {{kNone, {"C$", "Canadian dollar", "Canadian dollars", "", "cent", "cents", "", 0, 0, 0}}}},
    {"AUD",
     {{kNone,
       {"A$", "Australian dollar", "Australian dollars", "", "cent", "cents", "", 0, 0, 0}}}},
    {"NZD",
     {{kNone,
       {"NZ$", "New Zealand dollar", "New Zealand dollars", "", "cent", "cents", "", 0, 0, 0}}}},
    {"JPY", {{kNone, {"¥", "yen", "yen", "", "sen", "sen", "", 0, 0, 0}}}},
    {"CNY", {{kNone, {"CN¥", "yuan", "yuan", "", "fen", "fen", "", 0, 0, 0}}}},
    {"INR", {{kNone, {"₹", "rupee", "rupees", "", "paisa", "paise", "", 0, 0, 0}}}},
    {"BRL", {{kNone, {"R$", "real", "reais", "", "centavo", "centavos", "", 0, 0, 0}}}},
};

// The currency of each territory the table knows.
const struct {
    const char* territory;
    const char* code;
} kTerritories[] = {
    {"US", "USD"}, {"PR", "USD"}, {"EC", "USD"}, {"SV", "USD"}, {"GB", "GBP"}, {"IE", "EUR"},
    {"DE", "EUR"}, {"AT", "EUR"}, {"BE", "EUR"}, {"CY", "EUR"}, {"EE", "EUR"}, {"ES", "EUR"},
    {"FI", "EUR"}, {"FR", "EUR"}, {"GR", "EUR"}, {"HR", "EUR"}, {"IT", "EUR"}, {"LT", "EUR"},
    {"LU", "EUR"}, {"LV", "EUR"}, {"MT", "EUR"}, {"NL", "EUR"}, {"PT", "EUR"}, {"SI", "EUR"},
    {"SK", "EUR"}, {"MC", "EUR"}, {"AD", "EUR"}, {"RU", "RUB"}, {"UA", "UAH"}, {"BY", "BYN"},
    {"KZ", "KZT"}, {"CZ", "CZK"}, {"CH", "CHF"}, {"LI", "CHF"}, {"PL", "PLN"}, {"SE", "SEK"},
    {"NO", "NOK"}, {"DK", "DKK"}, {"HU", "HUF"}, {"RO", "RON"}, {"BG", "BGN"}, {"TR", "TRY"},
    {"CA", "CAD"}, {"AU", "AUD"}, {"NZ", "NZD"}, {"JP", "JPY"}, {"CN", "CNY"}, {"IN", "INR"},
    {"BR", "BRL"},
};

// The territories that write the euro after the amount ("1.000,01 €").
bool WritesEuroAfterTheAmount(const std::string& territory)
{
    for (const char* t : {"DE", "AT", "FR", "ES", "IT", "FI", "PT", "SK", "SI", "EE", "LV", "LT",
                          "GR", "BE", "LU", "HR", "CY", "MC", "AD"}) {
        if (territory == t) {
            return true;
        }
    }
    return false;
}

// The languages whose desktops read the Russian words of a currency first.
bool ReadsRussianWords(const std::string& language)
{
    return language == "ru" || language == "be" || language == "kk" || language == "uk";
}

const LanguageFormats* FindLanguage(std::string_view name)
{
    const LocaleParts parts = ParseLocaleName(name);
    if (parts.language.empty()) {
        return nullptr;
    }
    const std::string both = parts.language + "_" + parts.territory;
    const LanguageFormats* language = nullptr;
    for (const LanguageFormats& l : kLanguages) {
        if (!parts.territory.empty() && both == l.locale) {
            return &l;
        }
        if (parts.language == l.locale) {
            language = &l;
        }
    }
    return language;
}

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

} // namespace

LocaleEnvironment LocaleEnvironment::FromProcess()
{
    const auto read = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    return {read("LC_ALL"), read("LC_TIME"), read("LC_NUMERIC"), read("LC_MONETARY"), read("LANG")};
}

const std::string& LocaleEnvironment::Of(const std::string& category) const
{
    if (!all.empty()) {
        return all;
    }
    const std::string& own = category == "LC_TIME"      ? time
                             : category == "LC_NUMERIC" ? numeric
                                                        : monetary;
    return own.empty() ? lang : own;
}

LocaleParts ParseLocaleName(std::string_view name)
{
    const size_t end = name.find_first_of(".@");
    if (end != std::string_view::npos) {
        name = name.substr(0, end);
    }
    LocaleParts parts;
    const size_t underscore = name.find('_');
    parts.language = std::string(name.substr(0, underscore));
    if (underscore != std::string_view::npos) {
        parts.territory = std::string(name.substr(underscore + 1));
    }
    // "C" and "POSIX" name no language; a language is two or three small letters.
    const bool letters =
        parts.language.size() >= 2 && parts.language.size() <= 3 &&
        parts.language.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
    if (!letters) {
        return {};
    }
    return parts;
}

std::optional<RegionalDates> DatesOfLocale(std::string_view name)
{
    const LanguageFormats* l = FindLanguage(name);
    if (l == nullptr) {
        return std::nullopt;
    }
    return RegionalDates{l->shortPicture, l->longPicture};
}

std::optional<RegionalSeparators> SeparatorsOfLocale(std::string_view name)
{
    const LanguageFormats* l = FindLanguage(name);
    if (l == nullptr) {
        return std::nullopt;
    }
    return RegionalSeparators{l->grouping, l->decimal};
}

std::optional<RegionalCurrency> CurrencyOfLocale(std::string_view name)
{
    const LocaleParts parts = ParseLocaleName(name);
    if (parts.territory.empty()) {
        return std::nullopt;
    }
    for (const auto& t : kTerritories) {
        if (parts.territory != t.territory) {
            continue;
        }
        for (const CurrencyForms& c : kCurrencies) {
            if (std::strcmp(c.code, t.code) != 0) {
                continue;
            }
            const CurrencyForm* russian = c.forms[0].symbol != nullptr ? &c.forms[0] : nullptr;
            const CurrencyForm* english = &c.forms[1];
            if (russian == nullptr) {
                return RegionalCurrency{c.code, english, nullptr};
            }
            return ReadsRussianWords(parts.language) ? RegionalCurrency{c.code, russian, english}
                                                     : RegionalCurrency{c.code, english, russian};
        }
    }
    return std::nullopt;
}

std::optional<long> FindOrAddCurrencyRow(SqliteDatabase& serv, const RegionalCurrency& currency)
{
    try {
        for (const CurrencyForm* form : {currency.preferred, currency.other}) {
            if (form == nullptr) {
                continue;
            }
            if (const std::optional<long> id =
                    FindCurrencyRecord(serv, Utf8(form->symbol), Utf8(form->unit1))) {
                return id;
            }
        }
        const CurrencyForm& f = *currency.preferred;
        CurrencyRecord record;
        record.symbol = Utf8(f.symbol);
        record.unitWords = {Utf8(f.unit1), Utf8(f.unit2), Utf8(f.unit3)};
        record.fractionWords = {Utf8(f.fraction1), Utf8(f.fraction2), Utf8(f.fraction3)};
        record.placement = f.placement;
        record.unitGender = f.unitGender;
        record.fractionGender = f.fractionGender;
        return AddCurrencyRecord(serv, record);
    } catch (const DatabaseError& e) {
        // The file's own trouble (read-only, locked, damaged) is the caller's to tell: the row
        // was not stored.
        if (IsServiceFileTrouble(e)) {
            throw;
        }
        return std::nullopt;
    }
}

bool TakeDesktopFormatsOnFirstRun(const LocaleEnvironment& environment, const wxString& servicePath)
{
    ProgramSettings settings;
    const wxString& key = ProgramSettings::kSettingsKey;
    for (const char* name : {"ShortDateFormat", "LongDateFormat", "Currency"}) {
        wxString text;
        if (settings.ReadString(key, name, text)) {
            return false;
        }
    }
    for (const char* name : {"DelThousand", "DelHundred"}) {
        std::uint32_t value = 0;
        if (settings.ReadDword(key, name, value)) {
            return false;
        }
    }
    bool stored = false;
    if (const auto dates = DatesOfLocale(environment.Of("LC_TIME"))) {
        settings.SetString("ShortDateFormat", dates->shortPicture);
        settings.SetString("LongDateFormat", dates->longPicture);
        stored = true;
    }
    if (const auto separators = SeparatorsOfLocale(environment.Of("LC_NUMERIC"))) {
        settings.SetDword("DelThousand", static_cast<std::uint32_t>(separators->grouping));
        settings.SetDword("DelHundred", static_cast<std::uint32_t>(separators->decimal));
        stored = true;
    }
    if (const auto currency = CurrencyOfLocale(environment.Of("LC_MONETARY"))) {
        UseServiceDatabase(servicePath, ServiceAccess::Write, [&](SqliteDatabase& serv) {
            if (const std::optional<long> id = FindOrAddCurrencyRow(serv, *currency)) {
                settings.SetString("Currency", wxString::Format("%ld", *id));
                stored = true;
                // The table was just deployed: its euro takes the place the desktop writes it in.
                const LocaleParts parts = ParseLocaleName(environment.Of("LC_MONETARY"));
                if (std::strcmp(currency->code, "EUR") == 0 &&
                    WritesEuroAfterTheAmount(parts.territory)) {
                    try {
                        PlaceCurrencySymbolBehind(serv, *id);
                    } catch (const DatabaseError& e) {
                        if (IsServiceFileTrouble(e)) {
                            throw;
                        }
                        // A table without the column keeps the symbol in front.
                    }
                }
            }
        });
    }
    return stored;
}

} // namespace varek
