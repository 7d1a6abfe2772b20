// The list-title and item-text dialog, its text checked on OK.
#include "core/ui/list_text_dialog.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "core/entry_text.h"
#include "core/ui/dialog_buttons.h"

namespace varek {

ListTextDialog::ListTextDialog(const wxString& text, bool listTitle, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, listTitle ? wxString("Title of List") : wxString("Item")),
      text(text), listTitle(listTitle)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    if (listTitle) {
        edit = new wxTextCtrl(this, kIdText, text, wxDefaultPosition, wxSize(300, -1));
        top->Add(edit, 0, wxEXPAND | wxALL, 10);
    } else {
        auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
        edit = new wxTextCtrl(frame->GetStaticBox(), kIdText, text, wxDefaultPosition,
                              wxSize(360, 120), wxTE_MULTILINE);
        frame->Add(edit, 1, wxEXPAND | wxALL, 4);
        top->Add(frame, 1, wxEXPAND | wxALL, 10);
    }
    top->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    edit->SetFocus();
    Bind(wxEVT_BUTTON, &ListTextDialog::OnOk, this, wxID_OK);
}

void ListTextDialog::OnOk(wxCommandEvent&)
{
    wxString entered = edit->GetValue();
    switch (CheckFragmentText(entered, listTitle)) {
    case EntryOutcome::Refused:
        return;
    case EntryOutcome::Cancelled:
        FinishDialog(*this, wxID_CANCEL);
        return;
    case EntryOutcome::Accepted:
        text = entered;
        FinishDialog(*this, wxID_OK);
        return;
    }
}

} // namespace varek
