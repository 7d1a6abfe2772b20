// Tests of the run-time dialog pages in windows as the user sees and drives them.
#include "interview/ui/dialog_window.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "core/dialog_metrics.h"
#include "core/template_model.h"
#include "core/text_lists.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "interview/calculator_text.h"
#include "interview/ui/calculator_dialog.h"
#include "interview/ui/calendar_dialog.h"
#include "interview/ui/value_list_dialog.h"
#include "tests/interview/engine_fixture.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::TestItem;
using varek::testing::TestOwner;
namespace fs = std::filesystem;

namespace {

using varek::testing::Capture;
using varek::testing::CountPixels;
using varek::testing::HasRedCross;
using varek::testing::ShownDialog;
using varek::testing::StepPlayer;

// The choosers of the program, but a fixed picture instead of the file dialog.
class FixedPictureChoosers : public WxDialogChoosers {
public:
    // Both arguments are ignored and the answer comes at once, so the step that clicks the picture
    // chooser can go on without a dialog to drive.
    std::optional<wxString> ChoosePictureFile(const wxString&, WindowPlacement) override
    {
        return picture;
    }
    // Set this before the picture chooser is clicked. It is returned as an engaged optional, so
    // even an empty string counts as a choice and not as a cancelled dialog.
    wxString picture;
};

// Gives each test its own snippets folder, with a pictures folder inside, and points the global
// g_WorkFolders at them. The static helpers take the engine and look its page window up again on
// each call, so that no window pointer is carried from one step to the next.
class EnginePageDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole struct is copied before two of its fields are overwritten; TearDown puts this
        // copy back.
        saved = g_WorkFolders;
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Tests of one process share the path, one after another.
        snippets = fs::temp_directory_path() / ("varek_engine_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left, so that the list
        // "City" is created in an empty folder.
        fs::remove_all(snippets);
        fs::create_directories(snippets / "pics");
        // The closing slash is needed because file names are appended directly, as SetUpThreePages
        // does with "logo.png".
        g_WorkFolders.snippets.current = wxString::FromUTF8(snippets.string()) + "/";
        g_WorkFolders.pictures.current = wxString::FromUTF8((snippets / "pics").string()) + "/";
        SetUserLocale(DateLocale::English);
    }
    void TearDown() override
    {
        // The global is restored first, so that it no longer names the folder when the folder is
        // removed.
        g_WorkFolders = saved;
        fs::remove_all(snippets);
    }

    // Needs a page on show, as GetPage() is dereferenced unchecked; call it from the steps that
    // play while RunPages is running.
    static wxWindow* Page(DialogEngine& engine) { return WindowOf(engine.GetPage()->GetWindow()); }
    static wxWindow* Control(DialogEngine& engine, int id)
    {
        // The unchecked cast holds because the tests run their pages with WxPageRunner. The result
        // is null for a control the page does not have, which some tests check on purpose; the
        // others dereference it directly.
        return static_cast<EnginePageDialog*>(Page(engine))->FindControl(id);
    }
    static void Click(DialogEngine& engine, int id)
    {
        // Tests name controls by the engine's ids; WindowIdOf turns such an id into the one the
        // window carries.
        varek::testing::Click(*Page(engine), EnginePageDialog::WindowIdOf(id));
    }

    // The steps of a user who fills three pages, with the choosers' dialogs, and what each page
    // shows.

