#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/infobar.h>
#include <wx/log.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "app/command_ids.h"
#include "app/ui/field_list_dialog.h"
#include "app/ui/main_frame.h"
#include "app/ui/varekdocs_app.h"
#include "core/interview_view.h"
#include "core/page_call_codes.h"
#include "core/paragraph_view.h"
#include "core/style_sets.h"
#include "core/template_file.h"
#include "core/template_text_view.h"
#include "core/ui/drag_drop_tree.h"
#include "core/ui/line_entry_dialog.h"
#include "core/work_folders.h"
#include "editor/clause_library.h"
#include "editor/document_commands.h"
#include "editor/editor_commands.h"
#include "editor/page_calls.h"
#include "editor/ui/clause_library_dialog.h"
#include "editor/ui/date_and_number_dialog.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/entry_parameters_dialog.h"
#include "editor/ui/header_footer_dialog.h"
#include "editor/ui/structure_editor_dialog.h"
#include "editor/ui/style_parameters_dialog.h"
#include "interview/dialog_plan.h"
#include "interview/ui/dialog_editor.h"
#include "interview/ui/dialog_window.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "render/ui/page_setup_dialog.h"
#include "render/ui/print_preview_window.h"
#include "spelling/ui/spelling_check_dialog.h"
#include "tests/app/ui/app_test_support.h"
#include "tests/app/ui/page_typing.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/utf8.h"

namespace varek {
namespace {

using testing::PumpUntil;
using testing::WhenModal;

std::string Bytes(const wxString& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

void TypeHeader(HeaderFooterDialog& dialog)
{
    dialog.GetTextEdit(0, 1)->SetValue("Lease of the shop");
    testing::Click(dialog, wxID_OK);
}

// Text typed at the end of the Edit-mode page, as the keyboard puts it there (the page tells
// the view it was edited).
void TypeAtEnd(EditingView& view, const wxString& text)
{
    ASSERT_TRUE(view.RunScript("var s = getSelection(); s.selectAllChildren(document.body);"
                               "s.collapseToEnd(); document.execCommand('insertText', false, '" +
                               text + "'); 1"));
    ASSERT_TRUE(PumpUntil([&] { return view.IsPageDirty(); }, 10));
}

PrintPreviewWindow* OpenPreview()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* preview = dynamic_cast<PrintPreviewWindow*>(window)) {
            return preview;
        }
    }
    return nullptr;
}

class TemplateChangesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    void SetUp() override
    {
        shell = std::make_unique<ApplicationShell>();
        ASSERT_EQ(shell->Start({}, testing::QuietStartOptions()),
                  ApplicationShell::StartResult::Started);
        g_MainFrame->SetSize(0, 0, 1100, 800);
    }

    void TearDown() override
    {
        if (g_MainFrame != nullptr) {
            for (DocumentWindow* frame : g_MainFrame->GetChildFrames()) {
                frame->GetDocument().modified = false;
                TemplateTextEdit(frame->GetDocument().body.templateText).SetEditedPage(wxString());
            }
            messages.answers.assign(8, Answer::No);
            g_MainFrame->Close();
            PumpUntil([] { return g_MainFrame == nullptr; }, 10);
        }
        shell->Exit();
    }

    // A template of `type` written for the test, opened in the tab `tab`.
    DocumentWindow* Open(const wxString& name, int type, int tab,
                         const wxString& text = "The tenent pays the rent.")
    {
        const wxString path = testing::TempHome::Text(user.home.Home() / name.utf8_string());
        TemplateContent body;
        body.SetDefaults(type);
        body.version = kTemplateVersion;
        if (type == 3) {
            ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0)).SetText(text);
        }
        EXPECT_TRUE(SaveTemplateFile(path, body));
        g_MainFrame->SelectRibbonTab(0);
        DocumentWindow* child = g_MainFrame->OpenDocumentFile(path);
        EXPECT_NE(child, nullptr);
        if (child == nullptr) {
            return nullptr;
        }
        EditingView& view = child->GetView();
        EXPECT_TRUE(PumpUntil([&] { return view.GetLoadCount() > 0; })) << "no page";
        // The tab as the user picks it: Design switches Direct Access to Text on.
        if (tab != 0) {
            const int loads = view.GetLoadCount();
            g_MainFrame->SelectRibbonTab(tab);
            EXPECT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; })) << "no page";
        }
        return child;
    }

    bool Closed(DocumentWindow* child)
    {
        const std::vector<DocumentWindow*> open = g_MainFrame->GetChildFrames();
        return std::find(open.begin(), open.end(), child) == open.end();
    }

    testing::TestUser user;
    RecordingMessageSink messages;
    std::unique_ptr<ApplicationShell> shell;
};

