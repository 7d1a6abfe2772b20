// The main window's option switches read and set by their commands.
#include "editor/option_switches.h"

#include "editor/document_commands.h"

namespace varek {

namespace {

// The slot of an option switch's command; -1 for any other command.
int SwitchSlot(int command)
{
    switch (command) {
    case kCmdDirectAccess:
        return 0;
    case kCmdRunDialog:
        return 1;
    case kCmdAutosave:
        return 2;
    default:
        return -1;
    }
}

} // namespace

bool OptionSwitches::GetOptionSwitch(int command) const
{
    const int slot = SwitchSlot(command);
    return slot >= 0 && switches[slot];
}

void OptionSwitches::SetOptionSwitch(int command, bool on)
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

} // namespace varek
