// Tests of the Dialog Editor's tree: drops of variables and pages, refused drops, selection.
#include "core/ui/interview_tree.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include "core/interview_view.h"
#include "core/piece_clipboard.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "tests/core/ui/tree_frame.h"

using namespace varek;
using namespace varek::testing;

namespace {

// Builds the model and the tree side by side in the same shape, so that a drop can be checked in
// both. Levels alternate between pages and variables, and paths such as {0, 1, 0, 0} (N0) follow
// that.
class InterviewTreeTest : public ::testing::Test {
protected:
    // Pages A (A0 A1 A2, A1 holding a nested dialog with page N: N0 N1) and B (B0).
    void SetUp() override
    {
        TemplatePart* a = templateTree.parts.AddNew();
        InterviewPageEdit(*a).SetName("A");
        for (int i = 0; i < 3; ++i) {
            VariableEdit(*a->groups.AddNew()).SetName(wxString::Format("A%d", i));
        }
        TemplatePart* n = a->GetAt(1)->nested.parts.AddNew();
        InterviewPageEdit(*n).SetName("N");
        VariableEdit(*n->groups.AddNew()).SetName("N0");
        VariableEdit(*n->groups.AddNew()).SetName("N1");
        TemplatePart* b = templateTree.parts.AddNew();
        InterviewPageEdit(*b).SetName("B");
        VariableEdit(*b->groups.AddNew()).SetName("B0");
        // The items must exist before they are bound. Fill gives them empty data, and
        // RebindItemData then ties them to the model objects.
        Fill(tree().GetRootItem(), templateTree);
        tree().SetData(&doc, &templateTree);
        tree().RebindItemData();
        // Drops are aimed at points of items, so every branch has to be open and laid out.
        tree().ExpandAll();
        Pump();
    }
    // Adds an item for each page and one for each of its variables, then calls itself for the
    // dialog nested in the variable. A variable without nested pages ends the recursion.
    void Fill(const wxTreeItemId& parent, const TemplateTree& pages)
    {
        for (const auto& page : pages.parts) {
            const wxTreeItemId pageItem =
                InsertTreeItem(tree(), parent, InterviewPageView(*page).Name(), {}, -1, -1, {});
            for (const auto& variable : page->groups) {
                const wxTreeItemId item = InsertTreeItem(
                    tree(), pageItem, VariableView(*variable).Name(), {}, -1, -1, {});
                Fill(item, variable->nested);
            }
        }
    }
    InterviewTree& tree() { return *frame.tree; }
    // The item reached by child indexes from the top.
    wxTreeItemId At(std::initializer_list<int> path)
    {
        wxTreeItemId item = tree().GetRootItem();
        for (int k : path) {
            item = GetChildItems(tree(), item).at(static_cast<size_t>(k));
        }
        return item;
    }
    // Every item is bound to the model object at its place.
    void ExpectBound()
    {
        // Checks the two upper levels only; nested pages are not visited. Objects are compared by
        // address, so an item with the right text but bound to another object still fails.
        for (size_t p = 0; p < GetTopItems(tree()).size(); ++p) {
            const wxTreeItemId page = GetTopItems(tree())[p];
            EXPECT_EQ(GetTreeItemInfo(tree(), page).object,
                      templateTree.GetAt(static_cast<int>(p)));
            EXPECT_EQ(tree().GetItemKind(page), InterviewTree::kPage);
            const auto variables = GetChildItems(tree(), page);
            for (size_t v = 0; v < variables.size(); ++v) {
                EXPECT_EQ(GetTreeItemInfo(tree(), variables[v]).object,
                          templateTree.GetAt(static_cast<int>(p))->GetAt(static_cast<int>(v)));
                EXPECT_EQ(tree().GetItemText(variables[v]),
                          VariableView(
                              *templateTree.GetAt(static_cast<int>(p))->GetAt(static_cast<int>(v)))
                              .Name());
            }
        }
    }

