// Tests of the item editor's colouring and wrapping of template text.
#include "editor/syntax_colourer.h"

#include <gtest/gtest.h>

using namespace varek;

namespace {

// One letter per character: . plain, K keyword, L literal, G grey, N name, B labelled name,
// R remark.
std::string Styles(const wxString& text)
{
    std::string out;
    for (const TextStyle style : ColourTemplateText(text)) {
        out += ".KLGNBR"[static_cast<int>(style)];
    }
    return out;
}

TEST(SyntaxColourer, CommandsInBraces)
{
    struct Case {
        const char* text;
        const char* styles;
    } cases[] = {
        {"{IF x THEN \"q1\" ELSE \"q2\"}", "GKKKNNKKKKKLLLL.KKKKKLLLLG"},
        {"{if a then b}", "GKKKNNKKKKK.G"}, // keywords in any case
        {"{x}", "G.G"},                     // a single letter stays plain
        {"{Amount:ASWORDS}", "GBBBBBBBNNNNNNNG"},
        {"{x :FORMAT}", "GNNGGGGGGGG"},
        {"{B:}", "GGGG"},
        {"{TABLE:}", "GGGGGGGG"},
        {"{! note {x} }", "GRRRRRRRRRRRG"},
        {"{a != b}", "GNN....G"},
        {"{Price 100}", "GNNNNNNLLLG"},
        {"{x y} {Name:", "GNNNG.G....."}, // left open: the pass ends there
        {"text {v%} more", ".....G.GG....."},
        {"no braces: IF 12 \"q\"", "...................."},
        {"{AND\r\nOR x}", "GKKKK.KKK.G"}, // a keyword ends at a line end too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Styles(wxString::FromUTF8(c.text)), c.styles) << c.text;
    }
}

TEST(SyntaxColourer, CyrillicNamesAreNames)
{
    EXPECT_EQ(Styles(wxString::FromUTF8("{Сумма:ПРОПИСЬЮ}")), "GBBBBBBNNNNNNNNG");
    EXPECT_EQ(Styles(wxString::FromUTF8("{ЕСЛИ да}")), "GNNNNNNNG");
}

TEST(SyntaxColourer, LongTextsRecolourOnlyFromTheStart)
{
    EXPECT_TRUE(ShouldRecolour(2048, 100));
    EXPECT_FALSE(ShouldRecolour(2049, 1));
    EXPECT_TRUE(ShouldRecolour(100000, 0));
}

TEST(SyntaxColourer, WrappingKeepsBlanksOutside)
{
    struct Case {
        const char* selection;
        const char* braces;
        const char* quotes;
    } cases[] = {
        {"", "{}", "«»"},
        {"  word ", " {word} ", " «word» "},
        {"word", "{word}", "«word»"},
        {"line\r\n", "{line\r\n}", "«line»\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapInBraces(wxString::FromUTF8(c.selection)), wxString::FromUTF8(c.braces));
        EXPECT_EQ(WrapInQuotes(wxString::FromUTF8(c.selection)), wxString::FromUTF8(c.quotes));
    }
}

TEST(SyntaxColourer, VariableTextInsideACommandLosesItsBraces)
{
    EXPECT_EQ(PrepareVariableText("{#1Name#2}", "{IF "), "Name");
    EXPECT_EQ(PrepareVariableText("{Name#}", "text {a} "), "{Name}");
}

} // namespace
