// A table made the template's table command: its rows and cells with spans, merged cells
// and drawn lines, each cell's paragraphs and list labels, and tables inside cells as lines.

#include "converter/table_conversion.h"

#include <algorithm>
#include <array>
#include <vector>

#include "converter/paragraph_conversion.h"
#include "converter/styles.h"
#include "core/paragraph_view.h"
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

// Content controls and custom markup wrap rows, cells and blocks without being part of the
// table: what they hold counts as if it stood in their place.
bool IsWrapper(const DocxNode& node)
{
    return node.Is(L"sdt") || node.Is(L"sdtContent") || node.Is(L"customXml");
}

// The children named `name` of `container`, those inside wrappers included, in order.
void CollectWrapped(const DocxNode& container, const wchar_t* name,
                    std::vector<const DocxNode*>& found)
{
    for (const DocxNode& child : container.children) {
        if (child.Is(name)) {
            found.push_back(&child);
        } else if (IsWrapper(child)) {
            CollectWrapped(child, name, found);
        }
    }
}

// The paragraphs and tables of a cell, those inside wrappers included, in order.
void CollectCellBlocks(const DocxNode& container, std::vector<const DocxNode*>& blocks)
{
    for (const DocxNode& child : container.children) {
        if (child.Is(L"p") || child.Is(L"tbl")) {
            blocks.push_back(&child);
        } else if (IsWrapper(child)) {
            CollectCellBlocks(child, blocks);
        }
    }
}

const DocxNode* FindChild(const DocxNode& node, const wchar_t* name)
{
    for (const DocxNode& child : node.children) {
        if (child.Is(name)) {
            return &child;
        }
    }
    return nullptr;
}

// A border element list ("tblBorders") that draws at least one line.
bool DrawsLines(const DocxNode& borders)
{
    for (const DocxNode& border : borders.children) {
        const wxString* value = border.FindAttribute(L"val");
        if (value && *value != "nil" && *value != "none") {
            return true;
        }
    }
    return false;
}

// Whether the table's own properties, or its table style and the styles that one is based
// on, draw the lines of its cells.
bool HasBorders(const DocxNode& table, const ConversionResult* result)
{
    wxString styleId;
    if (const DocxNode* tblPr = FindChild(table, L"tblPr")) {
        if (const DocxNode* borders = FindChild(*tblPr, L"tblBorders")) {
            return DrawsLines(*borders);
        }
        FindChildValue(*tblPr, L"tblStyle", L"val", styleId);
    }
    if (!result) {
        return false;
    }
    const StyleIndex& styles = result->StyleTable();
    for (int depth = 0; depth < 8 && !styleId.empty(); ++depth) {
        const std::vector<const DocxNode*>* found = styles.Find(L"table", styleId);
        if (!found || found->empty()) {
            return false;
        }
        const DocxNode& style = *found->front();
        if (const DocxNode* tblPr = FindChild(style, L"tblPr")) {
            if (const DocxNode* borders = FindChild(*tblPr, L"tblBorders")) {
                return DrawsLines(*borders);
            }
        }
        styleId.clear();
        FindChildValue(style, L"basedOn", L"val", styleId);
    }
    return false;
}

// One cell as the grid sees it.
struct GridCell {
    const DocxNode* cell = nullptr;
    size_t column = 0;        // the first grid column it covers
    size_t span = 1;          // grid columns covered
    bool mergedUp = false;    // continues the vertically merged cell above
    bool mergeStarts = false; // starts a vertical merge
    int rowSpan = 1;
};

long CellValue(const DocxNode& cell, const wchar_t* property, bool& found)
{
    found = false;
    if (const DocxNode* tcPr = FindChild(cell, L"tcPr")) {
        if (const DocxNode* node = FindChild(*tcPr, property)) {
            found = true;
            const wxString* value = node->FindAttribute(L"val");
            return value ? LeadingInt(*value) : 0;
        }
    }
    return 0;
}

