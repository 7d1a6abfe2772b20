// Tests that a tree without a drop target ignores drags.
#include "core/ui/database_tree.h"

#include <gtest/gtest.h>

#include "tests/core/ui/tree_frame.h"

using namespace varek;
using namespace varek::testing;

namespace {

// Drags one top-level item onto another in a database tree where no drop target was registered,
// and checks that the drop is refused.
TEST(DatabaseTreeTest, TreesWithoutDropTargetIgnoreDrags)
{
    TreeFrame<DatabaseTree> frame;
    const wxTreeItemId db = InsertTreeItem(*frame.tree, {}, "tables", {}, -1, -1,
                                           {0, DatabaseTree::kDatabaseItem, nullptr});
    const wxTreeItemId other = InsertTreeItem(*frame.tree, {}, "archives", {}, -1, -1, {});
    Pump();
    EXPECT_FALSE(DragOnto(*frame.tree, db, ItemPoint(*frame.tree, other), true));
    // Order and labels must be unchanged, and the item data below too, so the refused drag neither
    // moved nor rebuilt the item.
    EXPECT_EQ(Labels(*frame.tree, frame.tree->GetRootItem()),
              (std::vector<wxString>{"tables", "archives"}));
    EXPECT_EQ(GetTreeItemInfo(*frame.tree, db).value, 0x1323232);
}

} // namespace
