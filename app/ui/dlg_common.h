#pragma once

#include <wx/dialog.h>

namespace varek {

// Ends a dialog with `code`: EndModal while it runs modally, else only the return code (a
// dialog driven without ShowModal, as the tests drive them).
inline void FinishDialog(wxDialog& dialog, int code)
{
    if (dialog.IsModal()) {
        dialog.EndModal(code);
    } else {
        dialog.SetReturnCode(code);
    }
}

} // namespace varek
