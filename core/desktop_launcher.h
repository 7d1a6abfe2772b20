// DesktopLauncher, the door to the desktop's programs for a file or a web address.
#pragma once

#include <functional>

#include <wx/string.h>

#include "core/service_slot.h"

namespace varek {

// The desktop's programs. The defaults start nothing.
class DesktopLauncher {
public:
    virtual ~DesktopLauncher() = default;
    // Opens a file in the desktop's program for its type; false when nothing could be
    // started. `notOpened` runs later if the desktop then says that nothing opened the file.
    virtual bool OpenFile(const wxString& /*path*/, std::function<void()> /*notOpened*/ = {})
    {
        return false;
    }
    // Opens an address in the desktop's browser; false when nothing could be started.
    virtual bool OpenAddress(const wxString& /*address*/) { return false; }
};

inline DesktopLauncher& GetDesktop()
{
    return InstalledOrDefault<DesktopLauncher>();
}

} // namespace varek
