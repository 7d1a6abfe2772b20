// The forms of the header and footer dialog and the style parameters dialog.
#pragma once

#include <array>

#include <wx/string.h>

#include "core/template_model.h"

namespace varek {

// What the header and footer dialog shows and edits: the six header/footer paragraphs of
// section 0 of the page settings (0-2 header: ordinary, first page, even pages; 3-5 the
// footer's), with the header's parameters in paragraph 0 and the footer's in paragraph 1.
struct HeaderFooterForm {
    wxString headerFace, footerFace;
    int headerSize = 0, footerSize = 0;
    double headerDistance = 0, footerDistance = 0; // millimetres
    bool headerSeparator = false, footerSeparator = false;
    // Left, centre and right texts of each paragraph.
    std::array<std::array<wxString, 3>, 6> texts;
    // Whether the first-page and even-page variants (paragraphs 1, 2, 4, 5) are on; the
    // entries 0 and 3 are unused.
    std::array<bool, 6> variantOn{};
};

inline constexpr double kMaxEdgeDistance = 100;

// The form of the template tree's header and footer paragraphs; an empty form when the template
// tree has no section with six paragraphs.
HeaderFooterForm ReadHeaderFooterForm(const TemplateTree& pageSetup);

// Checks the form before anything is written: false, with `error` naming the field, when a
// distance is not from 0 to 100. Only then writes every field into the template tree, creating the
// section and its six paragraphs when missing. Distances are cut toward zero.
[[nodiscard]] bool ApplyHeaderFooterForm(const HeaderFooterForm& form, TemplateTree& pageSetup,
                                         wxString& error);

// What the style parameters dialog edits of a style (the item at index 1 of the style).
struct StyleForm {
    wxString face;
    int fontSize = 0;
    int lineSpacing = 0;      // millimetres
    int paragraphSpacing = 0; // millimetres (the top margin)
    int indent = 0;           // whole millimetres
    int alignment = -1;       // 0 left, 1 centre, 2 right, 3 justify; -1 none chosen
    int width = 0;            // shown only
};

// The form of `style`; an empty form when the style has no item at index 1.
StyleForm ReadStyleForm(const TemplateGroup& style);

// Writes the form into `style` (creating its item at index 1 when missing): numbers clamped
// to their fields' ranges, the alignment kept when none is chosen; the left margin and width
// stay as they are.
void ApplyStyleForm(const StyleForm& form, TemplateGroup& style);
// Writes into `style` the values of `chosen` that differ from `shown` (the form the style was
// shown with), as ApplyStyleForm writes them; the others stay exactly as they are.
void ApplyStyleChanges(const StyleForm& shown, const StyleForm& chosen, TemplateGroup& style);

} // namespace varek
