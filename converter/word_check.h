#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "converter/docx_xml_tree.h"

namespace varek {

// The words of a text, each as a 64-bit hash of its letters and digits in lower case, in no
// particular order: every paragraph of a document is counted twice, and hashes cost no
// allocation per word.
using WordCounts = std::vector<std::uint64_t>;

// Adds the words of `text` (runs of letters and digits) to `counts`.
void CountWords(const wxString& text, WordCounts& counts);

// Adds the words a block of the document shows: the text of its runs and of the text boxes
// anchored in it, with deleted and moved-away text, field codes and equations left out, and
// one branch of alternate content read.
void CountDocumentWords(const DocxNode& block, WordCounts& counts);

// The same for some of a paragraph's children (the words of one paragraph, in order).
void CountChildrenWords(const std::vector<const DocxNode*>& children, WordCounts& counts);

// Adds the words the finished document shows of an item's stored text: the text the template
// language copies (none after a "{" it never sees closed, none after a "}" that closes
// nothing until its count of braces is met), its entities read, the converter's own commands
// (format, line break, table) left out, and the words of the commands the document typed
// (which the closing message names on their own).
void CountTemplateWords(const wxString& text, WordCounts& counts);

// How many words of `shown` `made` lacks (counting each occurrence); both are sorted.
int MissingWords(WordCounts& shown, WordCounts& made);

// The outermost brace expressions of an item's stored text that the converter did not write
// (commands the document typed, such as "{{ name }}"): how many, with the first of them
// appended to `examples` while it holds fewer than `maxExamples`.
int CountTypedCommands(const wxString& text, std::vector<wxString>& examples, size_t maxExamples);

} // namespace varek
