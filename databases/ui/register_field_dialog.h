// RegisterFieldDialog, the name, default value and type of one register card field.
#pragma once

#include <wx/dialog.h>

namespace varek {

// " Field's properties": the name, the default value and the type (0 text, 1 date, 2 list,
// 3 number) of one field of a register card. The default value of a field the register fills
// itself ("{number of document}", "{date of document}", "{today}", "{document number}") cannot
// be edited. After OK the caller reads the three back.
//
//     RegisterFieldDialog dlg(name, value, type, parent);
//     if (dlg.ShowModal() == wxID_OK) { name = dlg.GetFieldName(); ... }
class RegisterFieldDialog : public wxDialog {
public:
    enum {
        kIdName = 1177,
        kIdValue = 1178,
        kIdText = 1221,
        kIdDate = 1223,
        kIdList = 1225,
        kIdNumber = 1228,
    };

    RegisterFieldDialog(const wxString& name, const wxString& value, int type, wxWindow* parent);

    const wxString& GetFieldName() const { return name; }
    const wxString& GetDefaultValue() const { return value; }
    int GetFieldType() const { return type; }

    // Whether the register fills this default value itself.
    static bool IsRegisterValue(const wxString& value);

private:
    wxString name;
    wxString value;
    int type;
};

} // namespace varek
