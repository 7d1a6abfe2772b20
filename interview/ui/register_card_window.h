#pragma once

#include "interview/register_card.h"

class wxWindow;

namespace varek {

// The register card of a stored document in a window. The caller reads `accepted` (true after
// OK or a deletion), the code DoModal returned (2187: open the stored text of `bookId`) and
// `keep`.
//
//     RegisterCardWindow card(registers, "Contracts", bookId, doc, false, parentWindow);
//     card.DoModal();
class RegisterCardWindow : public RegisterCard {
public:
    using RegisterCard::RegisterCard;
    int DoModal();
};

} // namespace varek
