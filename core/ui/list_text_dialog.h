// ListTextDialog, the title of a text list or the text of an item, checked on OK.
#pragma once

#include <wx/dialog.h>

#include "core/ui/line_entry_dialog.h"

namespace varek {

// The list-title dialog ("Title of List", one line) or the item-text dialog ("Item", several
// lines). OK checks the text (CheckFragmentText): a refused title keeps the dialog open, blanks
// only end it as Cancel.
//
//     ListTextDialog dlg(text, false, parent);
//     if (dlg.ShowModal() == wxID_OK) text = dlg.GetText();
class ListTextDialog : public wxDialog {
public:
    enum { kIdText = 1250 };

    ListTextDialog(const wxString& text, bool listTitle, wxWindow* parent);

    const wxString& GetText() const { return text; }

private:
    void OnOk(wxCommandEvent& event);

    wxString text;
    bool listTitle;
    wxTextCtrl* edit = nullptr;
};

} // namespace varek
