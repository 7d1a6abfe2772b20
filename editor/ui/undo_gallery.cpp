// The undo gallery's label following the chosen entry.
#include "editor/ui/undo_gallery.h"

#include <wx/stattext.h>

namespace varek {

// The label is found by id among the gallery's siblings, and the first match alone is updated. A
// hidden selection counts as -1, no entry chosen. Without a parent or a matching label nothing
// happens.
void UndoGallery::OnSelectedItemChanged()
{
    wxWindow* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    for (wxWindow* child : parent->GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (label != nullptr && label->GetId() == GetId()) {
            const int index = IsSelectionHidden() ? -1 : GetSelectedItem();
            label->SetLabel(UndoGalleryLabel(index));
            label->Refresh();
            return;
        }
    }
}

} // namespace varek
