// The user's formatting and display options loaded from and saved to the settings, and the
// currency taken from a currency format.
#include "core/app_options.h"

#include "core/program_settings.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "servicedb/currency_records.h"
#include "servicedb/service_database.h"

namespace varek {

AppOptions g_AppOptions;

AppOptions::AppOptions()
    : currencySymbol("$"), thousandsSeparator(L','), decimalSeparator(L'.'), unitWord1("dollar"),
      unitWord2("dollars"), fractionWord1("cent"), fractionWord2("cents"), symbolPlacement(0),
      editorFontSize(0), structureFontSize(0), currencyId(0)
{
}

void AppOptions::SetCurrencyFrom(const CurrencyRecord& record)
{
    currencySymbol = record.symbol;
    unitWord1 = record.unitWords[0];
    unitWord2 = record.unitWords[1];
    unitWord3 = record.unitWords[2];
    fractionWord1 = record.fractionWords[0];
    fractionWord2 = record.fractionWords[1];
    fractionWord3 = record.fractionWords[2];
    symbolPlacement = record.placement;
    unitGender = record.unitGender;
    fractionGender = record.fractionGender;
}

void AppOptions::Load()
{
    ProgramSettings reg;
    editorFontFace = reg.GetString("EditorFontFace");
    if (editorFontFace.empty()) {
        editorFontFace = "Calibri";
    }
    editorFontSize = static_cast<int>(reg.GetDword("EditorFontSize"));
    if (editorFontSize < 2) {
        editorFontSize = 14;
    }
    structureFontFace = reg.GetString("StructureFontFace");
    if (structureFontFace.empty()) {
        structureFontFace = "Calibri";
    }
    structureFontSize = static_cast<int>(reg.GetDword("StructureFontSize"));
    if (structureFontSize < 2) {
        structureFontSize = 11;
    }
    // 1 is also what a missing value reads as.
    const std::uint32_t thousands = reg.GetDword("DelThousand");
    thousandsSeparator = thousands == 1 ? L',' : static_cast<wchar_t>(thousands & 0xFFFF);
    const std::uint32_t decimal = reg.GetDword("DelHundred");
    decimalSeparator = decimal == 1 ? L'.' : static_cast<wchar_t>(decimal & 0xFFFF);
    const int requested = static_cast<int>(DbValue(reg.GetString("Currency")).AsLong());

    // A missing, locked or damaged service database leaves the dollar defaults (told once);
    // one without a usable currency table leaves what was read so far.
    try {
        UseServiceDatabase(
            g_WorkFolders.GetServDbPath(), ServiceAccess::Read, [&](SqliteDatabase& db) {
                const std::vector<CurrencyRecord> records = ReadCurrencyRecords(db, 0);
                bool matched = false;
                for (const CurrencyRecord& record : records) {
                    if (record.id == requested) {
                        SetCurrencyFrom(record);
                        currencyId = requested;
                        matched = true;
                    }
                }
                if (!matched && !records.empty()) {
                    SetCurrencyFrom(records.front());
                    currencyId = requested;
                }
            });
    } catch (const DatabaseError&) {
    }
}

void AppOptions::Save() const
{
    ProgramSettings reg;
    reg.SetString("Currency", wxString::Format("%d", currencyId));
    reg.SetDword("DelThousand", static_cast<std::uint32_t>(thousandsSeparator));
    reg.SetDword("DelHundred", static_cast<std::uint32_t>(decimalSeparator));
    reg.SetString("EditorFontFace", editorFontFace);
    reg.SetDword("EditorFontSize", static_cast<std::uint32_t>(editorFontSize));
    reg.SetString("StructureFontFace", structureFontFace);
    reg.SetDword("StructureFontSize", static_cast<std::uint32_t>(structureFontSize));
}

} // namespace varek
