// The one-line entry dialog.
#include "core/ui/line_entry_dialog.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "core/entry_text.h"
#include "core/ui/dialog_buttons.h"

namespace varek {

LineEntryDialog::LineEntryDialog(const wxString& caption, const wxString& label,
                                 const wxString& value, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(caption).Trim(true).Trim(false))
{
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, label);
    frame->GetStaticBox()->SetId(kIdFrame);
    edit =
        new wxTextCtrl(frame->GetStaticBox(), kIdValue, value, wxDefaultPosition, wxSize(300, -1));
    frame->Add(edit, 0, wxEXPAND | wxALL, 6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(frame, 0, wxEXPAND | wxALL, 10);
    top->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    edit->SetFocus();
    edit->SelectAll();
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { FinishDialog(*this, wxID_OK); }, wxID_OK);
}

wxString LineEntryDialog::GetValue() const
{
    return edit->GetValue();
}

} // namespace varek
