// Tests of the dialog editor's decisions on options, conditions, pages and names.
#include "interview/dialog_editing.h"

#include <gtest/gtest.h>

#include "databases/user_tables.h"

#include "core/interview_view.h"
#include "platform/database.h"
#include "tests/support/model_builders.h"
#include "tests/support/stored_item.h"

using namespace varek;
using varek::testing::AddVariable;

namespace {

// Reads the split options in order, and not the raw options text, so a comparison shows what
// SplitOptions made of that text.
std::vector<wxString> OptionTexts(const TemplateGroup& v)
{
    std::vector<wxString> texts;
    for (const auto& o : v.items) {
        texts.push_back(OptionView(*o).Text());
    }
    return texts;
}

} // namespace

TEST(DialogEditing, OptionsTextCutsAtSemicolonsAndDropsOnlyAnEmptyLastPiece)
{
    // Pieces are trimmed, and an empty one in the middle counts as an option. "a;b;;c;" cuts into
    // a, b, empty, c and a last empty piece, and just that last one goes. ";" cuts into two empty
    // pieces and keeps one, while an empty text gives no options.
    struct Case {
        const char* options;
        std::vector<wxString> expected;
    } cases[] = {
        {"a;b;;c;", {"a", "b", "", "c"}},
        {"a; b ;c ", {"a", "b", "c"}},
        {";", {""}},
        {"", {}},
        {"x", {"x"}},
    };
    for (const Case& c : cases) {
        TemplateGroup v;
        // The kind and the raw text have to be in place before SplitOptions, which builds the
        // items from them.
        VariableEdit(v).SetKind(VariableKind::CheckBoxes);
        VariableEdit(v).SetOptionsText(wxString::FromUTF8(c.options));
        SplitOptions(v);
        EXPECT_EQ(OptionTexts(v), c.expected) << c.options;
    }
}

TEST(DialogEditing, OptionConditionIsReadFromItsBraces)
{
    // A piece is conditional when it has the form {если condition то "text"}. The condition is
    // what stands between the two words, and the text is what stands between the quotes, both
    // trimmed. A piece that does not fit, like the last row without its keywords, comes back whole
    // as plain text with an empty condition.
    struct Case {
        const char* piece;
        const char* text;
        const char* condition;
    } cases[] = {
        {"{если X>1 то \"Big\"}", "Big", "X>1"},
        {"  {если A = 2 то \" two words \"} ", "two words", "A = 2"},
        {"{если X то \"open", "{если X то \"open", ""}, // no closing brace: plain text
        {"{если X то \"open }", "open", "X"},           // no closing quote: the rest, trimmed
        {"plain ", "plain", ""},
        {"{X>1 \"Big\"}", "{X>1 \"Big\"}", ""},
    };
    for (const Case& c : cases) {
        const OptionPiece p = ParseOptionCondition(wxString::FromUTF8(c.piece));
        EXPECT_EQ(p.text, wxString::FromUTF8(c.text)) << c.piece;
        EXPECT_EQ(p.condition, wxString::FromUTF8(c.condition)) << c.piece;
    }

    // The same parsing reached through SplitOptions: the second piece ends up as an option with
    // the text "many" and the condition N>1, and the plain first piece has no condition.
    TemplateGroup v;
    VariableEdit(v).SetKind(VariableKind::CheckBoxes);
    VariableEdit(v).SetOptionsText(wxString::FromUTF8("one;{если N>1 то \"many\"}"));
    SplitOptions(v);
    ASSERT_EQ(v.GetCount(), 2);
    EXPECT_EQ(OptionView(*v.GetAt(1)).Text(), "many");
    EXPECT_EQ(OptionView(*v.GetAt(1)).Condition(), "N>1");
    EXPECT_EQ(OptionView(*v.GetAt(0)).Condition(), "");
}

