// Tests of a table's conversion into row and cell commands, with what each cell holds.
#include "converter/table_conversion.h"

#include <gtest/gtest.h>

#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "docx_builder.h"
#include "tests/support/wx_printing.h"

namespace varek {
namespace {

std::string Cell(const std::string& text, const std::string& jc = "")
{
    std::string p = "<w:p>";
    if (!jc.empty()) {
        p += "<w:pPr><w:jc w:val=\"" + jc + "\"/></w:pPr>";
    }
    if (!text.empty()) {
        p += "<w:r><w:t>" + text + "</w:t></w:r>";
    }
    return "<w:tc>" + p + "</w:p></w:tc>";
}

std::string Grid(std::initializer_list<const char*> widths)
{
    std::string xml = "<w:tblGrid>";
    for (const char* w : widths) {
        xml += w ? std::string("<w:gridCol w:w=\"") + w + "\"/>" : "<w:gridCol/>";
    }
    return xml + "</w:tblGrid>";
}

// JoinedLines of the expected command, joined with CR LF.
wxString JoinedLines(std::initializer_list<const char*> lines)
{
    wxString text;
    for (const char* line : lines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += wxString::FromUTF8(line);
    }
    return text;
}

std::string P(const std::string& text)
{
    return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

struct TableCase {
    const char* what;
    std::string table;
    wxString text;
};

// Converts the table of `c` (its font Arial, 11 points, bold) and checks the commands it
// writes and the font it keeps.
void ExpectConverted(const TableCase& c)
{
    SCOPED_TRACE(c.what);
    DocxXmlTree tree = DocxXmlTree::ParseDocument(
        std::string("<w:tbl ") + testing::kWordNamespace + ">" + c.table + "</w:tbl>");
    DocxNode& table = tree.Root();
    table.fontName = "Arial";
    table.fontSize = 11;
    table.bold = true;
    TemplateItem item;
    ConvertTable(table, item);
    EXPECT_EQ(ParagraphView(item).Text(), c.text);
    EXPECT_EQ(ParagraphView(item).FontFace(), "Arial");
    EXPECT_EQ(ParagraphView(item).FontSize(), 11);
    EXPECT_EQ(ParagraphView(item).Bold(), 700);
    EXPECT_EQ(ParagraphView(item).Italic(), 0);
    EXPECT_EQ(ParagraphView(item).IncludedValue(), 1);
}

TEST(ConvertTable, WritesTableRowAndCellCommands)
{
    const TableCase cases[] = {
        {"widths on the first full row, alignment words",
         Grid({"2400", "3600"}) + "<w:tr>" + Cell("A") + Cell("B", "right") + "</w:tr><w:tr>" +
             Cell("C") + Cell("D") + "</w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:,,,,200}A",
                      "      {вправо ячейка:,,,,300}B", "   {строка:}", "      {ячейка:}C",
                      "      {ячейка:}D", "{:таблица}"})},
        {"centred cell without widths", "<w:tr>" + Cell("x", "center") + "</w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {по центру ячейка:}x", "{:таблица}"})},
        {"a merged first row leaves the widths to the next full row",
         Grid({"120", "240", "360"}) + "<w:tr>" + Cell("a") + Cell("b") + "</w:tr><w:tr>" +
             Cell("c") + Cell("d") + Cell("e") + "</w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:}a", "      {ячейка:}b",
                      "   {строка:}", "      {ячейка:,,,,10}c", "      {ячейка:,,,,20}d",
                      "      {ячейка:,,,,30}e", "{:таблица}"})},
        {"a column without width", Grid({nullptr}) + "<w:tr>" + Cell("") + "</w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:,,,,0}", "{:таблица}"})},
        // Merged cells span the columns and rows they cover; the width of a spanning cell is
        // that of its columns.
        {"spans across columns and rows",
         Grid({"1200", "1200", "2400"}) + "<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr>" +
             P("wide") + "</w:tc><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr>" + P("tall") +
             "</w:tc></w:tr><w:tr>" + Cell("a") + Cell("b") +
             "<w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc></w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:,,,,200,2}wide",
                      "      {ячейка:,,,,200,-2}tall", "   {строка:}", "      {ячейка:}a",
                      "      {ячейка:}b", "{:таблица}"})},
        {"a table that draws its lines gives its cells borders",
         "<w:tblPr><w:tblBorders><w:top w:val=\"single\"/><w:insideH w:val=\"single\"/>"
         "</w:tblBorders></w:tblPr><w:tr>" +
             Cell("x") + "</w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:1,1,1,1}x", "{:таблица}"})},
        {"a table whose lines are all off has none",
         "<w:tblPr><w:tblBorders><w:top w:val=\"nil\"/><w:left w:val=\"none\"/>"
         "</w:tblBorders></w:tblPr><w:tr>" +
             Cell("x") + "</w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:}x", "{:таблица}"})},
    };
    for (const TableCase& c : cases) {
        ExpectConverted(c);
    }
}

