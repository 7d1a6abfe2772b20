// PieceClipboard, deep copies of template pieces copied in the tree editors, one slot per kind.
#pragma once

#include <memory>

#include <wx/string.h>

#include "core/template_model.h"

namespace varek {

class TemplateDocument;

// Pieces of templates copied in the tree editors, kept as deep copies owned here (never on
// the system clipboard). Each kind of piece has its own slot, so copying an item does not lose
// a copied part; a slot is only replaced by the next copy of its kind.
class PieceClipboard {
public:
    PieceClipboard();
    ~PieceClipboard();
    PieceClipboard(const PieceClipboard&) = delete;
    PieceClipboard& operator=(const PieceClipboard&) = delete;

    void SetDialogSection(const TemplatePart& part);
    void SetDialogParagraph(const TemplateGroup& group);
    void SetParagraph(const TemplateGroup& group);
    void SetItem(const TemplateItem& item);
    // Copies the whole template of `source`; the held document is made on first use and kept.
    void SetDocument(const TemplateDocument& source, const wxString& name);

    // The held objects themselves (a caller that pastes makes its own copy). The part, group
    // and item slots are never null.
    TemplatePart* GetDialogSection() const { return part.get(); }
    TemplateGroup* GetDialogParagraph() const { return dialogGroup.get(); }
    TemplateGroup* GetParagraph() const { return structureGroup.get(); }
    TemplateItem* GetItem() const { return item.get(); }
    TemplateDocument* GetDocument() const { return document.get(); }
    const wxString& GetDocumentName() const { return name; }

private:
    std::unique_ptr<TemplatePart> part;
    std::unique_ptr<TemplateGroup> dialogGroup;
    std::unique_ptr<TemplateGroup> structureGroup;
    std::unique_ptr<TemplateItem> item;
    std::unique_ptr<TemplateDocument> document;
    wxString name;
};

extern PieceClipboard g_PieceClipboard;

} // namespace varek
