// The OK and Cancel buttons of the program's dialogs, and how a dialog ends with a code.
#pragma once

// The OK and Cancel buttons of the program's dialogs, and how a dialog ends with a code.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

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

// Appends the dialogs' OK (the default button) and Cancel buttons to `row`.
inline void AddOkCancel(wxWindow* parent, wxSizer* row)
{
    auto* ok = new wxButton(parent, wxID_OK, "OK");
    ok->SetDefault();
    row->Add(ok, 0, wxRIGHT, 6);
    row->Add(new wxButton(parent, wxID_CANCEL, "Cancel"));
}

// A new row holding OK and Cancel.
inline wxSizer* MakeOkCancelRow(wxWindow* parent)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddOkCancel(parent, row);
    return row;
}

} // namespace varek
