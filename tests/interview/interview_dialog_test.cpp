// Tests of the interview without windows: kinds, conditions, layout, nested interviews and
// Define.
#include "interview/interview_dialog.h"

#include <optional>

#include <gtest/gtest.h>

#include "core/define_editor.h"
#include "core/dialog_metrics.h"
#include "core/interview_view.h"
#include "core/services.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "servicedb/service_database.h"
#include "tests/interview/engine_fixture.h"
#include "tests/interview/interview_fixture.h"
#include "tests/support/fake_services.h"

namespace varek {
namespace {

using testing::AddInterviewVariable;
using testing::AddOption;
using testing::AddPage;
using testing::DatabaseFolder;
using testing::ItemsOf;
using testing::OptionsOf;
using testing::ScriptedRunner;
using testing::TestPage;

constexpr int M4 = 24; // the one-line height of the normal metrics

class InterviewTest : public ::testing::Test {
protected:
    RecordingMessageSink sink;
};

TEST_F(InterviewTest, KindsFollowTheCodeAndTheUserTables)
{
    DatabaseFolder folder;
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "Page");
    AddInterviewVariable(page, VariableKind::Record, "Client2");
    AddInterviewVariable(page, VariableKind::Nested, "Supplier");
    // 11 is no kind a variable can have: the interview takes the stored code as a text.
    AddInterviewVariable(page, static_cast<VariableKind>(11), "Odd");
    AddInterviewVariable(page, VariableKind::RadioButtons, "Choice");
    {
        TemplateDocument doc;
        doc.ReopenDatabase();
        ASSERT_NE(doc.GetDatabase(), nullptr);
        InterviewDialog dlg(&doc, {}, tree, PageIndex{}, {});
        EXPECT_EQ(dlg.GetItemType(ItemIndex{0}), VariableKind::Record);
        EXPECT_EQ(dlg.GetItemType(ItemIndex{1}), VariableKind::Nested);
        EXPECT_EQ(dlg.GetItemType(ItemIndex{2}), VariableKind::Text);
        EXPECT_EQ(dlg.GetItemType(ItemIndex{3}), VariableKind::RadioButtons);
        EXPECT_EQ(dlg.GetItemType(ItemIndex{9}), VariableKind::Text); // out of range
        EXPECT_EQ(dlg.GetOptionCount(ItemIndex{9}), 1);
        EXPECT_EQ(dlg.GetItemHeight(ItemIndex{9}), 14);
    }
    InterviewDialog withoutDatabase(nullptr, {}, tree, PageIndex{}, {});
    EXPECT_EQ(withoutDatabase.GetItemType(ItemIndex{0}), VariableKind::Nested);
}

// A keystroke evaluates the conditions that name the changed variable and, one level on, those
// naming a variable it hid; the others are left alone, however many there are.
TEST_F(InterviewTest, AChangeEvaluatesOnlyTheConditionsNamingIt)
{
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "Page");
    AddInterviewVariable(page, VariableKind::Text, "Sum", "0");
    AddInterviewVariable(page, VariableKind::Text, "Note", "", "Sum > 10");
    AddInterviewVariable(page, VariableKind::Text, "Remark", "", "Note = \"x\"");
    TemplateGroup* extras = AddInterviewVariable(page, VariableKind::CheckBoxes, "Extras");
    AddOption(extras, "Gift", false, "Sum < 100");
    AddOption(extras, "Card", false, "Other = 1");
    for (int i = 0; i < 40; ++i) {
        AddInterviewVariable(page, VariableKind::Text, wxString::Format("Other%d", i), "",
                             wxString::Format("Other%d = 1", i + 1));
    }
    struct Case {
        const char* name;
        const char* value;
        int evaluated;
        int changed;
    };
    const Case cases[] = {
        {"Sum", "5", 2, 0},    // Note, Gift
        {"Sum", "20", 3, 1},   // Note hides: then Remark, once more
        {"Other7", "1", 2, 1}, // Other6 hides: then Other5, once more
        {"Nothing", "", 0, 0},
    };
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < page->groups.GetSize(); ++i) {
            if (dlg.GetItemName(ItemIndex{i}) == c.name) {
                VariableEdit(*dlg.GetTemplateTree().GetAt(0)->GetAt(i)).SetValue(c.value);
            }
        }
        EXPECT_EQ(dlg.UpdateHiddenItems(c.name), c.changed);
        EXPECT_EQ(dlg.LastEvaluationCount(), c.evaluated);
    }
}

TEST_F(InterviewTest, OptionsMakeTheValue)
{
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "Page");
    TemplateGroup* boxes = AddInterviewVariable(page, VariableKind::CheckBoxes, "Boxes");
    for (const char* t : {"A", "B", "C"}) {
        AddOption(boxes, t);
    }
    TemplateGroup* single = AddInterviewVariable(page, VariableKind::CheckBoxes, "Single");
    AddOption(single, "");
    TemplateGroup* radio = AddInterviewVariable(page, VariableKind::RadioButtons, "Radio", "X");
    AddOption(radio, "X", true);
    AddOption(radio, "Y");
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    TemplateTree& w = dlg.GetTemplateTree();
    auto value = [&](int i) { return VariableView(*w.GetAt(0)->GetAt(i)).Value(); };

    dlg.OnCheckOptionClicked(ItemIndex{0}, OptionIndex{2});
    dlg.OnCheckOptionClicked(ItemIndex{0}, OptionIndex{1});
    EXPECT_EQ(value(0), "B C");
    dlg.OnCheckOptionClicked(ItemIndex{0}, OptionIndex{2});
    EXPECT_EQ(value(0), "B");
    dlg.OnCheckOptionClicked(ItemIndex{1}, OptionIndex{0});
    EXPECT_EQ(value(1), "on");
    dlg.OnCheckOptionClicked(ItemIndex{1}, OptionIndex{0});
    EXPECT_EQ(value(1), "");
    dlg.OnRadioOptionClicked(ItemIndex{2}, OptionIndex{1});
    EXPECT_EQ(value(2), "Y");
    EXPECT_FALSE(dlg.IsOptionChecked(ItemIndex{2}, OptionIndex{0}));
    EXPECT_TRUE(dlg.IsOptionChecked(ItemIndex{2}, OptionIndex{1}));
    EXPECT_EQ(dlg.GetItemLines(ItemIndex{0}), 3);
    // The given tree is a copy's source only.
    EXPECT_EQ(VariableView(*tree.GetAt(0)->GetAt(0)).Value(), "");
}

