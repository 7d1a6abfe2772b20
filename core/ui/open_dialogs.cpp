// Whether a modal dialog is up, from the program's top-level windows.
#include "core/ui/open_dialogs.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace varek {

bool IsAnyDialogOpen()
{
    for (const wxWindow* window : wxTopLevelWindows) {
        const auto* dialog = dynamic_cast<const wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal()) {
            return true;
        }
    }
    return false;
}

} // namespace varek
