#include "editor/view_host.h"
#include "core/service_slot.h"

namespace varek {

namespace {

ViewHost g_defaultViewHost;

// The slot of an option switch's command; -1 for any other command.
int SwitchSlot(int command)
{
    switch (command) {
    case 820:
        return 0;
    case 810:
        return 1;
    case 811:
        return 2;
    default:
        return -1;
    }
}

} // namespace

bool ViewHost::GetOptionSwitch(int command) const
{
    const int slot = SwitchSlot(command);
    return slot >= 0 && switches[slot];
}

void ViewHost::SetOptionSwitch(int command, bool on)
{
    const int slot = SwitchSlot(command);
    if (slot < 0) {
        return;
    }
    switches[slot] = on;
    if (slot == 0) {
        SetDirectAccess(on ? 1 : 0);
    }
}

ViewHost& GetViewHost()
{
    ViewHost* host = ServiceSlot<ViewHost>::Installed();
    return host != nullptr ? *host : g_defaultViewHost;
}

} // namespace varek
