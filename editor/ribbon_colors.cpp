// The ribbon's colours: tints and shades of the theme colours, the colour grids and the font
// face list.
#include "editor/ribbon_colors.h"

#include <array>

namespace varek {

namespace {

constexpr std::array<std::array<RgbColor, 8>, kThemeColorSets> kThemeColorTable = {{
    {0x1F497D, 0xEEECE1, 0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646},
    {0x333333, 0xE5E5E5, 0x666666, 0x999999, 0xB2B2B2, 0x515151, 0x7F7F7F, 0xC0C0C0},
    {0x69676D, 0xC9C2D1, 0xCEB966, 0x9CB084, 0x6BB1C9, 0x6585CF, 0x7E6BC9, 0xA379BB},
    {0x323232, 0xE3DED1, 0xF07F09, 0x9F2936, 0x1B587C, 0x4E8542, 0x604878, 0xC19859},
    {0x646B86, 0xC5D1D7, 0xD16349, 0xCCB400, 0x8CADAE, 0x8C7B70, 0x8FB08C, 0xD19049},
    {0x464646, 0xDEF5FA, 0x25A2BF, 0xDA1F28, 0xEB641B, 0x39639D, 0x474B78, 0x7D3C4A},
    {0x4A606E, 0xD1E1E3, 0x79B5B0, 0xB4BC4C, 0xB77851, 0x776A5B, 0xB6AD76, 0x95AEB1},
    {0x30356E, 0xFFF9E5, 0xCC4757, 0xFF6F61, 0xFF953E, 0xF8BD52, 0x46A6BD, 0x5488BC},
}};

template <class F> RgbColor PerChannel(RgbColor color, F f)
{
    RgbColor out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c = static_cast<int>((color >> shift) & 0xFF);
        out |= static_cast<RgbColor>(f(c) & 0xFF) << shift;
    }
    return out;
}

} // namespace

RgbColor TintColor(RgbColor color, int percent)
{
    const double x = percent * 0.01;
    return PerChannel(color, [x](int c) { return static_cast<int>(255 - (255 - c) * x); });
}

RgbColor ShadeColor(RgbColor color, int percent)
{
    const double x = percent * 0.01;
    return PerChannel(color, [x](int c) { return static_cast<int>(c * x); });
}

const RgbColor* ThemeColors(int set)
{
    if (set < 0 || set >= kThemeColorSets) {
        set = 0;
    }
    return kThemeColorTable[static_cast<size_t>(set)].data();
}

std::vector<ColorCell> ThemeColorGrid(int set)
{
    const RgbColor* colors = ThemeColors(set);
    constexpr int kWhiteShade[] = {0, 90, 80, 70, 60, 50};
    constexpr int kBlackTint[] = {0, 50, 60, 70, 80, 90};
    std::vector<ColorCell> cells;
    cells.reserve(kGridRows * kGridColumns);
    for (int r = 0; r < kGridRows; ++r) {
        const bool top = r <= 1;
        const bool bottom = r == 0 || r == kGridRows - 1;
        auto add = [&](RgbColor c) { cells.push_back({c, top, bottom, {}}); };
        add(r == 0 ? 0xFFFFFF : ShadeColor(0xFFFFFF, kWhiteShade[r]));
        add(r == 0 ? 0x000000 : TintColor(0x000000, kBlackTint[r]));
        for (int k = 0; k < 8; ++k) {
            const RgbColor c = colors[k];
            switch (r) {
            case 0:
                add(c);
                break;
            case 1:
            case 2:
            case 3:
                add(TintColor(c, 20 * r));
                break;
            case 4:
                add(ShadeColor(c, 75));
                break;
            default:
                add(ShadeColor(c, 50));
                break;
            }
        }
    }
    return cells;
}

std::vector<ColorCell> StandardColorCells()
{
    const struct {
        RgbColor color;
        const char* name;
    } colors[] = {{0xC00000, "Dark Red"},   {0xFF0000, "Red"},         {0xFFC000, "Orange"},
                  {0xFFFF00, "Yellow"},     {0x92D050, "Light Green"}, {0x00B050, "Green"},
                  {0x00B0F0, "Light Blue"}, {0x0070C0, "Blue"},        {0x002060, "Dark Blue"},
                  {0x7030A0, "Purple"}};
    std::vector<ColorCell> cells;
    for (const auto& c : colors) {
        cells.push_back({c.color, true, true, c.name});
    }
    return cells;
}

std::vector<ColorCell> HighlightColorCells()
{
    constexpr RgbColor colors[] = {0xFFFF00, 0x00FF00, 0x00FFFF, 0xFF00FF, 0x0000FF,
                                   0xFF0000, 0x000080, 0x008080, 0x008000, 0x800080,
                                   0x800000, 0x808000, 0x808080, 0xC0C0C0, 0x000000};
    std::vector<ColorCell> cells;
    for (RgbColor c : colors) {
        cells.push_back({c, true, true, {}});
    }
    return cells;
}

FontFaceList BuildFontFaceList(const std::vector<wxString>& installed)
{
    FontFaceList list;
    for (const wxString& face : installed) {
        if (face == "Arial" || face == "Tahoma") {
            list.recent.insert(list.recent.begin(), face);
        }
        list.all.push_back(face);
    }
    return list;
}

wxString UndoGalleryLabel(int selected)
{
    if (selected < 0) {
        return "Cancel";
    }
    return wxString::Format("Undo %i Actions", selected + 1);
}

} // namespace varek
