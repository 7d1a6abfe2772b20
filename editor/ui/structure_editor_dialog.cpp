// The structure editor: its tree of parts, groups and items, the item editor beside it, and
// the tools that add, copy, move and delete pieces.
#include "editor/ui/structure_editor_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "core/app_options.h"
#include "core/globals.h"
#include "core/paragraph_view.h"
#include "core/piece_clipboard.h"
#include "core/program_dialogs.h"
#include "core/program_settings.h"
#include "core/template_document.h"
#include "core/ui/window_placement.h"
#include "core/work_folders.h"
#include "editor/syntax_colourer.h"
#include "editor/ui/clause_library_dialog.h"
#include "editor/ui/entry_parameters_dialog.h"
#include "editor/ui/insert_table_dialog.h"
#include "editor/ui/item_text_editor.h"
#include "editor/ui/variable_picker_dialog.h"
#include "interview/variable_picker.h"
#include "language/template_interpreter.h"
#include "platform/messages.h"
#include "render/document_renderer.h"

namespace varek {

// --- the tree

class StructureTree::DropTarget : public TreeDropTarget {
public:
    // Holds a plain reference to the tree, which owns this object through its target member, so
    // the reference stays valid for as long as the target exists.
    explicit DropTarget(StructureTree& tree) : tree(tree) {}

    DropEffect OnDragOver(DragDropTree& over, const wxTreeItemId& item,
                          DropEffect proposed) override
    {
        // The drag context is shared by the program's trees, so both ends are compared with this
        // tree: a piece can be moved within the structure but not dragged in from, or out to,
        // another tree.
        const TreeDragContext& context = TreeDragContext::Get();
        if (context.GetSourceTree() != &tree || &over != &tree) {
            return DropEffect::None;
        }
        const wxTreeItemId dragged = context.GetDraggedItem();
        const PieceRef from = DecodePiece(tree.CodeOf(dragged));
        // The main part with its groups stays, and a group never goes among items.
        if ((from.kind == PieceRef::Kind::Part && tree.ItemHasChildren(dragged)) ||
            (item.IsOk() && from.kind == PieceRef::Kind::Group &&
             DecodePiece(tree.CodeOf(item)).kind == PieceRef::Kind::Item)) {
            return DropEffect::None;
        }
        // The highlight is set after the refusals above, so a forbidden spot is not marked by this
        // call. An invalid item, meaning the pointer is over empty space, also gets here, which is
        // why the group test checks IsOk() before decoding.
        tree.SetDropHighlight(item);
        return proposed;
    }

    bool OnDrop(DragDropTree&, const wxTreeItemId& target, DropEffect) override
    {
        // Both tree items are turned into codes before the owner acts, because the move works on
        // the model. The result tells the drag code whether a piece really moved; the tree itself
        // is rebuilt later.
        return tree.owner.DropPiece(tree.CodeOf(TreeDragContext::Get().GetDraggedItem()),
                                    tree.CodeOf(target));
    }

private:
    StructureTree& tree;
};

StructureTree::StructureTree(StructureEditorDialog& owner, wxWindow* parent, wxWindowID id)
    : DragDropTree(parent, id, wxDefaultPosition, wxDefaultSize,
                   wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE |
                       wxTR_EDIT_LABELS | wxBORDER_SUNKEN),
      owner(owner), target(std::make_unique<DropTarget>(*this))
{
    // The checkboxes are state images, so these must exist before BuildTree sets the check of its
    // first item.
    InitStateImages();
    RegisterDropTarget(target.get());
}

StructureTree::~StructureTree()
{
    // The base class holds a raw pointer to the target, and the target member is destroyed before
    // the base is. Unregistering here keeps the base from holding a pointer to a dead object.
    RegisterDropTarget(nullptr);
}

// Reads back the code BuildTree stored as the item's value. Codes are positions in the template
// text, so one read from the tree is good only until pieces are added, moved or removed.
PieceCode StructureTree::CodeOf(const wxTreeItemId& item) const
{
    return static_cast<PieceCode>(GetTreeItemInfo(*this, item).value);
}

// Finds the tree item by walking the levels with the zero-based indexes packed in the code. Group
// 1, item 2 gives the third child of the second group under the main part. An index past the end
// gives an invalid id, so callers test IsOk() before using the result.
wxTreeItemId StructureTree::ItemOf(PieceCode code) const
{
    const PieceRef ref = DecodePiece(code);
    const std::vector<wxTreeItemId> parts = GetTopItems(*this);
    if (ref.kind == PieceRef::Kind::Part) {
        return ref.part < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(ref.part)]
                                                         : wxTreeItemId();
    }
    // Group and item codes carry no part of their own here: groups hang under the main part, so
    // its position is looked up in the text first. A negative result means there is no main part
    // and therefore nothing to find.
    const int main = FindMainPart(owner.GetText());
    if (main < 0 || main >= static_cast<int>(parts.size())) {
        return {};
    }
    const std::vector<wxTreeItemId> groups = GetChildItems(*this, parts[static_cast<size_t>(main)]);
    if (ref.group >= static_cast<int>(groups.size())) {
        return {};
    }
    const wxTreeItemId group = groups[static_cast<size_t>(ref.group)];
    if (ref.kind == PieceRef::Kind::Group) {
        return group;
    }
    const std::vector<wxTreeItemId> items = GetChildItems(*this, group);
    return ref.item < static_cast<int>(items.size()) ? items[static_cast<size_t>(ref.item)]
                                                     : wxTreeItemId();
}

// Runs after the box has changed, so the state read here is the new one. The owner writes it to
// the model and then sets the boxes again from there.
void StructureTree::OnCheckToggled(const wxTreeItemId& item)
{
    owner.CheckPiece(CodeOf(item), IsItemChecked(*this, item));
}