TEST(DialogEditing, CheckedFlagsFollowPositionsAndRadioGetsADefault)
{
    TemplateGroup boxes;
    VariableEdit(boxes).SetKind(VariableKind::CheckBoxes);
    VariableEdit(boxes).SetOptionsText("a;b");
    SplitOptions(boxes);
    // The flag is set on the second option, "b". After the texts change to c and d it must sit on
    // "d", because a new split carries flags over by position and not by text.
    OptionEdit(*boxes.GetAt(1)).SetCheckedFlag(1);
    VariableEdit(boxes).SetOptionsText("c;d");
    SplitOptions(boxes);
    EXPECT_EQ(OptionTexts(boxes), (std::vector<wxString>{"c", "d"}));
    EXPECT_EQ(OptionView(*boxes.GetAt(0)).CheckedFlag(), 0);
    EXPECT_EQ(OptionView(*boxes.GetAt(1)).CheckedFlag(), 1);

    // Radio buttons with two options and none checked get the first one checked, and the
    // variable's value becomes that option's text.
    TemplateGroup radio;
    VariableEdit(radio).SetKind(VariableKind::RadioButtons);
    VariableEdit(radio).SetOptionsText("x;y");
    SplitOptions(radio);
    EXPECT_EQ(OptionView(*radio.GetAt(0)).CheckedFlag(), 1);
    EXPECT_EQ(OptionView(*radio.GetAt(1)).CheckedFlag(), 0);
    EXPECT_EQ(VariableView(radio).Value(), "x");

    // With a single radio option there is no default: the flag stays 0 and the value stays empty.
    TemplateGroup single;
    VariableEdit(single).SetKind(VariableKind::RadioButtons);
    VariableEdit(single).SetOptionsText("x");
    SplitOptions(single);
    EXPECT_EQ(OptionView(*single.GetAt(0)).CheckedFlag(), 0);
    EXPECT_EQ(VariableView(single).Value(), "");

    // Check boxes never get a default.
    TemplateGroup none;
    VariableEdit(none).SetKind(VariableKind::CheckBoxes);
    VariableEdit(none).SetOptionsText("x;y");
    SplitOptions(none);
    EXPECT_EQ(OptionView(*none.GetAt(0)).CheckedFlag() + OptionView(*none.GetAt(1)).CheckedFlag(),
              0);
}

TEST(DialogEditing, AnEmptiedPageAlwaysKeepsASeparator)
{
    TemplatePart page;
    AddVariable(page, "A");
    // The result is true when the removal emptied the page. The page then gets an unnamed
    // separator, so its group count does not drop to zero.
    EXPECT_TRUE(RemoveVariable(page, 0));
    ASSERT_EQ(page.groups.GetSize(), 1);
    EXPECT_EQ(VariableView(*page.GetAt(0)).Kind(), VariableKind::Separator);
    EXPECT_EQ(VariableView(*page.GetAt(0)).Name(), "");
    // Removing that lone separator empties the page again, so another one takes its place and the
    // result is true once more.
    EXPECT_TRUE(RemoveVariable(page, 0));
    ASSERT_EQ(page.groups.GetSize(), 1);
    EXPECT_EQ(VariableView(*page.GetAt(0)).Kind(), VariableKind::Separator);

    AddVariable(page, "B");
    // The separator is at 0 and "B" at 1. The separator is removed here even though the result is
    // false: false means that something was left on the page and no new separator was needed.
    EXPECT_FALSE(RemoveVariable(page, 0));
    ASSERT_EQ(page.groups.GetSize(), 1);
    EXPECT_EQ(VariableView(*page.GetAt(0)).Name(), "B");
}

TEST(DialogEditing, DuplicateNamesAreFoundOnTheSameLevelOnly)
{
    // Two pages make up this level, and Client owns a nested level with a single variable, Street.
    // Names on the outer pages must not mix with those on the nested one.
    TemplateTree level;
    TemplatePart* first = level.parts.AddNew();
    AddVariable(*first, "Name");
    TemplatePart* second = level.parts.AddNew();
    AddVariable(*second, "Other");
    TemplateGroup* amount = AddVariable(*second, "AMOUNT");
    TemplateGroup* client = AddVariable(*second, "Client", VariableKind::Record);
    AddVariable(*client->nested.parts.AddNew(), "Street");

    // Blanks and case do not count in a name, so "  Amo unt " finds AMOUNT. It is on the second
    // page behind Other, hence page 1 and index 1.
    const VariablePlace place = FindVariableOnLevel(level, "  Amo unt ");
    EXPECT_EQ(place.page.value, 1);
    EXPECT_EQ(place.index.value, 1);
    // A search stays on the level it is given. Street is found from the nested level but not from
    // the outer one.
    EXPECT_FALSE(FindVariableOnLevel(level, "Street").Found());
    EXPECT_TRUE(FindVariableOnLevel(client->nested, "street").Found());

    // The owner of a variable or page is looked up by address, going down into nested levels, and
    // the result is the tree that holds it directly. A variable outside the tree gives null, so
    // callers must check.
    EXPECT_EQ(FindLevelOf(level, amount), &level);
    EXPECT_EQ(FindLevelOf(level, client->nested.GetAt(0)->GetAt(0)), &client->nested);
    EXPECT_EQ(FindLevelOfPage(level, client->nested.GetAt(0)), &client->nested);
    TemplateGroup stranger;
    EXPECT_EQ(FindLevelOf(level, &stranger), nullptr);
}

