// An office user's day in the program: answers and definitions kept, the page shown is the
// current one, the keyboard reaches what the mouse reaches.

#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/timer.h>

#include <wx/infobar.h>
#include <wx/webview.h>

#include "app/command_ids.h"
#include "app/ui/main_frame.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/varekdocs_app.h"
#include "core/app_options.h"
#include "core/define_editor.h"
#include "core/globals.h"
#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "core/text_utils.h"
#include "editor/document_commands.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "interview/dialog_plan.h"
#include "interview/ui/dialog_window.h"
#include "platform/messages.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/support/dialog_driving.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::WhenModal;

class OfficeDayTest : public testing::StartedProgramTest {
protected:
    // Opens `body` saved as `name` and waits for its page.
    DocumentWindow* Open(const wxString& name, TemplateContent& body)
    {
        const wxString path = testing::TempHome::Text(user.home.Home() / name.utf8_string());
        body.version = kTemplateVersion;
        EXPECT_TRUE(SaveTemplateFile(path, body));
        DocumentWindow* child = g_MainFrame->OpenDocumentFile(path);
        EXPECT_NE(child, nullptr);
        if (child != nullptr) {
            EditingView& view = child->GetView();
            EXPECT_TRUE(PumpUntil([&] { return view.GetLoadCount() > 0; })) << "no page";
        }
        return child;
    }

    // The tab as the user picks it, once the page of the new mode has loaded.
    static void PickTab(EditingView& view, int tab)
    {
        const int loads = view.GetLoadCount();
        g_MainFrame->SelectRibbonTab(tab);
        EXPECT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; })) << "no page";
    }

    static wxString PageText(EditingView& view)
    {
        wxString text;
        view.RunScript("document.body.innerText", &text);
        return text;
    }
};

// A template whose interview asks for an amount, answered as `answer`, and whose text shows it.
void AmountTemplate(TemplateContent& body, const wxString& answer)
{
    body.SetDefaults(3);
    body.interview.parts.RemoveAll();
    TemplateGroup* amount = body.interview.parts.AddNew()->groups.AddNew();
    VariableEdit(*amount).SetName("Amount");
    VariableEdit(*amount).SetKindValue(3);
    VariableEdit(*amount).SetValue(answer);
    ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0))
        .SetText("Total: {CURRENCY:Amount} ({CURRENCYINWORDS:Amount}).");
}

TEST_F(OfficeDayTest, AnswersKeepTheirValueWhenTheSeparatorsChange)
{
    g_AppOptions.thousandsSeparator = L',';
    g_AppOptions.decimalSeparator = L'.';
    TemplateContent first;
    AmountTemplate(first, "1,250.50");
    DocumentWindow* letter = Open("letter.kvr", first);
    TemplateContent second;
    AmountTemplate(second, "99.5");
    DocumentWindow* other = Open("other.kvr", second);
    ASSERT_TRUE(letter && other);
    const wxString words = "one thousand two hundred fifty dollars and fifty cents";
    ASSERT_TRUE(PumpUntil([&] { return PageText(letter->GetView()).Lower().Contains(words); }))
        << PageText(letter->GetView());

    struct Step {
        const char* grouping;
        const char* decimal;
        const char* shown;  // the amount as the letter shows it
        const char* answer; // the answer as the interview shows it
    };
    const Step steps[] = {{"<space>", ",", "250,50", "1 250,50"},
                          {",", ".", "$1,250.50", "1,250.50"}};
    for (const Step& step : steps) {
        EditingView& view = letter->GetView();
        WhenModal<SettingsDialog> settings([&](SettingsDialog& dialog) {
            testing::Type(dialog, SettingsDialog::kIdGrouping, step.grouping);
            testing::Type(dialog, SettingsDialog::kIdDecimal, step.decimal);
            testing::Click(dialog, wxID_OK);
        });
        view.RunCommand(kCmdSettings);
        ASSERT_TRUE(settings.done);
        ASSERT_TRUE(PumpUntil([&] { return PageText(view).Contains(step.shown); }))
            << PageText(view);
        EXPECT_TRUE(PageText(view).Lower().Contains(words)) << PageText(view);
        const TemplateGroup* amount = letter->GetDocument().body.interview.GetAt(0)->GetAt(0);
        EXPECT_EQ(VariableView(*amount).Value(), step.answer);
    }
    // The other open template kept its value too.
    EXPECT_EQ(VariableView(*other->GetDocument().body.interview.GetAt(0)->GetAt(0)).Value(),
              "99.5");
    EXPECT_TRUE(PumpUntil([&] {
        return PageText(other->GetView()).Lower().Contains("dollars and fifty cents");
    })) << PageText(other->GetView());
}

