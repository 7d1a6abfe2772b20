// The header and footer form and the style form read from the page settings and applied back.
#include "editor/format_forms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/header_footer_view.h"
#include "core/model_codes.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"

namespace varek {

namespace {

std::int16_t ToInt16(long long value)
{
    return static_cast<std::int16_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

bool DistanceValid(double value)
{
    return std::isfinite(value) && value >= 0 && value <= kMaxEdgeDistance;
}

// The alignments the style form offers: left to justified.
bool IsOfferedAlignment(int value)
{
    return value >= static_cast<int>(Alignment::Left) &&
           value <= static_cast<int>(Alignment::Justified);
}

HeaderFooterParagraph ParagraphAt(int i)
{
    return static_cast<HeaderFooterParagraph>(i);
}

// The ordinary header and footer are always used; only their variants can be switched off.
bool IsVariant(HeaderFooterParagraph which)
{
    return which != HeaderFooterParagraph::Header && which != HeaderFooterParagraph::Footer;
}

} // namespace

HeaderFooterForm ReadHeaderFooterForm(const TemplateTree& pageSetup)
{
    HeaderFooterForm form;
    const TemplatePart* part = PageSetupView(pageSetup).HeaderFooterPart();
    if (!part || !HeaderFooterView(*part).HasAllParagraphs()) {
        return form;
    }
    const HeaderFooterView headerFooter(*part);
    const HeaderFooterParagraphView header = *headerFooter.Parameters(false);
    const HeaderFooterParagraphView footer = *headerFooter.Parameters(true);
    form.headerFace = header.Face();
    form.footerFace = footer.Face();
    form.headerSize = header.Size();
    form.footerSize = footer.Size();
    form.headerDistance = header.Distance();
    form.footerDistance = footer.Distance();
    // The box is ticked for any stored separator value, though the pages draw the line for 1
    // only; OK then stores 1.
    form.headerSeparator = header.SeparatorValue() != 0;
    form.footerSeparator = footer.SeparatorValue() != 0;
    for (int i = 0; i < kHeaderFooterParagraphs; ++i) {
        const HeaderFooterParagraphView p = *headerFooter.Paragraph(ParagraphAt(i));
        form.texts[static_cast<size_t>(i)] = {p.LeftText(), p.CentreText(), p.RightText()};
        form.variantOn[static_cast<size_t>(i)] = IsVariant(ParagraphAt(i)) && p.IsOn();
    }
    return form;
}

bool ApplyHeaderFooterForm(const HeaderFooterForm& form, TemplateTree& pageSetup, wxString& error)
{
    if (!DistanceValid(form.headerDistance)) {
        error = "Top Margin must be a number from 0 to 100.";
        return false;
    }
    if (!DistanceValid(form.footerDistance)) {
        error = "Bottom Margin must be a number from 0 to 100.";
        return false;
    }
    PageSetupEdit(pageSetup).PageItem(); // part 0 holds the header and footer
    HeaderFooterEdit headerFooter(*pageSetup.GetAt(0));
    headerFooter.AddMissingParagraphs();
    HeaderFooterParagraphEdit header = *headerFooter.Parameters(false);
    HeaderFooterParagraphEdit footer = *headerFooter.Parameters(true);
    header.SetFace(form.headerFace.Left(256));
    footer.SetFace(form.footerFace.Left(256));
    header.SetLine(form.headerSeparator);
    footer.SetLine(form.footerSeparator);
    header.SetDistance(static_cast<std::int16_t>(form.headerDistance));
    footer.SetDistance(static_cast<std::int16_t>(form.footerDistance));
    header.SetSize(ToInt16(form.headerSize));
    footer.SetSize(ToInt16(form.footerSize));
    for (int i = 0; i < kHeaderFooterParagraphs; ++i) {
        HeaderFooterParagraphEdit p = *headerFooter.Paragraph(ParagraphAt(i));
        const auto& t = form.texts[static_cast<size_t>(i)];
        p.SetLeftText(t[0]);
        p.SetCentreText(t[1]);
        p.SetRightText(t[2]);
        if (IsVariant(ParagraphAt(i))) {
            p.SetOn(form.variantOn[static_cast<size_t>(i)]);
        }
    }
    return true;
}

StyleForm ReadStyleForm(const TemplateGroup& style)
{
    StyleForm form;
    const TemplateItem* p = style.GetAt(1);
    if (!p) {
        return form;
    }
    form.face = ParagraphView(*p).FontFace();
    form.fontSize = ParagraphView(*p).FontSize();
    form.lineSpacing = ParagraphView(*p).LineSpacing();
    form.paragraphSpacing = ParagraphView(*p).SpaceBefore();
    form.indent = std::isfinite(ParagraphView(*p).FirstLineIndent())
                      ? static_cast<int>(std::clamp(ParagraphView(*p).FirstLineIndent(), -1e6, 1e6))
                      : 0;
    form.alignment = IsOfferedAlignment(ParagraphView(*p).AlignmentValue())
                         ? ParagraphView(*p).AlignmentValue()
                         : -1;
    form.width = std::isfinite(ParagraphView(*p).Width())
                     ? static_cast<int>(std::clamp(ParagraphView(*p).Width(), -1e6, 1e6))
                     : 0;
    return form;
}

void ApplyStyleForm(const StyleForm& form, TemplateGroup& style)
{
    while (style.GetCount() < 2) {
        style.items.AddNew();
    }
    TemplateItem& p = *style.GetAt(1);
    ParagraphEdit(p).SetFontFace(form.face.Left(255));
    ParagraphEdit(p).SetFontSize(ToInt16(form.fontSize));
    ParagraphEdit(p).SetLineSpacing(ToInt16(form.lineSpacing));
    ParagraphEdit(p).SetSpaceBefore(ToInt16(form.paragraphSpacing));
    ParagraphEdit(p).SetFirstLineIndent(static_cast<double>(form.indent));
    if (IsOfferedAlignment(form.alignment)) {
        ParagraphEdit(p).SetAlignmentValue(static_cast<std::int16_t>(form.alignment));
    }
}

void ApplyStyleChanges(const StyleForm& shown, const StyleForm& chosen, TemplateGroup& style)
{
    while (style.GetCount() < 2) {
        style.items.AddNew();
    }
    TemplateItem& p = *style.GetAt(1);
    if (chosen.face != shown.face) {
        ParagraphEdit(p).SetFontFace(chosen.face.Left(255));
    }
    if (chosen.fontSize != shown.fontSize) {
        ParagraphEdit(p).SetFontSize(ToInt16(chosen.fontSize));
    }
    if (chosen.lineSpacing != shown.lineSpacing) {
        ParagraphEdit(p).SetLineSpacing(ToInt16(chosen.lineSpacing));
    }
    if (chosen.paragraphSpacing != shown.paragraphSpacing) {
        ParagraphEdit(p).SetSpaceBefore(ToInt16(chosen.paragraphSpacing));
    }
    if (chosen.indent != shown.indent) {
        ParagraphEdit(p).SetFirstLineIndent(static_cast<double>(chosen.indent));
    }
    if (chosen.alignment != shown.alignment && IsOfferedAlignment(chosen.alignment)) {
        ParagraphEdit(p).SetAlignmentValue(static_cast<std::int16_t>(chosen.alignment));
    }
}

} // namespace varek
