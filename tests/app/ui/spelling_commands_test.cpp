// Tests of the spelling commands of the main window: languages and the spell check of a page.
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "core/program_settings.h"
#include "core/template_text_view.h"
#include "core/work_folders.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "platform/messages.h"
#include "spelling/ui/spelling_check_dialog.h"
#include "spelling/user_word_list.h"
#include "tests/app/ui/app_test_support.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::PumpUntilSettled;

// Spell checking as the main window offers it: the Dictionaries drop-down of the Edit tab and
// the Spellcheck command on the page being edited.
class SpellingCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    void Start(const wxString& text, const wxString& language1, const wxString& language2)
    {
        ProgramSettings().SetDword("LoadLastDocument", 0);
        ProgramSettings().SetString("spelllang1", language1);
        ProgramSettings().SetString("spelllang2", language2);
        shell = std::make_unique<ApplicationShell>();
        ASSERT_EQ(shell->Start({user.MakeTemplateWithText("Lease.kvr", text)},
                               testing::QuietStartOptions()),
                  ApplicationShell::StartResult::Started);
        child = g_MainFrame->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        view = &child->GetView();
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > 0; }));
    }

    void TearDown() override { testing::CloseProgramUnsaved(shell.get()); }

    void SelectTab(int tab)
    {
        int loads = view->GetLoadCount();
        g_MainFrame->SelectRibbonTab(tab);
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }));
    }

    wxString PageText()
    {
        wxString text;
        EXPECT_TRUE(view->RunScript("document.body.innerText", &text));
        return text;
    }

    static void Choose(wxMenu& menu, const wxString& label)
    {
        const int id = menu.FindItem(label);
        ASSERT_NE(id, wxNOT_FOUND) << label;
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&menu);
        g_MainFrame->ProcessWindowEvent(event);
    }

    // The labels of the checked items of `menu` (not of its submenus).
    static std::vector<wxString> Checked(const wxMenu& menu)
    {
        std::vector<wxString> labels;
        for (const wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsCheckable() && item->IsChecked()) {
                labels.push_back(item->GetItemLabelText());
            }
        }
        return labels;
    }

    testing::TestUser user;
    RecordingMessageSink messages;
    std::unique_ptr<ApplicationShell> shell;
    DocumentWindow* child = nullptr;
    EditingView* view = nullptr;
};

using Labels = std::vector<wxString>;

