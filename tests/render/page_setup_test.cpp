// Tests of the Page Setup values: defaults, paper and storing.
#include "render/page_setup.h"

#include <gtest/gtest.h>

#include "core/page_setup_view.h"
#include "core/template_model.h"

using namespace varek;

namespace {

TemplateItem Page(double width, int height, int top = 0, int left = 0, int bottom = 0,
                  int right = 0)
{
    TemplateItem p;
    PageItemEdit(p).SetGeometry({width, height, {top, bottom, left, right}});
    return p;
}

TEST(PageSetup, OpeningDefaultsAndPaperMatching)
{
    const PageSetupValues v = ReadPageSetupForDialog(Page(210.0, 297));
    EXPECT_EQ(v, (PageSetupValues{210, 297, 19, 19, 19, 19}));
    EXPECT_EQ(ReadPageSetupForDialog(Page(5.9, 3)).width, 210);
    EXPECT_EQ(ReadPageSetupForDialog(Page(5.9, 3)).height, 297);
    // The height is read as an unsigned 16-bit number.
    EXPECT_EQ(ReadPageSetupForDialog(Page(210, -1)).height, 65535);

    const struct {
        int w, h, entry;
    } cases[] = {{210, 297, 8}, {297, 210, 8}, {216, 356, 4}, {200, 300, 0},
                 {145, 210, 9}, {140, 216, 3}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MatchPaper(c.w, c.h), c.entry) << c.w << "x" << c.h;
    }
    EXPECT_STREQ(kPaperSizes[4].text, " Legal (8.5 x 14 in)");
    bool decided = false;
    EXPECT_EQ(OrientationOf(297, 210, decided), PageOrientation::Landscape);
    EXPECT_TRUE(decided);
    OrientationOf(0, 210, decided);
    EXPECT_FALSE(decided);
}

TEST(PageSetup, ChoosingPaperFollowsTheStoredOrientation)
{
    int w = 0, h = 0;
    PageOrientation o{};
    ASSERT_TRUE(SizeForPaper(2, Page(297, 210), w, h, o));
    EXPECT_EQ(w, 279);
    EXPECT_EQ(h, 216);
    EXPECT_EQ(o, PageOrientation::Landscape);
    ASSERT_TRUE(SizeForPaper(2, Page(210, 297), w, h, o));
    EXPECT_EQ(w, 216);
    EXPECT_EQ(o, PageOrientation::Portrait);
    EXPECT_FALSE(SizeForPaper(0, Page(210, 297), w, h, o));
    EXPECT_FALSE(SizeForPaper(13, Page(210, 297), w, h, o));

    w = 297, h = 210;
    ApplyOrientation(PageOrientation::Portrait, w, h);
    EXPECT_EQ(w, 210);
    EXPECT_EQ(h, 297);
    ApplyOrientation(PageOrientation::Portrait, w, h);
    EXPECT_EQ(w, 210);
    ApplyOrientation(PageOrientation::Landscape, w, h);
    EXPECT_EQ(w, 297);
}

TEST(PageSetup, OkStoresDefaultsAndReportsChanges)
{
    TemplateItem page = Page(210.0, 297);
    // Margins of 0 open as 19: storing them is a change.
    EXPECT_TRUE(StorePageSetup(page, ReadPageSetupForDialog(page)));
    EXPECT_EQ(PageItemView(page).Geometry().margins.top, 19);
    EXPECT_EQ(PageItemView(page).Geometry().margins.right, 19);
    // As opened: unchanged.
    EXPECT_FALSE(StorePageSetup(page, ReadPageSetupForDialog(page)));

    EXPECT_TRUE(StorePageSetup(page, {5, 0, 0, -3, 7, 19}));
    EXPECT_EQ(PageItemView(page).Geometry().width, 210.0);
    EXPECT_EQ(PageItemView(page).Geometry().height, 297);
    EXPECT_EQ(PageItemView(page).Geometry().margins.top, 19);
    EXPECT_EQ(PageItemView(page).Geometry().margins.left, 19);
    EXPECT_EQ(PageItemView(page).Geometry().margins.bottom, 7);

    const struct {
        const char* text;
        int value;
    } boxes[] = {{"216", 216}, {"  -4", -4}, {"12mm", 12}, {"abc", 0}, {"", 0}};
    for (const auto& b : boxes) {
        EXPECT_EQ(ReadBoxNumber(b.text), b.value) << b.text;
    }
}

TEST(PageSetup, TemplateTreeWithoutPartGetsOne)
{
    TemplateTree tree;
    EXPECT_EQ(PageSetupView(tree).PageItem(), nullptr);
    PageItemEdit(PageSetupEdit(tree).PageItem()).SetGeometry({100, 0, {}});
    ASSERT_NE(PageSetupView(tree).PageItem(), nullptr);
    EXPECT_EQ(PageItemView(*PageSetupView(tree).PageItem()).Geometry().width, 100);
}

} // namespace
