// Tests of the variable picker's tree, names, letter case and field texts.
#include "interview/variable_picker.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "databases/user_tables.h"

#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/text_utils.h"
#include "interview/dialog_editing.h"
#include "language/template_interpreter.h"
#include "platform/database.h"
#include "tests/language/interpreter_test_host.h"
#include "tests/support/model_builders.h"
#include "tests/support/stored_item.h"

using namespace varek;
using varek::testing::AddVariable;

namespace {

// Collects the texts of one level in their order, without going into the children, so each level
// is compared by itself.
std::vector<wxString> Texts(const std::vector<PickerNode>& nodes)
{
    std::vector<wxString> texts;
    for (const PickerNode& n : nodes) {
        texts.push_back(n.text);
    }
    return texts;
}

} // namespace

TEST(VariablePicker, LetterCaseIsWrittenIntoTheLastPart)
{
    // The mode is written into the letters of the name: all small for As Is, first capital for
    // Sentence Case, all capitals for Upper Case, second capital for Lower Case, first and last
    // capital for Title Case. In "amount1" the last letter before the digit is marked, while
    // "sum0" and "sum12" get only their first capital. In a dotted name only the last part
    // changes, so Client keeps its capital.
    struct Case {
        const char* name;
        int mode;
        const char* expected;
    } cases[] = {
        {"Amount", kAsIs, "amount"},
        {"amount", kSentenceCase, "Amount"},
        {"amount", kUpperCase, "AMOUNT"},
        {"AMOUNT", kLowerCase, "aMount"},
        {"amount", kTitleCase, "AmounT"},
        {"amount1", kTitleCase, "AmounT1"},
        {"sum0", kTitleCase, "Sum0"},
        {"sum12", kTitleCase, "Sum12"},
        {"Client.Total", kSentenceCase, "Client.Total"},
        {"Client.TOTAL", kAsIs, "Client.total"},
        {"Client.total", kUpperCase, "Client.TOTAL"},
        {"Amount", -1, "Amount"},
        // A one-letter name keeps its case where the marking needs two letters.
        {"X", kLowerCase, "X"},
        {"x", kTitleCase, "x"},
        {"X", kAsIs, "x"},
        {"x", kSentenceCase, "X"},
        {"сумма", kTitleCase, "СуммА"},
    };
    for (const Case& c : cases) {
        // Both sides pass through UTF-8, so the Cyrillic row tests the marking on letters outside
        // ASCII.
        EXPECT_EQ(ApplyLetterCase(wxString::FromUTF8(c.name), c.mode),
                  wxString::FromUTF8(c.expected))
            << c.name << " " << c.mode;
    }
    EXPECT_EQ(LetterCaseMode("Title Case"), kTitleCase);
    EXPECT_EQ(LetterCaseMode("As Is"), kAsIs);
    // An empty choice gives -1, the mode with which ApplyLetterCase leaves the name as it is.
    EXPECT_EQ(LetterCaseMode(""), -1);
}

