// The page's size and margins in millimetres, as the page set-up's format item stores them.
#pragma once

namespace varek {

class TemplateItem;

// The page as stored in the format item of part 0 of the page set-up tree, in millimetres:
// width in `width`, height in `fontSize`, margins top `topMargin`, bottom `bold`, left
// `leftMargin`, right `alignment`. The numbers are the stored ones (signed 16 bits but the
// width); what a reader does with 0, negative or huge values is its own rule.
struct PageMargins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool operator==(const PageMargins&) const = default;
};

struct PageGeometry {
    double width = 0;
    int height = 0;
    PageMargins margins;
    bool operator==(const PageGeometry&) const = default;
};

PageGeometry ReadPageGeometry(const TemplateItem& page);
// Writes the six fields, each number cut to the 16 bits of its field; the rest of the item
// stays.
void StorePageGeometry(TemplateItem& page, const PageGeometry& geometry);

} // namespace varek
