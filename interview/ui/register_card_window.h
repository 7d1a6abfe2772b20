#pragma once

#include "core/ui/window_placement.h"
#include "interview/register_card.h"

namespace varek {

// The register card of a stored document in a window. The caller reads `accepted` (true after
// OK or a deletion), the code DoModal returned (2187: open the stored text of `recordId`) and
// `keep`.
//
//     RegisterCardWindow card(registers, "Contracts", recordId, doc, false, parentWindow);
//     card.DoModal();
class RegisterCardWindow : public RegisterCard {
public:
    RegisterCardWindow(SqliteDatabase& registers, const wxString& table, std::int64_t recordId,
                       TemplateDocument& document, bool registerMode, wxWindow* parent)
        : RegisterCard(registers, table, recordId, document, registerMode, PlaceOver(parent))
    {
    }
    int DoModal();
};

} // namespace varek