    TemplateDocument doc;
    // Declared before the frame and so destroyed after it: the objects that the tree's items point
    // to outlive the tree.
    TemplateTree templateTree;
    TreeFrame<InterviewTree> frame{wxSize(300, 500)};
};

TEST_F(InterviewTreeTest, VariableOntoVariableOfAnotherPageAndOntoAPage)
{
    // A1 is dropped on B0 and lands right after it, at {1, 1}.
    EXPECT_TRUE(DragOnto(tree(), At({0, 1}), ItemPoint(tree(), At({1, 0}))));
    EXPECT_EQ(Captions(*templateTree.GetAt(0)), (std::vector<wxString>{"A0", "A2"}));
    EXPECT_EQ(Captions(*templateTree.GetAt(1)), (std::vector<wxString>{"B0", "A1"}));
    EXPECT_EQ(Labels(tree(), At({1, 1})), std::vector<wxString>{"N"}); // its nested page came along
    EXPECT_EQ(tree().GetSelection(), At({1, 1}));
    ExpectBound();

    // With A1 gone, {0, 1} is now A2. Dropped on the page itself it becomes the page's first
    // variable, ahead of B0.
    EXPECT_TRUE(DragOnto(tree(), At({0, 1}), ItemPoint(tree(), At({1}))));
    EXPECT_EQ(Captions(*templateTree.GetAt(1)), (std::vector<wxString>{"A2", "B0", "A1"}));
    EXPECT_EQ(Labels(tree(), At({1})), (std::vector<wxString>{"A2", "B0", "A1"}));
    ExpectBound();
}

TEST_F(InterviewTreeTest, VariableMovesDownItsOwnPage)
{
    // Taking A0 out moves A2 up from index 2 to 1, and landing after it puts A0 at 2, the last
    // place.
    EXPECT_TRUE(DragOnto(tree(), At({0, 0}), ItemPoint(tree(), At({0, 2})), true));
    EXPECT_EQ(Captions(*templateTree.GetAt(0)), (std::vector<wxString>{"A1", "A2", "A0"}));
    EXPECT_EQ(Labels(tree(), At({0})), (std::vector<wxString>{"A1", "A2", "A0"}));
    ExpectBound();
}

TEST_F(InterviewTreeTest, RefusedDrops)
{
    struct Case {
        std::initializer_list<int> dragged, onto;
    } cases[] = {
        {{0}, {1, 0}},       // a page onto a variable
        {{0, 1, 0, 0}, {1}}, // a variable of a nested page onto a top-level page
        {{0, 1, 0}, {1}},    // a nested page onto a top-level page
    };
    for (const Case& c : cases) {
        // The drag is taken step by step here so that the effect can be read while it is still
        // under way. The drop must then be refused too, not just shown as refused.
        tree().StartDrag(At(c.dragged));
        tree().DragTo(ItemPoint(tree(), At(c.onto)), false);
        EXPECT_EQ(TreeDragContext::Get().GetEffect(), DropEffect::None);
        EXPECT_FALSE(tree().FinishDrag(ItemPoint(tree(), At(c.onto)), false));
    }
    EXPECT_EQ(Captions(*templateTree.GetAt(0)), (std::vector<wxString>{"A0", "A1", "A2"}));
    EXPECT_EQ(Labels(tree(), tree().GetRootItem()), (std::vector<wxString>{"A", "B"}));
    // A page onto a page moves, with its variables.
    EXPECT_TRUE(DragOnto(tree(), At({0}), ItemPoint(tree(), At({1}))));
    EXPECT_EQ(Labels(tree(), tree().GetRootItem()), (std::vector<wxString>{"B", "A"}));
    EXPECT_EQ(Labels(tree(), At({1})), (std::vector<wxString>{"A0", "A1", "A2"}));
    EXPECT_EQ(InterviewPageView(*templateTree.GetAt(1)).Name(), "A");
    ExpectBound();
}

TEST_F(InterviewTreeTest, SelectionSetsTheOwnersButtons)
{
    // The tree is given no pointer to these buttons. They are children of its frame and carry the
    // ids it uses.
    auto* paste = new wxButton(frame.frame, InterviewTree::kIdPaste, "Paste");
    auto* edit = new wxButton(frame.frame, InterviewTree::kIdEdit, "Edit");
    edit->Disable();
    g_PieceClipboard.SetDialogSection(TemplatePart());
    tree().SelectItem(At({1}));
    EXPECT_TRUE(edit->IsEnabled());
    EXPECT_FALSE(paste->IsEnabled()); // the copied page holds no variable

    TemplateGroup variable;
    VariableEdit(variable).SetName("Name");
    g_PieceClipboard.SetDialogParagraph(variable);
    // Each step selects another item than the one before, since selecting the current item again
    // would be no change and the buttons would not be set anew.
    tree().SelectItem(At({0, 0}));
    EXPECT_TRUE(paste->IsEnabled());
    VariableEdit(variable).SetName(wxString());
    // Set again after every edit of the variable, so the test holds whether or not the clipboard
    // keeps a copy. An empty name means there is nothing to paste.
    g_PieceClipboard.SetDialogParagraph(variable);
    tree().SelectItem(At({0, 2}));
    EXPECT_FALSE(paste->IsEnabled());
    VariableEdit(variable).SetKindValue(10); // a separator leaves Paste as it is
    g_PieceClipboard.SetDialogParagraph(variable);
    // Enabled by hand first. The variable's name is still empty, which switched Paste off a step
    // ago, so finding it enabled afterwards shows that the separator left it alone.
    paste->Enable();
    tree().SelectItem(At({0, 0}));
    EXPECT_TRUE(paste->IsEnabled());
    // The clipboard is global and outlives the test, so it is left holding an empty variable.
    g_PieceClipboard.SetDialogParagraph(TemplateGroup());
}

} // namespace
