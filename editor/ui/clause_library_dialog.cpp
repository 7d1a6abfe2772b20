// The clause library dialog: the tree of groups and clauses, renamed and dragged, beside the
// clause's text.
#include "editor/ui/clause_library_dialog.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/work_folders.h"
#include "editor/clause_library.h"
#include "platform/messages.h"

namespace varek {

namespace {

// Small pictures of their own, so that the tree looks the same with any icon theme.
wxBitmap DrawImage(int kind)
{
    // A new bitmap's pixels are undefined and the image has no mask, so Clear paints the whole 16
    // by 16 square white before anything is drawn on it.
    wxBitmap bitmap(16, 16, 24);
    {
        // The inner block ends the life of the memory DC before the return. A bitmap must not be
        // used elsewhere while it is still selected into a DC.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (kind == ClauseTree::kClauseImage) {
            dc.SetPen(wxPen(wxColour(90, 90, 90)));
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(3, 1, 10, 14);
            dc.SetPen(wxPen(wxColour(60, 90, 160)));
            // Gives lines at y = 4, 7 and 10. The next step, 13, is past the limit, so three lines
            // lie inside the sheet, which spans y = 1 to 14.
            for (int y = 4; y <= 12; y += 3) {
                dc.DrawLine(5, y, 11, y);
            }
        } else {
            const bool open = kind == ClauseTree::kOpenGroupImage;
            dc.SetPen(wxPen(wxColour(170, 130, 20)));
            dc.SetBrush(wxBrush(wxColour(240, 200, 80)));
            dc.DrawRectangle(1, 3, 6, 3);
            dc.DrawRectangle(1, 5, 14, 9);
            if (open) {
                // The open picture is the closed one with this lighter slanted flap drawn over its
                // body, so the flap has to come last.
                dc.SetBrush(wxBrush(wxColour(255, 228, 140)));
                const wxPoint flap[] = {{3, 8}, {15, 8}, {13, 14}, {1, 14}};
                dc.DrawPolygon(4, flap);
            }
        }
    }
    return bitmap;
}

} // namespace

// --- the tree

class ClauseTree::DropTarget : public TreeDropTarget {
public:
    explicit DropTarget(ClauseTree& owner) : owner(owner) {}

    DropEffect OnDragOver(DragDropTree& tree, const wxTreeItemId& item,
                          DropEffect proposed) override
    {
        // RefOf reads an item's info as a position in this owner's library. An item of another
        // tree would name an unrelated clause here, so its drag is refused.
        if (TreeDragContext::Get().GetSourceTree() != &owner) {
            return DropEffect::None; // only clauses of this library
        }
        tree.SetDropHighlight(item);
        return proposed;
    }

    bool OnDrop(DragDropTree&, const wxTreeItemId& target, DropEffect) override
    {
        // Both places are read before the move, while the item info still agrees with the order of
        // the library.
        const ClauseRef dragged = owner.RefOf(TreeDragContext::Get().GetDraggedItem());
        const ClauseRef onto = owner.RefOf(target);
        if (auto* dialog = dynamic_cast<ClauseLibraryDialog*>(wxGetTopLevelParent(&owner))) {
            // The selected piece may have typed text that is still only in the editor. It has to
            // be stored before the move, because the selected item names its piece by position.
            // The rebuild below does not store it and fills the editor from the library again.
            dialog->StoreEditorText(owner.GetSelectedItem());
        }
        const ClauseRef moved = MoveClauseOrGroup(owner.library, dragged, onto);
        // A negative group means that nothing was moved. The items still match the library, so
        // they are left alone and the drop is reported as failed.
        if (moved.group < 0) {
            return false;
        }
        owner.RebindItemData(moved);
        return true;
    }

private:
    ClauseTree& owner;
};

ClauseTree::ClauseTree(wxWindow* parent, wxWindowID id)
    : DragDropTree(parent, id, wxDefaultPosition, wxDefaultSize,
                   wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_HIDE_ROOT | wxTR_SINGLE |
                       wxTR_EDIT_LABELS | wxBORDER_SUNKEN),
      target(std::make_unique<DropTarget>(*this))
{
    // The pictures are added in the order of the Image values 0, 1 and 2, so those values serve
    // directly as image indexes. A new picture needs its enum value and its place in this loop to
    // agree.
    auto* images = new wxImageList(16, 16, false, 3);
    for (const int kind : {kClosedGroupImage, kOpenGroupImage, kClauseImage}) {
        images->Add(DrawImage(kind));
    }
    // AssignImageList hands the list over to the tree, which deletes it, so there is no delete
    // here.
    AssignImageList(images);
    RegisterDropTarget(target.get());
    Bind(wxEVT_TREE_ITEM_EXPANDED, &ClauseTree::OnExpansion, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSED, &ClauseTree::OnExpansion, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &ClauseTree::OnActivated, this);
}