TEST(VariablePicker, FieldTextsFromModificationAndCase)
{
    struct Case {
        const char* modification;
        const char* letterCase;
        const char* expected;
    } cases[] = {
        {"In Words", "Sentence Case", "{in words: Amount}"},
        {"In Words", "As Is", "{in words: amount}"},
        {"In Words", "", "{in words: AmountDue}"},
        {"As Is", "", "{AmountDue}"},
        {"Aliquot in Words", "Upper Case", "{in words: aliquot: AMOUNT}"},
        {"he / she / it", "", "{he: AmountDue}"},
        {"Day of Week", "", "{day of week: AmountDue}"},
        {"Abbreviation", "", "{abbreviation: AmountDue}"},
        {"Unknown", "", "{AmountDue}"},
    };
    for (const Case& c : cases) {
        // Without a letter case the mode is -1, so the mixed "AmountDue" must come through
        // unchanged; the rows with a case use the plain "Amount".
        const wxString name =
            ApplyLetterCase(c.letterCase[0] ? "Amount" : "AmountDue", LetterCaseMode(c.letterCase));
        // Modification and letter case work apart: one becomes the prefix, the other is already in
        // the name. "As Is" and an unknown modification both give an empty prefix, which leaves
        // just the name in braces.
        EXPECT_EQ(BuildFieldText(GetModificationPrefix(c.modification), name), c.expected)
            << c.modification << " " << c.letterCase;
    }
    // Every entry of every list but "As Is" has a prefix.
    for (PreviewKind kind : {PreviewKind::Other, PreviewKind::Number, PreviewKind::Date}) {
        const auto entries = ModificationEntries(kind);
        // The counts are fixed here, so an entry added to a list must be counted here too.
        ASSERT_EQ(entries.size(), kind == PreviewKind::Number ? 12u : 10u);
        EXPECT_EQ(entries[0], "As Is");
        for (size_t i = 1; i < entries.size(); ++i) {
            // An entry without a prefix would write the same field as "As Is", and the user's
            // choice would be lost without a sign, as with "Unknown" above.
            EXPECT_FALSE(GetModificationPrefix(entries[i]).empty()) << entries[i];
        }
    }
}

