// Tests of the style look-up: chains of styles, defaults, and child values.
#include "converter/styles.h"

#include <gtest/gtest.h>

#include "docx_builder.h"

namespace varek {
namespace {

// Styles for the lookups: "Normal" holds the size and the first-line indent, the document
// defaults hold the font and the spacing, "Heading1" holds a colour no other style has.
const char* kStyles =
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Times\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"160\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Normal\"><w:pPr><w:ind w:firstLine=\"720\"/>"
    "</w:pPr><w:rPr><w:sz w:val=\"24\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:rPr><w:color w:val=\"red\"/>"
    "</w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Base\"><w:pPr><w:numPr><w:numId w:val=\"7\"/>"
    "</w:numPr><w:jc w:val=\"both\"/></w:pPr><w:rPr><w:b w:val=\"0\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Middle\"><w:basedOn w:val=\"Base\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Child\"><w:basedOn w:val=\"Middle\"/>"
    "<w:pPr><w:spacing w:before=\"100\"/></w:pPr></w:style>"
    "<w:style w:type=\"character\" w:styleId=\"Plain\"><w:rPr><w:i/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"LoopA\"><w:basedOn w:val=\"LoopB\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"LoopB\"><w:basedOn w:val=\"LoopA\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Self\"><w:basedOn w:val=\"Self\"/></w:style>";

struct StyleCase {
    const wchar_t* type;
    const char* style;
    const wchar_t* property;
    const wchar_t* attribute;
    bool found;
    const char* value; // styleId afterwards
};

const StyleCase kStyleCases[] = {
    // No style: "Normal", then the defaults; never a style the paragraph does not name.
    {L"paragraph", "", L"sz", L"val", true, "24"},
    {L"paragraph", "", L"rFonts", L"ascii", true, "Times"},
    {L"paragraph", "", L"color", L"val", false, ""},
    // A character style without the property asks "Normal" only.
    {L"character", "Plain", L"rFonts", L"ascii", false, "Plain"},
    {L"character", "Plain", L"sz", L"val", true, "24"},
    {L"character", "Plain", L"color", L"val", false, "Plain"},
    // A paragraph style's chain ends in the document's defaults, however it ends.
    {L"paragraph", "Missing", L"spacing", L"after", true, "160"},
    {L"paragraph", "Child", L"spacing", L"after", true, "160"},
    {L"paragraph", "Child", L"color", L"val", false, "Base"},
    // The basedOn chain is followed to its end.
    {L"paragraph", "Child", L"spacing", L"before", true, "100"},
    {L"paragraph", "Child", L"jc", L"val", true, "both"},
    {L"paragraph", "Child", L"ind", L"firstLine", true, "720"},
    // Presence questions: any "val"; never answered by the defaults.
    {L"paragraph", "Child", L"b", L"", true, "b"},
    {L"character", "Plain", L"i", L"", true, "i"},
    {L"paragraph", "", L"sz", L"", false, ""},
    // Only direct children of rPr/pPr count.
    {L"paragraph", "Base", L"numId", L"val", false, "Base"},
    // The type must match.
    {L"paragraph", "Plain", L"i", L"", false, "Plain"},
    // Loops end with no.
    {L"paragraph", "LoopA", L"rFonts", L"ascii", false, "LoopA"},
    {L"paragraph", "Self", L"rFonts", L"ascii", false, "Self"},
};

TEST(StyleLookUp, FollowsStylesChainsAndDefaults)
{
    DocxXmlTree styles = DocxXmlTree::ParseStyles(testing::StylesXml(kStyles));
    for (const StyleCase& c : kStyleCases) {
        SCOPED_TRACE(wxString(c.style) + " " + c.property);
        wxString id = c.style;
        EXPECT_EQ(LookUpStyleValue(styles.Root(), c.type, c.property, c.attribute, id), c.found);
        EXPECT_EQ(id, c.value);
    }
}

// One index answers every question as a fresh one does, whichever style of a chain or loop is
// asked first: the answers it keeps are those of the walk.
TEST(StyleLookUp, KeptAnswersAreTheAnswersOfTheWalk)
{
    DocxXmlTree styles = DocxXmlTree::ParseStyles(testing::StylesXml(
        std::string(kStyles) + "<w:style w:type=\"paragraph\" w:styleId=\"IntoLoop\"><w:basedOn "
                               "w:val=\"LoopB\"/></w:style>"
                               "<w:style w:type=\"paragraph\" w:styleId=\"Orphan\"><w:basedOn "
                               "w:val=\"Missing\"/></w:style>"));
    std::vector<StyleCase> cases(std::begin(kStyleCases), std::end(kStyleCases));
    for (const char* style : {"IntoLoop", "LoopB", "LoopA", "Orphan", "Middle", "Base"}) {
        for (const wchar_t* property : {L"rFonts", L"jc", L"sz"}) {
            cases.push_back({L"paragraph", style, property, L"val", false, ""});
        }
    }
    // The answers of a fresh index for each question, then of one index asked in turn
    // forwards and backwards.
    std::vector<std::pair<bool, wxString>> fresh;
    for (const StyleCase& c : cases) {
        wxString id = c.style;
        const bool found = LookUpStyleValue(styles.Root(), c.type, c.property, c.attribute, id);
        fresh.emplace_back(found, id);
    }
    for (const bool backwards : {false, true}) {
        const StyleIndex index(styles.Root());
        for (size_t k = 0; k < cases.size(); ++k) {
            const size_t at = backwards ? cases.size() - 1 - k : k;
            const StyleCase& c = cases[at];
            SCOPED_TRACE(wxString(c.style) + " " + c.property);
            wxString id = c.style;
            EXPECT_EQ(LookUpStyleValue(index, c.type, c.property, c.attribute, id),
                      fresh[at].first);
            EXPECT_EQ(id, fresh[at].second);
        }
    }
    wxString id = "IntoLoop";
    EXPECT_FALSE(LookUpStyleValue(styles.Root(), L"paragraph", L"rFonts", L"ascii", id));
    EXPECT_EQ(id, "LoopB");
}

TEST(StyleLookUp, EmptyTableAnswersNo)
{
    DocxXmlTree empty;
    wxString id;
    EXPECT_FALSE(LookUpStyleValue(empty.Root(), L"paragraph", L"sz", L"val", id));
    EXPECT_FALSE(LookUpDefaultValue(empty.Root(), L"sz", L"val", id));
}

TEST(FindChildValue, PassesOverChildrenWithoutTheAttribute)
{
    DocxXmlTree tree = DocxXmlTree::ParseStyles(
        "<pPr><spacing line=\"240\"/><spacing before=\"120\"/><jc/></pPr>");
    wxString out = "old";
    EXPECT_TRUE(FindChildValue(tree.Root(), L"spacing", L"before", out));
    EXPECT_EQ(out, "120");
    out = "old";
    EXPECT_TRUE(FindChildValue(tree.Root(), L"jc", L"", out));
    EXPECT_EQ(out, "old");
    EXPECT_FALSE(FindChildValue(tree.Root(), L"jc", L"val", out));
    EXPECT_FALSE(FindChildValue(tree.Root(), L"ind", L"", out));
    EXPECT_EQ(out, "old");
}

TEST(LeadingInteger, ReadsTheLeadingNumber)
{
    EXPECT_EQ(LeadingInteger("360"), 360);
    EXPECT_EQ(LeadingInteger("-120x"), -120);
    EXPECT_EQ(LeadingInteger("12.5"), 12);
    EXPECT_EQ(LeadingInteger("auto"), 0);
    EXPECT_EQ(LeadingInteger(""), 0);
}

} // namespace
} // namespace varek
