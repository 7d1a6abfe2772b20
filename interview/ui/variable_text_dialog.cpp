// The multi-line text dialog of the variable dialog.
#include "interview/ui/variable_text_dialog.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "core/ui/dialog_buttons.h"
#include "interview/dialog_editing.h"

namespace varek {

// Lets one text be edited in a large box, with title, label and text format chosen by the mode.
// Options are spread over lines for editing and joined again on OK; a prompt or condition passes
// through unchanged. The caller's string is copied, so the caller has to fetch the result with
// GetText after OK.
VariableTextDialog::VariableTextDialog(const wxString& textIn, int mode, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString()), text(textIn), mode(mode)
{
    wxString caption = "Prompt text";
    wxString label = "Enter the prompt of the current dialog element ";
    wxString shown = text;
    if (mode == kOptions) {
        caption = "Options";
        label = "Enter the names of the options, one on a line ";
        shown = OptionsToLines(text);
    } else if (mode == kCondition) {
        caption = "Condition";
        label = "Enter the condition under which the current dialog element is hidden ";
    }
    SetTitle(caption);
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, label);
    frame->GetStaticBox()->SetId(kIdLabel);
    edit = new wxTextCtrl(frame->GetStaticBox(), kIdText, shown, wxDefaultPosition,
                          wxSize(380, 160), wxTE_MULTILINE);
    frame->Add(edit, 1, wxEXPAND | wxALL, 6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(frame, 1, wxEXPAND | wxALL, 10);
    top->Add(MakeOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    edit->SetFocus();
    Bind(wxEVT_BUTTON, &VariableTextDialog::OnOk, this, wxID_OK);
}

// The box is read only here, so after Cancel GetText still returns the text given at opening.
// Options must be joined before the dialog closes, because the caller expects the ";" form it
// passed in.
void VariableTextDialog::OnOk(wxCommandEvent&)
{
    text = edit->GetValue();
    if (mode == kOptions) {
        text = LinesToOptions(text);
    }
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
