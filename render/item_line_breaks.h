// ItemLineEndsAsBreaks: the line ends typed between words made line breaks on the page.
#pragma once

#include <wx/string.h>

namespace varek {

// The text of an item or group with each line end the author typed between words made a line
// break of the template language ("{/}"), so that Enter in the item editor shows on the page.
// A line end is only layout, and stays as it is, when it is at either end of the text, inside
// a command, next to a table, row, cell or block command or an explicit break, or between two
// commands with nothing else on their lines (assignments written one per line).
wxString ItemLineEndsAsBreaks(const wxString& text);

} // namespace varek
