// The Insert Table dialog's number boxes and its check on OK.
#include "editor/ui/insert_table_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/insert_table.h"

namespace varek {

InsertTableDialog::InsertTableDialog(wxWindow* parent)
    : wxDialog(parent, IDD, "Insert Table", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, " Table size");
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    auto addRow = [&](const wxString& label, int editId, int spinId, wxTextCtrl*& edit,
                      wxSpinButton*& spin) {
        grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, label), 0,
                  wxALIGN_CENTER_VERTICAL);
        edit = new wxTextCtrl(box->GetStaticBox(), editId, "1", wxDefaultPosition, wxSize(70, -1));
        grid->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
        spin = new wxSpinButton(box->GetStaticBox(), spinId, wxDefaultPosition, wxDefaultSize,
                                wxSP_VERTICAL);
        spin->SetRange(1, 1000);
        spin->SetValue(1);
        grid->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
        wxTextCtrl* target = edit;
        spin->Bind(wxEVT_SPIN,
                   [this, target](wxSpinEvent& event) { OnSpin(target, event.GetPosition()); });
    };
    addRow("Number of columns", ID_COLUMNS, ID_COLUMNS_SPIN, columns, columnsSpin);
    addRow("Number of rows", ID_ROWS, ID_ROWS_SPIN, rows, rowsSpin);
    box->Add(grid, 0, wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(box, 0, wxALL | wxEXPAND, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    columns->SetFocus();
    columns->SelectAll();
}

void InsertTableDialog::OnSpin(wxTextCtrl* edit, int value)
{
    edit->ChangeValue(wxString::Format("%d", value));
}

int InsertTableDialog::ReadNumber(wxTextCtrl* edit) const
{
    // A signed whole number; anything else reads as 0.
    long value = 0;
    wxString text = edit->GetValue();
    text.Trim(true).Trim(false);
    if (!text.ToLong(&value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, -1000000L, 1000001L));
}

void InsertTableDialog::OnOK()
{
    TableSizeDecision decision = DecideTableSize(ReadNumber(columns), ReadNumber(rows));
    if (!decision.accept) {
        columns->ChangeValue(wxString::Format("%d", decision.columns));
        rows->ChangeValue(wxString::Format("%d", decision.rows));
        columnsSpin->SetValue(std::clamp(decision.columns, 1, 1000));
        rowsSpin->SetValue(std::clamp(decision.rows, 1, 1000));
        return;
    }
    markup = decision.markup;
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

} // namespace varek
