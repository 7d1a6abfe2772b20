// Tests of the record editor's form: kinds, description, saving and unreadable files.
#include "databases/record_form.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "core/template_file.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "databases/table_definition.h"
#include "platform/archive.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"
#include "tests/support/stored_item.h"

namespace fs = std::filesystem;
using varek::DbValue;
using varek::FieldType;
using varek::RecordForm;
using varek::SqliteDatabase;
using varek::TableDefinition;
using varek::TemplateTree;

namespace {

// Gives each test its own folder with a one-row table T, a recordset and definition opened on it,
// and the path of a description file that does not exist yet. Members are destroyed from last to
// first, so rs and def go before db, and db before the folder that holds its file.
class RecordFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            db.Open(home.Text(home.Root() / "tables.mdb"), SqliteDatabase::OpenMode::Create));
        db.CreateTable("T", {{"uuid", FieldType::Long, 0, true},
                             {"id"},
                             {"When"},
                             {"Amount"},
                             {"Code", FieldType::Text, 4}});
        // id and Amount get the same text, so a difference in their kinds can come only from their
        // place. When is an SQL keyword and needs its quotes, and 1234 fills the 4 characters of
        // Code exactly.
        db.Execute("INSERT INTO T (id, \"When\", Amount, Code) VALUES (?, ?, ?, ?)",
                   {"12.5", "25.12.2010", "12.5", "1234"});
        rs = db.OpenTable("T");
        def.Open("t");
        dsc = home.Text(home.Root() / "T.dsc");
    }

    // Loads the file into a fresh tree, so the checks see what is on disk and not what a form
    // holds in memory. ASSERT_TRUE cannot be used in a function that returns a value; after a
    // failed load the caller still gets a tree, not null.
    std::unique_ptr<TemplateTree> ReadDescription()
    {
        auto tree = std::make_unique<TemplateTree>();
        EXPECT_TRUE(varek::SerializeObjectFile(*tree, dsc, varek::FileDirection::Load));
        return tree;
    }

    varek::testing::TempHome home;
    varek::RecordingMessageSink messages;
    SqliteDatabase db;
    std::unique_ptr<varek::Recordset> rs;
    TableDefinition def{db};
    wxString dsc;
};

TEST(GuessItemKindTest, TakesTheKindFromTheValue)
{
    // The locale is shared by the whole process, so it is put back at the end; the loop uses
    // EXPECT_EQ, which does not leave the test before that.
    const varek::DateLocale saved = varek::GetUserLocale();
    varek::SetUserLocale(varek::DateLocale::Russian);
    // The flag outranks the value: 25.12.2010 is Text for the first item and Date for a later one.
    // Digits alone stop being a number by length: 20 of them give Number, 21 give List.
    struct Case {
        const char* value;
        bool first;
        varek::VariableKind kind;
    } cases[] = {
        {"25.12.2010", true, varek::VariableKind::Text},
        {"25.12.2010", false, varek::VariableKind::Date},
        {"12.5", false, varek::VariableKind::Number},
        {"Moscow 12", false, varek::VariableKind::List},
        {"", false, varek::VariableKind::List},
        {"12345678901234567890", false, varek::VariableKind::Number},
        {"123456789012345678901", false, varek::VariableKind::List},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(varek::GuessItemKind(c.value, c.first), c.kind) << c.value;
    }
    varek::SetUserLocale(saved);
}

