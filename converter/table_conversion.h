#pragma once

// A table of the document made the template's table command: rows, cells, spans, lines
// and the paragraphs of each cell.

#include <vector>

#include "converter/conversion_result.h"
#include "converter/docx_xml_tree.h"

namespace varek {

class TemplateItem;

// Appends the table command of a "tbl" element to the item's text ("{таблица:}", a
// "{строка:}" per row, a "{ячейка:}" per cell with the cell's text, "{:таблица}") and takes
// the item's font from the table's annotations. The paragraphs of one cell are separated by
// line breaks ("{\\}"); a table inside a cell gives a line per row, its cells separated by
// " | ". Spanned and merged cells get their spans, and a table whose lines are drawn (by
// itself or its style) gets cell borders. With `result`, note references are numbered in it
// and list paragraphs of cells get their labels as text.
void ConvertTable(const DocxNode& table, TemplateItem& item, ConversionResult* result = nullptr);

// Number of cells of a row, those inside content controls included.
int CountCells(const DocxNode& row);

// The paragraphs of every cell of the table, inner tables' included, in reading order.
void CollectTableParagraphs(const DocxNode& table, std::vector<const DocxNode*>& paragraphs);

} // namespace varek
