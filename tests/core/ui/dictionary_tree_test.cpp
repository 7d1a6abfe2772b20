// Tests of the dictionaries tree showing its owner's choice.
#include "core/ui/dictionary_tree.h"

#include <gtest/gtest.h>

#include "tests/core/ui/tree_frame.h"

using namespace varek;
using namespace varek::testing;

namespace {

// Checks that a click on a language's box is settled by the owner, not by the tree. The tree
// passes the state the click would give to ChooseLanguages, and FixedOwner records it and returns
// a prepared answer, which the tree then shows in its boxes.
class FixedOwner : public LanguageChoiceOwner {
public:
    std::vector<bool> ChooseLanguages(const std::vector<bool>& checked) override
    {
        asked.push_back(checked);
        return answer;
    }
    // Keeps one entry for each call, so the test can count the questions as well as read them.
    std::vector<std::vector<bool>> asked;
    std::vector<bool> answer;
};

TEST(DictionaryTreeTest, LanguageTreeShowsTheOwnersChoice)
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
    // The answer is the exact opposite of what the click asks for, so the boxes can match it only
    // if the tree took them from the owner. It must be set before the click.
    owner.answer = {true, false, true};
    ClickCheckBox(*frame.tree, items[1]);
    ASSERT_EQ(owner.asked.size(), 1u); // showing the answer does not ask again
    EXPECT_EQ(owner.asked[0], (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(IsItemChecked(*frame.tree, items[0]));
    EXPECT_FALSE(IsItemChecked(*frame.tree, items[1]));
    EXPECT_TRUE(IsItemChecked(*frame.tree, items[2]));
    // The selection made above is gone after the click.
    EXPECT_FALSE(frame.tree->GetSelection().IsOk());
}

} // namespace
