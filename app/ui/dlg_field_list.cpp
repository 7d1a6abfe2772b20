/*
 * Shows the fields of a register document as a list of check boxes and lets the user edit them.
 * The rows are filled from RegisterFields in its order, and the handlers fetch the fields again
 * and match them to rows by index, so both orders must stay the same. An accepted edit goes into
 * the document in memory at once, while the check marks are carried over on OK, just before the
 * document is saved.
 */
#include "app/ui/dlg_field_list.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/dlg_field_list.h"
#include "app/ui/dlg_common.h"
#include "core/template_model.h"
#include "core/varek_doc.h"
#include "databases/ui/dlg_vvod_reg.h"

namespace varek {

CTreeArchiveFields::CTreeArchiveFields(CVarekDoc& document, wxWindow* parent,
                                       const wxString& registerName)
    : wxDialog(parent, wxID_ANY, " Field List"), doc(document)
{
    // The three values are written back after OK alone; on false OnEdit leaves the field
    // untouched.
    editField = [this](wxString& name, wxString& value, int& type) {
        CDlgVvodReg ask(name, value, type, this);
        if (ask.ShowModal() != wxID_OK) {
            return false;
        }
        name = ask.GetFieldName();
        value = ask.GetDefaultValue();
        type = ask.GetFieldType();
        return true;
    };
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "");
    group->GetStaticBox()->SetId(kIdGroup);
    tree = new wxCheckListBox(group->GetStaticBox(), kIdTree, wxDefaultPosition,
                              wxSize(FromDIP(273), FromDIP(238)));
    group->Add(tree, 1, wxEXPAND | wxALL, 2);
    const std::vector<CPun*> fields = RegisterFields(doc);
    for (size_t i = 0; i < fields.size(); ++i) {
        tree->Append(FieldListText(fields[i]->caption));
        // Any nonzero onOff shows as checked, while OnOk writes back exactly 1 or 0.
        tree->Check(static_cast<unsigned>(i), fields[i]->onOff != 0);
    }
    if (!fields.empty()) {
        tree->SetSelection(0);
    }
    if (!registerName.empty()) {
        SetTitle("Fields of '" + registerName + "'");
    }

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, kIdEdit, "Edit"), 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(group, 1, wxEXPAND | wxALL, 8);
    row->Add(buttons, 0, wxALL, 8);
    SetSizerAndFit(row);

    Bind(wxEVT_BUTTON, &CTreeArchiveFields::OnEdit, this, kIdEdit);
    // The handler does not skip the event, so the dialog's own closing on OK does not run and a
    // failed save can keep it open.
    Bind(wxEVT_BUTTON, &CTreeArchiveFields::OnOk, this, wxID_OK);
}

void CTreeArchiveFields::OnEdit(wxCommandEvent&)
{
    const int selected = tree->GetSelection();
    const std::vector<CPun*> fields = RegisterFields(doc);
    // Covers an empty list, a row without a field and an unset editField; past this point the
    // index is valid.
    if (selected == wxNOT_FOUND || selected >= static_cast<int>(fields.size()) || !editField) {
        return;
    }
    // A reference into the document: the assignments below change the field itself, whereas the
    // editor works on copies.
    CPun& field = *fields[static_cast<size_t>(selected)];
    wxString name = field.caption;
    wxString value = field.text;
    int type = field.code;
    if (!editField(name, value, type)) {
        return;
    }
    field.caption = name;
    field.text = value;
    field.code = static_cast<std::int16_t>(type);
    tree->SetString(static_cast<unsigned>(selected), name);
}

void CTreeArchiveFields::OnOk(wxCommandEvent&)
{
    const std::vector<CPun*> fields = RegisterFields(doc);
    // Stops at the shorter of the two, so neither the fields nor the rows are read past their end.
    for (size_t i = 0; i < fields.size() && i < tree->GetCount(); ++i) {
        fields[i]->onOff = tree->IsChecked(static_cast<unsigned>(i)) ? 1 : 0;
    }
    if (!SaveFieldListDocument(doc)) {
        return; // shown; the user may try again or cancel
    }
    FinishDialog(*this, wxID_OK);
}

} // namespace varek