struct ChangeCase {
    const char* name;
    int type;
    int tab;
    std::function<void(EditingView& view)> change;
};

const ChangeCase kChanges[] = {
    {"DocumentParts", 3, 1,
     [](EditingView& view) {
         WhenModal<StructureEditorDialog> editor(testing::AddStructureItemAndSave);
         view.RunCommand(kCmdDocumentParts);
         EXPECT_TRUE(editor.done);
     }},
    {"DesignPageClick", 3, 1,
     [](EditingView& view) {
         WhenModal<StructureEditorDialog> editor(testing::AddStructureItemAndSave);
         view.OnExternalCall(ExternalMethod::DesignPageClick,
                             {PageCallNumber(PageCallCode::FirstSection),
                              PageCallNumber(PageCallCode::SectionHeading), 0});
         EXPECT_TRUE(editor.done);
     }},
    {"HeaderFooterThenPageSetupCancel", 3, 0,
     [](EditingView&) {
         WhenModal<PageSetupDialog> setup([](PageSetupDialog& dialog) {
             WhenModal<HeaderFooterDialog> headers(TypeHeader);
             testing::Click(dialog, PageSetupDialog::kIdHeaderFooter);
             EXPECT_TRUE(headers.done);
             testing::Click(dialog, wxID_CANCEL);
         });
         g_MainFrame->RunCommand(ID_PAGE_SETUP);
         EXPECT_TRUE(setup.done);
     }},
    {"PreviewHeaderFooter", 3, 0,
     [](EditingView& view) {
         view.OnPrintPreview();
         PrintPreviewWindow* preview = OpenPreview();
         ASSERT_NE(preview, nullptr);
         ASSERT_TRUE(PumpUntil([&] { return preview->GetPageTotal() > 0; }));
         WhenModal<HeaderFooterDialog> headers(TypeHeader);
         preview->HandleCall("SetHeaderAndFooter:");
         EXPECT_TRUE(headers.done);
         preview->Destroy();
     }},
    {"PageSetup", 3, 0,
     [](EditingView&) {
         WhenModal<PageSetupDialog> setup([](PageSetupDialog& dialog) {
             testing::Type(dialog, PageSetupDialog::kIdTop, "31");
             testing::Click(dialog, wxID_OK);
         });
         g_MainFrame->RunCommand(ID_PAGE_SETUP);
         EXPECT_TRUE(setup.done);
     }},
    {"DateAndNumber", 3, 0,
     [](EditingView& view) {
         WhenModal<DateAndNumberDialog> date([](DateAndNumberDialog& dialog) {
             dialog.GetRegisterEdit()->SetValue("Contracts");
             testing::Click(dialog, wxID_OK);
         });
         view.RunCommand(kCmdDate);
         EXPECT_TRUE(date.done);
     }},
    {"EntryParameters", 3, 1,
     [](EditingView& view) {
         WhenModal<StructureEditorDialog> editor([](StructureEditorDialog& structure) {
             StructureTree& tree = *structure.GetTree();
             tree.SelectItem(tree.ItemOf(ItemCode(0, 0)));
             WhenModal<EntryParametersDialog> format([](EntryParametersDialog& dialog) {
                 testing::Type(dialog, EntryParametersDialog::kIdCaption, "Rent");
                 testing::Click(dialog, wxID_OK);
             });
             testing::Click(structure, StructureEditorDialog::kIdFormat);
             EXPECT_TRUE(format.done);
             testing::Click(structure, StructureEditorDialog::kIdSaveAndClose);
         });
         view.RunCommand(kCmdDocumentParts);
         EXPECT_TRUE(editor.done);
     }},
    {"ChangeStyle", 3, 0,
     [](EditingView&) {
         ASSERT_TRUE(WriteFileAtomically(ToSlashPath(g_WorkFolders.GetStyleGalleryPath()), ""));
         for (auto& list : g_MainFrame->GetStyleSets().lists) {
             list.RemoveAll();
             TemplateGroup* style = list.AddNew();
             ParagraphEdit(style->format).SetName("Plain Letter");
             style->items.AddNew();
             ParagraphEdit(*style->items.AddNew()).SetFontFace("DejaVu Serif");
         }
         WhenModal<StyleParametersDialog> style(
             [](StyleParametersDialog& dialog) { testing::Click(dialog, wxID_OK); });
         g_MainFrame->RunCommand(ID_CHANGE_STYLE);
         EXPECT_TRUE(style.done);
     }},
    {"ClauseInsertion", 3, 2,
     [](EditingView& view) {
         TemplateTree library;
         TemplatePart* group = library.parts.AddNew();
         InterviewPageEdit(*group).SetName("Payment");
         TemplateGroup* clause = group->groups.AddNew();
         VariableEdit(*clause).SetName("Advance");
         VariableEdit(*clause).SetValue("The buyer pays in advance.");
         ASSERT_TRUE(SaveClauses(g_WorkFolders.GetClausesPath(), library));
         ASSERT_TRUE(view.RunScript("var s = getSelection(); s.selectAllChildren(document.body);"
                                    "s.collapseToEnd(); 1"));
         WhenModal<ClauseLibraryDialog> clauses([](ClauseLibraryDialog& dialog) {
             dialog.GetTree()->SelectItem(dialog.GetTree()->ItemOf({0, 0}));
             testing::Click(dialog, wxID_OK);
         });
         view.RunCommand(kCmdFromClauses);
         EXPECT_TRUE(clauses.done);
     }},
    {"Interview", 3, 0,
     [](EditingView& view) {
         WhenModal<EnginePageDialog> page([](EnginePageDialog& dialog) {
             testing::Type(dialog, ValueId(0), "Acme Ltd");
             testing::Click(dialog, kIdOk);
         });
         view.RunCommand(kCmdInterview);
         EXPECT_TRUE(page.done);
     }},
    {"Define", 3, 0,
     [](EditingView& view) {
         // A new page named in its own small dialog, then OK.
         WhenModal<DialogEditor> editor([](DialogEditor& dialog) {
             WhenModal<LineEntryDialog> name([](LineEntryDialog& entry) {
                 testing::Type(entry, LineEntryDialog::kIdValue, "Payment");
                 testing::Click(entry, wxID_OK);
             });
             dialog.OnNewDialog();
             EXPECT_TRUE(name.done);
             testing::Click(dialog, wxID_OK);
         });
         view.RunCommand(kCmdDialogEditor);
         EXPECT_TRUE(editor.done);
     }},
    {"FieldList", 2, 0,
     [](EditingView& view) {
         WhenModal<FieldListDialog> fields([](FieldListDialog& dialog) {
             // The second field's "on the card" check, flipped.
             const wxTreeItemId field = GetTopItems(*dialog.GetTree()).at(1);
             SetItemChecked(*dialog.GetTree(), field, !IsItemChecked(*dialog.GetTree(), field));
             testing::Click(dialog, wxID_OK);
         });
         view.RunCommand(kCmdDialogEditor);
         EXPECT_TRUE(fields.done);
     }},
    {"Spelling", 3, 2,
     [](EditingView& view) {
         SpellLanguages& languages = g_MainFrame->GetSpellLanguages();
         languages.language1 = "en_US";
         languages.language2.clear();
         WhenModal<SpellingCheckDialog> spelling([](SpellingCheckDialog& dialog) {
             if (dialog.GetWordEdit()->GetValue() != "tenent") {
                 testing::Click(dialog, wxID_CANCEL);
                 return;
             }
             dialog.GetWordEdit()->ChangeValue("tenant");
             wxCommandEvent typed(wxEVT_TEXT, SpellingCheckDialog::kWordId);
             dialog.GetWordEdit()->GetEventHandler()->ProcessEvent(typed);
             testing::Click(dialog, SpellingCheckDialog::kChangeId);
             if (dialog.IsModal()) {
                 testing::Click(dialog, wxID_CANCEL);
             }
         });
         view.RunCommand(kCmdSpellCheck);
         EXPECT_TRUE(spelling.done);
         wxString text;
         ASSERT_TRUE(view.RunScript("document.body.innerText", &text));
         EXPECT_TRUE(text.Contains("The tenant pays")) << text;
     }},
    {"EditModeTyping", 3, 2, [](EditingView& view) { TypeAtEnd(view, "Rent is due monthly."); }},
};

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

