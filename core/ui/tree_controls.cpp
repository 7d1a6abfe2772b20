/*
 * Gives the program's trees their items, check boxes and drag and drop, and builds the trees of
 * four windows on that base. A drag lives in one TreeDragContext shared by all trees: StartDrag
 * fills it, DragTo asks the drop target of the tree under the pointer for an effect, FinishDrag
 * lets that target do the drop, and EndDrag clears it. The drop targets change the document first
 * and the tree only if that succeeded. Afterwards the items are bound or numbered again by
 * position, so the order of the items must match the order of the document's objects.
 */
#include "core/ui/tree_controls.h"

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
    // An invalid item, or one whose data is missing or of another type, yields a default
    // TreeItemInfo, so callers can read its fields without a test.
    if (!item.IsOk()) {
        return {};
    }
    auto* data = dynamic_cast<TreeItemData*>(tree.GetItemData(item));
    return data ? data->info : TreeItemInfo{};
}

void SetTreeItemInfo(wxTreeCtrl& tree, const wxTreeItemId& item, const TreeItemInfo& info)
{
    if (!item.IsOk()) {
        return;
    }
    if (auto* data = dynamic_cast<TreeItemData*>(tree.GetItemData(item))) {
        data->info = info;
    } else {
        tree.SetItemData(item, new TreeItemData(info)); // the tree owns its item data
    }
}

namespace {

// An invalid `parent` stands for the top level. The root is added when it is missing, for example
// after DeleteAllItems, which removes the hidden root as well.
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
    // Only a CMyTreeCtrl on which InitStateImages has run gets the state. Items inserted before
    // that call receive no box here.
    if (auto* family = dynamic_cast<CMyTreeCtrl*>(&tree); family && family->HasCheckBoxes()) {
        tree.SetItemState(item, 0);
    }
    return item;
}

} // namespace

// Inserts after `insertAfter`, or at the end of the children when that is invalid. The parameters
// name the selected image before the normal one, while wxTreeCtrl takes them the other way round;
// swapping them compiles without a warning.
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

wxTreeItemId InsertTreeItemFirst(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text,
                                 int selectedImage, int image, const TreeItemInfo& info)
{
    return WithCheckBox(tree, tree.PrependItem(RootOf(tree, parent), text, image, selectedImage,
                                               new TreeItemData(info)));
}

bool GetDraggedItemImages(wxTreeCtrl& source, const wxTreeItemId& item, wxTreeCtrl& target,
                          int& image, int& selectedImage)
{
    // Both are preset to -1, the value for "no image", so callers may insert with them even when
    // this returns false.
    image = -1;
    selectedImage = -1;
    if (!source.GetImageList() || !item.IsOk()) {
        return false;
    }
    if (!target.GetImageList()) {
        // SetImageList does not hand over ownership: the target only borrows the list, which must
        // outlive its use there.
        target.SetImageList(source.GetImageList());
    }
    image = source.GetItemImage(item, wxTreeItemIcon_Normal);
    selectedImage = source.GetItemImage(item, wxTreeItemIcon_Selected);
    return true;
}

