#pragma once

// The converter's check of itself: the words a block of the document shows counted up and
// those its template text will show counted down, per distinct word.

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "converter/docx_xml_tree.h"

namespace varek {

// The words of texts, each as a 64-bit hash of its letters and digits in lower case, counted
// per distinct word: the words a block shows are counted up and those its template holds
// down, so that a long paragraph costs a few entries per word it uses, not one per word it
// holds.
class WordCounts {
public:
    void Add(std::uint64_t word, int by);
    void clear();
    // No word counted.
    bool empty() const { return used == 0; }
    // How many words were counted up more often than down (each occurrence once).
    int Surplus() const;
    // How many were counted down more often than up.
    int Shortfall() const;

private:
    void Grow();

    std::vector<std::uint64_t> words; // 0: a free slot
    std::vector<std::int32_t> counts;
    size_t used = 0;
};

// Counts the words of `text` (runs of letters and digits) by `by`.
void CountWords(const wxString& text, WordCounts& counts, int by);

// Counts up the words a block of the document shows: the text of its runs and of the text boxes
// anchored in it, with deleted and moved-away text and field codes left out, an equation read
// as its plain text or as a break between words, and one branch of alternate content read.
void CountDocumentWords(const DocxNode& block, WordCounts& counts);

// The same for some of a paragraph's children (the words of one paragraph, in order).
void CountChildrenWords(const std::vector<const DocxNode*>& children, WordCounts& counts);

// Counts down the words the finished document shows of an item's stored text: the text the template
// language copies (none after a "{" it never sees closed, none after a "}" that closes
// nothing until its count of braces is met), its entities read, the converter's own commands
// (format, line break, table) left out, and the words of the commands the document typed
// (which the closing message names on their own).
void CountTemplateWords(const wxString& text, WordCounts& counts);

// How many words counted up were not counted down (each occurrence once).
inline int MissingWords(const WordCounts& counts)
{
    return counts.Surplus();
}

// The outermost brace expressions of an item's stored text that the converter did not write
// (commands the document typed, such as "{{ name }}"): how many, with the first of them
// appended to `examples` while it holds fewer than `maxExamples`.
int CountTypedCommands(const wxString& text, std::vector<wxString>& examples, size_t maxExamples);

} // namespace varek
