// The template language's highlight colours and a face name cut to the system's limit.
#include "app/window_fonts.h"

namespace varek {

const std::array<HighlightSwatch, 6> kHighlightSwatches = {{
    {1047, "Keywords (if, then, else, and, or, not)", 0, 0, 186},
    {1049, "Variables", 0, 0, 255},
    {1050, "Value Modifiers", 122, 122, 255},
    {1051, "Constants (strings, numbers, dates)", 0, 122, 0},
    {1052, "Formatting tags", 122, 122, 122},
    {1053, "Comments", 145, 0, 0},
}};

wxString TakeFaceName(const wxString& text)
{
    return text.Left(31);
}

} // namespace varek