TEST(DialogEditing, NewPagesAndDefaultNestedPagesHoldOneNewVariable)
{
    const auto page = MakeNewPage("Parties");
    EXPECT_EQ(InterviewPageView(*page).Name(), "Parties");
    EXPECT_EQ(InterviewPageView(*page).FontFace(), "Tahoma");
    EXPECT_EQ(InterviewPageView(*page).FontSize(), 8);
    EXPECT_EQ(InterviewPageView(*page).Width(), 500.0);
    EXPECT_EQ(InterviewPageView(*page).LabelWidth(), 150);
    ASSERT_EQ(page->groups.GetSize(), 1);
    EXPECT_EQ(VariableView(*page->GetAt(0)).Name(), "new variable");
    EXPECT_EQ(VariableView(*page->GetAt(0)).Prompt(), "New Data");
    EXPECT_EQ(VariableView(*page->GetAt(0)).Kind(), VariableKind::Text);

    // Building the default dialog replaces what was there: the two empty pages become a single
    // one.
    TemplateGroup dialog;
    dialog.nested.parts.AddNew();
    dialog.nested.parts.AddNew();
    CreateDefaultNestedDialog(dialog);
    ASSERT_EQ(dialog.nested.GetCount(), 1);
    EXPECT_EQ(InterviewPageView(*dialog.nested.GetAt(0)).Name(), "New Dialog");
    EXPECT_EQ(VariableView(*dialog.nested.GetAt(0)->GetAt(0)).Name(), "new variable");
}

TEST(DialogEditing, NestedPagesAreBuiltFromTheTableNamedLikeTheVariable)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(":memory:", SqliteDatabase::OpenMode::Create));
    // The uuid column gets no field on the built page; the other three columns become fields in
    // table order.
    db.CreateTable("Clients",
                   {{"uuid", FieldType::Long, 0, true}, {"full name"}, {"town"}, {"Phone"}});

    TemplateGroup v;
    // The digit at the end is dropped when the table is looked up, so Clients2 is built from the
    // table Clients.
    VariableEdit(v).SetName("Clients2");
    VariableEdit(v).SetKind(VariableKind::Record);
    ASSERT_TRUE(BuildNestedDialogFromTable(v, varek::UserTables(&db)));
    ASSERT_EQ(v.nested.GetCount(), 1);
    const TemplatePart& page = *v.nested.GetAt(0);
    EXPECT_EQ(InterviewPageView(page).Name(), "New Dialog");
    EXPECT_EQ(InterviewPageView(page).LabelWidth(), 100);
    EXPECT_EQ(InterviewPageView(page).Width(), 500.0);
    struct Expect {
        const char* name;
        const char* prompt;
        VariableKind kind;
    } expected[] = {{"full name", "Full Name", VariableKind::Text},
                    {"town", "Town", VariableKind::List},
                    {"Phone", "Phone", VariableKind::List}};
    ASSERT_EQ(page.groups.GetSize(), 3);
    // Field positions count from 0 over the built fields, with uuid left out. The prompt is the
    // column name with each word capitalised, while the variable keeps the column's own spelling.
    for (int i = 0; i < 3; ++i) {
        const VariableView field(*page.GetAt(i));
        EXPECT_EQ(field.Name(), expected[i].name);
        EXPECT_EQ(field.Prompt(), expected[i].prompt);
        EXPECT_EQ(field.Kind(), expected[i].kind);
        EXPECT_EQ(field.FieldPosition(), i);
    }

    TemplateGroup missing;
    VariableEdit(missing).SetName("Nowhere");
    // The default page is made first so that the failed build can be seen to leave it alone: a
    // build that finds no table returns false and keeps the pages.
    CreateDefaultNestedDialog(missing);
    EXPECT_FALSE(BuildNestedDialogFromTable(missing, varek::UserTables(&db)));
    EXPECT_EQ(VariableView(*missing.nested.GetAt(0)->GetAt(0)).Name(), "new variable");
    EXPECT_FALSE(BuildNestedDialogFromTable(missing, varek::UserTables(nullptr)));

    // A link needs both a table for the name, with end digits dropped, and a column of the given
    // name in it. If either is missing, or there is no database, the answer is an empty text.
    EXPECT_EQ(GetLinkedTable(varek::UserTables(&db), "Clients3", "town"), "Clients");
    EXPECT_EQ(GetLinkedTable(varek::UserTables(&db), "Clients", "Street"), "");
    EXPECT_EQ(GetLinkedTable(varek::UserTables(&db), "", "town"), "");
    EXPECT_EQ(GetLinkedTable(varek::UserTables(nullptr), "Clients", "town"), "");
}

