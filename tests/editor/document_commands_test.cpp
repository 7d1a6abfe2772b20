// Tests of the document commands' state, the ribbon's view modes and the Define decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "core/define_editor.h"
#include "core/page_call_codes.h"
#include "core/template_document.h"
#include "editor/document_commands.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "registers/register_numbers.h"
#include "registers/register_records.h"
#include "registers/register_store.h"
#include "registers/register_table_reader.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

TEST(DocumentCommandUi, FollowsTypeModeAndSwitches)
{
    struct Case {
        int id;
        int type;
        int mode;
        bool modified;
        bool enabled, checked, shown;
        const char* label;
    };
    const Case cases[] = {
        {kCmdInterview, 0, 0, false, false, false, true, ""},
        {kCmdInterview, 2, 0, false, false, false, true, ""},
        {kCmdInterview, 3, 2, false, true, false, true, ""},
        {kCmdDialog, 3, 2, false, false, false, true, ""},
        {kCmdDialog, 1, 1, false, true, false, true, ""},
        {kCmdDialogEditor, 2, 0, false, true, false, true, ""},
        {kCmdDocumentParts, 0, 0, false, false, false, true, ""},
        {kCmdVariables, 3, 2, false, false, false, true, ""},
        {kCmdDate, 2, 0, false, true, false, true, "Period\tF3"},
        {kCmdDate, 3, 0, false, true, false, true, "Date\tF3"},
        {kCmdDate, 3, 2, false, false, false, true, "Date\tF3"},
        {kCmdSettings, 0, 2, false, true, false, true, ""},
        {kCmdReset, 0, 0, false, true, false, true, ""},
        {kCmdEditDocument, 0, 2, false, true, true, true, ""},
        {kCmdEditDocument, 0, 0, false, true, false, true, ""},
        {kCmdEditDocument, 3, 2, false, true, false, false, ""},
        {kCmdStoreInRegister, 0, 2, true, true, false, true, ""},
        {kCmdStoreInRegister, 0, 2, false, false, false, true, ""},
        {kCmdStoreInRegister, 0, 0, true, false, false, true, ""},
        {kCmdStoreInRegisterMenu, 4, 0, false, false, false, true, ""},
        {kCmdStoreInRegister, 1, 2, false, true, false, true, ""},
        {kCmdActiveRegister, 2, 0, false, false, false, true, ""},
        {kCmdActiveRegister, 4, 0, false, true, false, true, ""},
        {kCmdPrintPreview, 0, 2, false, true, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "id " << c.id << " type " << c.type << " mode " << c.mode);
        DocumentState state;
        state.templateType = static_cast<TemplateType>(c.type);
        state.viewMode = static_cast<ViewMode>(c.mode);
        state.modified = c.modified;
        std::optional<DocumentCommandUi> ui = GetDocumentCommandUi(c.id, state);
        ASSERT_TRUE(ui);
        EXPECT_EQ(ui->enabled, c.enabled);
        EXPECT_EQ(ui->checked, c.checked);
        EXPECT_EQ(ui->shown, c.shown);
        EXPECT_EQ(ui->label, wxString(c.label));
    }
    EXPECT_FALSE(GetDocumentCommandUi(7608, DocumentState{}));
}

TEST(DocumentCommandUi, OptionSwitchesTickOnlyWhereTheyApply)
{
    DocumentState on;
    on.directTextAccess = on.runDialog = on.autosave = true;
    for (int id : {kCmdDirectAccess, kCmdRunDialog, kCmdAutosave}) {
        SCOPED_TRACE(id);
        on.templateType = TemplateType::Document;
        on.viewMode = ViewMode::Home;
        EXPECT_TRUE(GetDocumentCommandUi(id, on)->checked);
        on.templateType = TemplateType::StoredDocument;
        EXPECT_FALSE(GetDocumentCommandUi(id, on)->checked);
        EXPECT_FALSE(GetDocumentCommandUi(id, on)->enabled);
        on.templateType = TemplateType::Document;
        on.viewMode = ViewMode::Edit;
        // Open Dialog at Startup stays usable while the finished document is edited.
        EXPECT_EQ(GetDocumentCommandUi(id, on)->checked, id == kCmdRunDialog);
    }
    EXPECT_EQ(OptionSettingName(kCmdDirectAccess), "AccessText");
    EXPECT_EQ(OptionSettingName(kCmdRunDialog), "RunDialog");
    EXPECT_EQ(OptionSettingName(kCmdAutosave), "AutosaveTemplate");
    EXPECT_EQ(OptionSettingName(kCmdDate), "");
}