// Collects the direct children in display order. The result is a snapshot, so callers may add or
// delete items while they walk through it.
std::vector<wxTreeItemId> GetChildItems(const wxTreeCtrl& tree, const wxTreeItemId& parent)
{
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

// Zero-based position among the siblings, found by a linear search; -1 for an invalid item and for
// the root, which has no parent. The moves use this number as an index into the document's lists.
int GetSiblingIndex(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    if (!item.IsOk()) {
        return -1;
    }
    const wxTreeItemId parent = tree.GetItemParent(item);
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
    // A hidden root is reported as no parent, so a top-level item is recognised by an invalid
    // result.
    if (!parent.IsOk() || (parent == tree.GetRootItem() && tree.HasFlag(wxTR_HIDE_ROOT))) {
        return {};
    }
    return parent;
}

// Copies the whole subtree below `from`, level by level, with texts, images, states and item data.
// The originals stay; a move deletes them afterwards. An `object` pointer is copied as it is, so
// both items refer to the same object until they are bound again.
void CopyChildItems(wxTreeCtrl& tree, const wxTreeItemId& from, const wxTreeItemId& to)
{
    for (const wxTreeItemId& child : GetChildItems(tree, from)) {
        const wxTreeItemId copy = tree.AppendItem(to, tree.GetItemText(child),
                                                  tree.GetItemImage(child, wxTreeItemIcon_Normal),
                                                  tree.GetItemImage(child, wxTreeItemIcon_Selected),
                                                  new TreeItemData(GetTreeItemInfo(tree, child)));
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
    // The order fixes the meaning of the states: image 0 is the empty box and image 1 the ticked
    // one, the same numbers that IsItemChecked and SetItemChecked use.
    for (const bool checked : {false, true}) {
        wxBitmap bitmap(kSize, kSize, 24);
        {
            // The inner block ends the life of the device context before the mask is made, because
            // a bitmap must not stay selected in a wxMemoryDC while it is used elsewhere.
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
        // The background colour becomes transparent, leaving only the 12 by 12 box inside the 16
        // by 16 image.
        bitmap.SetMask(new wxMask(bitmap, mask));
        images->Add(bitmap);
    }
    return images;
}

bool IsItemChecked(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    // An item without a state image has a negative state and so counts as unchecked.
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
    return shiftDown ? DropEffect::Move : DropEffect::Copy;
}

// --- the drag

TreeDragContext& TreeDragContext::Get()
{
    // A single context for the whole process: the source and the tree under the pointer can be
    // different controls, and at most one drag can be active.
    static TreeDragContext context;
    return context;
}

DropEffect TreeDropTarget::OnDragOver(CMyTreeCtrl& tree, const wxTreeItemId& item,
                                      DropEffect proposed)
{
    // The default target accepts every position with the proposed effect. Highlighting is part of
    // the answer, since FinishDrag drops on the highlighted item.
    tree.SetDropHighlight(item);
    return proposed;
}

void TreeDropTarget::OnDragLeave(CMyTreeCtrl& tree)
{
    tree.SetDropHighlight(wxTreeItemId());
}

CMyTreeCtrl::CMyTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxTreeCtrl(parent, id, pos, size, style | wxTR_HIDE_ROOT)
{
    // The root is hidden, so the items a user sees at the top are its children. It is created here
    // so that they have a parent from the start.
    AddRoot(wxString());
    Bind(wxEVT_TREE_BEGIN_DRAG, &CMyTreeCtrl::OnBeginDrag, this);
    Bind(wxEVT_TREE_DELETE_ITEM, &CMyTreeCtrl::OnDeleteItem, this);
    Bind(wxEVT_LEFT_DOWN, &CMyTreeCtrl::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CMyTreeCtrl::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CMyTreeCtrl::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CMyTreeCtrl::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CMyTreeCtrl::OnKeyDown, this);
}

CMyTreeCtrl::~CMyTreeCtrl()
{
    TreeDragContext& context = TreeDragContext::Get();
    if (context.source == this) {
        // The shared context outlives this tree, so no pointer to it may stay there. Losing the
        // source ends the drag; losing the tree under the pointer only clears `over`.
        context = TreeDragContext();
    } else if (context.over == this) {
        context.over = nullptr;
    }
    if (captured && HasCapture()) {
        ReleaseMouse();
    }
    // The base class deletes the items after this object is gone: no more notifications here.
    Unbind(wxEVT_TREE_DELETE_ITEM, &CMyTreeCtrl::OnDeleteItem, this);
}

void CMyTreeCtrl::InitStateImages()
{
    // The Assign form makes the tree the owner of the new image list, which is therefore not
    // deleted elsewhere.
    AssignStateImageList(MakeCheckBoxImages());
    checkBoxes = true;
}

void CMyTreeCtrl::ToggleCheck(const wxTreeItemId& item)
{
    if (!item.IsOk()) {
        return;
    }
    SetItemChecked(*this, item, !IsItemChecked(*this, item));
    // Called after the new state is set, so an override reads the box as the user now sees it.
    // SetItemChecked alone does not come through here.
    OnCheckToggled(item);
}

void CMyTreeCtrl::OnCheckToggled(const wxTreeItemId&) {}

wxTreeItemId CMyTreeCtrl::GetSelectedItem() const
{
    const wxTreeItemId item = GetSelection();
    return item.IsOk() && item != GetRootItem() ? item : wxTreeItemId();
}

void CMyTreeCtrl::DeleteAllTopItems()
{
    // Deletes the children and keeps the root, unlike DeleteAllItems.
    DeleteChildren(GetHiddenRoot());
}

wxTreeItemId CMyTreeCtrl::GetHiddenRoot()
{
    return RootOf(*this, wxTreeItemId());
}

// Keeps at most one item highlighted: the old one is cleared before the new one is marked. An
// invalid item just clears. Repeated calls for the same item, as during mouse motion, do nothing.
void CMyTreeCtrl::SetDropHighlight(const wxTreeItemId& item)
{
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

void CMyTreeCtrl::SendOwnerCommand(int id)
{
    wxWindow* owner = wxGetTopLevelParent(this);
    if (!owner) {
        return;
    }
    // Poses as a press of the button with this id in the top-level window, so the owner's existing
    // handler runs. ProcessEvent works at once: the handler has finished when this returns.
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(this);
    owner->GetEventHandler()->ProcessEvent(event);
}

void CMyTreeCtrl::EnableOwnerControl(int id, bool enable)
{
    wxWindow* owner = wxGetTopLevelParent(this);
    // The search by id can find this tree itself; the last test keeps it from being disabled by
    // its own call.
    if (wxWindow* control = owner ? owner->FindWindow(id) : nullptr; control && control != this) {
        control->Enable(enable);
    }
}

bool CMyTreeCtrl::IsDragging() const
{
    return TreeDragContext::Get().source == this;
}

void CMyTreeCtrl::StartDrag(const wxTreeItemId& item)
{
    TreeDragContext& context = TreeDragContext::Get();
    // A second drag cannot start while another one is active in any tree, because it would
    // overwrite the shared context.
    if (!item.IsOk() || context.IsActive()) {
        return;
    }
    SelectItem(item);
    SetDropHighlight(item);
    context.source = this;
    context.item = item;
    context.over = nullptr;
    context.effect = DropEffect::None;
}

CMyTreeCtrl* CMyTreeCtrl::TreeAt(const wxPoint& screenPoint)
{
    // The source's own rectangle is tested first. For any other place the search climbs from the
    // window under the pointer, which may be a child of a tree, and stops at the top-level window
    // so that it does not go on into the owner of a dialog.
    if (GetScreenRect().Contains(screenPoint)) {
        return this;
    }
    for (wxWindow* window = wxFindWindowAtPoint(screenPoint); window;
         window = window->GetParent()) {
        if (auto* tree = dynamic_cast<CMyTreeCtrl*>(window)) {
            return tree;
        }
        if (window->IsTopLevel()) {
            break;
        }
    }
    return nullptr;
}

void CMyTreeCtrl::DragTo(const wxPoint& screenPoint, bool shiftDown)
{
    TreeDragContext& context = TreeDragContext::Get();
    // Only the source tree may steer the drag; calls on any other tree are ignored.
    if (context.source != this) {
        return;
    }
    CMyTreeCtrl* tree = TreeAt(screenPoint);
    // The tree just left clears its highlight before `over` is changed, since afterwards nothing
    // would refer to it.
    if (context.over && context.over != tree && context.over->dropTarget) {
        context.over->dropTarget->OnDragLeave(*context.over);
    }
    context.over = tree;
    // Stays None unless a drop target answers, so a point outside all trees, or over a tree
    // without a target, refuses the drop.
    context.effect = DropEffect::None;
    if (tree && tree->dropTarget) {
        int flags = 0;
        wxTreeItemId item = tree->HitTest(tree->ScreenToClient(screenPoint), flags);
        // Only the icon and the label count as the item. HitTest can also return an item for the
        // space beside its label; that is treated as empty space here.
        if (!(flags & wxTREE_HITTEST_ONITEM)) {
            item = wxTreeItemId();
        }
        context.effect = tree->dropTarget->OnDragOver(*tree, item, DragEffect(shiftDown));
        if (context.effect == DropEffect::None) {
            tree->SetDropHighlight(wxTreeItemId());
        } else {
            tree->AutoScroll(screenPoint);
        }
    }
    if (captured) {
        SetCursor(
            wxCursor(context.effect == DropEffect::None ? wxCURSOR_NO_ENTRY : wxCURSOR_ARROW));
    }
}

bool CMyTreeCtrl::FinishDrag(const wxPoint& screenPoint, bool shiftDown)
{
    TreeDragContext& context = TreeDragContext::Get();
    if (context.source != this) {
        return false;
    }
    // Evaluates the release point once more, so the effect, the highlight and `over` belong to
    // where the button came up and not to the last motion event.
    DragTo(screenPoint, shiftDown);
    bool moved = false;
    CMyTreeCtrl* tree = context.over;
    // Empty space is accepted while hovering but has no highlighted item, so releasing there drops
    // nothing. The dragged item is tested too, because it can be deleted during the drag, which
    // clears it in the context.
    if (tree && tree->dropTarget && context.effect != DropEffect::None &&
        tree->dropHighlight.IsOk() && context.item.IsOk()) {
        moved = tree->dropTarget->OnDrop(*tree, tree->dropHighlight, context.effect);
    }
    EndDrag();
    return moved;
}

void CMyTreeCtrl::CancelDrag()
{
    if (IsDragging()) {
        EndDrag();
    }
}

// Every drop target of the program moves the dragged item itself (or leaves it where it was);
// the source therefore never deletes anything after a drop, whatever the effect.
void CMyTreeCtrl::EndDrag()
{
    TreeDragContext& context = TreeDragContext::Get();
    // The highlight must be cleared while `over` is still known, thus before the context is reset.
    // Both trees are cleared, because StartDrag also highlights the dragged item in the source.
    if (context.over && context.over != this) {
        context.over->SetDropHighlight(wxTreeItemId());
    }
    SetDropHighlight(wxTreeItemId());
    context = TreeDragContext();
    if (captured) {
        captured = false;
        // wxWidgets requires that the window still holds the capture when it is released, hence
        // the test.
        if (HasCapture()) {
            ReleaseMouse();
        }
        SetCursor(wxNullCursor);
    }
}

void CMyTreeCtrl::AutoScroll(const wxPoint& screenPoint)
{
    const wxRect rect(ClientToScreen(wxPoint(0, 0)), GetClientSize());
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    int lineUnits = 1;
    wxRect itemRect;
    if (const wxTreeItemId first = GetFirstVisibleItem();
        unitY > 0 && first.IsOk() && GetBoundingRect(first, itemRect)) {
        // Rounds the height of a row up to whole scroll units: a row of 17 pixels with units of 10
        // gives (17 + 9) / 10 = 2 units, so one step moves at least one row. Without a measurable
        // row the step is one unit.
        lineUnits = std::max(1, (itemRect.height + unitY - 1) / unitY);
    }
    const int startX = x;
    const int startY = y;
    // Within 10 pixels of an edge the view moves one step per call, so scrolling continues only as
    // DragTo is called again. Positions are held at zero or above.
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
    if (x != startX || y != startY) {
        Scroll(x, y);
    }
}

void CMyTreeCtrl::OnBeginDrag(wxTreeEvent& event)
{
    StartDrag(event.GetItem());
    // StartDrag may have refused the item or found another drag active. The mouse is captured only
    // for a drag that began, so that motion and release arrive here even outside the window.
    if (IsDragging() && !HasCapture()) {
        CaptureMouse();
        captured = true;
    }
}

void CMyTreeCtrl::OnDeleteItem(wxTreeEvent& event)
{
    TreeDragContext& context = TreeDragContext::Get();
    // Item ids become invalid with their items. Both remembered ids are dropped here so that a
    // later drop or highlight change does not use a deleted item.
    if (context.item == event.GetItem() && context.source == this) {
        context.item = wxTreeItemId();
    }
    if (dropHighlight == event.GetItem()) {
        dropHighlight = wxTreeItemId();
    }
    event.Skip();
}

void CMyTreeCtrl::OnLeftDown(wxMouseEvent& event)
{
    if (checkBoxes) {
        int flags = 0;
        const wxTreeItemId item = HitTest(event.GetPosition(), flags);
        if (item.IsOk() && (flags & wxTREE_HITTEST_ONITEMSTATEICON)) {
            ToggleCheck(item); // the selection stays where it was
            // Returning without Skip keeps the base class from handling the click as a selection.
            return;
        }
    }
    event.Skip();
}

void CMyTreeCtrl::OnMotion(wxMouseEvent& event)
{
    if (!captured) {
        event.Skip();
        return;
    }
    DragTo(ClientToScreen(event.GetPosition()), event.ShiftDown());
}

void CMyTreeCtrl::OnLeftUp(wxMouseEvent& event)
{
    if (!captured) {
        event.Skip();
        return;
    }
    FinishDrag(ClientToScreen(event.GetPosition()), event.ShiftDown());
}

void CMyTreeCtrl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so the flag is cleared first; otherwise EndDrag would go on to
    // the release of the mouse.
    captured = false;
    CancelDrag();
}

void CMyTreeCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Escape cancels only during a drag; at other times it is skipped, so it can still close the
    // dialog.
    if (event.GetKeyCode() == WXK_ESCAPE && IsDragging()) {
        CancelDrag();
        return;
    }
    if (event.GetKeyCode() == WXK_SPACE && checkBoxes && GetSelectedItem().IsOk()) {
        ToggleCheck(GetSelectedItem());
        return;
    }
    event.Skip();
}

// --- Database Manager

CMyTreeCtrlBases::CMyTreeCtrlBases(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : CMyTreeCtrl(parent, id, pos, size, style)
{
    // Both callbacks are optional, and the event is skipped in either case so that other handlers
    // still get it.
    Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
        if (onSelectionChanged) {
            onSelectionChanged();
        }
        event.Skip();
    });
    Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent& event) {
        if (onDoubleClick) {
            onDoubleClick();
        }
        event.Skip();
    });
}

