#include "core/page_setup_view.h"

#include "core/template_model.h"

namespace varek {

TemplateType PageSetupView::Type() const
{
    return static_cast<TemplateType>(pageSetup.format.code);
}

const wxString& PageSetupView::RegisterName() const
{
    return pageSetup.format.caption;
}

std::uint16_t PageSetupView::LastInterviewPage() const
{
    return static_cast<std::uint16_t>(pageSetup.format.fontSize);
}

ViewMode PageSetupView::StoredViewMode() const
{
    return static_cast<ViewMode>(pageSetup.format.leftMargin);
}

RegisterPeriod PageSetupView::Period() const
{
    const TemplateItem& own = pageSetup.format;
    return {own.width, own.indent, own.spacing == 1};
}

std::int16_t PageSetupView::PeriodFormValue() const
{
    return pageSetup.format.spacing;
}

const TemplateItem* PageSetupView::PageItem() const
{
    const TemplatePart* part = pageSetup.GetAt(0);
    return part ? &part->format : nullptr;
}

std::optional<PageGeometry> PageSetupView::Geometry() const
{
    const TemplateItem* page = PageItem();
    return page ? std::optional<PageGeometry>(ReadPageGeometry(*page)) : std::nullopt;
}

const TemplatePart* PageSetupView::HeaderFooterPart() const
{
    return pageSetup.GetAt(0);
}

const TemplatePart* PageSetupView::PickerStatePart() const
{
    return pageSetup.GetAt(2);
}

void PageSetupEdit::SetType(TemplateType type)
{
    pageSetup.format.code = static_cast<std::int16_t>(type);
}

void PageSetupEdit::SetRegisterName(const wxString& name)
{
    pageSetup.format.caption = name;
}

void PageSetupEdit::SetLastInterviewPage(std::uint16_t page)
{
    pageSetup.format.fontSize = static_cast<std::int16_t>(page);
}

void PageSetupEdit::SetStoredViewMode(ViewMode mode)
{
    pageSetup.format.leftMargin = static_cast<std::int16_t>(mode);
}

void PageSetupEdit::SetPeriod(const RegisterPeriod& period)
{
    TemplateItem& own = pageSetup.format;
    own.width = period.first;
    own.indent = period.last;
    own.spacing = period.longForm ? 1 : 0;
}

TemplateItem& PageSetupEdit::PageItem()
{
    if (pageSetup.parts.IsEmpty()) {
        pageSetup.parts.AddNew();
    }
    return pageSetup.parts.GetAt(0)->format;
}

void PageSetupEdit::SetGeometry(const PageGeometry& geometry)
{
    StorePageGeometry(PageItem(), geometry);
}

} // namespace varek
