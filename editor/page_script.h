// The page helper script and the message handler it posts to.
#pragma once

#include <initializer_list>
#include <string>
#include <variant>

#include <wx/string.h>

namespace varek {

// The script message handler the page helper posts to ("edited", the command status).
inline constexpr const char* kEditorHandlerName = "varekEditor";

// The helper added to every page of an editing view: the DOM work of the editing commands
// (embedded style sheet, default font size, the size at the selection, setting a size in
// points, putting plain text in place of the selection) as the object window.VarekEditor,
// and the pushes of the command status and of "edited" to `kEditorHandlerName`.
wxString EditorPageScript();

// Run at the start of every page: no element of the page starts a drag, nothing dropped on
// the page is taken in (the text comes from the template model, not the page).
wxString DragBlockingScript();

// A call of the helper's function `function` with its arguments: numbers as they are, texts
// through the one escaping wrapper (JsStringLiteral: quotes, line ends, U+2028, U+2029 and
// "</script>" made safe).
using ScriptArg = std::variant<int, wxString>;
wxString ScriptCall(const wxString& function, std::initializer_list<ScriptArg> args = {});
// The same call in UTF-8, its texts escaped a part at a time: a call of megabytes (the rows of
// a register page) takes a quarter of the memory of its wide form and is never held wide whole.
std::string ScriptCallUtf8(const wxString& function, std::initializer_list<ScriptArg> args = {});

} // namespace varek