// The rows of the table and their cells on the grid, with the row spans of vertical merges.
std::vector<std::vector<GridCell>> LayOutGrid(const std::vector<const DocxNode*>& rows)
{
    std::vector<std::vector<GridCell>> grid;
    for (const DocxNode* row : rows) {
        std::vector<const DocxNode*> cells;
        CollectWrapped(*row, L"tc", cells);
        std::vector<GridCell> line;
        size_t column = 0;
        if (const DocxNode* trPr = FindChild(*row, L"trPr")) {
            wxString before;
            if (FindChildValue(*trPr, L"gridBefore", L"val", before)) {
                column = static_cast<size_t>(std::max<long>(0, LeadingInt(before)));
            }
        }
        for (const DocxNode* cell : cells) {
            GridCell at;
            at.cell = cell;
            at.column = column;
            bool found = false;
            const long span = CellValue(*cell, L"gridSpan", found);
            at.span = found && span > 1 && span < 1000 ? static_cast<size_t>(span) : 1;
            CellValue(*cell, L"vMerge", found);
            if (found) {
                const DocxNode* tcPr = FindChild(*cell, L"tcPr");
                wxString value;
                FindChildValue(*tcPr, L"vMerge", L"val", value);
                at.mergeStarts = value == "restart";
                at.mergedUp = !at.mergeStarts;
            }
            column += at.span;
            line.push_back(at);
        }
        grid.push_back(std::move(line));
    }
    // A merge goes on down the column while the cells below continue it.
    for (size_t r = 0; r < grid.size(); ++r) {
        for (GridCell& start : grid[r]) {
            if (!start.mergeStarts) {
                continue;
            }
            for (size_t below = r + 1; below < grid.size(); ++below) {
                const auto next =
                    std::find_if(grid[below].begin(), grid[below].end(),
                                 [&](const GridCell& c) { return c.column == start.column; });
                if (next == grid[below].end() || !next->mergedUp) {
                    break;
                }
                ++start.rowSpan;
            }
        }
    }
    // A continuation with nothing above it to continue stands as a cell of its own.
    for (size_t r = 0; r < grid.size(); ++r) {
        for (GridCell& cell : grid[r]) {
            if (!cell.mergedUp) {
                continue;
            }
            bool continues = false;
            if (r > 0) {
                for (const GridCell& above : grid[r - 1]) {
                    continues = continues || (above.column == cell.column &&
                                              (above.mergeStarts || above.mergedUp));
                }
            }
            cell.mergedUp = continues;
        }
    }
    return grid;
}

// The bold and italic a table's style gives its cells: the whole table's, and those of its
// first and last rows and columns where the table's look switches them on.
class TableEmphasis {
public:
    TableEmphasis(const DocxNode& table, const ConversionResult* result)
    {
        wxString styleId;
        const DocxNode* tblPr = FindChild(table, L"tblPr");
        if (!result || !tblPr || !FindChildValue(*tblPr, L"tblStyle", L"val", styleId)) {
            return;
        }
        ReadLook(FindChild(*tblPr, L"tblLook"));
        // A style's own part hides the same part of the styles it is based on.
        const StyleIndex& styles = result->StyleTable();
        for (int depth = 0; depth < 8 && !styleId.empty(); ++depth) {
            const std::vector<const DocxNode*>* found = styles.Find(L"table", styleId);
            if (!found || found->empty()) {
                break;
            }
            const DocxNode& style = *found->front();
            ReadEmphasis(style, parts[kWhole]);
            for (const DocxNode& part : style.children) {
                const wxString* type =
                    part.Is(L"tblStylePr") ? part.FindAttribute(L"type") : nullptr;
                for (size_t k = kFirstRow; type && k < kParts; ++k) {
                    if (*type == kPartNames[k]) {
                        ReadEmphasis(part, parts[k]);
                    }
                }
            }
            styleId.clear();
            FindChildValue(style, L"basedOn", L"val", styleId);
        }
    }

