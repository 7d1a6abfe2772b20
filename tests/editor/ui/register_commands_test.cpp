// Tests of the editing view's register commands: storing, numbering, cards and stored texts.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "core/html_text.h"
#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/program_dialogs.h"
#include "core/program_settings.h"
#include "core/services.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/template_windows.h"
#include "core/view_frame.h"
#include "core/work_folders.h"
#include "editor/document_commands.h"
#include "editor/editing_host.h"
#include "editor/editor_page.h"
#include "editor/option_switches.h"
#include "editor/page_calls.h"
#include "editor/page_renderer.h"
#include "editor/page_script.h"
#include "editor/ui/editing_view.h"
#include "interview/dialog_plan.h"
#include "interview/ui/dialog_window.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "registers/register_table_reader.h"
#include "registers/registers_file.h"
#include "render/document_renderer.h"
#include "tests/editor/ui/register_fixture.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/event_pump.h"
#include "tests/support/fake_services.h"
#include "tests/support/page_click.h"
#include "tests/support/refused_dialogs.h"
#include "tests/support/register_rows.h"
#include "tests/support/screen_image.h"

namespace varek {
namespace {

using testing::PumpUntil;

using testing::StepPlayer;

// The shown page of a run-time dialog (interview page or register card).
EnginePageDialog* ShownEnginePage()
{
    return testing::ShownDialog<EnginePageDialog>();
}

// What the main frame would do for the view, counted.
struct RecordingHost : ViewFrame, OptionSwitches, ProgramDialogs, TemplateWindows, EditingHost {
    int tab = 0;
    std::optional<ViewMode> GetSelectedViewMode() const override
    {
        return ViewModeOfRibbonTab(tab);
    }
    int fieldLists = 0;
    int newDocuments = 0;
    std::int32_t recordAsked = 0;
    wxString tableAsked;
    std::vector<wxString> refreshed;
    bool RunFieldList(TemplateDocument&, WindowPlacement) override { return ++fieldLists, true; }
    void OpenStoredDocument(const wxString& table, std::int32_t recordId) override
    {
        ++newDocuments;
        tableAsked = table;
        recordAsked = recordId;
    }
    void RefreshViewsOfDocument(const wxString& title) override { refreshed.push_back(title); }
    // A page's calls of window.external (CardKontr only), as the page posts them.
    wxString GetExternalScript() const override
    {
        return wxString("window.external = {CardKontr: function (id) { "
                        "window.webkit.messageHandlers.") +
               EditingView::kScriptHandlerName + ".postMessage('[\"CardKontr\",' + id + ']'); }};";
    }
    void OnExternalMessage(EditingView&, const wxString& message) override
    {
        pageCalls.push_back(message);
    }
    std::vector<wxString> pageCalls;
};

class RegisterCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { delete wxLog::SetActiveTarget(new wxLogStderr); }

    void SetUp() override
    {
        savedRegisters = g_WorkFolders.registers.current;
        g_WorkFolders.registers.current = testing::TempHome::Text(home.Home()) + "/";
        installedHost.emplace(&host);
        frame = new wxFrame(nullptr, wxID_ANY, "view");
        view = new EditingView(frame, doc);
        frame->Show();
    }
    void TearDown() override
    {
        EXPECT_TRUE(testing::DestroyAndWait(frame));
        installedHost.reset();
        g_WorkFolders.registers.current = savedRegisters;
    }

    // Loads the page of `page` (a register's, for these tests); false when it never loaded.
    static bool LoadPage(EditingView& page)
    {
        page.OnInitialUpdate();
        return PumpUntil([&] { return page.GetLoadCount() > 0; }, 60);
    }
    // Runs a script in the page of `page` and gives its result; a script that cannot run fails
    // the test.
    static auto ScriptsOf(EditingView& page)
    {
        return [&page](const wxString& script) {
            wxString result;
            EXPECT_TRUE(page.RunScript(script, &result)) << script;
            return result;
        };
    }

    // A document template kept in "Contracts", answered "Acme", its page loaded; its first
    // item in `face` when one is given.
    void LoadDocumentTemplate(const wxString& face = wxString(),
                              const wxString& text = "Lease of the warehouse")
    {
        doc.body.SetDefaults(3);
        doc.templateType = TemplateType::Document;
        PageSetupEdit(doc.body.pageSetup).SetRegisterName("Contracts");
        TemplateItem& client = doc.body.interview.GetAt(0)->GetAt(0)->format;
        ParagraphEdit(client).SetName("client");
        ParagraphEdit(client).SetText("Acme");
        ParagraphEdit(*doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(0)).SetText(text);
        if (!face.empty()) {
            ParagraphEdit(*doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(0)).SetFontFace(face);
        }
        view->OnInitialUpdate();
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > 0; }));
    }

    // The register "Contracts" with `records` documents of 5 March 2026, the client of the
    // n-th "Client n" (or what `client` gives), as the document of this test.
    void MakeRegisterOf(int records, const std::function<wxString(int)>& client = {})
    {
        testing::MakeContractsRegister("{client}&nbsp;");
        ASSERT_TRUE(doc.LoadStoreFile(g_WorkFolders.GetRegisterTemplatePath("Contracts"),
                                      FileDirection::Load, false));
        doc.templateType = TemplateType::Register;
        doc.SetTitle("Contracts");
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        Transaction transaction(db);
        for (int i = 1; i <= records; ++i) {
            db.Execute("INSERT INTO Contracts (Number, NumberS, Date, f1) VALUES (?, ?, ?, ?)",
                       {i, wxString::Format("%d", i), OleDateTime(2026, 3, 5).GetValue(),
                        client ? client(i) : wxString::Format("Client %d", i)});
        }
        transaction.Commit();
    }

    // A register page of a few more rows than it shows at its load, scrolled to its end: the
    // page then holds the rows of its load and those after them.
    template <class Scripts> static void ShowEveryRow(const Scripts& js)
    {
        js("window.scrollTo(0, document.scrollingElement.scrollHeight); 1");
        ASSERT_TRUE(PumpUntil([&] { return js(ScriptCall("rowsPending")) == "no"; }, 60));
    }

    long RecordCount()
    {
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(RegistersFilePath()));
        return db.QueryValue("SELECT COUNT(*) FROM Contracts").AsLong();
    }

    testing::TempHome home;
    RecordingMessageSink messages;
    RecordingHost host;
    std::optional<ServiceScope> installedHost;
    wxString savedRegisters;
    TemplateDocument doc;
    wxFrame* frame = nullptr;
    EditingView* view = nullptr;
};

