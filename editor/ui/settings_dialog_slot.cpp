/*
 * Keeps one program-wide runner, empty until assigned through the returned reference.
 */
#include "editor/ui/settings_dialog_slot.h"

namespace varek {

SettingsDialogRunner& SettingsDialogSlot()
{
    static SettingsDialogRunner runner;
    return runner;
}

} // namespace varek
