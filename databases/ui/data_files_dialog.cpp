#include "databases/ui/data_files_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/program_settings.h"
#include "databases/data_paths.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "registers/registers_file.h"

namespace varek {

namespace {

// The folder a path lies in, for the file chooser to start from: the text before its last
// separator, the whole text when it has none.
wxString StartFolder(const wxString& path)
{
    const wxString converted = ToSlashPath(path);
    const int slash = converted.Find('/', true);
    return slash == wxNOT_FOUND ? path : converted.Left(slash);
}

} // namespace

DataFilesDialog::DataFilesDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Dialog"),
      accessFont(wxFontInfo(11).FaceName("Tahoma").Weight(wxFONTWEIGHT_NORMAL))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    struct Row {
        const char* group;
        int edit;
        int browse;
        int label;
        const wxString* value;
    } rows[] = {
        {"Database Path", kIdDatabasePath, kIdBrowseDatabase, kIdDatabaseAccess, &g_PathDb},
        {"Regestry Path", kIdRegisterPath, kIdBrowseRegister, kIdRegisterAccess, &g_PathRegisters}};
    for (const Row& row : rows) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, row.group);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        auto* edit = new wxTextCtrl(box->GetStaticBox(), row.edit, *row.value, wxDefaultPosition,
                                    wxSize(FromDIP(360), -1));
        line->Add(edit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        line->Add(new wxButton(box->GetStaticBox(), row.browse, "...", wxDefaultPosition,
                               wxDefaultSize, wxBU_EXACTFIT));
        box->Add(line, 0, wxEXPAND | wxALL, 4);
        auto* label = new wxStaticText(box->GetStaticBox(), row.label, "No Access");
        label->SetFont(accessFont);
        box->Add(label, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
        column->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdDefault, "Default"));
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(column);

    CheckAccess(g_PathDb, kIdDatabaseAccess);
    CheckAccess(g_PathRegisters, kIdRegisterAccess);

    chooseFile = [this](const wxString& title, const wxString& wildcard, const wxString& folder) {
        wxFileDialog dialog(this, title, folder, wxString(), wildcard, wxFD_OPEN);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    };
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(true); }, kIdBrowseDatabase);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(false); }, kIdBrowseRegister);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [](wxCommandEvent&) {}, kIdDefault);
}

void DataFilesDialog::CheckAccess(const wxString& path, int labelId)
{
    if (auto* label = dynamic_cast<wxStaticText*>(FindWindow(labelId))) {
        label->SetLabel(AccessText(varek::CheckAccess(path)));
    }
}

void DataFilesDialog::OnBrowse(bool database)
{
    // The chooser on Linux tells letter case apart: both spellings of the name are offered.
    const wxString title = database ? "Choose Database file" : "Choose Registry file";
    const wxString registers(kRegistersFileName);
    const wxString wildcard = database ? wxString("Database file |tables.mdb;TABLES.MDB")
                                       : "Registry file |" + registers.Upper() + ";" + registers;
    const wxString& current = database ? g_PathDb : g_PathRegisters;
    const int editId = database ? kIdDatabasePath : kIdRegisterPath;
    const int labelId = database ? kIdDatabaseAccess : kIdRegisterAccess;
    const wxString chosen = chooseFile(title, wildcard, StartFolder(current));
    if (chosen.empty()) {
        return;
    }
    if (FileExists(chosen)) {
        static_cast<wxTextCtrl*>(FindWindow(editId))->SetValue(chosen);
    }
    CheckAccess(chosen, labelId);
}

void DataFilesDialog::OnOK()
{
    ProgramSettings settings;
    const wxString database = static_cast<wxTextCtrl*>(FindWindow(kIdDatabasePath))->GetValue();
    const bool databaseExists = FileExists(database);
    if (databaseExists) {
        g_PathDb = database;
        settings.SetString("PathDb", database);
    }
    const wxString registersPath =
        static_cast<wxTextCtrl*>(FindWindow(kIdRegisterPath))->GetValue();
    const bool registersFileExists = FileExists(registersPath);
    if (registersFileExists) {
        g_PathRegisters = registersPath;
        settings.SetString("PathArchive", registersPath);
    }
    if (databaseExists && registersFileExists) {
        if (IsModal()) {
            EndModal(wxID_OK);
        } else {
            SetReturnCode(wxID_OK);
        }
        return;
    }
    ShowMessage(MissingDataFilesMessage(databaseExists, registersFileExists), MessageKind::Warning);
}

} // namespace varek
