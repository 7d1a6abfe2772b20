// RemoveOrDeleteDialog, the library's question whether to remove or delete an item.
#pragma once

#include <wx/dialog.h>

namespace varek {

// Remove or delete: the question of the library dialog's Delete for a template or register.
class RemoveOrDeleteDialog : public wxDialog {
public:
    enum { kIdText = 1241, kIdRemove = 1242, kIdDelete = 1243 };
    RemoveOrDeleteDialog(wxWindow* parent, const wxString& text);
    bool deleteFlag = false;
};

} // namespace varek
