// Tests of the interview in windows: pages, nested pages, records, sizes and impossible dates.
#include "interview/ui/interview_window.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "core/dialog_metrics.h"
#include "core/interview_view.h"
#include "core/services.h"
#include "core/text_utils.h"
#include "interview/ui/dialog_window.h"
#include "platform/messages.h"
#include "tests/interview/interview_fixture.h"
#include "tests/interview/ui/engine_pages.h"
#include "tests/interview/ui/interview_window_fixture.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/event_pump.h"
#include "tests/support/stderr_capture.h"

using namespace varek;
using varek::testing::AddInterviewVariable;
using varek::testing::AddOption;
using varek::testing::AddPage;
using varek::testing::ControlOf;
using varek::testing::Look;
using varek::testing::PageOf;
using varek::testing::StepPlayer;

namespace {

// The shown page window titled `title` (a nested interview opens its own).
EnginePageDialog* ShownPage(const wxString& title)
{
    // wxTopLevelWindows is the toolkit's list of the program's top-level windows. The search goes
    // through it because a nested interview has an engine of its own, which the test holds no
    // reference to. With two shown pages of one title the first is returned, with none a null
    // pointer.
    for (wxWindow* w : wxTopLevelWindows) {
        // The list also holds windows of other types; the dynamic cast gives null for them.
        auto* page = dynamic_cast<EnginePageDialog*>(w);
        if (page != nullptr && page->IsShown() && page->GetTitle() == title) {
            return page;
        }
    }
    return nullptr;
}

// Three pages: a hide condition on the first, a nested interview on the second, a record of
// the table Client on the third.
TemplateTree ThreePages()
{
    // Builds a fresh tree on each call, which lets the cancel test make a second one to compare
    // with. The order of pages and variables fixes the indices the tests use.
    TemplateTree tree;
    TemplatePart* terms = AddPage(tree, "Terms", 420, 150);
    AddInterviewVariable(terms, VariableKind::Number, "Sum", "0");
    // The condition says when to hide, not when to show: with Sum at 0 it is false and Big shows,
    // with 20 it is true and Big goes.
    AddInterviewVariable(terms, VariableKind::Text, "Big", "kept", "Sum > 10");
    AddInterviewVariable(terms, VariableKind::Text, "Name");
    TemplateGroup* pay = AddInterviewVariable(terms, VariableKind::RadioButtons, "Pay");
    AddOption(pay, "Cash");
    AddOption(pay, "Card");
    TemplateGroup* address =
        AddInterviewVariable(AddPage(tree, "Delivery", 420, 150), VariableKind::Nested, "Address");
    AddInterviewVariable(AddPage(address->nested, "Street address", 300, 120), VariableKind::Text,
                         "Street");
    TemplateGroup* client =
        AddInterviewVariable(AddPage(tree, "Client", 420, 150), VariableKind::Record, "Client2");
    // The fields of the record are the variables of a page nested in the record variable. After a
    // record is chosen, Name and City are expected to hold its data.
    TemplatePart* fields = AddPage(client->nested, "Client fields");
    AddInterviewVariable(fields, VariableKind::Text, "id");
    AddInterviewVariable(fields, VariableKind::Text, "Name");
    AddInterviewVariable(fields, VariableKind::Text, "City");
    return tree;
}

// Adds nothing to the fixture but a suite name. The document opens its database in SetUp, and the
// record chooser answers "Acme" with record 12.
class InterviewWindowTest : public varek::testing::InterviewWindowFixture {};

TEST_F(InterviewWindowTest, ThreePagesWithAHiddenValueANestedPageAndARecord)
{
    // The toolkit prints its complaints on the terminal: the pages, their check boxes and radio
    // buttons, the nested page and the record's card are laid out without one.
    varek::testing::StderrCapture printed;
    doc.body.interview = ThreePages();
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);
    int nameTopBefore = 0;
    StepPlayer player({
        [&] {
            EnginePageDialog* page = PageOf(dlg);
            EXPECT_EQ(page->GetTitle(), "Terms");
            EXPECT_TRUE(ControlOf(dlg, ValueId(ItemIndex{1}))->IsShown());
            nameTopBefore = ControlOf(dlg, ValueId(ItemIndex{2}))->GetPosition().y;
            const int heightBefore = page->GetClientSize().y;
            // Taking Sum from 0 to 20 makes "Sum > 10" true. The position and height were read
            // before this line, as the checks below compare with them.
            varek::testing::Type(*page, ValueId(ItemIndex{0}), "20");
            // Big hides at once; Name moves up into its place. The window keeps its size, that
            // of the largest page, so that its buttons stay where they are.
            EXPECT_FALSE(ControlOf(dlg, ValueId(ItemIndex{1}))->IsShown());
            EXPECT_FALSE(ControlOf(dlg, LabelId(ItemIndex{1}))->IsShown());
            EXPECT_LT(ControlOf(dlg, ValueId(ItemIndex{2}))->GetPosition().y, nameTopBefore);
            EXPECT_EQ(page->GetClientSize().y, heightBefore);
            varek::testing::Type(*page, ValueId(ItemIndex{2}), "Ann");
            // A hidden field keeps its text and can still be read.
            EXPECT_EQ(varek::testing::TextOf(*page, ValueId(ItemIndex{1})), "kept");
        },
        [&] { Look(dlg, "interview-page"); },
        [&] { varek::testing::Click(*PageOf(dlg), kIdNext); },
        [&] {
            EXPECT_EQ(PageOf(dlg)->GetTitle(), "Delivery");
            varek::testing::Click(*PageOf(dlg), ChooserId(ItemIndex{0})); // the nested interview
        },
        [&] {
            // PageOf(dlg) would still give the Delivery page here, so the nested page is found by
            // its title.
            EnginePageDialog* nested = ShownPage("Street address");
            // Inside a step a failed ASSERT leaves this step alone; it keeps the null pointer from
            // being used.
            ASSERT_NE(nested, nullptr);
            varek::testing::Type(*nested, ValueId(ItemIndex{0}), "Main road 1");
            varek::testing::Click(*nested, kIdOk);
        },
        [&] {
            // The text typed into the nested page has become the value of the variable that opened
            // it.
            EXPECT_EQ(varek::testing::TextOf(*PageOf(dlg), ValueId(ItemIndex{0})), "Main road 1");
            varek::testing::Click(*PageOf(dlg), kIdNext);
        },
        [&] {
            EnginePageDialog* page = PageOf(dlg);
            EXPECT_EQ(page->GetTitle(), "Client");
            EXPECT_TRUE(
                ControlOf(dlg, SecondButtonId(ItemIndex{0}))->IsShown()); // a record variable
            // FixedChooser answers without a dialog, so the value can be checked in the same step.
            varek::testing::Click(*page, ChooserId(ItemIndex{0}));
            EXPECT_EQ(varek::testing::TextOf(*page, ValueId(ItemIndex{0})), "Acme");
        },
        [&] { Look(dlg, "interview-record"); },
        [&] { varek::testing::Click(*PageOf(dlg), kIdOk); },
    });
    const DialogOutcome dlgOutcome = dlg.DoModal();
    // The capture began before the window was built and ends after the run, so it covers the
    // building, the steps and the closing.
    const std::string& text = printed.Stop();
    // The first two are the marks GLib puts into its messages, as in "Gtk-CRITICAL"; the other two
    // are pieces of message text. Any of them in the output fails the test and prints the whole of
    // it.
    for (const char* complaint : {"-CRITICAL", "-WARNING", "invalid cast", "Negative content"}) {
        EXPECT_EQ(text.find(complaint), std::string::npos) << complaint << " in:\n" << text;
    }
    // Stops the test here if the run ended early, since the answers below depend on the steps
    // having been played.
    ASSERT_EQ(player.done, 9u);
    ASSERT_TRUE(dlgOutcome.accepted);