// --- the dialog

namespace {

struct Tool {
    int id;
    const char* label;
    const char* tip;
};

// Buttons appear in the order of this table, and each id is also the command that OnCommand
// switches on. Labels pass through FromUTF8 because one of them is not plain ASCII; tips are
// handed over as they are.
const Tool kTools[] = {
    {StructureEditorDialog::kIdSaveAndClose, "Save", "Save and Close"},
    {StructureEditorDialog::kIdTextStructure, "Text", "Text/Structure"},
    {StructureEditorDialog::kIdNew, "New", "New"},
    {StructureEditorDialog::kIdDelete, "Delete", "Delete"},
    {StructureEditorDialog::kIdNext, ">", "Next"},
    {StructureEditorDialog::kIdPrevious, "<", "Previous"},
    {StructureEditorDialog::kIdInsertVariable, "Var", "Insert Variable..."},
    {StructureEditorDialog::kIdInsertClause, "Clause", "Insert Clause..."},
    {StructureEditorDialog::kIdInsertImage, "Image", "Insert Image"},
    {StructureEditorDialog::kIdInsertTable, "Table", "Insert Table"},
    {StructureEditorDialog::kIdInsertBraces, "{}", "Insert Braces (Ctrl+W)"},
    {StructureEditorDialog::kIdInsertQuotes, "\xC2\xAB\xC2\xBB", "Insert Quotes (Ctrl+Q)"},
    {StructureEditorDialog::kIdUndo, "Undo", "Undo"},
    {StructureEditorDialog::kIdCut, "Cut", "Cut"},
    {StructureEditorDialog::kIdCopy, "Copy", "Copy"},
    {StructureEditorDialog::kIdPaste, "Paste", "Paste"},
    {StructureEditorDialog::kIdFormat, "Format", "Format"},
    {StructureEditorDialog::kIdClose, "Close", "Close"},
};

// Builds a font from a face name and a stored size. A size of zero or less counts as not set and
// gives 10 points; a size of 10 asks for a cell height of 16, and 11 gives 17, since the fraction
// of 17.6 is cut off.
wxFont FontFrom(const wxString& face, int size)
{
    if (size <= 0) {
        return wxFont(wxFontInfo(10).FaceName(face));
    }
    // The options keep a point size; the cell height is 1.6 times it.
    wxFont font(wxSize(0, static_cast<int>(size * 1.6)), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                wxFONTWEIGHT_NORMAL, false, face);
    // If the asked-for font can't be made, the default face at 10 points stands in, so callers get
    // a usable font even when the options name an unknown one.
    return font.IsOk() ? font : wxFont(wxFontInfo(10));
}

// The main part is shown with a decorated label, other parts with their bare caption. The
// decoration belongs to the tree only: OnBeginLabelEdit strips it before the user edits, so that
// it doesn't end up in the stored caption.
wxString PartLabel(const TemplateTree& text, int p, const wxString& caption)
{
    return p == FindMainPart(text) ? MainPartLabel(caption) : caption;
}

} // namespace

StructureEditorDialog::StructureEditorDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Template Structure", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    // These are the sizes SaveAndClose stored. They go through FitStructureWindowSize first, so
    // the raw stored numbers are not applied to the window directly.
    ProgramSettings reg;
    const WindowSize size = FitStructureWindowSize(static_cast<int>(reg.GetDword("edcx")),
                                                   static_cast<int>(reg.GetDword("edcy")));
    SetBackgroundColour(wxColour(191, 219, 255));

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* bar = new wxWrapSizer(wxHORIZONTAL);
    for (const int id : {kIdItemMenu, kIdEditMenu}) {
        auto* button = new wxButton(this, id, id == kIdItemMenu ? "Item" : "Edit",
                                    wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        bar->Add(button, 0, wxRIGHT, 2);
    }
    bar->AddSpacer(8);
    for (const Tool& tool : kTools) {
        auto* button = new wxButton(this, tool.id, wxString::FromUTF8(tool.label),
                                    wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        button->SetToolTip(tool.tip);
        bar->Add(button, 0, wxRIGHT, 1);
    }
    top->Add(bar, 0, wxEXPAND | wxALL, 3);

    // Tree and editor share this sizer with equal weight, but ShowVisibleChild keeps just one of
    // them shown, so whichever is visible takes the whole area.
    body = new wxBoxSizer(wxVERTICAL);
    tree = new StructureTree(*this, this, kIdTree);
    tree->SetFont(FontFrom(g_AppOptions.structureFontFace, g_AppOptions.structureFontSize));
    editor = new ItemTextEditor(this, kIdEditor);
    editor->SetEditorFont(FontFrom(g_AppOptions.editorFontFace, g_AppOptions.editorFontSize));
    editor->onDoubleClick = [this] { OnTextStructure(); };
    editor->onInsertVariable = [this] { OnInsertVariable(); };
    // Looks up the dialog's own chooseClause when called rather than copying it now. It is
    // assigned further down, and a replacement set later is picked up as well. An unset function
    // counts as no clause chosen.
    editor->chooseClause = [this](wxString& caption, wxString& text) {
        return chooseClause && chooseClause(caption, text);
    };
    body->Add(tree, 1, wxEXPAND);
    body->Add(editor, 1, wxEXPAND);
    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 3);
    SetSizer(top);
    SetMinSize(wxSize(374, 128));
    SetSize(size.width, size.height);
    CentreOnScreen();

    // Default way to choose a clause, kept in a replaceable function. A clause without a caption
    // is treated like a cancelled dialog, and the output strings are then left untouched.
    chooseClause = [this](wxString& caption, wxString& text) {
        ClauseLibraryDialog clauses(true, this);
        if (clauses.ShowModal() != wxID_OK || clauses.GetResultCaption().empty()) {
            return false;
        }
        caption = clauses.GetResultCaption();
        text = clauses.GetResultText();
        return true;
    };
    // Default for the Format command. The caption is filled in only on OK, and OnFormat relies on
    // the returned bool to know whether it may use it.
    runFormat = [this](TemplateDocument& document, PieceCode code, wxString& caption) {
        EntryParametersDialog dialog(document, code, this);
        if (dialog.ShowModal() != wxID_OK) {
            return false;
        }
        caption = dialog.GetCaption();
        return true;
    };

    // Buttons and menu entries share ids and one handler, so a command behaves the same from
    // either place. OnCharHook builds menu events with the same ids for its keys.
    Bind(wxEVT_BUTTON, &StructureEditorDialog::OnCommand, this);
    Bind(wxEVT_MENU, &StructureEditorDialog::OnCommand, this);
    Bind(wxEVT_CHAR_HOOK, &StructureEditorDialog::OnCharHook, this);
    tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &StructureEditorDialog::OnTreeActivated, this);
    tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &StructureEditorDialog::OnBeginLabelEdit, this);
    tree->Bind(wxEVT_TREE_END_LABEL_EDIT, &StructureEditorDialog::OnEndLabelEdit, this);
}