    // The look of the cell of row `row` of `rows` that covers the grid columns from `column`
    // on, `span` of `columns`: a row's part over a column's, over the whole table's.
    StyleLook CellLook(size_t row, size_t rows, size_t column, size_t span, size_t columns) const
    {
        StyleLook look;
        const bool in[kParts] = {true, row == 0, row + 1 == rows, column == 0,
                                 column + span >= columns};
        for (const size_t k : {kFirstRow, kLastRow, kFirstColumn, kLastColumn, kWhole}) {
            if (in[k] && on[k]) {
                look.FillFrom(parts[k]);
            }
        }
        return look;
    }

private:
    enum : size_t { kWhole, kFirstRow, kLastRow, kFirstColumn, kLastColumn, kParts };
    static constexpr const char* kPartNames[kParts] = {"", "firstRow", "lastRow", "firstCol",
                                                       "lastCol"};

    // Which parts the table shows: each by its own attribute, else by the bits of "val".
    void ReadLook(const DocxNode* tblLook)
    {
        on[kWhole] = true;
        if (!tblLook) {
            return;
        }
        static constexpr const wchar_t* kAttributes[kParts] = {nullptr, L"firstRow", L"lastRow",
                                                               L"firstColumn", L"lastColumn"};
        static constexpr long kBits[kParts] = {0, 0x0020, 0x0040, 0x0080, 0x0100};
        long bits = 0;
        if (const wxString* val = tblLook->FindAttribute(L"val")) {
            val->ToLong(&bits, 16);
        }
        for (size_t k = kFirstRow; k < kParts; ++k) {
            const wxString* own = tblLook->FindAttribute(kAttributes[k]);
            on[k] = own ? (*own == "1" || *own == "true" || *own == "on") : (bits & kBits[k]) != 0;
        }
    }

    // The bold and italic of the run properties of `holder`, where `look` has none yet.
    static void ReadEmphasis(const DocxNode& holder, StyleLook& look)
    {
        const DocxNode* rPr = FindChild(holder, L"rPr");
        if (!rPr) {
            return;
        }
        for (const DocxNode& property : rPr->children) {
            if (property.Is(L"b") && !look.bold) {
                look.bold = IsSwitchedOn(property);
            } else if (property.Is(L"i") && !look.italic) {
                look.italic = IsSwitchedOn(property);
            }
        }
    }

    std::array<StyleLook, kParts> parts;
    std::array<bool, kParts> on{};
};

// The bold and italic of a cell paragraph's runs where they say nothing of their own: its
// paragraph style's over the table style's `cell`, but for the default paragraph style, which
// the table style's hides.
RunFormat CellParagraphFormat(const DocxNode& paragraph, const ConversionResult* result,
                              const StyleLook& cell)
{
    StyleLook look;
    if (result) {
        wxString style;
        if (const DocxNode* pPr = FindChild(paragraph, L"pPr")) {
            FindChildValue(*pPr, L"pStyle", L"val", style);
        }
        const bool byDefault =
            style.empty() || style == result->StyleTable().DefaultId(L"paragraph");
        if (byDefault) {
            look = cell;
        }
        look.FillFrom(ParagraphStyleLook(*result, style));
        if (!byDefault) {
            look.FillFrom(cell);
        }
    } else {
        look = cell;
    }
    RunFormat format;
    format.bold = look.bold.value_or(false);
    format.italic = look.italic.value_or(false);
    return format;
}

// One line of a cell: a paragraph's text (with the paragraph), or a row of an inner table.
struct CellLine {
    wxString text;
    const DocxNode* paragraph = nullptr;
};

void AppendCellLines(const DocxNode& container, ConversionResult* result,
                     std::vector<CellLine>& lines, const StyleLook& look);