// --- Dialog Editor

namespace {

// The item two levels up, none for a top-level item and for its children.
wxTreeItemId GrandparentOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    return GetParentItem(tree, GetParentItem(tree, item));
}

// A new item after `target` under its parent with the text and images of `dragged`, its
// children copied under it; `dragged` is deleted.
wxTreeItemId MoveTreeItem(CMyTreeCtrl& tree, const wxTreeItemId& target,
                          const wxTreeItemId& dragged)
{
    int image = -1;
    int selectedImage = -1;
    GetDraggedItemImages(tree, dragged, tree, image, selectedImage);
    // The new item is inserted before the old one is deleted, because its text, images, state and
    // children are still read from `dragged`. Ids of the moved items change; callers must go on
    // with the returned one.
    const wxTreeItemId moved =
        InsertTreeItem(tree, tree.GetItemParent(target), tree.GetItemText(dragged), target,
                       selectedImage, image, GetTreeItemInfo(tree, dragged));
    tree.SetItemState(moved, tree.GetItemState(dragged));
    CopyChildItems(tree, dragged, moved);
    tree.Delete(dragged);
    return moved;
}

} // namespace

class CMyTreeCtrlChange::DropTarget : public TreeDropTarget {
public:
    explicit DropTarget(CMyTreeCtrlChange& owner) : owner(owner) {}