TEST(DialogEditing, TypedNamesLinesAndOptionLines)
{
    EXPECT_EQ(NormalizeTypedName("  Total   due "), "Total due");
    EXPECT_EQ(NormalizeTypedName("a  b    c"), "a b c");

    // The whole text must be a number: "4x" gives 0 and not 4. A minus sign is accepted, so
    // callers can get a negative count.
    struct LinesCase {
        const char* text;
        int lines;
    } lines[] = {{"3", 3}, {"-2", -2}, {"0", 0}, {"abc", 0}, {"", 0}, {"4x", 0}};
    for (const LinesCase& c : lines) {
        EXPECT_EQ(ParseLinesField(c.text), c.lines) << c.text;
    }

    // Going to options, empty lines and carriage returns are dropped. Going back, the blank after
    // a semicolon is dropped, so a text may come back in a tidier form than it went in.
    EXPECT_EQ(LinesToOptions("a\n\nb"), "a;b");
    EXPECT_EQ(LinesToOptions("\na\r\nb\n\n"), "a;b");
    EXPECT_EQ(OptionsToLines("a; b"), "a\nb");
    EXPECT_EQ(OptionsToLines("a;b;c"), "a\nb\nc");
}

TEST(DialogEditing, ChosenNamesAreNumberedAgainstTheirLevel)
{
    TemplateTree level;
    TemplatePart* page = level.parts.AddNew();
    AddVariable(*page, "Client");
    TemplateGroup* nestedOwner =
        AddVariable(*level.parts.AddNew(), "Client2", VariableKind::Record);
    AddVariable(*nestedOwner->nested.parts.AddNew(), "Bank7");

    // The new number is one above the highest in use on the level. Client and Client2 are taken,
    // so the next is Client3 even though Client1 is free.
    EXPECT_EQ(NumberChosenName(level, "Client", ""), "Client3");
    // Bank7 is on the nested level and does not count here, so Bank needs no number. Asked on its
    // own level, the same name becomes Bank8.
    EXPECT_EQ(NumberChosenName(level, "Bank", ""), "Bank");
    // The variable being edited does not count against itself.
    EXPECT_EQ(NumberChosenName(level, "Client", "Client2"), "Client1");
    EXPECT_EQ(NumberChosenName(nestedOwner->nested, "Bank", ""), "Bank8");
}

TEST(DialogEditing, EditedFieldsAreStoredAndAKindChangeDropsWhatNoLongerFits)
{
    VariableFields fields;
    fields.name = "Pay";
    fields.prompt = "How to pay";
    fields.options = "Cash;Card";
    fields.condition = "X>1";
    fields.kind = VariableKind::RadioButtons;
    fields.lines = 3;
    const auto made = MakeVariable(fields);
    EXPECT_EQ(VariableView(*made).Name(), "Pay");
    EXPECT_EQ(VariableView(*made).Prompt(), "How to pay");
    EXPECT_EQ(VariableView(*made).OptionsText(), "Cash;Card");
    EXPECT_EQ(VariableView(*made).HideCondition(), "X>1");
    EXPECT_EQ(VariableView(*made).Kind(), VariableKind::RadioButtons);
    EXPECT_EQ(VariableView(*made).Lines(), 3);
    // Reading the fields back from the made variable shows that storing and reading agree, which
    // an edit relies on when it reads, changes and stores.
    const VariableFields back = ReadVariableFields(*made);
    EXPECT_EQ(back.name, "Pay");
    EXPECT_EQ(back.options, "Cash;Card");
    EXPECT_EQ(back.lines, 3);

    // A move from buttons to Record drops the options and keeps the pages, Record to Text drops
    // both, and an unchanged kind or Text to Number keeps both. The hidden flag starts at 1 and
    // survives just where the condition is not empty.
    struct Case {
        VariableKind from;
        VariableKind to;
        const char* condition;
        bool optionsKept;
        bool pagesKept;
        int hidden;
    } cases[] = {
        {VariableKind::RadioButtons, VariableKind::Record, "", false, true, 0},
        {VariableKind::CheckBoxes, VariableKind::Record, "Y", false, true, 1},
        {VariableKind::Record, VariableKind::Text, "Y", false, false, 1},
        {VariableKind::Record, VariableKind::Record, "", true, true, 0},
        {VariableKind::Text, VariableKind::Number, "Y", true, true, 1},
    };
    for (const Case& c : cases) {
        TemplateGroup v;
        VariableEdit(v).SetKind(c.from);
        VariableEdit(v).SetHiddenFlag(1);
        // Each variable gets one option and one nested page whatever its kind, so that each row
        // can show what the change of kind removes.
        v.items.AddNew();
        v.nested.parts.AddNew();
        VariableFields f = ReadVariableFields(v);
        f.kind = c.to;
        f.condition = c.condition;
        StoreVariableFields(v, f);
        const int from = static_cast<int>(c.from);
        const int to = static_cast<int>(c.to);
        EXPECT_EQ(VariableView(v).Kind(), c.to);
        EXPECT_EQ(v.items.GetSize(), c.optionsKept ? 1 : 0) << from << "->" << to;
        EXPECT_EQ(v.nested.GetCount(), c.pagesKept ? 1 : 0) << from << "->" << to;
        EXPECT_EQ(VariableView(v).HiddenFlag(), c.hidden) << from << "->" << to;
    }
}

