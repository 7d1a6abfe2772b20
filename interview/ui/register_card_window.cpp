// The register card run in windows.
#include "interview/ui/register_card_window.h"

#include "interview/ui/dialog_window.h"

namespace varek {

DialogOutcome RegisterCardWindow::DoModal()
{
    return RunWithWindows(*this, WindowOf(parent));
}

} // namespace varek
