// The check of a list title's or item's text on OK.
#include "core/entry_text.h"

#include "platform/messages.h"

namespace varek {

const wxString kRefusedListTitleCharacters = ".,:!?|*+-'\"[]\\/<>";

EntryOutcome CheckFragmentText(wxString& text, bool listTitle)
{
    if (listTitle) {
        text.Trim(true).Trim(false);
        while (text.Replace("  ", " ") > 0) {
        }
        for (wxUniChar c : text) {
            if (kRefusedListTitleCharacters.Find(c) != wxNOT_FOUND) {
                ShowMessage("The name of a list must not contain any of these characters:\n\n . "
                            ", : ! ? | * + - ' \" [ ] \\ / < > ");
                return EntryOutcome::Refused;
            }
        }
    }
    wxString blanksOut = text;
    blanksOut.Replace(" ", "");
    return blanksOut.empty() ? EntryOutcome::Cancelled : EntryOutcome::Accepted;
}

} // namespace varek
