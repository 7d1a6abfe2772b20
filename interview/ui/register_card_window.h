// RegisterCardWindow, the register card of a stored document in a window.
#pragma once

#include "core/ui/window_placement.h"
#include "interview/register_card.h"
#include "registers/document_records.h"

namespace varek {

// The register card of a stored document in a window. The caller reads the outcome DoModal
// returns: `accepted` (true after OK or a deletion), the first code (2187: open the stored text
// of `textRecordId`) and `keep`.
//
//     LinkedRecord record = OpenLinkedRecordCard(title, recordId);
//     RegisterCardWindow card(record, recordId, doc, parentWindow);
//     const DialogOutcome outcome = card.DoModal();
class RegisterCardWindow : public RegisterCard {
public:
    RegisterCardWindow(SqliteDatabase& registers, const wxString& table, std::int64_t recordId,
                       TemplateDocument& document, bool registerMode, wxWindow* parent)
        : RegisterCard(registers, table, recordId, document, registerMode, PlaceOver(parent))
    {
    }
    // The card of a record a register's page links to, over the registers file that
    // OpenLinkedRecordCard holds open for it (`record` found, and kept while the card lives).
    RegisterCardWindow(LinkedRecord& record, std::int64_t recordId, TemplateDocument& document,
                       wxWindow* parent)
        : RegisterCardWindow(*record.registers, record.table, recordId, document, false, parent)
    {
    }
    DialogOutcome DoModal();
};

} // namespace varek
