#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

namespace varek {

// One word of the text under check.
struct WordEntry {
    std::string word; // UTF-8
    int end = 0;      // index of the character just after the word (or the text's length)
    // Index of the word's first character. A line break inside a word is left out of `word`
    // but lies between start and end.
    int start = 0;
};

// Cuts the HTML text of a page body into words, skipping tags and the entities &nbsp;, &lt;
// and &gt;, and appends them to `words` in text order. Line breaks join the pieces around
// them; digits, most punctuation, apostrophes and hyphens end a word.
void TokenizeText(std::vector<WordEntry>& words, const wxString& text);

} // namespace varek