    DropEffect OnDragOver(CMyTreeCtrl& tree, const wxTreeItemId& item, DropEffect proposed) override
    {
        const TreeDragContext& context = TreeDragContext::Get();
        if (context.GetSourceTree() != &owner || &tree != &owner) {
            return DropEffect::None; // pages and variables move only inside their own editor
        }
        if (!item.IsOk()) {
            tree.SetDropHighlight(item);
            return proposed;
        }
        const wxTreeItemId dragged = context.GetDraggedItem();
        // Both items must lie at the same nesting level under the same item. A top-level page and
        // its variables all have no item two levels up, so a variable can go to another top-level
        // page, but a top-level page cannot go into a nested group. A page also cannot be dropped
        // on a variable.
        if (GrandparentOf(tree, dragged) != GrandparentOf(tree, item) ||
            (owner.GetItemKind(dragged) == kPage && owner.GetItemKind(item) != kPage)) {
            return DropEffect::None;
        }
        tree.SetDropHighlight(item);
        return proposed;
    }

    bool OnDrop(CMyTreeCtrl& tree, const wxTreeItemId& target, DropEffect) override
    {
        const wxTreeItemId dragged = TreeDragContext::Get().GetDraggedItem();
        const int from = owner.GetItemKind(dragged);
        const int onto = owner.GetItemKind(target);
        // When nothing is moved, the target is the item that ends up selected.
        wxTreeItemId result = target;
        if (dragged == target) {
            // dropped onto itself: nothing moves
        } else if (from == kVariable && onto == kVariable) {
            // The document is changed while the tree still has its old order, since the sibling
            // positions are taken from the tree. If the move is refused, the tree stays as it is.
            if (owner.MoveVariableAfter(target, dragged)) {
                result = MoveTreeItem(tree, target, dragged);
            }
        } else if (from == kVariable && onto == kPage) {
            if (owner.MoveVariableIntoPage(target, dragged)) {
                int image = -1;
                int selectedImage = -1;
                GetDraggedItemImages(tree, dragged, tree, image, selectedImage);
                // A variable dropped on a page becomes its first child. It starts with empty item
                // data, which RebindItemData fills in below.
                result = InsertTreeItemFirst(tree, target, tree.GetItemText(dragged), selectedImage,
                                             image, {});
                CopyChildItems(tree, dragged, result);
                tree.Delete(dragged);
            }
        } else if (from == kPage && onto == kPage) {
            if (owner.MovePageAfter(target, dragged)) {
                result = MoveTreeItem(tree, target, dragged);
            }
        }
        tree.SelectItem(result);
        // Needed after the move because items were created anew and positions shifted, so each
        // item has to point to the object now at its place.
        owner.RebindItemData();
        return true;
    }

private:
    CMyTreeCtrlChange& owner;
};