ClauseTree::~ClauseTree()
{
    // The member `target` is destroyed after this body but before the DragDropTree base.
    // Unregistering first keeps the base from holding a pointer to a deleted target.
    RegisterDropTarget(nullptr);
}

// Turns an item into its place in the library from the info stored by RebindItemData. The place
// holds only as long as the library has not changed since that rebuild.
ClauseRef ClauseTree::RefOf(const wxTreeItemId& item) const
{
    const TreeItemInfo info = GetTreeItemInfo(*this, item);
    if (info.kind == kGroup) {
        return {static_cast<int>(info.value), -1};
    }
    if (info.kind == kClause) {
        // The group is in the bits above the low 16 and the clause in the low 16. Clause 5 of
        // group 2 is stored as 2 * 65536 + 5 = 131077 and comes back as {2, 5}. A clause index
        // above 65535 would spill into the group.
        return {static_cast<int>(info.value >> 16), static_cast<int>(info.value & 0xFFFF)};
    }
    return {};
}

// The reverse of RefOf, found by counting items, so it relies on the tree and the library having
// the same order. A place outside the tree gives an invalid item, and a negative clause gives the
// group itself.
wxTreeItemId ClauseTree::ItemOf(const ClauseRef& ref) const
{
    const std::vector<wxTreeItemId> groups = GetTopItems(*this);
    if (ref.group < 0 || ref.group >= static_cast<int>(groups.size())) {
        return {};
    }
    const wxTreeItemId group = groups[static_cast<size_t>(ref.group)];
    if (ref.clause < 0) {
        return group;
    }
    const std::vector<wxTreeItemId> clauses = GetChildItems(*this, group);
    return ref.clause < static_cast<int>(clauses.size()) ? clauses[static_cast<size_t>(ref.clause)]
                                                         : wxTreeItemId();
}

// Deletes and recreates all items, so a wxTreeItemId obtained earlier is no longer valid
// afterwards. Callers pass a ClauseRef and ask ItemOf again when they need the new item.
void ClauseTree::RebindItemData(const ClauseRef& select)
{
    if (GetEditControl()) {
        EndEditLabel(wxTreeItemId(), false); // a label being edited is kept first
    }
    // Deleting, expanding and selecting items can raise events. With this flag set, OnSelChanging
    // does not store the editor's text and OnExpansion does not touch the open flags. After a
    // deletion, for instance, the deleted clause's text would otherwise go into the clause that
    // took over its index.
    rebuilding = true;
    Freeze();
    DeleteAllTopItems();
    for (int g = 0; g < library.GetCount(); ++g) {
        const TemplatePart& group = *library.GetAt(g);
        const bool open = IsGroupOpen(group);
        const int image = open ? kOpenGroupImage : kClosedGroupImage;
        const wxTreeItemId item = InsertTreeItem(*this, {}, ClauseView(group.format).Name(), {},
                                                 image, image, {kGroup, g, nullptr});
        for (int c = 0; c < group.groups.GetSize(); ++c) {
            InsertTreeItem(*this, item, ClauseView(group.GetAt(c)->format).Name(), {}, kClauseImage,
                           kClauseImage,
                           {kClause, (static_cast<std::int64_t>(g) << 16) | c, group.GetAt(c)});
        }
        // An empty group has nothing to expand, so its open state shows in the picture alone.
        if (open && group.groups.GetSize() > 0) {
            Expand(item);
        }
    }
    Thaw();
    // When `select` names no existing place, nothing is selected. Otherwise SelectItem raises the
    // change event, and the dialog's OnSelChanged fills the editor even during the rebuild.
    if (const wxTreeItemId item = ItemOf(select); item.IsOk()) {
        SelectItem(item);
        EnsureVisible(item);
    }
    rebuilding = false;
}

