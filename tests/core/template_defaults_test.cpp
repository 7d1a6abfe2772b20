// Tests of the look of each type of new template.
#include <gtest/gtest.h>

#include "core/header_footer_view.h"
#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "platform/archive.h"

using namespace varek;

namespace {

// The expected shape of one template type. A vector's length is the number of parts and its
// entries are the groups in each, so an empty vector means a tree without parts.
struct Sizes {
    int type;
    std::vector<int> pageSetupGroups; // groups per page set-up part
    std::vector<int> textGroups;      // groups per template text part
    std::vector<int> interviewGroups; // variables per interview page
};

// Writes the content, reads it into a second object and writes that one again. Comparing the two
// byte strings finds a field that is written but not read back, even one the tree comparisons do
// not look at.
void RoundTrip(TemplateContent& body, TemplateContent& loaded)
{
    CArchive out;
    body.Serialize(out);
    CArchive in(out.Bytes());
    loaded.Serialize(in);
    // Bytes left over here would mean that reading and writing disagree about the layout.
    EXPECT_TRUE(in.AtEnd());
    CArchive again;
    loaded.Serialize(again);
    EXPECT_EQ(again.Bytes(), out.Bytes());
}

// One count per part in order, so comparing the result with an expected vector checks the number
// of parts as well as their sizes.
std::vector<int> GroupCounts(const TemplateTree& tree)
{
    std::vector<int> counts;
    for (const auto& part : tree.parts) {
        counts.push_back(part->groups.GetSize());
    }
    return counts;
}

TEST(TemplateDefaultsTest, EachTypeRoundTripsWithItsShape)
{
    // Type 0 has no text at all, type 2 has four text parts without groups, and type 3 has three
    // parts with one group in the middle one. The first two have 30 variables on their page, the
    // last has 1.
    const Sizes cases[] = {
        {0, {6, 1, 3}, {}, {30}},
        {2, {6, 1, 3}, {0, 0, 0, 0}, {30}},
        {3, {6, 1, 3}, {0, 1, 0}, {1}},
    };
    for (const Sizes& c : cases) {
        SCOPED_TRACE(c.type);
        TemplateContent body;
        // A fixed year keeps the result independent of the day the test runs.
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
        // The type is kept within the page set-up, so a reader can tell from the content alone
        // what kind of template it is.
        EXPECT_EQ(static_cast<int>(PageSetupView(loaded.pageSetup).Type()), c.type);
    }
}

TEST(TemplateDefaultsTest, PageSetup)
{
    TemplateContent body;
    body.SetDefaults(3, 2026);
    EXPECT_EQ(PageSetupView(body.pageSetup).PeriodFormValue(), 1);
    EXPECT_EQ(static_cast<int>(PageSetupView(body.pageSetup).StoredViewMode()), 1);
    EXPECT_EQ(PageSetupView(body.pageSetup).SwitchValue(), 0);
    // Dates are day numbers. The two ends of 2026 are 46387 - 46023 = 364 apart, which is 365 days
    // with both ends counted.
    EXPECT_EQ(PageSetupView(body.pageSetup).Period().first, 46023.0); // 1 January 2026
    EXPECT_EQ(PageSetupView(body.pageSetup).Period().last, 46387.0);  // 31 December 2026
    const TemplatePart& page = *body.pageSetup.GetAt(0);
    // 210 by 297 is the A4 sheet in millimetres, upright.
    EXPECT_EQ(PageItemView(page.format).Geometry().width, 210.0);
    EXPECT_EQ(PageItemView(page.format).Geometry().height, 297);
    EXPECT_EQ(PageItemView(page.format).Geometry().margins.top, 12);
    EXPECT_EQ(PageItemView(page.format).Geometry().margins.bottom, 19);
    EXPECT_EQ(PageItemView(page.format).Geometry().margins.right, 19);
    EXPECT_EQ(PageItemView(page.format).Geometry().margins.left, 19);
    EXPECT_EQ(PageItemView(page.format).FontFace(), "Arial");
    EXPECT_EQ(PageItemView(page.format).FontText(), "Arial");
    // Groups 0 and 1 of the page part hold the header and the footer, with the values on the
    // group's own format and not on its items.
    const TemplateItem& header = page.GetAt(0)->format;
    EXPECT_EQ(HeaderFooterParagraphView(header).CentreText(), "{page number}");
    EXPECT_EQ(HeaderFooterParagraphView(header).Size(), 8);
    EXPECT_EQ(HeaderFooterParagraphView(header).Distance(), 3);
    const TemplateItem& footer = page.GetAt(1)->format;
    EXPECT_EQ(HeaderFooterParagraphView(footer).Face(), "Arial");
    EXPECT_EQ(HeaderFooterParagraphView(footer).Distance(), 12);
    // The third group exists but carries nothing, which is checked by comparing it with a newly
    // made item.
    EXPECT_EQ(page.GetAt(2)->format, TemplateItem());
    // A leap year ends on day 366.
    body.SetDefaults(3, 2024);
    // From the first to the last of 366 days is a difference of 365, against 364 for 2026 above.
    EXPECT_EQ(PageSetupView(body.pageSetup).Period().last -
                  PageSetupView(body.pageSetup).Period().first,
              365.0);
}

TEST(TemplateDefaultsTest, DocumentText)
{
    TemplateContent body;
    body.SetDefaults(3, 2026);
    // Of the three text parts only the one at index 1 has a group, and that is the one to be found
    // as the main section.
    EXPECT_EQ(body.GetMainSectionIndex(), 1);
    const TemplateItem& title = body.templateText.GetAt(0)->format;
    EXPECT_EQ(ParagraphView(title).Name(), "Title");
    EXPECT_EQ(ParagraphView(title).FontFace(), "Times New Roman");
    EXPECT_EQ(ParagraphView(title).FontSize(), 13);
    EXPECT_EQ(ParagraphView(title).Bold(), 1);
    EXPECT_EQ(ParagraphView(title).AlignmentValue(), 1);
    EXPECT_EQ(ParagraphView(title).Width(), 640.0);
    EXPECT_EQ(ParagraphView(body.templateText.GetAt(2)->format).Italic(), 1);
    const TemplateGroup& group = *body.templateText.GetAt(1)->GetAt(0);
    EXPECT_EQ(ParagraphView(group.format).Name(), "[part]");
    EXPECT_EQ(ParagraphView(group.format).FontSize(), 12);
    // The count is asserted first because the lines below read item 0.
    ASSERT_EQ(group.GetCount(), 1);
    EXPECT_EQ(ParagraphView(*group.GetAt(0)).Name(), "New item");
    EXPECT_EQ(ParagraphView(*group.GetAt(0)).Text(),
              "To change this text, go to the 'Design' tab and click this text.");
    EXPECT_EQ(ParagraphView(*group.GetAt(0)).AlignmentValue(), 3);
    EXPECT_EQ(ParagraphView(*group.GetAt(0)).IncludedValue(), 1);
    const TemplatePart& details = *body.interview.GetAt(0);
    EXPECT_EQ(InterviewPageView(details).Name(), "Document Details");
    EXPECT_EQ(InterviewPageView(details).FontFace(), "Tahoma");
    EXPECT_EQ(InterviewPageView(details).Width(), 500.0);
    EXPECT_EQ(InterviewPageView(details).LabelWidth(), 150);
    EXPECT_EQ(VariableView(*details.GetAt(0)).Name(), "new variable1");
    EXPECT_EQ(VariableView(*details.GetAt(0)).Prompt(), "New Data");
    EXPECT_EQ(VariableView(*details.GetAt(0)).Height(), 14);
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
    // All four parts are checked by the same loop against the table, so the typeface and the
    // included mark, which they share, are checked here and not listed per part.
    for (int i = 0; i < 4; ++i) {
        const TemplateItem& f = body.templateText.GetAt(i)->format;
        EXPECT_EQ(ParagraphView(f).Name(), parts[i].caption);
        EXPECT_EQ(ParagraphView(f).NumberingValue(), parts[i].code);
        EXPECT_EQ(ParagraphView(f).Text(), parts[i].text);
        EXPECT_EQ(ParagraphView(f).FontSize(), parts[i].fontSize);
        EXPECT_EQ(ParagraphView(f).SpaceBefore(), parts[i].topMargin);
        EXPECT_EQ(ParagraphView(f).FontFace(), "Tahoma");
        EXPECT_EQ(ParagraphView(f).IncludedValue(), 1);
    }
    const TemplatePart& card = *body.interview.GetAt(0);
    // A register's page keeps a blank format, whereas the page of a document template is given a
    // name, font and widths.
    EXPECT_EQ(card.format, TemplateItem());
    const char* captions[] = {"No.", "Date", "Document", "Contact", "Notes"};
    const int codes[] = {3, 1, 2, 2, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(VariableView(*card.GetAt(i)).Name(), captions[i]);
        EXPECT_EQ(VariableView(*card.GetAt(i)).KindValue(), codes[i]);
        EXPECT_EQ(VariableView(*card.GetAt(i)).OnCardFlag(), 1);
    }
    // The date is stored as a placeholder in braces and not as the day on which the template was
    // made.
    EXPECT_EQ(VariableView(*card.GetAt(1)).Value(), "{today}");
    // Variables 0 to 4 are filled and 5 to 29 are blank spares. The first and the last spare are
    // looked at.
    EXPECT_EQ(card.GetAt(5)->format, TemplateItem());
    EXPECT_EQ(card.GetAt(29)->format, TemplateItem());
}

TEST(TemplateDefaultsTest, UnknownTypeIsADocumentAndOldContentGoes)
{
    TemplateContent seven;
    // The extra part is there to be thrown away. If defaults were added to existing content, the
    // text would have four parts and differ from the fresh one below.
    ParagraphEdit(seven.templateText.parts.AddNew()->format).SetName("old");
    // Type 7 is not a known type and must give the same three trees as type 3.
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
    // Without a year argument the current year is used, so the checks below cannot name exact
    // dates.
    body.SetDefaults(0);
    double first = PageSetupView(body.pageSetup).Period().first;
    double last = PageSetupView(body.pageSetup).Period().last;
    // The difference is 364 in a common year and 365 in a leap year.
    EXPECT_TRUE(last - first == 364.0 || last - first == 365.0);
    // 1 January 2026 is day 46023 and 1 January 2025 is day 45658, so a period that begins before
    // 2026 fails here.
    EXPECT_GT(first, 46000.0);
}

} // namespace