TEST_F(InterviewTest, ConditionsNamingAChangedValueAreEvaluatedAgain)
{
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "Page");
    AddInterviewVariable(page, VariableKind::Number, "Sum", "0");
    AddInterviewVariable(page, VariableKind::Number, "Summary", "5");
    AddInterviewVariable(page, VariableKind::Text, "Big", "kept", "Summary > 1");
    AddInterviewVariable(page, VariableKind::Text, "ClientName", "");
    AddInterviewVariable(page, VariableKind::Text, "ForX", "", "Client Name = \"x\"");
    TemplateGroup* choice = AddInterviewVariable(page, VariableKind::CheckBoxes, "Extras");
    AddOption(choice, "Gift", false, "Sum > 10");
    TemplatePart* other = AddPage(tree, "Other");
    AddInterviewVariable(other, VariableKind::Text, "Elsewhere", "", "Sum > 10");

    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    TemplateTree& w = dlg.GetTemplateTree();
    auto hidden = [&](int p, int i) { return VariableView(*w.GetAt(p)->GetAt(i)).HiddenFlag(); };
    dlg.Layout();
    const int tallHeight = dlg.Geometry().height;
    const int topOfClientName = dlg.GetItemTop(ItemIndex{3});

    // Layout alone evaluates nothing; building the page does.
    EXPECT_EQ(hidden(0, 2), 0);
    // "Summary > 1" holds the key SUM: it is evaluated when Sum changes, and Big hides.
    dlg.SetItemValue(ItemIndex{0}, "20");
    EXPECT_EQ(hidden(0, 2), 1);
    EXPECT_EQ(VariableView(*w.GetAt(0)->GetAt(2)).Value(), "kept");
    // The option's show condition now holds; the other page's flag follows too.
    EXPECT_FALSE(dlg.IsOptionHidden(ItemIndex{5}, OptionIndex{0}));
    EXPECT_EQ(hidden(1, 0), 1);
    // The hidden variable takes no room: the next one moves up into its place.
    EXPECT_EQ(dlg.GetItemTop(ItemIndex{3}), topOfClientName - (M4 + 1));
    EXPECT_EQ(dlg.Geometry().height, tallHeight - (M4 + 1));

    dlg.SetItemValue(ItemIndex{0}, "3");
    EXPECT_TRUE(dlg.IsOptionHidden(ItemIndex{5}, OptionIndex{0}));
    EXPECT_EQ(hidden(1, 0), 0);

    // "Client Name" written with a space follows ClientName.
    dlg.SetItemValue(ItemIndex{3}, "x");
    EXPECT_EQ(hidden(0, 4), 1);
    dlg.SetItemValue(ItemIndex{3}, "y");
    EXPECT_EQ(hidden(0, 4), 0);
    EXPECT_EQ(dlg.UpdateHiddenItems("Nothing"), 0);
}

TEST_F(InterviewTest, EveryConditionIsEvaluatedWhenAPageIsBuilt)
{
    // Stored flags that disagree with the conditions: the page built shows what the answers
    // call for, on the first page and on a page reached later.
    struct Case {
        const char* name;
        const char* condition;
        std::int16_t stored;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"Сумма скидки", "NOT Скидка", 0, 1},
        {"Причина", "Скидка", 1, 0},
        {"Без условия", "", 1, 0},
        {"Всегда", "Сумма > 10", 0, 1},
    };
    TemplateTree tree;
    for (const char* pageName : {"One", "Two"}) {
        TemplatePart* page = AddPage(tree, pageName);
        if (tree.GetCount() == 1) {
            AddOption(AddInterviewVariable(page, VariableKind::CheckBoxes, "Скидка"), "");
            AddInterviewVariable(page, VariableKind::Number, "Сумма", "20");
        }
        for (const Case& c : cases) {
            VariableEdit(*AddInterviewVariable(page, VariableKind::Text, c.name, "", c.condition))
                .SetHiddenFlag(c.stored);
        }
        TemplateGroup* options = AddInterviewVariable(page, VariableKind::CheckBoxes, "Extras");
        OptionEdit(*AddOption(options, "Gift", false, "Скидка")).SetHiddenFlag(0);
        OptionEdit(*AddOption(options, "Card", false, "")).SetHiddenFlag(1);
    }
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    std::vector<std::vector<int>> seen;
    auto look = [&](int first, int nextId) {
        return [&seen, first, nextId](DialogEngine& e, TestPage&) {
            std::vector<int> flags;
            for (int i = first; i < first + 4; ++i) {
                flags.push_back(ItemsOf(e).IsItemHidden(ItemIndex{i}));
            }
            flags.push_back(OptionsOf(e).IsOptionHidden(ItemIndex{first + 4}, OptionIndex{0}));
            flags.push_back(OptionsOf(e).IsOptionHidden(ItemIndex{first + 4}, OptionIndex{1}));
            seen.push_back(flags);
            e.OnCommand(nextId, ControlEvent::Clicked);
        };
    };
    ScriptedRunner runner({look(2, kIdNext), look(0, kIdOk)});
    dlg.RunPages(runner);
    std::vector<int> expected;
    for (const Case& c : cases) {
        expected.push_back(c.expected);
    }
    expected.push_back(1); // Gift: its show condition is false
    expected.push_back(0); // Card: no condition, shown
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], expected);
    EXPECT_EQ(seen[1], expected);
}

