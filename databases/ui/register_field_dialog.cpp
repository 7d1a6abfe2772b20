// The field properties dialog of a register card field.
#include "databases/ui/register_field_dialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace varek {

// Edits copies of one field's name, default value and type in a modal form and keeps them in
// members that the caller reads back after wxID_OK. A type outside 1 to 3 becomes 0, so one radio
// button is on from the start. A default that exactly equals one of four placeholders is shown in
// a disabled edit, decided once from the value passed in. A radio button stores the type as soon
// as it is clicked, while the two texts are copied when OK is pressed.
bool RegisterFieldDialog::IsRegisterValue(const wxString& value)
{
    for (const char* fixed :
         {"{number of document}", "{date of document}", "{today}", "{document number}"}) {
        if (value == fixed) {
            return true;
        }
    }
    return false;
}

RegisterFieldDialog::RegisterFieldDialog(const wxString& fieldName, const wxString& defaultValue,
                                         int fieldType, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Field's properties"), name(fieldName), value(defaultValue),
      type(fieldType >= 1 && fieldType <= 3 ? fieldType : 0)
{
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "Name"), 0, wxALIGN_CENTER_VERTICAL);
    auto* nameEdit =
        new wxTextCtrl(this, kIdName, name, wxDefaultPosition, wxSize(FromDIP(260), -1));
    grid->Add(nameEdit, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Default value"), 0, wxALIGN_CENTER_VERTICAL);
    auto* valueEdit = new wxTextCtrl(this, kIdValue, value);
    valueEdit->Enable(!IsRegisterValue(value));
    grid->Add(valueEdit, 1, wxEXPAND);

    auto* types = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int id;
        const char* label;
        int type;
    } radios[] = {
        {kIdText, "Text", 0}, {kIdDate, "Date", 1}, {kIdList, "List", 2}, {kIdNumber, "Number", 3}};
    for (const auto& r : radios) {
        // wxRB_GROUP on the first button opens the group that the next three join, so choosing one
        // clears the others.
        auto* radio = new wxRadioButton(this, r.id, r.label, wxDefaultPosition, wxDefaultSize,
                                        r.id == kIdText ? wxRB_GROUP : 0);
        radio->SetValue(r.type == type);
        // The handler outlives the radios array, so it captures a copy of the number and not the
        // reference r.
        const int t = r.type;
        radio->Bind(wxEVT_RADIOBUTTON, [this, t](wxCommandEvent&) { type = t; });
        types->Add(radio, 0, wxRIGHT, 12);
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND | wxALL, 10);
    column->Add(types, 0, wxLEFT | wxRIGHT, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(column);

    Bind(
        wxEVT_BUTTON,
        [this, nameEdit, valueEdit](wxCommandEvent&) {
            name = nameEdit->GetValue();
            value = valueEdit->GetValue();
            // EndModal is valid just inside ShowModal; shown modeless, the dialog records the
            // return code and stays open.
            if (IsModal()) {
                EndModal(wxID_OK);
            } else {
                SetReturnCode(wxID_OK);
            }
        },
        wxID_OK);
}

} // namespace varek
