// The header's and footer's paragraphs read and written through their field names.
#include "core/header_footer_view.h"

#include "core/template_model.h"

namespace varek {

const wxString& HeaderFooterParagraphView::LeftText() const
{
    return item.caption;
}

const wxString& HeaderFooterParagraphView::CentreText() const
{
    return item.text;
}

const wxString& HeaderFooterParagraphView::RightText() const
{
    return item.extraText;
}

bool HeaderFooterParagraphView::IsOn() const
{
    return item.onOff == 1;
}

std::int16_t HeaderFooterParagraphView::SwitchValue() const
{
    return item.onOff;
}

const wxString& HeaderFooterParagraphView::Face() const
{
    return item.fontFace;
}

std::int16_t HeaderFooterParagraphView::Size() const
{
    return item.fontSize;
}

std::int16_t HeaderFooterParagraphView::Distance() const
{
    return item.topMargin;
}

bool HeaderFooterParagraphView::HasLine() const
{
    return item.spacing == 1;
}

std::int16_t HeaderFooterParagraphView::SeparatorValue() const
{
    return item.spacing;
}

void HeaderFooterParagraphEdit::SetLeftText(const wxString& text)
{
    item.caption = text;
}

void HeaderFooterParagraphEdit::SetCentreText(const wxString& text)
{
    item.text = text;
}

void HeaderFooterParagraphEdit::SetRightText(const wxString& text)
{
    item.extraText = text;
}

void HeaderFooterParagraphEdit::TakeTexts(wxString& left, wxString& centre, wxString& right)
{
    item.caption.swap(left);
    item.text.swap(centre);
    item.extraText.swap(right);
}

void HeaderFooterParagraphEdit::SetOn(bool on)
{
    item.onOff = on ? 1 : 0;
}

void HeaderFooterParagraphEdit::SetSwitchValue(std::int16_t value)
{
    item.onOff = value;
}

void HeaderFooterParagraphEdit::SetFace(const wxString& face)
{
    item.fontFace = face;
}

void HeaderFooterParagraphEdit::SetSize(std::int16_t size)
{
    item.fontSize = size;
}

void HeaderFooterParagraphEdit::SetDistance(std::int16_t distance)
{
    item.topMargin = distance;
}

void HeaderFooterParagraphEdit::SetLine(bool line)
{
    item.spacing = line ? 1 : 0;
}

void HeaderFooterParagraphEdit::SetSeparatorValue(std::int16_t value)
{
    item.spacing = value;
}

bool HeaderFooterView::HasAllParagraphs() const
{
    return part.groups.GetSize() >= kHeaderFooterParagraphs;
}

std::optional<HeaderFooterParagraphView>
HeaderFooterView::Paragraph(HeaderFooterParagraph which) const
{
    const TemplateGroup* group = part.groups.GetAt(static_cast<int>(which));
    return group
               ? std::optional<HeaderFooterParagraphView>(HeaderFooterParagraphView(group->format))
               : std::nullopt;
}

std::optional<HeaderFooterParagraphView> HeaderFooterView::Parameters(bool footer) const
{
    return Paragraph(footer ? HeaderFooterParagraph::FirstPageHeader
                            : HeaderFooterParagraph::Header);
}

void HeaderFooterEdit::AddMissingParagraphs()
{
    while (part.groups.GetSize() < kHeaderFooterParagraphs) {
        part.groups.AddNew();
    }
}

std::optional<HeaderFooterParagraphEdit> HeaderFooterEdit::Paragraph(HeaderFooterParagraph which)
{
    TemplateGroup* group = part.groups.GetAt(static_cast<int>(which));
    return group
               ? std::optional<HeaderFooterParagraphEdit>(HeaderFooterParagraphEdit(group->format))
               : std::nullopt;
}

std::optional<HeaderFooterParagraphEdit> HeaderFooterEdit::Parameters(bool footer)
{
    return Paragraph(footer ? HeaderFooterParagraph::FirstPageHeader
                            : HeaderFooterParagraph::Header);
}

} // namespace varek