// Print Preview in Edit mode lays out the page as edited, not the template rendered again.
TEST_F(TemplateChangesTest, PrintPreviewInEditModeShowsTheEditedPage)
{
    DocumentWindow* child = Open("Preview.kvr", 3, 2);
    ASSERT_NE(child, nullptr);
    TypeAtEnd(child->GetView(), "Typed before the preview.");
    child->GetView().OnPrintPreview();
    PrintPreviewWindow* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return preview->GetPageTotal() > 0; }));
    const wxString shown = preview->RunPageScript("document.body.innerText");
    EXPECT_TRUE(shown.Contains("Typed before the preview.")) << shown;
    EXPECT_TRUE(shown.Contains("The tenent pays the rent.")) << shown;
    preview->Destroy();
}

// The very first key typed in Edit mode is an edit like any other: leaving Edit through the
// Home tab takes it into the template, which is then marked and still offers Save.
TEST_F(TemplateChangesTest, TheFirstKeyTypedInEditModeMarksTheTemplate)
{
    DocumentWindow* child = Open("First.kvr", 3, 2);
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    g_MainFrame->Raise();
    testing::ClickIntoPage(view);
    wxUIActionSimulator input;
    input.Char('q');
    ASSERT_TRUE(PumpUntil([&] { return view.IsPageDirty(); }, 10)) << "the key made no edit";
    wxString typed;
    ASSERT_TRUE(view.RunScript("document.querySelector('div').innerText.trim()", &typed));
    ASSERT_NE(typed, "The tenent pays the rent.");
    g_MainFrame->SelectRibbonTab(0);
    EXPECT_EQ(child->GetDocument().modified, 1);
    EXPECT_TRUE(
        TemplateTextView(child->GetDocument().body.templateText).EditedPage().Contains(typed))
        << typed;
    g_MainFrame->UpdateCommandStates();
    EXPECT_TRUE(g_MainFrame->IsCommandEnabled(ID_STORE));
}

