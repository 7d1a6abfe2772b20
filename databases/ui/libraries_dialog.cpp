// The Libraries dialog: the list of libraries, and one chosen, created, renamed or deleted.
#include "databases/ui/libraries_dialog.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "core/program_settings.h"
#include "core/ui/line_entry_dialog.h"
#include "core/work_folders.h"
#include "databases/library_ops.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

LibrariesDialog::LibrariesDialog(wxWindow* parent, const wxString& libraryInUse)
    : wxDialog(parent, wxID_ANY, "Template Libraries"), inUse(libraryInUse)
{
    askName = [this](const wxString& caption, const wxString& value) -> std::optional<wxString> {
        LineEntryDialog dlg(caption, "Library Name", value, this);
        if (dlg.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        return dlg.GetValue();
    };
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, "Libraries");
    list = new wxListBox(frame->GetStaticBox(), kIdList, wxDefaultPosition, wxSize(260, 240), 0,
                         nullptr, wxLB_SINGLE | wxLB_SORT);
    frame->Add(list, 1, wxEXPAND | wxALL, 2);
    top->Add(frame, 1, wxEXPAND | wxALL, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const auto& [id, label] :
         std::initializer_list<std::pair<int, const char*>>{{wxID_OK, "OK"},
                                                            {wxID_CANCEL, "Cancel"},
                                                            {kIdNew, "New"},
                                                            {kIdEdit, "Edit"},
                                                            {kIdDelete, "Delete"}}) {
        column->Add(new wxButton(this, id, label), 0, wxEXPAND | wxBOTTOM, 4);
    }
    top->Add(column, 0, wxTOP | wxRIGHT, 8);
    SetSizerAndFit(top);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedNew(); }, kIdNew);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedEdit(); }, kIdEdit);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedDelete(); }, kIdDelete);
    list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelectionChanged(); });
    list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });

    RefillLibraryList();
    DisableEditButtons(true);
    CentreOnParent();
}

void LibrariesDialog::RefillLibraryList()
{
    g_WorkFolders.ScanLibraries(wxString());
    list->Clear();
    for (const auto& entry : g_WorkFolders.GetLibraries()) {
        list->Append(entry.first);
    }
}

void LibrariesDialog::DisableEditButtons(bool disable)
{
    FindWindow(kIdEdit)->Enable(!disable);
    FindWindow(kIdDelete)->Enable(!disable);
}

void LibrariesDialog::OnSelectionChanged()
{
    const int line = list->GetSelection();
    DisableEditButtons(line == wxNOT_FOUND ||
                       list->GetString(static_cast<unsigned>(line)) == inUse);
}

void LibrariesDialog::Select(const wxString& name)
{
    const int line = list->FindString(name, true);
    if (line != wxNOT_FOUND) {
        list->SetSelection(line);
    }
    OnSelectionChanged();
}

void LibrariesDialog::OnBnClickedNew()
{
    const auto name = askName("New Library", wxString());
    if (!name) {
        return;
    }
    const wxString message = CreateLibrary(g_WorkFolders.templates.current, *name);
    if (!message.empty()) {
        ShowMessage(message, MessageKind::Warning);
        return;
    }
    RefillLibraryList();
    wxString trimmed = *name;
    Select(trimmed.Trim().Trim(false));
}

void LibrariesDialog::OnBnClickedEdit()
{
    const int line = list->GetSelection();
    if (line == wxNOT_FOUND) {
        return;
    }
    const wxString old = list->GetString(static_cast<unsigned>(line));
    if (old == inUse) {
        return;
    }
    const auto name = askName("Template Library", old);
    if (!name) {
        return;
    }
    const wxString message = RenameLibrary(g_WorkFolders.GetLibraryFolder(old), old, *name);
    if (!message.empty()) {
        ShowMessage(message, MessageKind::Warning);
    }
    RefillLibraryList();
    wxString trimmed = *name;
    Select(message.empty() ? trimmed.Trim().Trim(false) : old);
}

void LibrariesDialog::OnBnClickedDelete()
{
    const int line = list->GetSelection();
    if (line == wxNOT_FOUND) {
        return;
    }
    const wxString name = list->GetString(static_cast<unsigned>(line));
    if (name.empty() || name == inUse ||
        AskQuestion("\n Do you want to delete this library?") != Answer::Yes) {
        return;
    }
    wxRemoveFile(AsFolder(g_WorkFolders.GetLibraryFolder(name)) + name + ".ltr");
    RefillLibraryList();
    const int count = static_cast<int>(list->GetCount());
    if (count > 0) {
        list->SetSelection(std::min(line, count - 1));
    }
    OnSelectionChanged();
}

void LibrariesDialog::OnOK()
{
    const int line = list->GetSelection();
    if (line == wxNOT_FOUND) {
        EndModal(wxID_CANCEL);
        return;
    }
    resultName = list->GetString(static_cast<unsigned>(line));
    g_WorkFolders.currentLibraryName = resultName;
    if (!SaveFolderValue(g_WorkFolders.sourceType == DataSourceType::Network
                             ? "name_network_library"
                             : "name_local_library",
                         resultName)) {
        ShowMessage("The choice of the library could not be saved in the settings.",
                    MessageKind::Warning);
    }
    resultFile = g_WorkFolders.GetLibraryFilePath(wxString());
    EndModal(wxID_OK);
}

} // namespace varek
