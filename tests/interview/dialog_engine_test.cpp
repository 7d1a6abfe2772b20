// Tests of the dialog engine driven without a display: plans, layout, runs and commands.
#include "interview/dialog_engine.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/dialog_metrics.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "platform/messages.h"
#include "tests/interview/engine_fixture.h"

using namespace varek;
using varek::testing::ItemsOf;
using varek::testing::ScriptedChoosers;
using varek::testing::ScriptedRunner;
using varek::testing::TestItem;
using varek::testing::TestOwner;
using varek::testing::TestPage;

namespace {

// The ids are sorted so that a comparison checks which controls a plan has and not the order they
// were added in.
std::vector<int> IdsOf(const DialogPlan& plan)
{
    std::vector<int> ids;
    for (const PlannedControl& c : plan.controls) {
        ids.push_back(c.id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A page of a text, a date, a record, three check boxes and a separator.
std::vector<TestItem> MixedPage()
{
    // The order matters: the tests below address these items by index, 0 for the text up to 4 for
    // the separator. Option B starts out checked.
    return {
        {VariableKind::Text, "Name", "Name", "Ann"},
        // A date that reads one way only: no note beside it takes room from its edit.
        {VariableKind::Date, "Date", "Date", "13.2.2011"},
        {VariableKind::Record, "Client", "Client", ""},
        {VariableKind::CheckBoxes, "Extras", "Extras", "", 1, {{"A"}, {"B", true}, {"C"}}},
        {VariableKind::Separator, "", "Terms"},
    };
}

TEST(DialogEngineTemplate, ControlsAndIdsOfEveryKind)
{
    struct Case {
        int pages;
        bool define;
        std::vector<int> buttons;
    };
    // Next and Previous depend on there being more than one page, and Define depends on the
    // owner's setting alone. The two choices are independent, so all four combinations are tried.
    const Case cases[] = {
        {1, false, {kIdOk, kIdCancel}},
        {2, false, {kIdOk, kIdCancel, kIdNext, kIdPrevious}},
        {2, true, {kIdOk, kIdCancel, kIdNext, kIdPrevious, kIdDefine}},
        {1, true, {kIdOk, kIdCancel, kIdDefine}},
    };
    for (const Case& c : cases) {
        TestOwner owner;
        owner.pages.assign(static_cast<size_t>(c.pages), MixedPage());
        owner.define = c.define;
        ASSERT_TRUE(owner.BuildTemplate());
        // Group box, the buttons, and per item 3 (text), 5 (date, with the note of the date
        // it is read as), 5 (record), 1 + options (check boxes), 2 (separator).
        std::vector<int> expected = {kIdGroupBox,
                                     LabelId(ItemIndex{0}),
                                     ValueId(ItemIndex{0}),
                                     ClearId(ItemIndex{0}),
                                     LabelId(ItemIndex{1}),
                                     ValueId(ItemIndex{1}),
                                     ChooserId(ItemIndex{1}),
                                     ClearId(ItemIndex{1}),
                                     DateNoteId(ItemIndex{1}),
                                     LabelId(ItemIndex{2}),
                                     ValueId(ItemIndex{2}),
                                     ChooserId(ItemIndex{2}),
                                     SecondButtonId(ItemIndex{2}),
                                     ClearId(ItemIndex{2}),
                                     LabelId(ItemIndex{3}),
                                     OptionId(ItemIndex{3}, OptionIndex{0}),
                                     OptionId(ItemIndex{3}, OptionIndex{1}),
                                     OptionId(ItemIndex{3}, OptionIndex{2}),
                                     LabelId(ItemIndex{4}),
                                     ValueId(ItemIndex{4})};
        // The buttons are added last and the list is then sorted, because IdsOf returns its ids in
        // ascending order.
        expected.insert(expected.end(), c.buttons.begin(), c.buttons.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(IdsOf(owner.GetPlan()), expected) << c.pages << " " << c.define;
        // The 1 is the group box, and the items give 3 + 5 + 5 + 4 + 2 = 19 controls. With one
        // page and no Define that makes 1 + 2 + 19 = 22.
        EXPECT_EQ(owner.GetPlan().controls.size(), 1 + c.buttons.size() + 19);
    }

    TestOwner owner;
    owner.pages = {MixedPage()};
    ASSERT_TRUE(owner.BuildTemplate());
    const DialogPlan& plan = owner.GetPlan();
    // Option ids begin at 58550 with 50 reserved per item, so item 3, option 2 is 58550 + 150 + 2.
    EXPECT_EQ(plan.Find(OptionId(ItemIndex{3}, OptionIndex{2})), plan.Find(58552 + 150));
    EXPECT_EQ(plan.Find(OptionId(ItemIndex{3}, OptionIndex{1}))->text, "B");
    // A separator shows its prompt on the value control, with a blank put in front. Its label is a
    // mere placeholder, which keeps the item's label id in use.
    EXPECT_EQ(plan.Find(ValueId(ItemIndex{4}))->type, ControlType::SeparatorLine);
    EXPECT_EQ(plan.Find(ValueId(ItemIndex{4}))->text, " Terms");
    EXPECT_EQ(plan.Find(LabelId(ItemIndex{4}))->type, ControlType::Placeholder);
    EXPECT_EQ(plan.Find(ValueId(ItemIndex{0}))->text, "Ann");
    EXPECT_EQ(plan.Find(ChooserId(ItemIndex{1}))->image, ButtonImage::Calendar);
    EXPECT_EQ(plan.Find(SecondButtonId(ItemIndex{2}))->image, ButtonImage::Form);
}

TEST(DialogEngineTemplate, RadioGroupsReadOnlyValuesAndMultiLineText)
{
    TestOwner owner;
    owner.pages = {{{VariableKind::RadioButtons, "R", "R", "", 1, {{"x"}, {"y"}}},
                    {VariableKind::Text, "Notes", "Notes", "", 3}}};
    ASSERT_TRUE(owner.BuildTemplate());
    // The first button alone starts a group; a second group start would split the set, and x and y
    // would no longer exclude each other.
    EXPECT_TRUE(owner.GetPlan().Find(OptionId(ItemIndex{0}, OptionIndex{0}))->groupStart);
    EXPECT_FALSE(owner.GetPlan().Find(OptionId(ItemIndex{0}, OptionIndex{1}))->groupStart);
    EXPECT_TRUE(owner.GetPlan().Find(ValueId(ItemIndex{1}))->multiLine);
    EXPECT_FALSE(owner.GetPlan().Find(LabelId(ItemIndex{1}))->ellipsize);

    // The owner's setting is read while the plan is built, so a change needs another
    // BuildTemplate. The three-line text then becomes a read-only field that is no longer
    // multi-line.
    owner.readOnly = true;
    ASSERT_TRUE(owner.BuildTemplate());
    EXPECT_TRUE(owner.GetPlan().Find(ValueId(ItemIndex{1}))->readOnly);
    EXPECT_FALSE(owner.GetPlan().Find(ValueId(ItemIndex{1}))->multiLine);
}

TEST(DialogEngineTemplate, TooManyItemsOrOptionsAreRefused)
{
    RecordingMessageSink sink;
    TestOwner items;
    // One item more than the 50 that a page can have. The run stops before a page is shown,
    // reports code 2 and gives one message.
    items.pages = {std::vector<TestItem>(51, TestItem{VariableKind::Text, "A", "A", ""})};
    ScriptedRunner runner({});
    const DialogOutcome itemsOutcome = items.RunPages(runner);
    EXPECT_EQ(itemsOutcome.firstCode, 2);
    EXPECT_TRUE(runner.pagesShown.empty());
    EXPECT_FALSE(itemsOutcome.accepted);
    ASSERT_EQ(sink.messages.size(), 1u);

    TestOwner options;
    TestItem many{VariableKind::CheckBoxes, "C", "C", ""};
    // Options have the same limit of 50 per item, and 50 itself still builds. The sink ends with
    // two messages: one from the items above and one from the 51 options.
    many.options.resize(51);
    options.pages = {{many}};
    EXPECT_FALSE(options.BuildTemplate());
    many.options.resize(50);
    options.pages = {{many}};
    EXPECT_TRUE(options.BuildTemplate());
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST(DialogEngineLayout, PixelPlacesOfEachKind)
{
    TestOwner owner;
    // The second page is there for its effects on the first: the Next and Previous buttons and the
    // "1 of 2" caption. With Define on as well, the row has all five buttons.
    owner.pages = {MixedPage(), {{VariableKind::Text, "B", "B", ""}}};
    owner.define = true;
    // The checks run inside a script step because the geometry belongs to the page being shown.
    ScriptedRunner runner({[](DialogEngine& engine, TestPage& page) {
        const DialogPlan& plan = engine.GetPlan();
        struct Case {
            int id;
            int x, y, w, h;
        };
        // W 500, label width 170, right reserve 4; M0 23, M1 22, M4 24.
        const Case cases[] = {
            {LabelId(ItemIndex{0}), 15, 21, 152, 24},
            {ValueId(ItemIndex{0}), 170, 20, 330 - 22 - 23 + 1 - 4, 24},
            {ClearId(ItemIndex{0}), 170 + 282 + 1, 20, 22, 24},
            {ValueId(ItemIndex{1}), 170, 50, 330 - 44 - 23 - 4, 24},
            {ChooserId(ItemIndex{1}), 170 + 259 + 1, 50, 22, 24},
            {ClearId(ItemIndex{1}), 430 + 22 + 1, 50, 22, 24},
            {ValueId(ItemIndex{2}), 170, 80, 330 - 66 - 23 - 4, 24},
            {ChooserId(ItemIndex{2}), 170 + 237 + 1, 80, 22, 24},
            {SecondButtonId(ItemIndex{2}), 408 + 22, 80, 22, 24},
            {ClearId(ItemIndex{2}), 430 + 22 + 1, 80, 22, 24},
            {OptionId(ItemIndex{3}, OptionIndex{0}), 170, 110, 330 - 23 - 6, 20},
            {OptionId(ItemIndex{3}, OptionIndex{2}), 170, 150, 301, 20},
            {ValueId(ItemIndex{4}), 10, 200, 500 - 46 + 19 - 4, 20},
            {kIdCancel, 500 - 4 - 95, engine.Geometry().buttonsTop, 82, 29},
            {kIdOk, 500 - 4 - 179, engine.Geometry().buttonsTop, 82, 29},
            {kIdNext, 500 - 4 - 272, engine.Geometry().buttonsTop, 82, 29},
            {kIdPrevious, 500 - 4 - 356, engine.Geometry().buttonsTop, 82, 29},
            {kIdDefine, 500 - 4 - 449, engine.Geometry().buttonsTop, 82, 29},
            {kIdGroupBox, 5, 2, 500 - 23 - 4, engine.Geometry().groupBoxHeight},
        };
        // For the text item, the space right of the label is 500 - 170 = 330. Taking off 22, 23
        // and 4 and adding 1 leaves an edit 282 wide, so the clear button starts at 170 + 282 + 1
        // = 453. Items are 30 apart at 20, 50, 80 and 110; the three options take 20 each, and the
        // separator comes at 200.
        for (const Case& c : cases) {
            const PlannedControl* control = plan.Find(c.id);
            // An ASSERT inside the lambda leaves just the lambda. It is needed here because the
            // lines below use the pointer.
            ASSERT_NE(control, nullptr) << c.id;
            EXPECT_EQ(control->x, c.x) << c.id;
            EXPECT_EQ(control->y, c.y) << c.id;
            EXPECT_EQ(control->width, c.w) << c.id;
            EXPECT_EQ(control->height, c.h) << c.id;
            EXPECT_TRUE(control->visible) << c.id;
        }
        EXPECT_TRUE(plan.Find(OptionId(ItemIndex{3}, OptionIndex{1}))->checked);
        EXPECT_FALSE(plan.Find(OptionId(ItemIndex{3}, OptionIndex{0}))->checked);
        EXPECT_EQ(plan.Find(kIdGroupBox)->text, "1 of 2");
        // The client area is one pixel wider than the page's width of 500; the resize test depends
        // on the same difference.
        EXPECT_EQ(plan.clientWidth, 501);
        // Define is the leftmost button, but its edge here leaves out the reserve of 4 that its x
        // position includes: 51 against 47.
        EXPECT_EQ(engine.Geometry().leftmostButtonEdge, 500 - 449);
        EXPECT_GT(page.layouts, 0);
        // Ends the page with a plain code so that the run can finish. Its outcome does not matter
        // to this test.
        page.EndPage(2);
    }});
    owner.RunPages(runner);
}

TEST(DialogEngineLayout, HiddenItemsAndOptionsShowNothing)
{
    TestOwner owner;
    // Three cases on one page: a hidden date, check boxes with the first of three hidden, and
    // check boxes with both hidden.
    owner.pages = {
        {{VariableKind::Date, "D", "D", "", 1, {}, true},
         {VariableKind::CheckBoxes, "C", "C", "", 1, {{"a", false, true}, {"b"}, {"c"}}},
         {VariableKind::CheckBoxes, "N", "N", "", 1, {{"x", false, true}, {"y", false, true}}}}};
    ScriptedRunner runner({[](DialogEngine& engine, TestPage& page) {
        const DialogPlan& plan = engine.GetPlan();
        // The controls of a hidden item stay in the plan and are marked as not visible, so looking
        // them up by id still works.
        for (int id : {LabelId(ItemIndex{0}), ValueId(ItemIndex{0}), ChooserId(ItemIndex{0}),
                       ClearId(ItemIndex{0})}) {
            EXPECT_FALSE(plan.Find(id)->visible) << id;
        }
        // A hidden option takes no room: the next one moves up to the item's top.
        EXPECT_FALSE(plan.Find(OptionId(ItemIndex{1}, OptionIndex{0}))->visible);
        // The zero height is what closes the gap: "b" starts at the item's top, and "c" follows 20
        // below it.
        EXPECT_EQ(plan.Find(OptionId(ItemIndex{1}, OptionIndex{0}))->height, 0);
        EXPECT_EQ(plan.Find(OptionId(ItemIndex{1}, OptionIndex{1}))->y,
                  ItemsOf(engine).GetItemTop(ItemIndex{1}));
        EXPECT_EQ(plan.Find(OptionId(ItemIndex{1}, OptionIndex{2}))->y,
                  ItemsOf(engine).GetItemTop(ItemIndex{1}) + 20);
        EXPECT_TRUE(plan.Find(OptionId(ItemIndex{1}, OptionIndex{2}))->visible);
        // Every option hidden: none is shown.
        EXPECT_FALSE(plan.Find(OptionId(ItemIndex{2}, OptionIndex{0}))->visible);
        EXPECT_FALSE(plan.Find(OptionId(ItemIndex{2}, OptionIndex{1}))->visible);
        page.EndPage(2);
    }});
    owner.RunPages(runner);
}

TEST(DialogEngineRun, NextThenOkAcceptsTheRunAndReturnsTheFirstCode)
{
    TestOwner owner;
    owner.pages = {{{VariableKind::Text, "A", "A", ""}},
                   {{VariableKind::Text, "B", "B", ""}},
                   {{VariableKind::Text, "C", "C", ""}}};
    // Makes a script step that presses one button. The runner uses one step for each page it
    // shows, so the number of steps must match the number of pages shown.
    auto click = [](int id) {
        return
            [id](DialogEngine& engine, TestPage&) { engine.OnCommand(id, ControlEvent::Clicked); };
    };
    ScriptedRunner runner({click(kIdNext), click(kIdNext),
                           [](DialogEngine& engine, TestPage& page) {
                               // Next on the last page does nothing.
                               engine.OnCommand(kIdNext, ControlEvent::Clicked);
                               // The page is still open after Next on the last page, so the same
                               // step can go on and press Previous.
                               EXPECT_FALSE(page.ended);
                               engine.OnCommand(kIdPrevious, ControlEvent::Clicked);
                           },
                           click(kIdOk)});
    const DialogOutcome ownerOutcome = owner.RunPages(runner);
    // The outcome keeps the code that ended the first page shown, here Next. Whether the run was
    // accepted depends on how it ended, which was OK on page 1.
    EXPECT_EQ(ownerOutcome.firstCode, kIdNext);
    EXPECT_TRUE(ownerOutcome.accepted);
    EXPECT_EQ(ownerOutcome.lastPage.value, 1);
    // Page 1 appears twice, once on the way forward and once after Previous. The disabled sets
    // below are indexed by showing and not by page number.
    EXPECT_EQ(runner.pagesShown, (std::vector<int>{0, 1, 2, 1}));
    EXPECT_TRUE(runner.disabledSeen[0].count(kIdPrevious));
    EXPECT_FALSE(runner.disabledSeen[0].count(kIdNext));
    EXPECT_TRUE(runner.disabledSeen[2].count(kIdNext));
    // A middle page can be left in both directions, so neither button is disabled there.
    EXPECT_FALSE(runner.disabledSeen[1].count(kIdNext) ||
                 runner.disabledSeen[1].count(kIdPrevious));
}

TEST(DialogEngineRun, CancelAndDefine)
{
    {
        TestOwner owner;
        owner.pages = {{{VariableKind::Text, "A", "A", ""}}};
        ScriptedRunner runner(
            {[](DialogEngine& e, TestPage&) { e.OnCommand(kIdCancel, ControlEvent::Clicked); }});
        const DialogOutcome ownerOutcome = owner.RunPages(runner);
        EXPECT_EQ(ownerOutcome.firstCode, kIdCancel);
        EXPECT_FALSE(ownerOutcome.accepted);
    }
    {
        // Define refused: the same page again; Define that leaves no page ends the run accepted.
        TestOwner owner;
        owner.pages = {{{VariableKind::Text, "A", "A", ""}}};
        owner.define = true;
        ScriptedRunner runner({[](DialogEngine& e, TestPage&) {
                                   // The focus is remembered as a control id. Pressing Define
                                   // moves it to the button, so the engine has to keep the last
                                   // field instead, and that is the id the owner receives below.
                                   e.RememberFocus(ValueId(ItemIndex{0}));
                                   e.RememberFocus(kIdDefine); // a button is not remembered
                                   e.OnCommand(kIdDefine, ControlEvent::Clicked);
                               },
                               [&owner](DialogEngine& e, TestPage&) {
                                   // The owner is changed during the run, between its two Define
                                   // presses, so the first is refused and the second is accepted.
                                   owner.defineAccepted = true;
                                   owner.defineRemovesPages = true;
                                   e.OnCommand(kIdDefine, ControlEvent::Clicked);
                               }});
        const DialogOutcome ownerOutcome = owner.RunPages(runner);
        EXPECT_EQ(ownerOutcome.firstCode, kIdDefine);
        EXPECT_EQ(runner.pagesShown, (std::vector<int>{0, 0}));
        EXPECT_TRUE(ownerOutcome.accepted);
        EXPECT_EQ(owner.calls.front(),
                  wxString::Format("DefineFocusedVariable %d", ValueId(ItemIndex{0})));
    }
}

TEST(DialogEngineCommands, ValuesChoosersAndClearButtons)
{
    // The folder that chosen pictures are stored relative to. It has to be set before the picture
    // chooser runs.
    g_WorkFolders.pictures.current = "/pics/";
    TestOwner owner;
    owner.pages = {{{VariableKind::Text, "Name", "Name", ""},
                    // A date that reads one way only: no note beside it takes room from its edit.
                    {VariableKind::Date, "Date", "Date", "13.2.2011"},
                    {VariableKind::List, "City2", "City", ""},
                    {VariableKind::Nested, "Bank", "Bank", ""},
                    {VariableKind::Record, "Client", "Client", "Old"},
                    {VariableKind::CheckBoxes, "C", "C", "", 1, {{"a"}, {"b"}}},
                    {VariableKind::RadioButtons, "R", "R", "", 1, {{"a"}, {"b"}}},
                    {VariableKind::Picture, "Logo", "Logo", ""},
                    {VariableKind::Number, "Sum", "Sum", "2+3"}}};
    ScriptedChoosers choosers;
    owner.SetChoosers(&choosers);
    owner.recordText = "Acme";
    // One step plays a whole session on one page. The order of events here is the order of the
    // expected calls further down.
    ScriptedRunner runner({[&](DialogEngine& e, TestPage& page) {
        // Typing.
        page.texts[ValueId(ItemIndex{0})] = "Ann Smith";
        e.OnCommand(ValueId(ItemIndex{0}), ControlEvent::Changed);
        // Leaving a text field starts the name and gender lookup. The value itself was already
        // stored by the change event.
        e.OnCommand(ValueId(ItemIndex{0}), ControlEvent::LostFocus);
        page.texts[ValueId(ItemIndex{3})] = "typed";
        // A change in a nested item goes to the owner's nested hook and not to SetItemValue.
        e.OnCommand(ValueId(ItemIndex{3}), ControlEvent::Changed);
        page.texts[ValueId(ItemIndex{2})] = "Paris";
        // Leaving a list field offers the typed text to the value list of its variable, City2, and
        // then runs the lookup. No change event was sent, so no value is stored at this point.
        e.OnCommand(ValueId(ItemIndex{2}), ControlEvent::LostFocus);
        // A cancelled chooser leaves the value; a chosen date replaces it.
        e.OnCommand(ChooserId(ItemIndex{1}), ControlEvent::Clicked);
        EXPECT_EQ(page.texts[ValueId(ItemIndex{1})], "13.2.2011");
        choosers.date = "5 March 2012";
        // The second try gives a date, which is stored, and the focus then goes to the edit and
        // not back to the button.
        e.OnCommand(ChooserId(ItemIndex{1}), ControlEvent::Clicked);
        EXPECT_EQ(page.focus, ValueId(ItemIndex{1}));
        choosers.listValue = "Lyon";
        e.OnCommand(ChooserId(ItemIndex{2}), ControlEvent::Clicked);
        // The number chooser is opened with the text in the field, "2+3", and the value it returns
        // replaces that text.
        choosers.number = "5";
        e.OnCommand(ChooserId(ItemIndex{8}), ControlEvent::Clicked);
        // The path is stored relative to the pictures folder and in braces: /pics/sub/a.png
        // becomes {sub/a.png}.
        choosers.picture = "/pics/sub/a.png";
        e.OnCommand(ChooserId(ItemIndex{7}), ControlEvent::Clicked);
        // Choosing a record makes three calls in order: the owner chooses, its record text Acme is
        // stored as the value, and then the owner is told. The last step can therefore count on
        // the new value.
        e.OnCommand(ChooserId(ItemIndex{4}), ControlEvent::Clicked);
        e.OnCommand(ClearId(ItemIndex{1}), ControlEvent::Clicked);
        // Clearing a record calls ClearItem before the empty value is stored; clearing the date
        // above stores just the empty value.
        e.OnCommand(ClearId(ItemIndex{4}), ControlEvent::Clicked);
        // The option id is split back into item and option, and check boxes and radio buttons each
        // have their own hook.
        e.OnCommand(OptionId(ItemIndex{5}, OptionIndex{1}), ControlEvent::Clicked);
        e.OnCommand(OptionId(ItemIndex{6}, OptionIndex{0}), ControlEvent::Clicked);
        e.OnCommand(kIdOk, ControlEvent::Clicked);
    }});
    const DialogOutcome ownerOutcome = owner.RunPages(runner);
    const std::vector<wxString> expected = {
        "SetItemValue 0 Ann Smith",
        "LookUpNameGender Ann Smith 0",
        "OnNestedItemChanged 3 typed",
        "AppendToValueList City2 Paris",
        "LookUpNameGender Paris 2",
        "SetItemValue 1 5 March 2012",
        "SetItemValue 2 Lyon",
        "SetItemValue 8 5",
        "SetItemValue 7 {sub/a.png}",
        "ChooseRecord 4",
        "SetItemValue 4 Acme",
        "OnRecordChosen 4",
        "SetItemValue 1 ",
        "ClearItem 4",
        "SetItemValue 4 ",
        "OnCheckOptionClicked 5 1",
        "OnRadioOptionClicked 6 0",
    };
    // The whole list is compared, so a call too many or in another order fails too. OK adds no
    // call of its own here.
    EXPECT_EQ(owner.calls, expected);
    // Both date requests pass the same old text because the cancelled first one changed nothing.
    // The list chooser receives the typed Paris although it had not been stored as a value.
    EXPECT_EQ(choosers.asked,
              (std::vector<wxString>{"date 13.2.2011", "date 13.2.2011", "list City2 Paris",
                                     "number 2+3", "picture /pics/"}));
    EXPECT_TRUE(ownerOutcome.accepted);
    // The folder is a global, so it is emptied for the tests that follow.
    g_WorkFolders.pictures.current.clear();
}

TEST(DialogEngineVariants, RecordEditorButtonsAndReadOnlyRecords)
{
    TestOwner owner(EngineForm::RecordEditor);
    owner.pages = {{{VariableKind::Nested, "N", "N", ""},
                    {VariableKind::Record, "R", "R", ""},
                    {VariableKind::Number, "S", "S", ""}}};
    ASSERT_TRUE(owner.BuildTemplate());
    const DialogPlan& plan = owner.GetPlan();
    // Nested and record items share one pattern in this form: the value is read-only text, with
    // two buttons beside it. The number item stays open for typing and has no second button.
    for (int i : {0, 1}) {
        EXPECT_TRUE(plan.Find(ValueId(ItemIndex{i}))->readOnly) << i;
        EXPECT_NE(plan.Find(SecondButtonId(ItemIndex{i})), nullptr) << i;
    }
    EXPECT_FALSE(plan.Find(ValueId(ItemIndex{2}))->readOnly);
    EXPECT_EQ(plan.Find(SecondButtonId(ItemIndex{2})), nullptr);
    // The group box stays in the plan but is not shown.
    EXPECT_FALSE(plan.Find(kIdGroupBox)->visible);
    EXPECT_EQ(plan.Find(ChooserId(ItemIndex{0}))->image, ButtonImage::List);
    EXPECT_EQ(plan.Find(ChooserId(ItemIndex{1}))->image, ButtonImage::Form);

    // Typing into a record item is not a value change there; OK saves the record and the form.
    struct Saver : TestOwner, RecordEditorSteps {
        // The owner passes itself as the provider of the save steps. Both steps write to the same
        // call list as the owner's other hooks, so their order can be compared.
        Saver() : TestOwner(EngineForm::RecordEditor) { UseHooksOf(*this); }
        void SaveRecord() override { calls.push_back("SaveRecord"); }
        void SaveFormDescription() override { calls.push_back("SaveFormDescription"); }
    } saver;
    saver.pages = owner.pages;
    ScriptedRunner runner({[](DialogEngine& e, TestPage& page) {
        page.texts[ValueId(ItemIndex{1})] = "x";
        e.OnCommand(ValueId(ItemIndex{1}), ControlEvent::Changed);
        e.OnCommand(ValueId(ItemIndex{1}), ControlEvent::LostFocus);
        e.OnCommand(ClearId(ItemIndex{1}), ControlEvent::Clicked);
        e.OnCommand(kIdOk, ControlEvent::Clicked);
    }});
    const DialogOutcome saverOutcome = saver.RunPages(runner);
    EXPECT_EQ(saverOutcome.firstCode, kIdOk);
    // The change and the loss of focus leave no trace. Clear calls ClearItem and then the nested
    // hook with an empty text, and OK saves the record before the form description.
    EXPECT_EQ(saver.calls, (std::vector<wxString>{"ClearItem 1", "OnNestedItemChanged 1 ",
                                                  "SaveRecord", "SaveFormDescription"}));
    EXPECT_TRUE(saverOutcome.accepted);
}

TEST(DialogEngineVariants, CardButtonsFollowTheRegisterMode)
{
    struct Case {
        bool registerMode;
        const char* text;
        bool textEnabled;
        bool deleteButton;
    };
    // In register mode the button reads Register and is disabled, and there is no Delete.
    // Otherwise it reads Text, works, and has Delete beside it.
    const Case cases[] = {{true, "Register", false, false}, {false, "Text", true, true}};
    for (const Case& c : cases) {
        TestOwner card(EngineForm::Card);
        card.registerMode = c.registerMode;
        card.pages = {{{VariableKind::Text, "No", "No", "12"},
                       {VariableKind::Date, "Date", "Date", ""},
                       {VariableKind::Nested, "N", "N", ""}}};
        ASSERT_TRUE(card.BuildTemplate());
        const DialogPlan& plan = card.GetPlan();
        EXPECT_EQ(plan.Find(kIdTextOrRegister)->text, c.text);
        EXPECT_EQ(plan.Find(kIdTextOrRegister)->enabled, c.textEnabled);
        EXPECT_EQ(plan.Find(kIdDelete) != nullptr, c.deleteButton);
        EXPECT_TRUE(plan.Find(kIdOk)->defaultButton);
        EXPECT_EQ(plan.Find(kIdNext), nullptr);
        // Items: label, edit and clear; label, edit, "..." and clear; two plain "...".
        EXPECT_EQ(plan.Find(ClearId(ItemIndex{0}))->type, ControlType::SmallButton);
        EXPECT_EQ(plan.Find(ChooserId(ItemIndex{1}))->image, ButtonImage::Calendar);
        EXPECT_EQ(plan.Find(SecondButtonId(ItemIndex{2}))->image, ButtonImage::Ellipsis);
        EXPECT_EQ(plan.Find(SecondButtonId(ItemIndex{2}))->text, "...");
        // The items give 3 + 4 + 4 = 11 controls. Delete makes the difference between 4 and 5
        // buttons, so the totals are 1 + 4 + 11 = 16 and 1 + 5 + 11 = 17.
        EXPECT_EQ(plan.controls.size(), 1 + (c.deleteButton ? 5u : 4u) + 3 + 4 + 4);
    }
}

TEST(DialogEngineVariants, CardTextDeleteAndClear)
{
    struct Card : TestOwner, CardRecord {
        // The card hands itself over for its record hooks, so the fields below decide what the
        // engine is told.
        Card() : TestOwner(EngineForm::Card) { UseHooksOf(*this); }
        int GetRecordId() override { return recordId; }
        int DeleteRecord() override { return deleteAnswer; }
        bool SaveCard() override
        {
            calls.push_back("SaveCard");
            return true;
        }
        int recordId = 0;
        int deleteAnswer = 2;
    };
    RecordingMessageSink sink;
    Card card;
    card.pages = {{{VariableKind::Text, "No", "No", "12"}}};
    // The card is captured by reference because the step changes its record id partway through.
    ScriptedRunner runner({[&](DialogEngine& e, TestPage& page) {
        // The record id is 0 at this point, so there is no text to open: the message is given and
        // the page stays.
        e.OnCommand(kIdTextOrRegister, ControlEvent::Clicked);
        EXPECT_FALSE(page.ended);
        // The delete answer 2 counts as not deleted, so the card stays open.
        e.OnCommand(kIdDelete, ControlEvent::Clicked);
        EXPECT_FALSE(page.ended);
        // Clearing empties only the edit: nothing is written before OK.
        e.OnCommand(ClearId(ItemIndex{0}), ControlEvent::Clicked);
        EXPECT_EQ(page.texts[ValueId(ItemIndex{0})], "");
        EXPECT_TRUE(card.calls.empty());
        // With a record id set, the same button now ends the page and hands the id 7 to the caller
        // in the outcome.
        card.recordId = 7;
        e.OnCommand(kIdTextOrRegister, ControlEvent::Clicked);
    }});
    const DialogOutcome cardOutcome = card.RunPages(runner);
    EXPECT_EQ(cardOutcome.firstCode, kIdTextOrRegister);
    EXPECT_EQ(cardOutcome.textRecordId, 7);
    // Leaving for the text is neither keeping nor accepting, and SaveCard has not been called.
    EXPECT_FALSE(cardOutcome.keep);
    EXPECT_FALSE(cardOutcome.accepted);
    EXPECT_EQ(sink.messages, (std::vector<wxString>{"The text was not found."}));

    // A second card shows the other way out: OK saves once and the run is accepted.
    Card ok;
    ok.pages = card.pages;
    ScriptedRunner okRunner(
        {[](DialogEngine& e, TestPage&) { e.OnCommand(kIdOk, ControlEvent::Clicked); }});
    const DialogOutcome okOutcome = ok.RunPages(okRunner);
    EXPECT_EQ(okOutcome.firstCode, kIdOk);
    EXPECT_TRUE(okOutcome.accepted);
    EXPECT_EQ(ok.calls, (std::vector<wxString>{"SaveCard"}));
}

// A date answer that names no day of the calendar keeps the page open on OK, Next and
// Previous, with a message naming the field and the value and the focus back in the field.
TEST(DialogEngineRun, AnImpossibleDateKeepsThePageOpen)
{
    // Under the Russian locale the day comes first, so 31.02.2024 means the 31st of February. The
    // locale must be set before the dates are checked.
    SetUserLocale(DateLocale::Russian);
    RecordingMessageSink sink;
    TestOwner owner;
    owner.pages = {{{VariableKind::Text, "Name", "Name", ""},
                    {VariableKind::Date, "Signed", "Date signed:", ""}},
                   {{VariableKind::Date, "Due", "", ""},
                    {VariableKind::Date, "Old", "Old", "31.02.2024", 1, {}, true}}};
    // Changes the edit and sends the event, so the engine holds the new text before a button is
    // pressed.
    auto type = [](DialogEngine& e, TestPage& page, int i, const char* text) {
        page.texts[ValueId(ItemIndex{i})] = wxString::FromUTF8(text);
        e.OnCommand(ValueId(ItemIndex{i}), ControlEvent::Changed);
    };
    ScriptedRunner runner({
        [&](DialogEngine& e, TestPage& page) {
            type(e, page, 1, "31.02.2024");
            e.OnCommand(kIdOk, ControlEvent::Clicked);
            EXPECT_FALSE(page.ended);
            EXPECT_EQ(page.focus, ValueId(ItemIndex{1}));
            // Next is refused for the same reason as OK, and each refused press gives its own
            // message, which makes two.
            e.OnCommand(kIdNext, ControlEvent::Clicked);
            EXPECT_FALSE(page.ended);
            ASSERT_EQ(sink.messages.size(), 2u);
            // The field is named by its prompt without the colon at the end. The message gives the
            // real length of the month, 29 days because 2024 is a leap year.
            EXPECT_EQ(sink.messages[0], "\"31.02.2024\" in \"Date signed\" is not a date: "
                                        "February 2024 has 29 days.");
            // Blanks around a date do no harm, and 29 February exists in 2024.
            type(e, page, 1, " 29.02.2024 ");
            // The focus is reset first, so the zero after Next shows that a good date does not
            // move it.
            page.focus = 0;
            e.OnCommand(kIdNext, ControlEvent::Clicked);
            EXPECT_TRUE(page.ended);
            EXPECT_EQ(page.focus, 0);
        },
        [&](DialogEngine& e, TestPage& page) {
            // The hidden answer is not the user's to mend; the shown one is named by its
            // variable when it has no prompt.
            type(e, page, 0, "00.01.2024");
            e.OnCommand(kIdPrevious, ControlEvent::Clicked);
            EXPECT_FALSE(page.ended);
            EXPECT_EQ(sink.messages.back(),
                      "\"00.01.2024\" in \"Due\" is not a date: There is no day 0.");
            // An empty date counts as unanswered and not as wrong, so the page can be left.
            type(e, page, 0, "");
            e.OnCommand(kIdPrevious, ControlEvent::Clicked);
            EXPECT_TRUE(page.ended);
        },
        [&](DialogEngine& e, TestPage& page) {
            // Back on the first page, a short date with a two-digit year is accepted. It is kept
            // as typed, as the stored value after the run shows.
            type(e, page, 1, "1.3.24");
            e.OnCommand(kIdOk, ControlEvent::Clicked);
            EXPECT_TRUE(page.ended);
        },
    });
    const DialogOutcome ownerOutcome = owner.RunPages(runner);
    EXPECT_TRUE(ownerOutcome.accepted);
    // Two messages come from the first page and one from the second. The hidden 31.02.2024 added
    // none, although its page was left.
    EXPECT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(owner.pages[0][1].value, "1.3.24");

    // In English the month comes first; Cancel always leaves.
    SetUserLocale(DateLocale::English);
    TestOwner english;
    english.pages = {{{VariableKind::Date, "Due", "Due", ""}}};
    ScriptedRunner englishRunner({[&](DialogEngine& e, TestPage& page) {
        // The fourth message of the shared sink: read month first, this is the 31st of April.
        type(e, page, 0, "04/31/2024");
        e.OnCommand(kIdOk, ControlEvent::Clicked);
        EXPECT_FALSE(page.ended);
        EXPECT_EQ(sink.messages.back(),
                  "\"04/31/2024\" in \"Due\" is not a date: April 2024 has 30 days.");
        e.OnCommand(kIdCancel, ControlEvent::Clicked);
        EXPECT_TRUE(page.ended);
    }});
    const DialogOutcome englishOutcome = english.RunPages(englishRunner);
    EXPECT_FALSE(englishOutcome.accepted);

    // A read-only page cannot be mended, and the record editor keeps its own rules.
    for (EngineForm form : {EngineForm::Interview, EngineForm::RecordEditor}) {
        TestOwner other(form);
        other.readOnly = form == EngineForm::Interview;
        other.pages = {{{VariableKind::Date, "Due", "Due", "31.04.2024"}}};
        ScriptedRunner otherRunner({[](DialogEngine& e, TestPage& page) {
            e.OnCommand(kIdOk, ControlEvent::Clicked);
            EXPECT_TRUE(page.ended);
        }});
        const DialogOutcome otherOutcome = other.RunPages(otherRunner);
        EXPECT_TRUE(otherOutcome.accepted);
    }
    // Still four, so neither of the last two runs gave a message.
    EXPECT_EQ(sink.messages.size(), 4u);
    // The locale outlives this test, so English must not be left set for the tests that follow.
    SetUserLocale(static_cast<DateLocale>(-1));
}

TEST(DialogEngineResize, RightEdgeAndDividerKeepTheirBounds)
{
    TestOwner owner;
    owner.pages = {{{VariableKind::Text, "A", "A", ""}}};
    ScriptedRunner runner({[&](DialogEngine& e, TestPage& page) {
        // The call takes the client width, which is one more than the page width, so 601 gives
        // 600. The edit takes up the gain: 600 - 170 - 22 - 23 + 1 - 4 = 382.
        e.ResizeTo(601);
        EXPECT_EQ(e.Geometry().width, 600);
        EXPECT_EQ(e.GetPlan().Find(ValueId(ItemIndex{0}))->width, 600 - 170 - 22 - 23 + 1 - 4);
        e.MoveDivider(210);
        EXPECT_EQ(e.Geometry().labelWidth, 210);
        EXPECT_EQ(e.GetPlan().Find(ValueId(ItemIndex{0}))->x, 210);
        // The divider stops at 18 on the left and at the page width less 63 on the right, here 600
        // - 63 = 537. Positions beyond are moved to the limit and not refused.
        e.MoveDivider(5);
        EXPECT_EQ(e.Geometry().labelWidth, 18);
        e.MoveDivider(5000);
        EXPECT_EQ(e.Geometry().labelWidth, 600 - 63);
        EXPECT_GE(e.GetPlan().minClientWidth, e.Geometry().labelWidth + 63);
        page.EndPage(2);
    }});
    // Each of the four moves stores its widths at once, and the numbers stored are the limited
    // ones: 18 and 537, not 5 and 5000.
    owner.RunPages(runner);
    EXPECT_EQ(owner.calls, (std::vector<wxString>{"StoreWidths 600 170", "StoreWidths 600 210",
                                                  "StoreWidths 600 18", "StoreWidths 600 537"}));
}

TEST(DialogEngineIds, DecodeEveryRange)
{
    struct Case {
        int id;
        ControlRole::Kind kind;
        int item;
        int option;
    };
    // Each kind has a block of 50 ids, one per item: labels run from 1071 to 1120, and clear
    // buttons end at 1420 with item 49. Chooser 1275 is item 4, so that block starts at 1271.
    // Options use 58550 + 50 * item + option, so 58707 is item 3, option 7. Ids outside the
    // blocks, like 1070 just below the first, are Other.
    const Case cases[] = {
        {1071, ControlRole::Label, 0, -1},        {1120, ControlRole::Label, 49, -1},
        {1171, ControlRole::Value, 0, -1},        {1275, ControlRole::Chooser, 4, -1},
        {1321, ControlRole::SecondButton, 0, -1}, {1420, ControlRole::Clear, 49, -1},
        {58550, ControlRole::Option, 0, 0},       {58550 + 50 * 3 + 7, ControlRole::Option, 3, 7},
        {1070, ControlRole::Other, -1, -1},       {2182, ControlRole::Other, -1, -1},
    };
    for (const Case& c : cases) {
        const ControlRole role = DecodeControlId(c.id);
        EXPECT_EQ(role.kind, c.kind) << c.id;
        // An index that does not apply is -1: the option for plain controls, and both for Other.
        // Callers must look at the kind before using them.
        EXPECT_EQ(role.item.value, c.item) << c.id;
        EXPECT_EQ(role.option.value, c.option) << c.id;
    }
}

} // namespace
