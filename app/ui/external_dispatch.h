// DispatchExternalMessage, the checked calls of a page's window.external handed to its view.
#pragma once

#include <wx/string.h>

namespace varek {

class EditingView;

// The window.external object of the program's pages: a message a page of `view` posted is
// checked (method and arguments) and, when it is a call of a method that does something,
// handed to the view. Anything else is dropped.
void DispatchExternalMessage(EditingView& view, const wxString& message);

} // namespace varek
