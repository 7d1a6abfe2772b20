// Tests of the Field List's tree: drags, check boxes and the owner's edit.
#include "core/ui/register_field_tree.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include "core/interview_view.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "tests/core/ui/tree_frame.h"

using namespace varek;
using namespace varek::testing;

namespace {

// Puts five fields F0 to F4 into the document's first page and the same five into the tree, in the
// same order. The tests then check that a drag changes both alike, or neither.
class RegisterFieldTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TemplatePart* page = doc.body.interview.parts.AddNew();
        for (int i = 0; i < 5; ++i) {
            VariableEdit(*page->groups.AddNew()).SetName(wxString::Format("F%d", i));
        }
        tree().SetDocument(&doc);
        for (int i = 0; i < 5; ++i) {
            // The item's value starts as its index. Values() reads it back, which shows whether a
            // drop renumbered the items.
            const wxTreeItemId item =
                InsertTreeItem(tree(), {}, wxString::Format("F%d", i), {}, -1, -1, {0, i, nullptr});
            // Only F3 is ticked, so its tick can be followed through a move.
            SetItemChecked(tree(), item, i == 3);
        }
        Pump();
    }
    RegisterFieldTree& tree() { return *frame.tree; }
    wxTreeItemId Item(int k) { return GetTopItems(tree()).at(static_cast<size_t>(k)); }
    std::vector<std::int64_t> Values()
    {
        std::vector<std::int64_t> values;
        for (const wxTreeItemId& item : GetTopItems(tree())) {
            values.push_back(GetTreeItemInfo(tree(), item).value);
        }
        return values;
    }

    // Declared before the frame, so the document is still there while the tree that points to it
    // is destroyed.
    TemplateDocument doc;
    TreeFrame<RegisterFieldTree> frame;
};

TEST_F(RegisterFieldTreeTest, DragMovesFieldInTreeAndModelAndRenumbers)
{
    // The first pass drops F3 on F1 and gives F0 F1 F3 F2 F4. The second takes the item now at 3,
    // F2, and drops it on F4, giving F0 F1 F3 F4 F2. Without shift the effect reads Copy, yet the
    // field still moves.
    for (const bool shift : {false, true}) { // the drop moves whatever the effect
        tree().StartDrag(Item(3));
        tree().DragTo(ItemPoint(tree(), Item(shift ? 4 : 1)), shift);
        EXPECT_EQ(TreeDragContext::Get().GetEffect(), shift ? DropEffect::Move : DropEffect::Copy);
        EXPECT_EQ(tree().GetDropHighlight(), Item(shift ? 4 : 1));
        EXPECT_TRUE(tree().FinishDrag(ItemPoint(tree(), Item(shift ? 4 : 1)), shift));
        EXPECT_FALSE(TreeDragContext::Get().IsActive());
        EXPECT_FALSE(tree().GetDropHighlight().IsOk());
    }
    // F3 after F1, then (what is now at 3, F2) after F4.
    const std::vector<wxString> order = {"F0", "F1", "F3", "F4", "F2"};
    EXPECT_EQ(Labels(tree(), tree().GetRootItem()), order);
    EXPECT_EQ(Captions(*doc.body.interview.GetAt(0)), order);
    // The numbers follow the places and don't travel with the fields, so they run from 0 to 4
    // again.
    EXPECT_EQ(Values(), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(IsItemChecked(tree(), Item(2))); // F3 kept its check box
    EXPECT_FALSE(IsItemChecked(tree(), Item(4)));
    // The field dropped last ends up selected at its new place.
    EXPECT_EQ(tree().GetSelection(), Item(4));
}

TEST_F(RegisterFieldTreeTest, FirstTwoFieldsStayAndNothingGoesBetweenThem)
{
    struct Case {
        int dragged, onto;
    } cases[] = {{0, 3}, {1, 4}, {4, 0}};
    // The first two cases drag a fixed field. In the third F4 is dropped on F0, and as a drop
    // lands after its target it would come between F0 and F1. A refused drop changes nothing, so
    // the cases can share one tree.
    for (const Case& c : cases) {
        tree().StartDrag(Item(c.dragged));
        tree().DragTo(ItemPoint(tree(), Item(c.onto)), false);
        EXPECT_EQ(TreeDragContext::Get().GetEffect(), DropEffect::None);
        EXPECT_FALSE(tree().GetDropHighlight().IsOk());
        EXPECT_FALSE(tree().FinishDrag(ItemPoint(tree(), Item(c.onto)), false));
    }
    // A drop below the last item, where no item is highlighted, is ignored.
    wxRect last;
    // The rectangle of the last item gives a point 40 pixels under its lower edge, where there is
    // no item.
    tree().GetBoundingRect(Item(4), last);
    EXPECT_FALSE(DragOnto(tree(), Item(3),
                          tree().ClientToScreen(wxPoint(last.x + 5, last.GetBottom() + 40))));
    EXPECT_EQ(Captions(*doc.body.interview.GetAt(0)),
              (std::vector<wxString>{"F0", "F1", "F2", "F3", "F4"}));
    EXPECT_EQ(GetTopItems(tree()).size(), 5u);
}

TEST_F(RegisterFieldTreeTest, CheckBoxClickTogglesWithoutMovingSelectionAndShows)
{
    tree().SelectItem(Item(0));
    ClickCheckBox(tree(), Item(2));
    EXPECT_TRUE(IsItemChecked(tree(), Item(2)));
    EXPECT_EQ(tree().GetSelection(), Item(0));
    // F3 starts out ticked, so one click clears it, while the click on item 2 sets a tick.
    ClickCheckBox(tree(), Item(3));
    EXPECT_FALSE(IsItemChecked(tree(), Item(3)));

    // On the screen: the ticked box holds dark pixels, the empty one is white inside.
    const wxImage shot = Screenshot(tree());
    // Four pixels are taken off each side so that the box's own border isn't counted as dark.
    auto inside = [&](int k) { return CheckBoxRect(tree(), Item(k)).Deflate(4, 4); };
    EXPECT_GT(DarkPixels(shot, inside(2)), 8);
    EXPECT_EQ(DarkPixels(shot, inside(3)), 0);
}

TEST_F(RegisterFieldTreeTest, DoubleClickAndSelectionReachTheOwnersEdit)
{
    auto* edit = new wxButton(frame.frame, RegisterFieldTree::kIdEdit, "Edit");
    edit->Disable();
    int edits = 0;
    // Bound on the frame for this id only, so it counts the edit commands that reach the owner.
    frame.frame->Bind(
        wxEVT_BUTTON, [&](wxCommandEvent&) { ++edits; }, RegisterFieldTree::kIdEdit);
    tree().SelectItem(Item(2));
    EXPECT_TRUE(edit->IsEnabled());
    // Stands in for a double click, which the toolkit reports as the activation of an item. The
    // count of exactly 1 also shows that selecting the item sent no edit of its own.
    wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, &tree(), Item(2));
    tree().GetEventHandler()->ProcessEvent(activated);
    EXPECT_EQ(edits, 1);
}

} // namespace