// A stored flag of 2 (only a hand-made file holds one) reads as shown and as checked; the
// conditions write a hidden flag back as 1 or 0 and count the 2 as a change.
TEST_F(InterviewTest, AStoredTwoIsShownCheckedAndWrittenBackAsZero)
{
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "Page");
    AddInterviewVariable(page, VariableKind::Number, "Сумма", "5");
    VariableEdit(*AddInterviewVariable(page, VariableKind::Text, "Plain")).SetHiddenFlag(2);
    TemplateGroup* options = AddInterviewVariable(page, VariableKind::CheckBoxes, "Extras");
    TemplateItem* card = AddOption(options, "Card");
    OptionEdit(*card).SetHiddenFlag(2);
    OptionEdit(*card).SetCheckedFlag(2);
    VariableEdit(*AddInterviewVariable(page, VariableKind::Text, "Big", "", "Сумма > 10"))
        .SetHiddenFlag(2);
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    EXPECT_FALSE(dlg.IsItemHidden(ItemIndex{1}));
    EXPECT_FALSE(dlg.IsOptionHidden(ItemIndex{2}, OptionIndex{0}));
    EXPECT_TRUE(dlg.IsOptionChecked(ItemIndex{2}, OptionIndex{0}));
    EXPECT_FALSE(dlg.IsItemHidden(ItemIndex{3}));

    EXPECT_EQ(dlg.UpdateHiddenItems("Сумма"), 1);
    EXPECT_EQ(VariableView(*dlg.Variable(ItemIndex{3})).HiddenFlag(), 0);
    // No condition names Сумма there.
    EXPECT_EQ(VariableView(*dlg.Variable(ItemIndex{1})).HiddenFlag(), 2);

    EXPECT_EQ(dlg.EvaluatePageConditions(), 2);
    EXPECT_EQ(VariableView(*dlg.Variable(ItemIndex{1})).HiddenFlag(), 0);
    EXPECT_EQ(OptionView(*dlg.Option(ItemIndex{2}, OptionIndex{0})).HiddenFlag(), 0);
    EXPECT_EQ(OptionView(*dlg.Option(ItemIndex{2}, OptionIndex{0})).CheckedFlag(), 2);
    EXPECT_EQ(dlg.EvaluatePageConditions(), 0);
}

TEST_F(InterviewTest, LabelColumnFitsTheLongestPromptUpToAShareOfTheScreen)
{
    // 7 pixels a letter; a label is 18 narrower than its column, and 4 spare.
    struct Case {
        const char* prompt;
        int screen;
        int expectedLabel;
    };
    const Case cases[] = {
        {"Short", 1280, 150},                                    // fits: nothing changes
        {"Фамилия, имя, отчество клиента", 1280, 232},           // 30 letters: 210 + 22
        {"Сумма договора прописью с копейками и НДС", 400, 160}, // capped at 40% of 400
    };
    for (const Case& c : cases) {
        TemplateTree tree;
        TemplatePart* page = AddPage(tree, "Page", 400, 150);
        VariableEdit(*AddInterviewVariable(page, VariableKind::Text, "Name"))
            .SetPrompt(wxString::FromUTF8(c.prompt));
        TemplateGroup* notes = AddInterviewVariable(page, VariableKind::Text, "Notes");
        VariableEdit(*notes).SetPrompt(wxString('x', 200)); // several lines: wraps, not measured
        VariableEdit(*notes).SetLines(3);
        InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
        ScriptedRunner runner(
            {[](DialogEngine& e, TestPage&) { e.OnCommand(kIdOk, ControlEvent::Clicked); }});
        runner.charWidth = 7;
        runner.screenWidth = c.screen;
        dlg.RunPages(runner);
        const TemplatePart* stored = dlg.GetTemplateTree().GetAt(0);
        EXPECT_EQ(InterviewPageView(*stored).LabelWidth(), c.expectedLabel) << c.prompt;
        // The value column keeps its width: the page grows with the labels.
        EXPECT_EQ(InterviewPageView(*stored).Width(), 400 + c.expectedLabel - 150) << c.prompt;
        EXPECT_EQ(dlg.Geometry().labelWidth, c.expectedLabel) << c.prompt;
    }
}

