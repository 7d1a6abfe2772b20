// The template language's markup of an empty table of rows by columns, and its size checked.
#pragma once

#include <wx/string.h>

namespace varek {

// The template language's markup of an empty table of `rows` by `columns` cells drawn as a
// grid of single lines: row 0 holds the column numbers, column 0 the row numbers, the other
// cells an empty field "{}". Empty for a size below 1.
wxString BuildTableMarkup(int rows, int columns);

// What OK of the Insert Table dialog does with the typed size.
struct TableSizeDecision {
    bool accept = false; // close the dialog with the markup
    int columns = 0;     // the size the fields show afterwards
    int rows = 0;
    wxString markup;
};

// Columns above 1000 become 1, rows above 1000 become 1; a table of more than 150 cells is
// cut down (at most 50 columns, and 150 / columns rows); a size of 0 or less becomes 1. In
// each of these cases the dialog stays open with the corrected size, so the user sees it.
TableSizeDecision DecideTableSize(int columns, int rows);

} // namespace varek
