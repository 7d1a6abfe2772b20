// StructureEditorDialog and its tree of the template text's pieces.
#pragma once

#include <memory>
#include <set>

#include <wx/dialog.h>

#include "core/template_model.h"
#include "core/ui/drag_drop_tree.h"
#include "editor/structure_model.h"

class wxBoxSizer;

namespace varek {

class ItemTextEditor;
class StructureEditorDialog;
class TemplateDocument;

// The structure tree: the parts of the template text, the main part's groups and items, each
// with a check box that switches it on or off; renamed in place, rearranged by dragging. Every
// item's value is its piece's code.
class StructureTree : public DragDropTree {
public:
    StructureTree(StructureEditorDialog& owner, wxWindow* parent, wxWindowID id);
    ~StructureTree() override;

    PieceCode CodeOf(const wxTreeItemId& item) const;
    wxTreeItemId ItemOf(PieceCode code) const;

protected:
    void OnCheckToggled(const wxTreeItemId& item) override;

private:
    class DropTarget;
    StructureEditorDialog& owner;
    std::unique_ptr<DropTarget> target;
};

// " Template Structure": the template text as a tree of pieces (structure mode) or the text of
// one piece in the item editor (text mode). Structural commands change the document's model at
// once; Cancel (Esc, the close box) puts back the text as it was at opening.
//
//     if (StructureEditorDialog::Run(parent, &doc, kStructureModeCode, false) == wxID_OK) {
//         // render the view again
//     }
class StructureEditorDialog : public wxDialog {
public:
    // Prepares and runs the dialog; the window is gone by the time the result comes back. A
    // window manager marks a window it lets go with an empty frame, and a hidden dialog that
    // still lives while events run (a re-rendering page runs them) hands that empty frame to
    // the toolkit as the frame of every later dialog: the next one opens at the screen's corner
    // with its item editor squeezed to nothing.
    static int Run(wxWindow* parent, TemplateDocument* document, PieceCode code, bool pickerFlag);

    enum {
        kIdTree = 1002,
        kIdEditor = 1003,
        kIdDeleteKey = 1325,
        kIdRename = 1327,
        kIdSaveAndClose = 1328,
        kIdTextStructure = 1329,
        kIdNew = 1330,
        kIdDelete = 1331,
        kIdNext = 1332,
        kIdPrevious = 1333,
        kIdInsertClause = 1334,
        kIdInsertBraces = 1335,
        kIdInsertQuotes = 1336,
        kIdUndo = 1337,
        kIdCut = 1338,
        kIdCopy = 1339,
        kIdPaste = 1340,
        kIdFormat = 1341,
        kIdClose = 1342,
        kIdInsertVariable = 1343,
        kIdSelectAll = 1344,
        // wx takes window ids below 32767 only.
        kIdInsertImage = 1345,
        kIdInsertTable = 1346,
        kIdRefresh = 1347,
        kIdWindowFonts = 1348,
        kIdItemMenu = 1400,
        kIdEditMenu = 1401,
    };

    explicit StructureEditorDialog(wxWindow* parent);
    ~StructureEditorDialog() override;

    // Before showing: the document, the piece to open (kStructureModeCode: structure mode), and
    // whether the variables picker opened the dialog.
    void Prepare(TemplateDocument* doc, PieceCode code, bool picker);

    void BuildTree();
    void ShowStructure();
    void ShowText();
    void ShowItemText(bool colourAlways);
    void SaveItemText();
    // After a command that put text into the item: typing goes on at the caret, just after it.
    void ReturnToText();
    void SelectItemByCode(PieceCode code);

    StructureEditorMode GetMode() const { return mode; }
    PieceCode GetCurrentCode() const { return currentCode; }
    StructureTree* GetTree() const { return tree; }
    ItemTextEditor* GetEditor() const { return editor; }
    TemplateTree& GetText() const;
    TemplateType GetTemplateType() const;

    // A piece dragged onto another (the tree's drop).
    bool DropPiece(PieceCode dragged, PieceCode onto);
    // A check box changed by the user.
    void CheckPiece(PieceCode code, bool checked);
    // How the Entry Parameters dialog runs for a piece (tests replace it); true on OK.
    std::function<bool(TemplateDocument& doc, PieceCode code, wxString& caption)> runFormat;
    // How Insert Variable runs the variables picker in insert mode: true with the field text
    // on Insert (tests replace it; unset, the picker runs).
    std::function<bool(TemplateDocument& doc, wxString& fieldText)> chooseVariable;
    // How Insert Clause chooses a clause; true when one was chosen.
    std::function<bool(wxString& caption, wxString& text)> chooseClause;

private:
    void OnWindowFonts();
    void OnCommand(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnTreeActivated(wxTreeEvent& event);
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void ShowMenu(int which);

    void OnTextStructure();
    void OnNew();
    void OnDeletePiece(bool ask);
    void OnCopy();
    void OnCut();
    void OnPaste();
    void OnRename();
    void OnFormat();
    void OnNavigate(bool next);
    void OnInsertClause();
    void OnInsertVariable();
    void OnInsertImage();
    void OnInsertTable();
    void OnRefresh();
    void SaveAndClose();
    // Close: text typed into the item and not yet saved is saved or dropped as the user says,
    // or the dialog stays.
    void OnClose();

    // The selected piece's code; false when nothing is selected.
    bool GetSelectedCode(PieceCode& code) const;
    // After a structural change: the tree again, `select` selected, in text mode its text.
    void AfterChange(PieceCode select);
    void SetTreeLabel(PieceCode code, const wxString& caption);
    void RefreshChecks();
    void ShowVisibleChild();

    TemplateDocument* doc = nullptr;
    StructureTree* tree = nullptr;
    ItemTextEditor* editor = nullptr;
    wxBoxSizer* body = nullptr;
    StructureEditorMode mode = StructureEditorMode::Structure;
    PieceCode currentCode = kStructureModeCode;
    bool picker = false;
    int textModeEntries = 0;
    bool colourAlways = false;
    bool savedDuringDialog = false;
    std::unique_ptr<TemplateTree> textAtOpening;
    std::set<const TemplateGroup*> expandedGroups;
};

} // namespace varek
