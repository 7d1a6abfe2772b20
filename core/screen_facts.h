// ScreenFacts, the screen's resolution, dialog lengths and installed fonts the generated
// dialogs are laid out with.
#pragma once

#include <vector>

#include <wx/string.h>

#include "core/dialog_metrics.h"
#include "core/service_slot.h"

namespace varek {

// Screen facts the generated dialogs are laid out with. The defaults: a 96 dpi screen, the
// normal dialog lengths, no installed fonts known.
class ScreenFacts {
public:
    virtual ~ScreenFacts() = default;
    // (dots per inch + 4) / 100.
    virtual float Scale() const { return 1.0f; }
    // The lengths of the generated dialogs.
    virtual const DialogMetrics& Metrics() const
    {
        static const DialogMetrics normal;
        return normal;
    }
    virtual std::vector<wxString> InstalledFontFaces() const { return {}; }
};

inline ScreenFacts& GetScreen()
{
    return InstalledOrDefault<ScreenFacts>();
}

} // namespace varek
