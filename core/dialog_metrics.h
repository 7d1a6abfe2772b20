// DialogMetrics, the point size and the six lengths the generated interview dialogs are laid
// out with.
#pragma once

#include <array>
#include <cstddef>

namespace varek {

// The point size and the six lengths that the generated interview dialogs are laid out with:
// margin, small-button width, text line, prompt line, one-line height, bottom-button height.
struct DialogMetrics {
    // The place of each length in `lengths`.
    enum Length : std::size_t {
        kMargin,
        kSmallButton,
        kTextLine,
        kPromptLine,
        kOneLine,
        kBottomButton,
    };

    int fontSize = 8;
    std::array<float, 6> lengths{23, 22, 17, 20, 24, 29};
};

// (vertical dots per inch + 4) / 100: 1.0 at 96 dots per inch.
float ScreenScaleOf(int dotsPerInch);
// Normal or large metrics on a screen of scale 1 or less, else the metrics scaled.
DialogMetrics ComputeDialogMetrics(float scale, bool large);

// A scaled length in whole dots, the fraction dropped (towards zero). A float length passes
// exactly, so a length scaled in float keeps the float product's rounding.
constexpr int TruncateToInt(double value)
{
    return static_cast<int>(value);
}

} // namespace varek
