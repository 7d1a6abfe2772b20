// A page's window.external message handed to the view whose page posted it.
#include "app/ui/external_dispatch.h"

#include "app/external_methods.h"
#include "editor/ui/editing_view.h"

namespace varek {

void DispatchExternalMessage(EditingView& view, const wxString& message)
{
    std::optional<ExternalCall> call = ParseExternalCall(message);
    if (!call) {
        return;
    }
    // The call goes to the view whose page made it, never to another document's view.
    view.OnExternalCall(call->method, call->args);
}

} // namespace varek
