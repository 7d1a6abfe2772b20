// The page set-up's items read and written through their field names.
#include "core/page_setup_view.h"

#include <cstdint>

#include "core/template_model.h"

namespace varek {

namespace {

// Reads and writes the page set-up through the general-purpose fields of a template tree. The
// tree's own format item holds the template-wide values, while the page, the picker state and the
// kept interview values sit in parts 0, 2 and 3. Views and edits hold references, so the tree or
// item must outlive them, and a setter writes straight into it. Field keeps the low 16 bits of a
// number: 70000 is stored as 4464, and -1 stays -1.
std::int16_t Field(int value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

} // namespace

PageGeometry PageItemView::Geometry() const
{
    // The order follows the members of PageGeometry and PageMargins: width, height, then top,
    // bottom, left, right. Swapping two margins would still compile.
    return {
        page.width, page.fontSize, {page.topMargin, page.bold, page.leftMargin, page.alignment}};
}

void PageItemEdit::SetGeometry(const PageGeometry& geometry)
{
    page.width = geometry.width;
    page.fontSize = Field(geometry.height);
    page.topMargin = Field(geometry.margins.top);
    page.bold = Field(geometry.margins.bottom);
    page.leftMargin = Field(geometry.margins.left);
    page.alignment = Field(geometry.margins.right);
}

const wxString& PageItemView::FontFace() const
{
    return page.fontFace;
}

const wxString& PageItemView::FontText() const
{
    return page.text;
}

const wxString& PageItemView::Name() const
{
    return page.caption;
}

std::int16_t PageItemView::KindValue() const
{
    return page.code;
}

void PageItemEdit::SetKindValue(std::int16_t kind)
{
    page.code = kind;
}

void PageItemEdit::SetName(const wxString& name)
{
    page.caption = name;
}

void PageItemEdit::SetFontFace(const wxString& face)
{
    page.fontFace = face;
}

void PageItemEdit::SetFontText(const wxString& text)
{
    page.text = text;
}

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
    // The field is signed but the page number is not: page 40000 is stored as -25536 and comes
    // back here as 40000.
    return static_cast<std::uint16_t>(pageSetup.format.fontSize);
}

ViewMode PageSetupView::StoredViewMode() const
{
    return static_cast<ViewMode>(pageSetup.format.leftMargin);
}

RegisterPeriod PageSetupView::Period() const
{
    const TemplateItem& own = pageSetup.format;
    // Any stored value but 1 reads as the short form, so passing a period read here to SetPeriod
    // turns a stored 2 into 0. PeriodFormValue shows the number itself.
    return {own.width, own.indent,
            own.spacing == 1 ? DatePictureForm::Long : DatePictureForm::Short};
}

std::int16_t PageSetupView::PeriodFormValue() const
{
    return pageSetup.format.spacing;
}

std::int16_t PageSetupView::SwitchValue() const
{
    return pageSetup.format.onOff;
}

std::int16_t PageSetupView::BoldValue() const
{
    return pageSetup.format.bold;
}

std::optional<KeptInterviewValues> PageSetupView::KeptValues() const
{
    const TemplatePart* part = pageSetup.GetAt(3);
    if (!part) {
        return std::nullopt;
    }
    // These are copies, so the result stays valid when the tree changes, unlike the references and
    // pointers other readers return.
    return KeptInterviewValues{part->format.width, part->format.caption, part->format.indent};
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
    own.spacing = period.form == DatePictureForm::Long ? 1 : 0;
}

void PageSetupEdit::SetSwitchValue(std::int16_t value)
{
    pageSetup.format.onOff = value;
}

void PageSetupEdit::SetBoldValue(std::int16_t value)
{
    pageSetup.format.bold = value;
}

void PageSetupEdit::SetKeptValues(const KeptInterviewValues& values)
{
    // Part 3 needs a count of four. A tree with one part gains three, and parts already there are
    // left alone, so the lookup below finds its part.
    while (pageSetup.GetCount() < 4) {
        pageSetup.parts.AddNew();
    }
    TemplateItem& format = pageSetup.GetAt(3)->format;
    format.width = values.number;
    format.caption = values.text;
    format.indent = values.fraction;
}

TemplateItem& PageSetupEdit::PageItem()
{
    // Asking for the page through an edit can therefore change the tree; the const overload
    // returns null instead.
    if (pageSetup.parts.IsEmpty()) {
        pageSetup.parts.AddNew();
    }
    return pageSetup.parts.GetAt(0)->format;
}

void PageSetupEdit::SetGeometry(const PageGeometry& geometry)
{
    // Going through PageItem() creates part 0 first where the tree is empty. StorePageGeometry
    // then hands over to PageItemEdit::SetGeometry, which does the cutting to 16 bits.
    StorePageGeometry(PageItem(), geometry);
}

} // namespace varek