    // Three pages with a value of every kind; a list "City" of two cities is stored for the list
    // chooser, and the picture chooser gives a fixed picture.
    static void SetUpThreePages(TestOwner& owner, FixedPictureChoosers& choosers)
    {
        TemplateTree cities;
        AppendEntry(cities, "Paris");
        AppendEntry(cities, "Lyon");
        TextListFolder lists(g_WorkFolders.snippets.current);
        // A failed ASSERT leaves this helper alone, not the test, so the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(lists.Create("City"), TextListFolder::Result::Done);
        ASSERT_TRUE(lists.Store("City", cities));

        // The order of the items is what the steps and the final checks count on: ItemIndex{2} on
        // the first page is the date, {3] the list and {4} the number. Inserting an item shifts
        // the ids and the pages[page][item] checks after it.
        owner.pages = {
            {{VariableKind::Text, "Name", "Name", ""},
             {VariableKind::Text, "Notes", "Notes", "", 3},
             {VariableKind::Date, "Date", "Date", "1.2.2011"},
             {VariableKind::List, "City2", "City", ""},
             {VariableKind::Number, "Sum", "Sum", "2+3"}},
            {{VariableKind::Nested, "Bank", "Bank", ""},
             {VariableKind::Record, "Client", "Client", ""},
             {VariableKind::CheckBoxes, "Extras", "Extras", "", 1, {{"A"}, {"B"}, {"C"}}},
             {VariableKind::RadioButtons, "Pay", "Pay", "", 1, {{"Cash"}, {"Card"}}},
             {VariableKind::PromptOnly, "Note", "Read the terms"},
             {VariableKind::Picture, "Logo", "Logo", ""}},
            {{VariableKind::Separator, "", "Terms"},
             {VariableKind::Text, "Remark", "Remark", "", 3}},
        };
        // The answers for the nested page and the record; after the choosers are clicked they are
        // expected as the values of items 0 and 1 on the second page.
        owner.nestedText = "Nested Co";
        owner.recordText = "Acme";
        // The chooser gives a full path inside the pictures folder, while the value expected in
        // the end is "{logo.png}": the folder is dropped and the name put in braces. No such file
        // is created here.
        choosers.picture = g_WorkFolders.pictures.current + "logo.png";
        // Passes an address, so the choosers have to stay alive until RunPages returns.
        owner.SetChoosers(&choosers);
    }

    // What the user sees on the first page: its size, its prompts and values where planned, and
    // no way back.
    static void ExpectFirstPageAsPlanned(TestOwner& owner)
    {
        wxWindow* page = Page(owner);
        // The planned size is that of the client area, without the frame and title bar.
        EXPECT_EQ(page->GetClientSize(),
                  wxSize(owner.GetPlan().clientWidth, owner.GetPlan().clientHeight));
        auto* label = static_cast<wxStaticText*>(Control(owner, LabelId(ItemIndex{0})));
        EXPECT_EQ(label->GetLabel(), "Name");
        EXPECT_TRUE(label->IsShown());
        // The window's control is compared with the rectangle in the plan, so this check follows
        // the plan when the metrics change. The id must be in the plan, as the result is
        // dereferenced.
        const PlannedControl* date = owner.GetPlan().Find(ValueId(ItemIndex{2}));
        EXPECT_EQ(Control(owner, ValueId(ItemIndex{2}))->GetRect(),
                  wxRect(date->x, date->y, date->width, date->height));
        EXPECT_EQ(varek::testing::TextOf(*page, ValueId(ItemIndex{2})), "1.2.2011");
        EXPECT_FALSE(Control(owner, kIdPrevious)->IsEnabled());
        EXPECT_TRUE(Control(owner, kIdNext)->IsEnabled());
    }

    static void ChooseInTheCalendar(const OleDateTime& day)
    {
        auto* calendar = ShownDialog<CalendarDialog>();
        // Stops before the null pointer is used when the click of the step before opened no
        // calendar.
        ASSERT_NE(calendar, nullptr);
        calendar->SelectDate(day);
        varek::testing::Click(*calendar, wxID_OK);
    }

    // The calculator opens on the value's sum and gives back its result.
    static void WorkOutInTheCalculator(const wxString& sum)
    {
        auto* calculator = ShownDialog<CalculatorDialog>();
        ASSERT_NE(calculator, nullptr);
        // The display must already hold the text of the number field, before a key is pressed.
        EXPECT_EQ(calculator->GetDisplayText(), sum);
        // Equals works the sum out and OK hands the result over: "2+3" becomes 5, which the owner
        // logs as "SetItemValue 4 5", item 4 with the value 5.
        calculator->PressKey(kCalcKeyEquals);
        varek::testing::Click(*calculator, wxID_OK);
    }

    static void ChooseInTheList(const wxString& value)
    {
        auto* list = ShownDialog<ValueListDialog>();
        ASSERT_NE(list, nullptr);
        // Selecting a row from code sends no selection event in wxWidgets, so the choice is
        // completed by the explicit call below. A value missing from the list would show up in the
        // next step, which reads the field.
        list->GetListBox()->SetStringSelection(value);
        list->ChooseSelected();
    }

