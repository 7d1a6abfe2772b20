// The preview of a misspelt word in the paragraph or cell around it.
#pragma once

#include <wx/string.h>

namespace varek {

// The preview of a misspelt word: the paragraph or table cell around it, restyled to fit a
// small pane, with the marker "%%shold%%" where the word stands. Tag names are matched in any
// letter case (the web view writes them in lower case).
extern const wchar_t* const kPreviewMarker;

// `text` is the whole HTML text; the word occupies [wordStart, wordEnd). Empty when the word
// does not end inside the text.
wxString BuildPreviewTemplate(const wxString& text, int wordStart, int wordEnd);

// The text up to and including the word: cut to its last DIV or TD and restyled.
wxString TrimPreviewHead(wxString head);
// Keeps every tag and the last 149 text characters, with "..." where the earlier text was.
wxString ShortenPreviewHead(const wxString& head);
// The text after the word, cut before the first closing DIV or TD.
wxString TrimPreviewTail(const wxString& tail);

} // namespace varek
