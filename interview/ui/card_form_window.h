// CardFormWindow, the register card's form over the engine, run in windows.
#pragma once

#include "interview/dialog_engine.h"

class wxWindow;

namespace varek {

// The register card: a column of OK, Cancel, Define, Text (Register in register mode) and
// Delete (not in register mode) beside the card's fields; run as InterviewFormWindow is.
class CardFormWindow : public DialogEngine {
public:
    explicit CardFormWindow(wxWindow* parent);
    ~CardFormWindow() override;
    DialogOutcome DoModal();

private:
    CardFormWindow* previous;
};
extern CardFormWindow* g_currentCardForm;

} // namespace varek