    // On the second page: the nested page, the record, an option of each kind and the picture
    // are chosen; a prompt shows without a value.
    static void ChooseOnTheSecondPage(TestOwner& owner)
    {
        // The page index counts from zero and the caption from one, so index 1 goes with "2 of 3".
        EXPECT_EQ(owner.GetPageIndex().value, 1);
        EXPECT_EQ(Control(owner, kIdGroupBox)->GetLabel(), "2 of 3");
        // The owner answers the nested page and the record itself with its prepared texts, so no
        // dialog step has to follow these two clicks.
        Click(owner, ChooserId(ItemIndex{0})); // nested
        Click(owner, ChooserId(ItemIndex{1})); // record
        // Option indices count from zero too: this ticks "B" of A, B and C, and the next line
        // picks "Card" of Cash and Card.
        Click(owner, OptionId(ItemIndex{2}, OptionIndex{1}));
        Click(owner, OptionId(ItemIndex{3}, OptionIndex{1}));
        Click(owner, ChooserId(ItemIndex{5})); // picture
        EXPECT_TRUE(Control(owner, LabelId(ItemIndex{4}))->IsShown());
        EXPECT_EQ(Control(owner, ValueId(ItemIndex{4})), nullptr); // a prompt has no value
    }

    // Types into a multi-line value and presses Enter inside it, which presses OK.
    static void TypeAndPressEnterInTheRemark(TestOwner& owner, const wxString& typed)
    {
        // Item 1, because the separator takes index 0 on the third page.
        auto* remark = static_cast<wxTextCtrl*>(Control(owner, ValueId(ItemIndex{1})));
        EXPECT_TRUE(remark->IsMultiLine());
        remark->SetFocus();
        varek::testing::Type(*Page(owner), ValueId(ItemIndex{1}), typed);
        // A char hook event goes up from the control to its parents before the key is handled as
        // ordinary input. That gives the page the chance to take Enter as OK, where a multi-line
        // field would otherwise start a new line.
        wxKeyEvent enter(wxEVT_CHAR_HOOK);
        enter.m_keyCode = WXK_RETURN;
        // ProcessEvent does not fill in the sender, so it is set by hand as a real key press would
        // have it.
        enter.SetEventObject(remark);
        remark->GetEventHandler()->ProcessEvent(enter);
    }

    // What the pages give back after OK, and the notifications the choices sent on the way.
    static void ExpectThreePagesTaken(const TestOwner& owner, const DialogOutcome& outcome,
                                      const wxString& shownDate)
    {
        EXPECT_TRUE(outcome.accepted);
        EXPECT_EQ(owner.pages[0][0].value, "Ann");
        // The date must have left its starting value and show the year picked in the calendar; the
        // exact spelling of the date is left open.
        EXPECT_NE(shownDate, "1.2.2011");
        EXPECT_TRUE(shownDate.Contains("2012")) << shownDate;
        EXPECT_EQ(owner.pages[0][2].value, shownDate);
        EXPECT_EQ(owner.pages[0][3].value, "Lyon");
        // The number had become 5 and was then cleared, so its end value alone cannot prove that
        // the calculator worked. The log of calls does that below.
        EXPECT_EQ(owner.pages[0][4].value, "");
        EXPECT_EQ(owner.pages[1][0].value, "Nested Co");
        EXPECT_EQ(owner.pages[1][1].value, "Acme");
        EXPECT_EQ(owner.pages[1][5].value, "{logo.png}");
        // The text has no line break at its end, which shows that Enter pressed OK and was not
        // typed into the field.
        EXPECT_EQ(owner.pages[2][1].value, "line one");
        // Looks for one call by its whole text, anywhere in the log; the order of the calls is not
        // checked.
        auto called = [&](const wxString& call) {
            return std::find(owner.calls.begin(), owner.calls.end(), call) != owner.calls.end();
        };
        EXPECT_TRUE(called("SetItemValue 4 5")); // the calculator's result before clearing
        // The numbers are the item and the option, both from zero, matching the clicks in
        // ChooseOnTheSecondPage.
        EXPECT_TRUE(called("OnCheckOptionClicked 2 1"));
        EXPECT_TRUE(called("OnRadioOptionClicked 3 1"));
        EXPECT_TRUE(called("OnRecordChosen 1"));
    }

    // A member, so it is in place before SetUp runs and is destroyed after TearDown.
    varek::testing::TempHome home;
    WorkFolders saved;
    fs::path snippets;
};

