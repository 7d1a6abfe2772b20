// FirstNameAddedDialog, what Add/Change did with a first name.
#pragma once

#include <wx/dialog.h>

#include "app/currency_formats.h"

namespace varek {

// " Varekdocs": what "Add/Change" did with a first name.
//
//     FirstNameAddedDialog(name, outcome, gender, parent).ShowModal();
class FirstNameAddedDialog : public wxDialog {
public:
    enum { kIdText = 1318 };
    FirstNameAddedDialog(const wxString& name, NameOutcome outcome, NameGenderCode gender,
                         wxWindow* parent);
};

} // namespace varek