CMyTreeCtrlChange::CMyTreeCtrlChange(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : CMyTreeCtrl(parent, id, pos, size, style), target(std::make_unique<DropTarget>(*this))
{
    RegisterDropTarget(target.get());
    Bind(wxEVT_TREE_SEL_CHANGED, &CMyTreeCtrlChange::OnSelChanged, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &CMyTreeCtrlChange::OnActivated, this);
}

CMyTreeCtrlChange::~CMyTreeCtrlChange()
{
    // The `target` member is destroyed before the base class part, which must not keep a pointer
    // to it.
    RegisterDropTarget(nullptr);
}

void CMyTreeCtrlChange::SetData(TemplateDocument* document, TemplateTree* pages)
{
    doc = document;
    shell = pages;
}

int CMyTreeCtrlChange::GetItemKind(const wxTreeItemId& item) const
{
    // Any other kind, an invalid item included, becomes 0, so callers compare with kPage and
    // kVariable only.
    const int kind = GetTreeItemInfo(*this, item).kind;
    return kind == kPage || kind == kVariable ? kind : 0;
}

namespace {

// Declared ahead because the two functions call each other: pages hold variables, and a variable
// can hold pages of its own.
void BindPages(wxTreeCtrl& tree, const wxTreeItemId& parent, const TemplateTree& shell);

void BindVariables(wxTreeCtrl& tree, const wxTreeItemId& pageItem, const TemplatePart& page)
{
    const std::vector<wxTreeItemId> items = GetChildItems(tree, pageItem);
    // Items and variables are paired by position, and the walk ends with the shorter side. If a
    // move changed A, B, C into B, C, A on both sides, the first item is bound to B.
    for (size_t k = 0; k < items.size() && static_cast<int>(k) < page.groups.GetSize(); ++k) {
        TemplateGroup* variable = page.groups.GetAt(static_cast<int>(k));
        SetTreeItemInfo(tree, items[k], {CMyTreeCtrlChange::kVariable, 0, variable});
        if (variable->shell.GetCount() > 0) {
            BindPages(tree, items[k], variable->shell);
        }
    }
}

void BindPages(wxTreeCtrl& tree, const wxTreeItemId& parent, const TemplateTree& shell)
{
    const std::vector<wxTreeItemId> items = GetChildItems(tree, parent);
    for (size_t k = 0; k < items.size() && static_cast<int>(k) < shell.GetCount(); ++k) {
        TemplatePart* page = shell.GetAt(static_cast<int>(k));
        SetTreeItemInfo(tree, items[k], {CMyTreeCtrlChange::kPage, 0, page});
        BindVariables(tree, items[k], *page);
    }
}

} // namespace

void CMyTreeCtrlChange::RebindItemData()
{
    if (shell) {
        BindPages(*this, GetRootItem(), *shell);
    }
}

TemplateTree* CMyTreeCtrlChange::ShellOfPage(const wxTreeItemId& item) const
{
    const wxTreeItemId parent = GetParentItem(*this, item);
    // A top-level page lies in the shell given to SetData, which is null before that call; a
    // nested page lies in the shell of its parent variable.
    if (!parent.IsOk()) {
        return shell;
    }
    // The cast relies on the levels alternating between pages and variables: the parent of a page
    // is a variable, whose `object` is a TemplateGroup.
    auto* variable = static_cast<TemplateGroup*>(GetTreeItemInfo(*this, parent).object);
    return variable ? &variable->shell : nullptr;
}

bool CMyTreeCtrlChange::MoveVariableAfter(const wxTreeItemId& targetItem,
                                          const wxTreeItemId& dragged)
{
    auto* targetPage =
        static_cast<TemplatePart*>(GetTreeItemInfo(*this, GetParentItem(*this, targetItem)).object);
    auto* sourcePage =
        static_cast<TemplatePart*>(GetTreeItemInfo(*this, GetParentItem(*this, dragged)).object);
    // The qualified name is needed, since the plain one would call this method again. Missing page
    // objects give false, and the drop target then leaves the tree alone.
    return targetPage && sourcePage &&
           varek::MoveVariableAfter(*targetPage, GetSiblingIndex(*this, targetItem), *sourcePage,
                                    GetSiblingIndex(*this, dragged));
}

bool CMyTreeCtrlChange::MoveVariableIntoPage(const wxTreeItemId& page, const wxTreeItemId& dragged)
{
    auto* targetPage = static_cast<TemplatePart*>(GetTreeItemInfo(*this, page).object);
    auto* sourcePage =
        static_cast<TemplatePart*>(GetTreeItemInfo(*this, GetParentItem(*this, dragged)).object);
    return targetPage && sourcePage &&
           varek::MoveVariableIntoPage(*targetPage, *sourcePage, GetSiblingIndex(*this, dragged));
}

bool CMyTreeCtrlChange::MovePageAfter(const wxTreeItemId& targetItem, const wxTreeItemId& dragged)
{
    TemplateTree* targetShell = ShellOfPage(targetItem);
    TemplateTree* sourceShell = ShellOfPage(dragged);
    // The two shells may differ, as when a page moves between two variables of the same page, so
    // each index is passed with its own shell.
    return targetShell && sourceShell &&
           varek::MovePageAfter(*targetShell, GetSiblingIndex(*this, targetItem), *sourceShell,
                                GetSiblingIndex(*this, dragged));
}

void CMyTreeCtrlChange::OnSelChanged(wxTreeEvent& event)
{
    for (const int id : {kIdNewVariable, kIdDelete, kIdEdit, kIdCopy}) {
        EnableOwnerControl(id, true);
    }
    const int kind = GetItemKind(event.GetItem());
    if (kind == kPage) {
        // Paste depends on the kind of the selected item: a page looks at the copied section, a
        // variable at the copied paragraph. For an item of neither kind its state is unchanged.
        EnableOwnerControl(kIdPaste, g_PieceClipboard.GetDialogSection()->GetCount() > 0);
    } else if (kind == kVariable) {
        const TemplateItem& copied = g_PieceClipboard.GetDialogParagraph()->format;
        if (copied.code != 10) { // a copied separator leaves Paste as it was
            EnableOwnerControl(kIdPaste, !copied.caption.empty());
        }
    }
    event.Skip();
}

void CMyTreeCtrlChange::OnActivated(wxTreeEvent& event)
{
    if (GetItemKind(event.GetItem()) == kVariable) {
        SendOwnerCommand(kIdEdit);
    }
    event.Skip();
}

// --- Field List

class CMyTreeCtrlArchive::DropTarget : public TreeDropTarget {
public:
    explicit DropTarget(CMyTreeCtrlArchive& owner) : owner(owner) {}

    DropEffect OnDragOver(CMyTreeCtrl& tree, const wxTreeItemId& item, DropEffect proposed) override
    {
        const TreeDragContext& context = TreeDragContext::Get();
        if (context.GetSourceTree() != &owner || &tree != &owner) {
            return DropEffect::None;
        }
        if (!item.IsOk()) {
            tree.SetDropHighlight(item);
            return proposed;
        }
        // The card's first two fields never move, and nothing goes between them.
        if (GetTreeItemInfo(tree, context.GetDraggedItem()).value < 2 ||
            GetTreeItemInfo(tree, item).value == 0) {
            return DropEffect::None;
        }
        tree.SetDropHighlight(item);
        return proposed;
    }

    bool OnDrop(CMyTreeCtrl& tree, const wxTreeItemId& target, DropEffect) override
    {
        const wxTreeItemId dragged = TreeDragContext::Get().GetDraggedItem();
        const int from = static_cast<int>(GetTreeItemInfo(tree, dragged).value);
        const int onto = static_cast<int>(GetTreeItemInfo(tree, target).value);
        // The rules from hovering are checked again before the document changes, and a refused
        // move returns with the tree untouched.
        if (from < 2 || onto == 0 || !owner.MoveField(onto, from)) {
            return false;
        }
        const wxTreeItemId moved = InsertTreeItem(tree, tree.GetItemParent(target),
                                                  tree.GetItemText(dragged), target, -1, -1, {});
        // An inserted item starts unchecked, so the tick is carried over before the dragged item
        // is deleted.
        SetItemChecked(tree, moved, IsItemChecked(tree, dragged));
        tree.Delete(dragged);
        tree.SelectItem(moved);
        // Moving field 4 onto field 1 gives the order 0, 1, 4, 2, 3; the items are then numbered 0
        // to 4 again, as the next drag reads its positions from these values.
        owner.RenumberItems();
        return true;
    }

private:
    CMyTreeCtrlArchive& owner;
};

CMyTreeCtrlArchive::CMyTreeCtrlArchive(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
    : CMyTreeCtrl(parent, id, pos, size, style), target(std::make_unique<DropTarget>(*this))
{
    RegisterDropTarget(target.get());
    InitStateImages();
    Bind(wxEVT_TREE_SEL_CHANGED, &CMyTreeCtrlArchive::OnSelChanged, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &CMyTreeCtrlArchive::OnActivated, this);
}

CMyTreeCtrlArchive::~CMyTreeCtrlArchive()
{
    RegisterDropTarget(nullptr);
}

void CMyTreeCtrlArchive::RenumberItems()
{
    const std::vector<wxTreeItemId> items = GetTopItems(*this);
    for (size_t k = 0; k < items.size() && k < 30; ++k) {
        // The info is read, changed and written back so that its other fields survive. Items after
        // the first 30 keep the value they had.
        TreeItemInfo info = GetTreeItemInfo(*this, items[k]);
        info.value = static_cast<std::int64_t>(k);
        SetTreeItemInfo(*this, items[k], info);
    }
}

bool CMyTreeCtrlArchive::MoveField(int targetField, int draggedField)
{
    // Without a document the move is refused, and so is the drop.
    return doc && varek::MoveField(doc->body.interview, targetField, draggedField);
}

void CMyTreeCtrlArchive::OnSelChanged(wxTreeEvent& event)
{
    EnableOwnerControl(kIdEdit, true);
    event.Skip();
}

void CMyTreeCtrlArchive::OnActivated(wxTreeEvent& event)
{
    SendOwnerCommand(kIdEdit);
    event.Skip();
}

// --- Dictionaries

CMyTreeCtrlLang::CMyTreeCtrlLang(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
    : CMyTreeCtrl(parent, id, pos, size, style)
{
    InitStateImages();
}

void CMyTreeCtrlLang::OnCheckToggled(const wxTreeItemId&)
{
    // The click on the box leaves no row selected, so the ticks alone show the choice.
    Unselect(); // single selection: the current item goes too
    UnselectAll();
    // While ShowChecks is setting the boxes the flag is true, and a toggle then does not ask the
    // owner again.
    if (!changingChecks) {
        UpdateLanguageChoice();
    }
}

void CMyTreeCtrlLang::UpdateLanguageChoice()
{
    if (!owner) {
        return;
    }
    std::vector<bool> checked;
    for (const wxTreeItemId& item : GetTopItems(*this)) {
        // One flag per top item in display order: three items with the second ticked give false,
        // true, false.
        checked.push_back(IsItemChecked(*this, item));
    }
    // The owner's answer, not the user's click, decides what is shown, so it can turn other boxes
    // on or off as well.
    ShowChecks(owner->ChooseLanguages(checked));
}

void CMyTreeCtrlLang::ShowChecks(const std::vector<bool>& checked)
{
    changingChecks = true;
    const std::vector<wxTreeItemId> items = GetTopItems(*this);
    for (size_t k = 0; k < items.size(); ++k) {
        // Items beyond the end of `checked` are unticked, so a short or empty answer clears the
        // rest.
        SetItemChecked(*this, items[k], k < checked.size() && checked[k]);
    }
    changingChecks = false;
}

} // namespace varek