// A command run on the Edit page after text was typed on it. `asks`: it may drop the typed text
// and asks first (the test answers No: keep it). Without `run`, the change of kChanges of the
// same name.
struct RebuildCase {
    const char* name;
    bool asks;
    std::function<void(EditingView& view)> run;
};

const RebuildCase kRebuilds[] = {
    {"Interview", true, nullptr},
    {"PageSetup", false, nullptr},
    {"ChangeStyle", false, nullptr},
    {"Spelling", false, nullptr},
    {"HeaderAndFooter", false,
     [](EditingView&) {
         WhenModal<PageSetupDialog> setup([](PageSetupDialog& dialog) {
             WhenModal<HeaderFooterDialog> headers(TypeHeader);
             testing::Click(dialog, PageSetupDialog::kIdHeaderFooter);
             EXPECT_TRUE(headers.done);
             testing::Click(dialog, wxID_OK);
         });
         g_MainFrame->RunCommand(ID_PAGE_SETUP);
         EXPECT_TRUE(setup.done);
     }},
    {"OpenDialogAtStartup", false, [](EditingView& view) { view.RunCommand(kCmdRunDialog); }},
    {"ApplicationLook", false, [](EditingView&) { g_MainFrame->RunCommand(ID_LOOK_BLACK); }},
    {"Reset", true, [](EditingView& view) { view.RunCommand(kCmdReset); }},
};

