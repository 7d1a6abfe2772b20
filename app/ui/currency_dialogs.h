#pragma once

#include <functional>

#include <wx/dialog.h>

#include "app/currency_formats.h"

class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace varek {

class AppOptions;
class SqliteDatabase;

// " Currency Parameters": one currency format. OK with an empty symbol closes as Cancel.
//
//     CurrencyFormatDialog dlg(texts, sample, parent);
//     if (dlg.ShowModal() == wxID_OK) texts = dlg.GetTexts();
class CurrencyFormatDialog : public wxDialog {
public:
    enum {
        kIdSymbol = 901,
        kIdUnit1 = 902,
        kIdUnit2 = 903,
        kIdUnit3 = 904,
        kIdFraction1 = 905,
        kIdFraction2 = 906,
        kIdFraction3 = 907,
        kIdBefore = 1005,
        kIdAfter = 1006,
        kIdAfterSpace = 1007,
        kIdAmountSample = 1297,
        kIdWordsSample = 1298,
    };

    CurrencyFormatDialog(const CurrencyFormatTexts& texts, const wxString& sample,
                         wxWindow* parent);
    const CurrencyFormatTexts& GetTexts() const { return texts; }

private:
    wxString Text(int id) const;
    void UpdateSamples();
    void OnOk(wxCommandEvent& event);

    CurrencyFormatTexts texts;
    wxString sample;
};

// "List of currency formats": the formats of `currencyAll`; choosing one copies it into the
// options (not saved here).
//
//     CurrencyListDialog dlg(sample, serv, g_AppOptions, parent);
//     if (dlg.ShowModal() == wxID_OK) { /* the options hold the chosen currency */ }
class CurrencyListDialog : public wxDialog {
public:
    enum { kIdList = 1244, kIdGroup = 1008, kIdNew = 1013, kIdEdit = 1182, kIdDelete = 1020 };

    CurrencyListDialog(const wxString& sample, SqliteDatabase& serv, AppOptions& options,
                       wxWindow* parent);

    // How New and Edit edit a format; false when cancelled. Runs CurrencyFormatDialog; tests
    // replace it.
    std::function<bool(CurrencyFormatTexts& texts)> editCurrency;

    wxListBox* GetList() const { return list; }

private:
    void FillList();
    void EnableButtons();
    long SelectedId() const;
    void OnChoose(wxCommandEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);

    wxString sample;
    SqliteDatabase& serv;
    AppOptions& options;
    wxListBox* list = nullptr;
    std::vector<long> ids;
    int selected = -1;
};

// " Varekdocs": what "Add/Change" did with a first name.
//
//     FirstNameAddedDialog(name, outcome, gender, parent).ShowModal();
class FirstNameAddedDialog : public wxDialog {
public:
    enum { kIdText = 1318 };
    FirstNameAddedDialog(const wxString& name, NameOutcome outcome, NameGenderCode gender,
                         wxWindow* parent);
};

} // namespace varek