// An amount typed with a mark the settings do not name ("1.250" under a decimal comma) reads
// as one value on the whole page, and Settings -> Defaults -> OK keeps that value.
TEST_F(OfficeDayTest, TypedAmountsKeepTheirValueThroughDefaults)
{
    const struct {
        const char* typed;
        const char* before; // the amount and its double as the letter shows them first
        const char* after;  // the same after Defaults
        const char* answer; // the answer after Defaults
        const char* words;
    } cases[] = {
        {"1.250", "250,00 / 2500", "$1,250.00 / 2,500", "1,250",
         "one thousand two hundred fifty dollars"},
        {"1.250,50", "250,50 / 2501", "$1,250.50 / 2,501", "1,250.50",
         "one thousand two hundred fifty dollars and fifty cents"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        g_AppOptions.thousandsSeparator = L'<';
        g_AppOptions.decimalSeparator = L',';
        TemplateContent body;
        AmountTemplate(body, c.typed);
        ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0))
            .SetText("Total: {CURRENCY:Amount} / {Amount*2} ({CURRENCYINWORDS:Amount}).");
        DocumentWindow* letter = Open(wxString::Format("amount%d.kvr", n++), body);
        ASSERT_NE(letter, nullptr);
        EditingView& view = letter->GetView();
        ASSERT_TRUE(PumpUntil([&] { return PageText(view).Contains(c.before); })) << PageText(view);
        EXPECT_TRUE(PageText(view).Lower().Contains(c.words)) << PageText(view);

        WhenModal<SettingsDialog> settings([&](SettingsDialog& dialog) {
            testing::Click(dialog, SettingsDialog::kIdDefaults);
            testing::Click(dialog, wxID_OK);
        });
        view.RunCommand(kCmdSettings);
        ASSERT_TRUE(settings.done);
        ASSERT_TRUE(PumpUntil([&] { return PageText(view).Contains(c.after); })) << PageText(view);
        EXPECT_TRUE(PageText(view).Lower().Contains(c.words)) << PageText(view);
        EXPECT_EQ(VariableView(*letter->GetDocument().body.interview.GetAt(0)->GetAt(0)).Value(),
                  c.answer);
    }
}