TEST(ContextMenu, EditMenuFieldListOrDialog)
{
    using enum TemplateType;
    EXPECT_EQ(ChooseContextMenu(Document, ViewMode::Home), ContextMenuAction::Dialog);
    EXPECT_EQ(ChooseContextMenu(Document, ViewMode::Design), ContextMenuAction::Dialog);
    EXPECT_EQ(ChooseContextMenu(Register, ViewMode::Home), ContextMenuAction::FieldList);
    EXPECT_EQ(ChooseContextMenu(StoredDocument, ViewMode::Home), ContextMenuAction::None);
    EXPECT_EQ(ChooseContextMenu(RegisterByNumber, ViewMode::Design), ContextMenuAction::None);
    EXPECT_EQ(ChooseContextMenu(Register, ViewMode::Edit), ContextMenuAction::EditMenu);
}

TEST(ContextMenu, RibbonTabsShowTheirViewModes)
{
    EXPECT_EQ(ViewModeOfRibbonTab(0), ViewMode::Home);
    EXPECT_EQ(ViewModeOfRibbonTab(1), ViewMode::Design);
    EXPECT_EQ(ViewModeOfRibbonTab(2), ViewMode::Edit);
    EXPECT_EQ(ViewModeOfRibbonTab(3), std::nullopt);
    EXPECT_EQ(ViewModeOfRibbonTab(-1), std::nullopt);
}

TEST(DialogStartPage, LastShownOrTheLastPage)
{
    EXPECT_EQ(DialogStartPage(PageIndex{5}, 3).value, 2);
    EXPECT_EQ(DialogStartPage(PageIndex{3}, 3).value, 2);
    EXPECT_EQ(DialogStartPage(PageIndex{1}, 3).value, 1);
    EXPECT_EQ(DialogStartPage(PageIndex{0}, 0).value, 0);
}

TEST(StructureEditorTargetOfClick, OpensTheStructureEditorOnlyWhereTheClickMayChangeTheText)
{
    struct Case {
        std::int32_t a, b, flag;
        int type;
        bool direct;
        std::int32_t recordId;
        std::optional<std::int32_t> code;
        bool owned;
    };
    constexpr std::int32_t kFirstSection = PageCallNumber(PageCallCode::FirstSection);
    constexpr std::int32_t kSectionHeading = PageCallNumber(PageCallCode::SectionHeading);
    const Case cases[] = {
        {kFirstSection, kSectionHeading, 0, 3, true, 0, 777, true},
        {kFirstSection + 2, kSectionHeading, 0, 3, true, 0, (2 << 16) + 777, true},
        {kFirstSection + 2, kSectionHeading, 0, 2, true, 0, (2 << 16) + 777, true},
        {kFirstSection, kSectionHeading, 0, 3, false, 0, std::nullopt, false},
        {4, 3, 1, 3, true, 0, (3 << 16) | 4, false},
        {4, 3, 0, 3, true, 0, (777 << 16) | 4, false},
        {4, 3, 1, 2, true, 0, std::nullopt, false},
        {4, 3, 1, 0, true, 0, std::nullopt, false},
        {4, 3, 1, 3, true, 12, std::nullopt, false},
        {4, 3, 1, 3, false, 0, std::nullopt, false},
        {-1, 3, 1, 3, true, 0, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.a << "," << c.b << "," << c.flag << " type " << c.type);
        std::optional<StructureEditorTarget> target = StructureEditorTargetOfClick(
            c.a, c.b, c.flag, static_cast<TemplateType>(c.type), c.direct, c.recordId);
        ASSERT_EQ(target.has_value(), c.code.has_value());
        if (target) {
            EXPECT_EQ(target->code, *c.code);
            EXPECT_EQ(target->ownedByView, c.owned);
        }
    }
}

