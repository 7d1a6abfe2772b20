// Tests of the record editor: showing, writing and refusing a record, and Cancel.
#include "interview/ui/record_editor_dialog.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include "core/interview_view.h"
#include "core/template_file.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "databases/table_definition.h"
#include "databases/ui/database_manager_dialog.h"
#include "interview/dialog_plan.h"
#include "interview/ui/dialog_window.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "tests/databases/ui/ui_test_support.h"
#include "tests/platform/temp_home.h"

using namespace varek;
using varek::testing::ShownDialog;
using varek::testing::StepPlayer;

namespace {

class RecordEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program gives the manager the record editor.
        SetRecordEditor(EditRecordInForm);
        saved = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = varek::testing::TempHome::Text(home.Root()) + "/";
        SetUserLocale(DateLocale::Russian);
        ASSERT_TRUE(db.Open(g_WorkFolders.GetTablesDbPath(), SqliteDatabase::OpenMode::Create));
        db.CreateTable(
            "clients",
            {{"uuid", FieldType::Long, 0, true}, {"id"}, {"City", FieldType::Text, 5}, {"Joined"}});
        db.Execute("INSERT INTO clients (id, City, Joined) VALUES ('Acme', 'Tver', '25.12.2010')");
        rs = db.OpenTable("clients");
        def.Open("clients");
    }
    void TearDown() override
    {
        g_WorkFolders.databases.current = saved;
        SetRecordEditor(nullptr);
        SetUserLocale(DateLocale::English);
    }

    static EnginePageDialog* Page() { return ShownDialog<EnginePageDialog>(); }
    static wxWindow* Control(int id) { return Page()->FindControl(id); }
    static void Type(int i, const wxString& text)
    {
        static_cast<wxTextCtrl*>(Control(ValueId(ItemIndex{i})))->SetValue(text);
    }
    static void Press(int id) { varek::testing::Click(*Page(), EnginePageDialog::WindowIdOf(id)); }
    wxString Row() { return db.QueryValue("SELECT id || '|' || City FROM clients").AsText(); }

    varek::testing::TempHome home;
    RecordingMessageSink messages;
    wxString saved;
    SqliteDatabase db;
    std::unique_ptr<Recordset> rs;
    TableDefinition def{db};
};

TEST_F(RecordEditorTest, ShowsTheRecordAndOkWritesIt)
{
    RecordEditorDialog editor(db, *rs, def, 1, nullptr);
    wxString title;
    std::vector<wxString> labels;
    std::vector<wxString> values;
    int valuePixels = 0;
    StepPlayer player({[&] {
        EnginePageDialog* page = Page();
        ASSERT_NE(page, nullptr);
        title = page->GetTitle();
        for (int i = 0; i < 3; ++i) {
            labels.push_back(Control(LabelId(ItemIndex{i}))->GetLabel());
            values.push_back(static_cast<wxTextCtrl*>(Control(ValueId(ItemIndex{i})))->GetValue());
        }
        // The date item has its "..." chooser, the first (text) item none.
        EXPECT_NE(Control(ChooserId(ItemIndex{2})), nullptr);
        EXPECT_EQ(Control(ChooserId(ItemIndex{0})), nullptr);
        const wxImage image = varek::testing::Grab(*page, "record_editor");
        valuePixels = varek::testing::DarkPixels(
            image, varek::testing::RectIn(*page, *Control(LabelId(ItemIndex{1}))));
        Type(0, "Cobalt");
        Type(1, "Omsk");
        Press(kIdOk);
    }});
    const DialogOutcome editorOutcome = editor.DoModal();
    EXPECT_EQ(player.done, 1u);
    EXPECT_EQ(title, "Clients");
    EXPECT_EQ(labels, (std::vector<wxString>{"id", "City", "Joined"}));
    EXPECT_EQ(values, (std::vector<wxString>{"Acme", "Tver", "25.12.2010"}));
    EXPECT_GT(valuePixels, 10); // the prompt "City" is drawn
    EXPECT_EQ(editor.GetItemType(ItemIndex{2}), VariableKind::Date);
    EXPECT_TRUE(editorOutcome.accepted);
    EXPECT_EQ(Row(), "Cobalt|Omsk");
    TemplateTree stored;
    ASSERT_TRUE(SerializeObjectFile(stored, g_WorkFolders.GetFormDescriptionPath("clients"),
                                    FileDirection::Load));
    EXPECT_EQ(InterviewPageView(*stored.GetAt(0)).LabelWidth(), 150);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RecordEditorTest, AValueTooLongOrAGoneRecordKeepsTheEditorOpen)
{
    RecordEditorDialog editor(db, *rs, def, 1, nullptr);
    bool openAfterLong = false;
    bool openAfterGone = false;
    StepPlayer player({
        [&] {
            Type(0, "Cobalt");
            Type(1, "Murmansk"); // longer than the field's 5 characters
            Press(kIdOk);
        },
        [&] {
            openAfterLong = Page() != nullptr;
            db.Execute("DELETE FROM clients");
            Type(1, "Omsk");
            Press(kIdOk);
        },
        [&] {
            openAfterGone = Page() != nullptr;
            Press(kIdCancel);
        },
    });
    const DialogOutcome editorOutcome = editor.DoModal();
    EXPECT_EQ(player.done, 3u);
    EXPECT_TRUE(openAfterLong);
    EXPECT_TRUE(openAfterGone);
    EXPECT_FALSE(editorOutcome.accepted);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(messages.messages[0].Contains("City")) << messages.messages[0];
    EXPECT_EQ(messages.messages[1], "The record was not found.");
}

