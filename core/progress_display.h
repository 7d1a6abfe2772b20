// ProgressDisplay, the door to the progress bar of a long job.
#pragma once

#include "core/service_slot.h"

namespace varek {

// The progress bar of a long job (the converter's). The default shows nothing.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // A new position: 0 to 1000; more shows a full bar.
    virtual void Show(int /*position*/) {}
};

inline ProgressDisplay& GetProgress()
{
    return InstalledOrDefault<ProgressDisplay>();
}

} // namespace varek