// Every page callback takes exactly its number of integers: a call with more or fewer does
// nothing at all.
TEST_F(RegisterCommandsTest, PageCallsRunOnlyWithTheirArgumentCount)
{
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    struct Case {
        ExternalMethod method;
        std::vector<std::int32_t> args;
    };
    const Case wrong[] = {
        {ExternalMethod::OpenFieldList, {}},      {ExternalMethod::OpenFieldList, {0, 1}},
        {ExternalMethod::PutZoomNumber, {}},      {ExternalMethod::PutZoomNumber, {150, 1}},
        {ExternalMethod::OpenRecordDocument, {}}, {ExternalMethod::OpenRecordCard, {1, 2}},
        {ExternalMethod::RunMasterOnLoad, {1}},   {ExternalMethod::TextRefresh, {3}},
    };
    for (const Case& c : wrong) {
        view->OnExternalCall(c.method, c.args);
    }
    EXPECT_EQ(host.fieldLists, 0);
    EXPECT_EQ(host.newDocuments, 0);
    EXPECT_TRUE(doc.runInterviewOnLoad);
    EXPECT_EQ(ProgramSettings().GetDword("ZoomNumber"), 1u); // never written: read as 1
    EXPECT_TRUE(messages.messages.empty());

    view->OnExternalCall(ExternalMethod::OpenFieldList, {3});
    EXPECT_EQ(host.fieldLists, 0); // a document template has no field list
    doc.templateType = TemplateType::Register;
    view->OnExternalCall(ExternalMethod::OpenFieldList, {3});
    EXPECT_EQ(host.fieldLists, 1);
    view->OnExternalCall(ExternalMethod::PutZoomNumber, {150});
    EXPECT_EQ(ProgramSettings().GetDword("ZoomNumber"), 150u);
    // A zoom no preview shows is not stored: the last good one stays.
    for (const std::int32_t zoom : {0, -1, 10001, 2147483647, -2147483647 - 1}) {
        view->OnExternalCall(ExternalMethod::PutZoomNumber, {zoom});
        EXPECT_EQ(ProgramSettings().GetDword("ZoomNumber"), 150u) << zoom;
    }
}

// While another dialog of the program is up, a page's call that opens a dialog opens none;
// once it is gone, each does (refused here, so that a dialog shown by mistake fails the test
// at once instead of waiting for a user).
TEST_F(RegisterCommandsTest, NoDialogOfAPageOpensOverAnother)
{
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    testing::RefusedDialogs refused;
    wxDialog other(frame, wxID_ANY, "Another dialog");
    refused.allowed = &other;
    other.CallAfter([&] {
        view->OnExternalCall(ExternalMethod::NewPageSetup, {});
        view->OnExternalCall(ExternalMethod::SetHeaderAndFooter, {});
        other.EndModal(wxID_OK);
    });
    other.ShowModal();
    EXPECT_EQ(refused.titles.size(), 0u);
    view->OnExternalCall(ExternalMethod::NewPageSetup, {});
    view->OnExternalCall(ExternalMethod::SetHeaderAndFooter, {});
    EXPECT_EQ(refused.titles.size(), 2u);
}

// Cards and stored documents answer only the page that lists them: a document template named
// like the register, and a document stored in it, reach neither, whatever record they name.
TEST_F(RegisterCommandsTest, OnlyARegistersOwnPageOpensItsCardsAndDocuments)
{
    MakeRegisterOf(2);
    int cards = 0;
    const auto cancelCards = [&] {
        return std::vector<std::function<void()>>(4, [&] {
            if (EnginePageDialog* card = ShownEnginePage()) {
                ++cards;
                testing::Click(*card, kIdCancel);
            }
        });
    };
    struct Case {
        const char* name;
        TemplateType type;
        std::int32_t storedRecord;
    };
    for (const Case& c : {Case{"a document named as the register", TemplateType::Document, 0},
                          Case{"a stored document of the register", TemplateType::Register, 1}}) {
        SCOPED_TRACE(c.name);
        doc.templateType = c.type;
        doc.registerRecordId = c.storedRecord;
        doc.registerTable = "Contracts";
        const int loads = view->GetLoadCount();
        view->OnInitialUpdate();
        ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }, 60));
        doc.SetTitle("Contracts");
        for (const std::int32_t record : {1, 2}) {
            StepPlayer player(cancelCards());
            view->OnExternalCall(ExternalMethod::OpenRecordCard, {record});
            view->OnExternalCall(ExternalMethod::OpenRecordDocument, {record});
        }
        EXPECT_EQ(cards, 0);
        EXPECT_EQ(host.newDocuments, 0);
    }
    // The register's own page opens them.
    doc.templateType = TemplateType::Register;
    doc.registerRecordId = 0;
    const int loads = view->GetLoadCount();
    view->OnInitialUpdate();
    ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }, 60));
    doc.SetTitle("Contracts");
    view->OnExternalCall(ExternalMethod::OpenRecordDocument, {1});
    EXPECT_EQ(host.newDocuments, 1);
}

// A page that asks for the header and footer dialog again and again while it is up gets one
// dialog; once it is closed, the next call opens it again.
TEST_F(RegisterCommandsTest, ADialogCallWhileADialogIsOpenDoesNothing)
{
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    view->OnInitialUpdate();
    ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > 0; }, 60));
    const auto shownDialogs = [] {
        std::vector<wxDialog*> shown;
        for (wxWindow* w : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsShown()) {
                shown.push_back(dialog);
            }
        }
        return shown;
    };
    size_t seen = 0;
    int asked = 0;
    {
        StepPlayer player({
            [&] {
                ASSERT_EQ(shownDialogs().size(), 1u);
                for (const ExternalMethod method :
                     {ExternalMethod::SetHeaderAndFooter, ExternalMethod::NewPageSetup,
                      ExternalMethod::SetHeaderAndFooter}) {
                    wxTheApp->CallAfter([&, method] {
                        view->OnExternalCall(method, {});
                        ++asked;
                    });
                }
            },
            [&] {
                ASSERT_TRUE(PumpUntil([&] { return asked == 3 || shownDialogs().size() > 1; }));
                seen = shownDialogs().size();
                if (seen > 0) {
                    shownDialogs().back()->EndModal(wxID_CANCEL);
                }
            },
            [&] {
                for (wxDialog* dialog : shownDialogs()) {
                    dialog->EndModal(wxID_CANCEL);
                }
            },
        });
        view->OnExternalCall(ExternalMethod::SetHeaderAndFooter, {});
    }
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(asked, 3);
    StepPlayer again({[&] {
        seen = shownDialogs().size();
        if (seen > 0) {
            shownDialogs().back()->EndModal(wxID_CANCEL);
        }
    }});
    view->OnExternalCall(ExternalMethod::SetHeaderAndFooter, {});
    EXPECT_EQ(again.done, 1u);
    EXPECT_EQ(seen, 1u);
}

