// The window ids of the command numbers (core/command_numbers.h).
#pragma once

#include "core/command_numbers.h"

namespace varek {

// wx menus take ids below 32767 only, and command numbers go above it (the blocks from 32768
// and from 57344): in the program's windows (ribbon, menus, accelerators) every command goes
// by the id this gives, and an id from a window goes back through CommandOfWindowId.
// Commands below the limit keep their number.
int WindowIdOfCommand(int command);
// The command of a window id; an id that stands for no command comes back as it is.
int CommandOfWindowId(int id);

} // namespace varek