TEST(DialogEditing, PastedNamesAreNumberedOnTheirLevel)
{
    // The first page has Amount, "amount 2" and Client, the second has Total, and a nested level
    // has an Amount of its own that must not count.
    TemplateTree level;
    TemplatePart* first = level.parts.AddNew();
    TemplateGroup* amount = AddVariable(*first, "Amount");
    AddVariable(*first, "amount 2");
    TemplateGroup* client = AddVariable(*first, "Client", VariableKind::Record);
    AddVariable(*client->nested.parts.AddNew(), "Amount");
    TemplatePart* second = level.parts.AddNew();
    AddVariable(*second, "Total");

    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Amount", "Amount3"}, // "amount 2" counts: names compare without blanks or case
        {"AMOUNT", "AMOUNT3"},
        {"Total", "Total1"},
        {"Client", "Client1"},
        {"Fresh", "Fresh"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UniqueNameOnLevel(level, c.name), c.expected) << c.name;
    }
    // Given as the variable itself, amount does not clash with its own name. "amount 2" is no
    // obstacle either, because the plain name is then free.
    EXPECT_EQ(UniqueNameOnLevel(level, "Amount", amount), "Amount");

    // A variable pasted beside itself is numbered; on a nested level it keeps its name.
    TemplateGroup* pasted = PasteVariable(level, *second, 1, *amount);
    EXPECT_EQ(second->GetAt(1), pasted);
    EXPECT_EQ(VariableView(*pasted).Name(), "Amount3");
    EXPECT_EQ(VariableView(*amount).Name(), "Amount");
    // The nested level has just its own Amount, so Total is free there.
    TemplateGroup* nested =
        PasteVariable(client->nested, *client->nested.GetAt(0), 1, *second->GetAt(0));
    EXPECT_EQ(VariableView(*nested).Name(), "Total");

    // A pasted page numbers every variable it shares with the level, separators left alone.
    TemplatePart copied;
    AddVariable(copied, "Total");
    AddVariable(copied, "", VariableKind::Separator);
    AddVariable(copied, "Total1");
    // Names are checked against the pasted page as well as the level. Total is taken on the level
    // and Total1 on the pasted page itself, so the first variable becomes Total2, while Total1 is
    // unique and stays.
    TemplatePart* page = PastePage(level, 1, copied);
    EXPECT_EQ(level.GetAt(1), page);
    ASSERT_EQ(page->groups.GetSize(), 3);
    EXPECT_EQ(VariableView(*page->GetAt(0)).Name(), "Total2");
    EXPECT_EQ(VariableView(*page->GetAt(1)).Name(), "");
    EXPECT_EQ(VariableView(*page->GetAt(2)).Name(), "Total1");
    EXPECT_EQ(VariableView(*copied.GetAt(0)).Name(), "Total"); // the clipboard's page is untouched
}

