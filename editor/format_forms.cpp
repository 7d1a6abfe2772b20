#include "editor/format_forms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

} // namespace

HeaderFooterForm ReadHeaderFooterForm(const TemplateTree& pageSetup)
{
    HeaderFooterForm form;
    const TemplatePart* part = pageSetup.GetAt(0);
    if (!part || part->GetCount() < 6) {
        return form;
    }
    const TemplateItem& header = part->GetAt(0)->format;
    const TemplateItem& footer = part->GetAt(1)->format;
    form.headerFace = header.fontFace;
    form.footerFace = footer.fontFace;
    form.headerSize = header.fontSize;
    form.footerSize = footer.fontSize;
    form.headerDistance = header.topMargin;
    form.footerDistance = footer.topMargin;
    form.headerSeparator = header.spacing != 0;
    form.footerSeparator = footer.spacing != 0;
    for (int i = 0; i < 6; ++i) {
        const TemplateItem& p = part->GetAt(i)->format;
        form.texts[static_cast<size_t>(i)] = {p.caption, p.text, p.text5};
        form.variantOn[static_cast<size_t>(i)] = i != 0 && i != 3 && p.onOff == 1;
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
    TemplatePart* part = pageSetup.GetAt(0);
    if (!part) {
        part = pageSetup.parts.AddNew();
    }
    while (part->groups.GetSize() < 6) {
        part->groups.AddNew();
    }
    TemplateItem& header = part->GetAt(0)->format;
    TemplateItem& footer = part->GetAt(1)->format;
    header.fontFace = form.headerFace.Left(256);
    footer.fontFace = form.footerFace.Left(256);
    header.spacing = form.headerSeparator ? 1 : 0;
    footer.spacing = form.footerSeparator ? 1 : 0;
    header.topMargin = static_cast<std::int16_t>(form.headerDistance);
    footer.topMargin = static_cast<std::int16_t>(form.footerDistance);
    header.fontSize = ToInt16(form.headerSize);
    footer.fontSize = ToInt16(form.footerSize);
    for (int i = 0; i < 6; ++i) {
        TemplateItem& p = part->GetAt(i)->format;
        const auto& t = form.texts[static_cast<size_t>(i)];
        p.caption = t[0];
        p.text = t[1];
        p.text5 = t[2];
        if (i != 0 && i != 3) {
            p.onOff = form.variantOn[static_cast<size_t>(i)] ? 1 : 0;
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
    form.face = p->fontFace;
    form.fontSize = p->fontSize;
    form.lineSpacing = p->spacing;
    form.paragraphSpacing = p->topMargin;
    form.indent = std::isfinite(p->indent) ? static_cast<int>(std::clamp(p->indent, -1e6, 1e6)) : 0;
    form.alignment = p->alignment >= 0 && p->alignment <= 3 ? p->alignment : -1;
    form.width = std::isfinite(p->width) ? static_cast<int>(std::clamp(p->width, -1e6, 1e6)) : 0;
    return form;
}

void ApplyStyleForm(const StyleForm& form, TemplateGroup& style)
{
    while (style.GetCount() < 2) {
        style.items.AddNew();
    }
    TemplateItem& p = *style.GetAt(1);
    p.fontFace = form.face.Left(255);
    p.fontSize = ToInt16(form.fontSize);
    p.spacing = ToInt16(form.lineSpacing);
    p.topMargin = ToInt16(form.paragraphSpacing);
    p.indent = static_cast<double>(form.indent);
    if (form.alignment >= 0 && form.alignment <= 3) {
        p.alignment = static_cast<std::int16_t>(form.alignment);
    }
}

} // namespace varek