// Copies the user's opening or closing of a group into the library, from which the next rebuild
// restores it.
void ClauseTree::OnExpansion(wxTreeEvent& event)
{
    const ClauseRef ref = RefOf(event.GetItem());
    if (!rebuilding && ref.IsGroup()) {
        const bool open = event.GetEventType() == wxEVT_TREE_ITEM_EXPANDED;
        SetGroupOpen(*library.GetAt(ref.group), open);
        SetItemImage(event.GetItem(), open ? kOpenGroupImage : kClosedGroupImage);
        // The tree keeps a separate picture for the selected state, so both are set or the group
        // would change its look when selected.
        SetItemImage(event.GetItem(), open ? kOpenGroupImage : kClosedGroupImage,
                     wxTreeItemIcon_Selected);
    }
    event.Skip();
}

void ClauseTree::OnActivated(wxTreeEvent& event)
{
    const ClauseRef ref = RefOf(event.GetItem());
    if (ref.IsGroup() && GetChildrenCount(event.GetItem(), false) == 0) {
        // An empty group has nothing to open, but its flag and picture still follow.
        TemplatePart& group = *library.GetAt(ref.group);
        // The flag is toggled first and read back on the next line, so the picture shows the new
        // state: a closed group becomes open and gets the open picture.
        SetGroupOpen(group, !IsGroupOpen(group));
        const int image = IsGroupOpen(group) ? kOpenGroupImage : kClosedGroupImage;
        SetItemImage(event.GetItem(), image);
        SetItemImage(event.GetItem(), image, wxTreeItemIcon_Selected);
        return;
    }
    if (ref.IsClause()) {
        return; // a double click on a clause does nothing
    }
    // A group with clauses is left to the tree's own handling. Its expanding or collapsing then
    // reaches OnExpansion, which updates flag and picture.
    event.Skip();
}

// --- the dialog

ClauseLibraryDialog::ClauseLibraryDialog(bool insertMode, wxWindow* parent, const wxString& file)
    : wxDialog(parent, wxID_ANY, "Clause Library", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      path(file.empty() ? g_WorkFolders.GetClausesPath() : file)
{
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, "Clauses");
    frame->GetStaticBox()->SetId(kIdFrame);
    tree = new ClauseTree(frame->GetStaticBox(), kIdTree);
    tree->SetFont(wxFont(wxFontInfo(10).FaceName("Tahoma")));
    tree->SetMinSize(FromDIP(wxSize(300, 300)));
    frame->Add(tree, 1, wxEXPAND | wxALL, 2);

    editor = new wxTextCtrl(this, kIdEditor, wxString(), wxDefaultPosition,
                            FromDIP(wxSize(380, 300)), wxTE_MULTILINE);
    editor->SetFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE).FaceName("Courier New")));

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(frame, 1, wxEXPAND | wxALL, 8);
    body->Add(editor, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdNewClause, "New Clause"), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kIdNewGroup, "New Group"), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kIdRename, "Rename"), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kIdDelete, "Delete"), 0, wxRIGHT, 4);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, insertMode ? "Insert" : "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));

    wxString error;
    // Loading fills the library inside the tree, but no items exist until RebindItemData runs
    // below. A failure switches the whole dialog to read-only, and the handlers that edit or save
    // test that flag.
    readOnly = !LoadClauses(path, tree->GetLibrary(), &error);
    auto* top = new wxBoxSizer(wxVERTICAL);
    if (readOnly) {
        auto* notice = new wxStaticText(
            this, kIdNotice,
            error + "\nThe library is shown read-only, so that nothing is written over the file.");
        notice->SetForegroundColour(wxColour(160, 0, 0));
        notice->Wrap(FromDIP(680));
        top->Add(notice, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
        editor->SetEditable(false);
        // Without a drop target no clause can be dragged to a new place, so the library's order
        // stays fixed too.
        tree->RegisterDropTarget(nullptr);
    }
    top->Add(body, 1, wxEXPAND);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);

    // The handlers are bound before the first selection below, so that selection already runs
    // through them.
    tree->Bind(wxEVT_TREE_SEL_CHANGING, &ClauseLibraryDialog::OnSelChanging, this);
    tree->Bind(wxEVT_TREE_SEL_CHANGED, &ClauseLibraryDialog::OnSelChanged, this);
    tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &ClauseLibraryDialog::OnBeginLabelEdit, this);
    tree->Bind(wxEVT_TREE_END_LABEL_EDIT, &ClauseLibraryDialog::OnEndLabelEdit, this);
    Bind(wxEVT_BUTTON, &ClauseLibraryDialog::OnNewClause, this, kIdNewClause);
    Bind(wxEVT_BUTTON, &ClauseLibraryDialog::OnNewGroup, this, kIdNewGroup);
    Bind(wxEVT_BUTTON, &ClauseLibraryDialog::OnRename, this, kIdRename);
    Bind(wxEVT_BUTTON, &ClauseLibraryDialog::OnDelete, this, kIdDelete);
    Bind(wxEVT_BUTTON, &ClauseLibraryDialog::OnOk, this, wxID_OK);

    if (readOnly) {
        ShowMessage(error, MessageKind::Error);
    }
    tree->RebindItemData();
    const std::vector<wxTreeItemId> groups = GetTopItems(*tree);
    if (!groups.empty()) {
        tree->SelectItem(groups.front());
    }
    // An empty library has no group to select and so raises no selection event. These two calls
    // set the editor and the buttons in that case as well.
    ShowSelectedText();
    UpdateButtons();
}