StructureEditorDialog::~StructureEditorDialog() = default;

// Runs the whole session modally on a dialog that lives on the stack. The document is edited in
// place, so it must stay alive until this returns; the result is wxID_OK when the edits are kept
// and wxID_CANCEL when they were taken back.
int StructureEditorDialog::Run(wxWindow* parent, TemplateDocument* document, PieceCode code,
                               bool pickerFlag)
{
    StructureEditorDialog editor(parent);
    editor.Prepare(document, code, pickerFlag);
    return editor.ShowModal();
}

// Gives the live text of the document, not a copy, so changes made through it take effect at once.
// It needs doc to be set, unlike GetTemplateType, which falls back to a stored document when there
// is none.
TemplateTree& StructureEditorDialog::GetText() const
{
    return doc->body.templateText;
}

TemplateType StructureEditorDialog::GetTemplateType() const
{
    return doc ? doc->templateType : TemplateType::StoredDocument;
}

// Must run before the dialog is shown, since it sets the document that nearly every other method
// uses. The order inside matters too: captions are filled, the text is copied for Cancel, and only
// then is the tree built from it.
void StructureEditorDialog::Prepare(TemplateDocument* document, PieceCode code, bool pickerFlag)
{
    doc = document;
    picker = pickerFlag;
    FindWindow(kIdInsertVariable)->Enable(!picker);
    // Starting from zero makes the first ShowText select the edited piece in the tree, which has
    // no selection of its own yet when the dialog opens straight into the text.
    textModeEntries = 0;
    colourAlways = false;
    {
        // A piece without a caption has no label to click or drag in the tree.
        DocumentRenderer renderer(*doc);
        // Each caption is expanded by a fresh interpreter, while the renderer behind them is
        // shared by the whole pass.
        FillEmptyCaptions(GetText(), GetTemplateType(), [&renderer](const wxString& text) {
            TemplateInterpreter parser(&renderer);
            return parser.ExpandText(text);
        });
    }
    // The copy OnCancel puts back. It is taken after the empty captions were filled, so Cancel
    // keeps those new captions. The format item and each part are copied one by one into new
    // objects, so later edits to the live text don't reach them.
    textAtOpening = std::make_unique<TemplateTree>();
    CopyItem(textAtOpening->format, GetText().format);
    for (const auto& part : GetText().parts) {
        CopyPart(*textAtOpening->parts.AddNew(), *part);
    }
    const StructureStart start = PrepareStructure(code);
    BuildTree();
    if (start.mode == StructureEditorMode::Structure) {
        ShowStructure();
    } else {
        // ShowText loads whatever currentCode names, so the code has to be set first.
        currentCode = start.code;
        ShowText();
    }
}

// Throws away the tree items and makes them again from the model, giving each its current code.
// This is needed after any change of structure, because inserting or removing one piece shifts the
// codes of those behind it.
void StructureEditorDialog::BuildTree()
{
    // Groups the user opened stay open when the tree is built again.
    for (const wxTreeItemId& part : GetTopItems(*tree)) {
        for (const wxTreeItemId& group : GetChildItems(*tree, part)) {
            const PieceRef ref = DecodePiece(tree->CodeOf(group));
            if (const TemplatePart* main = GetText().GetAt(FindMainPart(GetText()))) {
                if (const TemplateGroup* par = main->GetAt(ref.group)) {
                    if (tree->IsExpanded(group)) {
                        expandedGroups.insert(par);
                    } else {
                        expandedGroups.erase(par);
                    }
                }
            }
        }
    }
    // An open label editor belongs to an item that is about to be deleted, so it is closed first.
    // The second argument discards the typed text instead of storing it.
    if (tree->GetEditControl()) {
        tree->EndEditLabel(wxTreeItemId(), true);
    }
    // Drawing is held back until Thaw, so the user doesn't see the tree emptied and refilled item
    // by item.
    tree->Freeze();
    tree->DeleteAllTopItems();
    const TemplatePart* main = GetText().GetAt(FindMainPart(GetText()));
    for (const StructureNode& part : BuildStructure(GetText(), GetTemplateType())) {
        const wxTreeItemId partItem =
            InsertTreeItem(*tree, {}, part.label, {}, -1, -1, {0, part.code, nullptr});
        SetItemChecked(*tree, partItem, part.checked);
        for (const StructureNode& group : part.children) {
            const wxTreeItemId groupItem =
                InsertTreeItem(*tree, partItem, group.label, {}, -1, -1, {0, group.code, nullptr});
            SetItemChecked(*tree, groupItem, group.checked);
            for (const StructureNode& item : group.children) {
                const wxTreeItemId itemItem = InsertTreeItem(*tree, groupItem, item.label, {}, -1,
                                                             -1, {0, item.code, nullptr});
                SetItemChecked(*tree, itemItem, item.checked);
            }
            // Open groups are remembered by the address of the group object, not by index, so a
            // group that has shifted to another position is still recognised. With no main part
            // there is nothing to compare and no group is opened here.
            if (main && expandedGroups.count(main->GetAt(DecodePiece(group.code).group))) {
                tree->Expand(groupItem);
            }
        }
        // A part with groups is opened on every build; unlike for groups, whether the user had
        // closed it is not remembered.
        if (!part.children.empty()) {
            tree->Expand(partItem);
        }
    }
    tree->Thaw();
}

