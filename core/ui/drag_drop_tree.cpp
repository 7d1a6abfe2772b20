// The tree control the editors share: item info, check boxes, copying items and dragging and
// dropping them inside the tree.
#include "core/ui/drag_drop_tree.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "core/piece_clipboard.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/tree_moves.h"

namespace varek {

// --- items

TreeItemInfo GetTreeItemInfo(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    if (!item.IsOk()) {
        return {};
    }
    // The cast gives null both for an item without data and for data of another class; either way
    // the caller gets a default info.
    auto* data = dynamic_cast<TreeItemData*>(tree.GetItemData(item));
    return data ? data->info : TreeItemInfo{};
}

void SetTreeItemInfo(wxTreeCtrl& tree, const wxTreeItemId& item, const TreeItemInfo& info)
{
    if (!item.IsOk()) {
        return;
    }
    // Existing data is changed in place, so the item keeps the same data object.
    if (auto* data = dynamic_cast<TreeItemData*>(tree.GetItemData(item))) {
        data->info = info;
    } else {
        tree.SetItemData(item, new TreeItemData(info)); // the tree owns its item data
    }
}

namespace {

// An invalid parent stands for the top level. A tree that has no root yet gets an empty one here,
// so inserting also works on an empty control.
wxTreeItemId RootOf(wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    if (parent.IsOk()) {
        return parent;
    }
    const wxTreeItemId root = tree.GetRootItem();
    return root.IsOk() ? root : tree.AddRoot(wxString());
}

// Items of a tree with check boxes start unchecked.
wxTreeItemId WithCheckBox(wxTreeCtrl& tree, const wxTreeItemId& item)
{
    // State 0 picks the first state image, the empty box; an item with no state would show no box
    // at all. Other trees are left alone.
    if (auto* family = dynamic_cast<DragDropTree*>(&tree); family && family->HasCheckBoxes()) {
        tree.SetItemState(item, 0);
    }
    return item;
}

} // namespace

// The selected image comes before the normal one in these parameters, while the wxWidgets calls
// take the normal one first; keep the swap when changing either. An invalid `insertAfter` puts the
// item last.
wxTreeItemId InsertTreeItem(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text,
                            const wxTreeItemId& insertAfter, int selectedImage, int image,
                            const TreeItemInfo& info)
{
    const wxTreeItemId under = RootOf(tree, parent);
    if (insertAfter.IsOk()) {
        return WithCheckBox(tree, tree.InsertItem(under, insertAfter, text, image, selectedImage,
                                                  new TreeItemData(info)));
    }
    return WithCheckBox(tree,
                        tree.AppendItem(under, text, image, selectedImage, new TreeItemData(info)));
}

// Takes its images in the same order as InsertTreeItem, selected first.
wxTreeItemId InsertTreeItemFirst(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text,
                                 int selectedImage, int image, const TreeItemInfo& info)
{
    return WithCheckBox(tree, tree.PrependItem(RootOf(tree, parent), text, image, selectedImage,
                                               new TreeItemData(info)));
}

bool GetDraggedItemImages(wxTreeCtrl& source, const wxTreeItemId& item, wxTreeCtrl& target,
                          int& image, int& selectedImage)
{
    // Both stay -1, wxWidgets' value for no image, when the function returns false.
    image = -1;
    selectedImage = -1;
    if (!source.GetImageList() || !item.IsOk()) {
        return false;
    }
    if (!target.GetImageList()) {
        // SetImageList does not pass ownership, so the list must live as long as the target uses
        // it.
        target.SetImageList(source.GetImageList());
    }
    image = source.GetItemImage(item, wxTreeItemIcon_Normal);
    selectedImage = source.GetItemImage(item, wxTreeItemIcon_Selected);
    return true;
}

std::vector<wxTreeItemId> GetChildItems(const wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    // The children are gathered into a list first, so callers can add or delete items while going
    // through it.
    std::vector<wxTreeItemId> items;
    if (!parent.IsOk()) {
        return items;
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie)) {
        items.push_back(child);
    }
    return items;
}

std::vector<wxTreeItemId> GetTopItems(const wxTreeCtrl& tree)
{
    return GetChildItems(tree, tree.GetRootItem());
}

