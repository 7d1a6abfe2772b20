// Tests of a paragraph's runs: note references, equations left out, and the marks a run's
// format gives.
#include "converter/paragraph_conversion.h"

#include <gtest/gtest.h>

#include "converter/styles.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "docx_builder.h"

namespace varek {
namespace {

const std::string kW = testing::kWordNamespace;

// The first element below the document element of `xml` (given without namespace
// declaration), read as a node tree.
DocxXmlTree Read(const std::string& xml)
{
    return DocxXmlTree::ParseDocument("<w:x " + kW + ">" + xml + "</w:x>");
}

struct RunCase {
    const char* xml;
    const char* text;
};

const RunCase kRunCases[] = {
    {"<w:r><w:rPr><w:b/><w:u w:val=\"single\"/></w:rPr><w:t>Итого</w:t></w:r>",
     "{u:}{b:}Итого{:b}{:u}"},
    {"<w:r><w:rPr><w:i/><w:b/></w:rPr><w:t>x</w:t></w:r>", "{i:}{b:}x{:b}{:i}"},
    // Switched off by their values.
    {"<w:r><w:rPr><w:b w:val=\"0\"/><w:i w:val=\"false\"/><w:u w:val=\"none\"/></w:rPr>"
     "<w:t>plain</w:t></w:r>",
     "plain"},
    {"<w:r><w:rPr><w:b w:val=\"1\"/></w:rPr><w:t>on</w:t></w:r>", "{b:}on{:b}"},
    {"<w:r><w:rPr><w:b/></w:rPr><w:tab/></w:r>", "\t"},
    {"<w:r><w:rPr><w:b/></w:rPr></w:r>", ""},
    {"<w:r><w:t xml:space=\"preserve\">a</w:t></w:r>", "a"},
    {"<w:r><w:t xml:space=\"preserve\"> </w:t></w:r>", " "},
    {"<w:r><w:t xml:space=\"preserve\">a </w:t></w:r>", "a "},
    {"<w:r><w:t>a</w:t><w:br/><w:t>b</w:t><w:tab/><w:delText>x</w:delText></w:r>", "a{\\}b\t"},
    {"<w:r><w:t>ONE</w:t><w:noBreakHyphen/><w:t>TWO</w:t></w:r>", "ONE\u2011TWO"},
    {"<w:r><w:t>a</w:t><w:cr/><w:t>b</w:t></w:r>", "a{\\}b"},
    // Symbols: the Symbol font's own codes become Unicode, other fonts keep theirs.
    {"<w:r><w:sym w:font=\"Symbol\" w:char=\"F061\"/><w:sym w:font=\"symbol\" "
     "w:char=\"B3\"/><w:sym w:font=\"Wingdings\" w:char=\"F0FC\"/><w:sym w:font=\"Arial\" "
     "w:char=\"20AC\"/><w:sym w:char=\"zz\"/></w:r>",
     "\u03b1\u2265\uf0fc\u20ac"},
    // Without a conversion to number it, a note reference shows its id.
    {"<w:r><w:t>x</w:t><w:footnoteReference w:id=\"7\"/></w:r>", "x[7]"},
};

TEST(ReadRun, NoteReferencesAreNumberedInTheOrderTheyAreRead)
{
    DocxXmlTree tree = Read("<w:r><w:endnoteReference w:id=\"4\"/><w:footnoteReference "
                            "w:id=\"4\"/><w:endnoteReference w:id=\"4\"/><w:footnoteRef/></w:r>");
    ConversionResult result;
    EXPECT_EQ(ReadRun(tree.Root().children.at(0), &result).text, "[1][2][1]");
    ASSERT_EQ(result.notes.size(), 2u);
    EXPECT_TRUE(result.notes[0].endnote);
    EXPECT_FALSE(result.notes[1].endnote);
    // Inside a note's own text, its mark is the note's number.
    result.currentNote = 2;
    EXPECT_EQ(ReadRun(tree.Root().children.at(0), &result).text, "[1][2][1][2]");
}

// An equation of plain text reads as that text; any other as a mark, never as nothing.
TEST(ReadRun, AnEquationIsItsPlainTextOrAMark)
{
    const std::string m = "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"";
    struct Case {
        std::string xml;
        const char* text;
    };
    const Case cases[] = {
        {"<m:oMath " + m + "><m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t>−</m:t></m:r></m:oMath>",
         "−"},
        {"<m:oMath " + m +
             "><m:r><m:t>x</m:t></m:r><m:r><m:t>&lt;</m:t></m:r><m:r><m:t>5</m:t>"
             "</m:r></m:oMath>",
         "x&lt;5"},
        {"<m:oMathPara " + m +
             "><m:oMathParaPr/><m:oMath><m:r><m:t>a</m:t></m:r></m:oMath>"
             "<m:oMath><m:r><m:t>b</m:t></m:r></m:oMath></m:oMathPara>",
         "a b"},
        {"<m:oMath " + m +
             "><m:f><m:num><m:r><m:t>1</m:t></m:r></m:num><m:den><m:r><m:t>2</m:t>"
             "</m:r></m:den></m:f></m:oMath>",
         "[…]"},
        {"<m:oMath " + m +
             "><m:r><m:t>x</m:t></m:r><m:sSup><m:e><m:r><m:t>y</m:t></m:r></m:e>"
             "<m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSup></m:oMath>",
         "[…]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        DocxXmlTree tree = Read(c.xml);
        const RunPiece piece = ReadRun(tree.Root().children.at(0));
        EXPECT_EQ(piece.text, wxString::FromUTF8(c.text));
        EXPECT_TRUE(piece.marked);
    }
}

TEST(ConvertRunText, MarksUpTheRunsFormat)
{
    for (const RunCase& c : kRunCases) {
        SCOPED_TRACE(c.xml);
        DocxXmlTree tree = Read(c.xml);
        const DocxNode& run = tree.Root().children.at(0);
        EXPECT_EQ(ConvertRunText(run, false), wxString::FromUTF8(c.text));
    }
    DocxXmlTree tree = Read(kRunCases[0].xml);
    EXPECT_EQ(ConvertRunText(tree.Root().children[0], true), wxString::FromUTF8("Итого"));
}

std::string R(const std::string& text, const std::string& rPr = "")
{
    return "<w:r>" + (rPr.empty() ? "" : "<w:rPr>" + rPr + "</w:rPr>") + "<w:t>" + text +
           "</w:t></w:r>";
}

struct ParagraphCase {
    const char* what;
    std::string xml; // the paragraph's content
    const char* text;
};

TEST(ConvertParagraph, JoinsRunsAndKeepsCommandsWhole)
{
    const ParagraphCase cases[] = {
        {"equal neighbours merge", R("A", "<w:b/>") + R("B", "<w:b/>"), "{b:}AB{:b}"},
        {"a command split over three runs of mixed format",
         R("Сумма: {", "<w:b/>") + R("сумма", "<w:i/><w:proofErr/>") + R(" прописью}", "<w:u/>") +
             R(" руб."),
         "{b:}Сумма: {сумма прописью}{:b} руб."},
        {"a plain opening keeps the command plain",
         R("Дата {") + R("дата", "<w:b/>") + R("}") + R(" года", "<w:b/>"),
         "Дата {дата}{b:} года{:b}"},
        {"nested braces take the outer opening's format",
         R("{IF ", "<w:i/>") + R("{Сумма}", "<w:b/>") + R(" THEN \"да\"}"),
         "{i:}{IF {Сумма} THEN \"да\"}{:i}"},
        {"an unclosed brace is text and changes no format", R("{a", "<w:b/>") + R("b"),
         "{b:}&#123;a{:b}b"},
        {"runs in hyperlinks, smart tags, content controls, insertions and fields",
         "<w:hyperlink>" + R("1") + "</w:hyperlink><w:smartTag>" + R("2") +
             "</w:smartTag><w:sdt><w:sdtPr/><w:sdtContent>" + R("3") +
             "</w:sdtContent></w:sdt><w:ins>" + R("4") + "</w:ins><w:fldSimple>" + R("5") +
             "</w:fldSimple><w:del><w:r><w:delText>6</w:delText></w:r></w:del>",
         "12345"},
        {"a tab run between bold runs", R("A", "<w:b/>") + "<w:r><w:tab/></w:r>" + R("B", "<w:b/>"),
         "{b:}A{:b}\t{b:}B{:b}"},
    };
    for (const ParagraphCase& c : cases) {
        SCOPED_TRACE(c.what);
        DocxXmlTree tree = Read("<w:p>" + c.xml + "</w:p>");
        ConversionResult result;
        TemplateItem item;
        ConvertParagraph(tree.Root().children.at(0), result, item);
        EXPECT_EQ(ParagraphView(item).Text(), wxString::FromUTF8(c.text));
    }
}

struct FormatCase {
    const char* what;
    std::string pPr; // empty: no properties element
    int numbering;
    const char* text;
    // expected
    int alignment;
    const char* style;
    double indent;
    int spacing;
    int topMargin;
    int code;
    const char* resultText;
};

TEST(ConvertParagraph, FormatNumbersAndCarriedValues)
{
    // One conversion: each case sees what the cases before it carried.
    const FormatCase cases[] = {
        {"left", "<w:jc w:val=\"left\"/>", 0, "x", 0, "", 0, 0, 0, 0, "x"},
        {"start and end", "<w:jc w:val=\"end\"/>", 0, "x", 0, "", 0, 0, 0, 0, "x"},
        {"right", "<w:jc w:val=\"right\"/>", 0, "x", 2, "", 0, 0, 0, 0, "x"},
        {"justified", "<w:jc w:val=\"both\"/>", 0, "x", 3, "", 0, 0, 0, 0, "x"},
        {"line 360, after 120", "<w:spacing w:line=\"360\" w:after=\"120\"/>", 0, "x", 0, "", 0, 7,
         0, 0, "x"},
        {"before 240 plus the previous after", "<w:spacing w:before=\"240\" w:line=\"276\"/>", 0,
         "x", 0, "", 0, 5, 7, 0, "x"},
        {"no before: nothing carried", "<w:spacing w:after=\"0\"/>", 0, "x", 0, "", 0, 0, 0, 0,
         "x"},
        {"indent", "<w:ind w:firstLine=\"720\"/>", 0, "x", 0, "", 14, 0, 0, 0, "x"},
        {"a leading tab takes the last indent", "", 0, "\tТекст абзаца", 0, "", 14, 0, 0, 0,
         "\tТекст абзаца"},
        {"four spaces as well", "", 0, "    Текст", 0, "", 14, 0, 0, 0, "    Текст"},
        {"short text keeps no indent", "", 0, "\tab", 0, "", 0, 0, 0, 0, "\tab"},
        {"typed number stripped", "<w:pStyle w:val=\"Body\"/>", 2, "1.1. Срок", 0, "Body", 0, 0, 0,
         2, "Срок"},
    };
    ConversionResult result;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string xml = "<w:p>";
        if (!c.pPr.empty()) {
            xml += "<w:pPr>" + c.pPr + "</w:pPr>";
        }
        xml += "<w:r><w:t xml:space=\"preserve\">" + std::string(c.text) + "</w:t></w:r></w:p>";
        DocxXmlTree tree = Read(xml);
        DocxNode& p = tree.Root().children.at(0);
        p.numbering = c.numbering;
        p.typedNumber = c.numbering != 0; // as the first pass marks a number typed at the start
        TemplateItem item;
        ConvertParagraph(p, result, item);
        EXPECT_EQ(ParagraphView(item).AlignmentValue(), c.alignment);
        EXPECT_EQ(ParagraphView(item).StyleId(), c.style);
        EXPECT_EQ(ParagraphView(item).FirstLineIndent(), c.indent);
        EXPECT_EQ(ParagraphView(item).LineSpacing(), c.spacing);
        EXPECT_EQ(ParagraphView(item).SpaceBefore(), c.topMargin);
        EXPECT_EQ(ParagraphView(item).NumberingValue(), c.code);
        EXPECT_EQ(ParagraphView(item).IncludedValue(), 1);
        EXPECT_EQ(ParagraphView(item).Text(), wxString::FromUTF8(c.resultText));
    }
}

TEST(ConvertParagraph, FontsFromRunsStylesAndCarry)
{
    const std::string styles =
        "<w:style w:type=\"paragraph\" w:styleId=\"Normal\"><w:pPr><w:ind w:firstLine=\"720\"/>"
        "<w:spacing w:before=\"100\" w:after=\"150\"/></w:pPr><w:rPr>"
        "<w:rFonts w:ascii=\"Normal Font\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"List\"><w:pPr><w:numId w:val=\"4\"/></w:pPr>"
        "</w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:rPr><w:b/><w:sz w:val=\"28\"/>"
        "</w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"NotBold\"><w:rPr><w:b w:val=\"0\"/>"
        "</w:rPr></w:style>";
    ConversionResult result;
    result.styles =
        std::make_unique<DocxXmlTree>(DocxXmlTree::ParseStyles(testing::StylesXml(styles)));

    struct Case {
        const char* what;
        std::string runs;
        bool withProperties;
        const char* font;
        int size;
        int bold;
        int italic;
    };
    const Case cases[] = {
        {"first run's font wins; one bold run of two leaves the paragraph plain",
         R("a", "<w:rFonts w:ascii=\"A\"/><w:sz w:val=\"21\"/>") +
             R("b", "<w:rFonts w:ascii=\"B\"/><w:b/>"),
         true, "A", 10, 0, 0},
        {"every run bold makes the paragraph bold",
         R("a", "<w:b/><w:sz w:val=\"22\"/>") + R("b", "<w:b/><w:i/>") + R(" ", "<w:i/>"), true,
         "Normal Font", 11, 700, 0},
        {"the style's answer for the first run wins over a later run's font; a complex-script "
         "run's size is its own",
         R("a", "<w:cs/><w:szCs w:val=\"28\"/>") + R("b", "<w:rFonts w:ascii=\"B\"/>"), true,
         "Normal Font", 14, 0, 0},
        {"a size for complex scripts is not the ordinary text's", R("a", "<w:szCs w:val=\"36\"/>"),
         true, "Normal Font", 14, 0, 0},
        {"character style gives bold and size", R("a", "<w:rStyle w:val=\"Strong\"/><w:i/>"), true,
         "Normal Font", 14, 700, 1},
        {"a style that switches bold off", R("a", "<w:rStyle w:val=\"NotBold\"/>"), true,
         "Normal Font", 14, 0, 0},
        {"run bold switched off", R("a", "<w:b w:val=\"0\"/><w:sz w:val=\"20\"/>"), true,
         "Normal Font", 10, 0, 0},
        // A paragraph shows in the document's default face, and its runs' size, even without
        // properties.
        {"no properties: the default font, the run's size", R("a", "<w:sz w:val=\"40\"/>"), false,
         "Normal Font", 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string xml = "<w:p>";
        if (c.withProperties) {
            xml += "<w:pPr/>";
        }
        DocxXmlTree tree = Read(xml + c.runs + "</w:p>");
        DocxNode& p = tree.Root().children.at(0);
        std::vector<const DocxNode*> runs;
        CollectParagraphRuns(p, runs);
        RunsEmphasis emphasis;
        for (const DocxNode* run : runs) {
            emphasis.Add(*run, CollectRunFormat(p, *run, result));
        }
        emphasis.ApplyTo(p);
        TemplateItem item;
        ConvertParagraph(p, result, item);
        EXPECT_EQ(ParagraphView(item).FontFace(), c.font);
        EXPECT_EQ(ParagraphView(item).FontSize(), c.size);
        EXPECT_EQ(ParagraphView(item).Bold(), c.bold);
        EXPECT_EQ(ParagraphView(item).Italic(), c.italic);
        // No style of its own: "Normal" gives the indent and both spacings (/50).
        EXPECT_EQ(ParagraphView(item).FirstLineIndent(), 14);
        EXPECT_EQ(ParagraphView(item).SpaceBefore(), 5);
    }

    DocxXmlTree listed = Read("<w:p><w:pPr><w:pStyle w:val=\"List\"/></w:pPr>" + R("x") + "</w:p>");
    TemplateItem item;
    ConvertParagraph(listed.Root().children.at(0), result, item);
    // A list id outside a list's properties shows no number in the document: the template
    // prints none either.
    EXPECT_EQ(ParagraphView(item).NumberingValue(), 0);
    EXPECT_EQ(ParagraphView(item).Text(), "x");
}

TEST(ConvertParagraph, FirstParagraphWithoutPropertiesGetsTwelvePoints)
{
    ConversionResult result;
    DocxXmlTree tree = Read("<w:p>" + R("a", "<w:sz w:val=\"40\"/>") + "</w:p>");
    TemplateItem item;
    ConvertParagraph(tree.Root().children.at(0), result, item);
    EXPECT_EQ(ParagraphView(item).FontSize(), 12);
    EXPECT_EQ(ParagraphView(item).FontFace(), "");
}

} // namespace
} // namespace varek
