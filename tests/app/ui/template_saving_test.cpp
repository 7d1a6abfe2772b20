// Tests that every change is saved or asked about when a window closes or the program quits.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "editor/editor_page.h"
#include "tests/app/ui/template_changes_fixture.h"

namespace varek {
namespace {

// Each command that changes a template, then its window closed: with Auto Save Templates on the
// file is written without a word; with it off the user is asked (and Yes writes it).
TEST_F(TemplateChangesTest, EveryChangeIsSavedOrAskedAboutWhenTheWindowCloses)
{
    for (const bool autosave : {true, false}) {
        for (const ChangeCase& c : kChanges) {
            const wxString name = wxString(c.name) + (autosave ? "On" : "Off");
            SCOPED_TRACE(name);
            g_MainFrame->GetSettings().autosaveTemplates = autosave ? 1 : 0;
            DocumentWindow* child = Open(name + ".kvr", c.type, c.tab);
            ASSERT_NE(child, nullptr);
            const wxString path = child->GetDocument().GetPathName();
            const std::string before = Bytes(path);
            c.change(child->GetView());
            messages.questions.clear();
            messages.answers = {Answer::Yes};
            child->Close();
            ASSERT_TRUE(PumpUntil([&] { return Closed(child); }, 10)) << "the window stayed";
            EXPECT_EQ(messages.questions, autosave
                                              ? std::vector<wxString>{}
                                              : std::vector<wxString>{"Save \"" + name + "\" ?"});
            EXPECT_TRUE(Bytes(path) != before) << "the change never reached the file";
            EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
            messages.messages.clear();
        }
    }
}

// Quitting the program closes every window as closing one does: a structure change and the
// text typed in Edit mode are written (Auto Save Templates on) or asked about (off), and each
// recovery copy goes only once its template was written.
TEST_F(TemplateChangesTest, QuittingSavesOrAsksAboutEveryChangedTemplate)
{
    struct Case {
        bool autosave;
        bool readOnly; // the structure change's file refuses the save
        std::vector<Answer> answers;
        size_t questions;
        bool quits;
    };
    const Case cases[] = {
        {true, false, {}, 0, true},
        {false, false, {Answer::Yes, Answer::Yes}, 2, true},
        // The save is refused: the user is asked, Cancel keeps the program and the copy.
        {true, true, {Answer::Cancel}, 1, false},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(run);
        if (g_MainFrame == nullptr) {
            shell->Exit();
            shell = std::make_unique<ApplicationShell>();
            ASSERT_EQ(shell->Start({}, testing::QuietStartOptions()),
                      ApplicationShell::StartResult::Started);
        }
        g_MainFrame->GetSettings().autosaveTemplates = c.autosave ? 1 : 0;
        DocumentWindow* parts = Open(wxString::Format("Parts%d.kvr", run), 3, 1);
        ASSERT_NE(parts, nullptr);
        {
            WhenModal<StructureEditorDialog> editor(testing::AddStructureItemAndSave);
            parts->GetView().RunCommand(kCmdDocumentParts);
            ASSERT_TRUE(editor.done);
        }
        const wxString partsPath = parts->GetDocument().GetPathName();
        const wxString copy = g_WorkFolders.GetRecoveryCopyPath(partsPath);
        ASSERT_TRUE(FileExists(copy)) << "no recovery copy of the change";
        DocumentWindow* typed = Open(wxString::Format("Typed%d.kvr", run), 3, 2);
        ASSERT_NE(typed, nullptr);
        const wxString typedPath = typed->GetDocument().GetPathName();
        TypeAtEnd(typed->GetView(), "Rent is due monthly.");
        const std::string partsBefore = Bytes(partsPath);
        const std::string typedBefore = Bytes(typedPath);
        if (c.readOnly) {
            std::filesystem::permissions(partsPath.utf8_string(),
                                         std::filesystem::perms::owner_read);
        }
        messages.questions.clear();
        messages.messages.clear();
        messages.answers.assign(c.answers.begin(), c.answers.end());

        g_MainFrame->Close();
        EXPECT_EQ(PumpUntil([] { return g_MainFrame == nullptr; }, 10), c.quits);
        EXPECT_EQ(messages.questions.size(), c.questions);
        if (c.quits) {
            EXPECT_TRUE(Bytes(partsPath) != partsBefore);
            EXPECT_TRUE(Bytes(typedPath) != typedBefore);
            TemplateContent saved;
            ASSERT_EQ(LoadTemplateFile(typedPath, saved), TemplateFileResult::Loaded);
            EXPECT_TRUE(
                TemplateTextView(saved.templateText).EditedPage().Contains("Rent is due monthly."));
            EXPECT_FALSE(FileExists(copy)) << "the recovery copy outlived the save";
        } else {
            EXPECT_TRUE(Bytes(partsPath) == partsBefore);
            EXPECT_TRUE(FileExists(copy)) << "the recovery copy went with the refused save";
            std::filesystem::permissions(partsPath.utf8_string(),
                                         std::filesystem::perms::owner_all);
        }
        ++run;
    }
}

// The program's warnings and errors written to its log while it lives (a script of the program
// that fails in a page is one).
class LogRecorder : public wxLog {
public:
    LogRecorder() : before(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(before); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    wxString texts;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Warning) {
            texts << text << "\n";
        }
    }

private:
    wxLog* before;
};

// A template whose text names parts of the page ("<img name=body>",
// "<img name=getElementById>") opens in the Edit tab without a script error, and Ctrl+S saves
// the letter with the words typed into it.
TEST_F(TemplateChangesTest, NamesInTheTextLoseNothingOfTheEditedPage)
{
    LogRecorder log;
    DocumentWindow* child = Open("Named.kvr", 3, 2,
                                 "Dear tenant,<img name=\"body\"><img name=\"getElementById\"> "
                                 "the rent is due on the first day.");
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    const wxString path = child->GetDocument().GetPathName();
    testing::ClickIntoPage(view);
    wxUIActionSimulator().Text(" Paid in full.");
    ASSERT_TRUE(PumpUntil([&] {
        const std::optional<wxString> shown = view.GetPage().GetShownText();
        return view.IsPageDirty() && shown && shown->Contains("Paid in full.");
    }));
    messages.messages.clear();
    g_MainFrame->RunCommand(kCmdFileSave);
    EXPECT_TRUE(g_MainFrame->GetStatusBar()->GetStatusText().StartsWith("Saved"))
        << g_MainFrame->GetStatusBar()->GetStatusText();
    EXPECT_TRUE(messages.messages.empty());
    TemplateContent saved;
    ASSERT_EQ(LoadTemplateFile(path, saved), TemplateFileResult::Loaded);
    const wxString page = TemplateTextView(saved.templateText).EditedPage();
    EXPECT_TRUE(page.Contains("Dear tenant,")) << page;
    EXPECT_TRUE(page.Contains("the rent is due on the first day.")) << page;
    EXPECT_TRUE(page.Contains("Paid in full.")) << page;
    EXPECT_EQ(log.texts, "");
}

} // namespace
} // namespace varek