TEST(VariablePicker, ValueKindAndPreviewCleanUp)
{
    // The month name in the first check is English, so the locale is set before any date is read.
    SetUserLocale(DateLocale::English);
    EXPECT_EQ(GetValueKind("5 March 2012"), PreviewKind::Date);
    EXPECT_EQ(GetValueKind("12,345.50"), PreviewKind::Number);
    // A number inside other text is enough to count as Number.
    EXPECT_EQ(GetValueKind("flat 3"), PreviewKind::Number);
    EXPECT_EQ(GetValueKind("Smith"), PreviewKind::Other);
    EXPECT_EQ(GetValueKind(""), PreviewKind::Other);

    // Simple markup is removed and a run of blanks, &nbsp; included, shrinks to one, so
    // "John&nbsp;&nbsp; Smith" becomes "John Smith". A single blank at the end stays, as in "bold
    // text ". A table or a span with a font size cannot be shown as plain text and turns the whole
    // preview into the fixed note.
    struct Case {
        const char* expanded;
        const char* expected;
    } cases[] = {
        {"<SPAN STYLE='color:#0000BD'>John&nbsp;&nbsp; Smith</SPAN>", "John Smith"},
        {"say &quot;hi&quot;<br>", "say \"hi\""},
        {"<B>bold</B> text ", "bold text "},
        {"<SPAN STYLE='color:#00007D'>a</SPAN>", "a"},
        {"<TABLE><TR><TD>x</TD></TR></TABLE>", "[ formatted text ]"},
        {"text <SPAN STYLE=\"font-size:12pt\">x</SPAN>", "[ formatted text ]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanPreviewText(c.expanded), c.expected) << c.expanded;
    }
    EXPECT_EQ(PreviewBoxText("<FONT COLOR=red>Amount</FONT>", false), "Amount");
    // A span opened but not closed empties the box. A closing tag without its opening one is kept
    // as text when the flag is false and empties the box when it is true.
    EXPECT_EQ(PreviewBoxText("<SPAN STYLE='x'>a", false), "");
    EXPECT_EQ(PreviewBoxText("a</SPAN>", false), "a</SPAN>");
    EXPECT_EQ(PreviewBoxText("a</SPAN>", true), "");
}

TEST(VariablePicker, DottedNamesAndPrompts)
{
    EXPECT_EQ(GetDottedName({"Client"}, "total"), "Client.total");
    EXPECT_EQ(GetDottedName({}, "Amount"), "Amount");
    EXPECT_EQ(GetDottedName({"A", "B"}, "c"), "A.B.c");

    // Amount lies on the first page and the record Client Name on the second, with total nested in
    // it, so the lookups must go past the first page and down a level.
    TemplateTree interview;
    TemplatePart* page = interview.parts.AddNew();
    VariableEdit(*AddVariable(*page, "Amount")).SetPrompt("Sum to pay");
    TemplateGroup* client =
        AddVariable(*interview.parts.AddNew(), "Client Name", VariableKind::Record);
    VariableEdit(*AddVariable(*client->nested.parts.AddNew(), "total")).SetPrompt("Total due");

    EXPECT_EQ(FindPrompt(interview, "amount"), "Sum to pay");
    // Blanks and letter case do not count in any part of the path: "ClientName.Total" reaches
    // total inside "Client Name".
    EXPECT_EQ(FindPrompt(interview, "ClientName.Total"), "Total due");
    EXPECT_EQ(FindPrompt(interview, "Client Name.total"), "Total due");
    // A nested variable is found by its full path only, and a path that leads nowhere, such as
    // Amount.total, does not fall back to the prompt of Amount.
    EXPECT_EQ(FindPrompt(interview, "total"), "");
    EXPECT_EQ(FindPrompt(interview, "Amount.total"), "");
    EXPECT_EQ(FindPrompt(interview, ""), "");
}

TEST(VariablePicker, UnansweredVariablesTakeTheirDeclaredKind)
{
    SetUserLocale(DateLocale::English);
    TemplateTree interview;
    TemplatePart* page = interview.parts.AddNew();
    AddVariable(*page, "Amount", VariableKind::Number);
    AddVariable(*page, "Signed", VariableKind::Date);
    AddVariable(*page, "Name", VariableKind::Text);
    // Declared a Number but answered with a word, to set the answer against the declared kind.
    VariableEdit(*AddVariable(*page, "Paid", VariableKind::Number)).SetValue("yes");
    TemplateGroup* client = AddVariable(*page, "Client", VariableKind::Record);
    AddVariable(*client->nested.parts.AddNew(), "Total", VariableKind::Number);
    struct Case {
        const char* name;
        const char* preview;
        PreviewKind expected;
    } cases[] = {
        {"Amount", "", PreviewKind::Number},         {"Amount", " ", PreviewKind::Number},
        {"Signed", "", PreviewKind::Date},           {"Name", "", PreviewKind::Other},
        {"Client.Total", "", PreviewKind::Number},   {"Missing", "", PreviewKind::Other},
        {"Name", "5 March 2012", PreviewKind::Date}, // the preview still decides when it tells
        {"Paid", "yes", PreviewKind::Other},         // answered: the answer decides
    };
    for (const Case& c : cases) {
        // The declared kind is used only while the preview tells nothing and no answer is stored.
        // Amount with a blank preview is therefore a Number, Name with a date in its preview is a
        // Date although declared Text, and Paid with the answer "yes" is Other although declared a
        // Number.
        EXPECT_EQ(VariableValueKind(interview, c.name, c.preview), c.expected) << c.name;
    }
    // "In Words" and "Currency in Words" are offered before any answer.
    const auto entries = ModificationEntries(VariableValueKind(interview, "Amount", ""));
    // Follows the kind into the list built from it: Amount has no answer, yet gets the entries for
    // numbers.
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Currency in Words"), entries.end());
}

TEST(VariablePicker, GroupsFollowTheTemplateType)
{
    TemplateDocument doc;
    TemplatePart* page = doc.body.interview.parts.AddNew();
    AddVariable(*page, "Amount");
    AddVariable(*page, "", VariableKind::Separator);
    TemplateGroup* client = AddVariable(*page, "Client2", VariableKind::Record);
    AddVariable(*client->nested.parts.AddNew(), "town");
    AddVariable(*client->nested.GetAt(0), "note");
    AssignedValueEdit(*doc.body.assignedVariables.items.AddNew()).SetName("Grand|Total");

    SqliteDatabase db;
    ASSERT_TRUE(db.Open(":memory:", SqliteDatabase::OpenMode::Create));
    // The table matches Client2 once the digit is dropped. It has the field town but none called
    // note, so one nested variable is linked and the other is not.
    db.CreateTable("Client", {{"uuid", FieldType::Long, 0, true}, {"town"}});

    doc.templateType = TemplateType::Document;
    auto roots = BuildPickerTree(doc, varek::UserTables(&db));
    EXPECT_EQ(Texts(roots), (std::vector<wxString>{"Built-In Variables", "Dialog Variables",
                                                   "Computation Variables"}));
    EXPECT_EQ(Texts(roots[0].children), (std::vector<wxString>{"today", "document number"}));
    // The separator between the two variables has no node. ASSERT is needed because the lines
    // below index into the children.
    ASSERT_EQ(Texts(roots[1].children), (std::vector<wxString>{"Amount", "Client2"}));
    EXPECT_EQ(roots[1].children[0].image, PickerImage::DialogVariable);
    const PickerNode& clientNode = roots[1].children[1];
    EXPECT_EQ(clientNode.image, PickerImage::LinkedVariable);
    // The node points to the group in the document itself and not to a copy, so the tree must not
    // be used after the document is gone.
    EXPECT_EQ(clientNode.variable, client);
    ASSERT_EQ(Texts(clientNode.children), (std::vector<wxString>{"town", "note"}));
    EXPECT_EQ(clientNode.children[0].image, PickerImage::LinkedVariable);
    EXPECT_EQ(clientNode.children[1].image, PickerImage::DialogVariable);
    // The assigned name "Grand|Total" is shown in small letters with a blank in place of the bar.
    EXPECT_EQ(Texts(roots[2].children), (std::vector<wxString>{"grand total"}));

    // Without a database nothing is linked.
    roots = BuildPickerTree(doc, varek::UserTables(nullptr));
    EXPECT_EQ(roots[1].children[1].image, PickerImage::DialogVariable);

    // Only the type changes, yet the dialog variables still in the document lose their root and
    // the built-in names are different ones.
    doc.templateType = TemplateType::Register;
    roots = BuildPickerTree(doc, varek::UserTables(&db));
    EXPECT_EQ(Texts(roots), (std::vector<wxString>{"Built-In Variables", "Computation Variables"}));
    EXPECT_EQ(Texts(roots[0].children),
              (std::vector<wxString>{"period of archive", "number of records"}));
}

TEST(VariablePicker, TreeStateRoundTripsThroughThePageSetUp)
{
    // The state is kept in the sections of the page set-up, one for each of the three roots, so
    // documents with fewer, exactly three and more sections are tried.
    for (int sections : {0, 1, 2, 3, 5}) {
        TemplateTree pageSetup;
        for (int i = 0; i < sections; ++i) {
            InterviewPageEdit(*pageSetup.parts.AddNew()).SetName(wxString::Format("s%d", i));
        }
        PickerTreeState state;
        // Root 1 is left at its defaults, so a root without children must also come back as it
        // was.
        state[0].flags = {true, false, true};
        state[0].children = {{false, true, true}, {false, false, true}};
        state[2].flags = {true, true, false};
        WritePickerState(pageSetup, state);
        // Missing sections are added up to three and existing ones are never dropped: 0 gives 3, 5
        // stays 5.
        EXPECT_EQ(pageSetup.GetCount(), std::max(3, sections)) << sections;
        // Sections the document had keep their places, apart from the inserted one at 2.
        if (sections >= 1) {
            EXPECT_EQ(InterviewPageView(*pageSetup.GetAt(0)).Name(), "s0");
        }
        if (sections >= 3) {
            EXPECT_EQ(InterviewPageView(*pageSetup.GetAt(2)).Name(), "s2");
        }
        const PickerTreeState back = ReadPickerState(pageSetup);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(back[r].flags.expanded, state[r].flags.expanded) << sections;
            EXPECT_EQ(back[r].flags.selected, state[r].flags.selected) << sections;
            EXPECT_EQ(back[r].flags.visible, state[r].flags.visible) << sections;
            // The sizes must agree first, as the loop below indexes both lists.
            ASSERT_EQ(back[r].children.size(), state[r].children.size());
            for (size_t i = 0; i < back[r].children.size(); ++i) {
                // Only these two flags are compared for children; whether a child's expanded flag
                // comes back is left open here.
                EXPECT_EQ(back[r].children[i].selected, state[r].children[i].selected);
                EXPECT_EQ(back[r].children[i].visible, state[r].children[i].visible);
            }
        }
    }
}