// Every completed page load asks for the interview; one opening shows it once.
TEST_F(RegisterCommandsTest, TheInterviewRunsOnceAfterOpening)
{
    doc.body.SetDefaults(3);
    doc.templateType = TemplateType::Document;
    int shown = 0;
    auto closeInterview = [&] {
        wxTheApp->CallAfter([&] {
            if (EnginePageDialog* page = ShownEnginePage()) {
                ++shown;
                testing::Click(*page, kIdCancel);
            }
        });
    };
    host.SetOptionSwitch(kCmdRunDialog, false);
    closeInterview();
    view->OnExternalCall(ExternalMethod::RunMasterOnLoad, {});
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(doc.runInterviewOnLoad); // the request is used up even so

    doc.runInterviewOnLoad = true;
    host.SetOptionSwitch(kCmdRunDialog, true);
    for (int i = 0; i < 2; ++i) {
        closeInterview();
        view->OnExternalCall(ExternalMethod::RunMasterOnLoad, {});
        wxTheApp->ProcessPendingEvents();
    }
    EXPECT_EQ(shown, 1);
}

// The store writes the record with the card's fields and the page; only then does the
// template take its next number and count as changed.
TEST_F(RegisterCommandsTest, StoreWritesTheRecordAndNumbersAgain)
{
    testing::MakeContractsRegister("{client}&nbsp;");
    LoadDocumentTemplate(wxString(), "Lease No. {DOCUMENTNUMBER} of the warehouse");
    const auto js = ScriptsOf(*view);
    const auto shownText = [&] { return js("document.body.textContent"); };
    ASSERT_TRUE(shownText().Contains("Lease No. 1 of")) << shownText();
    wxString title;
    wxString client;
    StepPlayer player({[&] {
        EnginePageDialog* card = ShownEnginePage();
        ASSERT_NE(card, nullptr);
        title = card->GetTitle();
        client = testing::TextOf(*card, ValueId(ItemIndex{2}));
        testing::Click(*card, kIdOk);
    }});
    view->RunCommand(kCmdStoreInRegister);
    EXPECT_EQ(player.done, 1u);
    EXPECT_EQ(title, "Keep in 'Contracts'");
    EXPECT_EQ(client, "Acme");

    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath()));
    EXPECT_EQ(db.QueryValue("SELECT Number FROM Contracts").AsLong(), 1);
    EXPECT_EQ(db.QueryValue("SELECT f1 FROM Contracts").AsText(), "Acme");
    const wxString body = db.QueryValue("SELECT Body FROM Contracts").AsText();
    EXPECT_TRUE(body.StartsWith(".HEADERFOOTERI {")) << body.Left(80);
    // The record keeps the page as it was shown, under the number it was stored by; the page
    // then shows the next document's number.
    EXPECT_TRUE(body.Contains("Lease No. 1 of the warehouse")) << body;
    EXPECT_TRUE(body.Upper().EndsWith("</DIV>"));
    EXPECT_EQ(doc.nextNumber, 2);
    EXPECT_TRUE(PumpUntil([&] { return shownText().Contains("Lease No. 2 of"); }, 10))
        << shownText();
    EXPECT_EQ(doc.modified, 1);
    EXPECT_EQ(host.refreshed, std::vector<wxString>{"Contracts"});
}

// A record stored under another number than the page showed keeps its page made again under
// its own number: one typed on the card, or the next free one when another program stored a
// record before the store or while the card was open. The open page then shows the next.
TEST_F(RegisterCommandsTest, TheStoredPageShowsTheNumberTheRecordTook)
{
    struct Case {
        const char* name;
        bool storedBefore;   // another record stored after the page showed "No. 1"
        bool storedOnCard;   // another record stored while the card was open
        const char* typed;   // typed on the card over the proposed number
        std::int64_t number; // the record's
        bool backupPutBack;  // the page showed "No. 4"; a backup of no record was put back
        const char* onCard;  // the number the card proposes, which the page shows meanwhile
    };
    const Case cases[] = {
        {"typed on the card", false, false, "15", 15, false, "1"},
        {"taken before the store", true, false, nullptr, 2, false, "2"},
        {"taken while the card was open", false, true, nullptr, 2, false, "1"},
        {"a backup put back", false, false, nullptr, 1, true, "1"},
    };
    const auto storeOther = [] {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        db.Execute("INSERT INTO Contracts (Number, NumberS, f1) VALUES (1, '1', 'Other')");
    };
    testing::MakeContractsRegister("{client}&nbsp;");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SqliteDatabase db;
            ASSERT_TRUE(db.Open(RegistersFilePath()));
            db.Execute("DELETE FROM Contracts");
        }
        const std::string file = RegistersFilePath().utf8_string();
        if (c.backupPutBack) {
            std::filesystem::copy_file(file, file + ".backup",
                                       std::filesystem::copy_options::overwrite_existing);
            SqliteDatabase db;
            ASSERT_TRUE(db.Open(RegistersFilePath()));
            db.Execute("INSERT INTO Contracts (Number, NumberS, f1) VALUES (1, '1', 'Other'), "
                       "(2, '2', 'Other'), (3, '3', 'Other')");
        }
        const wxString first = c.backupPutBack ? "Lease No. 4 of" : "Lease No. 1 of";
        LoadDocumentTemplate(wxString(), "Lease No. {DOCUMENTNUMBER} of the warehouse");
        const auto js = ScriptsOf(*view);
        const auto shownText = [&] { return js("document.body.textContent"); };
        ASSERT_TRUE(PumpUntil([&] { return shownText().Contains(first); }, 10)) << shownText();
        if (c.storedBefore) {
            storeOther();
        }
        if (c.backupPutBack) {
            std::filesystem::copy_file(file + ".backup", file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        StepPlayer player({[&] {
            EnginePageDialog* card = ShownEnginePage();
            ASSERT_NE(card, nullptr);
            // The open document shows the number the card proposes, not the one it showed.
            const wxString proposed = wxString("Lease No. ") + c.onCard + " of";
            EXPECT_TRUE(PumpUntil([&] { return shownText().Contains(proposed); }, 10))
                << shownText();
            if (c.typed != nullptr) {
                testing::Type(*card, ValueId(ItemIndex{0}), c.typed);
            }
            if (c.storedOnCard) {
                storeOther();
            }
            testing::Click(*card, kIdOk);
        }});
        view->RunCommand(kCmdStoreInRegister);
        ASSERT_EQ(player.done, 1u);

        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        const wxString mine = " FROM Contracts WHERE f1 = 'Acme'";
        EXPECT_EQ(db.QueryValue("SELECT Number" + mine).AsLong(), c.number);
        const wxString body = db.QueryValue("SELECT Body" + mine).AsText();
        EXPECT_TRUE(body.Contains(wxString::Format("Lease No. %lld of", c.number))) << body;
        if (c.number != 1) {
            EXPECT_FALSE(body.Contains("Lease No. 1 of")) << body;
        }
        EXPECT_FALSE(body.Contains("Lease No. 4 of")) << body;
        EXPECT_TRUE(PumpUntil(
            [&] {
                return shownText().Contains(wxString::Format("Lease No. %lld of", c.number + 1));
            },
            10))
            << shownText();
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    }
}