    // The view takes the working tree after OK.
    doc.CopyDialogFrom(dlg.GetTemplateTree());
    // The first index is the page and the second the variable on it, so GetAt(0)->GetAt(1) is Big.
    const TemplateTree& answers = doc.body.interview;
    EXPECT_EQ(VariableView(*answers.GetAt(0)->GetAt(0)).Value(), "20");
    // Hiding sets the flag but does not drop the answer, as the next line shows.
    EXPECT_EQ(VariableView(*answers.GetAt(0)->GetAt(1)).HiddenFlag(), 1);
    EXPECT_EQ(VariableView(*answers.GetAt(0)->GetAt(1)).Value(), "kept");
    EXPECT_EQ(VariableView(*answers.GetAt(0)->GetAt(2)).Value(), "Ann");
    const TemplateGroup* address = answers.GetAt(1)->GetAt(0);
    EXPECT_EQ(VariableView(*address).Value(), "Main road 1");
    // The address is stored twice: as the text of the outer variable and in Street on the nested
    // page.
    EXPECT_EQ(VariableView(*address->nested.GetAt(0)->GetAt(0)).Value(), "Main road 1");
    const TemplateGroup* client = answers.GetAt(2)->GetAt(0);
    EXPECT_EQ(VariableView(*client).Value(), "Acme");
    // The shown text and the link come from the chooser's answer, "Acme" and 12. The nested fields
    // are filled from the database, which is why Name holds "Maria Ivanova" and not "Acme".
    EXPECT_EQ(VariableView(*client).RecordLink(), 12);
    EXPECT_EQ(VariableView(*client->nested.GetAt(0)->GetAt(1)).Value(), "Maria Ivanova");
    EXPECT_EQ(VariableView(*client->nested.GetAt(0)->GetAt(2)).Value(), "Paris");
}