TEST_F(RecordFormTest, TheFormFollowsTheTableAndTheFirstOpeningMakesTheDescription)
{
    // The locale has to be Russian only while the form is built, since that is when the kinds are
    // settled. Restoring it before the checks means an ASSERT that ends the test early cannot
    // leave it changed.
    const varek::DateLocale saved = varek::GetUserLocale();
    varek::SetUserLocale(varek::DateLocale::Russian);
    RecordForm form(db, *rs, def, 1, dsc);
    varek::SetUserLocale(saved);

    ASSERT_NE(form.GetPage(), nullptr);
    EXPECT_EQ(varek::InterviewPageView(*form.GetPage()).Name(), " T");
    EXPECT_EQ(varek::InterviewPageView(form.GetFormPart()).FontFace(), "Tahoma");
    EXPECT_EQ(varek::InterviewPageView(form.GetFormPart()).FontSize(), 8);
    // id and Amount both hold 12.5, but id is the first item and stays Text. Code becomes Number
    // from its value 1234, although its column was created as Text.
    struct Item {
        const char* name;
        const char* value;
        varek::VariableKind kind;
    } expected[] = {{"id", "12.5", varek::VariableKind::Text},
                    {"When", "25.12.2010", varek::VariableKind::Date},
                    {"Amount", "12.5", varek::VariableKind::Number},
                    {"Code", "1234", varek::VariableKind::Number}};
    ASSERT_EQ(form.GetItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const varek::VariableView field(*form.GetField(varek::ItemIndex{i}));
        EXPECT_EQ(field.Name(), expected[i].name);
        EXPECT_EQ(field.Prompt(), expected[i].name);
        EXPECT_EQ(field.Value(), expected[i].value);
        EXPECT_EQ(field.Kind(), expected[i].kind) << i;
    }

    ASSERT_TRUE(fs::exists(home.Root() / "T.dsc"));
    // No save was asked for, so the file comes from opening the form. It holds one page with the
    // default sizes and none of the form's items.
    auto stored = ReadDescription();
    ASSERT_EQ(stored->GetCount(), 1);
    EXPECT_EQ(varek::InterviewPageView(*stored->GetAt(0)).Width(), 500.0);
    EXPECT_EQ(varek::InterviewPageView(*stored->GetAt(0)).LabelWidth(), 150);
    EXPECT_EQ(stored->GetAt(0)->groups.GetSize(), 0);
    EXPECT_EQ(varek::InterviewPageView(form.GetFormPart()).Width(), 500.0);
    EXPECT_EQ(varek::InterviewPageView(form.GetFormPart()).LabelWidth(), 150);
}