TEST(RunOnLoad, StartsTheInterviewAtMostOncePerOpening)
{
    bool flag = true;
    EXPECT_TRUE(TakeRunOnLoad(flag, true, TemplateType::Document));
    EXPECT_FALSE(TakeRunOnLoad(flag, true, TemplateType::Document));
    flag = true;
    EXPECT_FALSE(TakeRunOnLoad(flag, false, TemplateType::Document));
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_FALSE(TakeRunOnLoad(flag, true, TemplateType::Register));
    EXPECT_FALSE(flag);
}

TEST(TextRefresh, CountsFromZero)
{
    TextRefreshCounter counter;
    EXPECT_EQ(counter.Next(), "Test - 0");
    EXPECT_EQ(counter.Next(), "Test - 1");
    // The process's counter goes on from wherever earlier calls left it.
    long first = -1;
    long second = -1;
    EXPECT_TRUE(NextTextRefresh().AfterFirst('-').Trim(false).ToLong(&first));
    EXPECT_TRUE(NextTextRefresh().AfterFirst('-').Trim(false).ToLong(&second));
    EXPECT_EQ(second, first + 1);
}

TEST(CardValue, EntitiesTagsBlanksAndUnansweredFields)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a&quot;b&nbsp;c", "a\"bc"},
        {"  contract  ", "contract"},
        {"No ____", ""},
        {"___", "___"},
        {"&nbsp; x &nbsp;", "x"},
        {"", ""},
        // An answer as the page holds it: typed text back as typed, the template's tags gone.
        {"<B>ACME &lt;Europe&gt; &amp; Co</B>", "ACME <Europe> & Co"},
        {"&amp;lt; <FONT COLOR=RED>x</FONT>", "&lt; x"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(CleanCardValue(wxString::FromUTF8(in)), wxString::FromUTF8(out)) << in;
    }
}

TEST(NumberProposal, KeepsTheLeadingZeros)
{
    EXPECT_EQ(ProposeNextNumber(7, "007"), "008");
    EXPECT_EQ(ProposeNextNumber(99, "0099"), "00100");
    EXPECT_EQ(ProposeNextNumber(7, "7"), "8");
    EXPECT_EQ(ProposeNextNumber(0, "0"), "1");
    EXPECT_EQ(ProposeNextNumber(12, "01a2"), "013");
    EXPECT_EQ(ProposeNextNumber(0, ""), "1");
}