TEST_F(OfficeDayTest, DatesKeepTheirDayWhenTheShortDateFormatChanges)
{
    SetUserLocale(DateLocale::English);
    const wxString savedShort = g_ShortDateFormat;
    g_ShortDateFormat = "M/d/yyyy";
    TemplateContent body;
    body.SetDefaults(3);
    body.interview.parts.RemoveAll();
    TemplateGroup* due = body.interview.parts.AddNew()->groups.AddNew();
    VariableEdit(*due).SetName("Due");
    VariableEdit(*due).SetKindValue(1);
    VariableEdit(*due).SetValue("01/03/2027"); // 3 January, month first
    ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0))
        .SetText(
            "Dated {DAYTH:dateofdocument} {MONTHINWORDS:dateofdocument} {YEAR:dateofdocument}; "
            "due {LONG:due} ({SHORT:due}).");
    DocumentWindow* letter = Open("dated.kvr", body);
    ASSERT_NE(letter, nullptr);
    EditingView& view = letter->GetView();
    const wxDateTime today = wxDateTime::Today();
    const wxString dated = wxString::Format(
        "%s %d", MonthName(today.GetMonth() + 1, DateLocale::English), today.GetYear());
    const wxString dueText = "due Sunday, January 3, 2027";
    ASSERT_TRUE(PumpUntil([&] { return PageText(view).Contains(dueText); })) << PageText(view);
    ASSERT_TRUE(PageText(view).Contains(dated)) << PageText(view);

    // The day written first: the letter keeps today's date and the answer its day.
    WhenModal<SettingsDialog> settings([&](SettingsDialog& dialog) {
        testing::Type(dialog, SettingsDialog::kIdShortDate, "dd/MM/yyyy");
        testing::Click(dialog, wxID_OK);
    });
    view.RunCommand(kCmdSettings);
    ASSERT_TRUE(settings.done);
    ASSERT_TRUE(PumpUntil([&] { return PageText(view).Contains("(03/01/2027)"); }))
        << PageText(view);
    const wxString text = PageText(view);
    EXPECT_TRUE(text.Contains(dated)) << text;
    EXPECT_TRUE(text.Contains(dueText)) << text;
    EXPECT_FALSE(text.Contains("2002")) << text;
    EXPECT_EQ(VariableView(*letter->GetDocument().body.interview.GetAt(0)->GetAt(0)).Value(),
              "03/01/2027");
    g_ShortDateFormat = savedShort;
}

// Text typed at the end of the Edit-tab page, as the keyboard puts it there.
void TypeAtEnd(EditingView& view, const wxString& text)
{
    ASSERT_TRUE(view.RunScript("var s = getSelection(); s.selectAllChildren(document.body);"
                               "s.collapseToEnd(); document.execCommand('insertText', false, '" +
                               text + "'); 1"));
    ASSERT_TRUE(PumpUntil([&] { return view.IsPageDirty(); }, 10));
}

TEST_F(OfficeDayTest, TheEditTabSaysWhenItsPageIsNoLongerCurrent)
{
    TemplateContent body;
    body.SetDefaults(3);
    ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0))
        .SetText("The rent is due monthly.");
    DocumentWindow* child = Open("lease.kvr", body);
    ASSERT_NE(child, nullptr);
    const wxString path = child->GetDocument().GetPathName();
    {
        EditingView& view = child->GetView();
        PickTab(view, 2);
        EXPECT_TRUE(view.GetOutdatedBar() == nullptr || !view.GetOutdatedBar()->IsShown());
        TypeAtEnd(view, " Signed by both.");
        PickTab(view, 1);
        // The template changes under the edited page, and is saved with it.
        ParagraphEdit(*child->GetDocument().body.templateText.GetAt(1)->GetAt(0)->GetAt(0))
            .SetText("The rent is due weekly.");
        view.TemplateChanged();
        ASSERT_TRUE(child->GetDocument().Save());
    }
    child->Close();
    ASSERT_TRUE(PumpUntil([] { return g_MainFrame->GetChildFrames().empty(); }));

    // Opened again in the Edit tab: the page typed earlier shows, and the bar says it is not
    // the current one.
    g_MainFrame->SelectRibbonTab(2);
    child = g_MainFrame->OpenDocumentFile(path);
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    ASSERT_TRUE(PumpUntil([&] {
        return view.GetLoadCount() > 0 && view.GetOutdatedBar() != nullptr &&
               view.GetOutdatedBar()->IsShown();
    }));
    EXPECT_TRUE(PageText(view).Contains("Signed by both.")) << PageText(view);
    EXPECT_TRUE(PageText(view).Contains("monthly")) << PageText(view);
    wxInfoBar* bar = view.GetOutdatedBar();
    const wxRect area(bar->GetScreenPosition(), bar->GetSize());
    EXPECT_GT(area.height, 10);
    const wxImage shot = testing::ScreenImageWhen(area, [](const wxImage& image) {
        return testing::CountDarkPixels(image, wxRect(wxPoint(0, 0), image.GetSize())) > 40;
    });
    EXPECT_GT(testing::CountDarkPixels(shot, wxRect(wxPoint(0, 0), shot.GetSize())), 40)
        << "the bar shows no text";

    // "Show the Current Page": the document as the template and answers make it now.
    const int loads = view.GetLoadCount();
    wxCommandEvent show(wxEVT_BUTTON, EditingView::kIdShowCurrentPage);
    show.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(show);
    ASSERT_TRUE(PumpUntil([&] {
        return view.GetLoadCount() > loads && PageText(view).Contains("weekly");
    })) << PageText(view);
    EXPECT_FALSE(PageText(view).Contains("Signed by both.")) << PageText(view);
    EXPECT_FALSE(bar->IsShown());
}