TEST(VariablePicker, LaidOutVariablesDoNotReadAsSelected)
{
    TemplateTree interview;
    TemplatePart* page = interview.parts.AddNew();
    TemplateGroup* a = AddVariable(*page, "A");
    TemplateGroup* b = AddVariable(*page, "B");
    TemplateGroup* c = AddVariable(*page, "C", VariableKind::Record);
    TemplateGroup* nested = AddVariable(*c->nested.parts.AddNew(), "n");
    // The layout writes tops and heights into the flag fields.
    VariableEdit(*a).SetTop(25);
    VariableEdit(*a).SetHeight(17);
    // A stray value in leftMargin, besides the top and height, must not read as any of the flags
    // checked below either.
    varek::testing::ChangeStored(a->format,
                                 [](varek::testing::StoredItem& f) { f.leftMargin = 3; });
    VariableEdit(*b).SetTop(52);
    EXPECT_FALSE(ReadPickerFlags(a->format).selected);
    EXPECT_FALSE(ReadPickerFlags(a->format).visible);
    EXPECT_FALSE(ReadPickerFlags(a->format).expanded);
    // None of the variables has picker flags written yet, so finding one would mean that layout
    // numbers had been taken for a selection.
    EXPECT_EQ(FindSelectedVariable(interview), nullptr);

    WritePickerFlags(nested->format, {false, true, true});
    // The selected variable lies inside the record C, so the search has to go into nested levels.
    EXPECT_EQ(FindSelectedVariable(interview), nested);
    WritePickerFlags(c->format, {true, true, false});
    // The nested variable is still marked; C is returned because the outer variable comes before
    // those inside it.
    EXPECT_EQ(FindSelectedVariable(interview), c);
}

