// The user's formatting and display options loaded from and saved to the settings, and the
// currency taken from a currency format.
#include "core/app_options.h"

#include <wx/filefn.h>

#include "core/program_settings.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/messages.h"

namespace varek {

AppOptions g_AppOptions;

AppOptions::AppOptions()
    : currencySymbol("$"), thousandsSeparator(L','), decimalSeparator(L'.'), unitWord1("dollar"),
      unitWord2("dollars"), fractionWord1("cent"), fractionWord2("cents"), symbolPlacement(0),
      editorFontSize(0), structureFontSize(0), currencyId(0)
{
}

void AppOptions::SetCurrencyFrom(const Recordset& record)
{
    currencySymbol = record.GetText(2);
    unitWord1 = record.GetText(3);
    unitWord2 = record.GetText(4);
    unitWord3 = record.GetText(5);
    fractionWord1 = record.GetText(6);
    fractionWord2 = record.GetText(7);
    fractionWord3 = record.GetText(8);
    symbolPlacement = static_cast<int>(record.GetLong(9));
    const bool genders = record.GetFieldCount() >= 12;
    unitGender = genders ? static_cast<int>(record.GetLong(10)) : 0;
    fractionGender = genders ? static_cast<int>(record.GetLong(11)) : 0;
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

    const wxString path = g_WorkFolders.GetServDbPath();
    if (!wxFileExists(path)) {
        return; // no service database: the dollar defaults stay
    }
    SqliteDatabase db;
    wxString reason;
    int code = 0;
    if (!db.Open(path, SqliteDatabase::OpenMode::ReadOnly, &reason, &code)) {
        ShowMessage(CannotOpenDatabaseMessage(path, reason, code), MessageKind::Error);
        return;
    }
    try {
        auto rs = db.OpenRecordset("SELECT * FROM [currencyAll] WHERE lang=?", {0});
        bool matched = false;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
            if (rs->GetLong(0) == requested) {
                SetCurrencyFrom(*rs);
                currencyId = requested;
                matched = true;
            }
        }
        if (!matched && !rs->IsEmpty()) {
            rs->MoveFirst();
            SetCurrencyFrom(*rs);
            currencyId = requested;
        }
    } catch (const DatabaseError&) {
        // A service database without a usable currency table leaves what was read so far.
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
