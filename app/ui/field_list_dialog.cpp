// The Field List dialog: fields edited, checks stored on OK, all undone on Cancel.
#include "app/ui/field_list_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/field_list.h"
#include "core/interview_view.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/register_field_tree.h"
#include "databases/ui/register_field_dialog.h"

namespace varek {

FieldListDialog::FieldListDialog(TemplateDocument& document, wxWindow* parent,
                                 const wxString& registerName)
    : wxDialog(parent, wxID_ANY, "Field List"), doc(document)
{
    editField = [this](wxString& name, wxString& value, int& type) {
        RegisterFieldDialog ask(name, value, type, this);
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
    tree = new RegisterFieldTree(group->GetStaticBox(), kIdTree, wxDefaultPosition,
                                 wxSize(FromDIP(273), FromDIP(238)),
                                 wxTR_NO_LINES | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN);
    // The tree works on the same document as the dialog, so moving a field changes the document
    // directly.
    tree->SetDocument(&doc);
    group->Add(tree, 1, wxEXPAND | wxALL, 2);
    // Copied before the user can move or edit anything. Without a page 0 the pointer stays null,
    // and OnCancel then has nothing to put back.
    if (const TemplatePart* page = doc.body.interview.GetAt(0)) {
        fieldsAtOpening = std::make_unique<TemplatePart>();
        CopyPart(*fieldsAtOpening, *page);
    }
    const std::vector<TemplateGroup*> fields = RegisterFields(doc);
    for (size_t i = 0; i < fields.size(); ++i) {
        // Each row carries its field's index at opening. The handlers do not use it but count the
        // row's present position, which changes when fields are dragged.
        const wxTreeItemId item =
            InsertTreeItem(*tree, {}, FieldListText(VariableView(*fields[i]).Name()), {}, -1, -1,
                           {0, static_cast<std::int64_t>(i), nullptr});
        SetItemChecked(*tree, item, VariableView(*fields[i]).IsInRegisterTable());
    }
    // Selects the first row so that Edit has a field to work on straight away.
    if (!fields.empty()) {
        tree->SelectItem(GetTopItems(*tree).front());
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

    Bind(wxEVT_BUTTON, &FieldListDialog::OnEdit, this, kIdEdit);
    Bind(wxEVT_BUTTON, &FieldListDialog::OnOk, this, wxID_OK);
    // Closing the window or pressing Escape also arrives as this button's event in wxDialog, so
    // these ways out undo the changes too.
    Bind(wxEVT_BUTTON, &FieldListDialog::OnCancel, this, wxID_CANCEL);
}

// Defined here and not in the header, where TemplatePart is merely declared: unique_ptr needs the
// complete type to delete it.
FieldListDialog::~FieldListDialog() = default;

void FieldListDialog::OnEdit(wxCommandEvent&)
{
    const wxTreeItemId item = tree->GetSelection();
    // The row's position among its siblings is the field's index: the third row gives 2 and so
    // fields[2]. No selection gives -1, which is refused below.
    const int selected = item.IsOk() ? GetSiblingIndex(*tree, item) : -1;
    const std::vector<TemplateGroup*> fields = RegisterFields(doc);
    if (selected < 0 || selected >= static_cast<int>(fields.size()) || !editField) {
        return;
    }
    // Writes through to the field in the document. The editor gets copies, so a cancelled edit
    // changes nothing.
    VariableEdit field(*fields[static_cast<size_t>(selected)]);
    wxString name = field.Name();
    wxString value = field.Value();
    int type = static_cast<int>(field.Kind());
    if (!editField(name, value, type)) {
        return;
    }
    field.SetName(name);
    field.SetValue(value);
    field.SetKind(static_cast<VariableKind>(type));
    tree->SetItemText(item, FieldListText(name));
}

void FieldListDialog::OnOk(wxCommandEvent&)
{
    const std::vector<TemplateGroup*> fields = RegisterFields(doc);
    const std::vector<wxTreeItemId> items = GetTopItems(*tree);
    // Rows and fields are matched by position in their present order, after any dragging; the
    // shorter of the two ends the loop.
    for (size_t i = 0; i < fields.size() && i < items.size(); ++i) {
        VariableEdit(*fields[i]).SetOnCard(IsItemChecked(*tree, items[i]));
    }
    if (!SaveFieldListDocument(doc)) {
        return; // shown; the user may try again or cancel
    }
    // Dropped after a successful save and not before: when saving fails the dialog stays open with
    // the checks already in the document, and Cancel still needs the copy to undo them.
    fieldsAtOpening.reset();
    FinishDialog(*this, wxID_OK);
}

void FieldListDialog::OnCancel(wxCommandEvent&)
{
    // Moves and edits went into the document at once; a cancelled dialog leaves none of them.
    if (TemplatePart* page = doc.body.interview.GetAt(0); page && fieldsAtOpening) {
        // The present groups are removed first, so the page is refilled from the copy instead of
        // keeping moved or edited fields.
        page->groups.RemoveAll();
        CopyPart(*page, *fieldsAtOpening);
    }
    FinishDialog(*this, wxID_CANCEL);
}

} // namespace varek