TEST_F(InterviewTest, PageFormInTemplateUnits)
{
    DatabaseFolder folder;
    TemplateDocument doc;
    doc.ReopenDatabase();
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "Client data", 300, 120);
    AddInterviewVariable(page, VariableKind::Text, "Name");
    VariableEdit(*AddInterviewVariable(page, VariableKind::Text, "Notes")).SetLines(3);
    AddInterviewVariable(page, VariableKind::Record, "Client");
    TemplateGroup* boxes = AddInterviewVariable(page, VariableKind::CheckBoxes, "Boxes");
    for (const char* t : {"A", "B", "C"}) {
        AddOption(boxes, t);
    }
    AddInterviewVariable(page, VariableKind::Separator, "Separator");
    AddInterviewVariable(page, VariableKind::Date, "When");
    AddPage(tree, "Second");

    InterviewDialog dlg(&doc, {}, tree, PageIndex{}, {});
    dlg.PrepareHeader();
    EXPECT_EQ(dlg.Heading().title, "Client data");
    EXPECT_EQ(dlg.Heading().groupCaption, "1 of 2");
    EXPECT_TRUE(dlg.Heading().hasGroupCaption);
    EXPECT_EQ(dlg.Geometry().width, 300);
    EXPECT_EQ(dlg.Geometry().labelWidth, 120);
    const std::vector<int> tops{20, 45, 97, 123, 185, 210};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dlg.GetItemTop(ItemIndex{i}), tops[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(dlg.Geometry().height, 235 + 85);
    // 2 + 3 + 3 + 5 + (3 + 1) + 2 + 4, OK, Next and Previous.
    EXPECT_EQ(dlg.Heading().controlCount, 2 + 3 + 3 + 5 + 4 + 2 + 4 + 1 + 2);

    TemplateTree empty;
    InterviewDialog none(nullptr, {}, empty, PageIndex{}, {});
    none.PrepareHeader();
    EXPECT_EQ(none.Heading().title, "Dialog");
    EXPECT_EQ(none.Heading().itemCount, 0);
    EXPECT_EQ(none.Heading().controlCount, 4);
}

TEST_F(InterviewTest, PixelLayoutMeasuresOptionsAndSeparators)
{
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "Page", 400, 150);
    AddInterviewVariable(page, VariableKind::Text, "Name");
    TemplateGroup* boxes = AddInterviewVariable(page, VariableKind::RadioButtons, "Radio");
    AddOption(boxes, "A");
    OptionEdit(*AddOption(boxes, "B", false)).SetHiddenFlag(1); // hidden option
    AddInterviewVariable(page, VariableKind::Separator, "Caption");
    AddInterviewVariable(page, VariableKind::List, "City");
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    TestPage window; // measures every text 16 high
    dlg.AttachPage(&window);
    dlg.Layout();
    // Name 20; Radio: 45 + 3 = 48, one row of 16, + 4; separator + 6 at 74, 16 high, + 4.
    EXPECT_EQ(dlg.GetItemTop(ItemIndex{0}), 20);
    EXPECT_EQ(dlg.GetItemTop(ItemIndex{1}), 48);
    EXPECT_EQ(dlg.GetOptionHeight(ItemIndex{1}, OptionIndex{0}), 16);
    EXPECT_EQ(dlg.GetItemTop(ItemIndex{2}), 74);
    EXPECT_EQ(dlg.GetItemHeight(ItemIndex{2}), 16);
    EXPECT_EQ(dlg.GetItemTop(ItemIndex{3}), 94);
    EXPECT_EQ(dlg.Geometry().height, 94 + M4 + 1 + 4 * M4);
    EXPECT_EQ(dlg.Geometry().buttonsTop, dlg.Geometry().height - 3 * M4 - 4);
    EXPECT_EQ(dlg.Geometry().groupBoxHeight, dlg.Geometry().height - 4 * M4 + 7);
    dlg.AttachPage(nullptr);

    // The measured heights the layout maps, and those it keeps.
    const std::vector<std::tuple<int, bool, int, int>> heights{
        {0, false, 16, 0},   {32, false, 30, 30}, {48, false, 42, 44}, {138, false, 122, 138},
        {17, false, 17, 17}, {40, true, 34, 36},  {100, true, 82, 68}, {180, true, 132, 180}};
    for (const auto& [measured, large, option, separator] : heights) {
        EXPECT_EQ(InterviewDialog::OptionRowHeight(measured, large), option) << measured;
        EXPECT_EQ(InterviewDialog::SeparatorHeight(measured, large), separator) << measured;
    }
}

TEST_F(InterviewTest, MinimumPageWidths)
{
    struct Case {
        int pages;
        int viewMode;
        double width;
        int expected;
    };
    const Case cases[] = {
        {1, 0, 120, 185}, {1, 1, 120, 280}, {2, 1, 120, 455}, {2, 0, 120, 120}, {1, 0, 600, 600}};
    for (const Case& c : cases) {
        TemplateDocument doc;
        doc.viewMode = static_cast<ViewMode>(c.viewMode);
        TemplateTree tree;
        for (int p = 0; p < c.pages; ++p) {
            AddInterviewVariable(AddPage(tree, "P", c.width), VariableKind::Text, "A");
        }
        InterviewDialog dlg(&doc, {}, tree, PageIndex{}, {});
        dlg.Layout();
        EXPECT_EQ(dlg.Geometry().width, c.expected) << c.pages << " " << c.viewMode;
        EXPECT_EQ(InterviewPageView(*dlg.GetTemplateTree().GetAt(0)).Width(), c.expected);
    }
}

TEST_F(InterviewTest, ThreePagesRunAndOkGivesTheAnswers)
{
    TemplateTree tree;
    for (const char* name : {"One", "Two", "Three"}) {
        AddInterviewVariable(AddPage(tree, name), VariableKind::Text, name);
    }
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    auto type = [](int id) {
        return [id](DialogEngine& e, TestPage& page) {
            page.texts[ValueId(ItemIndex{0})] = "answer " + e.Heading().title;
            e.OnCommand(ValueId(ItemIndex{0}), ControlEvent::Changed);
            e.OnCommand(id, ControlEvent::Clicked);
        };
    };
    ScriptedRunner runner({type(kIdNext), type(kIdNext), type(kIdOk)});
    const DialogOutcome dlgOutcome = dlg.RunPages(runner);
    EXPECT_TRUE(dlgOutcome.accepted);
    EXPECT_EQ(runner.pagesShown, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(runner.disabledSeen[0].count(kIdPrevious));
    EXPECT_TRUE(runner.disabledSeen[2].count(kIdNext));
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(VariableView(*dlg.GetTemplateTree().GetAt(p)->GetAt(0)).Value(),
                  "answer " + InterviewPageView(*tree.GetAt(p)).Name());
    }
}