TEST_F(RecordFormTest, TheDescriptionKeepsTheSizesAndWhatElseItHolds)
{
    {
        // The caption on the tree and the text of a second page are marks beside the sizes: if
        // saving rebuilt the file from the form alone, they would be lost.
        TemplateTree tree;
        varek::testing::ChangeStored(tree.format,
                                     [](varek::testing::StoredItem& f) { f.caption = "kept"; });
        varek::InterviewPageEdit(*tree.parts.AddNew()).SetWidth(640.0);
        varek::InterviewPageEdit(*tree.GetAt(0)).SetLabelWidth(210);
        varek::testing::ChangeStored(tree.parts.AddNew()->format,
                                     [](varek::testing::StoredItem& f) { f.text = "second part"; });
        std::ofstream(home.Root() / "T.dsc").flush();
        ASSERT_TRUE(varek::SerializeObjectFile(tree, dsc, varek::FileDirection::Store));
    }
    {
        RecordForm form(db, *rs, def, 1, dsc);
        EXPECT_EQ(varek::InterviewPageView(form.GetFormPart()).Width(), 640.0);
        EXPECT_EQ(varek::InterviewPageView(form.GetFormPart()).LabelWidth(), 210);
        varek::InterviewPageEdit(form.GetFormPart()).SetWidth(700.0); // the user resized, then OK
        varek::InterviewPageEdit(form.GetFormPart()).SetLabelWidth(180);
        ASSERT_TRUE(form.SaveFormDescription());
    }
    // Saving replaced the two sizes of the first page and left the caption and the second page as
    // they were.
    auto stored = ReadDescription();
    ASSERT_EQ(stored->GetCount(), 2);
    EXPECT_EQ(varek::testing::StoredItem::Of(stored->format).caption, "kept");
    EXPECT_EQ(varek::InterviewPageView(*stored->GetAt(0)).Width(), 700.0);
    EXPECT_EQ(varek::InterviewPageView(*stored->GetAt(0)).LabelWidth(), 180);
    EXPECT_EQ(varek::testing::StoredItem::Of(stored->GetAt(1)->format).text, "second part");

    // An empty file counts as missing: it is made again with the default sizes.
    std::ofstream(home.Root() / "T.dsc", std::ios::trunc).flush();
    RecordForm again(db, *rs, def, 1, dsc);
    EXPECT_EQ(varek::InterviewPageView(again.GetFormPart()).Width(), 500.0);
    EXPECT_EQ(varek::InterviewPageView(*ReadDescription()->GetAt(0)).LabelWidth(), 150);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RecordFormTest, AnUnreadableDescriptionIsToldAndNeverWrittenOver)
{
    struct Case {
        const char* name;
        std::uintmax_t size; // a sparse file of this size; 0: damaged bytes
        const char* reason;
    } const cases[] = {
        {"huge", varek::kMaxObjectFileBytes + 1, "the file is larger than 64 MB"},
        {"damaged", 0, "the file is damaged."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        // Starting from an emptied file matters on the second pass, which would otherwise inherit
        // the huge size of the first.
        std::ofstream(home.Root() / "T.dsc", std::ios::trunc) << "\x05\x00garbage";
        if (c.size != 0) {
            fs::resize_file(home.Root() / "T.dsc", c.size);
        }
        const std::uintmax_t before = fs::file_size(home.Root() / "T.dsc");
        RecordForm form(db, *rs, def, 1, dsc);
        EXPECT_EQ(varek::InterviewPageView(form.GetFormPart()).Width(), 500.0); // the default sizes
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(messages.messages[0].StartsWith("Cannot open the file " + dsc + ": "))
            << messages.messages[0];
        EXPECT_NE(messages.messages[0].Find(c.reason), wxNOT_FOUND) << messages.messages[0];
        // The form goes on with default sizes, but since the description could not be read, saving
        // refuses instead of replacing it with them.
        EXPECT_FALSE(form.SaveFormDescription());
        EXPECT_EQ(fs::file_size(home.Root() / "T.dsc"), before);
    }
}

TEST_F(RecordFormTest, SavingWritesAllFieldsAtOnceOrNothing)
{
    {
        RecordForm form(db, *rs, def, 1, dsc);
        form.SetItemValue(varek::ItemIndex{0}, "Acme");
        form.SetItemValue(varek::ItemIndex{1}, "01.01.2011");
        // Without OK nothing reaches the record.
    }
    EXPECT_EQ(db.QueryValue("SELECT id FROM T").AsText(), "12.5");

    RecordForm form(db, *rs, def, 1, dsc);
    form.SetItemValue(varek::ItemIndex{0}, "Acme");
    form.SetItemValue(varek::ItemIndex{3}, "12345"); // longer than the field's 4 characters
    // The new id is valid by itself, but the too long Code stops the whole save, so id keeps 12.5.
    EXPECT_FALSE(form.SaveRecord());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains("Code")) << messages.messages[0];
    EXPECT_EQ(db.QueryValue("SELECT id FROM T").AsText(), "12.5");

    // The same form can be corrected and saved again: the id set before the failure is still
    // pending and is written together with Code.
    form.SetItemValue(varek::ItemIndex{3}, "9");
    EXPECT_TRUE(form.SaveRecord());
    EXPECT_EQ(db.QueryValue("SELECT id || '|' || Code FROM T").AsText(), "Acme|9");

    // The row vanishes while the form is open, so the save has to notice this instead of reporting
    // success for an update that touched nothing.
    db.Execute("DELETE FROM T");
    messages.messages.clear();
    EXPECT_FALSE(form.SaveRecord());
    EXPECT_EQ(messages.messages, std::vector<wxString>{"The record was not found."});
}

TEST_F(RecordFormTest, FindRecordByIdRefusesMissingIds)
{
    db.Execute("INSERT INTO T (id) VALUES ('second')");
    rs->ReadAgain();
    // On success the id comes back and the recordset stands on that row, which the next line
    // reads. A missing id, 0 and a null recordset all give -1.
    EXPECT_EQ(varek::FindRecordById(rs.get(), 2), 2);
    EXPECT_EQ(rs->GetText("id"), "second");
    EXPECT_EQ(varek::FindRecordById(rs.get(), 3), -1);
    EXPECT_EQ(varek::FindRecordById(rs.get(), 0), -1);
    EXPECT_EQ(varek::FindRecordById(nullptr, 1), -1);
}

TEST(FormDescriptionPathTest, ATableNameNeverLeavesTheDatabasesFolder)
{
    varek::WorkFolders folders;
    folders.databases.current = "/data/db/";
    EXPECT_EQ(folders.GetFormDescriptionPath("Clients"), "/data/db/Clients.dsc");
    // Both kinds of slash become underscores, so the two dots stay but, without a separator after
    // them, are just part of a file name.
    EXPECT_EQ(folders.GetFormDescriptionPath("../x/y\\z"), "/data/db/.._x_y_z.dsc");
}

} // namespace