// Text typed through the keyboard on the Edit page outlives every command that builds the page
// again: the page built again shows it (or the command asks first, and No keeps it), and
// leaving the Edit tab takes it into the template.
TEST_F(TemplateChangesTest, EveryCommandThatRebuildsTheEditPageKeepsWhatWasTyped)
{
    for (const RebuildCase& c : kRebuilds) {
        SCOPED_TRACE(c.name);
        std::function<void(EditingView&)> run = c.run;
        for (const ChangeCase& change : kChanges) {
            if (!run && std::string(change.name) == c.name) {
                run = change.change;
            }
        }
        ASSERT_TRUE(run);
        DocumentWindow* child = Open(wxString("Rebuilt") + c.name + ".kvr", 3, 2);
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        testing::TypeOnPage(view, "Keyed");
        messages.questions.clear();
        messages.answers = {Answer::No};
        const int loads = view.GetLoadCount();
        run(view);
        // The page built again has loaded (a spelling change is put into the page as it is).
        if (std::string(c.name) != "Spelling") {
            static_cast<void>(PumpUntil([&] { return view.GetLoadCount() > loads; }, 10));
        }
        ASSERT_TRUE(testing::PumpUntilSettled());
        EXPECT_EQ(messages.questions.size(), c.asks ? 1u : 0u);
        wxString shown;
        ASSERT_TRUE(view.RunScript("document.body.innerText", &shown));
        EXPECT_TRUE(shown.Contains("Keyed")) << shown;
        EXPECT_EQ(view.viewMode, ViewMode::Edit);
        g_MainFrame->SelectRibbonTab(0);
        EXPECT_TRUE(TemplateTextView(child->GetDocument().body.templateText)
                        .EditedPage()
                        .Contains("Keyed"));
        child->GetDocument().modified = false;
        TemplateTextEdit(child->GetDocument().body.templateText).SetEditedPage(wxString());
        child->Close();
        ASSERT_TRUE(PumpUntil([&] { return Closed(child); }));
        // The next template opens without its interview.
        g_MainFrame->GetSettings().runDialog = 0;
    }
}

// The text of the page shown, and whether the Edit tab says its page is outdated.
wxString ShownText(EditingView& view)
{
    wxString text;
    EXPECT_TRUE(view.RunScript("document.body.innerText", &text));
    return text;
}

// A CSS length in pixels as the page computes it ("17.333334px"), within a hundredth.
bool IsPixels(const wxString& length, double pixels)
{
    double value = 0;
    return length.EndsWith("px") && length.BeforeLast('p').ToCDouble(&value) &&
           std::abs(value - pixels) < 0.01;
}

bool SaysOutdated(EditingView& view)
{
    return view.GetOutdatedBar() != nullptr && view.GetOutdatedBar()->IsShown();
}

// The gallery of one style set for each list: "Classic" in Times New Roman, 12 pt (a face the
// test machine has no face of that name for).
void MakeClassicStyleSet()
{
    ASSERT_TRUE(WriteFileAtomically(ToSlashPath(g_WorkFolders.GetStyleGalleryPath()), ""));
    for (auto& list : g_MainFrame->GetStyleSets().lists) {
        list.RemoveAll();
        TemplateGroup* style = list.AddNew();
        ParagraphEdit(style->format).SetName("Classic");
        style->items.AddNew();
        ParagraphEdit values(*style->items.AddNew());
        values.SetFontFace("Times New Roman");
        values.SetFontSize(12);
        values.SetFirstLineIndent(10.5);
    }
}

// A change made with one of the program's dialogs after text was typed on the Edit page, run
// from the tab `tab`; `shows` is what the change puts on the document page.
struct ReachCase {
    const char* name;
    int tab;
    std::function<void(EditingView& view)> change;
    std::function<bool(EditingView& view)> shows;
};

