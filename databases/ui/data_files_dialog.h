#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/font.h>

class wxStaticText;
class wxTextCtrl;

namespace varek {

// The data file paths dialog: a database file and a registers file, each with the access the
// program has to it ("Read and write", "Only Read", "No Access"). OK stores each path that
// exists in g_PathDb / g_PathRegisters and in the settings "PathDb" / "PathArchive", and closes
// only when both exist; Cancel changes nothing and Default does nothing. The settings dialog
// creates its button hidden, and nothing reads what it stores.
class DataFilesDialog : public wxDialog {
public:
    enum {
        kIdDatabasePath = 1019,
        kIdBrowseDatabase = 1020,
        kIdDatabaseAccess = 1022,
        kIdRegisterPath = 1251,
        kIdBrowseRegister = 1279,
        kIdRegisterAccess = 1021,
        kIdDefault = 1023,
    };

    explicit DataFilesDialog(wxWindow* parent);

    // The file chooser of the "..." buttons: title, wildcard, start folder in; the chosen
    // path out (empty when cancelled). Runs wxFileDialog; tests replace it.
    std::function<wxString(const wxString& title, const wxString& wildcard, const wxString& folder)>
        chooseFile;

    void CheckAccess(const wxString& path, int labelId);

private:
    void OnBrowse(bool database);
    void OnOK();

    wxFont accessFont;
};

} // namespace varek
