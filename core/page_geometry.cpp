// The page's size and margins read from and stored into the page set-up's format item.
#include "core/page_geometry.h"

#include "core/page_setup_view.h"
#include "core/template_model.h"

namespace varek {

PageGeometry ReadPageGeometry(const TemplateItem& page)
{
    return PageItemView(page).Geometry();
}

void StorePageGeometry(TemplateItem& page, const PageGeometry& geometry)
{
    PageItemEdit(page).SetGeometry(geometry);
}

} // namespace varek
