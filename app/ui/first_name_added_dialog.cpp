// The message that tells what Add/Change did with a first name.
#include "app/ui/first_name_added_dialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace varek {

// Builds the whole message box: the icon and the text from AddNameMessage side by side, the OK
// button below. It binds no handlers, as wxDialog itself closes on wxID_OK.
FirstNameAddedDialog::FirstNameAddedDialog(const wxString& name, NameOutcome outcome,
                                           NameGenderCode gender, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Varekdocs")
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY,
                                wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)),
             0, wxALL, 8);
    auto* text = new wxStaticText(this, kIdText, AddNameMessage(name, outcome, gender));
    // Wraps long messages before SetSizerAndFit measures the text; otherwise the dialog would grow
    // as wide as the longest line.
    text->Wrap(FromDIP(360));
    row->Add(text, 1, wxALL, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    column->Add(ok, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(column);
}

} // namespace varek
