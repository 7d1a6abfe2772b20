// The Data Sources dialog: the local and network folder sets, defaults and browsing.
#include "app/ui/data_sources_dialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/ui/folder_dialog.h"
#include "core/program_settings.h"
#include "core/ui/dialog_buttons.h"
#include "core/work_folders.h"

namespace varek {

namespace {

// In the order of kEditIds and of the folder sets: one index i picks the label, the edit and the
// text of a folder.
const char* const kLabels[kFolderGroupCount] = {"Work Folder", "Templates", "Databases",
                                                "Registers",   "Snippets",  "Pictures"};

// Returns a reference into `texts`, so what the callers write through it changes the dialog's own
// set.
std::array<wxString, kFolderGroupCount>& Set(FolderTexts& texts, bool network)
{
    return network ? texts.network : texts.local;
}

} // namespace

DataSourcesDialog::DataSourcesDialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Data Sources")
{
    // A cancelled picker gives back the start folder, which OnBrowse then stores again without any
    // visible change.
    browseFolder = [this](const wxString& start) {
        FolderDialog dialog("Choose folder", start, this);
        return dialog.DoModal() == wxID_OK ? dialog.GetFolderPath() : start;
    };

    auto* where = new wxStaticBoxSizer(wxHORIZONTAL, this, "Current Location");
    // wxRB_GROUP starts the group and the next radio button joins it, so choosing one clears the
    // other.
    local = new wxRadioButton(where->GetStaticBox(), kIdLocal, "Local Settings", wxDefaultPosition,
                              wxDefaultSize, wxRB_GROUP);
    network = new wxRadioButton(where->GetStaticBox(), kIdNetwork, "Network ");
    where->Add(local, 0, wxALL, 4);
    where->Add(network, 0, wxALL, 4);
    where->Add(new wxStaticBitmap(where->GetStaticBox(), kIdNetworkIcon,
                                  wxArtProvider::GetBitmap(wxART_GO_HOME, wxART_OTHER)),
               0, wxALL, 4);
    where->Add(new wxStaticBitmap(where->GetStaticBox(), kIdLocalIcon,
                                  wxArtProvider::GetBitmap(wxART_HARDDISK, wxART_OTHER)),
               0, wxALL, 4);

    // Three columns: label, edit and "..." button, with 4 pixels between rows and 6 between
    // columns; column 1, the edits, takes the spare width.
    auto* grid = new wxFlexGridSizer(3, 4, 6);
    grid->AddGrowableCol(1);
    for (int i = 0; i < kFolderGroupCount; ++i) {
        grid->Add(new wxStaticText(this, wxID_ANY, kLabels[i]), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(
            new wxTextCtrl(this, kEditIds[i], "", wxDefaultPosition, wxSize(FromDIP(320), -1)), 1,
            wxEXPAND);
        grid->Add(new wxButton(this, kEditIds[i] + 1, "...", wxDefaultPosition, wxDefaultSize,
                               wxBU_EXACTFIT));
        // The button's id is the edit's plus one: 1038 for the work folder edit gives 1039. New
        // control ids must keep clear of these.
        Bind(
            wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnBrowse(i); }, kEditIds[i] + 1);
        // Typed text goes into the shown set when an edit loses the focus. Skip lets the control
        // do its own focus handling as well.
        FindWindow(kEditIds[i])->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
            TakeEdits();
            e.Skip();
        });
    }
    changePaths = new wxCheckBox(this, kIdChangePaths, "Change Paths");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(changePaths, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 24);
    buttons->Add(new wxButton(this, kIdDefault, "Default"), 0, wxRIGHT, 24);
    AddOkCancel(this, buttons);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(where, 0, wxEXPAND | wxALL, 8);
    column->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    // What "Default" did: it may change nothing when the folders are already the defaults.
    column->Add(new wxStaticText(this, kIdDefaultNote, ""), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP,
                8);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);

    // The texts must be read before ShowFolderSet fills the edits from them. The snapshot keeps
    // the folders as they were at opening, for the comparison in OnOk.
    texts = ReadFolderTexts(g_WorkFolders);
    snapshot = TakePathsSnapshot(texts);
    changePaths->SetValue(ProgramSettings().GetDword("changeRestFolders") == 1);
    const bool networkSet = g_WorkFolders.sourceType == DataSourceType::Network;
    (networkSet ? network : local)->SetValue(true);
    ShowFolderSet(networkSet);

    Bind(
        wxEVT_RADIOBUTTON,
        [this](wxCommandEvent&) {
            // The edits are taken while shownNetwork still names the set they belong to; after
            // ShowFolderSet they would already hold the other set's text, and what was typed would
            // be lost.
            TakeEdits();
            ShowFolderSet(false);
        },
        kIdLocal);
    Bind(
        wxEVT_RADIOBUTTON,
        [this](wxCommandEvent&) {
            TakeEdits();
            ShowFolderSet(true);
        },
        kIdNetwork);
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent&) {
            // Ticking the box derives the folders at once, without waiting for the next keystroke;
            // clearing it leaves them as they are.
            if (changePaths->GetValue()) {
                DeriveFolders();
            }
        },
        kIdChangePaths);
    // The work folder: with "Change Paths" the data folders follow every keystroke.
    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { DeriveFolders(); }, kIdWorkspace);
    Bind(wxEVT_BUTTON, &DataSourcesDialog::OnDefault, this, kIdDefault);
    Bind(wxEVT_BUTTON, &DataSourcesDialog::OnOk, this, wxID_OK);
}

