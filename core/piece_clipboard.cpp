// The pieces the tree editors copy, each kind kept in its own slot.
#include "core/piece_clipboard.h"

#include "core/template_document.h"

namespace varek {

// Fills the part, group and item slots with empty pieces, so their getters have an object to give
// before the first copy, while the document slot stays null until SetDocument. The setters copy a
// piece into a slot, and g_PieceClipboard is the shared instance.
PieceClipboard::PieceClipboard()
    : part(std::make_unique<TemplatePart>()), dialogGroup(std::make_unique<TemplateGroup>()),
      structureGroup(std::make_unique<TemplateGroup>()), item(std::make_unique<TemplateItem>())
{
}

PieceClipboard::~PieceClipboard() = default;

void PieceClipboard::SetDialogSection(const TemplatePart& source)
{
    // The old part is freed only once the copy is complete, so copying the held part onto itself
    // works; a pointer taken earlier from GetDialogSection then dangles.
    auto copy = std::make_unique<TemplatePart>();
    CopyPart(*copy, source);
    part = std::move(copy);
}

void PieceClipboard::SetDialogParagraph(const TemplateGroup& source)
{
    auto copy = std::make_unique<TemplateGroup>();
    CopyGroup(*copy, source);
    dialogGroup = std::move(copy);
}

void PieceClipboard::SetParagraph(const TemplateGroup& source)
{
    auto copy = std::make_unique<TemplateGroup>();
    CopyGroup(*copy, source);
    structureGroup = std::move(copy);
}

void PieceClipboard::SetItem(const TemplateItem& source)
{
    auto copy = std::make_unique<TemplateItem>();
    CopyItem(*copy, source);
    item = std::move(copy);
}

void PieceClipboard::SetDocument(const TemplateDocument& source, const wxString& documentName)
{
    // A pointer from GetDocument stays valid over later copies, but its content changes.
    if (!document) {
        document = std::make_unique<TemplateDocument>();
    }
    name = documentName;
    CopyDocumentContent(*document, source);
}

} // namespace varek
namespace varek {
PieceClipboard g_PieceClipboard;
}
