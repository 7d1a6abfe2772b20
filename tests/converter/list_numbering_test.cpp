// Tests of list numbering: each level's template code, levels found through overrides and style
// links, and list pictures.
#include "converter/list_numbering.h"

#include <gtest/gtest.h>

#include "docx_builder.h"
#include "platform/messages.h"

namespace varek {
namespace {

TEST(ListLevelCode, GivesTheTemplatesCodeForEachKindOfNumber)
{
    struct Case {
        const char* numFmt;
        const char* lvlText;
        int ilvl;
        NumberingStyle code;
    };
    const Case cases[] = {
        {"decimal", "%1.", 0, NumberingStyle::Decimal},
        {"decimal", "%1.%2.", 1, NumberingStyle::DecimalTwoLevels},
        {"decimal", "%1.%2.%3.", 2, NumberingStyle::DecimalThreeLevels},
        {"decimal", "%1.%2.%3.%4.", 3, NumberingStyle::DecimalThreeLevels},
        {"decimal", "%2.", 1, NumberingStyle::Decimal},
        {"decimal", "", 1, NumberingStyle::DecimalTwoLevels},
        {"decimal", "%1)", 0, NumberingStyle::DecimalParenthesis},
        {"decimalZero", "%1.", 0, NumberingStyle::Decimal},
        {"upperRoman", "%1.", 0, NumberingStyle::UpperRoman},
        {"lowerRoman", "%1.", 0, NumberingStyle::LowerRoman},
        {"lowerRoman", "%1)", 0, NumberingStyle::LowerRomanParenthesis},
        {"lowerRoman", "(%1)", 0, NumberingStyle::LowerRomanBothParentheses},
        {"upperLetter", "%1.", 0, NumberingStyle::UpperLetter},
        {"lowerLetter", "%1.", 0, NumberingStyle::LowerLetter},
        {"lowerLetter", "%1)", 0, NumberingStyle::LowerLetterParenthesis},
        {"lowerLetter", "(%1)", 0, NumberingStyle::LowerLetterBothParentheses},
        {"ordinal", "%1", 0, NumberingStyle::NumberWithSuffix},
        {"ordinalText", "%1", 0, NumberingStyle::OrdinalWords},
        {"cardinalText", "%1", 0, NumberingStyle::CardinalWords},
        {"bullet", "\xef\x82\xb7", 0, NumberingStyle::Bullet},
        {"russianLower", "%1.", 0, NumberingStyle::CyrillicLetter},
        {"russianLower", "%1)", 0, NumberingStyle::CyrillicLetterParenthesis},
        {"none", "", 0, NumberingStyle::None},
        {"chineseCounting", "%1", 0, NumberingStyle::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.numFmt) + " " + c.lvlText);
        EXPECT_EQ(ListLevelCode(c.numFmt, wxString::FromUTF8(c.lvlText), c.ilvl), c.code);
    }
}

std::string Level(int ilvl, const char* format, const char* text)
{
    return wxString::Format("<w:lvl w:ilvl=\"%d\"><w:numFmt w:val=\"%s\"/><w:lvlText "
                            "w:val=\"%s\"/><w:pPr><w:ind w:left=\"%d\" w:hanging=\"360\"/>"
                            "</w:pPr></w:lvl>",
                            ilvl, format, text, 720 * (ilvl + 1))
        .ToStdString();
}

// Overrides of a level, lists linked through a numbering style, and damaged links.
TEST(ListNumbering, FindsLevelsThroughOverridesAndStyleLinks)
{
    const std::string numbering = testing::PartXml(
        "numbering",
        "<w:abstractNum w:abstractNumId=\"0\">" + Level(0, "decimal", "%1.") +
            Level(1, "lowerLetter", "%2)") +
            "</w:abstractNum>"
            "<w:abstractNum w:abstractNumId=\"1\"><w:numStyleLink w:val=\"Outline\"/>"
            "</w:abstractNum>"
            "<w:abstractNum w:abstractNumId=\"2\"><w:numStyleLink w:val=\"Loop\"/>"
            "</w:abstractNum>"
            "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
            "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"0\"/><w:lvlOverride w:ilvl=\"1\">" +
            Level(1, "upperRoman", "%2.") +
            "</w:lvlOverride></w:num>"
            "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"1\"/></w:num>"
            "<w:num w:numId=\"4\"><w:abstractNumId w:val=\"2\"/></w:num>"
            "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"9\"/></w:num>"
            "<w:num w:numId=\"6\"><w:abstractNumId w:val=\"0\"/><w:lvlOverride w:ilvl=\"0\">"
            "<w:startOverride w:val=\"2\"/></w:lvlOverride></w:num>");
    DocxXmlTree styleTree = DocxXmlTree::ParseStyles(testing::StylesXml(
        "<w:style w:type=\"paragraph\" w:styleId=\"Outline\"><w:pPr><w:numPr><w:numId "
        "w:val=\"1\"/></w:numPr></w:pPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Loop\"><w:pPr><w:numPr><w:numId "
        "w:val=\"4\"/></w:numPr></w:pPr></w:style>"));
    StyleIndex styles(styleTree.Root());
    ListNumbering lists(DocxXmlTree::ParseOptionalPart(numbering, false));
    struct Case {
        const char* numId;
        int ilvl;
        bool found;
        NumberingStyle code;
        long left;
        long start = 1;
    };
    const Case cases[] = {
        {"1", 0, true, NumberingStyle::Decimal, 720},
        {"1", 1, true, NumberingStyle::LowerLetterParenthesis, 1440},
        {"2", 1, true, NumberingStyle::UpperRoman, 1440},
        {"2", 0, true, NumberingStyle::Decimal, 720},
        {"3", 1, true, NumberingStyle::LowerLetterParenthesis, 1440},
        {"4", 0, false, NumberingStyle::None, 0},
        {"5", 0, false, NumberingStyle::None, 0},
        {"1", 4, false, NumberingStyle::None, 0},
        {"9", 0, false, NumberingStyle::None, 0},
        {"6", 0, true, NumberingStyle::Decimal, 720, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("%s/%d", c.numId, c.ilvl).ToStdString());
        ListLevel level;
        ASSERT_EQ(lists.Find(c.numId, c.ilvl, &styles, level), c.found);
        if (c.found) {
            EXPECT_EQ(level.code, c.code);
            EXPECT_EQ(level.left, c.left);
            EXPECT_EQ(level.hanging, 360);
            EXPECT_EQ(level.start, c.start);
        }
    }
}

TEST(StyleListOf, FollowsTheBasedOnChainAndEndsALoop)
{
    DocxXmlTree tree = DocxXmlTree::ParseStyles(testing::StylesXml(
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:basedOn w:val=\"Numbered\"/>"
        "<w:pPr><w:numPr><w:ilvl w:val=\"2\"/></w:numPr></w:pPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Numbered\"><w:pPr><w:numPr><w:ilvl "
        "w:val=\"1\"/><w:numId w:val=\"7\"/></w:numPr></w:pPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"A\"><w:basedOn w:val=\"B\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"B\"><w:basedOn w:val=\"A\"/></w:style>"));
    StyleIndex styles(tree.Root());
    wxString numId;
    int ilvl = -1;
    ASSERT_TRUE(StyleListOf(styles, "Heading1", numId, ilvl));
    EXPECT_EQ(numId, "7");
    EXPECT_EQ(ilvl, 2); // the nearer style's level wins
    EXPECT_FALSE(StyleListOf(styles, "A", numId, ilvl));
    EXPECT_FALSE(StyleListOf(styles, "Missing", numId, ilvl));
}

// Every number format a document can give is named as the word processor's numbering menu
// shows it, by its first labels: never by the name the file gives it, which a user does not
// know.
TEST(ListFormatName, NamesEveryFormatByItsFirstLabels)
{
    struct Case {
        const char* format;
        const char* name; // empty: any sample that does not give the format's name
    };
    const Case cases[] = {
        {"decimal", "\"1, 2, 3\""},
        {"upperRoman", "\"I, II, III\""},
        {"lowerLetter", "\"a, b, c\""},
        {"cardinalText", "\"One, Two, Three\""},
        {"ordinalText", "\"First, Second, Third\""},
        {"russianUpper", "\"А, Б, В\""},
        {"chineseCountingThousand", "\"一, 二, 三\""},
        {"decimalEnclosedCircle", "\"①, ②, ③\""},
        {"aiueoFullWidth", "\"ア, イ, ウ\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListFormatName(c.format), wxString::FromUTF8(c.name)) << c.format;
    }
    // Each format of the file format's list.
    for (const char* format : {"decimal",
                               "upperRoman",
                               "lowerRoman",
                               "upperLetter",
                               "lowerLetter",
                               "ordinal",
                               "cardinalText",
                               "ordinalText",
                               "hex",
                               "chicago",
                               "ideographDigital",
                               "japaneseCounting",
                               "aiueo",
                               "iroha",
                               "decimalFullWidth",
                               "decimalHalfWidth",
                               "japaneseLegal",
                               "japaneseDigitalTenThousand",
                               "decimalEnclosedCircle",
                               "decimalFullWidth2",
                               "aiueoFullWidth",
                               "irohaFullWidth",
                               "decimalZero",
                               "ganada",
                               "chosung",
                               "decimalEnclosedFullstop",
                               "decimalEnclosedParen",
                               "decimalEnclosedCircleChinese",
                               "ideographEnclosedCircle",
                               "ideographTraditional",
                               "ideographZodiac",
                               "ideographZodiacTraditional",
                               "taiwaneseCounting",
                               "ideographLegalTraditional",
                               "taiwaneseCountingThousand",
                               "taiwaneseDigital",
                               "chineseCounting",
                               "chineseLegalSimplified",
                               "chineseCountingThousand",
                               "koreanDigital",
                               "koreanCounting",
                               "koreanLegal",
                               "koreanDigital2",
                               "vietnameseCounting",
                               "russianLower",
                               "russianUpper",
                               "numberInDash",
                               "hebrew1",
                               "hebrew2",
                               "arabicAlpha",
                               "arabicAbjad",
                               "hindiVowels",
                               "hindiConsonants",
                               "hindiNumbers",
                               "hindiCounting",
                               "thaiLetters",
                               "thaiNumbers",
                               "thaiCounting",
                               "bahtText",
                               "dollarText"}) {
        const wxString name = ListFormatName(format);
        EXPECT_TRUE(name.StartsWith("\"") && name.EndsWith("\"") && name.size() > 2)
            << format << ": " << name;
        EXPECT_FALSE(name.Contains(format)) << format << ": " << name;
    }
    // A custom format by its own sample; a format no one knows by its name, cut.
    EXPECT_EQ(ListFormatName("custom", "001, 002, 003, ..."), "\"001, 002, 003\"");
    EXPECT_EQ(ListFormatName("custom"), "an unknown format \"custom\"");
    EXPECT_EQ(ListFormatName(std::string(100, 'y')),
              "an unknown format \"" + std::string(40, 'y') + "\u2026\"");
}

// A number format and a picture longer than any a word processor writes are cut as they are
// read, and so is a custom format's sample.
TEST(ListNumbering, CutsLongFormatsAndPictures)
{
    const std::string numbering = testing::PartXml(
        "numbering",
        "<w:abstractNum w:abstractNumId=\"0\">" +
            Level(0, std::string(100000, 'y').c_str(), ("%1." + std::string(100000, 'x')).c_str()) +
            "<w:lvl w:ilvl=\"1\"><w:numFmt w:val=\"custom\" w:format=\"" +
            std::string(100000, '1') +
            "\"/><w:lvlText w:val=\"%2\"/></w:lvl></w:abstractNum>"
            "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>");
    ListNumbering lists(DocxXmlTree::ParseOptionalPart(numbering, false));
    ListLevel level;
    ASSERT_TRUE(lists.Find("1", 0, nullptr, level));
    EXPECT_EQ(level.format.size(), kMaxListFormat);
    EXPECT_EQ(level.picture.size(), kMaxListPicture);
    EXPECT_TRUE(level.pictureCut);
    ASSERT_TRUE(lists.Find("1", 1, nullptr, level));
    EXPECT_EQ(level.format, "custom");
    EXPECT_EQ(level.custom.size(), kMaxListFormat);
}

TEST(ListNumbering, APackageWithoutListsIsToldNothing)
{
    testing::TempFolder temp;
    RecordingMessageSink messages;
    EXPECT_EQ(ListNumbering::Load(temp.path), nullptr);
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
} // namespace varek
