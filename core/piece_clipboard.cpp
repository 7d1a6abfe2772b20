#include "core/piece_clipboard.h"

#include "core/varek_doc.h"

namespace varek {

CPieceClipboard::CPieceClipboard()
    : part(std::make_unique<TemplatePart>()), dialogGroup(std::make_unique<TemplateGroup>()),
      structureGroup(std::make_unique<TemplateGroup>()), item(std::make_unique<TemplateItem>())
{
}

CPieceClipboard::~CPieceClipboard() = default;

void CPieceClipboard::SetDialogSection(const TemplatePart& source)
{
    auto copy = std::make_unique<TemplatePart>();
    CopyPart(*copy, source);
    part = std::move(copy);
}

void CPieceClipboard::SetDialogParagraph(const TemplateGroup& source)
{
    auto copy = std::make_unique<TemplateGroup>();
    CopyGroup(*copy, source);
    dialogGroup = std::move(copy);
}

void CPieceClipboard::SetParagraph(const TemplateGroup& source)
{
    auto copy = std::make_unique<TemplateGroup>();
    CopyGroup(*copy, source);
    structureGroup = std::move(copy);
}

void CPieceClipboard::SetItem(const TemplateItem& source)
{
    auto copy = std::make_unique<TemplateItem>();
    CopyItem(*copy, source);
    item = std::move(copy);
}

void CPieceClipboard::SetDocument(const CVarekDoc& source, const wxString& documentName)
{
    if (!document) {
        document = std::make_unique<CVarekDoc>();
    }
    name = documentName;
    CopyDocumentContent(*document, source);
}

} // namespace varek
namespace varek {
CPieceClipboard g_PieceClipboard;
}