// RunPages returns when the last page is closed, so the player with its steps has to exist before
// the call. In these steps a click that opens a dialog or turns the page comes last, and the
// following step works on what it brought up.
TEST_F(EnginePageDialogTest, ThreePagesDrivenByTheUser)
{
    TestOwner owner;
    FixedPictureChoosers choosers;
    ASSERT_NO_FATAL_FAILURE(SetUpThreePages(owner, choosers));

    // Lives outside the steps because one step reads it from the date field and the checks after
    // the run compare it with the stored value.
    wxString shownDate;
    StepPlayer player({
        [&] {
            ExpectFirstPageAsPlanned(owner);
            varek::testing::Type(*Page(owner), ValueId(ItemIndex{0}), "Ann");
            Click(owner, ChooserId(ItemIndex{2})); // the calendar
        },
        [&] { ASSERT_NO_FATAL_FAILURE(ChooseInTheCalendar(OleDateTime(2012, 3, 5))); },
        [&] {
            shownDate = varek::testing::TextOf(*Page(owner), ValueId(ItemIndex{2}));
            Click(owner, ChooserId(ItemIndex{4})); // the calculator on "2+3"
        },
        [&] { ASSERT_NO_FATAL_FAILURE(WorkOutInTheCalculator("2+3")); },
        [&] { Click(owner, ChooserId(ItemIndex{3})); }, // the list values dialog
        [&] { ASSERT_NO_FATAL_FAILURE(ChooseInTheList("Lyon")); },
        [&] {
            EXPECT_EQ(varek::testing::TextOf(*Page(owner), ValueId(ItemIndex{3})), "Lyon");
            // Comes after the calculator's result has arrived, so that both the filling and the
            // clearing of the number are tried.
            Click(owner, ClearId(ItemIndex{4})); // clear the number
            Click(owner, kIdNext);
        },
        [&] {
            ChooseOnTheSecondPage(owner);
            Click(owner, kIdNext);
        },
        [&] {
            EXPECT_EQ(owner.GetPageIndex().value, 2);
            EXPECT_FALSE(Control(owner, kIdNext)->IsEnabled());
            EXPECT_TRUE(Control(owner, ValueId(ItemIndex{0}))->IsShown()); // the separator line
            // Going back and forth again shows that the record chosen on the second page is still
            // there after turning pages.
            Click(owner, kIdPrevious);
        },
        [&] {
            EXPECT_EQ(owner.GetPageIndex().value, 1);
            EXPECT_EQ(varek::testing::TextOf(*Page(owner), ValueId(ItemIndex{1})), "Acme");
            Click(owner, kIdNext);
        },
        [&] { TypeAndPressEnterInTheRemark(owner, "line one"); },
    });

    // The temporary runner lives to the end of the full expression, and so through the whole run.
    const DialogOutcome ownerOutcome = owner.RunPages(*std::make_unique<WxPageRunner>(nullptr));
    // Tells how the first page was left, by Next, although the run as a whole was ended with OK on
    // the last page.
    EXPECT_EQ(ownerOutcome.firstCode, kIdNext);
    // Checks inside a step count for nothing if the step is not played, so the number of steps
    // done is checked as well. Change it when a step is added or removed.
    EXPECT_EQ(player.done, 11u);
    ExpectThreePagesTaken(owner, ownerOutcome, shownDate);
}