// A page edited by hand cannot be made again under the number the card typed: the record is
// kept and the user told that its page shows another number.
TEST_F(RegisterCommandsTest, AHandEditedPageUnderAnotherNumberIsTold)
{
    testing::MakeContractsRegister("{client}&nbsp;");
    LoadDocumentTemplate(wxString(), "Lease No. {DOCUMENTNUMBER} of the warehouse");
    PageSetupEdit(doc.body.pageSetup).SetStoredViewMode(ViewMode::Edit);
    StepPlayer player({[&] {
        EnginePageDialog* card = ShownEnginePage();
        ASSERT_NE(card, nullptr);
        testing::Type(*card, ValueId(ItemIndex{0}), "15");
        testing::Click(*card, kIdOk);
    }});
    view->RunCommand(kCmdStoreInRegister);
    ASSERT_EQ(player.done, 1u);
    EXPECT_EQ(RecordCount(), 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains("under the number 15")) << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].Contains("shows the number 1.")) << messages.messages[0];
}

// A card field calculated only from unanswered values is shown and stored empty, as those
// values are, never as a zero nobody typed.
TEST_F(RegisterCommandsTest, ACardFieldCalculatedFromUnansweredValuesStaysEmpty)
{
    testing::MakeContractsRegister("{client*2}");
    LoadDocumentTemplate();
    VariableEdit(*doc.body.interview.GetAt(0)->GetAt(0)).SetValue(wxString());
    wxString shown = "(no card)";
    StepPlayer player({[&] {
        EnginePageDialog* card = ShownEnginePage();
        ASSERT_NE(card, nullptr);
        shown = testing::TextOf(*card, ValueId(ItemIndex{2}));
        testing::Click(*card, kIdOk);
    }});
    view->RunCommand(kCmdStoreInRegister);
    EXPECT_EQ(player.done, 1u);
    EXPECT_EQ(shown, "");
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath()));
    EXPECT_EQ(db.QueryValue("SELECT Number FROM Contracts").AsLong(), 1);
    EXPECT_EQ(db.QueryValue("SELECT f1 FROM Contracts").AsText(), "");
}

// A stored document keeps a face of several words whole, so that it shows in that face when
// it is opened from the register.
TEST_F(RegisterCommandsTest, AStoredDocumentKeepsAFaceOfSeveralWords)
{
    testing::MakeContractsRegister("{client}&nbsp;");
    LoadDocumentTemplate("Times New Roman");
    StepPlayer player({[&] { testing::Click(*ShownEnginePage(), kIdOk); }});
    view->RunCommand(kCmdStoreInRegister);
    ASSERT_EQ(player.done, 1u);

    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath()));
    const wxString body = db.QueryValue("SELECT Body FROM Contracts").AsText();
    const int lease = FindNoCase(body, "Lease of the warehouse");
    ASSERT_NE(lease, wxNOT_FOUND);
    const int tag = FindLastNoCase(body.Left(static_cast<size_t>(lease)), "<font face");
    ASSERT_NE(tag, wxNOT_FOUND) << body;
    EXPECT_EQ(GetAttribute(body.Mid(static_cast<size_t>(tag), TagEnd(body, tag) - tag), "face"),
              "Times New Roman")
        << body;

    // Shown again from the register, the page holds the face whole.
    TemplateDocument stored;
    DocumentRenderer renderer(stored);
    const wxString page = renderer.BuildPageFromStoredHtml(body, PageKind::Document);
    const int shownTag = FindLastNoCase(page.Left(FindNoCase(page, "Lease of")), "<font face");
    ASSERT_NE(shownTag, wxNOT_FOUND);
    EXPECT_EQ(GetAttribute(page.Mid(shownTag, TagEnd(page, shownTag) - shownTag), "face"),
              "Times New Roman");
}

// A cancelled card and a register that cannot be opened leave the register, the number and
// the template as they were; the failure is told, never taken for a store.
TEST_F(RegisterCommandsTest, CancelAndFailureChangeNothing)
{
    testing::MakeContractsRegister("{client}&nbsp;");
    LoadDocumentTemplate();
    doc.nextNumber = 41;
    StepPlayer player({[&] { testing::Click(*ShownEnginePage(), kIdCancel); }});
    view->RunCommand(kCmdStoreInRegister);
    EXPECT_EQ(player.done, 1u);
    EXPECT_EQ(RecordCount(), 0);
    EXPECT_EQ(doc.nextNumber, 1); // the store computed it before the card
    doc.nextNumber = 41;
    EXPECT_EQ(doc.modified, 0);

    ASSERT_TRUE(wxRemoveFile(RegistersFilePath()));
    view->RunCommand(kCmdStoreInRegister);
    EXPECT_FALSE(FileExists(RegistersFilePath()));
    EXPECT_EQ(doc.modified, 0);
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_TRUE(messages.messages.back().Contains(RegistersFilePath())) << messages.messages.back();
    EXPECT_TRUE(host.refreshed.empty());
}