// A page as an author leaves it: a check box whose unticked state hides a value (the stored
// flag says shown), a stale hidden flag on a value whose condition no longer holds, and long
// prompts.
TEST_F(InterviewWindowTest, APageOpensAsItsAnswersSayWithItsPromptsWhole)
{
    TemplateTree tree;
    TemplatePart* page = AddPage(tree, "Договор", 420, 150);
    // The single option is not ticked, which makes the "NOT" condition of the next variable true,
    // so that one has to open hidden.
    AddOption(AddInterviewVariable(page, VariableKind::CheckBoxes, "Скидка"), "");
    VariableEdit(*AddInterviewVariable(page, VariableKind::Number, "Процент", "", "NOT Скидка"))
        .SetPrompt(wxString::FromUTF8("Сумма скидки в процентах"));
    TemplateGroup* name = AddInterviewVariable(page, VariableKind::Text,
                                               "ФИО"); // its condition was removed, its flag stayed
    // The flag is set by hand on a variable without a condition. The page must work out what to
    // show from the conditions, so this value is expected to be visible.
    VariableEdit(*name).SetHiddenFlag(1);
    VariableEdit(*name).SetPrompt(wxString::FromUTF8("Фамилия, имя, отчество покупателя"));
    doc.CopyDialogFrom(tree);
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);
    StepPlayer player({
        [&] {
            EXPECT_FALSE(ControlOf(dlg, ValueId(ItemIndex{1}))->IsShown())
                << "hidden while unticked";
            EXPECT_FALSE(ControlOf(dlg, LabelId(ItemIndex{1}))->IsShown());
            EXPECT_TRUE(ControlOf(dlg, ValueId(ItemIndex{2}))->IsShown())
                << "a stale flag was obeyed";
            // Every shown prompt has the room its text takes: nothing is cut.
            for (int i : {0, 2}) {
                // The loop takes items 0 and 2, since the prompt of item 1 is hidden at this
                // point.
                auto* label = static_cast<wxStaticText*>(ControlOf(dlg, LabelId(ItemIndex{i})));
                // Measures the text in the label's own font, in pixels, so the check does not
                // depend on a particular font or size.
                const int needed = label->GetTextExtent(label->GetLabel()).x;
                EXPECT_GE(label->GetSize().x, needed) << label->GetLabel();
                EXPECT_LE(label->GetRect().GetRight(),
                          ControlOf(dlg, ValueId(ItemIndex{2}))->GetPosition().x);
            }
            // Ticking shows the value, and the window stays within the screen.
            varek::testing::Click(
                *PageOf(dlg), EnginePageDialog::WindowIdOf(OptionId(ItemIndex{0}, OptionIndex{0})));
            // With the option ticked the "NOT" condition turns false, and the value appears at
            // once.
            EXPECT_TRUE(ControlOf(dlg, ValueId(ItemIndex{1}))->IsShown());
            // Long prompts widen the window beyond the width the page asks for, so the result is
            // held against the width of the screen.
            EXPECT_LE(PageOf(dlg)->GetSize().x, wxGetDisplaySize().x);
        },
        [&] { Look(dlg, "interview-fitted"); },
        [&] { varek::testing::Click(*PageOf(dlg), kIdOk); },
    });
    dlg.DoModal();
    ASSERT_EQ(player.done, 3u);
}