// An inner table: each row one line, its cells' texts separated by " | " (the template's
// table commands cannot nest). The lines of an inner cell (its paragraphs, with their list
// labels, and the rows of the tables inside it) stay lines, at any depth.
void AppendTableLines(const DocxNode& table, ConversionResult* result, std::vector<CellLine>& lines,
                      const StyleLook& look)
{
    if (result) {
        NoteCause& flattened = result->tablesFlattened;
        flattened.Add(flattened.examples.empty() ? FirstWords(table) : wxString());
    }
    std::vector<const DocxNode*> rows;
    CollectWrapped(table, L"tr", rows);
    for (const DocxNode* row : rows) {
        std::vector<const DocxNode*> cells;
        CollectWrapped(*row, L"tc", cells);
        wxString line;
        for (const DocxNode* cell : cells) {
            std::vector<CellLine> inner;
            AppendCellLines(*cell, result, inner, look);
            wxString text;
            for (const CellLine& part : inner) {
                if (!part.text.empty()) {
                    text += (text.empty() ? "" : "{\\}") + part.text;
                }
            }
            if (!text.empty()) {
                line += (line.empty() ? "" : " | ") + text;
            }
        }
        lines.push_back({line, nullptr});
    }
}

// The lines of a cell's paragraphs and inner tables, in order; `look` is what the table's
// style gives the cell.
void AppendCellLines(const DocxNode& container, ConversionResult* result,
                     std::vector<CellLine>& lines, const StyleLook& look)
{
    std::vector<const DocxNode*> blocks;
    CollectCellBlocks(container, blocks);
    for (const DocxNode* block : blocks) {
        if (block->Is(L"tbl")) {
            AppendTableLines(*block, result, lines, look);
            continue;
        }
        wxString text =
            ParagraphRunsText(*block, result, CellParagraphFormat(*block, result, look));
        if (result) {
            text = result->CellListLabel(*block) + text;
        }
        lines.push_back({text, block});
    }
}

// The widths of the table's grid columns as the cell commands give them.
std::vector<long> GridColumnWidths(const DocxNode& table)
{
    std::vector<long> widths;
    if (const DocxNode* grid = FindChild(table, L"tblGrid")) {
        for (const DocxNode& column : grid->children) {
            if (column.Is(L"gridCol")) {
                const wxString* w = column.FindAttribute(L"w");
                widths.push_back(w ? LeadingInt(*w) / 12 : 0);
            }
        }
    }
    return widths;
}

// A cell's command: its four borders, its width on the row that gives the widths, and its
// column and row spans, without the empty parameters at the end.
wxString CellCommand(const GridCell& at, const wxString& border, bool widthRow,
                     const std::vector<long>& widths)
{
    std::array<wxString, 7> parameters;
    for (size_t k = 0; k < 4; ++k) {
        parameters[k] = border;
    }
    if (widthRow) {
        long width = 0;
        for (size_t c = at.column; c < at.column + at.span && c < widths.size(); ++c) {
            width += widths[c];
        }
        parameters[4] = wxString::Format("%ld", width).Left(7);
    }
    size_t next = 5;
    if (at.span > 1) {
        parameters[next++] = wxString::Format("%zu", at.span);
    }
    if (at.rowSpan > 1) {
        parameters[next++] = wxString::Format("-%d", at.rowSpan);
    }
    size_t used = parameters.size();
    while (used > 0 && parameters[used - 1].empty()) {
        --used;
    }
    wxString cell = wxString(kNewLine) + L"      {ячейка:";
    for (size_t k = 0; k < used; ++k) {
        if (k > 0) {
            cell << L',';
        }
        cell << parameters[k];
    }
    cell << L"}";
    return cell;
}

// The cell's paragraphs as lines of its text; their alignment goes into the cell's command.
void AppendCellText(const GridCell& at, ConversionResult* result, const StyleLook& look,
                    wxString& cell)
{
    std::vector<CellLine> lines;
    AppendCellLines(*at.cell, result, lines, look);
    // Empty paragraphs between two with text keep their lines; at the end of the
    // cell they add nothing.
    wxString breaks;
    for (size_t p = 0; p < lines.size(); ++p) {
        if (lines[p].paragraph) {
            AlignCell(*lines[p].paragraph, cell);
        }
        if (p > 0) {
            breaks += L"{\\}";
        }
        if (!lines[p].text.empty()) {
            cell += breaks + lines[p].text;
            breaks.clear();
        }
    }
}

} // namespace

