// The colours and font faces the ribbon's galleries offer.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace varek {

// A colour as 0xRRGGBB.
using RgbColor = std::uint32_t;

// Moves each channel toward white: 255 - (255 - c) * percent / 100, truncated.
RgbColor TintColor(RgbColor color, int percent);
// Keeps `percent` of each channel: c * percent / 100, truncated.
RgbColor ShadeColor(RgbColor color, int percent);

inline constexpr int kThemeColorSets = 8;
inline constexpr int kGridColumns = 10;
inline constexpr int kGridRows = 6;

// The eight colours of theme colour set `set` (0 to 7); set 0 for any other value.
const RgbColor* ThemeColors(int set);

// One cell of a colour gallery; the edge flags say whether the cell keeps a gap at its top
// or bottom, so that rows without them join into blocks.
struct ColorCell {
    RgbColor color = 0;
    bool top = true;
    bool bottom = true;
    wxString caption;
};

// The 60 cells of the font colour grid for theme colour set `set`, row by row.
std::vector<ColorCell> ThemeColorGrid(int set);
// The ten standard colours with their names.
std::vector<ColorCell> StandardColorCells();
// The fifteen highlight colours.
std::vector<ColorCell> HighlightColorCells();

// The face list of the font gallery: the faces "Arial" and "Tahoma" (exact names) in the
// recently used section, the one met later first, then every face in `installed` order.
struct FontFaceList {
    std::vector<wxString> recent;
    std::vector<wxString> all;
};
FontFaceList BuildFontFaceList(const std::vector<wxString>& installed);

// The label beside an undo gallery: "Cancel" when no entry is highlighted (`selected` < 0),
// else "Undo N Actions" with N = selected + 1.
wxString UndoGalleryLabel(int selected);

} // namespace varek
