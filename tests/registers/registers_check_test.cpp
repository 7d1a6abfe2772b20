// Tests of where the check of a registers file before the run's first write runs.
#include "registers/registers_check.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "registers/document_records.h"
#include "registers/register_numbers.h"
#include "registers/register_source.h"
#include "registers/register_table_reader.h"
#include "registers/registers_file.h"
#include "tests/platform/temp_home.h"
#include "tests/support/register_rows.h"

namespace varek {
namespace {

// The current registers folder in a temporary folder, its file holding the register
// "Contracts" of one record.
class RegistersCheckStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = g_WorkFolders.registers.current;
        std::filesystem::create_directories(home.Root() / "reg");
        g_WorkFolders.registers.current = home.Text(home.Root() / "reg") + "/";
        path = RegistersFilePath();
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
        testing::AddTestRecord(db, "Contracts", {{"f1", wxString("Acme")}});
    }
    void TearDown() override
    {
        RunBeforeEachCheck({});
        ForgetRegistersChecks();
        g_WorkFolders.registers.current = saved;
    }

    testing::TempHome home;
    RecordingMessageSink messages;
    wxString saved;
    wxString path;
};

// Each way the program first reads a registers file (a register's page, the number of a
// register's document, the number the Date and Number dialog proposes) starts the file's check
// on a thread of its own, once: neither the reader nor the store after it waits for it.
TEST_F(RegistersCheckStartTest, EachFirstReadStartsTheCheckOffTheReadersThread)
{
    TemplateDocument document;
    document.body.SetDefaults(3);
    PageSetupEdit(document.body.pageSetup).SetRegisterName("Contracts");
    const struct {
        const char* reader;
        std::function<void()> read;
    } cases[] = {
        {"a register's page",
         [&] {
             RegisterTableSource source;
             EXPECT_EQ(source.Open(path, "Contracts", TemplateType::Register, {0, 1, 2}, 0, 1e6),
                       RegisterTableSource::Status::Ready);
         }},
        {"a document's number", [&] { ComputeNextDocumentNumber(document); }},
        {"a proposed number", [&] { EXPECT_TRUE(ReadLastNumber(path, "Contracts")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader);
        ForgetRegistersChecks();
        const std::thread::id reader = std::this_thread::get_id();
        std::atomic<int> offTheReader{0};
        std::atomic<int> onTheReader{0};
        RunBeforeEachCheck(
            [&] { ++(std::this_thread::get_id() == reader ? onTheReader : offTheReader); });
        c.read();
        c.read();
        AwaitRegistersChecks();
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path));
        EXPECT_TRUE(RefusalToWrite(db).empty());
        RunBeforeEachCheck({});
        EXPECT_EQ(offTheReader, 1);
        EXPECT_EQ(onTheReader, 0);
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
}

} // namespace
} // namespace varek
