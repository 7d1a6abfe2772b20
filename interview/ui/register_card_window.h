// RegisterCardWindow, the register card of a stored document in a window.
#pragma once

#include "core/ui/window_placement.h"
#include "interview/register_card.h"

namespace varek {

// The register card of a stored document in a window. The caller reads the outcome DoModal
// returns: `accepted` (true after OK or a deletion), the first code (2187: open the stored text
// of `textRecordId`) and `keep`.
//
//     RegisterCardWindow card(registers, "Contracts", recordId, doc, false, parentWindow);
//     const DialogOutcome outcome = card.DoModal();
class RegisterCardWindow : public RegisterCard {
public:
    RegisterCardWindow(SqliteDatabase& registers, const wxString& table, std::int64_t recordId,
                       TemplateDocument& document, bool registerMode, wxWindow* parent)
        : RegisterCard(registers, table, recordId, document, registerMode, PlaceOver(parent))
    {
    }
    DialogOutcome DoModal();
};

} // namespace varek