TEST_F(SpellingCommandsTest, DictionariesMenuShowsAndChoosesTheLanguages)
{
    Start("Text", "en_GB", "");
    SelectTab(2);
    wxRibbonButtonBar* bar = g_MainFrame->FindButtonBar(kCmdDictionaries);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(kCmdDictionaries));

    // A click on the button drops its menu down on the screen, below the button.
    wxRect button = bar->GetItemRect(WindowIdOfCommand(kCmdDictionaries));
    button.Offset(bar->GetScreenPosition());
    const wxRect below(button.GetLeft(), button.GetBottom() + 4, 200, 200);
    const int inkBefore = testing::CountDarkPixels(testing::ScreenAfterDraw(*g_MainFrame, below),
                                                   wxRect(wxPoint(), below.GetSize()));
    // Looked at while the menu runs its own loop: until its text shows (or 20 s pass), then
    // the menu is closed with Escape.
    int inkOpen = -1;
    int looks = 0;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const int ink = testing::CountDarkPixels(testing::ScreenImage(below),
                                                 wxRect(wxPoint(), below.GetSize()));
        if (ink > inkBefore + 200 || ++looks > 200) {
            inkOpen = ink;
            look.Stop();
            wxUIActionSimulator().Char(WXK_ESCAPE);
        }
    });
    g_MainFrame->Raise();
    wxUIActionSimulator mouse;
    mouse.MouseMove(button.GetLeft() + button.width / 2, button.GetTop() + button.height / 2);
    // The click lands where the pointer is once the bar has seen it there.
    ASSERT_TRUE(PumpUntil([&] {
        return bar->GetHoveredItem() == bar->GetItemById(WindowIdOfCommand(kCmdDictionaries));
    }));
    look.Start(100);
    mouse.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return inkOpen >= 0; }, 30));
    EXPECT_GT(inkOpen, inkBefore + 200) << "no menu text below the button";
    ASSERT_TRUE(PumpUntilSettled());

    std::unique_ptr<wxMenu> menu = g_MainFrame->MakeMenu(CommandMenu::Dictionaries);
    ASSERT_EQ(menu->GetMenuItemCount(), 16u); // 14 languages, a separator, the submenu
    wxMenuItem* sub = menu->FindItemByPosition(15);
    ASSERT_TRUE(sub->IsSubMenu());
    EXPECT_EQ(sub->GetItemLabelText(), "Second Dictionary");
    EXPECT_EQ(sub->GetSubMenu()->GetMenuItemCount(), 15u);
    EXPECT_EQ(Checked(*menu), Labels{"English (Great Britain)"});
    EXPECT_EQ(Checked(*sub->GetSubMenu()), Labels{"Do Not Use"});

    struct Step {
        bool second;
        const char* label;
        const char* spelllang1;
        const char* spelllang2;
    };
    const Step steps[] = {
        {false, "Russian (Russia)", "ru_RU", ""},
        {true, "English (United States)", "ru_RU", "en_US"},
        // The first language taken as the second gives way to "Do Not Use".
        {true, "Russian (Russia)", "ru_RU", ""},
        {true, "German (Switzerland)", "ru_RU", "de_CH"},
        // The second language taken as the first leaves no second.
        {false, "German (Switzerland)", "de_CH", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(wxString::FromUTF8(step.label));
        menu = g_MainFrame->MakeMenu(CommandMenu::Dictionaries);
        wxMenu& into = step.second ? *menu->FindItemByPosition(15)->GetSubMenu() : *menu;
        Choose(into, wxString::FromUTF8(step.label));
        EXPECT_EQ(ProgramSettings().GetString("spelllang1"), step.spelllang1);
        EXPECT_EQ(ProgramSettings().GetString("spelllang2"), step.spelllang2);

        menu = g_MainFrame->MakeMenu(CommandMenu::Dictionaries);
        const wxString first = step.second ? wxString() : wxString::FromUTF8(step.label);
        if (!first.empty()) {
            EXPECT_EQ(Checked(*menu), Labels{first});
        }
        const Labels second = Checked(*menu->FindItemByPosition(15)->GetSubMenu());
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(second[0], step.spelllang2[0] == 0 ? wxString("Do Not Use")
                                                     : wxString::FromUTF8(step.label));
    }
}

// A new user's spell checking starts with the desktop's own language and Russian: the
// Dictionaries menu shows them checked.
TEST_F(SpellingCommandsTest, ANewUserChecksInTheDesktopsLanguageAndRussian)
{
    struct DesktopCase {
        const char* lang;
        const char* first;
        const char* second;
    };
    const DesktopCase cases[] = {
        {"en_US.UTF-8", "English (United States)", "Russian (Russia)"},
        {"en_GB.UTF-8", "English (Great Britain)", "Russian (Russia)"},
        {"ru_RU.UTF-8", "Russian (Russia)", "English (United States)"},
    };
    std::optional<std::string> savedLang, savedAll, savedMessages;
    for (auto [name, saved] : {std::pair{"LANG", &savedLang}, std::pair{"LC_ALL", &savedAll},
                               std::pair{"LC_MESSAGES", &savedMessages}}) {
        if (const char* value = std::getenv(name)) {
            *saved = value;
        }
    }
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.lang);
        testing::TestUser fresh;
        ::setenv("LANG", c.lang, 1);
        ProgramSettings().SetDword("LoadLastDocument", 0);
        shell = std::make_unique<ApplicationShell>();
        ASSERT_EQ(shell->Start({}, testing::QuietStartOptions()),
                  ApplicationShell::StartResult::Started);
        std::unique_ptr<wxMenu> menu = g_MainFrame->MakeMenu(CommandMenu::Dictionaries);
        EXPECT_EQ(Checked(*menu), Labels{wxString::FromUTF8(c.first)});
        EXPECT_EQ(Checked(*menu->FindItemByPosition(15)->GetSubMenu()),
                  Labels{wxString::FromUTF8(c.second)});
        testing::CloseProgramUnsaved(shell.get());
        shell.reset();
    }
    for (auto [name, saved] : {std::pair{"LANG", &savedLang}, std::pair{"LC_ALL", &savedAll},
                               std::pair{"LC_MESSAGES", &savedMessages}}) {
        *saved ? ::setenv(name, (*saved)->c_str(), 1) : ::unsetenv(name);
    }
}

