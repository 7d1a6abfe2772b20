// Tests of the tree editors' moves of variables, pages and fields.
#include "core/tree_moves.h"

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"

using namespace varek;

namespace {

// Pages named by letter, variables "<page><index>": page A holds A0 A1 A2 A3.
TemplateTree MakeInterview(std::initializer_list<std::pair<const char*, int>> pages)
{
    TemplateTree tree;
    for (const auto& [name, count] : pages) {
        // The tree keeps the new page; the pointer only serves to fill it in here.
        TemplatePart* page = tree.parts.AddNew();
        ParagraphEdit(page->format).SetName(name);
        for (int i = 0; i < count; ++i) {
            ParagraphEdit(page->groups.AddNew()->format).SetName(wxString::Format("%s%d", name, i));
        }
    }
    return tree;
}

// Joins the variable names in page order with single blanks, so one comparison covers order,
// number and membership. An empty page gives an empty string.
wxString Names(const TemplatePart& page)
{
    wxString names;
    for (const auto& variable : page.groups) {
        names += (names.empty() ? "" : " ") + VariableView(*variable).Name();
    }
    return names;
}

// Does the same for the pages of a tree, without looking into their variables.
wxString PageNames(const TemplateTree& tree)
{
    wxString names;
    for (const auto& page : tree.parts) {
        names += (names.empty() ? "" : " ") + ParagraphView(page->format).Name();
    }
    return names;
}

// The moved variable must end right behind the target as it stood before the move. In the first
// row A0 goes behind A2: taking A0 out shifts A2 from index 2 to 1, so an insertion place worked
// out beforehand must allow for it, or A0 would land behind A3.
TEST(TreeMoves, VariableAfterAnotherOnTheSameOrAnotherPage)
{
    struct Case {
        int targetPage, target, sourcePage, source;
        const char* pageA;
        const char* pageB;
    } cases[] = {
        {0, 2, 0, 0, "A1 A2 A0 A3", "B0 B1"}, // down within the page: same count, after target
        {0, 0, 0, 3, "A0 A3 A1 A2", "B0 B1"}, // up within the page
        {0, 3, 0, 2, "A0 A1 A3 A2", "B0 B1"},
        {0, 1, 0, 1, "A0 A1 A2 A3", "B0 B1"}, // onto itself: nothing changes
        {1, 0, 0, 1, "A0 A2 A3", "B0 A1 B1"}, // onto a variable of another page
        {0, 3, 1, 1, "A0 A1 A2 A3 B1", "B0"},
    };
    for (const Case& c : cases) {
        TemplateTree tree = MakeInterview({{"A", 4}, {"B", 2}});
        ASSERT_TRUE(MoveVariableAfter(*tree.GetAt(c.targetPage), c.target,
                                      *tree.GetAt(c.sourcePage), c.source));
        // Both pages are compared in each row, since a move between pages must also take the
        // variable off its old page, not just copy it.
        EXPECT_EQ(Names(*tree.GetAt(0)), c.pageA) << c.target << " " << c.source;
        EXPECT_EQ(Names(*tree.GetAt(1)), c.pageB) << c.target << " " << c.source;
    }
}

// There is no target variable here: the moved one goes to the front, which also works for a page
// that has none to point at.
TEST(TreeMoves, VariableBecomesFirstOfAPage)
{
    TemplateTree tree = MakeInterview({{"A", 3}, {"B", 1}});
    // A nested page hangs below A2 so that the move is seen to carry the whole subtree, not only
    // the name.
    ParagraphEdit(tree.GetAt(0)->GetAt(2)->nested.parts.AddNew()->format).SetName("nested");
    ASSERT_TRUE(MoveVariableIntoPage(*tree.GetAt(1), *tree.GetAt(0), 2));
    EXPECT_EQ(Names(*tree.GetAt(0)), "A0 A1");
    EXPECT_EQ(Names(*tree.GetAt(1)), "A2 B0");
    EXPECT_EQ(ParagraphView(tree.GetAt(1)->GetAt(0)->nested.GetAt(0)->format).Name(),
              "nested"); // deep copy

    // Within one page this brings the variable to the front, and the count stays the same.
    ASSERT_TRUE(MoveVariableIntoPage(*tree.GetAt(0), *tree.GetAt(0), 1));
    EXPECT_EQ(Names(*tree.GetAt(0)), "A1 A0");
}

// Pages follow the same rule as variables: with target 2 and source 0, A lands behind C, giving B
// C A D. A page moved onto itself stays where it is.
TEST(TreeMoves, PageAfterAnotherPage)
{
    struct Case {
        int target, source;
        const char* order;
    } cases[] = {
        {2, 0, "B C A D"},
        {0, 3, "A D B C"},
        {1, 1, "A B C D"},
        {3, 2, "A B D C"},
    };
    for (const Case& c : cases) {
        TemplateTree tree = MakeInterview({{"A", 1}, {"B", 2}, {"C", 0}, {"D", 1}});
        ASSERT_TRUE(MovePageAfter(tree, c.target, tree, c.source));
        EXPECT_EQ(PageNames(tree), c.order) << c.target << " " << c.source;
    }
    // Pages keep their variables; a page moves between two nested trees.
    TemplateTree tree = MakeInterview({{"A", 2}});
    // Both references point into trees held by variables of the outer tree, so they stay good only
    // while those variables stay in place. The assignments below replace the contents, not the
    // trees referred to.
    TemplateTree& first = tree.GetAt(0)->GetAt(0)->nested;
    TemplateTree& second = tree.GetAt(0)->GetAt(1)->nested;
    first = MakeInterview({{"X", 2}});
    second = MakeInterview({{"Y", 1}});
    ASSERT_TRUE(MovePageAfter(second, 0, first, 0));
    EXPECT_EQ(PageNames(second), "Y X");
    EXPECT_EQ(Names(*second.GetAt(1)), "X0 X1");
    // The last page may leave a nested tree, which is then empty.
    EXPECT_EQ(first.GetCount(), 0);
}

// Each refusal must return false and leave both sides as they were; the checks at the end look at
// the trees after all the failed calls.
TEST(TreeMoves, RefusesBadIndexesAndMovesIntoItself)
{
    TemplateTree tree = MakeInterview({{"A", 2}, {"B", 1}});
    TemplateTree& nested = tree.GetAt(0)->GetAt(0)->nested;
    nested = MakeInterview({{"N", 1}});
    const TemplateTree before = MakeInterview({{"A", 2}, {"B", 1}});

    EXPECT_FALSE(MoveVariableAfter(*tree.GetAt(0), 5, *tree.GetAt(0), 0));
    // Targets and sources are both checked, below zero as well as past the end.
    EXPECT_FALSE(MoveVariableAfter(*tree.GetAt(0), 0, *tree.GetAt(1), -1));
    EXPECT_FALSE(MoveVariableIntoPage(*tree.GetAt(1), *tree.GetAt(1), 3));
    EXPECT_FALSE(MovePageAfter(tree, 7, tree, 0));
    // A variable into a page of its own nested dialog, a page into a template tree it holds.
    EXPECT_FALSE(MoveVariableIntoPage(*nested.GetAt(0), *tree.GetAt(0), 0));
    EXPECT_FALSE(MovePageAfter(nested, 0, tree, 0));
    EXPECT_EQ(Names(*tree.GetAt(0)), "A0 A1");
    EXPECT_EQ(PageNames(tree), "A B");
    EXPECT_EQ(nested.GetCount(), 1);
}

// MoveField takes the whole tree but counts both indexes on its first page. As with variables, the
// source lands behind the target: target 1 and source 3 put A3 behind A1.
TEST(TreeMoves, FieldsMoveOnTheFirstPage)
{
    struct Case {
        int target, source;
        const char* order;
    } cases[] = {
        {2, 4, "A0 A1 A2 A4 A3"},
        {4, 2, "A0 A1 A3 A4 A2"},
        {1, 3, "A0 A1 A3 A2 A4"},
    };
    for (const Case& c : cases) {
        TemplateTree tree = MakeInterview({{"A", 5}, {"B", 1}});
        ASSERT_TRUE(MoveField(tree, c.target, c.source));
        EXPECT_EQ(Names(*tree.GetAt(0)), c.order);
        // The second page must not be touched.
        EXPECT_EQ(Names(*tree.GetAt(1)), "B0");
    }
    TemplateTree empty;
    // A tree without pages has no first page to look at, so the call must refuse before reaching
    // for one.
    EXPECT_FALSE(MoveField(empty, 0, 1));
}

} // namespace
