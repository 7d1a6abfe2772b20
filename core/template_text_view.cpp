// The template text tree's main parts, inclusion and numbering read and set.
#include "core/template_text_view.h"

#include <cstdint>

#include "core/template_model.h"

namespace varek {

// Gives names to raw fields in the format items of a template tree, so that callers need not know
// which field holds what. The static functions work on the part or item passed in; the others use
// the tree held by reference, which must outlive the view. Setters write the same field their
// reading counterparts read, so a change to one side needs the same change on the other.
bool TemplateTextView::IsMainPart(const TemplatePart& part)
{
    return part.format.code == static_cast<std::int16_t>(PartKind::Main);
}

bool TemplateTextView::IsIncluded(const TemplateItem& entry)
{
    return entry.onOff != 0;
}

std::optional<int> TemplateTextView::FirstMainPart() const
{
    for (int p = 0; p < text.GetCount(); ++p) {
        if (IsMainPart(*text.GetAt(p))) {
            return p;
        }
    }
    return std::nullopt;
}

const TemplatePart* TemplateTextView::MainPart() const
{
    const std::optional<int> main = FirstMainPart();
    // The pointer leads into the tree, which keeps ownership; removing that part makes it dangle.
    return main ? text.GetAt(*main) : nullptr;
}

NumberingCode TemplateTextView::Numbering(const TemplateItem& item)
{
    return NumberingCode::FromStored(item.code);
}

NumberingCode TemplateTextView::PartNumbering(const TemplatePart& part)
{
    // Stays 0 when no number leads the text. The mask then keeps the low 16 bits, read as signed:
    // 65537 gives 1 and 65535 gives -1.
    long value = 0;
    part.format.extraText.ToLong(&value); // a text that is not all number still gives its lead
    return NumberingCode::FromStored(
        static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)));
}

const wxString& TemplateTextView::EditedPage() const
{
    return text.format.body;
}

const wxString& TemplateTextView::EditedPageStamp() const
{
    return text.format.extraText;
}

void TemplateTextEdit::SetMainPart(TemplatePart& part)
{
    // Other main parts keep their mark, and FirstMainPart still picks the lowest index.
    part.format.code = static_cast<std::int16_t>(PartKind::Main);
}

void TemplateTextEdit::MakeOrdinary(TemplatePart& part)
{
    part.format.code = static_cast<std::int16_t>(PartKind::Ordinary);
}

void TemplateTextEdit::SetIncluded(TemplateItem& entry, bool included)
{
    // Normalises to 1, although IsIncluded accepts other non-zero values too.
    entry.onOff = included ? 1 : 0;
}

void TemplateTextEdit::SetNumbering(TemplateItem& item, NumberingCode numbering)
{
    item.code = numbering.ToStored();
}

void TemplateTextEdit::SetPartNumbering(TemplatePart& part, NumberingCode numbering)
{
    part.format.extraText = wxString::Format("%d", int{numbering.ToStored()});
}

void TemplateTextEdit::SetEditedPage(const wxString& page)
{
    text.format.body = page;
}

void TemplateTextEdit::SetEditedPageStamp(const wxString& stamp)
{
    text.format.extraText = stamp;
}

} // namespace varek