// The links of a register row: the card of the record, and its stored document.
TEST_F(RegisterCommandsTest, RowLinksOpenTheCardAndTheStoredDocument)
{
    testing::MakeContractsRegister("{client}&nbsp;");
    ASSERT_TRUE(doc.LoadStoreFile(g_WorkFolders.GetRegisterTemplatePath("Contracts"),
                                  FileDirection::Load, false));
    doc.templateType = TemplateType::Register;
    doc.SetTitle("Contracts");
    std::int64_t recordId = 0;
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        recordId =
            varek::testing::AddTestRecord(
                db, "Contracts",
                {{"Date", DbValue(OleDateTime(2026, 3, 5).GetValue())}, {"f1", DbValue("Bolt")}})
                .recordId;
    }
    view->OnInitialUpdate();
    ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > 0; }));

    wxString client;
    StepPlayer player({[&] {
        EnginePageDialog* card = ShownEnginePage();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetTitle(), "Document Card");
        client = testing::TextOf(*card, ValueId(ItemIndex{2}));
        testing::Type(*card, ValueId(ItemIndex{2}), "Bolt and Sons");
        testing::Click(*card, kIdOk);
    }});
    view->OnExternalCall(ExternalMethod::OpenRecordCard, {static_cast<std::int32_t>(recordId)});
    EXPECT_EQ(player.done, 1u);
    EXPECT_EQ(client, "Bolt");
    EXPECT_EQ(doc.modified, 1);
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath()));
    EXPECT_EQ(db.QueryValue("SELECT f1 FROM Contracts").AsText(), "Bolt and Sons");

    // No such record: no card, no window, and a message in the program's language.
    for (const std::int32_t missing : {999, 2147483647}) {
        messages.messages.clear();
        view->OnExternalCall(ExternalMethod::OpenRecordCard, {missing});
        ASSERT_EQ(messages.messages.size(), 1u) << missing;
        EXPECT_EQ(messages.messages.back(),
                  "The register holds no such document: it has no card to open.");
    }
    view->OnExternalCall(ExternalMethod::OpenRecordDocument, {999});
    EXPECT_EQ(host.newDocuments, 0);
    view->OnExternalCall(ExternalMethod::OpenRecordDocument, {static_cast<std::int32_t>(recordId)});
    EXPECT_EQ(host.newDocuments, 1);
    EXPECT_EQ(host.recordAsked, recordId);
    EXPECT_EQ(host.tableAsked, "Contracts");
}

// A double-click on a row sends its second click while the first click's card is open: the
// user sees one card.
TEST_F(RegisterCommandsTest, ADoubleClickOnARowOpensOneCard)
{
    testing::MakeContractsRegister("{client}&nbsp;");
    ASSERT_TRUE(doc.LoadStoreFile(g_WorkFolders.GetRegisterTemplatePath("Contracts"),
                                  FileDirection::Load, false));
    doc.templateType = TemplateType::Register;
    doc.SetTitle("Contracts");
    std::int32_t recordId = 0;
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        recordId =
            static_cast<std::int32_t>(varek::testing::AddTestRecord(db, "Contracts").recordId);
    }
    view->OnInitialUpdate();
    ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > 0; }));

    auto shownCards = [] {
        std::vector<EnginePageDialog*> cards;
        for (wxWindow* w : wxTopLevelWindows) {
            if (auto* card = dynamic_cast<EnginePageDialog*>(w); card && card->IsShown()) {
                cards.push_back(card);
            }
        }
        return cards;
    };
    size_t cardsSeen = 0;
    bool secondClickHandled = false;
    StepPlayer player({
        [&] {
            ASSERT_EQ(shownCards().size(), 1u);
            wxTheApp->CallAfter([&] {
                view->OnExternalCall(ExternalMethod::OpenRecordCard, {recordId});
                secondClickHandled = true;
            });
        },
        [&] {
            // The second click has been delivered (it returned at once), or it has a card open.
            ASSERT_TRUE(PumpUntil([&] { return secondClickHandled || shownCards().size() > 1; }));
            cardsSeen = shownCards().size();
            testing::Click(*shownCards().back(), kIdCancel);
        },
        [&] {
            for (EnginePageDialog* card : shownCards()) {
                testing::Click(*card, kIdCancel);
            }
        },
    });
    view->OnExternalCall(ExternalMethod::OpenRecordCard, {recordId});
    EXPECT_EQ(cardsSeen, 1u);
    EXPECT_TRUE(shownCards().empty());
}