TEST_F(InterviewWindowTest, CancelLeavesTheTemplateAsItWas)
{
    doc.body.interview = ThreePages();
    // A second build of the same tree serves as the picture of the document before the run; the
    // last check compares the contents of the two trees.
    TemplateTree before = ThreePages();
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);
    StepPlayer player({[&] {
        // This would change Sum and also hide Big, as 99 is above 10. Neither may reach the
        // document when the page is cancelled.
        varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{0}), "99");
        varek::testing::Click(*PageOf(dlg), kIdCancel);
    }});
    const DialogOutcome dlgOutcome = dlg.DoModal();
    EXPECT_EQ(player.done, 1u);
    EXPECT_FALSE(dlgOutcome.accepted);
    EXPECT_TRUE(doc.body.interview == before);
}

// A date typed that names no day of the calendar keeps the interview on its page, with a
// message and the focus back in the field; a real date then goes through.
// Pages of different sizes show in one window size, the largest page's, so that Next and OK
// stay under the mouse from page to page.
TEST_F(InterviewWindowTest, EveryPageShowsInTheSizeOfTheLargest)
{
    // The interview opens on the smallest page. A window sized for the current page would
    // therefore change already at the first Next, and the comparison with the first size would
    // fail.
    TemplateTree tree;
    AddInterviewVariable(AddPage(tree, "Short", 300, 150), VariableKind::Text, "Name");
    TemplatePart* tall = AddPage(tree, "Tall", 420, 150);
    // Six rows make this page the tallest; it is also the widest, 420 against 300 and 380.
    for (const char* name : {"Street", "City", "Post code", "Country", "Telephone", "E-mail"}) {
        AddInterviewVariable(tall, VariableKind::Text, name);
    }
    AddInterviewVariable(AddPage(tree, "Middle", 380, 150), VariableKind::Text, "Remark");
    doc.CopyDialogFrom(tree);
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);
    // One entry for each visit, in the order Short, Tall, Middle, Tall, so that a step back is
    // measured as well as the steps forward.
    std::vector<wxSize> sizes;
    std::vector<wxPoint> okAt;
    std::vector<wxPoint> nextAt;
    const auto look = [&] {
        EnginePageDialog* page = PageOf(dlg);
        // Events are handled until the page is really on the screen, as positions read earlier may
        // not be final. If it does not appear, only this lambda is left and nothing is recorded,
        // which the count of sizes shows later.
        ASSERT_TRUE(varek::testing::PumpUntil([&] { return page->IsShownOnScreen(); }, 10));
        sizes.push_back(page->GetSize());
        // A screen position changes when the window moves as well as when the button moves inside
        // it, so one comparison covers both.
        okAt.push_back(ControlOf(dlg, kIdOk)->GetScreenPosition());
        nextAt.push_back(ControlOf(dlg, kIdNext)->GetScreenPosition());
    };
    StepPlayer player({
        [&] {
            look();
            varek::testing::Click(*PageOf(dlg), kIdNext);
        },
        [&] {
            look();
            varek::testing::Click(*PageOf(dlg), kIdNext);
        },
        [&] {
            look();
            varek::testing::Click(*PageOf(dlg), kIdPrevious);
        },
        [&] {
            look();
            varek::testing::Click(*PageOf(dlg), kIdCancel);
        },
    });
    dlg.DoModal();
    EXPECT_EQ(player.done, 4u);
    // Must hold before the first entry is used. The three lists grow together, so their lengths
    // agree.
    ASSERT_EQ(sizes.size(), 4u);
    for (size_t i = 1; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i], sizes[0]) << "page " << i;
        EXPECT_EQ(okAt[i], okAt[0]) << "page " << i;
        EXPECT_EQ(nextAt[i], nextAt[0]) << "page " << i;
    }
    // The tall page's six values all show inside the window.
    EXPECT_GT(sizes[0].y, 6 * 20);
}

