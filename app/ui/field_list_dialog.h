// FieldListDialog, the register's fields with a check box each for "on the card".
#pragma once

#include <functional>
#include <memory>

#include <wx/dialog.h>

#include "core/ui/drag_drop_tree.h"
#include "core/ui/register_field_tree.h"

namespace varek {

class TemplatePart;
class TemplateDocument;

// " Field List": the register's fields (the first 30 interview variables of a register
// template), each with a check box for "on the card". OK stores the checks and saves the
// document into its file at once; a failed save is shown and the dialog stays open. Fields are
// reordered by dragging (the first two stay); Cancel puts back the fields as they were.
//
//     FieldListDialog dlg(doc, parent, registerName);
//     if (dlg.ShowModal() == wxID_OK) { /* render the page again */ }
class FieldListDialog : public wxDialog {
public:
    enum { kIdTree = 1002, kIdGroup = 1010, kIdEdit = 1175 };

    FieldListDialog(TemplateDocument& doc, wxWindow* parent, const wxString& registerName = {});

    // How "Edit" edits a field's name, value and type; false when cancelled. The register
    // field dialog of the databases provides it; the default asks for the name only.
    std::function<bool(wxString& name, wxString& value, int& type)> editField;

    ~FieldListDialog() override;

    RegisterFieldTree* GetTree() const { return tree; }

private:
    void OnEdit(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    TemplateDocument& doc;
    RegisterFieldTree* tree = nullptr;
    std::unique_ptr<TemplatePart> fieldsAtOpening; // page 0 of the interview as it was
};

} // namespace varek