// A register of many thousands of records: the page loads with its first rows only, so that
// it shows at once, and holds only the rows near what it shows, so that it stays small; the
// user scrolls to the end and sees the last rows, in the register's order and colours, and a
// late row's link works; back at the start the first rows are there again.
TEST_F(RegisterCommandsTest, ALargeRegisterPageShowsItsFirstRowsAndReachesTheLastByScrolling)
{
    constexpr int kRecords = 20000;
    MakeRegisterOf(kRecords);
    ASSERT_TRUE(LoadPage(*view));
    const auto js = ScriptsOf(*view);
    // The page's table at its load: the captions' row and the first rows.
    EXPECT_EQ(js(ScriptCall("rowsAtLoad")), wxString::Format("%zu", kRegisterRowsAtLoad + 1));
    ASSERT_TRUE(PumpUntil([&] { return js(ScriptCall("rowsPending")) == "no"; }, 60));

    const wxString rows = "document.querySelectorAll('td[onclick*=CardKontr]:last-child')";
    const auto held = [&] {
        long count = 0;
        js(rows + ".length").ToLong(&count);
        return count;
    };
    // The rows the window shows: the client of the first and of the last in sight.
    const wxString inSight =
        "(function () { var all = " + rows +
        ", first = '', last = ''; "
        "for (var i = 0; i < all.length; ++i) { var r = all[i].getBoundingClientRect(); "
        "if (r.bottom > 0 && r.top < window.innerHeight) { if (!first) { first = "
        "all[i].textContent; } last = all[i].textContent; } } return first + '|' + last; })()";
    EXPECT_TRUE(js(inSight).StartsWith("Client 1|")) << js(inSight);
    EXPECT_GE(held(), static_cast<long>(kRegisterRowsAtLoad));
    EXPECT_LT(held(), 1000L) << "the page holds rows far from what it shows";
    // Down to the last row of the load: the next part comes, the colours alternating across.
    js("window.scrollTo(0, " + rows + wxString::Format("[%zu]", kRegisterRowsAtLoad - 1) +
       ".getBoundingClientRect().top + window.scrollY); 1");
    ASSERT_TRUE(PumpUntil(
        [&] {
            return js(ScriptCall("rowsPending")) == "no" &&
                   held() > static_cast<long>(kRegisterRowsAtLoad);
        },
        60))
        << js(inSight);
    EXPECT_EQ(js(rows + wxString::Format("[%zu].textContent", kRegisterRowsAtLoad)),
              wxString::Format("Client %zu", kRegisterRowsAtLoad + 1));
    const auto colour = [&](size_t row) {
        return js(rows + wxString::Format("[%zu].parentNode.style.backgroundColor", row));
    };
    const size_t added = kRegisterRowsAtLoad;
    EXPECT_NE(colour(added - 1), colour(added));
    EXPECT_EQ(colour(added - 2), colour(added));
    EXPECT_EQ(colour(added - 1), colour(added + 1));
    // The table is as long as all its rows: the scroll bar reaches over them.
    long scrollHeight = 0;
    js("document.scrollingElement.scrollHeight").ToLong(&scrollHeight);
    EXPECT_GT(scrollHeight, kRecords * 10L);

    // Down through some thousands of rows a few windows at a time, as the user pages down: the
    // page lets go of the rows it left behind.
    const auto firstInSight = [&] {
        long client = 0;
        js(inSight).BeforeFirst('|').AfterLast(' ').ToLong(&client);
        return client;
    };
    for (int step = 0; step < 300 && firstInSight() < 3000; ++step) {
        js("window.scrollBy(0, 3 * window.innerHeight); 1");
        ASSERT_TRUE(PumpUntil([&] { return js(ScriptCall("rowsPending")) == "no"; }, 60));
    }
    EXPECT_GE(firstInSight(), 3000) << js(inSight);
    EXPECT_LT(held(), 1000L) << "the page holds the rows it left behind";

    // To the end, as the user drags the scroll bar there.
    js("window.scrollTo(0, document.scrollingElement.scrollHeight); 1");
    ASSERT_TRUE(PumpUntil(
        [&] {
            return js(ScriptCall("rowsPending")) == "no" &&
                   js(inSight).EndsWith(wxString::Format("|Client %d", kRecords));
        },
        60))
        << js(inSight);
    EXPECT_LT(held(), 1000L);
    const wxString lastRow = rows + "[" + rows + ".length - 1]";
    EXPECT_EQ(js(rows + "[" + rows + ".length - 2].textContent"),
              wxString::Format("Client %d", kRecords - 1));
    EXPECT_NE(js(rows + "[" + rows + ".length - 2].parentNode.style.backgroundColor"),
              js(lastRow + ".parentNode.style.backgroundColor"));

    // The link of the last row, clicked as the user would where the narrow window shows it:
    // its first cell that opens the card.
    ASSERT_TRUE(varek::testing::ClickPageElement(
        *view->GetWebView(), lastRow + ".parentNode.querySelector('td[onclick*=CardKontr]')", js,
        [](const std::function<bool()>& done) { return PumpUntil(done, 20); }));
    ASSERT_TRUE(PumpUntil([&] { return !host.pageCalls.empty(); }, 20));
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        const long lastId =
            db.QueryValue("SELECT BookID FROM Contracts WHERE Number = ?", {kRecords}).AsLong();
        EXPECT_EQ(host.pageCalls.back(), wxString::Format("[\"CardKontr\",%ld]", lastId));
    }

    // Back to the start.
    js("window.scrollTo(0, 0); 1");
    ASSERT_TRUE(PumpUntil(
        [&] {
            return js(ScriptCall("rowsPending")) == "no" && js(inSight).StartsWith("Client 1|");
        },
        60))
        << js(inSight);
    EXPECT_LT(held(), 1000L);
}

// A register page loaded again while the parts it asked for are on their way (a refresh after
// a record came in) shows every row of the register once, in its order: no part meant for the
// page it replaced comes into it.
TEST_F(RegisterCommandsTest, ARegisterPageLoadedAgainWhileItsRowsArriveHoldsEachRowOnce)
{
    constexpr int kRecords = 12000;
    MakeRegisterOf(kRecords);
    ASSERT_TRUE(LoadPage(*view));
    const auto js = ScriptsOf(*view);
    ASSERT_TRUE(PumpUntil([&] { return js(ScriptCall("rowsPending")) == "no"; }, 60));
    // The page asks for parts near its end, and a record comes in at the register's start
    // before they arrive: the page loaded again shows it first.
    js("window.scrollTo(0, document.scrollingElement.scrollHeight / 2); 1");
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        db.Execute("INSERT INTO Contracts (Number, NumberS, Date, f1) VALUES (?, ?, ?, ?)",
                   {0, wxString("0"), OleDateTime(2026, 3, 5).GetValue(), wxString("Client 0")});
    }
    const int loads = view->GetLoadCount();
    view->LoadEditor(ViewMode::Home);
    ASSERT_TRUE(PumpUntil([&] { return view->GetLoadCount() > loads; }, 60));
    // The page scrolled as the last one was, then back at its start.
    for (const char* to : {"document.scrollingElement.scrollHeight / 2", "0"}) {
        js(wxString("window.scrollTo(0, ") + to + "); 1");
        ASSERT_TRUE(PumpUntil([&] { return js(ScriptCall("rowsPending")) == "no"; }, 60));
    }
    // The rows held stand one after another from the register's first, each once.
    const wxString firstAmiss =
        "(function () { var all = document.querySelectorAll('td[onclick*=CardKontr]:last-child'); "
        "for (var i = 0; i < all.length; ++i) { if (all[i].textContent !== 'Client ' + i) { "
        "return i + ': ' + all[i].textContent; } } return all.length > 0 ? 'none' : 'empty'; })()";
    EXPECT_EQ(js(firstAmiss), "none");
}

