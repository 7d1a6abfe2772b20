// MissingFoldersDialog, which asks whether to change or restore missing data folders.
#pragma once

#include <wx/dialog.h>

namespace varek {

// "Change/Restore Paths to Data files": tells that data folders are missing and asks what to
// do. After ShowModal() == wxID_OK, GetChoice() is 0 (Change...) or 1 (Restore); Close
// cancels.
//
//     MissingFoldersDialog dlg(message, secondText, parent);
class MissingFoldersDialog : public wxDialog {
public:
    enum { kIdMessage = 1077, kIdRestore = 3 };
    enum Choice { kChange = 0, kRestore = 1 };

    MissingFoldersDialog(const wxString& message, const wxString& secondText, wxWindow* parent);

    int GetChoice() const { return choice; }
    // Kept for the caller; not shown.
    const wxString& GetSecondText() const { return secondText; }

private:
    wxString secondText;
    int choice = kChange;
};

} // namespace varek