bool DataSourcesDialog::NetworkChosen() const
{
    return network->GetValue();
}

// Not const, because it first takes over what is still being typed in the edits.
const FolderTexts& DataSourcesDialog::GetTexts()
{
    TakeEdits();
    return texts;
}

// Puts one set into the edits and remembers which, so that TakeEdits can write them back to the
// same set.
void DataSourcesDialog::ShowFolderSet(bool showNetwork)
{
    shownNetwork = showNetwork;
    const auto& set = Set(texts, showNetwork);
    for (int i = 0; i < kFolderGroupCount; ++i) {
        // ChangeValue sends no wxEVT_TEXT. With SetValue, filling the work folder would run
        // DeriveFolders and overwrite the stored data folders.
        static_cast<wxTextCtrl*>(FindWindow(kEditIds[i]))->ChangeValue(set[i]);
    }
    FindWindow(kIdLocalIcon)->Show(!showNetwork);
    FindWindow(kIdNetworkIcon)->Show(showNetwork);
    Layout();
}

// Goes by shownNetwork and not by the radio buttons: when their event arrives they already show
// the new choice, while the edits still hold the old set.
void DataSourcesDialog::TakeEdits()
{
    auto& set = Set(texts, shownNetwork);
    for (int i = 0; i < kFolderGroupCount; ++i) {
        set[i] = static_cast<wxTextCtrl*>(FindWindow(kEditIds[i]))->GetValue();
    }
}

void DataSourcesDialog::DeriveFolders()
{
    if (!changePaths->GetValue()) {
        return;
    }
    // The namespace is needed: inside the class the bare name would find this method itself, which
    // takes no arguments.
    const auto derived =
        varek::DeriveFolders(static_cast<wxTextCtrl*>(FindWindow(kIdWorkspace))->GetValue());
    auto& set = Set(texts, NetworkChosen());
    set[kWorkspace] = derived[kWorkspace];
    // The work folder's edit is left alone, since the user may be typing in it and a new value
    // would move the caret.
    for (int i = kTemplates; i < kFolderGroupCount; ++i) {
        set[i] = derived[i];
        static_cast<wxTextCtrl*>(FindWindow(kEditIds[i]))->ChangeValue(derived[i]);
    }
}

void DataSourcesDialog::OnBrowse(int group)
{
    // Unsaved typing is taken first, so the picker starts from the folder now in the edit.
    TakeEdits();
    auto& set = Set(texts, NetworkChosen());
    const wxString result = browseFolder ? browseFolder(set[group]) : set[group];
    if (result.empty()) {
        return;
    }
    set[group] = result;
    static_cast<wxTextCtrl*>(FindWindow(kEditIds[group]))->ChangeValue(result);
    // ChangeValue above sent no text event, so a browsed work folder has to start the derivation
    // here. DeriveFolders does nothing while "Change Paths" is off.
    if (group == kWorkspace) {
        DeriveFolders();
    }
}

// With the local set chosen, fills in the default folders; with the network set chosen, empties it
// and switches to local. Either way the local set is shown afterwards, and nothing is saved until
// OK.
void DataSourcesDialog::OnDefault(wxCommandEvent&)
{
    TakeEdits();
    wxString note;
    if (!NetworkChosen()) {
        // Must follow the order of the folder indexes, as texts.local[i] is paired with sets[i].
        const WorkFolders::FolderSet* sets[kFolderGroupCount] = {
            &g_WorkFolders.workspace, &g_WorkFolders.templates, &g_WorkFolders.databases,
            &g_WorkFolders.registers, &g_WorkFolders.snippets,  &g_WorkFolders.pictures};
        bool changedAny = false;
        for (int i = 0; i < kFolderGroupCount; ++i) {
            // Compared before the assignment below; after it the two would be equal and the note
            // would report no change.
            changedAny = changedAny || texts.local[i] != sets[i]->defaultFolder;
            texts.local[i] = sets[i]->defaultFolder;
        }
        note = changedAny ? "The default folders are filled in: OK keeps them."
                          : "These are already the default folders.";
    } else {
        texts.network.fill(wxString());
        local->SetValue(true);
        note = "The network folders are cleared: OK keeps the local folders.";
    }
    ShowFolderSet(false);
    static_cast<wxStaticText*>(FindWindow(kIdDefaultNote))->SetLabel(note);
    // ShowFolderSet laid the dialog out before the note had its new text, so it is done once more.
    Layout();
}

void DataSourcesDialog::OnOk(wxCommandEvent&)
{
    TakeEdits();
    const wxString work = static_cast<wxTextCtrl*>(FindWindow(kIdWorkspace))->GetValue();
    // A shown work folder that is empty or a lone slash empties the network set and makes the
    // local one current. This has to precede SaveFolders, which is told the choice through
    // NetworkChosen().
    if (work.empty() || work == "\\" || work == "/") {
        texts.network.fill(wxString());
        local->SetValue(true);
    }
    SaveFolders(g_WorkFolders, texts, changePaths->GetValue(), NetworkChosen());
    // Compares the snapshot from the opening with the state after saving; the result is what
    // IsChanged() reports.
    changed = AnyFolderChanged(snapshot, g_WorkFolders, texts);
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
