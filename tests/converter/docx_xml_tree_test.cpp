// Tests of the DOCX part reader: elements, attributes and text by local name, references, and
// the nesting limit.
#include "converter/docx_xml_tree.h"
#include "core/services.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "converter/progress.h"
#include "docx_builder.h"
#include "platform/messages.h"

namespace varek {
namespace {

using testing::DocumentXml;

// Records the progress the converter shows.
class RecordingProgressServices : public ProgressDisplay {
public:
    RecordingProgressServices() { ResetProgressCounters(); }
    void Show(int position) override { positions.push_back(position); }
    std::vector<int> positions;
};
using RecordingProgress = ScopedServices<RecordingProgressServices>;

TEST(DocxXmlTree, KeepsElementsAttributesAndTextByLocalName)
{
    RecordingProgress progress;
    DocxXmlTree tree = DocxXmlTree::ParseDocument(
        DocumentXml("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr>"
                    "<w:t>Hello</w:t></w:r><w:r><w:t xml:space=\"preserve\"> </w:t></w:r></w:p>"));
    const DocxNode& root = tree.Root();
    EXPECT_EQ(root.name, "document");
    ASSERT_EQ(root.children.size(), 1u);
    const DocxNode& body = root.children[0];
    EXPECT_EQ(body.name, "body");
    const DocxNode& p = body.children.at(0);
    EXPECT_EQ(p.name, "p");
    ASSERT_EQ(p.children.size(), 3u);
    const DocxNode& jc = p.children[0].children.at(0);
    EXPECT_EQ(jc.name, "jc");
    EXPECT_EQ(jc.attributes.at("val"), "center");
    const DocxNode& run = p.children[1];
    EXPECT_EQ(run.children.at(0).children.at(0).name, "b");
    EXPECT_TRUE(run.children[0].children[0].children.empty());
    const DocxNode& hello = run.children.at(1).children.at(0);
    EXPECT_EQ(hello.name, "Hello");
    EXPECT_TRUE(hello.attributes.empty());
    EXPECT_TRUE(hello.children.empty());
    // A blank kept by xml:space="preserve" is white space, not text.
    const DocxNode& blankT = p.children[2].children.at(0);
    EXPECT_EQ(blankT.name, "t");
    EXPECT_EQ(blankT.attributes.at("space"), "preserve");
    EXPECT_TRUE(blankT.children.empty());
    EXPECT_EQ(g_BlockCounter, 1);
}

TEST(DocxXmlTree, DecodesReferencesInTextAndAttributes)
{
    RecordingProgress progress;
    DocxXmlTree tree = DocxXmlTree::ParseDocument(
        DocumentXml("<w:p><w:r><w:t a=\"x &amp; y &lt; &#1046;\">A &amp;&#x416; &lt;b&gt;</w:t>"
                    "</w:r></w:p>"));
    const DocxNode& t = tree.Root().children[0].children[0].children[0].children[0];
    EXPECT_EQ(t.attributes.at("a"), wxString::FromUTF8("x & y < Ж"));
    EXPECT_EQ(t.children.at(0).name, wxString::FromUTF8("A &Ж <b>"));
}

TEST(DocxXmlTree, FirstOfTwoAttributesWithOneLocalNameWins)
{
    RecordingProgress progress;
    DocxXmlTree tree = DocxXmlTree::ParseDocument(
        "<d xmlns:a=\"urn:a\" xmlns:b=\"urn:b\"><e a:val=\"one\" b:val=\"two\"/></d>");
    EXPECT_EQ(tree.Root().children.at(0).attributes.at("val"), "one");
}

TEST(DocxXmlTree, CountsParagraphsAndTablesAtEveryDepth)
{
    RecordingProgress progress;
    const std::string cell = "<w:tc><w:p/></w:tc>";
    DocxXmlTree tree = DocxXmlTree::ParseDocument(
        DocumentXml("<w:tbl><w:tr>" + cell + cell + "</w:tr><w:tr>" + cell + cell +
                    "</w:tr></w:tbl><a:p xmlns:a=\"urn:drawing\"/>"));
    EXPECT_EQ(g_BlockCounter, 6);
    EXPECT_EQ(progress.positions, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(DocxXmlTree, KeepsWhatCameBeforeAFault)
{
    RecordingMessageSink messages;
    RecordingProgress progress;
    std::string xml = DocumentXml("<w:p><w:r><w:t>First</w:t></w:r></w:p>"
                                  "<w:p><w:r><w:t>Second</w:t></w:x></w:p>");
    DocxXmlTree tree = DocxXmlTree::ParseDocument(xml);
    const DocxNode& body = tree.Root().children.at(0);
    ASSERT_GE(body.children.size(), 1u);
    EXPECT_EQ(body.children[0].children[0].children[0].children[0].name, "First");
    EXPECT_TRUE(tree.StoppedAtFault());
    EXPECT_TRUE(messages.messages.empty());
}

TEST(DocxXmlTree, LongTextAcrossReadChunksIsOneNode)
{
    RecordingProgress progress;
    std::string text(200000, 'x');
    text[100000] = ' ';
    DocxXmlTree tree =
        DocxXmlTree::ParseDocument(DocumentXml("<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>"));
    const DocxNode& t = tree.Root().children[0].children[0].children[0].children[0];
    ASSERT_EQ(t.children.size(), 1u);
    EXPECT_EQ(t.children[0].name.size(), text.size());
}

// What XML forbids a document to hold (a control character, raw or as a reference, a
// non-character) is left out and counted, also where a read chunk ends inside it; the part is
// read to its end. References to allowed characters stay what they are.
TEST(DocxXmlTree, LeavesOutWhatXmlForbidsAcrossReadChunks)
{
    RecordingProgress progress;
    struct Case {
        std::string typed;
        const char* read; // the text's last characters
        int dropped;
    };
    const Case cases[] = {{"&#x2;", "ab", 1},
                          {"&#31;", "ab", 1},
                          {"&#x0000001F;", "ab", 1},
                          {"\x02", "ab", 1},
                          {"\xEF\xBF\xBE", "ab", 1},
                          {"\xEF\xBF\xBF\x0b", "ab", 2},
                          {"&#65;", "aAb", 0},
                          {"&#x9;", "a\tb", 0},
                          {"&amp;", "a&b", 0},
                          {"\xEF\xBC\x8D",
                           "a\xEF\xBC\x8D"
                           "b",
                           0}};
    const std::string head = DocumentXml("<w:p><w:r><w:t>");
    const std::string start = head.substr(0, head.find("</w:body>"));
    constexpr size_t kChunk = 1 << 16;
    for (const Case& c : cases) {
        // The typed characters begin at each place up to the chunk's end and just past it.
        for (size_t before = 0; before <= c.typed.size() + 1; ++before) {
            SCOPED_TRACE(c.typed + " " + std::to_string(before));
            const std::string filler(kChunk - before - start.size(), 'x');
            DocxXmlTree tree = DocxXmlTree::ParseDocument(
                DocumentXml("<w:p><w:r><w:t>" + filler + "a" + c.typed + "b</w:t></w:r></w:p>"));
            EXPECT_FALSE(tree.StoppedAtFault()) << tree.FaultText();
            EXPECT_EQ(tree.DroppedCharacters(), c.dropped);
            const DocxNode& t = tree.Root().children[0].children[0].children[0].children[0];
            ASSERT_EQ(t.children.size(), 1u);
            EXPECT_TRUE(t.children[0].name.EndsWith(wxString::FromUTF8(c.read)));
            EXPECT_EQ(t.children[0].name.size(), filler.size() + wxString::FromUTF8(c.read).size());
        }
    }
}

TEST(DocxXmlTree, RefusesDocumentTypeDeclarations)
{
    RecordingMessageSink messages;
    RecordingProgress progress;
    // An entity bomb and an external entity: neither is expanded nor fetched.
    std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\">";
    for (int i = 1; i < 12; ++i) {
        std::string prev = "&e" + std::to_string(i - 1) + ";";
        if (i == 1) {
            prev = "&a;";
        }
        bomb += "<!ENTITY e" + std::to_string(i) + " \"" + prev + prev + prev + prev + prev + prev +
                prev + prev + prev + prev + "\">";
    }
    bomb += "]><d><p>&e11;</p></d>";
    const std::string external = "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM "
                                 "\"file:///etc/passwd\">]><d><p>&x;</p></d>";
    for (const std::string& xml : {bomb, external}) {
        DocxXmlTree tree = DocxXmlTree::ParseDocument(xml);
        EXPECT_TRUE(tree.StoppedAtFault());
        EXPECT_TRUE(tree.Root().name.empty());
        EXPECT_TRUE(tree.Root().children.empty());
    }
    EXPECT_EQ(g_BlockCounter, 0);
}

TEST(DocxXmlTree, MissingFileShowsOneMessageAndGivesAnEmptyRoot)
{
    RecordingMessageSink messages;
    RecordingProgress progress;
    DocxXmlTree tree = DocxXmlTree::LoadDocument("/nonexistent/word/document.xml");
    EXPECT_EQ(messages.messages, std::vector<wxString>{"Error opening file"});
    EXPECT_TRUE(tree.Root().name.empty());
    EXPECT_TRUE(tree.Root().children.empty());
    EXPECT_EQ(g_BlockCounter, 0);
}

TEST(DocxXmlTree, StylesKeepElementsOnlyAndDropLatentStyles)
{
    RecordingProgress progress;
    DocxXmlTree styles = DocxXmlTree::ParseStyles(testing::StylesXml(
        "<w:latentStyles w:count=\"2\"><w:lsdException w:name=\"x\"/></w:latentStyles>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
        "<w:rPr><w:sz w:val=\"24\"/></w:rPr></w:style><w:p>text</w:p>"));
    const DocxNode& root = styles.Root();
    EXPECT_EQ(root.name, "styles");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "style");
    EXPECT_EQ(root.children[0].children.at(1).children.at(0).attributes.at("val"), "24");
    EXPECT_TRUE(root.children[1].children.empty()); // no text nodes
    EXPECT_EQ(g_BlockCounter, 0);
}

// Elements nested deeper than any word processor writes refuse the part whole, with a
// message that says what nests too deep and how deep a part may nest; a deep but plausible
// part is read to its last level.
TEST(DocxXmlTree, RefusesNestingDeeperThanWordWrites)
{
    struct Case {
        int levels;
        std::string open; // one level
        std::string close;
        int elementsPerLevel;
        const char* message; // empty: read whole
    };
    const Case cases[] = {
        {200, "<p>", "</p>", 1, ""},
        {20000, "<p>", "</p>", 1,
         "Error parsing docx file: a document part may nest its elements at most 256 deep, and "
         "this one goes deeper: \"p\" elements inside each other go on past the limit"},
        {5000, "<tbl><tr><tc>", "</tc></tr></tbl>", 3,
         "Error parsing docx file: a document part may nest its elements at most 256 deep, and "
         "this one goes deeper: tables inside tables reach the limit 86 deep and go on past it"},
        // Tables a hundred deep in a document's body: the message does not give the depth
        // where the limit was met as the document's.
        {100, "<tbl><tr><tc>", "</tc></tr></tbl>", 3,
         "Error parsing docx file: a document part may nest its elements at most 256 deep, and "
         "this one goes deeper: tables inside tables reach the limit 86 deep and go on past it"},
        {5000, "<sdt><sdtContent>", "</sdtContent></sdt>", 2,
         "Error parsing docx file: a document part may nest its elements at most 256 deep, and "
         "this one goes deeper: content controls inside each other reach the limit 128 deep and "
         "go on past it"},
    };
    const wxString path = wxFileName::CreateTempFileName("docx-depth");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open + std::to_string(c.levels));
        const bool refused = c.message[0] != 0;
        std::string xml;
        for (int i = 0; i < c.levels; ++i) {
            xml += c.open;
        }
        xml += "text";
        for (int i = 0; i < c.levels; ++i) {
            xml += c.close;
        }
        wxFile(path, wxFile::write).Write(xml.data(), xml.size());
        RecordingMessageSink messages;
        RecordingProgress progress;
        DocxXmlTree tree = DocxXmlTree::LoadDocument(path);
        EXPECT_EQ(tree.Opened(), !refused);
        EXPECT_EQ(tree.StoppedAtFault(), refused);
        EXPECT_EQ(messages.messages,
                  refused ? std::vector<wxString>{wxString(c.message)} : std::vector<wxString>{});
        int depth = 0;
        for (const DocxNode* node = &tree.Root(); !node->children.empty();
             node = &node->children.back()) {
            ++depth;
        }
        EXPECT_EQ(depth, refused ? 0 : c.levels * c.elementsPerLevel);
    }
    wxRemoveFile(path);
}

TEST(DocxXmlTree, AddNodeAtDepthFollowsTheLastChildChain)
{
    DocxXmlTree tree;
    DocxNode node;
    node.name = "root";
    EXPECT_TRUE(tree.AddNodeAtDepth(0, node));
    node.name = "a";
    EXPECT_TRUE(tree.AddNodeAtDepth(1, node));
    node.name = "b";
    EXPECT_TRUE(tree.AddNodeAtDepth(1, node));
    node.name = "c";
    EXPECT_TRUE(tree.AddNodeAtDepth(2, node));
    EXPECT_FALSE(tree.AddNodeAtDepth(4, node));
    EXPECT_EQ(tree.Root().name, "root");
    EXPECT_EQ(tree.Root().children.size(), 2u);
    EXPECT_EQ(tree.Root().children[1].children.at(0).name, "c");
    EXPECT_TRUE(tree.Root().children[0].children.empty());
}

} // namespace
} // namespace varek
