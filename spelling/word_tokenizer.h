// TokenizeText, the words of a text under check with their places.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

namespace varek {

// One word of the text under check.
struct WordEntry {
    std::string word; // UTF-8
    int end = 0;      // index of the character just after the word (or the text's length)
    int start = 0;    // index of the word's first character
};

// Cuts the HTML text of a page body into words, skipping tags and the entities &nbsp;, &lt;
// and &gt;, and appends them to `words` in text order. White space (line ends and tabs too),
// tags (so a <BR> and a block's edge), digits, most punctuation, dashes, apostrophes and hyphens
// end a word, and a run of characters without a letter is no word.
void TokenizeText(std::vector<WordEntry>& words, const wxString& text);

} // namespace varek
