// Tests of the Database Manager dialog and the choosers built on it.
#include "databases/ui/database_manager_dialog.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include "core/interview_view.h"
#include "core/template_model.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "tests/databases/ui/ui_test_support.h"
#include "tests/platform/temp_home.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;

namespace {

// Points the global work folder at a temporary one holding an empty tables database, and lets a
// test script the dialog's two modal steps, asking for a text and editing a record. The old folder
// is put back after each test, because the path is shared by the whole process.
class DatabaseManagerDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = varek::testing::TempHome::Text(home.Root()) + "/";
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(g_WorkFolders.GetTablesDbPath(), SqliteDatabase::OpenMode::Create));
    }
    void TearDown() override { g_WorkFolders.databases.current = saved; }

    // Answers the entry dialogs of New and Rename with `texts`, in order.
    static void Answer(DatabaseManagerDialog& dlg, std::vector<wxString>& texts)
    {
        // The vector is held by reference and used up one text per question, so it has to live as
        // long as the clicks do. When it runs out, the answer is nullopt, which is no text at all.
        dlg.askText = [&texts](const wxString&, const wxString&,
                               const wxString&) -> std::optional<wxString> {
            if (texts.empty()) {
                return std::nullopt;
            }
            wxString text = texts.front();
            texts.erase(texts.begin());
            return text;
        };
    }

    // A record editor that writes `values` (field, text) into the record and ends with OK.
    static void Edit(DatabaseManagerDialog& dlg, std::vector<std::pair<wxString, wxString>>& values)
    {
        // Writes to the row the manager's recordset stands on and ignores the id it is given. New
        // and Edit Record both use it, so a new record must already exist and be current when the
        // editor is called. The values are read at each call, so a test can change them between
        // clicks.
        dlg.editRecord = [&values](DatabaseManager& manager, std::int64_t, wxWindow*) {
            Recordset& rs = *manager.GetRecordset();
            rs.Edit();
            for (const auto& [field, text] : values) {
                rs.SetValue(field, DbValue(text));
            }
            rs.Update();
            return true;
        };
    }

    // The cookie carries the position from one call to the next, so the whole walk shares it. Only
    // direct children are listed, in the order shown.
    std::vector<wxString> Children(wxTreeCtrl& tree, const wxTreeItemId& parent)
    {
        std::vector<wxString> texts;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk();
             item = tree.GetNextChild(parent, cookie)) {
            texts.push_back(tree.GetItemText(item));
        }
        return texts;
    }

    wxTreeItemId Find(wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk();
             item = tree.GetNextChild(parent, cookie)) {
            if (tree.GetItemText(item) == text) {
                return item;
            }
        }
        return {};
    }

    void Select(DatabaseManagerDialog& dlg, const wxTreeItemId& item)
    {
        dlg.GetTree()->SelectItem(item);
        dlg.OnSelectTree(); // the selection event is not sent for a selection made in code
    }

    // SetSelection sends no event either, so the handler is called by hand.
    void SelectLine(DatabaseManagerDialog& dlg, int line)
    {
        dlg.GetRecordList()->SetSelection(line);
        dlg.OnSelectRecord();
    }

    std::vector<wxString> Lines(DatabaseManagerDialog& dlg)
    {
        std::vector<wxString> lines;
        for (unsigned i = 0; i < dlg.GetRecordList()->GetCount(); ++i) {
            lines.push_back(dlg.GetRecordList()->GetString(i));
        }
        return lines;
    }

    varek::testing::TempHome home;
    RecordingMessageSink messages;
    wxString saved;
};

