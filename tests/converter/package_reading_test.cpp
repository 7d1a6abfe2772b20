// Tests of how a conversion bounds the parts it reads: by what each part is read as, whatever
// its name says.
#include <gtest/gtest.h>

#include "converter/converter_run.h"
#include "docx_builder.h"
#include "platform/messages.h"

namespace varek {
namespace {

using testing::Paragraph;
using testing::TempFolder;

// A main part larger than the XML limit is refused even where its name is a picture's (the
// unpacking bounds XML parts by their names); a picture of the same size is no XML part and
// is converted past.
TEST(PackageReading, APartIsBoundedByWhatItIsReadAs)
{
    TempFolder temp;
    const std::string large =
        testing::DocumentXml(Paragraph({"Начало"}) + "<w:p><w:r><w:t>" + std::string(3 << 20, 'x') +
                             "</w:t></w:r></w:p>");
    const std::string relationships =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"word/media/image1.png\"/></Relationships>";
    const std::string styleRelationships =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/styles\" Target=\"media/styles.jpeg\"/></Relationships>";
    struct Case {
        const char* what;
        testing::ZipEntries entries;
        const char* refused; // the part named in the message; null: converted
    };
    const Case cases[] = {
        {"main part under a picture's name",
         {{"_rels/.rels", relationships}, {"word/media/image1.png", large}},
         "word/media/image1.png"},
        {"styles under a picture's name",
         {{"word/document.xml", testing::DocumentXml(Paragraph({"Начало"}))},
          {"word/_rels/document.xml.rels", styleRelationships},
          {"word/media/styles.jpeg", testing::StylesXml(std::string(3 << 20, ' '))}},
         "word/media/styles.jpeg"},
        {"a picture as large",
         {{"word/document.xml", testing::DocumentXml(Paragraph({"Начало"}))},
          {"word/media/image1.png", large}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingMessageSink messages;
        const wxString input = temp.path + "in.docx";
        ASSERT_TRUE(testing::WriteZip(input, c.entries));
        ConverterRunOptions options;
        options.workRoot = temp.path + "work";
        options.replaceExisting = true;
        options.limits.maxXmlEntryBytes = 2 << 20;
        const int code = RunConverter(input, options);
        if (c.refused == nullptr) {
            EXPECT_EQ(code, 0);
            continue;
        }
        EXPECT_EQ(code, 1);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0],
                  input + " was refused: its part " + c.refused + " unpacks to more than 2 MB");
        EXPECT_FALSE(wxFileName::Exists(temp.path + "in.kvr"));
    }
}

} // namespace
} // namespace varek