TEST_F(InterviewTest, NestedInterviewCopiesBackOnOkOnly)
{
    TemplateTree tree;
    TemplateGroup* address =
        AddInterviewVariable(AddPage(tree, "Main"), VariableKind::Nested, "Address", "old street");
    TemplatePart* inner = AddPage(address->nested, "Address");
    AddInterviewVariable(inner, VariableKind::Text, "Street", "old street");
    AddInterviewVariable(inner, VariableKind::Text, "Town", "Lyon");

    for (const bool accept : {true, false}) {
        InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
        ScriptedRunner runner({[accept](DialogEngine& e, TestPage& page) {
            EXPECT_EQ(dynamic_cast<InterviewDialog&>(e).OwnerName(), "Address");
            page.texts[ValueId(ItemIndex{0})] = "new street";
            e.OnCommand(ValueId(ItemIndex{0}), ControlEvent::Changed);
            e.OnCommand(accept ? kIdOk : kIdCancel, ControlEvent::Clicked);
        }});
        dlg.nestedRunner = &runner;
        TestPage outer;
        outer.texts[ValueId(ItemIndex{0})] = "typed";
        dlg.AttachPage(&outer);
        const wxString answer = dlg.EditNestedDialog(ItemIndex{0});
        dlg.AttachPage(nullptr);
        const TemplateGroup* street =
            dlg.GetTemplateTree().GetAt(0)->GetAt(0)->nested.GetAt(0)->GetAt(0);
        EXPECT_EQ(answer, accept ? "new street" : "typed");
        EXPECT_EQ(VariableView(*street).Value(), accept ? "new street" : "old street");
        EXPECT_FALSE(dlg.IsNestedOpen());
    }
    // The value of a nested interview is mirrored into its first variable.
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    dlg.OnNestedItemChanged(ItemIndex{0}, "Main road");
    EXPECT_EQ(
        VariableView(*dlg.GetTemplateTree().GetAt(0)->GetAt(0)->nested.GetAt(0)->GetAt(0)).Value(),
        "Main road");
}

// A record list that answers with one record; messages go on to the test's sink.
struct FixedChooser : DataChoosers {
    std::optional<RecordChoice> answer;
    RecordChoiceRequest asked;
    bool Offers(DataChooser chooser) const override { return chooser == DataChooser::Record; }
    std::optional<RecordChoice> ChooseRecord(const RecordChoiceRequest& request) override
    {
        asked = request;
        return answer;
    }
};

TemplateTree ClientTemplateTree()
{
    TemplateTree tree;
    TemplateGroup* client =
        AddInterviewVariable(AddPage(tree, "Main"), VariableKind::Record, "Client2");
    VariableEdit(*client).SetPrompt("Our client");
    TemplatePart* fields = AddPage(client->nested, "Client");
    AddInterviewVariable(fields, VariableKind::Text, "id");
    AddInterviewVariable(fields, VariableKind::Text, "Name", "stale");
    AddInterviewVariable(fields, VariableKind::Text, "City", "stale");
    TemplateGroup* kind = AddInterviewVariable(fields, VariableKind::CheckBoxes, "Kind");
    for (const char* t : {"A", "B", "C"}) {
        AddOption(kind, t);
    }
    AddInterviewVariable(fields, VariableKind::Text, "Remark", "own note");
    TemplateGroup* bank = AddInterviewVariable(fields, VariableKind::Record, "Bank2");
    AddInterviewVariable(AddPage(bank->nested, "Bank"), VariableKind::Text, "Swift", "stale");
    return tree;
}

TEST_F(InterviewTest, ChoosingARecordFillsItsNestedVariables)
{
    DatabaseFolder folder;
    TemplateDocument doc;
    doc.ReopenDatabase();
    {
        auto db = folder.OpenTables();
        db->Execute("INSERT INTO MSysl (own, sat, uid, l2) VALUES ('Client', 'Bank', 12, 7)");
    }
    std::optional<ScopedServices<FixedChooser>> chooser(std::in_place);
    chooser->answer = RecordChoice{"Acme", 12};
    InterviewDialog dlg(&doc, {}, ClientTemplateTree(), PageIndex{}, {});
    EXPECT_EQ(dlg.ChooseRecord(ItemIndex{0}), "Acme");
    const RecordChoiceRequest asked = chooser->asked;
    chooser.reset();

    EXPECT_EQ(asked.tableName, "Client");
    EXPECT_EQ(asked.title, "Our client");
    const TemplateGroup* client = dlg.GetTemplateTree().GetAt(0)->GetAt(0);
    EXPECT_EQ(VariableView(*client).RecordLink(), 12);
    const TemplatePart* fields = client->nested.GetAt(0);
    EXPECT_EQ(VariableView(*fields->GetAt(0)).Value(), "Acme");
    EXPECT_EQ(VariableView(*fields->GetAt(1)).Value(), "Maria Ivanova");
    EXPECT_EQ(VariableView(*fields->GetAt(2)).Value(), "Paris");
    // The check boxes follow the loaded value "B C".
    EXPECT_EQ(OptionView(*fields->GetAt(3)->GetAt(0)).CheckedFlag(), 0);
    EXPECT_EQ(OptionView(*fields->GetAt(3)->GetAt(1)).CheckedFlag(), 1);
    EXPECT_EQ(OptionView(*fields->GetAt(3)->GetAt(2)).CheckedFlag(), 1);
    // No field of that name: kept.
    EXPECT_EQ(VariableView(*fields->GetAt(4)).Value(), "own note");
    // The linked bank through MSysl column 5.
    EXPECT_EQ(VariableView(*fields->GetAt(5)).RecordLink(), 7);
    EXPECT_EQ(VariableView(*fields->GetAt(5)).Value(), "FBXX");
    // Genders of the loaded names.
    EXPECT_EQ(VariableView(*fields->GetAt(1)).NameGender(), 1);
    EXPECT_EQ(VariableView(*fields->GetAt(2)).NameGender(), 0);

    // A record that is gone empties the nested values, but not the check boxes'.
    VariableEdit(*dlg.GetTemplateTree().GetAt(0)->GetAt(0)).SetRecordLink(99);
    dlg.OnRecordChosen(ItemIndex{0});
    EXPECT_EQ(VariableView(*fields->GetAt(1)).Value(), "");
    EXPECT_EQ(VariableView(*fields->GetAt(3)).Value(), "B C");
    EXPECT_EQ(VariableView(*fields->GetAt(5)).RecordLink(), -1);

    // Cancel in the list answers nothing.
    chooser.emplace();
    EXPECT_EQ(dlg.ChooseRecord(ItemIndex{0}), "");
}

