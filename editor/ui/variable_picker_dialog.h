// VariablePickerDialog and its tree of the variables a field may name.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/treectrl.h>

#include "interview/variable_picker.h"

class wxButton;
class wxListBox;
class wxSizer;
class wxStaticBoxSizer;
class wxTextCtrl;

namespace varek {

class TemplateDocument;

// The picker's tree: the groups and the variables of BuildPickerTree, each item knowing its
// image and, for a dialog variable, the variable it stands for.
class VariablePickerTree : public wxTreeCtrl {
public:
    VariablePickerTree(wxWindow* parent, wxWindowID id, const wxSize& size);

    // Every item replaced by `roots` and their children.
    void Fill(const std::vector<PickerNode>& roots);

    PickerImage ImageOf(const wxTreeItemId& item) const;
    // The dialog variable of the item; null for any other item.
    TemplateGroup* VariableOf(const wxTreeItemId& item) const;
    bool IsVariableItem(const wxTreeItemId& item) const;
    bool IsGroupItem(const wxTreeItemId& item) const;
    // The item's text preceded by the text of each ancestor that is a dialog variable and ".".
    wxString DottedName(const wxTreeItemId& item) const;
    // The group an item belongs to (the item itself for a group).
    wxTreeItemId GroupOf(const wxTreeItemId& item) const;
    // The selected item; invalid when none.
    wxTreeItemId GetSelectedItem() const;

    // What is expanded, selected and in view: the groups' and their children's flags into
    // section 2 of the document's page set-up, the dialog variables' into their own format
    // items. The document is not marked modified.
    void SaveTreeState(TemplateDocument& doc);
    // The stored state shown again: expansion first, then what is in view and selected.
    void RestoreTreeState(TemplateDocument& doc);

private:
    void AddNodes(const wxTreeItemId& parent, const std::vector<PickerNode>& nodes);
};

// " Current Variables": every variable a field of the template can name, the selected one's
// prompt and its value as the document would print it now, and the field text built from it
// with a modification, a grammatical case and a letter case; the author may also edit the
// field text, and the preview follows it. Browse mode ends with OK; insert mode (1) ends with
// Insert and hands the field text to the caller (GetResult). "Edit..." jumps to where the
// variable is defined (the dialog editor or the structure editor).
//
//     VariablePickerDialog picker(doc, VariablePickerDialog::kInsertMode, parent);
//     if (picker.DoModal() == wxID_OK) { editor->ReplaceSelectionWith(picker.GetResult()); }
class VariablePickerDialog : public wxDialog {
public:
    static constexpr int kInsertMode = 1;
    static constexpr int kBrowseMode = 0;
    enum {
        kIdEdit = 3,
        kIdTree = 1003,
        kIdSettings = 1006,
        kIdTreeBox = 1011,
        kIdVariable = 1264,
        kIdValue = 1267,
        kIdPrompt = 1269,
        kIdLetterCase = 1311,
        kIdModification = 1313,
        kIdCase = 1315,
    };

    VariablePickerDialog(TemplateDocument* doc, int mode, wxWindow* parent);

    // wxID_OK or wxID_CANCEL.
    int DoModal() { return ShowModal(); }
    // The field text built last.
    const wxString& GetResult() const { return result; }
    // An edit through "Edit..." changed the document (the view renders it again also after
    // Cancel).
    bool HasChangedDocument() const { return changedDocument; }
    VariablePickerTree* GetTree() const { return tree; }

    // The tree filled anew from the document and its stored state applied.
    void BuildTree();
    // The field text, preview and prompt of the selected item shown again.
    void OnSelectVariable();
    // A Modification, Case or Letter Case choice: the field text rebuilt and previewed.
    void OnListSelChange();
    // The field text typed or changed in the Variable box: previewed and kept as the result.
    void OnVariableTextChange();

    // The structure editor at a piece (tests replace it); true on OK.
    std::function<bool(TemplateDocument& doc, std::uint32_t code, wxWindow* parent)>
        runStructureEditor;

private:
    wxSizer* MakeTreeBox();
    // The field text, its three lists of forms, the value and the prompt.
    wxSizer* MakeFormColumn();
    wxSizer* MakeFormLists();
    wxSizer* MakeButtons();
    void BindControls();
    void OnOK();
    void OnCancel();
    void OnEditVariable();
    void OnSettings();
    void OnTreeActivated(wxTreeEvent& event);
    void EditComputationVariable(const wxString& name);
    void EditDialogVariable(TemplateGroup& variable);
    void MarkDocumentChanged();
    void FillModificationList(PreviewKind valueKind);
    // The field text expanded by the interpreter and cleaned for the preview; "ERROR" when the
    // expansion fails.
    wxString EvaluatePreview(const wxString& fieldText);
    void UpdateButtons();

    TemplateDocument* doc;
    int mode;
    wxString result;
    bool changedDocument = false;
    VariablePickerTree* tree = nullptr;
    wxTextCtrl* variableBox = nullptr;
    wxTextCtrl* valueBox = nullptr;
    wxTextCtrl* promptBox = nullptr;
    wxListBox* modificationList = nullptr;
    wxListBox* letterCaseList = nullptr;
    wxListBox* caseList = nullptr;
    wxButton* editButton = nullptr;
    wxButton* okButton = nullptr;
};

} // namespace varek
