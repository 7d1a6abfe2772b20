// AdaptPageForWebView: the page as the web view must load it to look as the renderer meant.
#pragma once

#include <wx/string.h>

namespace varek {

// The page as the web view must load it so that it looks and acts as the renderer meant:
// - a link (<A onClick=...>) that stands directly in a table, around cells, is moved by the
//   web engine out of the table, so its cells would lose the click: the link is taken away
//   and its onclick handler is put on each cell it enclosed;
// - the old engine's gradient filters of the desk's shadows become CSS gradients;
// - the old engine's "cursor:hand" becomes "cursor:pointer".
// The last two are rewritten in the page's own markup only (tags and style sheets): the text
// of the page and its scripts, which hold the user's values, are never changed.
// The renderer's own output is left as it is (it is what documents store); only the view
// calls this before it loads a page.
wxString AdaptPageForWebView(const wxString& html);

} // namespace varek
