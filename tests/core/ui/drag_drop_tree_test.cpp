// Tests of the shared tree's drags: moves, scrolling and dragged images.
#include "core/ui/drag_drop_tree.h"

#include <gtest/gtest.h>
#include <wx/imaglist.h>

#include "tests/core/ui/tree_frame.h"

using namespace varek;
using namespace varek::testing;

namespace {

// Checks drags through the shared tree: who removes a moved item, when the view scrolls and which
// images a dragged item brings. MovingTarget stands in for a real drop target and does the whole
// move itself: it finds the item in TreeDragContext, inserts a copy behind the target and deletes
// the original. The source tree must then delete nothing more, whatever OnDrop returns.
class MovingTarget : public TreeDropTarget {
public:
    bool OnDrop(DragDropTree& tree, const wxTreeItemId& target, DropEffect) override
    {
        const wxTreeItemId dragged = TreeDragContext::Get().GetDraggedItem();
        // The copy is made first because the text is read from the dragged item, which is gone
        // after Delete.
        const wxTreeItemId moved =
            InsertTreeItem(tree, {}, tree.GetItemText(dragged), target, -1, -1, {});
        tree.Delete(dragged);
        draggedAfterDrop = TreeDragContext::Get().GetDraggedItem();
        tree.SelectItem(moved);
        return accept;
    }
    // Only the answer changes with this; the move is carried out either way.
    bool accept = true;
    // Read from the context right after the deletion, so an id that is not Ok shows that no
    // deleted item is still referred to.
    wxTreeItemId draggedAfterDrop;
};

TEST(DragDropTreeTest, SourceNeverDeletesWhatTheDropMoved)
{
    TreeFrame<DragDropTree> frame;
    MovingTarget target;
    frame.tree->RegisterDropTarget(&target);
    for (const char* text : {"a", "b", "c"}) {
        InsertTreeItem(*frame.tree, {}, text, {}, -1, -1, {});
    }
    Pump();
    const auto items = GetTopItems(*frame.tree);
    EXPECT_TRUE(DragOnto(*frame.tree, items[0], ItemPoint(*frame.tree, items[2]), true));
    EXPECT_FALSE(target.draggedAfterDrop.IsOk()); // the context forgot the deleted item
    EXPECT_EQ(Labels(*frame.tree, frame.tree->GetRootItem()),
              (std::vector<wxString>{"b", "c", "a"}));

    // A refused move leaves the source's item where the drop put it.
    target.accept = false;
    const auto now = GetTopItems(*frame.tree);
    EXPECT_FALSE(DragOnto(*frame.tree, now[0], ItemPoint(*frame.tree, now[1]), true));
    // The items were b, c, a, and b was copied and deleted once. A second deletion by the source
    // would leave two.
    EXPECT_EQ(GetTopItems(*frame.tree).size(), 3u);
    // The target is destroyed before the frame, so the tree must let go of it first.
    frame.tree->RegisterDropTarget(nullptr);
}

TEST(DragDropTreeTest, DragNearTheBottomScrollsOneLine)
{
    // The window is small and the 60 items overflow it, so there is something to scroll.
    TreeFrame<DragDropTree> frame(wxSize(200, 150));
    MovingTarget target;
    frame.tree->RegisterDropTarget(&target);
    for (int i = 0; i < 60; ++i) {
        InsertTreeItem(*frame.tree, {}, wxString::Format("item %d", i), {}, -1, -1, {});
    }
    Pump();
    int x = 0;
    int y = 0;
    frame.tree->GetViewStart(&x, &y);
    ASSERT_EQ(y, 0);
    const wxTreeItemId first = GetTopItems(*frame.tree).front();
    frame.tree->StartDrag(first);
    // Drag points are screen coordinates, so the client area is converted before the margins are
    // taken from it.
    const wxRect client(frame.tree->ClientToScreen(wxPoint(0, 0)), frame.tree->GetClientSize());
    frame.tree->DragTo(wxPoint(client.x + 40, client.GetBottom() - 4), false);
    frame.tree->DragTo(wxPoint(client.x + 40, client.GetBottom() - 4), false);
    frame.tree->GetViewStart(&x, &y);
    // Only the direction is checked, as the step depends on the tree's scroll unit.
    EXPECT_GT(y, 0);
    const int down = y;
    frame.tree->DragTo(wxPoint(client.x + 40, client.GetTop() + 3), false);
    frame.tree->GetViewStart(&x, &y);
    EXPECT_LT(y, down);
    // Cancelling ends the drag without a drop: the context is free again and all 60 items remain.
    frame.tree->CancelDrag();
    EXPECT_FALSE(TreeDragContext::Get().IsActive());
    EXPECT_EQ(GetTopItems(*frame.tree).size(), 60u);
    frame.tree->RegisterDropTarget(nullptr);
}

TEST(DragDropTreeTest, DraggedItemImagesLendTheSourceList)
{
    TreeFrame<DragDropTree> source;
    TreeFrame<DragDropTree> target;
    auto* images = new wxImageList(16, 16, false, 2);
    images->Add(wxBitmap(16, 16));
    images->Add(wxBitmap(16, 16));
    source.tree->AssignImageList(images);
    const wxTreeItemId item = InsertTreeItem(*source.tree, {}, "x", {}, 1, 0, {});
    // Neither 7 is a valid answer, so the checks below show that both values were written.
    int image = 7;
    int selected = 7;
    EXPECT_TRUE(GetDraggedItemImages(*source.tree, item, *target.tree, image, selected));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(target.tree->GetImageList(), images);
    // The list belongs to the source tree and was only lent. Taking it back also leaves this tree
    // without images for the next check.
    target.tree->SetImageList(nullptr);

    const wxTreeItemId plain = InsertTreeItem(*target.tree, {}, "y", {}, -1, -1, {});
    // An item without images gives false and -1 twice, overwriting the 0 and 1 of the first call.
    EXPECT_FALSE(GetDraggedItemImages(*target.tree, plain, *source.tree, image, selected));
    EXPECT_EQ(image, -1);
    EXPECT_EQ(selected, -1);
}

} // namespace