TEST_F(EnginePageDialogTest, EscapeCancelsAndTheDividerSetsTheLabelWidth)
{
    TestOwner owner;
    owner.pages = {
        {{VariableKind::Text, "Name", "Name", "x"}, {VariableKind::Date, "Date", "Date", ""}}};
    StepPlayer player({
        [&] {
            auto* page = static_cast<EnginePageDialog*>(Page(owner));
            wxWindow* divider = page->GetDivider();
            EXPECT_TRUE(divider->IsShown());
            // The divider stands three pixels left of the value column: at 167 for a width of 170,
            // and at 227 after the move to 230.
            EXPECT_EQ(divider->GetPosition().x, 170 - 3);
            // Moves the divider through the engine, without mouse events. The controls must follow
            // at once, as they are measured in the same step.
            owner.MoveDivider(230);
            EXPECT_EQ(Control(owner, ValueId(ItemIndex{0}))->GetPosition().x, 230);
            // The label gets narrower than the column by 18 pixels, so 212 wide for a column of
            // 230.
            EXPECT_EQ(Control(owner, LabelId(ItemIndex{0}))->GetSize().x, 230 - 18);
            EXPECT_EQ(divider->GetPosition().x, 230 - 3);
            // The height is fixed; the window may not shrink below its buttons.
            EXPECT_EQ(page->GetMinClientSize().y, page->GetMaxClientSize().y);
            EXPECT_GE(page->GetMinClientSize().x, 185);
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            // Escape is handed to the page itself here, and it ends the run, so it comes after the
            // measurements.
            page->GetEventHandler()->ProcessEvent(escape);
        },
    });
    const DialogOutcome ownerOutcome = owner.RunPages(*std::make_unique<WxPageRunner>(nullptr));
    EXPECT_EQ(ownerOutcome.firstCode, kIdCancel);
    EXPECT_FALSE(ownerOutcome.accepted);
    // The new label width outlasts the cancel: it stays in the geometry and is also stored, as the
    // second number of the StoreWidths call.
    EXPECT_EQ(owner.Geometry().labelWidth, 230);
    EXPECT_TRUE(std::find(owner.calls.begin(), owner.calls.end(), "StoreWidths 500 230") !=
                owner.calls.end());
}

TEST_F(EnginePageDialogTest, APageOfEveryKindAsTheUserSeesIt)
{
    TestOwner owner;
    owner.pages = {
        {{VariableKind::Text, "Name", "Name of the client", "Ann Smith"},
         {VariableKind::Text, "Notes", "Notes", "First line\nSecond line", 3},
         {VariableKind::Date, "Date", "Date", "5 March 2012"},
         {VariableKind::List, "City", "City", "Paris"},
         {VariableKind::Number, "Sum", "Sum", "1250.50"},
         {VariableKind::Separator, "", "Parties"},
         {VariableKind::Nested, "Bank", "Bank", "First Bank"},
         {VariableKind::Record, "Client", "Client", "Acme Ltd"},
         {VariableKind::CheckBoxes, "Extras", "Extras", "", 1, {{"Delivery", true}, {"Insurance"}}},
         {VariableKind::RadioButtons, "Pay", "Payment", "", 1, {{"Cash"}, {"Card", true}}},
         {VariableKind::PromptOnly, "Note", "Read the terms before signing."},
         {VariableKind::Picture, "Logo", "Logo", "{logo.png}"}}};
    // A second page makes Next and Previous part of the window; the loop over the buttons below
    // expects both to be shown.
    owner.pages.push_back({{VariableKind::Text, "X", "X", ""}});
    // Goes with the kIdDefine button checked below.
    owner.define = true;
    StepPlayer player({[&] {
        wxWindow* page = Page(owner);
        // wxWidgets gives a control's rectangle relative to its parent, which lets rows be
        // compared with each other and with the client size.
        auto rectOf = [&](int id) { return Control(owner, id)->GetRect(); };
        // The condition asks for a shot with the red cross of the first Clear button painted. It
        // is checked again on the returned image, so the test fails if the cross did not appear.
        const wxImage image = Capture(page, "interview", [&](const wxImage& shot) {
            return HasRedCross(shot, rectOf(ClearId(ItemIndex{0})));
        });
        // The clear button's red cross, the separator's dark blue caption, dark prompt text.
        EXPECT_TRUE(HasRedCross(image, rectOf(ClearId(ItemIndex{0}))));
        // Item 5 is the separator. A pixel such as (0, 0, 128) counts as dark blue, while white
        // fails on its red and green. More than ten are asked for, so a stray pixel is not enough.
        EXPECT_GT(CountPixels(image, rectOf(ValueId(ItemIndex{5})),
                              [](int r, int g, int b) { return b > 90 && r < 40 && g < 40; }),
                  10);
        // The sum of the three channels measures darkness: (60, 60, 60) gives 180 and counts, (70,
        // 70, 70) gives 210 and does not.
        EXPECT_GT(CountPixels(image, rectOf(LabelId(ItemIndex{0})),
                              [](int r, int g, int b) { return r + g + b < 200; }),
                  20);
        // Values do not overlap the next row.
        EXPECT_LE(rectOf(ValueId(ItemIndex{2})).GetBottom(),
                  rectOf(ValueId(ItemIndex{3})).GetTop());
        for (int id : {kIdOk, kIdCancel, kIdNext, kIdPrevious, kIdDefine}) {
            EXPECT_TRUE(Control(owner, id)->IsShown()) << id;
            EXPECT_LE(rectOf(id).GetRight(), page->GetClientSize().x) << id;
        }
        Click(owner, kIdCancel);
    }});
    owner.RunPages(*std::make_unique<WxPageRunner>(nullptr));
    EXPECT_EQ(player.done, 1u);
}

