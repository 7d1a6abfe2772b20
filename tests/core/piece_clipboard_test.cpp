// Tests of the piece clipboard's slots and deep copies.
#include "core/piece_clipboard.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"

using namespace varek;

namespace {

TEST(PieceClipboard, SlotsStartEmptyButNeverNull)
{
    PieceClipboard clipboard;
    ASSERT_NE(clipboard.GetDialogSection(), nullptr);
    ASSERT_NE(clipboard.GetDialogParagraph(), nullptr);
    ASSERT_NE(clipboard.GetParagraph(), nullptr);
    ASSERT_NE(clipboard.GetItem(), nullptr);
    // The document slot is the exception: it stays null until SetDocument is called, so a caller
    // has to test this pointer.
    EXPECT_EQ(clipboard.GetDocument(), nullptr);
    EXPECT_TRUE(clipboard.GetDocumentName().empty());
}

// Each source is changed after it was handed over, and the clipboard must still show the state at
// the time of the call.
TEST(PieceClipboard, HoldsDeepCopiesInSeparateSlots)
{
    PieceClipboard clipboard;
    TemplateGroup group;
    ParagraphEdit(group.format).SetName("group");
    ParagraphEdit(*group.items.AddNew()).SetText("item");
    // Puts a group two levels down, at part 0, group 0 of the nested list, so a copy that stops at
    // the top level is caught.
    ParagraphEdit(group.nested.parts.AddNew()->groups.AddNew()->format).SetName("nested");
    clipboard.SetParagraph(group);
    // If the copy shared its items with the source, the clipboard would now read "changed".
    ParagraphEdit(*group.items.GetAt(0)).SetText("changed");
    ParagraphEdit(group.nested.GetAt(0)->GetAt(0)->format).SetName("changed");

    TemplateItem item;
    ParagraphEdit(item).SetText("first");
    clipboard.SetItem(item);
    ParagraphEdit(item).SetText("second");
    // A slot holds one piece: this second call replaces "first".
    clipboard.SetItem(item);

    EXPECT_EQ(ParagraphView(*clipboard.GetParagraph()->GetAt(0)).Text(), "item");
    EXPECT_EQ(ParagraphView(clipboard.GetParagraph()->nested.GetAt(0)->GetAt(0)->format).Name(),
              "nested");
    EXPECT_EQ(ParagraphView(*clipboard.GetItem()).Text(), "second");
    // Filling the paragraph slot must not spill into the dialog paragraph slot.
    EXPECT_TRUE(clipboard.GetDialogParagraph()->items.IsEmpty());

    // Copying the held piece onto itself keeps it.
    clipboard.SetItem(*clipboard.GetItem());
    // A copy that emptied its target before reading the source would lose the text here.
    EXPECT_EQ(ParagraphView(*clipboard.GetItem()).Text(), "second");
}

// The two documents are expected to show different types, so the type read through the held
// pointer tells which one the slot contains.
TEST(PieceClipboard, HeldDocumentIsMadeOnceAndReplaced)
{
    PieceClipboard clipboard;
    TemplateDocument first;
    first.body.SetDefaults(2, 2026);
    clipboard.SetDocument(first, "Register");
    TemplateDocument* held = clipboard.GetDocument();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->templateType, TemplateType::Register);

    TemplateDocument second;
    second.body.SetDefaults(3, 2026);
    clipboard.SetDocument(second, "Letter");
    // The second call refills the same object, so a pointer fetched earlier stays valid but now
    // shows the new document.
    EXPECT_EQ(clipboard.GetDocument(), held);
    EXPECT_EQ(held->templateType, TemplateType::Document);
    EXPECT_EQ(clipboard.GetDocumentName(), "Letter");
}

TEST(Globals, InitialContent)
{
    // The index is the number itself, so entry 0 is an empty placeholder and entry 4 is "IV".
    EXPECT_TRUE(g_RomanNumerals[0].empty());
    EXPECT_EQ(g_RomanNumerals[4], "IV");
    EXPECT_EQ(g_RomanNumerals[30], "XXX");
    // Pins names to positions 0, 12 and 17; inserting or removing a name before one of these
    // shifts it and fails the check.
    EXPECT_EQ(g_ExternalMethodNames[0], "Bing");
    EXPECT_EQ(g_ExternalMethodNames[12], "InitPreviewData");
    EXPECT_EQ(g_ExternalMethodNames[17], "GetPageParam");
}

} // namespace