// Updates the check boxes in place, which keeps selection, scrolling and open groups as they are.
// Tree and model are matched purely by position, so this suits a change of checks; after a change
// of structure BuildTree is needed. Each loop stops at the shorter of the two lists.
void StructureEditorDialog::RefreshChecks()
{
    const std::vector<StructureNode> nodes = BuildStructure(GetText(), GetTemplateType());
    const std::vector<wxTreeItemId> parts = GetTopItems(*tree);
    for (size_t p = 0; p < parts.size() && p < nodes.size(); ++p) {
        SetItemChecked(*tree, parts[p], nodes[p].checked);
        const auto groups = GetChildItems(*tree, parts[p]);
        for (size_t g = 0; g < groups.size() && g < nodes[p].children.size(); ++g) {
            SetItemChecked(*tree, groups[g], nodes[p].children[g].checked);
            const auto items = GetChildItems(*tree, groups[g]);
            for (size_t i = 0; i < items.size() && i < nodes[p].children[g].children.size(); ++i) {
                SetItemChecked(*tree, items[i], nodes[p].children[g].children[i].checked);
            }
        }
    }
}

// Reads mode, so callers set that first. Layout is needed to give the freed space to the child
// that is now visible.
void StructureEditorDialog::ShowVisibleChild()
{
    body->Show(tree, mode == StructureEditorMode::Structure);
    body->Show(editor, mode == StructureEditorMode::Text);
    Layout();
}

// Leaves the editor's text unsaved: callers coming from text mode run SaveItemText before this. If
// nothing is selected the first part is chosen, so that commands working on the selection have
// something to act on.
void StructureEditorDialog::ShowStructure()
{
    mode = StructureEditorMode::Structure;
    ShowVisibleChild();
    SetTitle("Template Structure");
    if (!tree->GetSelectedItem().IsOk()) {
        const std::vector<wxTreeItemId> parts = GetTopItems(*tree);
        if (!parts.empty()) {
            tree->SelectItem(parts.front());
        }
    }
    tree->SetFocus();
}

// Expects currentCode to name the piece to edit. On the first entry since Prepare the tree
// selection is brought in line with it; on later entries from the tree, the code came from the
// selection already.
void StructureEditorDialog::ShowText()
{
    mode = StructureEditorMode::Text;
    ShowVisibleChild();
    ShowItemText(false);
    if (textModeEntries == 0) {
        SelectItemByCode(currentCode);
    }
    ++textModeEntries;
    editor->SetFocus();
}

// Loads the current piece into the editor and replaces what was there, so unsaved typing must be
// stored beforehand. With always set the text is coloured whatever its length; otherwise only a
// text shorter than kColourOnOpenLimit is.
void StructureEditorDialog::ShowItemText(bool always)
{
    colourAlways = always;
    // A code that names no piece leaves an empty editor and the old title, and SaveItemText then
    // finds nothing to write to either.
    const TemplateItem* piece = FindPiece(GetText(), currentCode);
    if (!piece) {
        editor->LoadText(wxString(), false);
        return;
    }
    SetTitle(ParagraphView(*piece).Name());
    const bool colour = always || ParagraphView(*piece).Text().length() < kColourOnOpenLimit;
    colourAlways = colour;
    editor->LoadText(ParagraphView(*piece).Text(), colour);
}

// Writes the editor's text to the piece currentCode names at this moment. It therefore has to run
// before pieces are moved or deleted and before currentCode is pointed elsewhere; otherwise the
// text would land in another piece.
void StructureEditorDialog::SaveItemText()
{
    if (TemplateItem* piece = FindPiece(GetText(), currentCode)) {
        ParagraphEdit(*piece).SetText(editor->GetText());
    }
}

void StructureEditorDialog::ReturnToText()
{
    // A command's button or dialog had the keyboard; in structure mode the text is hidden.
    if (mode == StructureEditorMode::Text) {
        editor->SetFocus();
        editor->EnsureCaretVisible();
    }
}

// A code with no matching tree item leaves the selection as it was. EnsureVisible also opens
// closed parents, so selecting an item can expand its group.
void StructureEditorDialog::SelectItemByCode(PieceCode code)
{
    if (const wxTreeItemId item = tree->ItemOf(code); item.IsOk()) {
        tree->SelectItem(item);
        tree->EnsureVisible(item);
    }
}

// On false, code is left untouched. OnRefresh counts on that: it puts currentCode in first and
// keeps it when nothing is selected.
bool StructureEditorDialog::GetSelectedCode(PieceCode& code) const
{
    const wxTreeItemId item = tree->GetSelectedItem();
    if (!item.IsOk()) {
        return false;
    }
    code = tree->CodeOf(item);
    return true;
}

// Common last step of commands that change the structure. The code passed in must belong to the
// changed text, so the tree is rebuilt before it is looked up. In text mode the editor is reloaded
// from the model, which is why callers save its text before changing anything.
void StructureEditorDialog::AfterChange(PieceCode select)
{
    BuildTree();
    SelectItemByCode(select);
    if (mode == StructureEditorMode::Text) {
        currentCode = select;
        ShowItemText(true);
    }
}

