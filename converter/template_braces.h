#pragma once

// Braces the document typed that open or close no template command, stored as text so
// that the template language never drops the text after them.

#include <vector>

#include <wx/string.h>

namespace varek {

// The entities a template's text prints as a brace: the template language reads every "{"
// and "}" as a command's, so a brace that is text is stored as one of these.
inline const wchar_t* const kTextOpeningBrace = L"&#123;";
inline const wchar_t* const kTextClosingBrace = L"&#125;";

// Stores as text every brace of `text` that opens or closes no command: a "{" that no later
// "}" closes, and a "}" that no earlier "{" opens (matched as the template language matches
// them, the innermost pair first). Such a brace would make the finished document drop the
// text after it; as text it prints as typed, and every word after it with it. Returns how
// many braces became text; the first of them, with a few words around it, is appended to
// `examples` while it holds fewer than `maxExamples`. Linear in the text's length.
int KeepLoneBracesAsText(wxString& text, std::vector<wxString>* examples = nullptr,
                         size_t maxExamples = 0);

} // namespace varek