TEST(VariablePicker, ComputationVariableIsFoundWhereItIsAssigned)
{
    // Parts "title" (0), the main part (1: groups 0 and 1) and "closing" (2).
    const auto makeText = [](TemplateTree& text) {
        // The title always holds a definition unless a case switches it off, so a case whose other
        // definitions are passed over ends at kTitle.
        TemplatePart* title = text.parts.AddNew();
        // Inclusion is set on each part, group and item, because one that is not switched on would
        // be skipped and its text never found.
        ParagraphEdit(title->format).SetIncludedValue(1);
        ParagraphEdit(title->format).SetText("{Grand Total = 1}");
        TemplatePart* main = text.parts.AddNew();
        ParagraphEdit(main->format).SetPartKindValue(1);
        ParagraphEdit(main->format).SetIncludedValue(1);
        for (int g = 0; g < 2; ++g) {
            TemplateGroup* group = main->groups.AddNew();
            ParagraphEdit(group->format).SetIncludedValue(1);
            // Three items in each of two groups give the cases distinct places to put a
            // definition, so the expected indexes cannot be mixed up.
            for (int i = 0; i < 3; ++i) {
                ParagraphEdit(*group->items.AddNew()).SetIncludedValue(1);
            }
        }
        TemplatePart* closing = text.parts.AddNew();
        ParagraphEdit(closing->format).SetIncludedValue(1);
    };
    // A place is packed into two 16-bit halves. For the main part the low half is the group and
    // the high half the item, so item 2 of group 0 is (2 << 16) | 0. The value 777 stands where
    // there is no such index: 0x0309 is 777, so the title has it in both halves, while the closing
    // part has it low and its part index 2 high.
    constexpr std::uint32_t kTitle = 0x03090309u;
    constexpr std::uint32_t kClosing = (2u << 16) | 777u;
    struct Case {
        const char* what;
        std::function<void(TemplateTree&)> change;
        int type;
        int recordId;
        std::optional<std::uint32_t> expected;
    } cases[] = {
        {"only the title", [](TemplateTree&) {}, 3, 0, kTitle},
        {"an item, blanks and case ignored",
         [](TemplateTree& t) {
             ParagraphEdit(*t.GetAt(1)->GetAt(0)->GetAt(2)).SetText("{ GRAND TOTAL= 2 }");
         },
         3, 0, (2u << 16) | 0u},
        {"the last item wins",
         [](TemplateTree& t) {
             // Both groups define the variable. Item 1 of group 1 comes later than item 2 of group
             // 0, so the group order counts before the item index.
             ParagraphEdit(*t.GetAt(1)->GetAt(0)->GetAt(2)).SetText("{grandtotal=2}");
             ParagraphEdit(*t.GetAt(1)->GetAt(1)->GetAt(1)).SetText("{grandtotal=3}");
         },
         3, 0, (1u << 16) | 1u},
        {"a group's own text before its items",
         [](TemplateTree& t) {
             // The group's own text wins although item 2 of the same group defines the variable
             // too, so the high half of the result is 777 and not an item index.
             VariableEdit(*t.GetAt(1)->GetAt(1)).SetValue("{grandtotal=4}");
             ParagraphEdit(*t.GetAt(1)->GetAt(1)->GetAt(2)).SetText("{grandtotal=3}");
         },
         3, 0, (777u << 16) | 1u},
        {"a switched-off item is passed over",
         [](TemplateTree& t) {
             TemplateItem* item = t.GetAt(1)->GetAt(1)->GetAt(1);
             ParagraphEdit(*item).SetText("{grandtotal=3}");
             ParagraphEdit(*item).SetIncludedValue(0);
         },
         3, 0, kTitle},
        {"a later part before the main part",
         [](TemplateTree& t) {
             // Fixes the order of the search: the closing part is preferred to the main part, and
             // the title comes after both.
             ParagraphEdit(*t.GetAt(1)->GetAt(0)->GetAt(0)).SetText("{grandtotal=3}");
             ParagraphEdit(t.GetAt(2)->format).SetText("{grandtotal=5}");
         },
         3, 0, kClosing},
        {"the main part only for a plain document template",
         [](TemplateTree& t) {
             ParagraphEdit(*t.GetAt(1)->GetAt(0)->GetAt(0)).SetText("{grandtotal=3}");
         },
         2, 0, kTitle},
        {"nor while a register record is shown",
         [](TemplateTree& t) {
             ParagraphEdit(*t.GetAt(1)->GetAt(0)->GetAt(0)).SetText("{grandtotal=3}");
         },
         3, 7, kTitle},
        {"nowhere", [](TemplateTree& t) { ParagraphEdit(t.GetAt(0)->format).SetIncludedValue(0); },
         3, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        TemplateTree text;
        // The cases change the text, so each starts from a fresh one.
        makeText(text);
        c.change(text);
        // The main part is searched with type 3 and record id 0. With type 2, or with record id 7,
        // its definition is passed over and the title is found instead.
        EXPECT_EQ(FindComputationDefinition(text, "grand total", static_cast<TemplateType>(c.type),
                                            c.recordId),
                  c.expected)
            << c.what;
    }
}

TEST(VariablePicker, FieldTextIsInsertedWithoutMarksAndInsideAnOpenCommand)
{
    // The text in front of the insertion point decides about the braces. "Sum {IF " has a brace
    // still open, so the field goes in without its own; in "{{x} " two are opened and one closed,
    // which also counts as open, while closed pairs change nothing. A # is removed with the digit
    // after it, or alone if no digit follows: "{#2Am#ount#3}" becomes "{Amount}".
    struct Case {
        const char* field;
        const char* before;
        const char* expected;
    } cases[] = {
        {"{Amount}", "", "{Amount}"},
        {"{in words: Amount}", "Paid {a} and {b} ", "{in words: Amount}"},
        {"{in words: Amount}", "Sum {IF ", "in words: Amount"},
        {"{Amount}", "{{x} ", "Amount"},
        {"{Amount#1}", "", "{Amount}"},
        {"{#2Am#ount#3}", "", "{Amount}"},
        {"", "{IF ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldTextForInsertion(c.field, c.before), c.expected) << c.field << c.before;
    }
}

// A case goes in front of the modification; Russian words without a case are nominative.
TEST(VariablePicker, FieldTextsWithAGrammaticalCase)
{
    // "In Russian Words" and "In Words" both write "in words:", so the case in front is what tells
    // them apart. With no case, or with "As Is", the Russian form therefore gets "nominative:",
    // and a chosen case takes its place. An unknown case adds nothing.
    struct Case {
        const char* modification;
        const char* grammaticalCase;
        const char* expected;
    } cases[] = {
        {"As Is", "Genitive", "{genitive: amount}"},
        {"", "Prepositional", "{prepositional: amount}"},
        {"In Words", "Dative", "{dative: in words: amount}"},
        {"In Russian Words", "", "{nominative: in words: amount}"},
        {"In Russian Words", "As Is", "{nominative: in words: amount}"},
        {"In Russian Words", "Instrumental", "{instrumental: in words: amount}"},
        {"Currency in Russian Words", "", "{nominative: currency in words: amount}"},
        {"Currency in Russian Words", "Accusative", "{accusative: currency in words: amount}"},
        {"Long Form", "Genitive", "{genitive: long: amount}"},
        {"In Words", "", "{in words: amount}"},
        {"", "Unknown", "{amount}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildFieldText(BuildFieldPrefix(c.modification, c.grammaticalCase), "amount"),
                  c.expected)
            << c.modification << " " << c.grammaticalCase;
    }
    const auto entries = GrammaticalCaseEntries();
    // "As Is" and the six cases; the count is fixed so that a new entry also needs a prefix that
    // the loop below can find.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0], "As Is");
    EXPECT_TRUE(GetCasePrefix(entries[0]).empty());
    for (size_t i = 1; i < entries.size(); ++i) {
        EXPECT_FALSE(GetCasePrefix(entries[i]).empty()) << entries[i];
    }
}

// What the fields the picker writes print: the interpreter reads each one back as the form
// it names.
TEST(VariablePicker, WrittenFieldsPrintTheChosenForm)
{
    // Supplies the values by name, so the fields are expanded without a template document.
    varek::testing::FakeHost host;
    host.AddVariable("amount", "1500");
    host.AddVariable(wxString::FromUTF8("фио"), wxString::FromUTF8("Иванов Иван Иванович"));
    host.AddVariable(wxString::FromUTF8("должность"), wxString::FromUTF8("генеральный директор"));
    struct Case {
        const char* name;
        const char* modification;
        const char* grammaticalCase;
        const char* printed;
    } cases[] = {
        {"amount", "In Russian Words", "", "одна тысяча пятьсот"},
        {"amount", "In Russian Words", "Genitive", "одной тысячи пятисот"},
        {"amount", "In Words", "Genitive", "одной тысячи пятисот"},
        {"amount", "As Is", "Dative", "одной тысяче пятистам"},
        {"amount", "In Russian Words", "Instrumental", "одной тысячей пятьюстами"},
        {"amount", "In Words", "", "one thousand five hundred"},
        {"фио", "", "Genitive", "Иванова Ивана Ивановича"},
        {"фио", "", "Dative", "Иванову Ивану Ивановичу"},
        {"фио", "", "Prepositional", "Иванове Иване Ивановиче"},
        {"должность", "", "Instrumental", "генеральным директором"},
    };
    // "In Words" with the genitive prints the same Russian words as "In Russian Words" with it,
    // whereas "In Words" without a case prints English.
    for (const Case& c : cases) {
        // The field is written by the picker's functions and read by the interpreter. A prefix
        // renamed on one side only would show here, although the tests of the texts alone could
        // still pass.
        const wxString field = BuildFieldText(BuildFieldPrefix(c.modification, c.grammaticalCase),
                                              wxString::FromUTF8(c.name));
        // A new interpreter for each field, so nothing from one expansion can affect the next.
        TemplateInterpreter parser(&host);
        // Expanded text may carry markup, so it is cleaned as for the preview before the words are
        // compared.
        EXPECT_EQ(CleanPreviewText(parser.ExpandText(field)), wxString::FromUTF8(c.printed))
            << field;
    }
}