// Changes a single label without a rebuild, for commands that alter a caption but no positions.
// Parts go through PartLabel, so the main part keeps its decoration.
void StructureEditorDialog::SetTreeLabel(PieceCode code, const wxString& caption)
{
    const PieceRef ref = DecodePiece(code);
    const bool part = ref.kind == PieceRef::Kind::Part;
    if (const wxTreeItemId item = tree->ItemOf(code); item.IsOk()) {
        tree->SetItemText(item, part ? PartLabel(GetText(), ref.part, caption) : caption);
    }
}

bool StructureEditorDialog::DropPiece(PieceCode dragged, PieceCode onto)
{
    // The move shifts codes, so text being edited is stored while currentCode still names its
    // piece.
    if (mode == StructureEditorMode::Text) {
        SaveItemText();
    }
    const MoveResult moved = MovePiece(GetText(), GetTemplateType(), onto, dragged);
    if (!moved.moved) {
        return false;
    }
    // The code is captured by value, since moved is gone by the time the delayed call runs.
    CallAfter([this, code = moved.code] { AfterChange(code); }); // the drag still holds items
    return true;
}

// The model decides what a click means for other pieces, so the boxes are read back for the whole
// tree and not just set for the clicked one.
void StructureEditorDialog::CheckPiece(PieceCode code, bool checked)
{
    ApplyCheck(GetText(), code, checked);
    RefreshChecks();
}

void StructureEditorDialog::OnCharHook(wxKeyEvent& event)
{
    // Escape closes the window as its Close button does (a label being edited takes it first).
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE &&
        !tree->GetEditControl()) {
        // Sent as kIdClose and not wxID_CANCEL: Escape asks about unsaved text and keeps the
        // structural changes, whereas Cancel would take them back.
        wxCommandEvent close(wxEVT_MENU, kIdClose);
        OnCommand(close);
        return;
    }
    // The hook sees keys before the focused control does. These keys become piece commands only in
    // structure mode with no label being edited; otherwise they pass on, so that Delete removes a
    // character in the label or the text.
    if (mode == StructureEditorMode::Structure && !tree->GetEditControl()) {
        const int key = event.GetKeyCode();
        const int modifiers = event.GetModifiers();
        int command = 0;
        if (key == WXK_DELETE && modifiers == wxMOD_NONE) {
            command = kIdDeleteKey;
        } else if (key == WXK_DELETE && modifiers == wxMOD_SHIFT) {
            command = kIdCut;
        } else if (key == WXK_INSERT && modifiers == wxMOD_CONTROL) {
            command = kIdCopy;
        } else if (key == WXK_INSERT && modifiers == wxMOD_SHIFT) {
            command = kIdPaste;
        }
        if (command != 0) {
            wxCommandEvent run(wxEVT_MENU, command);
            OnCommand(run);
            return;
        }
    }
    event.Skip();
}

void StructureEditorDialog::OnWindowFonts()
{
    // Does nothing when the program offers no font dialog or the user cancels it. After OK the
    // choices are read from g_AppOptions again, so the dialog is expected to have stored them
    // there.
    if (!GetDialogs().Offers(ProgramDialog::WindowFonts) ||
        !GetDialogs().RunWindowFontsDialog(PlaceOver(this))) {
        return;
    }
    g_MonospaceFontName = g_AppOptions.editorFontFace;
    tree->SetFont(FontFrom(g_AppOptions.structureFontFace, g_AppOptions.structureFontSize));
    editor->SetEditorFont(FontFrom(g_AppOptions.editorFontFace, g_AppOptions.editorFontSize));
    // In structure mode there is no need to recolour: ShowText loads the text anew when the editor
    // is next shown.
    if (mode == StructureEditorMode::Text) {
        editor->Recolour();
    }
}

// The menu is built on each call, so its disabled entries match the present state. PopupMenu
// returns only after the menu has closed, which lets the menu live on the stack; the chosen entry
// arrives in OnCommand.
void StructureEditorDialog::ShowMenu(int which)
{
    wxMenu menu;
    if (which == kIdItemMenu) {
        menu.Append(kIdSaveAndClose, "Save and Close");
        menu.Append(kIdTextStructure, "Text/Structure");
        menu.Append(kIdRefresh, "Refresh");
        menu.AppendSeparator();
        menu.Append(kIdNew, "New");
        menu.Append(kIdDelete, "Delete");
        menu.Append(kIdRename, "Rename...");
        menu.Append(kIdFormat, "Format");
        menu.AppendSeparator();
        menu.Append(kIdNext, "Next");
        menu.Append(kIdPrevious, "Previous");
        menu.AppendSeparator();
        menu.Append(kIdClose, "Close\tEsc");
    } else {
        menu.Append(kIdInsertVariable, "Insert Variable...")->Enable(!picker);
        menu.Append(kIdInsertClause, "Insert Clause...");
        menu.Append(kIdInsertBraces, "Insert Braces\tCtrl+W");
        menu.Append(kIdInsertQuotes, "Insert Quotes\tCtrl+Q");
        menu.AppendSeparator();
        menu.Append(kIdUndo, "&Undo\tAlt+Backspace");
        menu.Append(kIdCut, "&Cut\tShift+Del");
        menu.Append(kIdCopy, "&Copy\tCtrl+Ins");
        menu.Append(kIdPaste, "Paste\tShift+Ins");
        menu.Append(kIdDeleteKey, "Delete\tDel");
        menu.Append(kIdSelectAll, "Select All\tCtrl+A");
        menu.AppendSeparator();
        menu.Append(kIdWindowFonts, "Window Fonts...")
            ->Enable(GetDialogs().Offers(ProgramDialog::WindowFonts));
    }
    // The menu opens at the button's lower left corner: a button at y 3 with height 24 puts it at
    // y 27.
    wxWindow* button = FindWindow(which);
    PopupMenu(&menu, button->GetPosition() + wxPoint(0, button->GetSize().y));
}

