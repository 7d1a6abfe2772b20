// VariableTextDialog, a prompt, options or a hide condition on several lines.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

namespace varek {

// The multi-line text dialog of the variable dialog: mode 1 a prompt, 2 the options one a line
// (given and returned ";"-separated), 3 a hide condition.
class VariableTextDialog : public wxDialog {
public:
    enum { kIdText = 1250, kIdLabel = 1269 };
    enum Mode { kPrompt = 1, kOptions = 2, kCondition = 3 };

    VariableTextDialog(const wxString& text, int mode, wxWindow* parent);

    const wxString& GetText() const { return text; }

private:
    void OnOk(wxCommandEvent& event);

    wxString text;
    int mode;
    wxTextCtrl* edit = nullptr;
};

} // namespace varek
