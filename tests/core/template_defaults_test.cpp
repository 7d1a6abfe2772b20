#include <gtest/gtest.h>

#include "core/template_file.h"
#include "platform/archive.h"

using namespace varek;

namespace {

struct Sizes {
    int type;
    std::vector<int> pageSetupGroups; // groups per page set-up part
    std::vector<int> textGroups;      // groups per template text part
    std::vector<int> interviewGroups; // variables per interview page
};

void RoundTrip(TemplateContent& body, TemplateContent& loaded)
{
    CArchive out;
    body.Serialize(out);
    CArchive in(out.Bytes());
    loaded.Serialize(in);
    EXPECT_TRUE(in.AtEnd());
    CArchive again;
    loaded.Serialize(again);
    EXPECT_EQ(again.Bytes(), out.Bytes());
}

std::vector<int> GroupCounts(const TemplateTree& shell)
{
    std::vector<int> counts;
    for (const auto& part : shell.parts) {
        counts.push_back(part->groups.GetSize());
    }
    return counts;
}

TEST(TemplateDefaultsTest, EachTypeRoundTripsWithItsShape)
{
    const Sizes cases[] = {
        {0, {6, 1, 3}, {}, {30}},
        {2, {6, 1, 3}, {0, 0, 0, 0}, {30}},
        {3, {6, 1, 3}, {0, 1, 0}, {1}},
    };
    for (const Sizes& c : cases) {
        SCOPED_TRACE(c.type);
        TemplateContent body;
        body.SetDefaults(c.type, 2026);
        TemplateContent loaded;
        RoundTrip(body, loaded);
        EXPECT_EQ(loaded.version, "KVR4.0");
        EXPECT_EQ(loaded.pageSetup, body.pageSetup);
        EXPECT_EQ(loaded.templateText, body.templateText);
        EXPECT_EQ(loaded.interview, body.interview);
        EXPECT_EQ(GroupCounts(loaded.pageSetup), c.pageSetupGroups);
        EXPECT_EQ(GroupCounts(loaded.templateText), c.textGroups);
        EXPECT_EQ(GroupCounts(loaded.interview), c.interviewGroups);
        EXPECT_EQ(loaded.pageSetup.format.code, c.type);
    }
}

TEST(TemplateDefaultsTest, PageSetup)
{
    TemplateContent body;
    body.SetDefaults(3, 2026);
    const TemplateItem& own = body.pageSetup.format;
    EXPECT_EQ(own.spacing, 1);
    EXPECT_EQ(own.leftMargin, 1);
    EXPECT_EQ(own.onOff, 0);
    EXPECT_EQ(own.width, 46023.0);  // 1 January 2026
    EXPECT_EQ(own.indent, 46387.0); // 31 December 2026
    const TemplatePart& page = *body.pageSetup.GetAt(0);
    EXPECT_EQ(page.format.width, 210.0);
    EXPECT_EQ(page.format.fontSize, 297);
    EXPECT_EQ(page.format.topMargin, 12);
    EXPECT_EQ(page.format.bold, 19);
    EXPECT_EQ(page.format.alignment, 19);
    EXPECT_EQ(page.format.leftMargin, 19);
    EXPECT_EQ(page.format.fontFace, "Arial");
    EXPECT_EQ(page.format.text, "Arial");
    const TemplateItem& header = page.GetAt(0)->format;
    EXPECT_EQ(header.text, "{page number}");
    EXPECT_EQ(header.fontSize, 8);
    EXPECT_EQ(header.topMargin, 3);
    const TemplateItem& footer = page.GetAt(1)->format;
    EXPECT_EQ(footer.fontFace, "Arial");
    EXPECT_EQ(footer.topMargin, 12);
    EXPECT_EQ(page.GetAt(2)->format, TemplateItem());
    // A leap year ends on day 366.
    body.SetDefaults(3, 2024);
    EXPECT_EQ(body.pageSetup.format.indent - body.pageSetup.format.width, 365.0);
}

TEST(TemplateDefaultsTest, DocumentText)
{
    TemplateContent body;
    body.SetDefaults(3, 2026);
    EXPECT_EQ(body.GetMainSectionIndex(), 1);
    const TemplateItem& title = body.templateText.GetAt(0)->format;
    EXPECT_EQ(title.caption, "Title");
    EXPECT_EQ(title.fontFace, "Times New Roman");
    EXPECT_EQ(title.fontSize, 13);
    EXPECT_EQ(title.bold, 1);
    EXPECT_EQ(title.alignment, 1);
    EXPECT_EQ(title.width, 640.0);
    EXPECT_EQ(body.templateText.GetAt(2)->format.italic, 1);
    const TemplateGroup& group = *body.templateText.GetAt(1)->GetAt(0);
    EXPECT_EQ(group.format.caption, "[part]");
    EXPECT_EQ(group.format.fontSize, 12);
    ASSERT_EQ(group.GetCount(), 1);
    EXPECT_EQ(group.GetAt(0)->caption, "New item");
    EXPECT_EQ(group.GetAt(0)->text,
              "To change this text, go to the 'Design' tab and click this text.");
    EXPECT_EQ(group.GetAt(0)->alignment, 3);
    EXPECT_EQ(group.GetAt(0)->onOff, 1);
    const TemplatePart& details = *body.interview.GetAt(0);
    EXPECT_EQ(details.format.caption, "Document Details");
    EXPECT_EQ(details.format.fontFace, "Tahoma");
    EXPECT_EQ(details.format.width, 500.0);
    EXPECT_EQ(details.format.leftMargin, 150);
    EXPECT_EQ(details.GetAt(0)->format.caption, "new variable1");
    EXPECT_EQ(details.GetAt(0)->format.fontFace, "New Data");
    EXPECT_EQ(details.GetAt(0)->format.fontSize, 14);
}

TEST(TemplateDefaultsTest, RegisterTextAndCard)
{
    TemplateContent body;
    body.SetDefaults(2, 2026);
    struct Part {
        const char* caption;
        int code;
        const char* text;
        int fontSize;
        int topMargin;
    } parts[] = {
        {"Title", 0, "REGISTER", 11, 0},
        {"Period of Archive", 0, "{period of archive}", 10, 0},
        {"Table", 1, "{table of archive}", 9, 5},
        {"Number of Records", 0, "Number of Records: {number of records}", 9, 5},
    };
    for (int i = 0; i < 4; ++i) {
        const TemplateItem& f = body.templateText.GetAt(i)->format;
        EXPECT_EQ(f.caption, parts[i].caption);
        EXPECT_EQ(f.code, parts[i].code);
        EXPECT_EQ(f.text, parts[i].text);
        EXPECT_EQ(f.fontSize, parts[i].fontSize);
        EXPECT_EQ(f.topMargin, parts[i].topMargin);
        EXPECT_EQ(f.fontFace, "Tahoma");
        EXPECT_EQ(f.onOff, 1);
    }
    const TemplatePart& card = *body.interview.GetAt(0);
    EXPECT_EQ(card.format, TemplateItem());
    const char* captions[] = {"No.", "Date", "Document", "Contact", "Notes"};
    const int codes[] = {3, 1, 2, 2, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(card.GetAt(i)->format.caption, captions[i]);
        EXPECT_EQ(card.GetAt(i)->format.code, codes[i]);
        EXPECT_EQ(card.GetAt(i)->format.onOff, 1);
    }
    EXPECT_EQ(card.GetAt(1)->format.text, "{today}");
    EXPECT_EQ(card.GetAt(5)->format, TemplateItem());
    EXPECT_EQ(card.GetAt(29)->format, TemplateItem());
}

TEST(TemplateDefaultsTest, UnknownTypeIsADocumentAndOldContentGoes)
{
    TemplateContent seven;
    seven.templateText.parts.AddNew()->format.caption = "old";
    seven.SetDefaults(7, 2026);
    TemplateContent three;
    three.SetDefaults(3, 2026);
    EXPECT_EQ(seven.pageSetup, three.pageSetup);
    EXPECT_EQ(seven.templateText, three.templateText);
    EXPECT_EQ(seven.interview, three.interview);
}

TEST(TemplateDefaultsTest, CurrentYearIsTheRegisterPeriod)
{
    TemplateContent body;
    body.SetDefaults(0);
    double first = body.pageSetup.format.width;
    double last = body.pageSetup.format.indent;
    EXPECT_TRUE(last - first == 364.0 || last - first == 365.0);
    EXPECT_GT(first, 46000.0);
}

} // namespace