// A record whose text looks like the old engine's styles shows as it was written, in a row laid
// out at the load and in one added after it, while the page's own cells get the pointer.
TEST_F(RegisterCommandsTest, ARecordThatLooksLikeAStyleShowsAsWritten)
{
    testing::MakeContractsRegister("{client}&nbsp;");
    ASSERT_TRUE(doc.LoadStoreFile(g_WorkFolders.GetRegisterTemplatePath("Contracts"),
                                  FileDirection::Load, false));
    doc.templateType = TemplateType::Register;
    doc.SetTitle("Contracts");
    const int records = static_cast<int>(kRegisterRowsAtLoad) + 5;
    const wxString typed = "cursor:hand; filter:progid:DXImageTransform.Microsoft.Gradient(x)";
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        Transaction transaction(db);
        for (int i = 1; i <= records; ++i) {
            db.Execute("INSERT INTO Contracts (Number, NumberS, Date, f1) VALUES (?, ?, ?, ?)",
                       {i, wxString::Format("%d", i), OleDateTime(2026, 3, 5).GetValue(),
                        i == 1 || i == records ? typed : wxString::Format("Client %d", i)});
        }
        transaction.Commit();
    }
    ASSERT_TRUE(LoadPage(*view));
    const auto js = ScriptsOf(*view);
    ShowEveryRow(js);
    const wxString rows = "document.querySelectorAll('td[onclick*=CardKontr]:last-child')";
    EXPECT_EQ(js(rows + ".length"), wxString::Format("%d", records));
    for (int row : {0, records - 1}) {
        SCOPED_TRACE(row);
        const wxString cell = rows + wxString::Format("[%d]", row);
        EXPECT_EQ(js(cell + ".textContent"), typed);
        EXPECT_EQ(js("getComputedStyle(" + cell + ").cursor"), "pointer");
    }
}

// A record whose field holds a NUL or another control character (written by another program)
// shows every character, the control ones as their visible marks, and hides nothing after it:
// in the rows the page shows at its load, in those added after, and the count at the page's end.
TEST_F(RegisterCommandsTest, AControlCharacterInAFieldHidesNothingAfterIt)
{
    const int records = static_cast<int>(kRegisterRowsAtLoad) + 5;
    const wxString nul = wxString("Cl") + wxUniChar(0) + "ient";
    const wxString controls =
        wxString("a") + wxUniChar(1) + wxUniChar(0x1B) + wxUniChar(0x7F) + "b";
    const auto shown = [&](int i) {
        if (i == 2 || i == records - 1) {
            return wxString("Cl") + wxUniChar(0x2400) + "ient";
        }
        if (i == 3) {
            return wxString("a") + wxUniChar(0x2401) + wxUniChar(0x241B) + wxUniChar(0x2421) + "b";
        }
        return wxString::Format("Client %d", i);
    };
    MakeRegisterOf(records, [&](int i) {
        return i == 2 || i == records - 1 ? nul
               : i == 3                   ? controls
                                          : wxString::Format("Client %d", i);
    });
    ASSERT_TRUE(LoadPage(*view));
    const auto js = ScriptsOf(*view);
    ShowEveryRow(js);
    const wxString rows = "document.querySelectorAll('td[onclick*=CardKontr]:last-child')";
    EXPECT_EQ(js(rows + ".length"), wxString::Format("%d", records));
    for (int i : {1, 2, 3, 4, records - 1, records}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(js(rows + wxString::Format("[%d].textContent", i - 1)), shown(i));
    }
    const wxString count = "(function () { var all = document.querySelectorAll('i'); "
                           "return all[all.length - 1].textContent; })()";
    EXPECT_EQ(js(count), wxString::Format("Number of Records: %d", records));
}

// A search on a register page that holds only the rows near what it shows looks through all
// of them: the page takes the whole table first.
TEST_F(RegisterCommandsTest, ASearchOnALargeRegisterPageFindsItsLastRow)
{
    MakeRegisterOf(2000, [](int i) { return i == 2000 ? "Zanzibar Trading" : "Client"; });
    ASSERT_TRUE(LoadPage(*view));
    const auto js = ScriptsOf(*view);
    ASSERT_TRUE(PumpUntil([&] { return js(ScriptCall("rowsPending")) == "no"; }, 60));
    const wxString rows = "document.querySelectorAll('td[onclick*=CardKontr]:last-child')";
    long held = 0;
    ASSERT_TRUE(js(rows + ".length").ToLong(&held));
    EXPECT_GE(held, static_cast<long>(kRegisterRowsAtLoad));
    EXPECT_LT(held, 2000L);

    EXPECT_NE(view->GetPage().Find("Zanzibar", 0), wxNOT_FOUND);
    EXPECT_EQ(js(ScriptCall("rowsPending")), "no");
    EXPECT_EQ(js(rows + ".length"), "2000");
    EXPECT_EQ(js(rows + "[1999].textContent"), "Zanzibar Trading");
}

// The user's click on a register row opens its card in every ribbon tab the register was
// opened in.
TEST_F(RegisterCommandsTest, ARowOpensItsCardInEveryRibbonTab)
{
    MakeRegisterOf(3);
    for (int tab : {0, 1, 2}) {
        SCOPED_TRACE(::testing::Message() << "tab " << tab);
        host.tab = tab;
        host.pageCalls.clear();
        auto* tabFrame =
            new wxFrame(nullptr, wxID_ANY, "register", wxPoint(0, 0), wxSize(800, 600));
        auto* tabView = new EditingView(tabFrame, doc);
        tabFrame->Show();
        ASSERT_TRUE(LoadPage(*tabView));
        const auto js = ScriptsOf(*tabView);
        const wxString cell = "document.querySelectorAll('td[onclick*=CardKontr]:last-child')[2]";
        ASSERT_TRUE(varek::testing::ClickPageElement(
            *tabView->GetWebView(), cell, js,
            [](const std::function<bool()>& done) { return PumpUntil(done, 20); }));
        ASSERT_TRUE(PumpUntil([&] { return !host.pageCalls.empty(); }, 20));
        EXPECT_TRUE(host.pageCalls.front().StartsWith("[\"CardKontr\",")) << host.pageCalls.front();
        doc.SetView(nullptr);
        tabFrame->Destroy();
        PumpUntil([] { return true; });
    }
}