TEST_F(InterviewTest, LinkColumns)
{
    const std::vector<std::pair<const char*, int>> cases{
        {"Bank", 3},    {"Bank0", 3},   {"Bank1", 4},   {"Bank2", 5},
        {"Bank17", 20}, {"Bank18", 23}, {"Bank30", 23}, {"Bank99999999999", 23}};
    for (const auto& [name, column] : cases) {
        EXPECT_EQ(InterviewDialog::LinkColumn(name), column) << name;
    }
}

TEST_F(InterviewTest, SavingARecordWritesFieldsAndLinks)
{
    DatabaseFolder folder;
    TemplateDocument doc;
    doc.ReopenDatabase();
    TemplateTree tree = ClientTemplateTree();
    TemplateGroup* client = tree.GetAt(0)->GetAt(0);
    VariableEdit(*client).SetRecordLink(13);
    TemplatePart* fields = client->nested.GetAt(0);
    VariableEdit(*fields->GetAt(1)).SetValue("Jane Roe");
    VariableEdit(*fields->GetAt(2)).SetValue("Oslo");
    VariableEdit(*fields->GetAt(5)).SetRecordLink(7);
    InterviewDialog dlg(&doc, {}, tree, PageIndex{}, {});
    dlg.SaveRecord(ItemIndex{0});
    auto db = folder.OpenTables();
    EXPECT_EQ(db->QueryValue("SELECT Name FROM Client WHERE uuid = 13").AsText(), "Jane Roe");
    EXPECT_EQ(db->QueryValue("SELECT City FROM Client WHERE uuid = 13").AsText(), "Oslo");
    EXPECT_EQ(db->QueryValue("SELECT City FROM Client WHERE uuid = 12").AsText(), "Paris");
    EXPECT_EQ(db->QueryValue("SELECT l2 FROM MSysl WHERE own = 'Client' AND sat = 'Bank' AND "
                             "uid = 13")
                  .AsLong(),
              7);
    // A second save updates the same row.
    dlg.WriteRecordLink("Client", "Bank2", 13, 8);
    EXPECT_EQ(db->QueryValue("SELECT COUNT(*) FROM MSysl").AsLong(), 1);
    EXPECT_EQ(dlg.ReadRecordLink("Client", "Bank2", 13), 8);
    EXPECT_EQ(dlg.ReadRecordLink("Client", "Bank18", 13), -1);
    EXPECT_EQ(dlg.ReadRecordLink("Client", "Nowhere", 13), -1);
    // Names with quotes are values, not SQL.
    EXPECT_EQ(dlg.ReadRecordLink("Client\" OR \"1\"=\"1", "Bank2", 13), -1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(InterviewTest, LinksWithoutTheLinkTableReadAsNone)
{
    DatabaseFolder folder(false);
    TemplateDocument doc;
    doc.ReopenDatabase();
    InterviewDialog dlg(&doc, {}, ClientTemplateTree(), PageIndex{}, {});
    dlg.WriteRecordLink("Client", "Bank2", 12, 7);
    EXPECT_EQ(dlg.ReadRecordLink("Client", "Bank2", 12), -1);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(InterviewTest, TypingIntoARecordVariable)
{
    DatabaseFolder folder;
    TemplateDocument doc;
    doc.ReopenDatabase();
    TemplateTree tree = ClientTemplateTree();
    VariableEdit(*tree.GetAt(0)->GetAt(0)).SetRecordLink(12);
    InterviewDialog dlg(&doc, {}, tree, PageIndex{}, {});
    dlg.OnRecordEditKillFocus(ItemIndex{0}, "Acme Ltd");
    auto db = folder.OpenTables();
    EXPECT_EQ(db->QueryValue("SELECT id FROM Client WHERE uuid = 12").AsText(), "Acme Ltd");
    const TemplateGroup* client = dlg.GetTemplateTree().GetAt(0)->GetAt(0);
    EXPECT_EQ(VariableView(*client->nested.GetAt(0)->GetAt(0)).Value(), "Acme Ltd");

    dlg.OnRecordEditKillFocus(ItemIndex{0}, "");
    EXPECT_EQ(VariableView(*client).RecordLink(), -1);
    EXPECT_EQ(VariableView(*client->nested.GetAt(0)->GetAt(1)).Value(), "");
    EXPECT_EQ(db->QueryValue("SELECT id FROM Client WHERE uuid = 12").AsText(), "Acme Ltd");

    // The clear button forgets the record and the gender but keeps the nested values.
    TemplateTree again = ClientTemplateTree();
    TemplateGroup* v = again.GetAt(0)->GetAt(0);
    VariableEdit(*v).SetRecordLink(12);
    VariableEdit(*v).SetNameGender(2);
    InterviewDialog other(&doc, {}, again, PageIndex{}, {});
    other.ClearItem(ItemIndex{0});
    const TemplateGroup* cleared = other.GetTemplateTree().GetAt(0)->GetAt(0);
    EXPECT_EQ(VariableView(*cleared).RecordLink(), -1);
    EXPECT_EQ(VariableView(*cleared).NameGender(), 0);
    EXPECT_EQ(VariableView(*cleared->nested.GetAt(0)->GetAt(1)).Value(), "stale");
}

TEST_F(InterviewTest, GenderOfNames)
{
    DatabaseFolder folder;
    TemplateTree tree;
    TemplateGroup* person =
        AddInterviewVariable(AddPage(tree, "P"), VariableKind::Nested, "Person");
    AddInterviewVariable(AddPage(person->nested, "Person"), VariableKind::Text, "Full name");
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    const std::vector<std::pair<const char*, int>> cases{
        {"Maria Ivanova", 1}, {"  Maria", 1}, {"maria", 0}, {"Al", 0},     {"Smith, John", 0},
        {"Uid Smith", 0},     {"Maria's", 0}, {"MARIA", 1}, {"Mariana", 0}};
    for (const auto& [value, gender] : cases) {
        dlg.LookUpNameGender(wxString::FromUTF8(value), ItemIndex{0});
        const TemplateGroup* v = dlg.GetTemplateTree().GetAt(0)->GetAt(0);
        EXPECT_EQ(VariableView(*v).NameGender(), gender) << value;
        EXPECT_EQ(VariableView(*v->nested.GetAt(0)->GetAt(0)).NameGender(), gender) << value;
    }
}

// A service database locked by another program: the first name looked up waits out the lock
// and tells it; later names, in this interview or the next, read no gender at once (the file
// is not tried again, even once the lock is gone), and the user was told once.
TEST_F(InterviewTest, ALockedServiceDatabaseIsToldOnceAndNotWaitedForAgain)
{
    DatabaseFolder folder;
    ForgetServiceDatabaseTroubles();
    TemplateTree tree;
    AddInterviewVariable(AddPage(tree, "P"), VariableKind::Text, "Full name");
    const auto genderAfterLookUp = [](InterviewDialog& dlg, const char* value) {
        dlg.LookUpNameGender(value, ItemIndex{0});
        return VariableView(*dlg.GetTemplateTree().GetAt(0)->GetAt(0)).NameGender();
    };
    {
        SqliteDatabase holder;
        ASSERT_TRUE(holder.Open(g_WorkFolders.GetServDbPath()));
        holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
        holder.Execute("BEGIN EXCLUSIVE"); // held as another program holds it
        holder.Execute("INSERT INTO names VALUES ('ANNA', 1)");
        InterviewDialog first(nullptr, {}, tree, PageIndex{}, {});
        EXPECT_EQ(genderAfterLookUp(first, "Maria Ivanova"), 0);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].Find("is locked by another program"), wxNOT_FOUND);
        holder.Rollback();
    }
    InterviewDialog next(nullptr, {}, tree, PageIndex{}, {});
    EXPECT_EQ(genderAfterLookUp(next, "Maria"), 0);
    EXPECT_EQ(sink.messages.size(), 1u);
    ForgetServiceDatabaseTroubles();
}

struct ScriptedEditor : InterviewDefineEditor {
    std::function<void(TemplateTree&)> edit;
    bool pageDeleted = false;
    wxString selected;
    std::optional<DefineOutcome> Edit(TemplateDocument*, const wxString& selectName,
                                      const wxString&, const TemplateTree& tree,
                                      WindowPlacement) override
    {
        selected = selectName;
        DefineOutcome outcome;
        for (const auto& page : tree.parts) {
            CopyPart(*outcome.tree.parts.AddNew(), *page);
        }
        edit(outcome.tree);
        outcome.pageDeleted = pageDeleted;
        return outcome;
    }
};

TEST_F(InterviewTest, DefineThatDeletesEveryPageEndsTheRunAccepted)
{
    TemplateDocument doc;
    doc.viewMode = ViewMode::Design;
    TemplateTree tree;
    AddInterviewVariable(AddPage(tree, "One"), VariableKind::Text, "A");
    AddInterviewVariable(AddPage(tree, "Two"), VariableKind::Text, "B");
    ScriptedEditor editor;
    editor.edit = [](TemplateTree& s) { s.parts.RemoveAll(); };
    std::optional<ScopedService<InterviewDefineEditor>> define(std::in_place, &editor);
    InterviewDialog dlg(&doc, {}, tree, PageIndex{1}, {});
    ScriptedRunner runner({[](DialogEngine& e, TestPage& page) {
        EXPECT_FALSE(page.disabled.count(kIdDefine));
        e.RememberFocus(ValueId(ItemIndex{0}));
        e.OnCommand(kIdDefine, ControlEvent::Clicked);
    }});
    const DialogOutcome dlgOutcome = dlg.RunPages(runner);
    define.reset();
    EXPECT_EQ(editor.selected, "B");
    EXPECT_TRUE(dlgOutcome.accepted);
    EXPECT_EQ(dlgOutcome.lastPage, kNoPage);
    EXPECT_EQ(dlg.GetTemplateTree().GetCount(), 0);
}

// Interview, Define, a new variable, OK, then Cancel: the answers of the run go, the new
// variable stays.
TEST_F(InterviewTest, CancelAfterDefineKeepsTheDefinitionNotTheAnswers)
{
    TemplateDocument doc;
    doc.viewMode = ViewMode::Design;
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "One");
    AddInterviewVariable(page, VariableKind::Text, "Client", "Acme");
    TemplateGroup* extras = AddInterviewVariable(page, VariableKind::CheckBoxes, "Extras");
    AddOption(extras, "Gift", true);
    AddOption(extras, "Card");
    ScriptedEditor editor;
    editor.edit = [](TemplateTree& s) {
        TemplateGroup* added = AddInterviewVariable(s.GetAt(0), VariableKind::Number, "Deposit");
        VariableEdit(*added).SetPrompt("Deposit paid");
        VariableEdit(*s.GetAt(0)->GetAt(0)).SetPrompt("Client name"); // the prompt
    };
    std::optional<ScopedService<InterviewDefineEditor>> define(std::in_place, &editor);
    InterviewDialog dlg(&doc, {}, tree, PageIndex{}, {});
    ScriptedRunner runner({[&dlg](DialogEngine& e, TestPage&) {
                               dlg.SetItemValue(ItemIndex{0}, "Typed Ltd");
                               dlg.OnCheckOptionClicked(ItemIndex{1}, OptionIndex{1});
                               e.RememberFocus(ValueId(ItemIndex{0}));
                               e.OnCommand(kIdDefine, ControlEvent::Clicked);
                           },
                           [&dlg](DialogEngine& e, TestPage&) {
                               dlg.SetItemValue(ItemIndex{2}, "500");
                               e.OnCommand(kIdCancel, ControlEvent::Clicked);
                           }});
    const DialogOutcome dlgOutcome = dlg.RunPages(runner);
    define.reset();
    EXPECT_FALSE(dlgOutcome.accepted);
    ASSERT_TRUE(dlg.DefinitionChanged());
    TemplateTree kept;
    dlg.DefinitionWithAnswersOf(tree, kept);
    ASSERT_EQ(kept.GetCount(), 1);
    ASSERT_EQ(kept.GetAt(0)->GetCount(), 3);
    const TemplateGroup* client = kept.GetAt(0)->GetAt(0);
    EXPECT_EQ(VariableView(*client).Prompt(), "Client name");
    EXPECT_EQ(VariableView(*client).Value(), "Acme");
    const TemplateGroup* keptExtras = kept.GetAt(0)->GetAt(1);
    EXPECT_EQ(OptionView(*keptExtras->GetAt(0)).CheckedFlag(), 1);
    EXPECT_EQ(OptionView(*keptExtras->GetAt(1)).CheckedFlag(), 0);
    const TemplateGroup* deposit = kept.GetAt(0)->GetAt(2);
    EXPECT_EQ(VariableView(*deposit).Name(), "Deposit");
    EXPECT_EQ(VariableView(*deposit).Value(), "");

    // Without Define, Cancel keeps nothing of the run.
    InterviewDialog plain(&doc, {}, tree, PageIndex{}, {});
    EXPECT_FALSE(plain.DefinitionChanged());
}

