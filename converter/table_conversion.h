#pragma once

#include "converter/conversion_result.h"
#include "converter/docx_xml_tree.h"

namespace varek {

class TemplateItem;

// Appends the table command of a "tbl" element to the item's text ("{таблица:}", a
// "{строка:}" per row, a "{ячейка:}" per cell with the cell's text, "{:таблица}") and takes
// the item's font from the table's annotations. The paragraphs of one cell are separated by
// line breaks ("{\\}"). With `result`, note references are numbered in it.
void ConvertTable(const DocxNode& table, TemplateItem& item, ConversionResult* result = nullptr);

// Number of "tc" children of a row.
int CountCells(const DocxNode& row);

} // namespace varek