// A register page loaded again (a document stored, another period) shows in the window in
// place of the old one, with the keyboard where it was: the new page's rows are the ones seen
// and clicked, and the window goes on like that from page to page.
TEST_F(RegisterCommandsTest, ARegisterPageLoadedAgainIsTheOneSeenAndClicked)
{
    MakeRegisterOf(150);
    auto* pageFrame = new wxFrame(nullptr, wxID_ANY, "register", wxPoint(0, 0), wxSize(800, 600));
    auto* pageView = new EditingView(pageFrame, doc);
    pageFrame->Show();
    ASSERT_TRUE(LoadPage(*pageView));
    const auto js = ScriptsOf(*pageView);
    const wxString cells = "document.querySelectorAll('td[onclick*=CardKontr]:last-child')";
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersFilePath()));
    wxWebView* first = pageView->GetWebView();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        ASSERT_TRUE(PumpUntil([&] { return js(ScriptCall("rowsPending")) == "no"; }, 60));
        ASSERT_TRUE(PumpUntil([&] { return pageView->IsSpareViewReady(); }, 60));
        // The page shown turns red, and has the keyboard.
        js("document.body.innerHTML = '<div style=\"position:fixed;left:0;top:0;right:0;"
           "bottom:0;background:rgb(255,0,0)\"></div>'; 1");
        wxWebView* before = pageView->GetWebView();
        const wxPoint middle = before->GetScreenRect().GetPosition() + wxPoint(300, 300);
        const auto red = [](const wxImage& shot) {
            return shot.GetRed(0, 0) > 200 && shot.GetGreen(0, 0) < 60 && shot.GetBlue(0, 0) < 60;
        };
        // What the window shows is that page, not the empty one kept beside it.
        EXPECT_TRUE(red(testing::ScreenImageWhen(wxRect(middle, wxSize(1, 1)), red)));
        before->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == before; }));
        // A new record stored, and the register's window refreshed.
        const wxString client = wxString::Format("Zanzibar Trading %d", round);
        db.Execute("INSERT INTO Contracts (Number, NumberS, Date, f1) VALUES (?, ?, ?, ?)",
                   {1000 + round, wxString::Format("%d", 1000 + round),
                    OleDateTime(2026, 3, 4).GetValue(), client});
        const int loads = pageView->GetLoadCount();
        pageView->RefreshEditorContent(PageKind::Design);
        ASSERT_TRUE(PumpUntil([&] { return pageView->GetLoadCount() > loads; }, 60));
        // The page went to the other web view, which now has the keyboard.
        EXPECT_NE(pageView->GetWebView(), before);
        EXPECT_EQ(pageView->GetWebView() == first, round == 2);
        EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == pageView->GetWebView(); }));

        // The new record's row, made green in the new page, is what the screen shows there.
        const wxString cell = "Array.from(" + cells +
                              ").find(function (c) { return c.textContent === '" + client + "'; })";
        // Its row may come in a later part of the rows than the first screenful.
        ASSERT_TRUE(PumpUntil([&] { return js("!!" + cell) == "true"; }, 60));
        ASSERT_EQ(js(cell + ".scrollIntoView({block: 'center'}); " + cell +
                     ".style.background = 'rgb(0,255,0)'; 1"),
                  "1");
        const wxString where = js("var r = " + cell +
                                  ".getBoundingClientRect(); Math.round(r.left + 4) + ',' + "
                                  "Math.round(r.top + r.height / 2)");
        long x = 0;
        long y = 0;
        ASSERT_TRUE(where.BeforeFirst(',').ToLong(&x) && where.AfterFirst(',').ToLong(&y)) << where;
        const wxPoint at = pageView->GetWebView()->ClientToScreen(
            wxPoint(static_cast<int>(x), static_cast<int>(y)));
        const auto green = [](const wxImage& shot) {
            return shot.GetRed(0, 0) < 60 && shot.GetGreen(0, 0) > 200 && shot.GetBlue(0, 0) < 60;
        };
        const wxImage shot = testing::ScreenImageWhen(wxRect(at, wxSize(1, 1)), green);
        EXPECT_TRUE(green(shot)) << "the screen shows rgb(" << int(shot.GetRed(0, 0)) << ","
                                 << int(shot.GetGreen(0, 0)) << "," << int(shot.GetBlue(0, 0))
                                 << ") where the new page's row stands";

        // The user's click on that row opens its card.
        host.pageCalls.clear();
        js("document.addEventListener('mousemove', function (e) { window.over = e.target; }); 1");
        wxUIActionSimulator mouse;
        mouse.MouseMove(at.x + 20, at.y);
        ASSERT_TRUE(PumpUntil([&] { return js("window.over === " + cell) == "true"; }, 20));
        mouse.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return !host.pageCalls.empty(); }, 20));
        const long id =
            db.QueryValue("SELECT BookID FROM Contracts WHERE f1 = ?", {client}).AsLong();
        EXPECT_EQ(host.pageCalls.front(), wxString::Format("[\"CardKontr\",%ld]", id));
    }
    doc.SetView(nullptr);
    pageFrame->Destroy();
    PumpUntil([] { return true; });
}

// Ctrl+End and Ctrl+Home, pressed as the user does, go to the end of the register page, where
// its count stands, and back to its start.
TEST_F(RegisterCommandsTest, CtrlEndAndCtrlHomeMoveThroughTheRegisterPage)
{
    MakeRegisterOf(120);
    auto* pageFrame = new wxFrame(nullptr, wxID_ANY, "register", wxPoint(0, 0), wxSize(800, 600));
    auto* pageView = new EditingView(pageFrame, doc);
    pageFrame->Show();
    ASSERT_TRUE(LoadPage(*pageView));
    const auto js = ScriptsOf(*pageView);
    // Without a window manager the keyboard follows the pointer: it goes over the desk beside
    // the sheet, where a click opens nothing.
    js("document.addEventListener('mousemove', function (e) { window.over = e.target; }); 1");
    const wxPoint origin = pageView->GetWebView()->GetScreenPosition();
    wxUIActionSimulator keys;
    keys.MouseMove(origin.x + 10, origin.y + 300);
    ASSERT_TRUE(PumpUntil([&] { return js("window.over !== undefined") == "true"; }, 20));
    keys.MouseClick();
    pageView->GetWebView()->SetFocus();
    const wxString countInView =
        "(function () { var all = document.querySelectorAll('i'); var last = all[all.length - "
        "1]; var r = last.getBoundingClientRect(); return last.textContent + ' ' + (r.bottom "
        "<= window.innerHeight && r.top >= 0); })()";
    ASSERT_EQ(js("window.scrollY"), "0");
    keys.Char(WXK_END, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return js("window.scrollY") != "0"; }, 20));
    EXPECT_EQ(js(countInView), "Number of Records: 120 true");
    keys.Char(WXK_HOME, wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return js("window.scrollY") == "0"; }, 20));
    doc.SetView(nullptr);
    pageFrame->Destroy();
    PumpUntil([] { return true; });
}

} // namespace
} // namespace varek
