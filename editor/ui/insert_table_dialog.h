// InsertTableDialog, the columns and rows of a new table and its markup.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;
class wxSpinButton;

namespace varek {

// The Insert Table dialog: the number of columns and rows of a new table; OK gives the
// table's markup in the template language (GetMarkup), or corrects a size it cannot take and
// stays open.
class InsertTableDialog : public wxDialog {
public:
    enum {
        IDD = 224,
        ID_COLUMNS = 1013,
        ID_ROWS = 1014,
        ID_COLUMNS_SPIN = 1168,
        ID_ROWS_SPIN = 1169
    };

    explicit InsertTableDialog(wxWindow* parent);

    // The markup after OK; empty before.
    const wxString& GetMarkup() const { return markup; }

    // OK as the button runs it.
    void OnOK();

private:
    void OnSpin(wxTextCtrl* edit, int value);
    int ReadNumber(wxTextCtrl* edit) const;

    wxTextCtrl* columns = nullptr;
    wxTextCtrl* rows = nullptr;
    wxSpinButton* columnsSpin = nullptr;
    wxSpinButton* rowsSpin = nullptr;
    wxString markup;
};

} // namespace varek
