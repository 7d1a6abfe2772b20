// The markup of an empty grid table, and the size a requested table is given.
#include "editor/insert_table.h"

#include <algorithm>

namespace varek {

wxString BuildTableMarkup(int rows, int columns)
{
    if (rows < 1 || columns < 1) {
        return {};
    }
    wxString markup = "\n{table:}";
    for (int i = 0; i < rows; ++i) {
        markup += "\n  {row:}";
        for (int j = 0; j < columns; ++j) {
            // The cell's parameters are the widths of its top, left, bottom and right
            // borders: every cell has top and left, the last row adds the bottom, the last
            // column the right.
            markup += "\n    {cell:1,1";
            if (i == rows - 1) {
                markup += ",1";
                if (j == columns - 1) {
                    markup += ",1";
                }
            } else if (j == columns - 1) {
                markup += ",,1";
            }
            markup += "}";
            if (i == 0) {
                markup << j + 1;
            } else if (j == 0) {
                markup << i + 1;
            } else {
                markup += "{}";
            }
        }
    }
    markup += "\n{:table}\n";
    return markup;
}

TableSizeDecision DecideTableSize(int columns, int rows)
{
    TableSizeDecision decision;
    decision.columns = columns;
    decision.rows = rows;
    bool corrected = false;
    if (columns > 1000) {
        decision.columns = 1;
        corrected = true;
    }
    if (rows > 1000) {
        decision.rows = 1;
        corrected = true;
    }
    if (corrected) {
        return decision;
    }
    // Empty markup would only delete the selection: a size below 1 is corrected instead.
    if (columns < 1 || rows < 1) {
        decision.columns = std::max(columns, 1);
        decision.rows = std::max(rows, 1);
        return decision;
    }
    if (rows * columns > 150) {
        if (columns <= 50) {
            decision.rows = std::max(150 / columns, 1);
        } else {
            decision.columns = 50;
            decision.rows = rows > 3 ? 3 : rows;
        }
        return decision;
    }
    decision.accept = true;
    decision.markup = BuildTableMarkup(rows, columns);
    return decision;
}

} // namespace varek
