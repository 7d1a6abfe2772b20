// The folder picker.
#include "app/ui/folder_dialog.h"

#include <wx/dirdlg.h>

#include "platform/paths.h"

namespace varek {

FolderDialog::FolderDialog(const wxString& t, const wxString& initial, wxWindow* p)
    : title(t), initialFolder(initial), parent(p)
{
}

int FolderDialog::DoModal()
{
    chosen.clear();
    // The folder texts of the system end in '/'; the picker wants the folder without it.
    wxString start = ToSlashPath(initialFolder);
    while (start.length() > 1 && start.EndsWith("/")) {
        start.RemoveLast();
    }
    wxDirDialog dialog(parent, title, start, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return wxID_CANCEL;
    }
    chosen = dialog.GetPath();
    return wxID_OK;
}

} // namespace varek
