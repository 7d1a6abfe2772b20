#include "core/page_geometry.h"

#include <cstdint>

#include "core/template_model.h"

namespace varek {

namespace {

std::int16_t Field(int value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

} // namespace

PageGeometry ReadPageGeometry(const TemplateItem& page)
{
    return {
        page.width, page.fontSize, {page.topMargin, page.bold, page.leftMargin, page.alignment}};
}

void StorePageGeometry(TemplateItem& page, const PageGeometry& geometry)
{
    page.width = geometry.width;
    page.fontSize = Field(geometry.height);
    page.topMargin = Field(geometry.margins.top);
    page.bold = Field(geometry.margins.bottom);
    page.leftMargin = Field(geometry.margins.left);
    page.alignment = Field(geometry.margins.right);
}

} // namespace varek