const ReachCase kReaches[] = {
    {"Number", 0,
     [](EditingView& view) {
         WhenModal<DateAndNumberDialog> date([](DateAndNumberDialog& dialog) {
             testing::Type(dialog, DateAndNumberDialog::kIdNumber, "7");
             testing::Click(dialog, wxID_OK);
         });
         view.RunCommand(kCmdDate);
         EXPECT_TRUE(date.done);
     },
     [](EditingView& view) { return ShownText(view).Contains(testing::U("№ 7")); }},
    {"Date", 1,
     [](EditingView& view) {
         WhenModal<DateAndNumberDialog> date([](DateAndNumberDialog& dialog) {
             // The date as the dialog shows it, its year made 2031.
             wxString text = testing::TextOf(dialog, DateAndNumberDialog::kIdDate);
             text.Replace(wxString::Format("%d", wxDateTime::Now().GetYear()), "2031");
             testing::Type(dialog, DateAndNumberDialog::kIdDate, text);
             testing::Click(dialog, wxID_OK);
         });
         view.RunCommand(kCmdDate);
         EXPECT_TRUE(date.done);
     },
     [](EditingView& view) { return ShownText(view).Contains("2031"); }},
    {"StyleSize", 2,
     [](EditingView&) {
         MakeClassicStyleSet();
         WhenModal<StyleParametersDialog> style([](StyleParametersDialog& dialog) {
             static_cast<wxSpinCtrl*>(dialog.FindWindow(StyleParametersDialog::ID_FONT_SIZE))
                 ->SetValue(17);
             testing::Click(dialog, wxID_OK);
         });
         g_MainFrame->RunCommand(ID_CHANGE_STYLE);
         EXPECT_TRUE(style.done);
     },
     [](EditingView& view) {
         wxString size;
         return view.RunScript("var w = document.createTreeWalker(document.body, 4); var n;"
                               "while ((n = w.nextNode()) && n.data.indexOf('Contract') < 0) {}"
                               "n ? getComputedStyle(n.parentNode).fontSize : ''",
                               &size) &&
                IsPixels(size, 17 * 4.0 / 3);
     }},
};

// Every change of what the document page shows reaches the Edit page with the typed text
// kept: the page shows the change, or the bar above it says the page does not show it. (The
// page never shows an old number as the current one without a word.)
TEST_F(TemplateChangesTest, EveryChangeReachesTheEditPageOrItsOutdatedBar)
{
    for (const ReachCase& c : kReaches) {
        SCOPED_TRACE(c.name);
        DocumentWindow* child =
            Open(wxString("Reach") + c.name + ".kvr", 3, 2,
                 testing::U("Contract № {DOCUMENTNUMBER} of {DATEOFDOCUMENT}."));
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        testing::TypeOnPage(view, "Keyed");
        ASSERT_FALSE(c.shows(view)) << ShownText(view);
        const auto select = [&](int tab) {
            if (view.viewMode == static_cast<ViewMode>(tab)) {
                return;
            }
            const int loads = view.GetLoadCount();
            g_MainFrame->SelectRibbonTab(tab);
            ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
        };
        select(c.tab);
        const int loads = view.GetLoadCount();
        c.change(view);
        static_cast<void>(PumpUntil([&] { return view.GetLoadCount() > loads; }, 10));
        ASSERT_TRUE(testing::PumpUntilSettled());
        if (c.tab != 2) {
            // The change is made: the template's page shows it.
            EXPECT_TRUE(c.shows(view)) << ShownText(view);
            select(2);
            ASSERT_TRUE(testing::PumpUntilSettled());
        }
        EXPECT_TRUE(ShownText(view).Contains("Keyed")) << ShownText(view);
        EXPECT_TRUE(c.shows(view) || SaysOutdated(view)) << ShownText(view);
        child->GetDocument().modified = false;
        TemplateTextEdit(child->GetDocument().body.templateText).SetEditedPage(wxString());
        child->Close();
        ASSERT_TRUE(PumpUntil([&] { return Closed(child); }));
    }
}