// Runs the same five items through three forms. Owner and player are made anew for each case, so
// pages, logged calls and the count of steps do not carry over.
TEST_F(EnginePageDialogTest, CardAndRecordFormsAsTheUserSeesThem)
{
    struct Case {
        EngineForm form;
        bool registerMode;
        // Names the screenshot and marks the failure messages, which would otherwise not tell the
        // cases apart.
        const char* name;
    };
    const Case cases[] = {{EngineForm::Card, false, "card"},
                          {EngineForm::Card, true, "card-archive"},
                          {EngineForm::RecordEditor, false, "record"}};
    for (const Case& c : cases) {
        TestOwner owner(c.form);
        owner.registerMode = c.registerMode;
        owner.pages = {{{VariableKind::Text, "NumberS", "Number", "12/A"},
                        {VariableKind::Date, "Date", "Date", "5 March 2012"},
                        {VariableKind::List, "City", "City", "Paris"},
                        {VariableKind::Nested, "Bank", "Bank", "First Bank"},
                        {VariableKind::Record, "Client", "Client", "Acme Ltd"}}};
        StepPlayer player({[&] {
            wxWindow* page = Page(owner);
            auto rectOf = [&](int id) { return Control(owner, id)->GetRect(); };
            // The picture is just for looking at, so the condition accepts any shot; the checks
            // below measure the controls and need no image.
            if (std::getenv("VAREK_ENGINE_SCREENSHOT") != nullptr) {
                Capture(page, c.name, [](const wxImage&) { return true; });
            }
            const wxSize inside = page->GetClientSize();
            // Five is the number of items given to the owner above; keep the two in step.
            for (int i = 0; i < 5; ++i) {
                EXPECT_TRUE(Control(owner, LabelId(ItemIndex{i}))->IsShown()) << c.name << i;
                EXPECT_TRUE(Control(owner, ValueId(ItemIndex{i}))->IsShown()) << c.name << i;
                EXPECT_LE(rectOf(ValueId(ItemIndex{i})).GetRight(), inside.x) << c.name << i;
            }
            if (c.form == EngineForm::Card) {
                // The buttons stand in a column right of the fields.
                EXPECT_GT(rectOf(kIdOk).GetLeft(), rectOf(ClearId(ItemIndex{0})).GetRight())
                    << c.name;
                // Together with the check above this makes a column: OK is right of the fields and
                // Cancel starts below the bottom of OK.
                EXPECT_GT(rectOf(kIdCancel).GetTop(), rectOf(kIdOk).GetBottom()) << c.name;
                EXPECT_EQ(Control(owner, kIdTextOrRegister)->GetLabel(),
                          c.registerMode ? "Register" : "Text");
                EXPECT_EQ(Control(owner, kIdTextOrRegister)->IsEnabled(), !c.registerMode);
                // Compares two truths, so one line covers both cases: Delete has to exist on the
                // plain card and has to be absent in register mode.
                EXPECT_EQ(Control(owner, kIdDelete) != nullptr, !c.registerMode);
                EXPECT_EQ(Control(owner, SecondButtonId(ItemIndex{3}))->GetLabel(), "...");
            } else {
                // Item 4 is the record, whose text in this form cannot be typed over.
                EXPECT_TRUE(
                    static_cast<wxTextCtrl*>(Control(owner, ValueId(ItemIndex{4})))->IsEditable() ==
                    false);
                EXPECT_TRUE(Control(owner, SecondButtonId(ItemIndex{3}))->IsShown());
                EXPECT_LE(rectOf(kIdCancel).GetRight(), inside.x);
            }
            // Closes the page, without which RunPages would not return and the next case would not
            // start.
            Click(owner, kIdCancel);
        }});
        owner.RunPages(*std::make_unique<WxPageRunner>(nullptr));
        EXPECT_EQ(player.done, 1u) << c.name;
    }
}

} // namespace