TEST(DialogEditing, NestedPagesFollowTheTableAfterAnEdit)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(":memory:", SqliteDatabase::OpenMode::Create));
    db.CreateTable("Clients", {{"uuid", FieldType::Long, 0, true}, {"Name"}, {"Town"}});

    // A table and no fields of it on the page: rebuilt from the table.
    TemplateGroup fresh;
    // As when building, the end digit is ignored, so this variable follows the table Clients.
    VariableEdit(fresh).SetName("Clients2");
    VariableEdit(fresh).SetKind(VariableKind::Record);
    RefreshNestedDialog(fresh, varek::UserTables(&db));
    ASSERT_EQ(fresh.nested.GetCount(), 1);
    EXPECT_EQ(InterviewPageView(*fresh.nested.GetAt(0)).LabelWidth(), 100);
    EXPECT_EQ(VariableView(*fresh.nested.GetAt(0)->GetAt(0)).Name(), "Name");

    // Fields of the table outnumber the others: the author's pages stay.
    TemplateGroup kept;
    VariableEdit(kept).SetName("Clients");
    VariableEdit(kept).SetKind(VariableKind::Record);
    TemplatePart* page = kept.nested.parts.AddNew();
    // The page name tells the two outcomes apart: "Mine" means the page was kept, and "New Dialog"
    // means it was rebuilt. Name and Town are columns and Note is not, so two against one keeps
    // it.
    InterviewPageEdit(*page).SetName("Mine");
    AddVariable(*page, "Name");
    AddVariable(*page, "Town");
    AddVariable(*page, "Note");
    RefreshNestedDialog(kept, varek::UserTables(&db));
    EXPECT_EQ(InterviewPageView(*kept.nested.GetAt(0)).Name(), "Mine");
    EXPECT_EQ(kept.nested.GetAt(0)->groups.GetSize(), 3);

    // Half and half is not outnumbering: rebuilt.
    page->groups.RemoveAt(1);
    RefreshNestedDialog(kept, varek::UserTables(&db));
    EXPECT_EQ(InterviewPageView(*kept.nested.GetAt(0)).Name(), "New Dialog");

    // No such table: empty pages get the default page, pages with variables stay, and a
    // nested Dialog variable is refreshed too.
    for (SqliteDatabase* database : {&db, static_cast<SqliteDatabase*>(nullptr)}) {
        TemplateGroup outer;
        VariableEdit(outer).SetName("Parties");
        VariableEdit(outer).SetKind(VariableKind::Record);
        TemplateGroup* inner =
            AddVariable(*outer.nested.parts.AddNew(), "Clients", VariableKind::Record);
        RefreshNestedDialog(outer, varek::UserTables(database));
        // Comparing pointers shows that the outer page was left in place and not rebuilt with an
        // equal variable.
        EXPECT_EQ(outer.nested.GetAt(0)->GetAt(0), inner);
        ASSERT_EQ(inner->nested.GetCount(), 1);
        EXPECT_EQ(VariableView(*inner->nested.GetAt(0)->GetAt(0)).Name(),
                  database ? "Name" : "new variable");
        TemplateGroup empty;
        VariableEdit(empty).SetName("Parties");
        empty.nested.parts.AddNew();
        RefreshNestedDialog(empty, varek::UserTables(database));
        EXPECT_EQ(VariableView(*empty.nested.GetAt(0)->GetAt(0)).Name(), "new variable");
    }
    EXPECT_TRUE(HasTableFor(varek::UserTables(&db), "Clients12"));
    EXPECT_FALSE(HasTableFor(varek::UserTables(&db), "Parties"));
    EXPECT_FALSE(HasTableFor(varek::UserTables(nullptr), "Clients"));
}

TEST(DialogEditing, TheWorkingCopyIsDeepAndLeavesTheOriginalAlone)
{
    TemplateTree tree;
    // The tree's own format item is changed too, so the comparison below covers more than the
    // pages.
    varek::testing::ChangeStored(tree.format,
                                 [](varek::testing::StoredItem& f) { f.caption = "interview"; });
    TemplatePart* page = tree.parts.AddNew();
    TemplateGroup* v = AddVariable(*page, "A", VariableKind::Record);
    AddVariable(*v->nested.parts.AddNew(), "B");
    TemplateTree copy = CopyInterviewTemplateTree(tree);
    EXPECT_TRUE(copy == tree);
    // The change is made at the deepest level of the copy. If nested pages were shared between the
    // two trees, the original's B would be renamed as well.
    VariableEdit(*copy.GetAt(0)->GetAt(0)->nested.GetAt(0)->GetAt(0)).SetName("changed");
    EXPECT_EQ(VariableView(*v->nested.GetAt(0)->GetAt(0)).Name(), "B");
}
