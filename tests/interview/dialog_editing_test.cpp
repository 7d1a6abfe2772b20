#include "interview/dialog_editing.h"

#include <gtest/gtest.h>

#include "platform/database.h"

using namespace varek;

namespace {

CPar* AddVariable(CRaz& page, const wxString& name, int kind = kKindText)
{
    CPar* v = page.groups.AddNew();
    v->format.caption = name;
    v->format.code = static_cast<std::int16_t>(kind);
    return v;
}

std::vector<wxString> OptionTexts(const CPar& v)
{
    std::vector<wxString> texts;
    for (const auto& o : v.items) {
        texts.push_back(o->text);
    }
    return texts;
}

} // namespace

TEST(DialogEditing, OptionsTextCutsAtSemicolonsAndDropsOnlyAnEmptyLastPiece)
{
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
        CPar v;
        v.format.code = kKindCheckBoxes;
        v.format.body = wxString::FromUTF8(c.options);
        SplitOptions(v);
        EXPECT_EQ(OptionTexts(v), c.expected) << c.options;
    }
}

TEST(DialogEditing, OptionConditionIsReadFromItsBraces)
{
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

    CPar v;
    v.format.code = kKindCheckBoxes;
    v.format.body = wxString::FromUTF8("one;{если N>1 то \"many\"}");
    SplitOptions(v);
    ASSERT_EQ(v.GetCount(), 2);
    EXPECT_EQ(v.GetAt(1)->text, "many");
    EXPECT_EQ(v.GetAt(1)->text5, "N>1");
    EXPECT_EQ(v.GetAt(0)->text5, "");
}

TEST(DialogEditing, CheckedFlagsFollowPositionsAndRadioGetsADefault)
{
    CPar boxes;
    boxes.format.code = kKindCheckBoxes;
    boxes.format.body = "a;b";
    SplitOptions(boxes);
    boxes.GetAt(1)->onOff = 1;
    boxes.format.body = "c;d";
    SplitOptions(boxes);
    EXPECT_EQ(OptionTexts(boxes), (std::vector<wxString>{"c", "d"}));
    EXPECT_EQ(boxes.GetAt(0)->onOff, 0);
    EXPECT_EQ(boxes.GetAt(1)->onOff, 1);

    CPar radio;
    radio.format.code = kKindRadioButtons;
    radio.format.body = "x;y";
    SplitOptions(radio);
    EXPECT_EQ(radio.GetAt(0)->onOff, 1);
    EXPECT_EQ(radio.GetAt(1)->onOff, 0);
    EXPECT_EQ(radio.format.text, "x");

    CPar single;
    single.format.code = kKindRadioButtons;
    single.format.body = "x";
    SplitOptions(single);
    EXPECT_EQ(single.GetAt(0)->onOff, 0);
    EXPECT_EQ(single.format.text, "");

    // Check boxes never get a default.
    CPar none;
    none.format.code = kKindCheckBoxes;
    none.format.body = "x;y";
    SplitOptions(none);
    EXPECT_EQ(none.GetAt(0)->onOff + none.GetAt(1)->onOff, 0);
}

TEST(DialogEditing, AnEmptiedPageAlwaysKeepsASeparator)
{
    CRaz page;
    AddVariable(page, "A");
    EXPECT_TRUE(RemoveVariable(page, 0));
    ASSERT_EQ(page.groups.GetSize(), 1);
    EXPECT_EQ(page.GetAt(0)->format.code, kKindSeparator);
    EXPECT_EQ(page.GetAt(0)->format.caption, "");
    EXPECT_TRUE(RemoveVariable(page, 0));
    ASSERT_EQ(page.groups.GetSize(), 1);
    EXPECT_EQ(page.GetAt(0)->format.code, kKindSeparator);

    AddVariable(page, "B");
    EXPECT_FALSE(RemoveVariable(page, 0));
    ASSERT_EQ(page.groups.GetSize(), 1);
    EXPECT_EQ(page.GetAt(0)->format.caption, "B");
}

TEST(DialogEditing, DuplicateNamesAreFoundOnTheSameLevelOnly)
{
    CShell level;
    CRaz* first = level.parts.AddNew();
    AddVariable(*first, "Name");
    CRaz* second = level.parts.AddNew();
    AddVariable(*second, "Other");
    CPar* amount = AddVariable(*second, "AMOUNT");
    CPar* client = AddVariable(*second, "Client", kKindDialog);
    AddVariable(*client->shell.parts.AddNew(), "Street");

    const VariablePlace place = FindVariableOnLevel(level, "  Amo unt ");
    EXPECT_EQ(place.page, 1);
    EXPECT_EQ(place.index, 1);
    EXPECT_FALSE(FindVariableOnLevel(level, "Street").Found());
    EXPECT_TRUE(FindVariableOnLevel(client->shell, "street").Found());

    EXPECT_EQ(FindLevelOf(level, amount), &level);
    EXPECT_EQ(FindLevelOf(level, client->shell.GetAt(0)->GetAt(0)), &client->shell);
    EXPECT_EQ(FindLevelOfPage(level, client->shell.GetAt(0)), &client->shell);
    CPar stranger;
    EXPECT_EQ(FindLevelOf(level, &stranger), nullptr);
}