// Change Style opens with the style's face, installed or not, and writes only what the user
// changed: a new size keeps the face (and the indent's fraction), a new face keeps the size;
// the page shows the document in the face the style names.
TEST_F(TemplateChangesTest, ChangeStyleShowsTheStylesFaceAndChangesOnlyWhatWasChanged)
{
    struct Case {
        const char* name;
        const char* face; // typed in the face box, or nothing
        int size;         // set in the size box, or 0
        const char* pageFace;
        double pagePoints;
    };
    const Case cases[] = {
        {"size", nullptr, 13, "\"Times New Roman\"", 13},
        {"face", "DejaVu Serif", 0, "\"DejaVu Serif\"", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWindow* child = Open(wxString("Style") + c.name + ".kvr", 3, 0);
        ASSERT_NE(child, nullptr);
        EditingView& view = child->GetView();
        MakeClassicStyleSet();
        wxString shownFace;
        WhenModal<StyleParametersDialog> style([&](StyleParametersDialog& dialog) {
            shownFace = testing::TextOf(dialog, StyleParametersDialog::ID_FONT);
            if (c.face != nullptr) {
                testing::Type(dialog, StyleParametersDialog::ID_FONT, c.face);
            }
            if (c.size != 0) {
                static_cast<wxSpinCtrl*>(dialog.FindWindow(StyleParametersDialog::ID_FONT_SIZE))
                    ->SetValue(c.size);
            }
            testing::Click(dialog, wxID_OK);
        });
        const int loads = view.GetLoadCount();
        g_MainFrame->RunCommand(ID_CHANGE_STYLE);
        ASSERT_TRUE(style.done);
        EXPECT_EQ(shownFace, "Times New Roman");
        const TemplateItem& values = *g_MainFrame->GetStyleSets().lists[0].GetAt(0)->GetAt(1);
        EXPECT_EQ(ParagraphView(values).FontFace(), c.face ? c.face : "Times New Roman");
        EXPECT_EQ(ParagraphView(values).FontSize(), c.size ? c.size : 12);
        EXPECT_DOUBLE_EQ(ParagraphView(values).FirstLineIndent(), 10.5);
        static_cast<void>(PumpUntil([&] { return view.GetLoadCount() > loads; }, 10));
        ASSERT_TRUE(testing::PumpUntilSettled());
        wxString face;
        wxString size;
        const wxString text = "var w = document.createTreeWalker(document.body, 4); var n;"
                              "while ((n = w.nextNode()) && n.data.indexOf('tenent') < 0) {}"
                              "var s = n ? getComputedStyle(n.parentNode) : null; ";
        ASSERT_TRUE(view.RunScript(text + "s ? s.fontFamily : ''", &face));
        ASSERT_TRUE(view.RunScript(text + "s ? s.fontSize : ''", &size));
        EXPECT_EQ(face, c.pageFace);
        EXPECT_TRUE(IsPixels(size, c.pagePoints * 4 / 3)) << size;
        child->GetDocument().modified = false;
        child->Close();
        ASSERT_TRUE(PumpUntil([&] { return Closed(child); }));
    }
}

// The preview, its page laid out, printing into nothing.
PrintPreviewWindow* PreviewOf(EditingView& view)
{
    view.OnPrintPreview();
    PrintPreviewWindow* preview = OpenPreview();
    EXPECT_NE(preview, nullptr);
    if (preview != nullptr) {
        EXPECT_TRUE(PumpUntil([&] { return preview->GetPageTotal() > 0; }));
        preview->printAction = [] {};
    }
    return preview;
}

// The interview run from the ribbon, its first answer changed.
void AnswerInterview(EditingView& view, const wxString& answer)
{
    WhenModal<EnginePageDialog> page([answer](EnginePageDialog& dialog) {
        testing::Type(dialog, ValueId(0), answer);
        testing::Click(dialog, kIdOk);
    });
    view.RunCommand(kCmdInterview);
    EXPECT_TRUE(page.done);
}

// The preview of an Edit page made before the answer it prints changed says that it does not
// print the current document, and prints the page as edited; a preview whose document changed
// after it was made says so when it prints, and no longer once it is made again.
TEST_F(TemplateChangesTest, ThePreviewSaysWhenWhatItPrintsIsNotTheCurrentDocument)
{
    DocumentWindow* child = Open("Stale.kvr", 3, 2, "The rent is paid to {new variable1}.");
    ASSERT_NE(child, nullptr);
    EditingView& view = child->GetView();
    testing::TypeOnPage(view, "Keyed");
    const auto select = [&](int tab) {
        const int loads = view.GetLoadCount();
        g_MainFrame->SelectRibbonTab(tab);
        ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
    };
    select(0);
    AnswerInterview(view, "Acme Ltd");
    select(2);
    ASSERT_TRUE(child->GetDocument().editedPageOutdated);

    PrintPreviewWindow* preview = PreviewOf(view);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->RunPageScript("document.body.innerText").Contains("Keyed"));
    EXPECT_TRUE(preview->GetStaleNotice().Contains("does not show those changes"))
        << preview->GetStaleNotice();
    preview->Destroy();
    ASSERT_TRUE(testing::PumpUntilSettled());

    // From the Home tab: current when made, changed by the interview afterwards.
    select(0);
    preview = PreviewOf(view);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetStaleNotice(), "");
    AnswerInterview(view, "Bolt Inc");
    preview->HandleCall("NewPrintMy:");
    EXPECT_TRUE(preview->GetStaleNotice().Contains("changed after this preview was made"))
        << preview->GetStaleNotice();
    preview->HandleCall("ReopenHTML:");
    ASSERT_TRUE(testing::PumpUntilSettled());
    EXPECT_EQ(preview->GetStaleNotice(), "");
    preview->Destroy();
    ASSERT_TRUE(testing::PumpUntilSettled());
}

