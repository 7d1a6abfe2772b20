// FolderDialog, a folder picker run once on the caller's stack.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace varek {

// A folder picker in the manner of a common dialog: made on the caller's stack, run once,
// the chosen folder read afterwards.
//
//     FolderDialog dlg("Choose folder", startFolder, parent);
//     if (dlg.DoModal() == wxID_OK) folder = dlg.GetFolderPath();
//
// DoModal gives wxID_OK when a folder was chosen, wxID_CANCEL when the picker was cancelled
// (the path then stays empty). With an initial folder the picker opens on it.
class FolderDialog {
public:
    FolderDialog(const wxString& title, const wxString& initialFolder, wxWindow* parent);

    void SetInitialFolder(const wxString& folder) { initialFolder = folder; }
    int DoModal();
    const wxString& GetFolderPath() const { return chosen; }

private:
    wxString title;
    wxString initialFolder;
    wxWindow* parent;
    wxString chosen;
};

} // namespace varek