// Finds the piece through the item's stored place, so it must be called before the library is
// changed. An item without a place, such as the invalid one when nothing is selected, leads to no
// group and stores nothing.
void ClauseLibraryDialog::StoreEditorText(const wxTreeItemId& item)
{
    const ClauseRef ref = tree->RefOf(item);
    TemplatePart* group = tree->GetLibrary().GetAt(ref.group);
    if (!group) {
        return;
    }
    TemplateItem& format = ref.IsGroup() ? group->format : group->GetAt(ref.clause)->format;
    ClauseEdit(format).SetText(editor->GetValue());
}

void ClauseLibraryDialog::ShowSelectedText()
{
    const ClauseRef ref = tree->GetSelectedRef();
    const TemplatePart* group = tree->GetLibrary().GetAt(ref.group);
    // A group, or no selection, shows an empty editor. ChangeValue is used because it sends no
    // text event, unlike SetValue.
    editor->ChangeValue(
        group && ref.IsClause() ? ClauseView(group->GetAt(ref.clause)->format).Text() : wxString());
}

void ClauseLibraryDialog::UpdateButtons()
{
    // A new clause is placed relative to the selection, so it needs one, as do renaming and
    // deleting. A new group does not, which lets the user start from an empty library.
    const bool selected = !readOnly && tree->GetSelectedItem().IsOk();
    for (const int id : {kIdNewClause, kIdDelete, kIdRename}) {
        FindWindow(id)->Enable(selected);
    }
    FindWindow(kIdNewGroup)->Enable(!readOnly);
}

void ClauseLibraryDialog::OnSelChanging(wxTreeEvent& event)
{
    // At this moment the editor still holds the old item's text, and OnSelChanged is about to
    // replace it. This is where typed text reaches the library when the user moves on.
    if (!tree->rebuilding) {
        StoreEditorText(event.GetOldItem());
    }
    event.Skip();
}

void ClauseLibraryDialog::OnSelChanged(wxTreeEvent& event)
{
    ShowSelectedText();
    UpdateButtons();
    event.Skip();
}

void ClauseLibraryDialog::OnBeginLabelEdit(wxTreeEvent& event)
{
    if (readOnly) {
        event.Veto();
        return;
    }
    event.Skip(); // every item may be renamed
}

// Whatever the label editor holds becomes the caption, however the editing ended.
void ClauseLibraryDialog::OnEndLabelEdit(wxTreeEvent& event)
{
    wxString text = event.GetLabel();
    if (wxTextCtrl* edit = tree->GetEditControl()) {
        // The edit control may still exist here and then holds exactly what was typed, even after
        // a cancel.
        text = edit->GetValue();
    } else if (event.IsEditCancelled()) {
        // Without the control, a cancelled edit has no label to rely on, so the caption already
        // shown is kept.
        text = tree->GetItemText(event.GetItem());
    }
    const ClauseRef ref = tree->RefOf(event.GetItem());
    if (TemplatePart* group = tree->GetLibrary().GetAt(ref.group)) {
        ClauseEdit((ref.IsGroup() ? group->format : group->GetAt(ref.clause)->format))
            .SetName(text);
    }
    // The veto stops the tree from applying its own idea of the label. SetItemText then shows the
    // same text that went into the library.
    event.Veto();
    tree->SetItemText(event.GetItem(), text);
}