// A cell's paragraphs, content controls, nested tables and formats reach its one line.
TEST(ConvertTable, KeepsWhatEachCellHolds)
{
    const TableCase cases[] = {
        // The paragraphs of a cell keep their lines: empty ones between two with text each
        // add one, at the end of the cell none.
        {"two paragraphs in a cell",
         "<w:tr><w:tc><w:p><w:r><w:t>а</w:t></w:r></w:p><w:p><w:r><w:t>б</w:t></w:r></w:p>"
         "</w:tc></w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:}а{\\}б", "{:таблица}"})},
        {"an empty paragraph between two, and one at the end",
         "<w:tr><w:tc>" + P("Alpha") + "<w:p/>" + P("Beta") + "<w:p/></w:tc></w:tr>",
         JoinedLines(
             {"{таблица:}", "   {строка:}", "      {ячейка:}Alpha{\\}{\\}Beta", "{:таблица}"})},
        {"paragraphs in a content control of the cell",
         "<w:tr><w:tc><w:sdt><w:sdtContent>" + P("Alpha") + P("Beta") +
             "</w:sdtContent></w:sdt></w:tc></w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:}Alpha{\\}Beta", "{:таблица}"})},
        {"an alignment word never goes into a line break",
         "<w:tr><w:tc><w:p><w:r><w:t>A</w:t><w:br/><w:t>B</w:t></w:r></w:p>"
         "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t>C</w:t></w:r></w:p></w:tc></w:tr>",
         JoinedLines(
             {"{таблица:}", "   {строка:}", "      {по центру ячейка:}A{\\}B{\\}C", "{:таблица}"})},
        {"an earlier word with «прав» blocks the alignment word",
         "<w:tr><w:tc><w:p><w:r><w:t>правила</w:t></w:r></w:p><w:p><w:pPr><w:jc "
         "w:val=\"center\"/></w:pPr></w:p></w:tc></w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:}правила", "{:таблица}"})},
        {"alignment word after the last brace of earlier markup",
         "<w:tr><w:tc><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>x</w:t></w:r></w:p><w:p><w:pPr><w:jc "
         "w:val=\"center\"/></w:pPr></w:p></w:tc></w:tr>",
         JoinedLines(
             {"{таблица:}", "   {строка:}", "      {ячейка:}{b:}x{по центру :b}", "{:таблица}"})},
        // A table inside a cell keeps its text: a line per row, cells separated.
        {"a nested table keeps its text",
         "<w:tr><w:tc><w:tbl><w:tr>" + Cell("inner") + "</w:tr></w:tbl><w:p/></w:tc></w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:}inner", "{:таблица}"})},
        {"nested tables two deep, between paragraphs",
         "<w:tr><w:tc>" + P("Before") + "<w:tbl><w:tr>" + Cell("Inner left") + Cell("Inner right") +
             "</w:tr><w:tr><w:tc><w:tbl><w:tr>" + Cell("deep") + Cell("deeper") +
             "</w:tr></w:tbl></w:tc>" + Cell("") + "</w:tr></w:tbl>" + P("After") +
             "</w:tc></w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}",
                      "      {ячейка:}Before{\\}Inner left | Inner right{\\}deep | deeper{\\}After",
                      "{:таблица}"})},
        // Content controls around rows, cells and blocks of a cell hold their content.
        {"content controls around a row and a cell",
         "<w:sdt><w:sdtContent><w:tr>" + Cell("Title") + "<w:sdt><w:sdtContent>" +
             Cell("Body copy") + "</w:sdtContent></w:sdt>" + Cell("End") +
             "</w:tr></w:sdtContent></w:sdt>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:}Title",
                      "      {ячейка:}Body copy", "      {ячейка:}End", "{:таблица}"})},
        {"bold neighbours in a cell merge",
         "<w:tr><w:tc><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>A</w:t></w:r><w:r><w:rPr><w:b/>"
         "</w:rPr><w:t>B</w:t></w:r></w:p></w:tc></w:tr>",
         JoinedLines({"{таблица:}", "   {строка:}", "      {ячейка:}{b:}AB{:b}", "{:таблица}"})},
    };
    for (const TableCase& c : cases) {
        ExpectConverted(c);
    }
}

TEST(CountCells, CountsOnlyCells)
{
    DocxXmlTree tree = DocxXmlTree::ParseDocument(std::string("<w:tr ") + testing::kWordNamespace +
                                                  "><w:trPr/>" + Cell("a") + Cell("b") + "</w:tr>");
    EXPECT_EQ(CountCells(tree.Root()), 2);
}

} // namespace
} // namespace varek