TEST_F(RecordEditorTest, CancelKeepsTheRecordAndTheFormSize)
{
    RecordEditorDialog editor(db, *rs, def, 1, nullptr);
    StepPlayer player({[&] {
        Type(0, "Changed");
        editor.ResizeTo(640);
        Press(kIdCancel);
    }});
    const DialogOutcome editorOutcome = editor.DoModal();
    EXPECT_FALSE(editorOutcome.accepted);
    EXPECT_EQ(Row(), "Acme|Tver");
    TemplateTree stored;
    ASSERT_TRUE(SerializeObjectFile(stored, g_WorkFolders.GetFormDescriptionPath("clients"),
                                    FileDirection::Load));
    EXPECT_EQ(InterviewPageView(*stored.GetAt(0)).Width(), 500.0);
}

TEST_F(RecordEditorTest, TheManagerAddsAndEditsRecordsInTheEditor)
{
    rs.reset();
    db.Close();
    DatabaseManagerDialog manager(PageIndex{0}, ItemIndex{0}, "", -1, "", -1,
                                  DatabaseManagerDialog::kDatabaseMode, nullptr, nullptr, nullptr);
    wxTreeCtrl* tree = manager.GetTree();
    wxTreeItemIdValue cookie;
    tree->SelectItem(tree->GetFirstChild(tree->GetRootItem(), cookie));
    manager.OnSelectTree();
    ASSERT_EQ(manager.GetRecordList()->GetCount(), 1u);

    StepPlayer adding({[&] {
        ASSERT_NE(Page(), nullptr);
        EXPECT_EQ(static_cast<wxTextCtrl*>(Control(ValueId(ItemIndex{0})))->GetValue(), "");
        Type(0, "Zeta");
        Press(kIdOk);
    }});
    varek::testing::Click(manager, DatabaseManagerDialog::kIdNewRecord);
    EXPECT_EQ(adding.done, 1u);
    ASSERT_EQ(manager.GetRecordList()->GetCount(), 2u);
    EXPECT_EQ(manager.GetRecordList()->GetStringSelection(), "Zeta");

    StepPlayer editing({[&] {
        Type(0, "Alpha");
        Press(kIdOk);
    }});
    varek::testing::Click(manager, DatabaseManagerDialog::kIdEditRecord);
    EXPECT_EQ(editing.done, 1u);
    EXPECT_EQ(manager.GetRecordList()->GetString(0), "Acme");
    EXPECT_EQ(manager.GetRecordList()->GetString(1), "Alpha");
    EXPECT_EQ(manager.GetRecordList()->GetStringSelection(), "Alpha");
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
