// The window.external interface of the program's pages: its script and the calls it posts.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "editor/page_calls.h"

namespace varek {

// The window.external interface of the program's pages. A small script added to every page
// defines window.external with the method names; each call posts the method name and its
// arguments as a JSON array to the view's script message handler. The view parses the message
// here, and only calls with exactly the arguments a method takes get through.

// The method a page calls by `name`; Unknown for a name that is not one of ours.
ExternalMethod ExternalMethodOf(const wxString& name);

// One call from a page, its arguments checked: "Bing" carries its first two arguments as
// 16-bit values (the low 16 bits) and the third as 32-bit; the one-argument methods one 32-bit
// number; the others none.
struct ExternalCall {
    ExternalMethod method = ExternalMethod::Unknown;
    wxString name;
    std::vector<std::int32_t> args;
};

// Parses a posted message (a JSON array: the method name, then numbers). Nothing for a message
// that is not such an array, that is too long, names a method that does nothing
// (IgnoredRecordCall, Address, CountNewPage, Unknown), or whose arguments are not exactly the
// integers the method takes.
std::optional<ExternalCall> ParseExternalCall(const wxString& message);

// The script that defines window.external in a page; the calls go to the script message
// handler `handlerName` (window.webkit.messageHandlers.<handlerName>).
wxString BuildExternalScript(const wxString& handlerName);

} // namespace varek