TEST_F(DatabaseManagerDialogTest, ManagesDatabasesFieldsAndRecords)
{
    DatabaseManagerDialog dlg(PageIndex{0}, ItemIndex{0}, "", -1, "", -1,
                              DatabaseManagerDialog::kDatabaseMode, nullptr, nullptr, nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Database Manager");
    EXPECT_EQ(TextOf(dlg, wxID_OK), "OK");
    wxTreeCtrl& tree = *dlg.GetTree();
    const wxTreeItemId root = tree.GetRootItem();

    // Used in this order: two database names, a field name, and two names for renaming that field.
    // A refused name is used up as well, so City3 fails once and the next click gets Town.
    std::vector<wxString> texts = {"Clients", "clients", "City2", "City3", "Town"};
    Answer(dlg, texts);
    Click(dlg, DatabaseManagerDialog::kIdNew);
    ASSERT_EQ(Children(tree, root), std::vector<wxString>{"Clients"});
    const wxTreeItemId clients = Find(tree, root, "Clients");
    EXPECT_EQ(Children(tree, clients), std::vector<wxString>{"id"});
    EXPECT_EQ(tree.GetSelection(), clients);
    // The only visible field cannot be deleted.
    Select(dlg, Find(tree, clients, "id"));
    EXPECT_FALSE(dlg.FindWindow(DatabaseManagerDialog::kIdDelete)->IsEnabled());
    EXPECT_EQ(TextOf(dlg, DatabaseManagerDialog::kIdDatabaseButtonsGroup), " Field ");

    // What New makes depends on the selected item: a database item gives another database, a field
    // item gives another field. That is why the selection is set first.
    Select(dlg, clients);
    Click(dlg, DatabaseManagerDialog::kIdNew); // "clients" again: refused by the database
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains("already exists"));
    EXPECT_EQ(Children(tree, root), std::vector<wxString>{"Clients"});

    Select(dlg, Find(tree, clients, "id"));
    Click(dlg, DatabaseManagerDialog::kIdNew); // a field: "City2"
    EXPECT_EQ(Children(tree, clients), (std::vector<wxString>{"id", "City2"}));
    EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "City2");
    EXPECT_TRUE(dlg.FindWindow(DatabaseManagerDialog::kIdDelete)->IsEnabled());
    Click(dlg, DatabaseManagerDialog::kIdRename); // "City3": no digits in a renaming
    EXPECT_EQ(messages.messages.back(), "Wrong name");
    Click(dlg, DatabaseManagerDialog::kIdRename); // "Town"
    EXPECT_EQ(Children(tree, clients), (std::vector<wxString>{"id", "Town"}));

    // Records: added through the record editor, listed by the selected field.
    Select(dlg, clients);
    std::vector<std::pair<wxString, wxString>> values;
    Edit(dlg, values);
    for (const auto& [id, town] : {std::pair{"Cobalt Ltd", "Tver"}, std::pair{"Acme", "Moscow"},
                                   std::pair{"Decor", "Kostroma"}}) {
        values = {{"id", id}, {"Town", town}};
        Click(dlg, DatabaseManagerDialog::kIdNewRecord);
    }
    EXPECT_EQ(Lines(dlg), (std::vector<wxString>{"Acme", "Cobalt Ltd", "Decor"}));
    EXPECT_EQ(dlg.GetRecordList()->GetStringSelection(), "Decor"); // the new one
    EXPECT_EQ(TextOf(dlg, DatabaseManagerDialog::kIdCount), "3 of 3 ");

    // The search ignores case and matches inside a word: CO finds Cobalt Ltd and also Decor, but
    // not Acme. SetValue sends the text event itself, so no handler has to be called here.
    static_cast<wxTextCtrl*>(dlg.FindWindow(DatabaseManagerDialog::kIdSearch))->SetValue("CO");
    EXPECT_EQ(Lines(dlg), (std::vector<wxString>{"Cobalt Ltd", "Decor"}));
    EXPECT_EQ(TextOf(dlg, DatabaseManagerDialog::kIdCount), "2 of 3 ");
    static_cast<wxTextCtrl*>(dlg.FindWindow(DatabaseManagerDialog::kIdSearch))->SetValue("");

    Select(dlg, Find(tree, clients, "Town"));
    EXPECT_EQ(Lines(dlg), (std::vector<wxString>{"Kostroma", "Moscow", "Tver"}));
    SelectLine(dlg, 1);
    EXPECT_EQ(TextOf(dlg, DatabaseManagerDialog::kIdRecordsGroup), " Record: Acme");

    // Only Town is written, so id stays Acme. The list is filled again with the new text and the
    // selection follows the record.
    values = {{"Town", "Murmansk"}};
    Click(dlg, DatabaseManagerDialog::kIdEditRecord);
    EXPECT_EQ(Lines(dlg), (std::vector<wxString>{"Kostroma", "Murmansk", "Tver"}));
    EXPECT_EQ(dlg.GetRecordList()->GetStringSelection(), "Murmansk");

    messages.answers = {varek::Answer::Yes};
    Click(dlg, DatabaseManagerDialog::kIdDeleteRecord);
    EXPECT_EQ(messages.questions.back(), "Do you want to delete this record?");
    EXPECT_EQ(Lines(dlg), (std::vector<wxString>{"Kostroma", "Tver"}));
    EXPECT_EQ(TextOf(dlg, DatabaseManagerDialog::kIdCount), "2 of 2 ");

    SelectLine(dlg, 0);
    dlg.Show();
    const wxImage image = varek::testing::Grab(dlg, "database_manager");
    const wxRect listRect = varek::testing::RectIn(dlg, *dlg.GetRecordList());
    const wxRect treeRect = varek::testing::RectIn(dlg, tree);
    EXPECT_GT(listRect.width, 200);
    EXPECT_GT(varek::testing::DarkPixels(image, listRect), 30); // the records' texts
    EXPECT_GT(varek::testing::DarkPixels(image, treeRect), 30); // the tree's items
    EXPECT_GT(treeRect.x + treeRect.width, 0);
    EXPECT_LT(treeRect.GetRight(), listRect.x); // the tree left of the list
    dlg.Hide();

    // The tree still has Town selected from the steps above, so the database item has to be chosen
    // again before Delete can remove the whole table.
    Select(dlg, clients);
    messages.answers = {varek::Answer::Yes};
    Click(dlg, DatabaseManagerDialog::kIdDelete);
    EXPECT_TRUE(Children(tree, root).empty());
    // A second connection looks into the file, so the check does not rest on what the tree shows.
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(g_WorkFolders.GetTablesDbPath()));
    EXPECT_FALSE(db.TableExists("Clients"));
}

