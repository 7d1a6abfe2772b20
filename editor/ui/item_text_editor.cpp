// The item editor: the piece's text loaded, coloured as it is typed, and its keys and menu.
#include "editor/ui/item_text_editor.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

#include "editor/syntax_colourer.h"

namespace varek {

namespace {

enum MenuId {
    kMenuBraces = 7,
    kMenuUndo = 1,
    kMenuCut = 2,
    kMenuCopy = 3,
    kMenuPaste = 5,
    kMenuDelete = 4,
    kMenuSelectAll = 6
};

int Utf8Length(wxUniChar c)
{
    const wxUint32 code = c.GetValue();
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

} // namespace

ItemTextEditor::ItemTextEditor(wxWindow* parent, wxWindowID id)
    : wxStyledTextCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxVSCROLL)
{
    SetEOLMode(wxSTC_EOL_CRLF); // Enter gives one line end, as the texts keep them
    SetWrapMode(wxSTC_WRAP_WORD);
    SetMarginWidth(0, 0);
    SetMarginWidth(1, 0);
    SetLexer(wxSTC_LEX_CONTAINER); // styles come from the colourer only
    SetEditorFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE)));
    Bind(wxEVT_KEY_DOWN, &ItemTextEditor::OnKeyDown, this);
    Bind(wxEVT_STC_MODIFIED, &ItemTextEditor::OnModified, this);
    Bind(wxEVT_MOTION, &ItemTextEditor::OnMotion, this);
    Bind(wxEVT_LEFT_DCLICK, &ItemTextEditor::OnDoubleClick, this);
    Bind(wxEVT_CONTEXT_MENU, &ItemTextEditor::OnContextMenu, this);
    UsePopUp(wxSTC_POPUP_NEVER);
}

void ItemTextEditor::SetEditorFont(const wxFont& font)
{
    StyleSetFont(wxSTC_STYLE_DEFAULT, const_cast<wxFont&>(font));
    StyleClearAll();
    const struct {
        TextStyle style;
        wxColour colour;
    } colours[] = {
        {TextStyle::Keyword, wxColour(0, 0, 186)},      {TextStyle::Literal, wxColour(0, 122, 0)},
        {TextStyle::Grey, wxColour(122, 122, 122)},     {TextStyle::Name, wxColour(0, 0, 255)},
        {TextStyle::Labelled, wxColour(122, 122, 255)}, {TextStyle::Remark, wxColour(145, 0, 0)},
    };
    for (const auto& entry : colours) {
        StyleSetForeground(static_cast<int>(entry.style), entry.colour);
    }
    StyleSetBold(static_cast<int>(TextStyle::Keyword), true);
    if (coloured) {
        Recolour();
    }
}

void ItemTextEditor::LoadText(const wxString& text, bool colour)
{
    Freeze();
    SetText(text);
    StartStyling(0);
    SetStyling(GetLength(), 0);
    coloured = false;
    if (colour) {
        Recolour();
    }
    EmptyUndoBuffer();
    SetSelection(0, 0);
    ScrollToLine(0);
    Thaw();
}

// Styles work on the control's UTF-8 bytes: each character's run is found by its byte length.
void ItemTextEditor::Recolour()
{
    recolourPending = false;
    const wxString text = GetText();
    const std::vector<TextStyle> styles = ColourTemplateText(text);
    int position = 0;
    size_t k = 0;
    while (k < styles.size()) {
        const TextStyle style = styles[k];
        int bytes = 0;
        size_t end = k;
        while (end < styles.size() && styles[end] == style) {
            bytes += Utf8Length(text[end]);
            ++end;
        }
        StartStyling(position);
        SetStyling(bytes, static_cast<int>(style));
        position += bytes;
        k = end;
    }
    coloured = true;
}

void ItemTextEditor::OnModified(wxStyledTextEvent& event)
{
    if ((event.GetModificationType() & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)) &&
        !recolourPending) {
        recolourPending = true;
        CallAfter([this] {
            if (recolourPending &&
                ShouldRecolour(static_cast<size_t>(GetTextLength()), GetSelectionStart())) {
                Recolour();
            }
            recolourPending = false;
        });
    }
    event.Skip();
}

void ItemTextEditor::OnMotion(wxMouseEvent& event)
{
    if (!coloured) {
        Recolour(); // a long text opened from the tree is coloured once the mouse is over it
    }
    event.Skip();
}

void ItemTextEditor::OnDoubleClick(wxMouseEvent& event)
{
    if (onDoubleClick) {
        onDoubleClick();
        return;
    }
    event.Skip();
}

void ItemTextEditor::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetModifiers() == wxMOD_CONTROL) {
        switch (event.GetKeyCode()) {
        case 'W':
            InsertBraces();
            return;
        case 'Q':
            InsertQuotes();
            return;
        case 'B':
        case 'I': {
            // Bold and italic in the item text's own markup.
            SetFocus();
            const long from = GetSelectionStart();
            const wxString tagged =
                ToggleTag(GetSelectedText(), event.GetKeyCode() == 'B' ? "b" : "i");
            ReplaceSelectionWith(tagged);
            SetSelection(from, GetCurrentPos()); // positions count bytes, not characters
            return;
        }
        case 'C':
            CopyPlainText();
            return;
        case 'E':
            if (onInsertVariable) {
                onInsertVariable();
            }
            return;
        default:
            break;
        }
    }
    event.Skip();
}

void ItemTextEditor::OnContextMenu(wxContextMenuEvent&)
{
    wxMenu menu;
    menu.Append(kMenuBraces, "Insert Braces\tCtrl+W");
    menu.Append(kMenuUndo, "&Undo\tAlt+Backspace");
    menu.Append(kMenuCut, "&Cut\tShift+Del");
    menu.Append(kMenuCopy, "&Copy\tCtrl+Ins");
    menu.Append(kMenuPaste, "Paste\tShift+Ins");
    menu.Append(kMenuDelete, "Delete\tDel");
    menu.Append(kMenuSelectAll, "Select All\tCtrl+A");
    switch (GetPopupMenuSelectionFromUser(menu)) {
    case kMenuBraces:
        InsertBraces();
        break;
    case kMenuUndo:
        Undo();
        break;
    case kMenuCut:
        Cut();
        break;
    case kMenuCopy:
        CopyPlainText();
        break;
    case kMenuPaste:
        Paste();
        break;
    case kMenuDelete:
        Clear();
        break;
    case kMenuSelectAll:
        SelectAll();
        break;
    default:
        break;
    }
}

void ItemTextEditor::ReplaceSelectionWith(const wxString& text)
{
    ReplaceSelection(text);
    Recolour();
}

void ItemTextEditor::InsertBraces()
{
    SetFocus();
    ReplaceSelectionWith(WrapInBraces(GetSelectedText()));
}

void ItemTextEditor::InsertQuotes()
{
    SetFocus();
    ReplaceSelectionWith(WrapInQuotes(GetSelectedText()));
}

void ItemTextEditor::CopyPlainText()
{
    const wxString text = GetSelectedText();
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}

wxString ItemTextEditor::InsertClause()
{
    wxString caption;
    wxString text;
    if (!chooseClause || !chooseClause(caption, text)) {
        return {};
    }
    ReplaceSelectionWith(text);
    return caption;
}

} // namespace varek
