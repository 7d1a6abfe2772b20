// CurrencyListDialog, the currency formats to choose one into the options.
#pragma once

#include <functional>
#include <vector>

#include <wx/dialog.h>

#include "app/currency_formats.h"

class wxListBox;

namespace varek {

class AppOptions;
class SqliteDatabase;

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

} // namespace varek