TEST_F(DatabaseManagerDialogTest, ChoosesAFieldOrADatabase)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(g_WorkFolders.GetTablesDbPath()));
        // Order, Select and the later Where are SQL keywords, so these names work only if the
        // statements built from them quote them. MSysl is there to be left out: the database
        // chooser below lists Order alone.
        db.CreateTable("Order", {{"uuid", FieldType::Long, 0, true}, {"id"}, {"Select"}});
        db.CreateTable("MSysl", {{"uuid", FieldType::Long, 0, true}, {"id"}});
    }
    // The table is Order; the given name differs in case and is still found, and the caption
    // repeats it as given. In this mode the root's children are the fields themselves.
    DatabaseManagerDialog fields(PageIndex{0}, ItemIndex{0}, "order", -1, "", -1,
                                 DatabaseManagerDialog::kFieldChoice, nullptr, nullptr, nullptr);
    EXPECT_EQ(TextOf(fields, wxID_OK), "Insert");
    EXPECT_EQ(TextOf(fields, DatabaseManagerDialog::kIdDatabasesGroup), " Database : order ");
    EXPECT_FALSE(fields.FindWindow(DatabaseManagerDialog::kIdRename)->IsEnabled());
    wxTreeCtrl& tree = *fields.GetTree();
    EXPECT_EQ(Children(tree, tree.GetRootItem()), (std::vector<wxString>{"id", "Select"}));
    tree.Unselect(); // the tree selects its first item when idle
    ASSERT_FALSE(tree.GetSelection().IsOk());
    fields.SetReturnCode(0);
    Click(fields, wxID_OK); // nothing chosen: nothing happens
    EXPECT_EQ(fields.GetReturnCode(), 0);
    std::vector<wxString> texts = {"Where"};
    Answer(fields, texts);
    Click(fields, DatabaseManagerDialog::kIdNew);
    EXPECT_EQ(Children(tree, tree.GetRootItem()), (std::vector<wxString>{"id", "Select", "Where"}));
    Select(fields, Find(tree, tree.GetRootItem(), "Select"));
    EXPECT_TRUE(fields.FindWindow(DatabaseManagerDialog::kIdRename)->IsEnabled());
    Click(fields, wxID_OK);
    EXPECT_EQ(fields.GetReturnCode(), wxID_OK);
    EXPECT_EQ(fields.GetChosenItem(), "Select");

    DatabaseManagerDialog databases(PageIndex{0}, ItemIndex{0}, "", -1, "", -1,
                                    DatabaseManagerDialog::kDatabaseChoice, nullptr, nullptr,
                                    nullptr);
    wxTreeCtrl& list = *databases.GetTree();
    EXPECT_EQ(Children(list, list.GetRootItem()), std::vector<wxString>{"Order"});
    // Database choice lists the tables without their fields, so the item has nothing to expand.
    EXPECT_FALSE(list.ItemHasChildren(Find(list, list.GetRootItem(), "Order")));
    Select(databases, Find(list, list.GetRootItem(), "Order"));
    Click(databases, wxID_OK);
    EXPECT_EQ(databases.GetChosenItem(), "Order");
    EXPECT_FALSE(databases.IsRecordChosen());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DatabaseManagerDialogTest, TheRecordListChoosesARecordOfTheVariablesTable)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(g_WorkFolders.GetTablesDbPath()));
        db.CreateTable("Clients", {{"uuid", FieldType::Long, 0, true}, {"id"}});
        // Inserted in this order, Beta becomes record 1 and alpha record 2, the reverse of their
        // order in the list, so the checks below can tell ids from lines.
        for (const char* id : {"Beta", "alpha", ""}) {
            db.Execute("INSERT INTO Clients (id) VALUES (?)", {id});
        }
    }
    TemplateTree templateTree;
    // The dialog's title comes from this prompt, found by page 0 and item 0, so the tree has to be
    // filled before the dialog is made.
    VariableEdit(*templateTree.parts.AddNew()->groups.AddNew()).SetPrompt("Choose the client");
    DatabaseManagerDialog dlg(PageIndex{0}, ItemIndex{0}, "clients", 1, "", 7,
                              DatabaseManagerDialog::kRecordListMode, nullptr, &templateTree,
                              nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Choose the client");
    EXPECT_EQ(dlg.GetMode(), DatabaseManagerDialog::kRecordListMode);
    EXPECT_EQ(dlg.GetTree(), nullptr);
    // Sorted without regard to case, or Beta would come before alpha; the record with an empty id
    // is not listed. Record 1 is preselected, which is Beta on the second line.
    EXPECT_EQ(Lines(dlg), (std::vector<wxString>{"alpha", "Beta"}));
    EXPECT_EQ(dlg.GetRecordList()->GetStringSelection(), "Beta");
    SelectLine(dlg, 0);
    dlg.OnRecordDoubleClick(); // with an interview: the choice
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetChosenRecordText(), "alpha");
    EXPECT_EQ(dlg.GetChosenRecordId(), 2);
    EXPECT_EQ(dlg.GetNumber(), 7);

    // A missing table does not stop the construction: there is one message, the list stays empty
    // and New Record is disabled, as there is no table to add to.
    DatabaseManagerDialog missing(PageIndex{0}, ItemIndex{0}, "Gone", -1, "", -1,
                                  DatabaseManagerDialog::kRecordListMode, nullptr, &templateTree,
                                  nullptr);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].StartsWith("Can't open the database. The file \""))
        << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].Contains("Gone")) << messages.messages[0];
    EXPECT_EQ(missing.GetRecordList()->GetCount(), 0u);
    EXPECT_FALSE(missing.FindWindow(DatabaseManagerDialog::kIdNewRecord)->IsEnabled());
}

} // namespace
