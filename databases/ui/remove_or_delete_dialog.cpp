// The question whether Delete removes a template from the library or deletes its file.
#include "databases/ui/remove_or_delete_dialog.h"

#include <algorithm>
#include <filesystem>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "core/template_document.h"
#include "core/ui/line_entry_dialog.h"
#include "core/ui/window_placement.h"
#include "core/work_folders.h"
#include "databases/library_ops.h"
#include "databases/ui/libraries_dialog.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

// --- remove or delete --------------------------------------------------------------------------

RemoveOrDeleteDialog::RemoveOrDeleteDialog(wxWindow* parent, const wxString& text)
    : wxDialog(parent, wxID_ANY, "Delete", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, kIdText, text), 0, wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* remove = new wxButton(this, kIdRemove, "Remove");
    // This button and Remove have ids of their own, so both need the handlers below. Cancel has
    // the stock id, which wxDialog itself ends with wxID_CANCEL.
    auto* del = new wxButton(this, kIdDelete, "Delete");
    buttons->Add(remove, 0, wxRIGHT, 6);
    buttons->Add(del, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(sizer);
    // Enter takes Remove, the answer after which the library dialog drops the tree item and leaves
    // the file on disk.
    remove->SetDefault();
    // Remove and Delete both end with wxID_OK, so the return code alone does not tell them apart:
    // the caller reads deleteFlag next, false for Remove and true for Delete. The flag has to be
    // set before EndModal gives control back.
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        deleteFlag = false;
        EndModal(wxID_OK);
    });
    del->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        deleteFlag = true;
        EndModal(wxID_OK);
    });
    CentreOnParent();
}

} // namespace varek
