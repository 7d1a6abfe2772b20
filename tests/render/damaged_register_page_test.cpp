// A register page over a registers file with one damaged record: every other record is shown,
// in its place the page says which record could not be read and what to do.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/template_document.h"
#include "platform/database.h"
#include "registers/register_table_reader.h"
#include "registers/registers_check.h"
#include "render/document_renderer.h"
#include "render_test_support.h"

namespace varek {
namespace {

using testing::Day;

constexpr int kDamagedPageRecords = 169;
constexpr int kDamagedRecord = 84;
const char* const kDamagedMarker = "R084-unreadable-record";

class DamagedRegisterPageTest : public testing::RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        MakeTemplate(doc, 2);
        doc.SetTitle("Letters");
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersPath(), SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Letters"));
        Transaction fill(db);
        for (int i = 1; i <= kDamagedPageRecords; ++i) {
            db.Execute("INSERT INTO Letters (BookID, Number, NumberS, Date, f1) VALUES (?, ?, ?, "
                       "?, ?)",
                       {i, i, wxString::Format("%d", i), Day(2010, 3, 1) + 0.25,
                        i == kDamagedRecord ? wxString(kDamagedMarker)
                                            : wxString::Format("Client %03d", i)});
        }
        fill.Commit();
        db.Close();
        ASSERT_NO_FATAL_FAILURE(DamageTheRecord());
    }

    // The record's header, as the engine writes a record of this layout: its length (34
    // bytes), the kinds of its 33 values, then the values: the number (one byte), its text
    // ("84"), the date (8 bytes) and the first field. A header longer than the record it
    // heads is damage the engine finds when it reads the record's values, and only then.
    void DamageTheRecord()
    {
        const std::string file = RegistersPath().utf8_string();
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const size_t marker = bytes.find(kDamagedMarker);
        ASSERT_NE(marker, std::string::npos);
        ASSERT_EQ(bytes.find(kDamagedMarker, marker + 1), std::string::npos);
        const size_t start = marker - 34 - 1 - 2 - 8;
        ASSERT_EQ(static_cast<unsigned char>(bytes[start]), 34u) << "not this record's header";
        ASSERT_EQ(bytes.substr(start + 35, 2), "84");
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(static_cast<std::streamoff>(start));
        out.put(static_cast<char>(0x7f));
    }

    static size_t RowsOf(const wxString& html)
    {
        size_t rows = 0;
        for (size_t p = html.find(">Client "); p != wxString::npos;
             p = html.find(">Client ", p + 1)) {
            ++rows;
        }
        return rows;
    }

    static void ExpectEveryOtherRecord(const wxString& html)
    {
        for (int i = 1; i <= kDamagedPageRecords; ++i) {
            if (i != kDamagedRecord) {
                EXPECT_TRUE(html.Contains(wxString::Format(">Client %03d</TD>", i))) << i;
            }
        }
        const wxString told = "Record 84 cannot be read: the registers file is damaged there.";
        EXPECT_TRUE(html.Contains(told));
        EXPECT_TRUE(html.Contains("Restore it from a backup copy"));
        // Told once, in the record's place: after record 83, before record 85.
        const size_t at = html.find(told);
        EXPECT_EQ(html.find(told, at + 1), wxString::npos);
        EXPECT_LT(html.find(">Client 083</TD>"), at);
        EXPECT_GT(html.find(">Client 085</TD>"), at);
    }

    TemplateDocument doc;
};

// The page built whole, and the view's page whose rows after the first come in parts.
TEST_F(DamagedRegisterPageTest, EveryOtherRecordIsShownAndTheDamagedOneNamed)
{
    {
        DocumentRenderer renderer(doc);
        const wxString html = renderer.RenderDocumentHtml();
        EXPECT_TRUE(html.Contains("Number of Records: 169"));
        EXPECT_EQ(RowsOf(html), static_cast<size_t>(kDamagedPageRecords - 1));
        ExpectEveryOtherRecord(html);
        EXPECT_TRUE(FoundDamaged(RegistersPath()));
    }
    {
        DocumentRenderer renderer(doc);
        wxString html = renderer.RenderHtmlForView(PageKind::Design, 50);
        ASSERT_NE(renderer.RegisterRowsFeed(), 0u);
        // The parts the page asks for as it scrolls, one after another.
        for (size_t first = 50;; first += 40) {
            const std::optional<wxString> part = renderer.RegisterRowsAt(first, 40);
            if (!part) {
                break;
            }
            html += *part;
        }
        EXPECT_EQ(RowsOf(html), static_cast<size_t>(kDamagedPageRecords - 1));
        ExpectEveryOtherRecord(html);
    }
}

} // namespace
} // namespace varek
