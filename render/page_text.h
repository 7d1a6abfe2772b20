// PageText: the text a reader sees on a page the program built.
#pragma once

#include <wx/string.h>

namespace varek {

// The text a reader sees on a page the program built: what the head, scripts and styles hold
// is left out, tags are dropped (a block, row or line-break tag ends a line, a cell tag stands
// for a blank), entities become their characters, and runs of blanks become one blank.
wxString PageText(const wxString& html);

} // namespace varek
