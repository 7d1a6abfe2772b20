// RefusedDialogs: the program's modal dialogs counted and never shown while a test runs.
#pragma once

#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace varek::testing {

// While it lives, every modal dialog of the program is noted and not shown: its ShowModal
// returns wxID_CANCEL at once. A dialog that should not have opened then fails its test at
// once, instead of waiting for a user who never comes. `allowed` is shown as usual.
class RefusedDialogs : public wxModalDialogHook {
public:
    RefusedDialogs() { Register(); }
    ~RefusedDialogs() override { Unregister(); }
    RefusedDialogs(const RefusedDialogs&) = delete;
    RefusedDialogs& operator=(const RefusedDialogs&) = delete;

    // The titles of the dialogs refused, in their order.
    std::vector<wxString> titles;
    const wxDialog* allowed = nullptr;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dialog == allowed) {
            return wxID_NONE;
        }
        titles.push_back(dialog->GetTitle());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

} // namespace varek::testing