struct ScriptedDefine : InterviewDefineEditor {
    std::function<void(TemplateTree&)> edit;
    std::optional<DefineOutcome> Edit(TemplateDocument*, const wxString&, const wxString&,
                                      const TemplateTree& tree, WindowPlacement) override
    {
        DefineOutcome outcome;
        for (const auto& page : tree.parts) {
            CopyPart(*outcome.tree.parts.AddNew(), *page);
        }
        edit(outcome.tree);
        return outcome;
    }
};

// Interview, Define, a new variable, OK, then Cancel on the interview: the variable stays.
TEST_F(OfficeDayTest, CancelOnTheInterviewKeepsWhatDefineAdded)
{
    TemplateContent body;
    AmountTemplate(body, "1,250.50");
    DocumentWindow* child = Open("define.kvr", body);
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    PickTab(view, 1); // Define is offered in the Design tab
    child->GetDocument().modified = false;
    ScriptedDefine define;
    define.edit = [](TemplateTree& tree) {
        TemplateGroup* deposit = tree.GetAt(0)->groups.AddNew();
        VariableEdit(*deposit).SetName("Deposit");
        VariableEdit(*deposit).SetKindValue(3);
        VariableEdit(*deposit).SetPrompt("Deposit paid");
    };
    std::optional<ScopedService<InterviewDefineEditor>> scripted(std::in_place, &define);
    int pages = 0;
    std::vector<wxString> prompts;
    std::function<void()> watch;
    WhenModal<EnginePageDialog> first([&](EnginePageDialog& page) {
        ++pages;
        testing::Type(page, ValueId(ItemIndex{0}), "999"); // an answer, dropped by Cancel
        // Define shows the page again: that second page is cancelled.
        auto second = std::make_shared<std::unique_ptr<WhenModal<EnginePageDialog>>>();
        *second = std::make_unique<WhenModal<EnginePageDialog>>([&, second](EnginePageDialog& p) {
            ++pages;
            prompts.push_back(p.GetText(LabelId(ItemIndex{1})));
            testing::Click(p, kIdCancel);
        });
        testing::Click(page, kIdDefine);
    });
    view.RunCommand(kCmdInterview);
    scripted.reset();
    ASSERT_TRUE(first.done);
    EXPECT_EQ(pages, 2);
    const TemplateTree& interview = child->GetDocument().body.interview;
    ASSERT_EQ(interview.GetAt(0)->GetCount(), 2);
    EXPECT_EQ(VariableView(*interview.GetAt(0)->GetAt(1)).Name(), "Deposit");
    EXPECT_EQ(VariableView(*interview.GetAt(0)->GetAt(0)).Value(), "1,250.50");
    EXPECT_EQ(prompts, std::vector<wxString>{"Deposit paid"});
    EXPECT_NE(child->GetDocument().modified, 0); // saved or asked about on closing
}

} // namespace
} // namespace varek
