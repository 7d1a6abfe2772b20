// DataSourcesDialog, the local and network sets of work folders.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <wx/dialog.h>

#include "app/data_sources.h"

class wxCheckBox;
class wxRadioButton;
class wxStaticBitmap;
class wxTextCtrl;

namespace varek {

// "Data Sources": the local and the network set of work folders, which set is current, and
// "Change Paths", which derives the five data folders from the work folder while it is typed.
// OK saves everything (settings and g_WorkFolders) and makes the chosen set current.
//
//     DataSourcesDialog dlg(parent);
//     if (dlg.ShowModal() == wxID_OK && dlg.IsChanged()) { /* folders changed */ }
class DataSourcesDialog : public wxDialog {
public:
    enum {
        kIdLocal = 1166,
        kIdNetwork = 1167,
        kIdWorkspace = 1038,
        kIdTemplates = 1041,
        kIdDatabases = 1044,
        kIdRegisters = 1047,
        kIdSnippets = 1050,
        kIdPictures = 1053,
        kIdChangePaths = 1172,
        kIdDefault = 1023,
        kIdNetworkIcon = 1057,
        kIdLocalIcon = 1058,
        kIdDefaultNote = 1059,
    };
    // The "..." button of an edit has the edit's id + 1.
    static constexpr std::array<int, kFolderGroupCount> kEditIds = {
        kIdWorkspace, kIdTemplates, kIdDatabases, kIdRegisters, kIdSnippets, kIdPictures};

    explicit DataSourcesDialog(wxWindow* parent);

    bool IsChanged() const { return changed; }

    // The folder picker of the "..." buttons: the start folder in, the chosen folder out (the
    // start folder when cancelled). Runs FolderDialog; tests replace it.
    std::function<wxString(const wxString& start)> browseFolder;

    // The texts the dialog holds now (the edits of the shown set included).
    const FolderTexts& GetTexts();

private:
    bool NetworkChosen() const;
    void ShowFolderSet(bool network);
    void TakeEdits();
    void DeriveFolders();
    void OnBrowse(int group);
    void OnDefault(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    FolderTexts texts;
    std::vector<wxString> snapshot;
    bool changed = false;
    bool shownNetwork = false;
    wxRadioButton* local = nullptr;
    wxRadioButton* network = nullptr;
    wxCheckBox* changePaths = nullptr;
};

} // namespace varek
