// The dialog that tells of missing data folders.
#include "app/ui/missing_folders_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/ui/dialog_buttons.h"

namespace varek {

MissingFoldersDialog::MissingFoldersDialog(const wxString& message, const wxString& second,
                                           wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Change or Restore the Paths to the Data Files"),
      secondText(second)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, kIdMessage, message);
    text->Wrap(FromDIP(420));
    column->Add(text, 0, wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* change = new wxButton(this, wxID_OK, "Change...");
    change->SetDefault();
    buttons->Add(change, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, kIdRestore, "Restore"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Close"));
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 12);
    SetSizerAndFit(column);

    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            choice = kChange;
            FinishDialog(*this, wxID_OK);
        },
        wxID_OK);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            choice = kRestore;
            FinishDialog(*this, wxID_OK);
        },
        kIdRestore);
}

} // namespace varek