TEST(DialogEditing, NewPagesAndDefaultNestedPagesHoldOneNewVariable)
{
    const auto page = MakeNewPage("Parties");
    EXPECT_EQ(page->format.caption, "Parties");
    EXPECT_EQ(page->format.fontFace, "Tahoma");
    EXPECT_EQ(page->format.fontSize, 8);
    EXPECT_EQ(page->format.width, 500.0);
    EXPECT_EQ(page->format.leftMargin, 150);
    ASSERT_EQ(page->groups.GetSize(), 1);
    EXPECT_EQ(page->GetAt(0)->format.caption, "new variable");
    EXPECT_EQ(page->GetAt(0)->format.fontFace, "New Data");
    EXPECT_EQ(page->GetAt(0)->format.code, kKindText);

    CPar dialog;
    dialog.shell.parts.AddNew();
    dialog.shell.parts.AddNew();
    CreateDefaultNestedDialog(dialog);
    ASSERT_EQ(dialog.shell.GetCount(), 1);
    EXPECT_EQ(dialog.shell.GetAt(0)->format.caption, "New Dialog");
    EXPECT_EQ(dialog.shell.GetAt(0)->GetAt(0)->format.caption, "new variable");
}

TEST(DialogEditing, NestedPagesAreBuiltFromTheTableNamedLikeTheVariable)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(":memory:", SqliteDatabase::OpenMode::Create));
    db.CreateTable("Clients",
                   {{"uuid", FieldType::Long, 0, true}, {"full name"}, {"town"}, {"Phone"}});

    CPar v;
    v.format.caption = "Clients2";
    v.format.code = kKindDialog;
    ASSERT_TRUE(BuildNestedDialogFromTable(v, &db));
    ASSERT_EQ(v.shell.GetCount(), 1);
    const CRaz& page = *v.shell.GetAt(0);
    EXPECT_EQ(page.format.caption, "New Dialog");
    EXPECT_EQ(page.format.leftMargin, 100);
    EXPECT_EQ(page.format.width, 500.0);
    struct Expect {
        const char* name;
        const char* prompt;
        int kind;
    } expected[] = {{"full name", "Full Name", kKindText},
                    {"town", "Town", kKindList},
                    {"Phone", "Phone", kKindList}};
    ASSERT_EQ(page.groups.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page.GetAt(i)->format.caption, expected[i].name);
        EXPECT_EQ(page.GetAt(i)->format.fontFace, expected[i].prompt);
        EXPECT_EQ(page.GetAt(i)->format.code, expected[i].kind);
        EXPECT_EQ(page.GetAt(i)->format.alignment, i);
    }

    CPar missing;
    missing.format.caption = "Nowhere";
    CreateDefaultNestedDialog(missing);
    EXPECT_FALSE(BuildNestedDialogFromTable(missing, &db));
    EXPECT_EQ(missing.shell.GetAt(0)->GetAt(0)->format.caption, "new variable");
    EXPECT_FALSE(BuildNestedDialogFromTable(missing, nullptr));

    EXPECT_EQ(GetLinkedTable(&db, "Clients3", "town"), "Clients");
    EXPECT_EQ(GetLinkedTable(&db, "Clients", "Street"), "");
    EXPECT_EQ(GetLinkedTable(&db, "", "town"), "");
    EXPECT_EQ(GetLinkedTable(nullptr, "Clients", "town"), "");
}

TEST(DialogEditing, TypedNamesLinesAndOptionLines)
{
    EXPECT_EQ(NormalizeTypedName("  Total   due "), "Total due");
    EXPECT_EQ(NormalizeTypedName("a  b    c"), "a b c");

    struct LinesCase {
        const char* text;
        int lines;
    } lines[] = {{"3", 3}, {"-2", -2}, {"0", 0}, {"abc", 0}, {"", 0}, {"4x", 0}};
    for (const LinesCase& c : lines) {
        EXPECT_EQ(ParseLinesField(c.text), c.lines) << c.text;
    }

    EXPECT_EQ(LinesToOptions("a\n\nb"), "a;b");
    EXPECT_EQ(LinesToOptions("\na\r\nb\n\n"), "a;b");
    EXPECT_EQ(OptionsToLines("a; b"), "a\nb");
    EXPECT_EQ(OptionsToLines("a;b;c"), "a\nb\nc");
}

TEST(DialogEditing, ChosenNamesAreNumberedAgainstTheirLevel)
{
    CShell level;
    CRaz* page = level.parts.AddNew();
    AddVariable(*page, "Client");
    CPar* nestedOwner = AddVariable(*level.parts.AddNew(), "Client2", kKindDialog);
    AddVariable(*nestedOwner->shell.parts.AddNew(), "Bank7");

    EXPECT_EQ(NumberChosenName(level, "Client", ""), "Client3");
    EXPECT_EQ(NumberChosenName(level, "Bank", ""), "Bank");
    // The variable being edited does not count against itself.
    EXPECT_EQ(NumberChosenName(level, "Client", "Client2"), "Client1");
    EXPECT_EQ(NumberChosenName(nestedOwner->shell, "Bank", ""), "Bank8");
}
