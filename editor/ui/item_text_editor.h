// ItemTextEditor, the template text of one piece with its commands coloured.
#pragma once

#include <functional>

#include <wx/stc/stc.h>

namespace varek {

// The item editor of the structure editor: the template text of one piece with its commands
// coloured. Colouring sets only styles, so it never touches the text or the undo history; it
// runs again after every change (a long text only with the caret at its start).
class ItemTextEditor : public wxStyledTextCtrl {
public:
    // Style numbers, one per TextStyle.
    ItemTextEditor(wxWindow* parent, wxWindowID id);

    // Shows `text`: coloured when `colour`, else plain until the mouse first moves over the
    // editor. The undo history starts empty and the caret at the start.
    void LoadText(const wxString& text, bool colour);
    // Colours the whole text (the caret, selection and view stay).
    void Recolour();
    bool IsColoured() const { return coloured; }
    void SetEditorFont(const wxFont& font);

    // Ctrl+W and Ctrl+Q: the selection wrapped (undoable).
    void InsertBraces();
    void InsertQuotes();
    // Copies the selection as plain text.
    void CopyPlainText();
    // Replaces the selection (undoable) and colours again.
    void ReplaceSelectionWith(const wxString& text);

    // What the editor asks its dialog: a clause chosen from the library (its caption and text;
    // false when none was chosen), and the switch back to the tree on a double click.
    std::function<bool(wxString& caption, wxString& text)> chooseClause;
    std::function<void()> onDoubleClick;
    // Ctrl+E: the dialog's Insert Variable.
    std::function<void()> onInsertVariable;

    // Insert Clause: the chosen clause's text replaces the selection; its caption comes back
    // (empty when nothing was chosen).
    wxString InsertClause();

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnModified(wxStyledTextEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    bool coloured = false;
    bool recolourPending = false;
};

} // namespace varek