// Header and footer values print in the document's colours from every tab: the Design tab's
// blue marks stay on the design page.
TEST_F(TemplateChangesTest, HeaderAndFooterValuesPrintInTheDocumentsColoursFromEveryTab)
{
    DocumentWindow* child = Open("Headed.kvr", 3, 1);
    ASSERT_NE(child, nullptr);
    {
        HeaderFooterDialog dialog(nullptr, child->GetDocument());
        dialog.GetTextEdit(0, 1)->SetValue("Page {PAGENUMBER}");
        dialog.GetTextEdit(3, 1)->SetValue("Footer {PAGENUMBER}");
        testing::Click(dialog, wxID_OK);
        ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
    EditingView& view = child->GetView();
    for (const int tab : {1, 0, 2}) {
        SCOPED_TRACE(tab);
        if (static_cast<int>(view.viewMode) != tab) {
            const int loads = view.GetLoadCount();
            g_MainFrame->SelectRibbonTab(tab);
            ASSERT_TRUE(PumpUntil([&] { return view.GetLoadCount() > loads; }));
        }
        PrintPreviewWindow* preview = PreviewOf(view);
        ASSERT_NE(preview, nullptr);
        for (const char* id : {"myheaderi1", "myfooteri1"}) {
            const wxString colours = preview->RunPageScript(
                wxString::Format("Array.from(document.querySelectorAll('#%s, #%s *'))"
                                 ".map(function (e) { return getComputedStyle(e).color; })"
                                 ".join(';')",
                                 id, id));
            const wxString text = preview->RunPageScript(
                wxString::Format("document.getElementById('%s').innerText.trim()", id));
            EXPECT_TRUE(text.EndsWith(" 1")) << id << ": " << text;
            EXPECT_FALSE(colours.empty()) << id;
            EXPECT_FALSE(colours.Contains("rgb(0, 0, 125)")) << id << ": " << colours;
        }
        preview->Destroy();
        ASSERT_TRUE(testing::PumpUntilSettled());
    }
}

} // namespace
} // namespace varek
