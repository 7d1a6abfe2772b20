// Tests of the header and footer form and the style form round trips.
#include "editor/format_forms.h"

#include <gtest/gtest.h>

#include "core/header_footer_view.h"
#include "core/paragraph_view.h"

using namespace varek;

namespace {

TemplateTree SixParagraphs()
{
    TemplateTree tree;
    TemplatePart* part = tree.parts.AddNew();
    for (int i = 0; i < 6; ++i) {
        TemplateItem& p = part->groups.AddNew()->format;
        HeaderFooterParagraphEdit paragraph(p);
        paragraph.SetLeftText(wxString::Format("L%d", i));
        paragraph.SetCentreText(wxString::Format("C%d", i));
        paragraph.SetRightText(wxString::Format("R%d", i));
        paragraph.SetSwitchValue(i == 1 || i == 5 ? 1 : 0);
    }
    TemplateItem& header = part->GetAt(0)->format;
    HeaderFooterParagraphEdit(header).SetFace("Arial");
    HeaderFooterParagraphEdit(header).SetSize(9);
    HeaderFooterParagraphEdit(header).SetSeparatorValue(1);
    HeaderFooterParagraphEdit(header).SetDistance(12);
    TemplateItem& footer = part->GetAt(1)->format;
    HeaderFooterParagraphEdit(footer).SetFace("Courier");
    HeaderFooterParagraphEdit(footer).SetSize(7);
    HeaderFooterParagraphEdit(footer).SetDistance(8);
    return tree;
}

} // namespace

TEST(HeaderFooterForm, RoundTripCutsDistancesAndKeepsVariantTexts)
{
    TemplateTree tree = SixParagraphs();
    HeaderFooterForm form = ReadHeaderFooterForm(tree);
    EXPECT_EQ(form.headerFace, "Arial");
    EXPECT_EQ(form.footerFace, "Courier");
    EXPECT_EQ(form.headerSize, 9);
    EXPECT_DOUBLE_EQ(form.headerDistance, 12);
    EXPECT_DOUBLE_EQ(form.footerDistance, 8);
    EXPECT_TRUE(form.headerSeparator);
    EXPECT_FALSE(form.footerSeparator);
    EXPECT_EQ(form.texts[4][2], "R4");
    EXPECT_EQ(form.variantOn, (std::array<bool, 6>{false, true, false, false, false, true}));

    form.headerDistance = 12.7;
    form.footerDistance = 99.99;
    form.variantOn[1] = false; // unticked: its texts are kept all the same
    form.texts[1][0] = "First left";
    form.footerSeparator = true;
    wxString error;
    ASSERT_TRUE(ApplyHeaderFooterForm(form, tree, error));
    const TemplatePart& part = *tree.GetAt(0);
    EXPECT_EQ(ParagraphView(part.GetAt(0)->format).SpaceBefore(), 12);
    EXPECT_EQ(ParagraphView(part.GetAt(1)->format).SpaceBefore(), 99);
    EXPECT_EQ(ParagraphView(part.GetAt(1)->format).IncludedValue(), 0);
    EXPECT_EQ(ParagraphView(part.GetAt(1)->format).Name(), "First left");
    EXPECT_EQ(ParagraphView(part.GetAt(1)->format).Text(), "C1");
    EXPECT_EQ(ParagraphView(part.GetAt(1)->format).LineSpacing(), 1);
    EXPECT_EQ(ReadHeaderFooterForm(tree).texts, form.texts);
}

TEST(HeaderFooterForm, ADistanceOutOfRangeWritesNothing)
{
    const double bad[] = {-0.5, 100.5, 150, std::numeric_limits<double>::quiet_NaN()};
    for (double d : bad) {
        for (bool footer : {false, true}) {
            TemplateTree tree = SixParagraphs();
            HeaderFooterForm form = ReadHeaderFooterForm(tree);
            form.texts[0][0] = "changed";
            form.headerFace = "Changed";
            (footer ? form.footerDistance : form.headerDistance) = d;
            wxString error;
            EXPECT_FALSE(ApplyHeaderFooterForm(form, tree, error)) << d;
            EXPECT_NE(error.Find(footer ? "Bottom Margin" : "Top Margin"), wxNOT_FOUND);
            EXPECT_EQ(ParagraphView(tree.GetAt(0)->GetAt(0)->format).Name(), "L0");
            EXPECT_EQ(ParagraphView(tree.GetAt(0)->GetAt(0)->format).FontFace(), "Arial");
        }
    }
    // The ends of the range are accepted.
    TemplateTree tree = SixParagraphs();
    HeaderFooterForm form = ReadHeaderFooterForm(tree);
    form.headerDistance = 0;
    form.footerDistance = 100;
    wxString error;
    EXPECT_TRUE(ApplyHeaderFooterForm(form, tree, error));
}

TEST(HeaderFooterForm, AnEmptyTemplateTreeGetsItsSixParagraphs)
{
    TemplateTree tree;
    HeaderFooterForm form = ReadHeaderFooterForm(tree);
    EXPECT_TRUE(form.headerFace.empty());
    form.texts[5][1] = "page {page number}";
    form.variantOn[5] = true;
    wxString error;
    ASSERT_TRUE(ApplyHeaderFooterForm(form, tree, error));
    ASSERT_EQ(tree.GetAt(0)->GetCount(), 6);
    EXPECT_EQ(ParagraphView(tree.GetAt(0)->GetAt(5)->format).Text(), "page {page number}");
    EXPECT_EQ(ParagraphView(tree.GetAt(0)->GetAt(5)->format).IncludedValue(), 1);
}

TEST(StyleForm, RoundTripKeepsMarginAndWidth)
{
    TemplateGroup style;
    style.items.AddNew();
    TemplateItem& p = *style.items.AddNew();
    ParagraphEdit(p).SetFontFace("Times");
    ParagraphEdit(p).SetFontSize(12);
    ParagraphEdit(p).SetLineSpacing(4);
    ParagraphEdit(p).SetSpaceBefore(3);
    ParagraphEdit(p).SetLeftIndent(5);
    ParagraphEdit(p).SetFirstLineIndent(7.6);
    ParagraphEdit(p).SetAlignmentValue(3);
    ParagraphEdit(p).SetWidth(170.9);

    StyleForm form = ReadStyleForm(style);
    EXPECT_EQ(form.indent, 7);
    EXPECT_EQ(form.width, 170);
    EXPECT_EQ(form.alignment, 3);
    EXPECT_EQ(form.lineSpacing, 4);
    EXPECT_EQ(form.paragraphSpacing, 3);

    form.alignment = -1; // nothing chosen: the old alignment stays
    form.fontSize = 100000;
    form.paragraphSpacing = -40000;
    form.face = "Serif";
    ApplyStyleForm(form, style);
    EXPECT_EQ(ParagraphView(p).LeftIndent(), 5);
    EXPECT_DOUBLE_EQ(ParagraphView(p).FirstLineIndent(), 7.0);
    EXPECT_DOUBLE_EQ(ParagraphView(p).Width(), 170.9);
    EXPECT_EQ(ParagraphView(p).AlignmentValue(), 3);
    EXPECT_EQ(ParagraphView(p).FontSize(), 32767);
    EXPECT_EQ(ParagraphView(p).SpaceBefore(), -32768);
    EXPECT_EQ(ParagraphView(p).FontFace(), "Serif");

    form.alignment = 1;
    ApplyStyleForm(form, style);
    EXPECT_EQ(ParagraphView(p).AlignmentValue(), 1);
}
