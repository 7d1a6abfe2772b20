// UndoGallery, the undo entries with a label of how many a click undoes.
#pragma once

#include "editor/ui/ribbon_galleries.h"

namespace varek {

// A gallery of undo entries with a label beside it (a static text with the gallery's id in
// the same parent): the label says how many actions a click would undo.
class UndoGallery : public GalleryControl {
public:
    using GalleryControl::GalleryControl;

protected:
    void OnSelectedItemChanged() override;
};

} // namespace varek
