// DialogEditor, the interview's pages, variables and nested pages as a tree to edit.
#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/treebase.h>

#include "core/define_editor.h"
#include "core/dialog_indexes.h"
#include "core/template_model.h"
#include "core/ui/interview_tree.h"
#include "databases/user_tables.h"

class wxButton;
class wxCheckBox;

namespace varek {

class InterviewTree;
class TemplateDocument;

// The dialog editor: the pages of an interview, their variables, separators and the pages
// nested in Dialog variables, as a tree over a working copy of the interview. The caller takes
// the working copy after OK; Cancel leaves the given tree as it was.
//
//     DialogEditor editor(&doc, wxString(), wxString(), doc.body.interview, parent);
//     if (editor.ShowModal() == wxID_OK) doc.CopyDialogFrom(editor.GetTemplateTree());
class DialogEditor : public wxDialog {
public:
    enum {
        kIdTree = 1002,
        kIdGroup = 1009,
        kIdNewVariable = 1011,
        kIdNewDialog = 1012,
        kIdDelete = 1016,
        kIdPaste = 1017,
        kIdDefaultFontSize = 1055,
        kIdEdit = 1175,
        kIdTest = 1176,
        kIdCopy = 1177,
    };
    // Images of the tree's items.
    enum { kImageSeparator = 0, kImagePlain = 1, kImageLinked = 2, kImagePage = 3 };
    // The text of a separator's item.
    static const wxString kSeparatorText;

    // The editing view's and the interview's form: `selectName` is the variable to select at
    // the start (on a top-level page), `rootTable` the table the top-level variables may be
    // fields of (the interview's owner; empty for a document's interview).
    DialogEditor(TemplateDocument* doc, const wxString& selectName, const wxString& rootTable,
                 const TemplateTree& templateTree, wxWindow* parent);
    // The variables picker's form: the first page or variable (in tree order) that the picker
    // marked selected is selected at the start.
    enum StartFrom { kFromPicker };
    DialogEditor(TemplateDocument* doc, StartFrom, const TemplateTree& templateTree,
                 wxWindow* parent);
    ~DialogEditor() override;

    // The working copy (what OK gives back).
    const TemplateTree& GetTemplateTree() const { return working; }
    TemplateTree TakeTemplateTree() { return std::move(working); }
    // A page was deleted during the run.
    bool IsPageDeleted() const { return pageDeleted; }
    InterviewTree& GetTree() const { return *tree; }

    // The commands of the buttons (public so that the keyboard and tests run them alike).
    void OnNewDialog();
    void OnNewVariable();
    void OnEdit();
    void OnDelete();
    void OnCopy();
    void OnPaste();

    // The default-font-size box, whose OK writes the "larger interview dialogs" choice
    // through the services, is offered only where the choice has an effect (an unscaled
    // screen) and only when the services offer it.

private:
    void Build(TemplateDocument* doc, const TemplateTree& templateTree);
    UserTables Database() const;
    void ReopenDatabase();

    void FillTree(const wxString& selectName, bool fromPicker);
    // The item of `page` (and its variables) under `parent` after `after`, or first when `after`
    // is not valid and `first` is set, else last.
    wxTreeItemId AddPageItems(const wxTreeItemId& parent, const wxTreeItemId& after, bool first,
                              TemplatePart& page);
    void AddVariableItems(const wxTreeItemId& pageItem, TemplatePart& page);
    wxTreeItemId AddVariableItem(const wxTreeItemId& pageItem, const wxTreeItemId& after,
                                 bool first, TemplateGroup& variable);
    // Text, image and nested page items of a variable's item made again from the model.
    void ShowVariable(const wxTreeItemId& item, TemplateGroup& variable);
    int GetVariableImage(const wxTreeItemId& pageItem, const TemplateGroup& variable) const;

    // The linked-table owner of the level that the page item belongs to: the root table for a
    // top-level page, else the name of the Dialog variable above it.
    wxString OwnerOfPage(const wxTreeItemId& pageItem) const;
    // The template tree whose pages include the page item.
    TemplateTree* LevelOfPage(const wxTreeItemId& pageItem);
    TemplatePart* PageOf(const wxTreeItemId& item) const;
    TemplateGroup* VariableOf(const wxTreeItemId& item) const;
    // The item of the variable at `place` of the level under `levelParent`.
    wxTreeItemId ItemAt(const wxTreeItemId& levelParent, PageIndex page, ItemIndex index) const;
    // Selects the variable named like `name` on the level of `pageItem`, shows the refusal and
    // answers false; true when the name is free.
    bool RefuseTakenName(const wxTreeItemId& pageItem, const wxString& name);

    void RenameDialog(const wxTreeItemId& item);
    void EditVariable(const wxTreeItemId& item);
    void DeleteDialog(const wxTreeItemId& item);
    void DeleteVariable(const wxTreeItemId& item);
    // Selects `neighbour`; with none (the tree is empty) the buttons that need a selection go
    // off.
    void SelectAfterDeletion(const wxTreeItemId& neighbour);
    void OnOk();
    void UpdatePasteButton();

    TemplateTree working;
    TemplateDocument* doc = nullptr;
    wxString rootTable;
    bool pageDeleted = false;
    InterviewTree* tree = nullptr;
    wxCheckBox* defaultFontSize = nullptr;
};

// The dialog editor behind the interview's Define and the editing view's interview commands.
class DefineButtonEditor : public InterviewDefineEditor {
public:
    std::optional<DefineOutcome> Edit(TemplateDocument* document, const wxString& selectName,
                                      const wxString& rootTable, const TemplateTree& templateTree,
                                      WindowPlacement parent) override;
    // The picker's form: starts at what the picker marked selected.
    std::optional<DefineOutcome> EditFromPicker(TemplateDocument* document,
                                                const wxString& selectName,
                                                const TemplateTree& templateTree,
                                                WindowPlacement parent) override;
};

} // namespace varek