void StructureEditorDialog::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kIdItemMenu:
    case kIdEditMenu:
        ShowMenu(event.GetId());
        break;
    case kIdSaveAndClose:
        SaveAndClose();
        break;
    case kIdClose:
        OnClose();
        break;
    case wxID_CANCEL:
        OnCancel(event);
        break;
    case kIdTextStructure:
        OnTextStructure();
        break;
    case kIdNew:
        OnNew();
        break;
    // The Delete command removes the selected piece in both modes and asks first. The Delete key
    // command below clears text in text mode, and in the tree deletes without a question.
    case kIdDelete:
        OnDeletePiece(true);
        break;
    case kIdDeleteKey:
        if (mode == StructureEditorMode::Text) {
            editor->Clear();
        } else {
            OnDeletePiece(false);
        }
        break;
    case kIdCopy:
        OnCopy();
        break;
    case kIdCut:
        OnCut();
        break;
    case kIdPaste:
        OnPaste();
        break;
    case kIdRename:
        OnRename();
        break;
    case kIdFormat:
        OnFormat();
        break;
    case kIdNext:
        OnNavigate(true);
        break;
    case kIdPrevious:
        OnNavigate(false);
        break;
    case kIdInsertClause:
        OnInsertClause();
        break;
    case kIdInsertVariable:
        OnInsertVariable();
        break;
    case kIdInsertImage:
        OnInsertImage();
        break;
    case kIdInsertTable:
        OnInsertTable();
        break;
    case kIdWindowFonts:
        OnWindowFonts();
        break;
    case kIdInsertBraces:
        editor->InsertBraces();
        ReturnToText();
        break;
    case kIdInsertQuotes:
        editor->InsertQuotes();
        ReturnToText();
        break;
    case kIdUndo:
        editor->SetFocus();
        editor->Undo();
        break;
    case kIdSelectAll:
        editor->SetFocus();
        editor->SelectAll();
        break;
    case kIdRefresh:
        OnRefresh();
        break;
    // Ids not handled here are passed on, so the dialog's default handling still sees them.
    default:
        event.Skip();
        break;
    }
}

// Structural changes went into the document at once; a cancelled dialog undoes all of them.
void StructureEditorDialog::OnCancel(wxCommandEvent&)
{
    // The copy is moved back and then released, so a second call finds none and leaves the text
    // alone.
    if (doc && textAtOpening) {
        GetText() = std::move(*textAtOpening);
        textAtOpening.reset();
        if (savedDuringDialog) {
            // The file holds what Format saved: closing writes the text put back over it.
            doc->MarkChanged();
        }
    }
    // EndModal is valid only while the dialog runs modally; when it doesn't, the result is just
    // recorded as the return code. OnClose and SaveAndClose make the same distinction.
    if (IsModal()) {
        EndModal(wxID_CANCEL);
    } else {
        SetReturnCode(wxID_CANCEL);
    }
}

