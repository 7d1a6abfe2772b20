// Tests of the structure editor's model: codes, the tree, moves and new pieces.
#include "editor/structure_model.h"

#include <gtest/gtest.h>

#include "core/paragraph_view.h"
#include "core/piece_clipboard.h"
#include "core/template_model.h"

using namespace varek;

namespace {

// Parts "P0", "Main" (kind code 1: groups "G0" with items "a0".."a3", "G1" with "b0" "b1") and
// "P2".
TemplateTree MakeText()
{
    // Adding order fixes the indexes used in the tests: P0 is part 0, Main part 1 and P2 part 2.
    // AddNew appends and hands back the new element, so each piece is filled in place after it has
    // joined the tree.
    TemplateTree text;
    ParagraphEdit(text.parts.AddNew()->format).SetName("P0");
    TemplatePart* main = text.parts.AddNew();
    ParagraphEdit(main->format).SetName("Main");
    // Kind value 1 is what makes this the main part: FindMainPart returns 1 for this tree, and
    // only this part gets groups.
    ParagraphEdit(main->format).SetPartKindValue(1);
    const std::pair<const char*, int> groups[] = {{"a", 4}, {"b", 2}};
    for (const auto& [prefix, count] : groups) {
        TemplateGroup* group = main->groups.AddNew();
        // The prefix picks the group name, 'a' giving G0 and 'b' giving G1, so a name in an
        // outline still tells where a piece stood before a move.
        ParagraphEdit(group->format).SetName(wxString("G") + (prefix[0] == 'a' ? "0" : "1"));
        for (int i = 0; i < count; ++i) {
            TemplateItem* item = group->items.AddNew();
            ParagraphEdit(*item).SetName(wxString::Format("%s%d", prefix, i));
            // The text is built from the name, so SetName has to come first. Item 2 of the first
            // group ends up as "a2" with "text of a2", which lets a test see that text and caption
            // travelled together.
            ParagraphEdit(*item).SetText("text of " + ParagraphView(*item).Name());
            // Only items are switched on. Parts and groups keep the value a new piece starts with,
            // so a test that needs one of them on sets it itself.
            ParagraphEdit(*item).SetIncludedValue(1);
        }
    }
    ParagraphEdit(text.parts.AddNew()->format).SetName("P2");
    return text;
}

// "P0 | Main: G0(a0 a1 a2 a3) G1(b0 b1) | P2"
wxString Outline(const TemplateTree& text)
{
    wxString out;
    for (const auto& part : text.parts) {
        // The separator goes in only once something is written, so the first part has no bar
        // before it.
        out += (out.empty() ? "" : " | ") + ParagraphView(part->format).Name();
        // The colon appears only for a part that has groups. A part made from an item therefore
        // prints as a bare name, while a group without items still prints its brackets, as in
        // "E()".
        if (!part->groups.IsEmpty()) {
            out += ":";
        }
        for (const auto& group : part->groups) {
            out += " " + ParagraphView(group->format).Name() + "(";
            for (const auto& item : group->items) {
                // An open bracket at the end of the output marks the first item of a group, which
                // gets no blank before it.
                out += (out.EndsWith("(") ? "" : " ") + ParagraphView(*item).Name();
            }
            out += ")";
        }
    }
    return out;
}

// A code packs two 16-bit halves. A part has its index in the high half and 0x0309 in the low one,
// a group has 0x0309 high and its index low, and an item has its own index high and its group's
// index low. So ItemCode(1, 3), item 3 of group 1, is 0x00030001. Groups and items carry no part
// index, because they are looked up in the main part.
TEST(StructureModel, CodesNameParts_GroupsAndItems)
{
    EXPECT_EQ(PartCode(2), 0x00020309u);
    EXPECT_EQ(GroupCode(4), 0x03090004u);
    EXPECT_EQ(ItemCode(1, 3), 0x00030001u);
    const TemplateTree text = MakeText();
    EXPECT_EQ(FindMainPart(text), 1);
    EXPECT_EQ(ParagraphView(*FindPiece(text, ItemCode(1, 1))).Name(), "b1");
    EXPECT_EQ(ParagraphView(*FindPiece(text, GroupCode(0))).Name(), "G0");
    EXPECT_EQ(ParagraphView(*FindPiece(text, PartCode(2))).Name(), "P2");
    // The code with both halves marked names neither a group nor an item; the lookup falls back to
    // the first part.
    EXPECT_EQ(ParagraphView(*FindPiece(text, kBothHalvesCode)).Name(), "P0");
    // Group 1 has items 0 and 1 only, so an index past the end must give a null pointer and not a
    // neighbouring piece.
    EXPECT_EQ(FindPiece(text, ItemCode(1, 5)), nullptr);

    // PrepareStructure turns a start code into an editor mode and a current piece. The expected
    // 777 is 0x0309, a part code with index 0, so structure mode also starts on the first part. An
    // ordinary item code passes through unchanged and opens in text mode.
    struct Case {
        PieceCode code;
        StructureEditorMode mode;
        PieceCode current;
    } cases[] = {{kStructureModeCode, StructureEditorMode::Structure, 777},
                 {kBothHalvesCode, StructureEditorMode::Text, PartCode(0)},
                 {ItemCode(2, 0), StructureEditorMode::Text, ItemCode(2, 0)}};
    for (const Case& c : cases) {
        EXPECT_EQ(PrepareStructure(c.code).mode, c.mode);
        EXPECT_EQ(PrepareStructure(c.code).code, c.current);
    }
}

TEST(StructureModel, WindowSizeFromStoredValues)
{
    // A stored size of 1 by 1 gives the default of 648 by 539. Otherwise each side is raised on
    // its own to a minimum of 374 by 145: 200 by 300 becomes 374 by 300, and 800 by 100 becomes
    // 800 by 145. A size exactly at the minimum stays as it is.
    struct Case {
        int w, h, width, height;
    } cases[] = {
        {1, 1, 648, 539}, {200, 300, 374, 300}, {800, 100, 800, 145}, {374, 145, 374, 145}};
    for (const Case& c : cases) {
        const WindowSize size = FitStructureWindowSize(c.w, c.h);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

TEST(StructureModel, TreeShowsPartsAndTheMainPartsGroups)
{
    TemplateTree text = MakeText();
    // Both items of G1 go off while those of G0 stay on. The check mark of a group is then
    // expected to follow its items, since the test never sets a value on either group.
    ParagraphEdit(*text.GetAt(1)->GetAt(1)->GetAt(0)).SetIncludedValue(0);
    ParagraphEdit(*text.GetAt(1)->GetAt(1)->GetAt(1)).SetIncludedValue(0);
    ParagraphEdit(text.GetAt(2)->format).SetIncludedValue(1);
    const auto tree = BuildStructure(text, TemplateType::Document);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[1].label, wxString::FromUTF8(" • Main • "));
    // MakeText never switches the main part on, yet it must show as checked, whereas P0, equally
    // untouched, shows as unchecked below.
    EXPECT_TRUE(tree[1].checked);
    ASSERT_EQ(tree[1].children.size(), 2u);
    EXPECT_TRUE(tree[1].children[0].checked);
    EXPECT_FALSE(tree[1].children[1].checked); // no item on
    EXPECT_EQ(tree[1].children[0].children[3].label, "a3");
    // The code in a tree node is the one FindPiece and MovePiece take, so a node can be acted on
    // without searching for it by label.
    EXPECT_EQ(tree[1].children[0].children[3].code, ItemCode(0, 3));
    EXPECT_FALSE(tree[0].checked);
    EXPECT_TRUE(tree[2].checked);

    const auto parts =
        BuildStructure(text, TemplateType::Register); // a register shows only its parts
    EXPECT_EQ(parts[1].label, wxString::FromUTF8(" • Main • "));
    EXPECT_TRUE(parts[1].children.empty());
}

TEST(StructureModel, ChecksFollowTheTree)
{
    TemplateTree text = MakeText();
    // The request to switch the main part off is not merely ignored: afterwards its stored value
    // has to be 1.
    ApplyCheck(text, PartCode(1), false); // the main part stays on
    EXPECT_EQ(ParagraphView(text.GetAt(1)->format).IncludedValue(), 1);
    // Switching a group goes down to its items. Both are now off, which the next steps build on.
    ApplyCheck(text, GroupCode(1), false);
    EXPECT_EQ(ParagraphView(*text.GetAt(1)->GetAt(1)->GetAt(0)).IncludedValue(), 0);
    EXPECT_EQ(ParagraphView(*text.GetAt(1)->GetAt(1)->GetAt(1)).IncludedValue(), 0);
    // Switching one item on goes up and switches its group on as well. With b0 still off, b1 is
    // now the only item on in G1, so switching it off again must take the group with it.
    ApplyCheck(text, ItemCode(1, 1), true);
    EXPECT_EQ(ParagraphView(text.GetAt(1)->GetAt(1)->format).IncludedValue(), 1);
    ApplyCheck(text, ItemCode(1, 1), false); // the last one off switches the group off
    EXPECT_EQ(ParagraphView(text.GetAt(1)->GetAt(1)->format).IncludedValue(), 0);
    ApplyCheck(text, PartCode(2), true);
    EXPECT_EQ(ParagraphView(text.GetAt(2)->format).IncludedValue(), 1);
}

TEST(StructureModel, MovePiece)
{
    // Codes in `drop` and `source` are positions before the move, `code` is the position after it.
    // A piece dropped on one of its own kind lands behind it. Taking the source out can shift the
    // target: with a1 dropped on a3, a3 slides from index 2 + 1 to 2 and a1 lands at 3. An item or
    // part dropped on a group becomes its first item. A group dropped on a part before the main
    // part becomes the first group, on a part after it the last.
    struct Case {
        PieceCode drop, source;
        bool moved;
        PieceCode code;
        const char* outline;
    } cases[] = {
        // item 3 of group 0 onto item 0 of the same group: it becomes item 1
        {ItemCode(0, 0), ItemCode(0, 3), true, ItemCode(0, 1),
         "P0 | Main: G0(a0 a3 a1 a2) G1(b0 b1) | P2"},
        {ItemCode(0, 3), ItemCode(0, 1), true, ItemCode(0, 3),
         "P0 | Main: G0(a0 a2 a3 a1) G1(b0 b1) | P2"},
        {ItemCode(1, 0), ItemCode(0, 2), true, ItemCode(1, 1),
         "P0 | Main: G0(a0 a1 a3) G1(b0 a2 b1) | P2"},
        {GroupCode(1), ItemCode(0, 2), true, ItemCode(1, 0),
         "P0 | Main: G0(a0 a1 a3) G1(a2 b0 b1) | P2"},
        {GroupCode(0), ItemCode(0, 2), true, ItemCode(0, 0),
         "P0 | Main: G0(a2 a0 a1 a3) G1(b0 b1) | P2"},
        // an item onto a part other than the main part: a new part after it
        {PartCode(2), ItemCode(1, 0), true, PartCode(3),
         "P0 | Main: G0(a0 a1 a2 a3) G1(b1) | P2 | b0"},
        {PartCode(0), ItemCode(1, 0), true, PartCode(1),
         "P0 | b0 | Main: G0(a0 a1 a2 a3) G1(b1) | P2"},
        // groups
        {GroupCode(1), GroupCode(0), true, GroupCode(1),
         "P0 | Main: G1(b0 b1) G0(a0 a1 a2 a3) | P2"},
        {GroupCode(0), GroupCode(1), true, GroupCode(1),
         "P0 | Main: G0(a0 a1 a2 a3) G1(b0 b1) | P2"},
        {PartCode(0), GroupCode(1), true, GroupCode(0),
         "P0 | Main: G1(b0 b1) G0(a0 a1 a2 a3) | P2"},
        {PartCode(2), GroupCode(0), true, GroupCode(1),
         "P0 | Main: G1(b0 b1) G0(a0 a1 a2 a3) | P2"},
        {ItemCode(1, 0), GroupCode(0), false, 0, "P0 | Main: G0(a0 a1 a2 a3) G1(b0 b1) | P2"},
        // parts
        {PartCode(2), PartCode(0), true, PartCode(2), "Main: G0(a0 a1 a2 a3) G1(b0 b1) | P2 | P0"},
        {PartCode(0), PartCode(2), true, PartCode(1), "P0 | P2 | Main: G0(a0 a1 a2 a3) G1(b0 b1)"},
        {PartCode(2), PartCode(2), false, 0, "P0 | Main: G0(a0 a1 a2 a3) G1(b0 b1) | P2"},
        {ItemCode(0, 1), PartCode(2), true, ItemCode(0, 2),
         "P0 | Main: G0(a0 a1 P2 a2 a3) G1(b0 b1)"},
        {GroupCode(1), PartCode(0), true, ItemCode(1, 0),
         "Main: G0(a0 a1 a2 a3) G1(P0 b0 b1) | P2"},
        // the main part with its groups never moves
        {PartCode(2), PartCode(1), false, 0, "P0 | Main: G0(a0 a1 a2 a3) G1(b0 b1) | P2"},
        {ItemCode(0, 0), PartCode(1), false, 0, "P0 | Main: G0(a0 a1 a2 a3) G1(b0 b1) | P2"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh tree, since the codes in the table hold only for the order
        // MakeText gives.
        TemplateTree text = MakeText();
        const MoveResult result = MovePiece(text, TemplateType::Document, c.drop, c.source);
        // A drop that leaves the order as it was can still count as moved: G1 dropped on G0
        // already stands behind it and is reported with GroupCode(1). A piece dropped on itself is
        // refused.
        EXPECT_EQ(result.moved, c.moved) << c.outline;
        // The outline is compared for refused moves too, so a move that is turned down must leave
        // the tree untouched.
        EXPECT_EQ(Outline(text), c.outline);
        // The code in the result has a meaning only after a successful move, so it is not compared
        // for the others.
        if (c.moved) {
            EXPECT_EQ(result.code, c.code) << c.outline;
        }
    }
}

TEST(StructureModel, MovedItemBecomesAnOrdinaryPartWithItsText)
{
    TemplateTree text = MakeText();
    // An item may carry a numbering code, here 1105. The part made from it must start at 0 again,
    // while name and text come along.
    ParagraphEdit(*text.GetAt(1)->GetAt(0)->GetAt(2)).SetNumberingValue(1105);
    ASSERT_TRUE(MovePiece(text, TemplateType::Document, PartCode(2), ItemCode(0, 2)).moved);
    // P2 has index 2 and the new part goes behind it, so the moved item is found at index 3.
    EXPECT_EQ(ParagraphView(text.GetAt(3)->format).Name(), "a2");
    EXPECT_EQ(ParagraphView(text.GetAt(3)->format).Text(), "text of a2");
    EXPECT_EQ(ParagraphView(text.GetAt(3)->format).NumberingValue(), 0);
    EXPECT_EQ(FindMainPart(text), 1);

    // A group without items moves as a group.
    TemplateTree empty = MakeText();
    // The added group gets index 2, behind G0 and G1. Dropped on the part before the main part it
    // becomes the first group, and its empty brackets in the outline show that it did not turn
    // into an item or a part.
    ParagraphEdit(empty.GetAt(1)->groups.AddNew()->format).SetName("E");
    ASSERT_TRUE(MovePiece(empty, TemplateType::Document, PartCode(0), GroupCode(2)).moved);
    EXPECT_EQ(Outline(empty), "P0 | Main: E() G0(a0 a1 a2 a3) G1(b0 b1) | P2");
}

TEST(StructureModel, NewPiecesInheritTheFormat)
{
    TemplateTree text = MakeText();
    // Every value set on a3 differs from what a new piece is expected to get by itself, or is
    // checked for its own rule, so a field left out of the copying shows up. Caption, text and the
    // included value are not inherited: the new item has the default caption, no text, and is on
    // although a3 is off.
    TemplateItem& last = *text.GetAt(1)->GetAt(0)->GetAt(3);
    ParagraphEdit(last).SetFontFace("Arial");
    ParagraphEdit(last).SetFontSize(12);
    ParagraphEdit(last).SetItalic(1);
    ParagraphEdit(last).SetBold(2);
    ParagraphEdit(last).SetAlignmentValue(3);
    ParagraphEdit(last).SetLeftIndent(5);
    ParagraphEdit(last).SetSpaceBefore(0);
    ParagraphEdit(last).SetFirstLineIndent(7);
    ParagraphEdit(last).SetWidth(120);
    ParagraphEdit(last).SetLineSpacing(4);
    ParagraphEdit(last).SetNumberingValue(1105);
    ParagraphEdit(last).SetIncludedValue(0);
    // The new item goes behind the selected one, so selecting index 3 gives index 4. The third
    // argument says whether the code names a selected piece.
    EXPECT_EQ(NewPiece(text, TemplateType::Document, true, ItemCode(0, 3)), ItemCode(0, 4));
    const TemplateItem& added = *text.GetAt(1)->GetAt(0)->GetAt(4);
    EXPECT_EQ(ParagraphView(added).Name(), "[item]");
    EXPECT_EQ(ParagraphView(added).Text(), "");
    EXPECT_EQ(ParagraphView(added).FontFace(), "Arial");
    EXPECT_EQ(ParagraphView(added).FontSize(), 12);
    EXPECT_EQ(ParagraphView(added).Italic(), 1);
    EXPECT_EQ(ParagraphView(added).Bold(), 2);
    EXPECT_EQ(ParagraphView(added).AlignmentValue(), 3);
    EXPECT_EQ(ParagraphView(added).LeftIndent(), 5);
    EXPECT_EQ(ParagraphView(added).SpaceBefore(), 1); // a top margin of 0 becomes 1
    EXPECT_EQ(ParagraphView(added).FirstLineIndent(), 7);
    EXPECT_EQ(ParagraphView(added).Width(), 120);
    EXPECT_EQ(ParagraphView(added).LineSpacing(), 4);
    EXPECT_EQ(ParagraphView(added).NumberingValue(), 1105);
    EXPECT_EQ(ParagraphView(added).IncludedValue(), 1);

    // A new group never comes empty: it is inserted behind the selected group with one item in it,
    // and the returned code names that item and not the group. The old G1 moves on to index 2.
    EXPECT_EQ(NewPiece(text, TemplateType::Document, true, GroupCode(0)), ItemCode(1, 0));
    EXPECT_EQ(ParagraphView(text.GetAt(1)->GetAt(1)->format).Name(), "[item/group caption]");
    EXPECT_EQ(ParagraphView(*text.GetAt(1)->GetAt(1)->GetAt(0)).FontFace(),
              "Arial"); // from the last item before

    ParagraphEdit(text.GetAt(0)->format)
        .SetNumberingValue(1); // the main part is the first part with kind code 1
    EXPECT_EQ(NewPiece(text, TemplateType::Document, true, PartCode(0)), PartCode(1));
    EXPECT_EQ(ParagraphView(text.GetAt(1)->format).Name(), "[part]");
    EXPECT_EQ(ParagraphView(text.GetAt(1)->format).NumberingValue(), 0); // never a second main part

    // With an empty tree and nothing selected there is no piece to inherit from or to stand
    // behind, so the first part is made with the default caption.
    TemplateTree none;
    EXPECT_EQ(NewPiece(none, TemplateType::Document, false, 0), PartCode(0));
    EXPECT_EQ(ParagraphView(none.GetAt(0)->format).Name(), "[part]");
}

TEST(StructureModel, DeleteReplacesAnOnlyItemOrGroup)
{
    // The replacement caption is chosen by the caller, so both the bracketed default and a plain
    // word are tried.
    struct Case {
        const wxString replacement;
        const char* outline;
    } cases[] = {{"[item]", "P0 | Main: G0(a0 a1 a2 a3) G1([item]) | P2"},
                 {"Item", "P0 | Main: G0(a0 a1 a2 a3) G1(Item) | P2"}};
    for (const Case& c : cases) {
        TemplateTree text = MakeText();
        // Removing b1 first leaves b0 as the only item of G1. This must succeed, or the second
        // deletion would not test the replacement.
        ASSERT_TRUE(
            DeletePiece(text, TemplateType::Document, ItemCode(1, 1), c.replacement).changed);
        const DeleteResult only =
            DeletePiece(text, TemplateType::Document, ItemCode(1, 0), c.replacement);
        EXPECT_TRUE(only.changed);
        // The replacement takes the place of the deleted item, so the selection keeps the same
        // code although it now names a new piece.
        EXPECT_EQ(only.select, ItemCode(1, 0));
        EXPECT_EQ(Outline(text), c.outline);
    }
    // From here on the deletions work on one tree, and each builds on the one before. A deleted
    // last part or last item hands the selection to the piece in front of it.
    TemplateTree text = MakeText();
    EXPECT_FALSE(DeletePiece(text, TemplateType::Document, PartCode(1), "[item]")
                     .changed); // never the main part
    EXPECT_EQ(DeletePiece(text, TemplateType::Document, PartCode(2), "[item]").select,
              PartCode(1)); // the last part
    EXPECT_EQ(DeletePiece(text, TemplateType::Document, ItemCode(0, 3), "[item]").select,
              ItemCode(0, 2));
    // G1 moves up into the place of G0, so code 0 now names the former G1. Deleting code 0 once
    // more hits the only group left, which is replaced by a fresh group with one fresh item, so
    // the main part never runs out of groups.
    EXPECT_EQ(DeletePiece(text, TemplateType::Document, GroupCode(0), "[item]").select,
              GroupCode(0));
    EXPECT_EQ(DeletePiece(text, TemplateType::Document, GroupCode(0), "[item]").select,
              GroupCode(0));
    EXPECT_EQ(Outline(text), "P0 | Main: [item/group caption]([item])");
}

TEST(StructureModel, CopyAndPastePieces)
{
    TemplateTree text = MakeText();
    PieceClipboard clipboard;
    EXPECT_FALSE(CopyPiece(text, PartCode(1), clipboard));           // the main part is not copied
    EXPECT_FALSE(PastePiece(text, ItemCode(0, 0), clipboard).moved); // empty clipboard item
    // A copied part can be pasted as an item: the target decides what the copy becomes. Pasted on
    // an item it lands behind it, here as item 1 of G0.
    ASSERT_TRUE(CopyPiece(text, PartCode(2), clipboard));
    EXPECT_FALSE(PastePiece(text, GroupCode(0), clipboard).moved); // no group copied yet
    EXPECT_EQ(PastePiece(text, ItemCode(0, 0), clipboard).code, ItemCode(0, 1));
    // A group target takes a copied group and puts it behind itself, so the copy of G1 becomes
    // group 1 and the original moves on to 2.
    ASSERT_TRUE(CopyPiece(text, GroupCode(1), clipboard));
    EXPECT_EQ(PastePiece(text, GroupCode(0), clipboard).code, GroupCode(1));
    // P2 now stands at index 1 of G0, so index 2 names a1 and no longer a2. Pasted on a part, the
    // item becomes a new part behind it.
    ASSERT_TRUE(CopyPiece(text, ItemCode(0, 2), clipboard));
    EXPECT_EQ(PastePiece(text, PartCode(0), clipboard).code, PartCode(1));
    // The whole result is compared at once: the pieces copied from are still in place, and each
    // paste has added exactly one piece.
    EXPECT_EQ(Outline(text), "P0 | a1 | Main: G0(a0 P2 a1 a2 a3) G1(b0 b1) G1(b0 b1) | P2");
    EXPECT_EQ(ParagraphView(text.GetAt(1)->format).NumberingValue(), 0);
    EXPECT_EQ(ParagraphView(text.GetAt(1)->format).Text(), "text of a1");
}

TEST(StructureModel, NextAndPreviousWalkTheDocument)
{
    const TemplateTree text = MakeText();
    // `collapse` is the index of the group to close after the step, or -1 for none. Stepping past
    // the last item of a group closes it, as does stepping back from its first item to the group:
    // from item 0 of G1 back to G1 gives 1. Stepping back into a group from behind closes nothing.
    // The main part itself is passed over in both directions, its groups and items standing in for
    // it.
    struct Case {
        bool next;
        PieceCode from;
        PieceCode to;
        int collapse;
    } cases[] = {
        {true, PartCode(0), GroupCode(0), -1}, // the next part is the main part: its first group
        {true, PartCode(1), GroupCode(0), -1},
        {true, GroupCode(0), ItemCode(0, 0), -1},
        {true, ItemCode(0, 2), ItemCode(0, 3), -1},
        {true, ItemCode(0, 3), GroupCode(1), 0},
        {true, ItemCode(1, 1), PartCode(2), 1},
        {true, PartCode(2), PartCode(0), -1}, // wraps to the first part
        {false, PartCode(2), ItemCode(1, 1), -1},
        {false, GroupCode(1), ItemCode(0, 3), -1},
        {false, GroupCode(0), PartCode(0), -1},
        {false, ItemCode(0, 2), ItemCode(0, 1), -1},
        {false, ItemCode(1, 0), GroupCode(1), 1},
        {false, PartCode(0), PartCode(2), -1},
    };
    for (const Case& c : cases) {
        const NavigationResult r = c.next
                                       ? NextPiece(text, TemplateType::Document, true, c.from)
                                       : PreviousPiece(text, TemplateType::Document, true, c.from);
        EXPECT_EQ(r.code, c.to) << c.next << " " << c.from;
        EXPECT_EQ(r.collapseGroup, c.collapse) << c.next << " " << c.from;
    }
    // With nothing selected the code is ignored: forward starts at the first part, backward at the
    // last.
    EXPECT_EQ(NextPiece(text, TemplateType::Document, false, 0).code, PartCode(0));
    EXPECT_EQ(PreviousPiece(text, TemplateType::Document, false, 0).code, PartCode(2));
    EXPECT_EQ(NextPiece(text, TemplateType::Register, true, PartCode(2)).code,
              PartCode(0)); // parts only

    // The main part is the last part: after its last item comes the first part.
    TemplateTree last = MakeText();
    // Without P2, no part follows the groups, so the walk has to wrap from the last item straight
    // to P0 and not stop at the main part.
    last.parts.RemoveAt(2);
    EXPECT_EQ(NextPiece(last, TemplateType::Document, true, ItemCode(1, 1)).code, PartCode(0));
}

TEST(StructureModel, CaptionsFromTexts)
{
    auto expand = [](const wxString& s) {
        if (s.StartsWith("{IF")) {
            return wxString("<SPAN>  </SPAN>&nbsp;\r\n");
        }
        return "<B>" + s + "</B>&nbsp;&quot;x&quot;";
    };
    // Line breaks, tabs and empty commands count as no text, so the default caption is given
    // without the tail from the expansion. In the last case {} separates two words and the run of
    // blanks shrinks to one, giving "Sale of goods" before the tail.
    struct Case {
        const char* text;
        bool group;
        const char* caption;
    } cases[] = {
        {"", false, "[item]"},
        {"\t\r\n{/}{\\}", true, "[item/group caption]"},
        {"{IF a THEN b}", false, "[switched off]"},
        {"  Sale{}of   goods", false, "Sale of goods \"x\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeCaption(wxString::FromUTF8(c.text), c.group, expand), c.caption) << c.text;
    }
    // Blank captions count as default too, and the bracketed word is found even behind other text,
    // as in "x [item]".
    for (const char* caption : {"", "  ", "[part]", "x [item]", "[item/group caption]"}) {
        EXPECT_TRUE(IsDefaultCaption(caption)) << caption;
    }
    EXPECT_FALSE(IsDefaultCaption("Price"));

    TemplateTree text = MakeText();
    ParagraphEdit(*text.GetAt(1)->GetAt(0)->GetAt(0)).SetText(wxString());
    EXPECT_FALSE(RefreshCaptions(text, TemplateType::Register, expand));
    // Refreshing overwrites captions that were already written: G0 has a name but no text and
    // falls back to the group default, and a1 is renamed after its text.
    ASSERT_TRUE(RefreshCaptions(text, TemplateType::Document, expand));
    EXPECT_EQ(ParagraphView(*text.GetAt(1)->GetAt(0)->GetAt(0)).Name(), "[item]");
    EXPECT_EQ(ParagraphView(text.GetAt(1)->GetAt(0)->format).Name(), "[item/group caption]");
    EXPECT_EQ(ParagraphView(*text.GetAt(1)->GetAt(0)->GetAt(1)).Name(), "text of a1 \"x\"");
}

TEST(StructureModel, BlankCaptionsOfConvertedTextsAreMadeFromTheirTexts)
{
    const auto expand = [](const wxString& s) { return "<P>" + s + "</P>"; };
    TemplateTree text = MakeText();
    TemplatePart* main = text.GetAt(1);
    // Three kinds of blank caption are set up: an empty one with a text, one of blanks only, and
    // an empty one whose text is empty too. The last has nothing to be made from and must get the
    // default.
    ParagraphEdit(main->GetAt(0)->format).SetName(wxString());
    ParagraphEdit(main->GetAt(0)->format).SetText(wxString::FromUTF8("Предмет договора"));
    ParagraphEdit(*main->GetAt(0)->GetAt(1)).SetName("  ");
    ParagraphEdit(*main->GetAt(1)->GetAt(0)).SetName(wxString());
    ParagraphEdit(*main->GetAt(1)->GetAt(0)).SetText(wxString());
    EXPECT_FALSE(
        FillEmptyCaptions(text, TemplateType::Register, expand)); // no groups in this template type
    ASSERT_TRUE(FillEmptyCaptions(text, TemplateType::Document, expand));
    struct Case {
        int group, item; // item -1: the group itself
        const char* caption;
    } cases[] = {
        {0, -1, "Предмет договора"},
        {0, 1, "text of a1"},
        {1, 0, "[item]"},
        {0, 0, "a0"},
        {1, -1, "G1"}, // written captions stay
    };
    for (const Case& c : cases) {
        const wxString caption = c.item < 0
                                     ? ParagraphView(main->GetAt(c.group)->format).Name()
                                     : ParagraphView(*main->GetAt(c.group)->GetAt(c.item)).Name();
        EXPECT_EQ(caption, wxString::FromUTF8(c.caption)) << c.group << "/" << c.item;
    }
    // The return value tells whether a caption was changed. The default written for b0 counts as
    // filled, so a second run has nothing to do.
    EXPECT_FALSE(FillEmptyCaptions(text, TemplateType::Document, expand)); // nothing blank is left
}

} // namespace

namespace {

TEST(StructureModel, EntryNumberingReadsTheCodeAsASignedNumber)
{
    // Codes are limited to 0 to 65535 before they are split: 70000 reads the same as 65535, and a
    // negative code gives style 0 with both flags off. For 1105, taking off 1000 sets the outline
    // flag, taking off 100 sets the restart flag, and 5 is left as the style. The style is not
    // limited to two digits: 999 is below 1000, so it splits into restart and style 899.
    struct EntryNumberingCase {
        int code;
        unsigned style;
        bool restart, outline;
    } cases[] = {
        {1105, 5, true, true},      {18, 18, false, false},     {101, 1, true, false},
        {1003, 3, false, true},     {0, 0, false, false},       {99, 99, false, false},
        {100, 0, true, false},      {999, 899, true, false},    {1000, 0, false, true},
        {1100, 0, true, true},      {32767, 31667, true, true}, {65535, 64435, true, true},
        {70000, 64435, true, true}, {-1, 0, false, false},      {-900, 0, false, false},
        {-32768, 0, false, false},
    };
    for (const EntryNumberingCase& c : cases) {
        const NumberingCode code = ReadEntryNumbering(c.code);
        EXPECT_EQ(static_cast<unsigned>(code.style), c.style) << c.code;
        EXPECT_EQ(code.restart, c.restart) << c.code;
        EXPECT_EQ(code.numberColumn, c.outline) << c.code;
    }
}

// From 0 up the dialog splits a code as a number: 1000 for the outline first, then 100 for
// the restart, the rest the style; joined again it is the same code.
TEST(StructureModel, EntryNumberingSplitsEveryCodeFromZeroUpAndJoinsItBack)
{
    // The counter is an int because a 16-bit one would wrap to 0 after 0xFFFF and the loop would
    // not end.
    for (int v = 0; v <= 0xFFFF; ++v) {
        const NumberingCode code = ReadEntryNumbering(v);
        const bool outline = v >= 1000;
        const int rest = outline ? v - 1000 : v;
        // The restart is judged on what is left after the 1000, not on the whole code: 1003 leaves
        // 3 and has no restart, although 1003 itself is above 100.
        const bool restart = rest >= 100;
        // ASSERT stops at the first code that fails, where EXPECT could report tens of thousands
        // of them.
        ASSERT_EQ(code.numberColumn, outline) << v;
        ASSERT_EQ(code.restart, restart) << v;
        ASSERT_EQ(static_cast<int>(code.style), restart ? rest - 100 : rest) << v;
        // Casting to an unsigned 16-bit value lets codes above 32767 compare as the positive
        // numbers the loop counts.
        ASSERT_EQ(static_cast<std::uint16_t>(code.ToStored()), v) << v;
    }
}

} // namespace
