// SettingsDialog, the date pictures, digit symbols, currency and first-name genders.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <wx/dialog.h>

#include "app/regional_settings.h"
#include "core/app_options.h"
#include "platform/ole_date.h"

class wxComboBox;
class wxSizer;

namespace varek {

class TemplateTree;
class SqliteDatabase;

// "Settings": the long and short date pictures, the digit grouping and decimal symbols, the
// currency (through the currency list) and the gender of first names in "serv.mdb".
//
//     SettingsDialog dlg(interviewTreeOrNull, parent);
//     if (dlg.ShowModal() == wxID_OK) { /* refresh what depends on the settings */ }
//
// OK stores the pictures (g_LongDateFormat, g_ShortDateFormat and the settings) and the
// separators, and saves the options. A gender stored with "Add/Change" and a currency chosen
// with "..." stay in effect after Cancel. Without "serv.mdb" every setting is disabled.
class SettingsDialog : public wxDialog {
public:
    enum {
        kIdShortDate = 1286,
        kIdLongDate = 1283,
        kIdShortSample = 1284,
        kIdLongSample = 1282,
        kIdCurrencyLine = 1313,
        kIdChooseCurrency = 1278,
        kIdGrouping = 1290,
        kIdDecimal = 1294,
        kIdSampleOne = 1297,
        kIdSampleThousand = 1298,
        kIdSampleMillion = 1299,
        kIdName = 1314,
        kIdAddName = 1315,
        kIdMale = 1316,
        kIdFemale = 1317,
        kIdUnisex = 1319,
        kIdUnspecified = 1320,
        kIdPaths = 1279,
        kIdDefaults = 1321,
    };

    SettingsDialog(TemplateTree* interview, wxWindow* parent);
    ~SettingsDialog() override;

    bool HasServiceDatabase() const { return servicePresent; }

    // The currency list ("..."): gets the amount sample, true when a currency was chosen.
    // Runs CurrencyListDialog; tests replace it.
    std::function<bool(const wxString& sample)> chooseCurrency;
    // Shows the outcome of "Add/Change". Runs FirstNameAddedDialog; tests replace it.
    std::function<void(const wxString& key, NameOutcome outcome, NameGenderCode gender)>
        showNameResult;

    void UpdateNumberSamples();

private:
    // Without "serv.mdb" the dialog shows its boxes disabled.
    void OpenServiceDatabase();
    wxSizer* MakeDateBox();
    wxSizer* MakeCurrencyBox();
    wxSizer* MakeGenderBox();
    wxSizer* MakeButtonRow();
    void DisableSettings();
    // The separator boxes' lists and the stored separators, with the amount samples.
    void ShowSeparators();
    // The locale's date pictures and the stored ones, each with its sample for today.
    void ShowDatePictures();
    wxComboBox* Combo(int id) const;
    void ShowDateSample(int comboId, int sampleId);
    wxString TypedPicture(int comboId) const;
    // "Defaults": the locale's first date pictures, the separators and currency of a fresh
    // setting, shown at once and kept by OK.
    void OnDefaults(wxCommandEvent& event);
    void OnChooseCurrency(wxCommandEvent& event);
    void OnAddChangeName(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnSeparatorTyped(int id);

    std::unique_ptr<SqliteDatabase> serv;
    bool servicePresent = false;
    TemplateTree* interview;
    // The grouping and decimal boxes' texts before the last typing, by box id.
    std::map<int, wxString> separatorTexts;
    OleDateTime today;
    std::optional<AppOptions> defaultCurrency; // chosen with "Defaults", stored by OK
};

} // namespace varek
