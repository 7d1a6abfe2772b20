// The main window's option switches read and set by their commands.
#include "editor/option_switches.h"

#include <algorithm>

namespace varek {

namespace {

// Direct Access to Text is the first: setting it sets the current direct-access state too.
constexpr OptionSwitchRow kOptionSwitches[] = {
    {kCmdDirectAccess, "AccessText", &DocumentState::directTextAccess, false},
    {kCmdRunDialog, "RunDialog", &DocumentState::runDialog, true},
    {kCmdAutosave, "AutosaveTemplate", &DocumentState::autosave, false},
};

} // namespace

std::span<const OptionSwitchRow> OptionSwitchRows()
{
    return kOptionSwitches;
}

int OptionSwitchSlot(int command)
{
    const auto it = std::ranges::find(kOptionSwitches, command, &OptionSwitchRow::command);
    return it != std::end(kOptionSwitches) ? static_cast<int>(it - std::begin(kOptionSwitches))
                                           : -1;
}

bool OptionSwitches::GetOptionSwitch(int command) const
{
    const int slot = OptionSwitchSlot(command);
    return slot >= 0 && switches[slot];
}

void OptionSwitches::SetOptionSwitch(int command, bool on)
{
    const int slot = OptionSwitchSlot(command);
    if (slot < 0) {
        return;
    }
    switches[slot] = on;
    if (slot == 0) {
        SetDirectAccess(on ? 1 : 0);
    }
}

} // namespace varek
