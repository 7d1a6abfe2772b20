#include "core/ui/drag_drop_tree.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>

#include "core/piece_clipboard.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "core/ui/database_tree.h"
#include "core/ui/dictionary_tree.h"
#include "core/ui/interview_tree.h"
#include "core/ui/register_field_tree.h"
#include "tests/support/tree_test_util.h"

using namespace varek;
using namespace varek::testing;

namespace {

// A shown frame holding one tree of the family.
template <class Tree> class TreeFrame {
public:
    explicit TreeFrame(wxSize size = wxSize(300, 400))
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Tree", wxPoint(20, 20), size);
        tree = new Tree(frame, 1002);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(tree, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        Pump();
    }
    ~TreeFrame()
    {
        frame->Destroy();
        Pump();
    }

    wxFrame* frame;
    Tree* tree;
};

std::vector<wxString> Labels(const wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    std::vector<wxString> labels;
    for (const wxTreeItemId& item : GetChildItems(tree, parent)) {
        labels.push_back(tree.GetItemText(item));
    }
    return labels;
}

std::vector<wxString> Captions(const TemplatePart& page)
{
    std::vector<wxString> captions;
    for (const auto& variable : page.groups) {
        captions.push_back(variable->format.caption);
    }
    return captions;
}

// --- Field List

class RegisterFieldTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TemplatePart* page = doc.body.interview.parts.AddNew();
        for (int i = 0; i < 5; ++i) {
            page->groups.AddNew()->format.caption = wxString::Format("F%d", i);
        }
        tree().SetDocument(&doc);
        for (int i = 0; i < 5; ++i) {
            const wxTreeItemId item =
                InsertTreeItem(tree(), {}, wxString::Format("F%d", i), {}, -1, -1, {0, i, nullptr});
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

    TemplateDocument doc;
    TreeFrame<RegisterFieldTree> frame;
};

TEST_F(RegisterFieldTreeTest, DragMovesFieldInTreeAndModelAndRenumbers)
{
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
    EXPECT_EQ(Values(), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(IsItemChecked(tree(), Item(2))); // F3 kept its check box
    EXPECT_FALSE(IsItemChecked(tree(), Item(4)));
    EXPECT_EQ(tree().GetSelection(), Item(4));
}

TEST_F(RegisterFieldTreeTest, FirstTwoFieldsStayAndNothingGoesBetweenThem)
{
    struct Case {
        int dragged, onto;
    } cases[] = {{0, 3}, {1, 4}, {4, 0}};
    for (const Case& c : cases) {
        tree().StartDrag(Item(c.dragged));
        tree().DragTo(ItemPoint(tree(), Item(c.onto)), false);
        EXPECT_EQ(TreeDragContext::Get().GetEffect(), DropEffect::None);
        EXPECT_FALSE(tree().GetDropHighlight().IsOk());
        EXPECT_FALSE(tree().FinishDrag(ItemPoint(tree(), Item(c.onto)), false));
    }
    // A drop below the last item, where no item is highlighted, is ignored.
    wxRect last;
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
    ClickCheckBox(tree(), Item(3));
    EXPECT_FALSE(IsItemChecked(tree(), Item(3)));

    // On the screen: the ticked box holds dark pixels, the empty one is white inside.
    const wxImage shot = Screenshot(tree());
    auto inside = [&](int k) { return CheckBoxRect(tree(), Item(k)).Deflate(4, 4); };
    EXPECT_GT(DarkPixels(shot, inside(2)), 8);
    EXPECT_EQ(DarkPixels(shot, inside(3)), 0);
}

TEST_F(RegisterFieldTreeTest, DoubleClickAndSelectionReachTheOwnersEdit)
{
    auto* edit = new wxButton(frame.frame, RegisterFieldTree::kIdEdit, "Edit");
    edit->Disable();
    int edits = 0;
    frame.frame->Bind(
        wxEVT_BUTTON, [&](wxCommandEvent&) { ++edits; }, RegisterFieldTree::kIdEdit);
    tree().SelectItem(Item(2));
    EXPECT_TRUE(edit->IsEnabled());
    wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, &tree(), Item(2));
    tree().GetEventHandler()->ProcessEvent(activated);
    EXPECT_EQ(edits, 1);
}

// --- Dialog Editor

class InterviewTreeTest : public ::testing::Test {
protected:
    // Pages A (A0 A1 A2, A1 holding a nested dialog with page N: N0 N1) and B (B0).
    void SetUp() override
    {
        TemplatePart* a = shell.parts.AddNew();
        a->format.caption = "A";
        for (int i = 0; i < 3; ++i) {
            a->groups.AddNew()->format.caption = wxString::Format("A%d", i);
        }
        TemplatePart* n = a->GetAt(1)->nested.parts.AddNew();
        n->format.caption = "N";
        n->groups.AddNew()->format.caption = "N0";
        n->groups.AddNew()->format.caption = "N1";
        TemplatePart* b = shell.parts.AddNew();
        b->format.caption = "B";
        b->groups.AddNew()->format.caption = "B0";
        Fill(tree().GetRootItem(), shell);
        tree().SetData(&doc, &shell);
        tree().RebindItemData();
        tree().ExpandAll();
        Pump();
    }
    void Fill(const wxTreeItemId& parent, const TemplateTree& pages)
    {
        for (const auto& page : pages.parts) {
            const wxTreeItemId pageItem =
                InsertTreeItem(tree(), parent, page->format.caption, {}, -1, -1, {});
            for (const auto& variable : page->groups) {
                const wxTreeItemId item =
                    InsertTreeItem(tree(), pageItem, variable->format.caption, {}, -1, -1, {});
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
        for (size_t p = 0; p < GetTopItems(tree()).size(); ++p) {
            const wxTreeItemId page = GetTopItems(tree())[p];
            EXPECT_EQ(GetTreeItemInfo(tree(), page).object, shell.GetAt(static_cast<int>(p)));
            EXPECT_EQ(tree().GetItemKind(page), InterviewTree::kPage);
            const auto variables = GetChildItems(tree(), page);
            for (size_t v = 0; v < variables.size(); ++v) {
                EXPECT_EQ(GetTreeItemInfo(tree(), variables[v]).object,
                          shell.GetAt(static_cast<int>(p))->GetAt(static_cast<int>(v)));
                EXPECT_EQ(
                    tree().GetItemText(variables[v]),
                    shell.GetAt(static_cast<int>(p))->GetAt(static_cast<int>(v))->format.caption);
            }
        }
    }

    TemplateDocument doc;
    TemplateTree shell;
    TreeFrame<InterviewTree> frame{wxSize(300, 500)};
};

TEST_F(InterviewTreeTest, VariableOntoVariableOfAnotherPageAndOntoAPage)
{
    EXPECT_TRUE(DragOnto(tree(), At({0, 1}), ItemPoint(tree(), At({1, 0}))));
    EXPECT_EQ(Captions(*shell.GetAt(0)), (std::vector<wxString>{"A0", "A2"}));
    EXPECT_EQ(Captions(*shell.GetAt(1)), (std::vector<wxString>{"B0", "A1"}));
    EXPECT_EQ(Labels(tree(), At({1, 1})), std::vector<wxString>{"N"}); // its nested page came along
    EXPECT_EQ(tree().GetSelection(), At({1, 1}));
    ExpectBound();

    EXPECT_TRUE(DragOnto(tree(), At({0, 1}), ItemPoint(tree(), At({1}))));
    EXPECT_EQ(Captions(*shell.GetAt(1)), (std::vector<wxString>{"A2", "B0", "A1"}));
    EXPECT_EQ(Labels(tree(), At({1})), (std::vector<wxString>{"A2", "B0", "A1"}));
    ExpectBound();
}

TEST_F(InterviewTreeTest, VariableMovesDownItsOwnPage)
{
    EXPECT_TRUE(DragOnto(tree(), At({0, 0}), ItemPoint(tree(), At({0, 2})), true));
    EXPECT_EQ(Captions(*shell.GetAt(0)), (std::vector<wxString>{"A1", "A2", "A0"}));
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
        tree().StartDrag(At(c.dragged));
        tree().DragTo(ItemPoint(tree(), At(c.onto)), false);
        EXPECT_EQ(TreeDragContext::Get().GetEffect(), DropEffect::None);
        EXPECT_FALSE(tree().FinishDrag(ItemPoint(tree(), At(c.onto)), false));
    }
    EXPECT_EQ(Captions(*shell.GetAt(0)), (std::vector<wxString>{"A0", "A1", "A2"}));
    EXPECT_EQ(Labels(tree(), tree().GetRootItem()), (std::vector<wxString>{"A", "B"}));
    // A page onto a page moves, with its variables.
    EXPECT_TRUE(DragOnto(tree(), At({0}), ItemPoint(tree(), At({1}))));
    EXPECT_EQ(Labels(tree(), tree().GetRootItem()), (std::vector<wxString>{"B", "A"}));
    EXPECT_EQ(Labels(tree(), At({1})), (std::vector<wxString>{"A0", "A1", "A2"}));
    EXPECT_EQ(shell.GetAt(1)->format.caption, "A");
    ExpectBound();
}

TEST_F(InterviewTreeTest, SelectionSetsTheOwnersButtons)
{
    auto* paste = new wxButton(frame.frame, InterviewTree::kIdPaste, "Paste");
    auto* edit = new wxButton(frame.frame, InterviewTree::kIdEdit, "Edit");
    edit->Disable();
    g_PieceClipboard.SetDialogSection(TemplatePart());
    tree().SelectItem(At({1}));
    EXPECT_TRUE(edit->IsEnabled());
    EXPECT_FALSE(paste->IsEnabled()); // the copied page holds no variable

    TemplateGroup variable;
    variable.format.caption = "Name";
    g_PieceClipboard.SetDialogParagraph(variable);
    tree().SelectItem(At({0, 0}));
    EXPECT_TRUE(paste->IsEnabled());
    variable.format.caption.clear();
    g_PieceClipboard.SetDialogParagraph(variable);
    tree().SelectItem(At({0, 2}));
    EXPECT_FALSE(paste->IsEnabled());
    variable.format.code = 10; // a separator leaves Paste as it is
    g_PieceClipboard.SetDialogParagraph(variable);
    paste->Enable();
    tree().SelectItem(At({0, 0}));
    EXPECT_TRUE(paste->IsEnabled());
    g_PieceClipboard.SetDialogParagraph(TemplateGroup());
}

// --- the shared drag

class MovingTarget : public TreeDropTarget {
public:
    bool OnDrop(DragDropTree& tree, const wxTreeItemId& target, DropEffect) override
    {
        const wxTreeItemId dragged = TreeDragContext::Get().GetDraggedItem();
        const wxTreeItemId moved =
            InsertTreeItem(tree, {}, tree.GetItemText(dragged), target, -1, -1, {});
        tree.Delete(dragged);
        draggedAfterDrop = TreeDragContext::Get().GetDraggedItem();
        tree.SelectItem(moved);
        return accept;
    }
    bool accept = true;
    wxTreeItemId draggedAfterDrop;
};

TEST(TreeFamily, SourceNeverDeletesWhatTheDropMoved)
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
    EXPECT_EQ(GetTopItems(*frame.tree).size(), 3u);
    frame.tree->RegisterDropTarget(nullptr);
}

TEST(TreeFamily, TreesWithoutDropTargetIgnoreDrags)
{
    TreeFrame<DatabaseTree> frame;
    const wxTreeItemId db = InsertTreeItem(*frame.tree, {}, "tables", {}, -1, -1,
                                           {0, DatabaseTree::kDatabaseItem, nullptr});
    const wxTreeItemId other = InsertTreeItem(*frame.tree, {}, "archives", {}, -1, -1, {});
    Pump();
    EXPECT_FALSE(DragOnto(*frame.tree, db, ItemPoint(*frame.tree, other), true));
    EXPECT_EQ(Labels(*frame.tree, frame.tree->GetRootItem()),
              (std::vector<wxString>{"tables", "archives"}));
    EXPECT_EQ(GetTreeItemInfo(*frame.tree, db).value, 0x1323232);
}

TEST(TreeFamily, DragNearTheBottomScrollsOneLine)
{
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
    const wxRect client(frame.tree->ClientToScreen(wxPoint(0, 0)), frame.tree->GetClientSize());
    frame.tree->DragTo(wxPoint(client.x + 40, client.GetBottom() - 4), false);
    frame.tree->DragTo(wxPoint(client.x + 40, client.GetBottom() - 4), false);
    frame.tree->GetViewStart(&x, &y);
    EXPECT_GT(y, 0);
    const int down = y;
    frame.tree->DragTo(wxPoint(client.x + 40, client.GetTop() + 3), false);
    frame.tree->GetViewStart(&x, &y);
    EXPECT_LT(y, down);
    frame.tree->CancelDrag();
    EXPECT_FALSE(TreeDragContext::Get().IsActive());
    EXPECT_EQ(GetTopItems(*frame.tree).size(), 60u);
    frame.tree->RegisterDropTarget(nullptr);
}

TEST(TreeFamily, DraggedItemImagesLendTheSourceList)
{
    TreeFrame<DragDropTree> source;
    TreeFrame<DragDropTree> target;
    auto* images = new wxImageList(16, 16, false, 2);
    images->Add(wxBitmap(16, 16));
    images->Add(wxBitmap(16, 16));
    source.tree->AssignImageList(images);
    const wxTreeItemId item = InsertTreeItem(*source.tree, {}, "x", {}, 1, 0, {});
    int image = 7;
    int selected = 7;
    EXPECT_TRUE(GetDraggedItemImages(*source.tree, item, *target.tree, image, selected));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(target.tree->GetImageList(), images);
    target.tree->SetImageList(nullptr);

    const wxTreeItemId plain = InsertTreeItem(*target.tree, {}, "y", {}, -1, -1, {});
    EXPECT_FALSE(GetDraggedItemImages(*target.tree, plain, *source.tree, image, selected));
    EXPECT_EQ(image, -1);
    EXPECT_EQ(selected, -1);
}

// --- Dictionaries

class FixedOwner : public LanguageChoiceOwner {
public:
    std::vector<bool> ChooseLanguages(const std::vector<bool>& checked) override
    {
        asked.push_back(checked);
        return answer;
    }
    std::vector<std::vector<bool>> asked;
    std::vector<bool> answer;
};

TEST(TreeFamily, LanguageTreeShowsTheOwnersChoice)
{
    TreeFrame<DictionaryTree> frame;
    FixedOwner owner;
    frame.tree->SetOwner(&owner);
    for (const char* name : {"A", "B", "C"}) {
        InsertTreeItem(*frame.tree, {}, name, {}, -1, -1, {});
    }
    Pump();
    const auto items = GetTopItems(*frame.tree);
    frame.tree->SelectItem(items[1]);
    owner.answer = {true, false, true};
    ClickCheckBox(*frame.tree, items[1]);
    ASSERT_EQ(owner.asked.size(), 1u); // showing the answer does not ask again
    EXPECT_EQ(owner.asked[0], (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(IsItemChecked(*frame.tree, items[0]));
    EXPECT_FALSE(IsItemChecked(*frame.tree, items[1]));
    EXPECT_TRUE(IsItemChecked(*frame.tree, items[2]));
    EXPECT_FALSE(frame.tree->GetSelection().IsOk());
}

} // namespace