TEST(DocumentDate, RussianWordsWeekdaysAndRefusals)
{
    struct Case {
        const char* text;
        DateLocale locale;
        int year, month, day; // 0: no date
    };
    const Case cases[] = {
        {"15 февраля 2015 г.", DateLocale::Russian, 2015, 2, 15},
        {"15 февраля 2015 года", DateLocale::Russian, 2015, 2, 15},
        {"1 авг. 2014 г.", DateLocale::Russian, 2014, 8, 1},
        {"Monday, 2 March 2015", DateLocale::English, 2015, 3, 2},
        {"05.06.2013", DateLocale::Russian, 2013, 6, 5},
        {"no date", DateLocale::English, 0, 0, 0},
        {"31.02.2012", DateLocale::Russian, 0, 0, 0},
        {"", DateLocale::Russian, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<OleDateTime> date = ParseDocumentDate(wxString::FromUTF8(c.text), c.locale);
        if (c.year == 0) {
            EXPECT_FALSE(date);
            continue;
        }
        ASSERT_TRUE(date);
        EXPECT_EQ(date->GetYear(), c.year);
        EXPECT_EQ(date->GetMonth(), c.month);
        EXPECT_EQ(date->GetDay(), c.day);
    }
}

// The dialog editor as the define loop sees it: each run takes the next scripted step.
class ScriptedDefineEditor : public InterviewDefineEditor {
public:
    enum Step { Cancel, OkWithoutPages, OkWithPage, Throw };
    std::optional<DefineOutcome> Edit(TemplateDocument*, const wxString&, const wxString&,
                                      const TemplateTree&, WindowPlacement) override
    {
        const Step step = steps.at(runs++);
        if (step == Throw) {
            throw std::runtime_error("editor failed");
        }
        if (step == Cancel) {
            return std::nullopt;
        }
        DefineOutcome outcome;
        if (step == OkWithPage) {
            outcome.tree.parts.AddNew();
        }
        return outcome;
    }
    std::vector<Step> steps;
    size_t runs = 0;
};

TEST(DefineMissingPages, AsksUntilPagesAreDefinedOrTheUserStops)
{
    using E = ScriptedDefineEditor;
    struct Case {
        const char* name;
        bool hasEditor;
        std::vector<Answer> answers;
        std::vector<E::Step> steps;
        DefinePagesOutcome outcome;
        size_t questions;
        int pages;
        const char* message; // "" none
    };
    const Case cases[] = {
        {"no", true, {Answer::No}, {}, DefinePagesOutcome::Declined, 1, 0, ""},
        {"yes, cancel", true, {Answer::Yes}, {E::Cancel}, DefinePagesOutcome::Declined, 1, 0, ""},
        {"yes, ok without pages asks again",
         true,
         {Answer::Yes, Answer::No},
         {E::OkWithoutPages},
         DefinePagesOutcome::Declined,
         2,
         0,
         ""},
        {"defined on the second run",
         true,
         {Answer::Yes, Answer::Yes},
         {E::OkWithoutPages, E::OkWithPage},
         DefinePagesOutcome::Ready,
         2,
         1,
         ""},
        {"editor fails",
         true,
         {Answer::Yes},
         {E::Throw},
         DefinePagesOutcome::Failed,
         1,
         0,
         "Operation failed. Please try again."},
        {"no editor",
         false,
         {Answer::Yes},
         {},
         DefinePagesOutcome::Failed,
         1,
         0,
         "Operation failed. Please try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempHome home;
        RecordingMessageSink messages;
        messages.answers.assign(c.answers.begin(), c.answers.end());
        TemplateDocument doc;
        doc.body.SetDefaults(3);
        doc.templateType = TemplateType::Document;
        doc.body.interview = TemplateTree();
        E editor;
        editor.steps = c.steps;
        EXPECT_EQ(DefineMissingPages(doc, kInterviewUndefinedQuestion,
                                     c.hasEditor ? &editor : nullptr, WindowPlacement()),
                  c.outcome);
        EXPECT_EQ(editor.runs, c.steps.size());
        ASSERT_EQ(messages.questions.size(), c.questions);
        EXPECT_EQ(messages.questions[0],
                  "Variables are not defined. \nDo you want to define them?");
        EXPECT_EQ(doc.body.interview.GetCount(), c.pages);
        const bool accepted = std::any_of(c.steps.begin(), c.steps.end(), [](E::Step step) {
            return step == E::OkWithoutPages || step == E::OkWithPage;
        });
        EXPECT_EQ(doc.modified != 0, accepted);
        if (*c.message != 0) {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.messages.empty());
        }
    }
}

TEST(DefineMissingPages, AnInterviewWithPagesRunsWithoutAQuestion)
{
    testing::TempHome home;
    RecordingMessageSink messages;
    TemplateDocument doc;
    doc.body.SetDefaults(3);
    doc.body.interview.parts.AddNew();
    EXPECT_EQ(DefineMissingPages(doc, kDialogUndefinedQuestion, nullptr, WindowPlacement()),
              DefinePagesOutcome::Ready);
    EXPECT_TRUE(messages.questions.empty());
}

// The Date and Number dialog's proposal for a chosen register: its last record's number
// plus one with the leading zeros of its text.
TEST(RegisterNumberProposal, FollowsTheLastRecordOfTheRegister)
{
    testing::TempHome home;
    const wxString path = home.Text(home.Root() / "archives.mdb");
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
        ASSERT_TRUE(CreateRegisterTable(db, "Letters"));
        ASSERT_TRUE(CreateRegisterTable(db, "Empty"));
        for (auto [number, text] : {std::pair{7, "007"}, std::pair{3, "3"}}) {
            db.Execute("INSERT INTO Contracts (Number, NumberS) VALUES (?, ?)", {number, text});
        }
        db.Execute("INSERT INTO Letters (Number, NumberS) VALUES (?, ?)", {99, "0099"});
        // Registers near the end of what a record's number text (10 characters) holds.
        for (const char* name : {"Padded", "Full", "Last"}) {
            ASSERT_TRUE(CreateRegisterTable(db, name));
        }
        db.Execute("INSERT INTO Padded (Number, NumberS) VALUES (99999999, '0099999999')");
        db.Execute("INSERT INTO Full (Number, NumberS) VALUES (9999999999, '9999999999')");
        db.Execute("INSERT INTO Last (Number, NumberS) VALUES (9223372036854775807, 'x')");
    }
    // The proposal is what the store then keeps: its zeros only as far as the text holds them,
    // and none when no number is left (the card asks for one).
    EXPECT_EQ(ProposeRegisterNumber(path, "Padded"), wxString("0100000000"));
    EXPECT_EQ(ProposeRegisterNumber(path, "Full"), wxString());
    EXPECT_EQ(ProposeRegisterNumber(path, "Last"), wxString());
    {
        RecordingMessageSink messages;
        RegisterEntry entry;
        entry.numberText = *ProposeRegisterNumber(path, "Padded");
        const StoreResult stored = StoreInRegisterTable(
            path, "Padded", entry,
            [](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
                return true;
            },
            "page");
        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path));
        EXPECT_EQ(db.QueryValue("SELECT NumberS FROM Padded WHERE Number = 100000000").AsText(),
                  "0100000000");
    }
    EXPECT_EQ(ProposeRegisterNumber(path, "contracts"), wxString("008"));
    EXPECT_EQ(ProposeRegisterNumber(path, "Letters"), wxString("00100"));
    EXPECT_EQ(ProposeRegisterNumber(path, "Empty"), wxString("1"));
    EXPECT_FALSE(ProposeRegisterNumber(path, "Missing"));
    EXPECT_FALSE(ProposeRegisterNumber(path, ""));
    EXPECT_FALSE(ProposeRegisterNumber(home.Text(home.Root() / "none.mdb"), "Contracts"));
}

