// The highlight colours of the template language and the face names the options take.
#pragma once

#include <array>

#include <wx/string.h>

namespace varek {

// The colours with which the structure editor shows the parts of the template language, as
// the Window Fonts dialog presents them.
struct HighlightSwatch {
    int id;
    const char* label;
    unsigned char red, green, blue;
};
extern const std::array<HighlightSwatch, 6> kHighlightSwatches;

// A face name as the options take it from a combo box: cut to 31 characters, the system's
// limit for face names.
wxString TakeFaceName(const wxString& text);

} // namespace varek
