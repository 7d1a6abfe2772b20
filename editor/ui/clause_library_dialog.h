// ClauseLibraryDialog and its tree of groups and clauses.
#pragma once

#include <memory>

#include <wx/dialog.h>

#include "core/template_model.h"
#include "core/ui/drag_drop_tree.h"
#include "editor/clause_library.h"

class wxButton;
class wxTextCtrl;

namespace varek {

// The clause tree: groups and their clauses, renamed in place and rearranged by dragging. It
// owns the library; every change to the library rebuilds the items from it, so each item's
// info always names its place.
class ClauseTree : public DragDropTree {
public:
    enum Kind { kGroup = 1, kClause = 2 };
    // Images: closed group, open group, clause.
    enum Image { kClosedGroupImage = 0, kOpenGroupImage = 1, kClauseImage = 2 };

    ClauseTree(wxWindow* parent, wxWindowID id);
    ~ClauseTree() override;

    TemplateTree& GetLibrary() { return library; }
    // The items from the library again, `select` selected (nothing: no selection).
    void RebindItemData(const ClauseRef& select = {});
    ClauseRef RefOf(const wxTreeItemId& item) const;
    wxTreeItemId ItemOf(const ClauseRef& ref) const;
    ClauseRef GetSelectedRef() const { return RefOf(GetSelectedItem()); }

private:
    class DropTarget;
    friend class ClauseLibraryDialog;
    void OnExpansion(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);

    TemplateTree library;
    std::unique_ptr<DropTarget> target;
    bool rebuilding = false;
};

// " Clause Library": ready-made clauses in named groups, kept in "clauses.lst" of the databases
// folder. The user adds, renames, deletes and drags groups and clauses and edits a clause's
// text; OK writes the file (creating it when missing) and gives the selected clause's caption
// and text; Cancel leaves the file as it was. A file that cannot be read (damaged, too large,
// no regular file) is told, and the dialog shows the library read-only with the reason: OK
// then writes nothing, so what the file holds is never replaced by a library the user did not
// make.
//
//     ClauseLibraryDialog dlg(true, parent);               // insert mode: OK reads "Insert"
//     if (dlg.ShowModal() == wxID_OK) { use(dlg.GetResultText()); }
class ClauseLibraryDialog : public wxDialog {
public:
    enum {
        kIdTree = 1001,
        kIdFrame = 1011,
        kIdEditor = 1250,
        kIdNewClause = 1291,
        kIdNewGroup = 1292,
        kIdRename = 1295,
        kIdDelete = 1191,
        kIdNotice = 1296
    };

    // `path`: the library file (empty: the current databases folder's "clauses.lst").
    ClauseLibraryDialog(bool insertMode, wxWindow* parent, const wxString& path = {});

    const wxString& GetResultText() const { return resultText; }
    const wxString& GetResultCaption() const { return resultCaption; }
    ClauseTree* GetTree() const { return tree; }
    wxTextCtrl* GetEditor() const { return editor; }
    const wxString& GetPath() const { return path; }
    // The file could not be read: nothing in the dialog changes the library or writes it.
    bool IsReadOnly() const { return readOnly; }

    // The editor's text into the piece of `item` (a group keeps it unseen).
    void StoreEditorText(const wxTreeItemId& item);

private:
    void OnSelChanging(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnNewClause(wxCommandEvent& event);
    void OnNewGroup(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void ShowSelectedText();
    void UpdateButtons();

    wxString path;
    bool readOnly = false;
    ClauseTree* tree = nullptr;
    wxTextCtrl* editor = nullptr;
    wxString resultText;
    wxString resultCaption;
};

} // namespace varek
