#include "core/piece_clipboard.h"

#include "core/varek_doc.h"

namespace varek {

CPieceClipboard::CPieceClipboard()
    : part(std::make_unique<CRaz>()), dialogGroup(std::make_unique<CPar>()),
      structureGroup(std::make_unique<CPar>()), item(std::make_unique<CPun>())
{
}

CPieceClipboard::~CPieceClipboard() = default;

void CPieceClipboard::SetDialogSection(const CRaz& source)
{
    auto copy = std::make_unique<CRaz>();
    CopyRaz(*copy, source);
    part = std::move(copy);
}

void CPieceClipboard::SetDialogParagraph(const CPar& source)
{
    auto copy = std::make_unique<CPar>();
    CopyPar(*copy, source);
    dialogGroup = std::move(copy);
}

void CPieceClipboard::SetParagraph(const CPar& source)
{
    auto copy = std::make_unique<CPar>();
    CopyPar(*copy, source);
    structureGroup = std::move(copy);
}

void CPieceClipboard::SetItem(const CPun& source)
{
    auto copy = std::make_unique<CPun>();
    CopyPun(*copy, source);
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