// A register whose "Number" another program declared as text keeps every number as a text: the
// proposal, the card and the store still count them as numbers (1, 2, 3, and 10 after 9, never
// by the order of their letters), and the stored numbers read back as numbers.
TEST(RegisterNumberProposal, ATextNumberColumnIsNumberedAsNumbers)
{
    testing::TempHome home;
    const wxString path = home.Text(home.Root() / "archives.mdb");
    const auto makeRegister = [&path](const char* values) {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        db.Execute("DROP TABLE IF EXISTS Contracts");
        wxString columns = "BookID INTEGER PRIMARY KEY AUTOINCREMENT, Number TEXT, "
                           "NumberS VARCHAR(10), Date REAL, Body TEXT";
        for (int i = 1; i <= 28; ++i) {
            columns += wxString::Format(", f%d VARCHAR(255)", i);
        }
        db.Execute("CREATE TABLE Contracts (" + columns + ")");
        if (*values != '\0') {
            db.Execute(wxString("INSERT INTO Contracts (Number, NumberS) VALUES ") + values);
        }
    };
    const struct {
        const char* values; // what the other program stored
        int first;          // the first number handed out
    } cases[] = {{"", 1}, {"('1', '1'), ('9', '9'), ('10', '10'), ('2', '2')", 11}};
    RecordingMessageSink messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        makeRegister(c.values);
        for (int expected = c.first; expected < c.first + 3; ++expected) {
            EXPECT_EQ(ProposeRegisterNumber(path, "Contracts"), wxString::Format("%d", expected));
            std::int64_t onCard = 0;
            RegisterEntry entry;
            entry.numberText = wxString::Format("%d", expected);
            const StoreResult stored = StoreInRegisterTable(
                path, "Contracts", entry,
                [&onCard](SqliteDatabase& pending, const wxString& table, std::int64_t id,
                          const RegisterCardAccept&) {
                    onCard = ReadRegisterRecord(pending, table, id)->GetLong("Number");
                    return true;
                },
                "page");
            ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
            EXPECT_EQ(onCard, expected);
            EXPECT_EQ(stored.number, expected);
        }
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        const RegisterNumbering numbering = ReadRegisterNumbering(db, "Contracts");
        EXPECT_EQ(numbering.highest, c.first + 2);
        EXPECT_TRUE(numbering.strays.empty());
        for (int number = c.first; number < c.first + 3; ++number) {
            const auto holder = FindNumberHolder(db, "Contracts", number, 0);
            ASSERT_TRUE(holder) << number;
            EXPECT_EQ(holder->numberText, wxString::Format("%d", number));
        }
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
}

} // namespace
} // namespace varek
