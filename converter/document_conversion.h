#pragma once

// The conversion of a document's body into one section of groups and items, streamed
// block by block or from a tree already read.

#include <vector>

#include <wx/string.h>

#include "converter/conversion_result.h"
#include "converter/docx_xml_tree.h"

namespace varek {

// Converts the body of the main part of the package unpacked in `folder` (with the styles
// its relationships name) into one section of groups and items, stored in `result`. Paragraphs
// with a typed number of kind 1, or centred ones, open groups; other paragraphs and tables
// become items; empty paragraphs end the item before them with line breaks. Each block is
// converted as soon as it is read, with the result ConvertDocumentTree gives on the whole
// tree; the progress bar follows the bytes read.
// With `takeGroup`, each group is handed over as soon as it is finished (when the next one
// opens; the last one at the end), so that the section holds at most the group being made
// and is left empty; result.groupsHandedOver counts them.
void ConvertDocument(ConversionResult& result, const wxString& folder,
                     const GroupHandler& takeGroup = {});

// The same on a document tree already read (its blocks counted in g_BlockCounter), in two
// passes that move the progress bar per block.
void ConvertDocumentTree(ConversionResult& result, DocxXmlTree& document);

// First pass: marks each paragraph of the body as centred, numbered (its kind, a style's
// numbering id, or 255 when empty), and records the fonts of paragraphs and tables.
void AnnotateBlocks(DocxNode& body, ConversionResult& result);

// The paragraphs and tables of the text boxes anchored in `block`, in reading order, each
// box's own boxes after it; what the block holds that the template cannot is counted in
// `left`, and the boxes in `left.textBoxes`.
std::vector<DocxNode*> TextBoxBlocks(DocxNode& block, LeftOut& left);

// Names `block` as the first that holds what was left out, or the first tracked change or
// field, where `result.leftOut` counted more of them than `before`.
void NoteWhereLeftOut(const DocxNode& block, const LeftOut& before, ConversionResult& result);

// The first words of the first of `blocks` that shows a letter or a digit.
wxString FirstWordsOfAny(const std::vector<DocxNode*>& blocks);

// The text with one more empty-paragraph mark.
wxString AppendParagraphBreak(const wxString& text);

// The numbering mark of an empty paragraph.
constexpr int kEmptyParagraph = 255;

} // namespace varek
