// The register card form run in windows.
#include "interview/ui/card_form_window.h"

#include "interview/ui/dialog_window.h"

namespace varek {

CardFormWindow* g_currentCardForm = nullptr;

CardFormWindow::CardFormWindow(wxWindow* parent)
    : DialogEngine(EngineForm::Card, PlaceOver(parent)), previous(g_currentCardForm)
{
    // The form open before is kept in previous, so forms can nest and the destructor can put it
    // back.
    g_currentCardForm = this;
}

CardFormWindow::~CardFormWindow()
{
    // A form that is no longer the current one leaves the global alone.
    if (g_currentCardForm == this) {
        g_currentCardForm = previous;
    }
}

DialogOutcome CardFormWindow::DoModal()
{
    return RunWithWindows(*this, WindowOf(parent));
}

} // namespace varek
