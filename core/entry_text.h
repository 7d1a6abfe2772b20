// What the list-title or item-text dialog does with the text on OK (CheckFragmentText).
#pragma once

#include <wx/string.h>

namespace varek {

// What the list-title or item-text dialog does with the text on OK.
enum class EntryOutcome { Accepted, Refused, Cancelled };

// The characters a list title may not hold.
extern const wxString kRefusedListTitleCharacters;

// The OK of the list-title or item-text dialog. A list title loses its outer white space and
// every run of blanks becomes one blank; a title holding one of the refused characters is
// refused after the message "The name of the list cannot included the following symbols: ...".
// A text of blanks only is Cancelled. `text` comes back as it is to be used.
EntryOutcome CheckFragmentText(wxString& text, bool listTitle);

} // namespace varek
