// IsAnyDialogOpen, whether a modal dialog is up.
#pragma once

namespace varek {

// Whether a modal dialog of the program is up: a page's call that would open another does
// nothing then, however often the page asks.
bool IsAnyDialogOpen();

} // namespace varek