int CountCells(const DocxNode& row)
{
    std::vector<const DocxNode*> cells;
    CollectWrapped(row, L"tc", cells);
    return static_cast<int>(cells.size());
}

void CollectTableParagraphs(const DocxNode& table, std::vector<const DocxNode*>& paragraphs)
{
    std::vector<const DocxNode*> rows;
    CollectWrapped(table, L"tr", rows);
    for (const DocxNode* row : rows) {
        std::vector<const DocxNode*> cells;
        CollectWrapped(*row, L"tc", cells);
        for (const DocxNode* cell : cells) {
            std::vector<const DocxNode*> blocks;
            CollectCellBlocks(*cell, blocks);
            for (const DocxNode* block : blocks) {
                if (block->Is(L"p")) {
                    paragraphs.push_back(block);
                } else {
                    CollectTableParagraphs(*block, paragraphs);
                }
            }
        }
    }
}

void ConvertTable(const DocxNode& table, TemplateItem& item, ConversionResult* result)
{
    ParagraphEdit itemEdit(item);
    wxString command = L"{таблица:}";
    const std::vector<long> widths = GridColumnWidths(table);
    const wxString border = HasBorders(table, result) ? wxString(L"1") : wxString();
    std::vector<const DocxNode*> rows;
    CollectWrapped(table, L"tr", rows);
    // A row whose deletion is tracked is gone once the change is accepted.
    std::erase_if(rows, [](const DocxNode* row) {
        const DocxNode* trPr = FindChild(*row, L"trPr");
        return trPr && FindChild(*trPr, L"del");
    });
    const std::vector<std::vector<GridCell>> grid = LayOutGrid(rows);
    const TableEmphasis emphasis(table, result);
    size_t columns = 0;
    for (const std::vector<GridCell>& row : grid) {
        for (const GridCell& at : row) {
            columns = std::max(columns, at.column + at.span);
        }
    }
    bool widthsGiven = false;
    for (size_t r = 0; r < grid.size(); ++r) {
        const std::vector<GridCell>& row = grid[r];
        command << kNewLine << L"   {строка:}";
        size_t covered = 0;
        for (const GridCell& at : row) {
            covered = at.column + at.span;
        }
        // Widths are given once, on the first row whose cells cover the grid exactly.
        const bool widthRow =
            !widthsGiven && !row.empty() && covered == widths.size() && row.front().column == 0;
        widthsGiven = widthsGiven || widthRow;
        for (const GridCell& at : row) {
            if (at.mergedUp) {
                continue;
            }
            wxString cell = CellCommand(at, border, widthRow, widths);
            AppendCellText(at, result,
                           emphasis.CellLook(r, grid.size(), at.column, at.span, columns), cell);
            command += cell;
        }
    }
    command << kNewLine << L"{:таблица}";
    itemEdit.EditText() += command;

    itemEdit.SetFontFace(table.fontName);
    if (itemEdit.FontFace().empty() && result) {
        itemEdit.SetFontFace(DefaultRunFont(*result, wxString()));
    }
    // Where no run gives a size, the document's default paragraph style gives it, else the
    // size carried from the paragraphs before, as a paragraph takes it: a size of nought
    // would show nothing.
    int size = table.fontSize;
    if (size == 0 && result) {
        size = ParagraphStyleLook(*result, "").size;
        size = size != 0 ? size : result->context.lastFontSize;
    }
    itemEdit.SetFontSize(static_cast<std::int16_t>(size));
    if (table.bold) {
        itemEdit.SetBold(700);
    }
    if (table.italic) {
        itemEdit.SetItalic(1);
    }
    itemEdit.SetIncludedValue(1);
    RemoveEmptyFormatPairs(itemEdit.EditText());
}

} // namespace varek