TEST_F(InterviewTest, DefineIsOffWithoutTheEditorAndTakesOnlyItemsOnThePage)
{
    TemplateDocument doc;
    doc.viewMode = ViewMode::Design;
    TemplateTree tree;
    AddInterviewVariable(AddPage(tree, "One"), VariableKind::Text, "A");
    InterviewDialog dlg(&doc, {}, tree, PageIndex{}, {});
    ScriptedRunner runner({[](DialogEngine& e, TestPage& page) {
        EXPECT_TRUE(page.disabled.count(kIdDefine));
        e.OnCommand(kIdCancel, ControlEvent::Clicked);
    }});
    dlg.RunPages(runner);
    EXPECT_FALSE(dlg.DefineFocusedVariable());

    const std::vector<std::pair<int, int>> focus{{ValueId(ItemIndex{0}), 0},
                                                 {ValueId(ItemIndex{49}), 49},
                                                 {ValueId(ItemIndex{50}), 0},
                                                 {ChooserId(ItemIndex{7}), 7},
                                                 {SecondButtonId(ItemIndex{3}), 3},
                                                 {ClearId(ItemIndex{49}), 49},
                                                 {OptionId(ItemIndex{4}, OptionIndex{2}), 4},
                                                 {OptionId(ItemIndex{60}, OptionIndex{0}), 0},
                                                 {kIdOk, 0}};
    for (const auto& [id, item] : focus) {
        EXPECT_EQ(InterviewDialog::VariableOfControl(id).value, item) << id;
    }
}

TEST_F(InterviewTest, ResizingWritesTheWidthsIntoThePage)
{
    TemplateTree tree;
    AddInterviewVariable(AddPage(tree, "One", 400, 150), VariableKind::Text, "A");
    InterviewDialog dlg(nullptr, {}, tree, PageIndex{}, {});
    dlg.StoreWidths(520, 190);
    EXPECT_EQ(InterviewPageView(*dlg.GetTemplateTree().GetAt(0)).Width(), 520);
    EXPECT_EQ(InterviewPageView(*dlg.GetTemplateTree().GetAt(0)).LabelWidth(), 190);
}

} // namespace
} // namespace varek
