// The screen scale and the dialog lengths worked out from the font's measures.
#include "core/dialog_metrics.h"

namespace varek {

float ScreenScaleOf(int dotsPerInch)
{
    return static_cast<float>(dotsPerInch + 4) / 100.0f;
}

DialogMetrics ComputeDialogMetrics(float scale, bool large)
{
    DialogMetrics m;
    if (scale > 1.0f) {
        m.fontSize = 8;
        m.lengths = {23, 22 * scale, 17 * scale, 20 * scale, 24 * scale, 27 * scale};
    } else if (large) {
        m.fontSize = 10;
        m.lengths = {23, 27.28f, 21.08f, 24.8f, 29.76f, 33.48f};
    } else {
        m.fontSize = 8;
        m.lengths = {23, 22, 17, 20, 24, 29};
    }
    return m;
}

} // namespace varek
