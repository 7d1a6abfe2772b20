// OptionSwitches, the main window's direct-access, run-dialog and autosave switches.
#pragma once

#include <span>

#include "core/service_slot.h"
#include "editor/document_commands.h"
#include "language/direct_access.h"

namespace varek {

// One option switch: its command, the settings value it writes, the flag of DocumentState that
// shows it, and whether it stays usable while the finished document is edited. Its place in
// OptionSwitchRows is its slot.
struct OptionSwitchRow {
    int command;
    const char* setting;
    bool DocumentState::*shown;
    bool inEditMode;
};

// Direct Access to Text, Open Dialog at Startup, Auto Save Templates.
std::span<const OptionSwitchRow> OptionSwitchRows();
// The slot of `command`'s switch in OptionSwitchRows; -1 for any other command.
int OptionSwitchSlot(int command);

// The main window's option switches (commands kCmdDirectAccess, kCmdRunDialog, kCmdAutosave)
// and the direct-access state the page is drawn with. Without the main window installed the
// defaults keep the switches themselves.
class OptionSwitches {
public:
    virtual ~OptionSwitches() = default;
    // Both direct-access switches: the current one and Direct Access to Text.
    virtual void SetDirectAccess(int /*value*/) {}
    // The current direct-access state (the renderer saves, clears and restores it).
    virtual DirectAccessState GetDirectAccessState() const { return DirectAccessState::Off; }
    virtual void SetDirectAccessState(DirectAccessState /*state*/) {}
    // Direct Access to Text.
    virtual bool GetDirectTextAccess() const { return false; }
    // The switch of `command`: Direct Access to Text (kCmdDirectAccess), Open Dialog at Startup
    // (kCmdRunDialog), Auto Save Templates (kCmdAutosave); false for any other command. Setting
    // Direct Access to Text also sets the current direct-access state.
    virtual bool GetOptionSwitch(int command) const;
    virtual void SetOptionSwitch(int command, bool on);

private:
    bool switches[3] = {false, false, false};
};

inline OptionSwitches& GetOptionSwitches()
{
    return InstalledOrDefault<OptionSwitches>();
}

} // namespace varek
