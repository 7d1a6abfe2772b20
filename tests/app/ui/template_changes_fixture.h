// What the tests of template changes share: a running program, templates opened in tabs, and
// helpers that change and read them.
#pragma once

// What the tests of template changes share: a running program with a test user, templates
// written for a test and opened in a tab, and the helpers that change and read them.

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

namespace varek {
namespace {

using testing::PumpUntil;
using testing::WhenModal;

inline std::string Bytes(const wxString& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

inline void TypeHeader(HeaderFooterDialog& dialog)
{
    dialog.GetTextEdit(0, 1)->SetValue("Lease of the shop");
    testing::Click(dialog, wxID_OK);
}

// Text typed at the end of the Edit-mode page, as the keyboard puts it there (the page tells
// the view it was edited).
inline void TypeAtEnd(EditingView& view, const wxString& text)
{
    ASSERT_TRUE(view.RunScript("var s = getSelection(); s.selectAllChildren(document.body);"
                               "s.collapseToEnd(); document.execCommand('insertText', false, '" +
                               text + "'); 1"));
    ASSERT_TRUE(PumpUntil([&] { return view.IsPageDirty(); }, 10));
}

inline PrintPreviewWindow* OpenPreview()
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
        TemplateContent body;
        body.SetDefaults(type);
        body.version = kTemplateVersion;
        if (type == 3) {
            ParagraphEdit(*body.templateText.GetAt(1)->GetAt(0)->GetAt(0)).SetText(text);
        }
        return OpenWritten(name, body, tab);
    }

    // The template `body`, written for the test as `name`, opened in the tab `tab`.
    DocumentWindow* OpenWritten(const wxString& name, TemplateContent& body, int tab)
    {
        const wxString path = testing::TempHome::Text(user.home.Home() / name.utf8_string());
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

// The commands that change a template, each given in the ribbon tab `tab` to a template of
// `type`, as the user gives it.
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
         g_MainFrame->RunCommand(kCmdPageSetup);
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
         g_MainFrame->RunCommand(kCmdPageSetup);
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
         g_MainFrame->RunCommand(kCmdChangeStyle);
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
             testing::Type(dialog, ValueId(ItemIndex{0}), "Acme Ltd");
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

} // namespace
} // namespace varek