// The Spellcheck command on a page in Edit mode, with one Russian and one English misspelling:
// the Russian word is changed, the English one added to the user's dictionary; the page shows
// the result and keeps it when the Edit tab is left.
TEST_F(SpellingCommandsTest, SpellcheckCorrectsTheEditedPageAndTheCorrectionIsKept)
{
    Start(wxString::FromUTF8("Договор с арендатаром. The tenent pays."), "ru_RU", "en_US");
    SelectTab(2);
    ASSERT_TRUE(g_MainFrame->IsCommandEnabled(kCmdSpellCheck));

    std::vector<wxString> stops;
    bool closed = false;
    wxTimer step;
    step.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        SpellingCheckDialog* dialog = nullptr;
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* found = dynamic_cast<SpellingCheckDialog*>(window);
                found && found->IsModal()) {
                dialog = found;
            }
        }
        if (dialog == nullptr) {
            return;
        }
        const auto click = [&](int id) {
            wxCommandEvent event(wxEVT_BUTTON, id);
            dialog->GetEventHandler()->ProcessEvent(event);
        };
        const wxString word = dialog->GetWordEdit()->GetValue();
        if (word.empty() || stops.size() > 5) {
            closed = true;
            step.Stop();
            click(wxID_CANCEL);
            return;
        }
        stops.push_back(word);
        if (word == wxString::FromUTF8("арендатаром")) {
            dialog->GetWordEdit()->ChangeValue(wxString::FromUTF8("арендатором"));
            wxCommandEvent typed(wxEVT_TEXT, SpellingCheckDialog::kWordId);
            dialog->GetWordEdit()->GetEventHandler()->ProcessEvent(typed);
            click(SpellingCheckDialog::kChangeId);
        } else if (word == "tenent") {
            click(SpellingCheckDialog::kAddId);
        } else {
            click(SpellingCheckDialog::kIgnoreId);
        }
    });
    step.Start(150);
    g_MainFrame->RunCommand(kCmdSpellCheck);
    step.Stop();
    ASSERT_TRUE(closed) << "the dialog never reached the end of the page";
    EXPECT_EQ(stops, (Labels{wxString::FromUTF8("арендатаром"), "tenent"}));
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.at(0);

    const wxString corrected = wxString::FromUTF8("Договор с арендатором. The tenent pays.");
    EXPECT_NE(PageText().Find(corrected), wxNOT_FOUND) << PageText();
    UserWordList userWords;
    userWords.Load();
    EXPECT_TRUE(userWords.Contains("tenent"));

    // Leaving the Edit tab keeps the correction as an edit of the document.
    SelectTab(0);
    EXPECT_NE(TemplateTextView(child->GetDocument().body.templateText)
                  .EditedPage()
                  .Find(wxString::FromUTF8("арендатором")),
              wxNOT_FOUND);
    SelectTab(2);
    EXPECT_NE(PageText().Find(corrected), wxNOT_FOUND) << PageText();
}

} // namespace
} // namespace varek