void StructureEditorDialog::OnClose()
{
    // Only text mode can hold unsaved typing, because leaving it stores the text first. In
    // structure mode piece stays null and the window closes without a question.
    const TemplateItem* piece =
        mode == StructureEditorMode::Text ? FindPiece(GetText(), currentCode) : nullptr;
    if (piece != nullptr && editor->GetText() != ParagraphView(*piece).Text()) {
        switch (AskQuestion("Save the changes to \"" + ParagraphView(*piece).Name() + "\"?",
                            QuestionButtons::YesNoCancel)) {
        case Answer::Yes:
        case Answer::Ok:
            SaveItemText();
            break;
        // Drops just the typing in the editor. The dialog still ends with wxID_OK, so changes to
        // the structure and earlier saved texts remain.
        case Answer::No:
            break;
        case Answer::Cancel:
            ReturnToText();
            return;
        }
    }
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

void StructureEditorDialog::SaveAndClose()
{
    if (mode == StructureEditorMode::Text) {
        SaveItemText();
    }
    // The outer window size is stored under the names the constructor reads. Closing through
    // OnClose or OnCancel doesn't store it.
    ProgramSettings reg;
    reg.SetDword("edcx", static_cast<std::uint32_t>(GetSize().x));
    reg.SetDword("edcy", static_cast<std::uint32_t>(GetSize().y));
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

// Switches between the two views. Going to the text needs a selected piece, and without one the
// tree stays; going back stores the text first.
void StructureEditorDialog::OnTextStructure()
{
    if (mode == StructureEditorMode::Structure) {
        PieceCode code = 0;
        if (GetSelectedCode(code)) {
            currentCode = code;
            ShowText();
        }
    } else {
        SaveItemText();
        ShowStructure();
    }
}

void StructureEditorDialog::OnNew()
{
    // The selection is read before the change, as NewPiece places the new piece by it and is also
    // told when there is none.
    PieceCode selected = 0;
    const bool hasSelection = GetSelectedCode(selected);
    if (mode == StructureEditorMode::Text) {
        SaveItemText();
    }
    const PieceCode added = NewPiece(GetText(), GetTemplateType(), hasSelection, selected);
    AfterChange(added);
    if (mode == StructureEditorMode::Structure) {
        // AfterChange has rebuilt the tree, so the item is looked up again by its new code.
        // Editing its label straight away lets the user name the new piece.
        if (const wxTreeItemId item = tree->ItemOf(added); item.IsOk()) {
            tree->EditLabel(item);
        }
    }
}

void StructureEditorDialog::OnDeletePiece(bool ask)
{
    PieceCode code = 0;
    if (!GetSelectedCode(code)) {
        return; // nothing selected: nothing to delete
    }
    const PieceRef ref = DecodePiece(code);
    // The main part can't be deleted from here; the command ends quietly, before any question is
    // asked.
    if (ref.kind == PieceRef::Kind::Part && ref.part == FindMainPart(GetText())) {
        return;
    }
    if (ask) {
        const wxString question =
            ref.kind == PieceRef::Kind::Part    ? "Do you want to delete this part of the document?"
            : ref.kind == PieceRef::Kind::Group ? "Do you want to delete this section?"
                                                : "Do you want to delete this item?";
        if (AskQuestion(question, QuestionButtons::YesNo) != Answer::Yes) {
            return;
        }
    }
    // Besides controlling the question, ask decides which caption is handed to DeletePiece: the
    // default one for the command, "Item" for the key.
    const DeleteResult result =
        DeletePiece(GetText(), GetTemplateType(), code, ask ? kDefaultItemCaption : "Item");
    // When nothing changed the old codes still hold, so the tree and the selection are left alone.
    if (result.changed) {
        AfterChange(result.select);
    }
}

void StructureEditorDialog::OnCopy()
{
    if (mode == StructureEditorMode::Text) {
        editor->CopyPlainText();
        return;
    }
    // Whole pieces go to the program's own piece clipboard, separate from the plain text copied in
    // text mode.
    PieceCode code = 0;
    if (GetSelectedCode(code)) {
        CopyPiece(GetText(), code, g_PieceClipboard);
    }
}

void StructureEditorDialog::OnCut()
{
    if (mode == StructureEditorMode::Text) {
        editor->CopyPlainText(); // the text stays in place
        return;
    }
    PieceCode code = 0;
    // A piece is deleted only after it was copied successfully, so a failed copy can't lose it.
    // There is no question, as the piece can be pasted back.
    if (!GetSelectedCode(code) || !CopyPiece(GetText(), code, g_PieceClipboard)) {
        return;
    }
    const DeleteResult result =
        DeletePiece(GetText(), GetTemplateType(), code, kDefaultItemCaption);
    if (result.changed) {
        AfterChange(result.select);
    }
}

void StructureEditorDialog::OnPaste()
{
    if (mode == StructureEditorMode::Text) {
        editor->Paste();
        return;
    }
    PieceCode code = 0;
    if (!GetSelectedCode(code)) {
        return;
    }
    // The returned code names the pasted piece in its new place; if the clipboard's content didn't
    // fit there, moved is false and the tree stays as it is.
    const MoveResult pasted = PastePiece(GetText(), code, g_PieceClipboard);
    if (pasted.moved) {
        AfterChange(pasted.code);
    }
}

void StructureEditorDialog::OnRename()
{
    PieceCode code = 0;
    const bool selected = GetSelectedCode(code);
    if (mode == StructureEditorMode::Text) {
        if (selected) {
            currentCode = code;
        }
        SaveItemText();
        ShowStructure();
    }
    // Renaming uses the tree's own label editor, which is why text mode is left first.
    // OnEndLabelEdit then writes the name to the model.
    if (const wxTreeItemId item = tree->GetSelectedItem(); item.IsOk()) {
        tree->EditLabel(item);
    }
}

void StructureEditorDialog::OnFormat()
{
    // In text mode the piece being edited is formatted; in structure mode the selected one is, and
    // without a selection nothing happens.
    PieceCode code = currentCode;
    if (mode == StructureEditorMode::Structure && !GetSelectedCode(code)) {
        return;
    }
    if (mode == StructureEditorMode::Text) {
        // The format dialog works on the document, so the typed text has to be there before it
        // opens.
        SaveItemText();
    }
    wxString caption;
    if (!runFormat || !runFormat(*doc, code, caption)) {
        return;
    }
    // Set only after an accepted dialog. OnCancel reads it to mark the document changed once it
    // has put the old text back.
    savedDuringDialog = true;
    SetTreeLabel(code, caption);
    if (mode == StructureEditorMode::Text) {
        SetTitle(caption);
    }
}

void StructureEditorDialog::OnNavigate(bool next)
{
    PieceCode from = 0;
    const bool selected = GetSelectedCode(from);
    if (mode == StructureEditorMode::Text && (next || selected)) {
        SaveItemText();
    }
    const NavigationResult to = next ? NextPiece(GetText(), GetTemplateType(), selected, from)
                                     : PreviousPiece(GetText(), GetTemplateType(), selected, from);
    // A negative index means no group is to be closed. Collapsing comes before the selection,
    // since closing a group that holds the selected item could move the selection.
    if (to.collapseGroup >= 0) {
        if (const wxTreeItemId group = tree->ItemOf(GroupCode(to.collapseGroup)); group.IsOk()) {
            tree->Collapse(group);
        }
    }
    SelectItemByCode(to.code);
    if (mode == StructureEditorMode::Text) {
        currentCode = to.code;
        ShowItemText(true);
    }
}

// Clauses are inserted into a piece's text, so from the tree the selected piece is opened first.
void StructureEditorDialog::OnInsertClause()
{
    if (mode == StructureEditorMode::Structure) {
        PieceCode code = 0;
        if (!GetSelectedCode(code)) {
            return;
        }
        currentCode = code;
        ShowText();
    }
    const wxString name = editor->InsertClause();
    ReturnToText();
    TemplateItem* piece = FindPiece(GetText(), currentCode);
    // The clause's name replaces the caption only while that is still a default one, so a caption
    // the user chose is kept. An empty name leaves the caption alone as well.
    if (name.empty() || !piece || !IsDefaultCaption(ParagraphView(*piece).Name())) {
        return;
    }
    ParagraphEdit(*piece).SetName(name);
    SetTitle(name);
    SetTreeLabel(currentCode, name);
}

void StructureEditorDialog::OnInsertVariable()
{
    // The picker opened this dialog: a picker inside it would stack on itself.
    if (picker) {
        return;
    }
    if (mode == StructureEditorMode::Structure) {
        PieceCode code = 0;
        if (!GetSelectedCode(code)) {
            return;
        }
        currentCode = code;
        ShowText();
    }
    // Stored before rendering so that the variables are gathered from the text as typed, and
    // before the reload below, which would otherwise lose it.
    SaveItemText();
    // A rendering gathers the computation variables the picker lists.
    DocumentRenderer(*doc).RenderHtml(PageKind::Design);
    wxString fieldText;
    bool chosen = false;
    // A function set from outside takes the place of the picker dialog; both routes end in the
    // same two values, chosen and fieldText.
    if (chooseVariable) {
        chosen = chooseVariable(*doc, fieldText);
    } else {
        VariablePickerDialog chooser(doc, VariablePickerDialog::kInsertMode, this);
        chosen = chooser.DoModal() == wxID_OK;
        fieldText = chooser.GetResult();
    }
    // The picker may have changed the document: the piece's text comes again from the model.
    long from = 0;
    long to = 0;
    // Loading the text again would lose the selection, so its ends are read before and set again
    // after.
    editor->GetSelection(&from, &to);
    ShowItemText(true);
    editor->SetSelection(from, to);
    if (chosen) {
        // The text in front of the insertion point is handed over so that the field text can be
        // fitted to it. With a selection from 5 to 8, before holds the first five characters and
        // the three selected ones are replaced.
        const wxString before = editor->GetTextRange(0, static_cast<int>(from));
        editor->ReplaceSelectionWith(FieldTextForInsertion(fieldText, before));
    }
    ReturnToText();
}

void StructureEditorDialog::OnInsertImage()
{
    const wxString pictures = g_WorkFolders.pictures.current;
    wxFileDialog ask(this, "Insert Picture", pictures, wxString(),
                     "All Pictures (*.bmp, *.jpg, *.gif, *.png)|*.bmp;*.jpg;*.gif;*.png",
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (ask.ShowModal() != wxID_OK) {
        ReturnToText();
        return;
    }
    wxString path = ask.GetPath();
    // A picture of the pictures or templates folder is named by its path inside that folder.
    for (const wxString& folder : {pictures, g_WorkFolders.templates.current}) {
        // The first matching folder wins, pictures before templates. With the pictures folder
        // /work/pics, choosing /work/pics/logos/a.png inserts {logos/a.png}; the loop drops
        // leading separators, so it doesn't matter whether the folder is kept with one at its end.
        // A file outside both folders keeps its full path.
        if (!folder.empty() && path.StartsWith(folder)) {
            path = path.Mid(folder.length());
            while (path.StartsWith("/") || path.StartsWith("\\")) {
                path.Remove(0, 1);
            }
            break;
        }
    }
    editor->ReplaceSelectionWith("{" + path + "}");
    ReturnToText();
}

void StructureEditorDialog::OnInsertTable()
{
    InsertTableDialog ask(this);
    // An accepted dialog with empty markup inserts nothing, so a selection in the text is not
    // wiped out.
    if (ask.ShowModal() == wxID_OK && !ask.GetMarkup().empty()) {
        editor->ReplaceSelectionWith(ask.GetMarkup());
    }
    ReturnToText();
}

void StructureEditorDialog::OnRefresh()
{
    if (AskQuestion("Do you want to refresh the captions of the template structure?",
                    QuestionButtons::YesNo) != Answer::Yes) {
        return;
    }
    // AfterChange reloads the editor from the model, so typing not yet stored would be lost
    // without this.
    if (mode == StructureEditorMode::Text) {
        SaveItemText();
    }
    DocumentRenderer renderer(*doc);
    const auto expand = [&renderer](const wxString& text) {
        TemplateInterpreter parser(&renderer);
        return parser.ExpandText(text);
    };
    // currentCode is the fallback: GetSelectedCode overwrites it only when the tree has a
    // selection.
    PieceCode selected = currentCode;
    GetSelectedCode(selected);
    if (RefreshCaptions(GetText(), GetTemplateType(), expand)) {
        AfterChange(selected);
    }
}

void StructureEditorDialog::OnTreeActivated(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    // Pieces with children, and groups even when empty, keep the tree's usual opening and closing.
    // Items and parts without groups open as text instead.
    if (tree->ItemHasChildren(item) ||
        DecodePiece(tree->CodeOf(item)).kind == PieceRef::Kind::Group) {
        event.Skip(); // opens or closes
        return;
    }
    // OnTextStructure works on the selection, so the activated item has to be selected first.
    tree->SelectItem(item);
    OnTextStructure();
}

void StructureEditorDialog::OnBeginLabelEdit(wxTreeEvent& event)
{
    const PieceRef ref = DecodePiece(tree->CodeOf(event.GetItem()));
    if (ref.kind == PieceRef::Kind::Part && ref.part == FindMainPart(GetText())) {
        // The bullets are the tree's, not the caption's.
        CallAfter([this] {
            if (wxTextCtrl* edit = tree->GetEditControl()) {
                wxString text = edit->GetValue();
                text.Replace(wxString::FromUTF8(" • "), wxString());
                edit->SetValue(text);
            }
        });
    }
    event.Skip();
}

void StructureEditorDialog::OnEndLabelEdit(wxTreeEvent& event)
{
    // A cancelled or empty label writes nothing, so the piece keeps its caption in the model.
    if (event.IsEditCancelled() || event.GetLabel().empty()) {
        return;
    }
    if (TemplateItem* piece = FindPiece(GetText(), tree->CodeOf(event.GetItem()))) {
        ParagraphEdit(*piece).SetName(event.GetLabel());
    }
    event.Skip();
}

} // namespace varek