void ClauseLibraryDialog::OnNewClause(wxCommandEvent&)
{
    if (readOnly) {
        return;
    }
    const wxTreeItemId selected = tree->GetSelectedItem();
    if (!selected.IsOk()) {
        return;
    }
    // Stored first, because adding shifts positions and the rebuild refills the editor from the
    // library.
    StoreEditorText(selected);
    const ClauseRef added = AddClause(tree->GetLibrary(), tree->RefOf(selected));
    if (added.group < 0) {
        return;
    }
    tree->RebindItemData(added);
    ShowSelectedText();
    // The new item is looked up only after the rebuild, which created it. `selected` is no longer
    // valid here.
    tree->EditLabel(tree->ItemOf(added));
}

void ClauseLibraryDialog::OnNewGroup(wxCommandEvent&)
{
    if (readOnly) {
        return;
    }
    const wxTreeItemId selected = tree->GetSelectedItem();
    // With nothing selected this stores nothing, and the group is added all the same.
    StoreEditorText(selected);
    const ClauseRef added = AddGroup(tree->GetLibrary(), tree->RefOf(selected));
    tree->RebindItemData(added);
    // A new group shows the open picture until it is first closed.
    const wxTreeItemId item = tree->ItemOf(added);
    tree->SetItemImage(item, ClauseTree::kOpenGroupImage);
    tree->SetItemImage(item, ClauseTree::kOpenGroupImage, wxTreeItemIcon_Selected);
    ShowSelectedText();
    // The first group of an empty library brings the first selection, which enables New Clause,
    // Rename and Delete.
    UpdateButtons();
    tree->EditLabel(item);
}

void ClauseLibraryDialog::OnRename(wxCommandEvent&)
{
    if (readOnly) {
        return;
    }
    if (const wxTreeItemId selected = tree->GetSelectedItem(); selected.IsOk()) {
        tree->EditLabel(selected);
    }
}

void ClauseLibraryDialog::OnDelete(wxCommandEvent&)
{
    if (readOnly) {
        return;
    }
    const wxTreeItemId selected = tree->GetSelectedItem();
    if (!selected.IsOk()) {
        return;
    }
    // The place is taken before the removal, since it decides both what is removed and what is
    // selected next.
    const ClauseRef ref = tree->RefOf(selected);
    const wxString question = ref.IsGroup() ? "Do you want to delete this group of clauses?"
                                            : "Do you want to delete this clause?";
    if (AskQuestion(question, QuestionButtons::YesNo) != Answer::Yes) {
        return;
    }
    if (!RemoveClauseOrGroup(tree->GetLibrary(), ref)) {
        return;
    }
    ClauseRef next = ref;
    // Of clauses 0 to 2, deleting 2 leaves two, so 1 is next. Deleting the sole clause 0 gives -1,
    // which means the group. Deleting 0 of several keeps 0, now the clause that followed.
    if (ref.IsClause() && ref.clause >= tree->GetLibrary().GetAt(ref.group)->groups.GetSize()) {
        next.clause = ref.clause - 1; // the clause before, or its group
    } else if (ref.IsGroup()) {
        // Of three groups, deleting the last gives min(2, 1) = 1. Deleting the only group gives
        // min(0, -1) = -1, which selects nothing.
        next.group = std::min(ref.group, tree->GetLibrary().GetCount() - 1);
    }
    tree->RebindItemData(next);
    ShowSelectedText();
    UpdateButtons();
}

void ClauseLibraryDialog::OnOk(wxCommandEvent&)
{
    // Cleared first, so that an OK with nothing selected does not return the result of an earlier
    // attempt whose saving failed.
    resultText.clear();
    resultCaption.clear();
    if (const wxTreeItemId selected = tree->GetSelectedItem(); selected.IsOk()) {
        StoreEditorText(selected);
        resultCaption = tree->GetItemText(selected);
        // The result is filled before saving and in read-only mode too, so a clause can still be
        // inserted from a library that cannot be written.
        resultText = editor->GetValue();
    }
    wxString error;
    if (!readOnly && !SaveClauses(path, tree->GetLibrary(), &error)) {
        ShowMessage(error, MessageKind::Error); // the dialog stays open: nothing is lost
        return;
    }
    // EndModal may be called only while the dialog runs modally. Otherwise the return code alone
    // is recorded.
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
    }
}

} // namespace varek
