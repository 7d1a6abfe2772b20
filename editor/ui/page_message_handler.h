// AddPageMessageHandler, a page's script messages handed to the view.
#pragma once

#include <wx/string.h>

class wxWebView;

namespace varek {

// Registers `name` as a script message handler of `view`'s page as the web view library's
// AddScriptMessageHandler does, without its wait for a script run in the page (for a view of a
// web process of its own, that wait lasts until the process has started, and runs the events
// meanwhile): each message the page posts to it comes to the view as
// wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, with the message as the event's string. The engine's
// calls are looked up at run time; false when one is missing (nothing was registered).
bool AddPageMessageHandler(wxWebView& view, const wxString& name);

} // namespace varek
