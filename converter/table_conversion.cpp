#include "converter/table_conversion.h"

#include <vector>

#include "converter/paragraph_conversion.h"
#include "converter/styles.h"
#include "core/template_model.h"

namespace varek {

namespace {

const wchar_t* const kNewLine = L"\r\n";

// The place after which an alignment word goes: the last "{" of the cell's text that does not
// open a line break.
int AlignmentPlace(const wxString& cell)
{
    for (size_t i = cell.size(); i-- > 0;) {
        if (cell[i] == '{' && cell.compare(i, 3, L"{\\}") != 0) {
            return static_cast<int>(i);
        }
    }
    return wxNOT_FOUND;
}

// The alignment word of a cell paragraph's properties, inserted into the cell's text so far.
void AlignCell(const DocxNode& paragraph, wxString& cell)
{
    for (const DocxNode& pPr : paragraph.children) {
        if (!pPr.Is(L"pPr")) {
            continue;
        }
        wxString value;
        if (FindChildValue(pPr, L"jc", L"val", value) && cell.Find(L"центр") == wxNOT_FOUND &&
            cell.Find(L"прав") == wxNOT_FOUND) {
            const wchar_t* word = value == "center"  ? L"по центру "
                                  : value == "right" ? L"вправо "
                                                     : nullptr;
            int brace = AlignmentPlace(cell);
            if (word && brace != wxNOT_FOUND) {
                cell.insert(static_cast<size_t>(brace) + 1, word);
            }
        }
    }
}

// The paragraphs of a cell, those inside its content controls included.
void CollectCellParagraphs(const DocxNode& container, std::vector<const DocxNode*>& paragraphs)
{
    for (const DocxNode& child : container.children) {
        if (child.Is(L"p")) {
            paragraphs.push_back(&child);
        } else if (child.Is(L"sdt") || child.Is(L"sdtContent") || child.Is(L"customXml")) {
            CollectCellParagraphs(child, paragraphs);
        }
    }
}

} // namespace

int CountCells(const DocxNode& row)
{
    int cells = 0;
    for (const DocxNode& child : row.children) {
        if (child.Is(L"tc")) {
            ++cells;
        }
    }
    return cells;
}

void ConvertTable(const DocxNode& table, TemplateItem& item, ConversionResult* result)
{
    wxString command = L"{таблица:}";
    std::vector<long> widths;
    size_t counter = 0;
    for (const DocxNode& child : table.children) {
        if (child.Is(L"tblGrid")) {
            for (const DocxNode& column : child.children) {
                if (column.Is(L"gridCol")) {
                    const wxString* w = column.FindAttribute(L"w");
                    widths.push_back(w ? LeadingInt(*w) / 12 : 0);
                }
            }
        } else if (child.Is(L"tr")) {
            command << kNewLine << L"   {строка:}";
            const size_t cells = static_cast<size_t>(CountCells(child));
            const bool widthRow = widths.size() == cells;
            for (const DocxNode& tc : child.children) {
                if (!tc.Is(L"tc")) {
                    continue;
                }
                wxString cell = wxString(kNewLine) + L"      ";
                if (widthRow && counter < widths.size()) {
                    cell << L"{ячейка:,,,," << wxString::Format("%ld", widths[counter]).Left(7)
                         << L"}";
                } else {
                    cell << L"{ячейка:}";
                }
                std::vector<const DocxNode*> paragraphs;
                CollectCellParagraphs(tc, paragraphs);
                // Empty paragraphs between two with text keep their lines; at the end of
                // the cell they add nothing.
                wxString breaks;
                for (size_t p = 0; p < paragraphs.size(); ++p) {
                    AlignCell(*paragraphs[p], cell);
                    const wxString text = ParagraphRunsText(*paragraphs[p], result);
                    if (p > 0) {
                        breaks += L"{\\}";
                    }
                    if (!text.empty()) {
                        cell += breaks + text;
                        breaks.clear();
                    }
                }
                command += cell;
                if (widthRow) {
                    ++counter;
                }
            }
        }
    }
    command << kNewLine << L"{:таблица}";
    item.text += command;

    item.fontFace = table.fontName;
    item.fontSize = static_cast<std::int16_t>(table.fontSize);
    if (table.bold) {
        item.bold = 700;
    }
    if (table.italic) {
        item.italic = 1;
    }
    item.onOff = 1;
    RemoveEmptyFormatPairs(item.text);
}

} // namespace varek