int GetSiblingIndex(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    if (!item.IsOk()) {
        return -1;
    }
    const wxTreeItemId parent = tree.GetItemParent(item);
    // The position counts from 0 among the children of the same parent. The root has no parent, so
    // its list is empty and the answer is -1.
    const std::vector<wxTreeItemId> siblings = GetChildItems(tree, parent);
    const auto it = std::find(siblings.begin(), siblings.end(), item);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

wxTreeItemId GetParentItem(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    if (!item.IsOk()) {
        return {};
    }
    const wxTreeItemId parent = tree.GetItemParent(item);
    // Top items hang under the hidden root, which the user never sees, so they count as having no
    // parent. A visible root is returned like any other item.
    if (!parent.IsOk() || (parent == tree.GetRootItem() && tree.HasFlag(wxTR_HIDE_ROOT))) {
        return {};
    }
    return parent;
}

void CopyChildItems(wxTreeCtrl& tree, const wxTreeItemId& from, const wxTreeItemId& to)
{
    for (const wxTreeItemId& child : GetChildItems(tree, from)) {
        // Each copy gets its own TreeItemData, since a tree deletes an item's data along with the
        // item; sharing one object would free it twice.
        const wxTreeItemId copy = tree.AppendItem(to, tree.GetItemText(child),
                                                  tree.GetItemImage(child, wxTreeItemIcon_Normal),
                                                  tree.GetItemImage(child, wxTreeItemIcon_Selected),
                                                  new TreeItemData(GetTreeItemInfo(tree, child)));
        // The state is copied separately because AppendItem does not take one; without this the
        // check marks would be lost.
        tree.SetItemState(copy, tree.GetItemState(child));
        CopyChildItems(tree, child, copy);
    }
}

// --- check boxes

wxImageList* MakeCheckBoxImages()
{
    constexpr int kSize = 16;
    auto* images = new wxImageList(kSize, kSize, true, 2);
    const wxColour mask(255, 0, 255);
    // The order matters: the empty box becomes image 0 and the checked one image 1, the numbers
    // that SetItemChecked and IsItemChecked use as item states.
    for (const bool checked : {false, true}) {
        wxBitmap bitmap(kSize, kSize, 24);
        {
            // The inner block ends the drawing context first, so that the bitmap is no longer
            // selected in it when the mask is made.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(mask));
            dc.Clear();
            dc.SetPen(wxPen(wxColour(112, 112, 112)));
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(2, 2, 12, 12);
            if (checked) {
                dc.SetPen(wxPen(wxColour(0, 0, 0), 2));
                dc.DrawLine(4, 8, 7, 11);
                dc.DrawLine(7, 11, 12, 4);
            }
        }
        // Pixels of the mask colour become transparent, so the tree's background shows around the
        // box. The bitmap owns the mask.
        bitmap.SetMask(new wxMask(bitmap, mask));
        images->Add(bitmap);
    }
    return images;
}

bool IsItemChecked(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    // An item that never got a state reads as unchecked, since only state 1 counts.
    return item.IsOk() && tree.GetItemState(item) == 1;
}

void SetItemChecked(wxTreeCtrl& tree, const wxTreeItemId& item, bool checked)
{
    if (item.IsOk()) {
        tree.SetItemState(item, checked ? 1 : 0);
    }
}

DropEffect DragEffect(bool shiftDown)
{
    // This is only the proposal; the drop target under the pointer has the last word in
    // OnDragOver.
    return shiftDown ? DropEffect::Move : DropEffect::Copy;
}

// --- the drag

TreeDragContext& TreeDragContext::Get()
{
    // One context serves all trees, which is how a target tree learns the source and item of a
    // drag begun in another, and why only one drag can run at a time.
    static TreeDragContext context;
    return context;
}

DropEffect TreeDropTarget::OnDragOver(DragDropTree& tree, const wxTreeItemId& item,
                                      DropEffect proposed)
{
    // The highlight is more than decoration: FinishDrag drops on the highlighted item and does
    // nothing without one. Over empty space `item` is invalid, which clears it.
    tree.SetDropHighlight(item);
    return proposed;
}

void TreeDropTarget::OnDragLeave(DragDropTree& tree)
{
    tree.SetDropHighlight(wxTreeItemId());
}

DragDropTree::DragDropTree(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style)
    : wxTreeCtrl(parent, id, pos, size, style | wxTR_HIDE_ROOT)
{
    // The hidden root must exist before any insertion, as top items are its children.
    AddRoot(wxString());
    Bind(wxEVT_TREE_BEGIN_DRAG, &DragDropTree::OnBeginDrag, this);
    Bind(wxEVT_TREE_DELETE_ITEM, &DragDropTree::OnDeleteItem, this);
    Bind(wxEVT_LEFT_DOWN, &DragDropTree::OnLeftDown, this);
    Bind(wxEVT_MOTION, &DragDropTree::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &DragDropTree::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &DragDropTree::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &DragDropTree::OnKeyDown, this);
}

DragDropTree::~DragDropTree()
{
    // The shared context must not keep a pointer to a tree that is gone. Losing the source ends
    // the whole drag; losing the tree under the pointer only clears that pointer.
    TreeDragContext& context = TreeDragContext::Get();
    if (context.source == this) {
        context = TreeDragContext();
    } else if (context.over == this) {
        context.over = nullptr;
    }
    if (captured && HasCapture()) {
        ReleaseMouse();
    }
    // The base class deletes the items after this object is gone: no more notifications here.
    Unbind(wxEVT_TREE_DELETE_ITEM, &DragDropTree::OnDeleteItem, this);
}

void DragDropTree::InitStateImages()
{
    // The tree takes ownership of the image list. The flag set next also turns on the click and
    // Space handling.
    AssignStateImageList(MakeCheckBoxImages());
    checkBoxes = true;
}

void DragDropTree::ToggleCheck(const wxTreeItemId& item)
{
    if (!item.IsOk()) {
        return;
    }
    SetItemChecked(*this, item, !IsItemChecked(*this, item));
    // The hook runs after the mark has changed, so overrides read the new state. Marks set
    // directly with SetItemChecked do not reach it.
    OnCheckToggled(item);
}

void DragDropTree::OnCheckToggled(const wxTreeItemId&) {}

wxTreeItemId DragDropTree::GetSelectedItem() const
{
    const wxTreeItemId item = GetSelection();
    // The hidden root is never reported as a selection, so callers can take a valid result for a
    // real item.
    return item.IsOk() && item != GetRootItem() ? item : wxTreeItemId();
}

void DragDropTree::DeleteAllTopItems()
{
    // Only the children go; the root stays for the next insertion.
    DeleteChildren(GetHiddenRoot());
}

wxTreeItemId DragDropTree::GetHiddenRoot()
{
    return RootOf(*this, wxTreeItemId());
}

void DragDropTree::SetDropHighlight(const wxTreeItemId& item)
{
    // At most one item is highlighted. Returning early on the same item spares a repaint at every
    // mouse move.
    if (dropHighlight == item) {
        return;
    }
    if (dropHighlight.IsOk()) {
        SetItemDropHighlight(dropHighlight, false);
    }
    dropHighlight = item;
    if (item.IsOk()) {
        SetItemDropHighlight(item, true);
    }
}

void DragDropTree::SendOwnerCommand(int id)
{
    wxWindow* owner = wxGetTopLevelParent(this);
    if (!owner) {
        return;
    }
    // The top-level window gets the event as if its button with this id had been pressed, with the
    // tree as event object. ProcessEvent runs the handler before returning.
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(this);
    owner->GetEventHandler()->ProcessEvent(event);
}

void DragDropTree::EnableOwnerControl(int id, bool enable)
{
    wxWindow* owner = wxGetTopLevelParent(this);
    // The search by id can find the tree itself, which must not be disabled.
    if (wxWindow* control = owner ? owner->FindWindow(id) : nullptr; control && control != this) {
        control->Enable(enable);
    }
}

bool DragDropTree::IsDragging() const
{
    return TreeDragContext::Get().source == this;
}

void DragDropTree::StartDrag(const wxTreeItemId& item)
{
    TreeDragContext& context = TreeDragContext::Get();
    // A second drag is refused while one is active, since it would overwrite the shared context.
    if (!item.IsOk() || context.IsActive()) {
        return;
    }
    // Selecting may run selection handlers; they run before the context is filled, so they do not
    // yet see a drag.
    SelectItem(item);
    SetDropHighlight(item);
    context.source = this;
    context.item = item;
    context.over = nullptr;
    context.effect = DropEffect::None;
}

DragDropTree* DragDropTree::TreeAt(const wxPoint& screenPoint)
{
    if (GetScreenRect().Contains(screenPoint)) {
        return this;
    }
    // The window at the point may be a child of a tree, so its parents are tried too. The climb
    // stops at the top-level window, so a dialog does not lead to a tree in the window behind it.
    for (wxWindow* window = wxFindWindowAtPoint(screenPoint); window;
         window = window->GetParent()) {
        if (auto* tree = dynamic_cast<DragDropTree*>(window)) {
            return tree;
        }
        if (window->IsTopLevel()) {
            break;
        }
    }
    return nullptr;
}

void DragDropTree::DragTo(const wxPoint& screenPoint, bool shiftDown)
{
    TreeDragContext& context = TreeDragContext::Get();
    if (context.source != this) {
        return;
    }
    DragDropTree* tree = TreeAt(screenPoint);
    // The tree just left is told so, which by default clears its highlight.
    if (context.over && context.over != tree && context.over->dropTarget) {
        context.over->dropTarget->OnDragLeave(*context.over);
    }
    context.over = tree;
    // Reset before asking, so that a place without a tree or drop target refuses the drop.
    context.effect = DropEffect::None;
    if (tree && tree->dropTarget) {
        int flags = 0;
        wxTreeItemId item = tree->HitTest(tree->ScreenToClient(screenPoint), flags);
        // HitTest can return an item for a point beside its text; only a hit on the icon or label
        // counts.
        if (!(flags & wxTREE_HITTEST_ONITEM)) {
            item = wxTreeItemId();
        }
        context.effect = tree->dropTarget->OnDragOver(*tree, item, DragEffect(shiftDown));
        // A refusal clears any highlight OnDragOver left, and the tree does not scroll.
        if (context.effect == DropEffect::None) {
            tree->SetDropHighlight(wxTreeItemId());
        } else {
            tree->AutoScroll(screenPoint);
        }
    }
    // A drag driven by direct calls, without the mouse captured, leaves the cursor alone.
    if (captured) {
        SetCursor(
            wxCursor(context.effect == DropEffect::None ? wxCURSOR_NO_ENTRY : wxCURSOR_ARROW));
    }
}

bool DragDropTree::FinishDrag(const wxPoint& screenPoint, bool shiftDown)
{
    TreeDragContext& context = TreeDragContext::Get();
    if (context.source != this) {
        return false;
    }
    // One more step at the release point, so that the target and the effect follow the pointer and
    // Shift key as they are now, not as at the last move.
    DragTo(screenPoint, shiftDown);
    bool moved = false;
    DragDropTree* tree = context.over;
    // `context.item` becomes invalid when the dragged item is deleted during the drag; then
    // nothing is dropped.
    if (tree && tree->dropTarget && context.effect != DropEffect::None &&
        tree->dropHighlight.IsOk() && context.item.IsOk()) {
        moved = tree->dropTarget->OnDrop(*tree, tree->dropHighlight, context.effect);
    }
    // This must follow OnDrop, because it empties the context that tells the target what is being
    // dragged. It also runs when the drop was refused.
    EndDrag();
    return moved;
}

void DragDropTree::CancelDrag()
{
    // Does nothing on a tree that is not the source, so a drag of another tree goes on.
    if (IsDragging()) {
        EndDrag();
    }
}

// Every drop target of the program moves the dragged item itself (or leaves it where it was);
// the source therefore never deletes anything after a drop, whatever the effect.
void DragDropTree::EndDrag()
{
    TreeDragContext& context = TreeDragContext::Get();
    // Highlights are cleared before the context is reset, as the reset forgets which tree was
    // under the pointer.
    if (context.over && context.over != this) {
        context.over->SetDropHighlight(wxTreeItemId());
    }
    SetDropHighlight(wxTreeItemId());
    context = TreeDragContext();
    if (captured) {
        // The flag is cleared before the release, so mouse events arriving from then on are
        // treated as ordinary ones.
        captured = false;
        if (HasCapture()) {
            ReleaseMouse();
        }
        SetCursor(wxNullCursor);
    }
}

void DragDropTree::AutoScroll(const wxPoint& screenPoint)
{
    const wxRect rect(ClientToScreen(wxPoint(0, 0)), GetClientSize());
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    // Scroll positions count in scroll units, not rows. One unit is used when no row can be
    // measured.
    int lineUnits = 1;
    wxRect itemRect;
    if (const wxTreeItemId first = GetFirstVisibleItem();
        unitY > 0 && first.IsOk() && GetBoundingRect(first, itemRect)) {
        // Rounded up to cover a whole row: a row of 22 pixels with units of 10 gives (22 + 9) / 10
        // = 3 units.
        lineUnits = std::max(1, (itemRect.height + unitY - 1) / unitY);
    }
    const int startX = x;
    const int startY = y;
    // A band of 10 pixels along each edge scrolls, by one row up or down and one unit sideways. It
    // also holds beyond the edge, and positions stop at 0.
    if (screenPoint.y >= rect.GetBottom() - 10) {
        y += lineUnits;
    } else if (screenPoint.y <= rect.GetTop() + 10) {
        y = std::max(0, y - lineUnits);
    }
    if (screenPoint.x <= rect.GetLeft() + 10) {
        x = std::max(0, x - 1);
    } else if (screenPoint.x >= rect.GetRight() - 10) {
        x += 1;
    }
    // Near the top edge of a tree already at 0 nothing changes, and no scroll is asked for.
    if (x != startX || y != startY) {
        Scroll(x, y);
    }
}

void DragDropTree::OnBeginDrag(wxTreeEvent& event)
{
    // The event is not allowed, so wxWidgets starts no drag of its own; the tree follows the mouse
    // itself.
    StartDrag(event.GetItem());
    if (IsDragging() && !HasCapture()) {
        // With the mouse captured, moves and the release arrive even outside this tree, which
        // dropping on another one needs.
        CaptureMouse();
        captured = true;
    }
}

void DragDropTree::OnDeleteItem(wxTreeEvent& event)
{
    // Ids of a deleted item must not be used again. The drag itself goes on, but FinishDrag finds
    // no valid item and drops nothing.
    TreeDragContext& context = TreeDragContext::Get();
    if (context.item == event.GetItem() && context.source == this) {
        context.item = wxTreeItemId();
    }
    if (dropHighlight == event.GetItem()) {
        dropHighlight = wxTreeItemId();
    }
    event.Skip();
}

void DragDropTree::OnLeftDown(wxMouseEvent& event)
{
    if (checkBoxes) {
        int flags = 0;
        const wxTreeItemId item = HitTest(event.GetPosition(), flags);
        // Only a click on the box itself toggles. It is not passed on, so the base control neither
        // selects the item nor starts a drag from it.
        if (item.IsOk() && (flags & wxTREE_HITTEST_ONITEMSTATEICON)) {
            ToggleCheck(item); // the selection stays where it was
            return;
        }
    }
    event.Skip();
}

void DragDropTree::OnMotion(wxMouseEvent& event)
{
    // Only a drag that captured the mouse follows it; other moves go to the base control.
    if (!captured) {
        event.Skip();
        return;
    }
    DragTo(ClientToScreen(event.GetPosition()), event.ShiftDown());
}

void DragDropTree::OnLeftUp(wxMouseEvent& event)
{
    if (!captured) {
        event.Skip();
        return;
    }
    FinishDrag(ClientToScreen(event.GetPosition()), event.ShiftDown());
}

void DragDropTree::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The mouse is already lost, so the flag goes first and EndDrag does not try to release it.
    captured = false;
    CancelDrag();
}

void DragDropTree::OnKeyDown(wxKeyEvent& event)
{
    // Escape is taken only during a drag; otherwise it passes on, so a dialog can still close with
    // it.
    if (event.GetKeyCode() == WXK_ESCAPE && IsDragging()) {
        CancelDrag();
        return;
    }
    // Space toggles only a real selected item, and reaches the base control in trees without check
    // boxes.
    if (event.GetKeyCode() == WXK_SPACE && checkBoxes && GetSelectedItem().IsOk()) {
        ToggleCheck(GetSelectedItem());
        return;
    }
    event.Skip();
}

} // namespace varek
