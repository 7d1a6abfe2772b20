#pragma once

#include <vector>

#include <wx/string.h>

#include "converter/conversion_result.h"
#include "converter/docx_xml_tree.h"

namespace varek {

class CPun;

// The format a run's own properties give it.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const RunFormat&) const = default;
};

// A run read from the tree: its text ("{\}" for a line break, a tab character for a tab)
// and its format. `marked` is false for a run whose text is empty or one tab: such a run
// never carries format commands.
struct RunPiece {
    wxString text;
    RunFormat format;
    bool marked = false;
};

RunPiece ReadRun(const DocxNode& run);

// The run's text, wrapped in "{b:}", "{i:}" and "{u:}" commands (underline outermost)
// unless `plain`.
wxString ConvertRunText(const DocxNode& run, bool plain);

// The runs of a paragraph in reading order: its own "r" children and those inside
// hyperlinks, smart tags, content controls, insertions and simple fields; deleted text
// stays out.
void CollectParagraphRuns(const DocxNode& paragraph, std::vector<const DocxNode*>& runs);

// The marked-up text of consecutive runs. Runs of equal format share one pair of commands,
// and a command typed in braces keeps the format of the run where its "{" stands, however
// Word split it into runs, so that no format command lands inside it.
wxString MarkUpRuns(const std::vector<RunPiece>& pieces);

// Records on `block` (a paragraph's or a table's node) the font, size, bold and italic of
// the first run that gives them, from the run or its character style.
void CollectRunFormat(DocxNode& block, const DocxNode& run, const ConversionResult& result);

// Fills `item` from a paragraph: text, alignment, style id (in `body`), indent, spacing,
// font and numbering code.
void ConvertParagraph(const DocxNode& paragraph, ConversionResult& result, CPun& item);

// Removes every "{:u}{u:}", then "{:i}{i:}", then "{:b}{b:}".
void RemoveEmptyFormatPairs(wxString& text);

} // namespace varek
