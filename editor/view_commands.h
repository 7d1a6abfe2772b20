// The editing view's commands: their rows of the command table, each with its rule and the
// view's member that runs it.
#pragma once

#include <optional>
#include <vector>

#include "editor/command_row.h"

namespace varek {

// The view's rows, in the ribbon's order; the main window's command table takes them with its
// own. A new command of the view is one row here and one member of ViewCommands.
const std::vector<CommandRow>& ViewCommandRows();
// The view's row of `command`, or null.
const CommandRow* FindViewCommandRow(int command);

// The state of `command` by its row's rule, when the rule answers `asked` (a main window's rule
// answers every question as on); nothing for a command that is not the view's.
std::optional<CommandUi> ViewCommandUi(int command, const ViewCommandState& state, RuleAsks asked);

} // namespace varek