TEST_F(InterviewWindowTest, AnImpossibleDateIsRefusedOnItsPage)
{
    SetUserLocale(DateLocale::Russian);
    // Collects the messages; their number in each step tells whether a date was refused.
    RecordingMessageSink sink;
    TemplateTree tree;
    TemplatePart* terms = AddPage(tree, "Договор", 420, 150);
    AddInterviewVariable(terms, VariableKind::Text, "Покупатель");
    // The prompt ends in a colon, while the expected message quotes it without one.
    VariableEdit(*AddInterviewVariable(terms, VariableKind::Date, "ДатаДоговора"))
        .SetPrompt(wxString::FromUTF8("Дата договора:"));
    // A second date on the last page, so that a refusal is tried with OK as well as with Next.
    VariableEdit(
        *AddInterviewVariable(AddPage(tree, "Оплата", 420, 150), VariableKind::Date, "СрокОплаты"))
        .SetPrompt(wxString::FromUTF8("Срок оплаты"));
    doc.CopyDialogFrom(tree);
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);
    // Handles events until the control has the focus, and gives false if the time runs out. The
    // focus may arrive a little after the message, so a single look could miss it.
    const auto focusIn = [&](int id) {
        return varek::testing::PumpUntil(
            [&] { return wxWindow::FindFocus() == ControlOf(dlg, id); }, 5);
    };
    StepPlayer player({
        [&] {
            varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{0}), "Acme");
            // 2024 is a leap year, so February ends on the 29th and the message has to say 29
            // days; for 2023 below it has to say 28.
            varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{1}), "31.02.2024");
            varek::testing::Click(*PageOf(dlg), kIdNext);
        },
        [&] {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0],
                      wxString::FromUTF8("\"31.02.2024\" in \"Дата договора\" is not a date: "
                                         "February 2024 has 29 days."));
            EnginePageDialog* page = PageOf(dlg);
            EXPECT_TRUE(page->IsShown());
            EXPECT_EQ(page->GetTitle(), wxString::FromUTF8("Договор"));
            EXPECT_EQ(dlg.GetPageIndex().value, 0);
            // The refused text stays in the field for the user to correct.
            EXPECT_EQ(varek::testing::TextOf(*page, ValueId(ItemIndex{1})), "31.02.2024");
            EXPECT_TRUE(focusIn(ValueId(ItemIndex{1}))) << "the focus is not in the date";
            // Typing replaces the earlier text: the value stored in the end is "29.02.2024" alone.
            varek::testing::Type(*page, ValueId(ItemIndex{1}), "29.02.2024");
            varek::testing::Click(*page, kIdNext);
        },
        [&] {
            EXPECT_EQ(PageOf(dlg)->GetTitle(), wxString::FromUTF8("Оплата"));
            varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{0}), "29.02.2023");
            varek::testing::Click(*PageOf(dlg), kIdOk);
        },
        [&] {
            // Checked with ASSERT, since the next line reads the second message.
            ASSERT_EQ(sink.messages.size(), 2u);
            EXPECT_EQ(sink.messages[1],
                      wxString::FromUTF8("\"29.02.2023\" in \"Срок оплаты\" is not a date: "
                                         "February 2023 has 28 days."));
            EXPECT_TRUE(PageOf(dlg)->IsShown());
            EXPECT_EQ(PageOf(dlg)->GetTitle(), wxString::FromUTF8("Оплата"));
            EXPECT_TRUE(focusIn(ValueId(ItemIndex{0}))) << "the focus is not in the date";
            // A short form with a two-digit year is accepted, and it is stored as typed, not
            // spelled out.
            varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{0}), "1.3.23");
            varek::testing::Click(*PageOf(dlg), kIdOk);
        },
    });
    const DialogOutcome dlgOutcome = dlg.DoModal();
    EXPECT_EQ(player.done, 4u);
    EXPECT_TRUE(dlgOutcome.accepted);
    // Still two: the corrected dates went through without a further message.
    EXPECT_EQ(sink.messages.size(), 2u);
    doc.CopyDialogFrom(dlg.GetTemplateTree());
    EXPECT_EQ(VariableView(*doc.body.interview.GetAt(0)->GetAt(1)).Value(), "29.02.2024");
    EXPECT_EQ(VariableView(*doc.body.interview.GetAt(1)->GetAt(0)).Value(), "1.3.23");
    // Ends the Russian setting made at the start, so that later tests in the same process do not
    // inherit it.
    SetUserLocale(static_cast<DateLocale>(-1));
}

} // namespace
