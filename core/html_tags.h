// The tags of an HTML text as a web engine's tokenizer reads them.
#pragma once

#include <cstddef>
#include <string_view>

#include <wx/string.h>

namespace varek {

// A tag read from an HTML text: where it stands ('<' to just past its '>'), whether it closes
// an element, and its name in lower case (ASCII letters lowered, as the engine lowers them).
struct HtmlTag {
    size_t start = 0;
    size_t end = 0;
    bool closing = false;
    wxString name;
};

// Reads the tags of an HTML text from a place in it where text (not markup) stands, in the
// states of the HTML tokenizer: a '<' starts a tag only when a letter (or '/' and a letter)
// follows it; a quoted attribute value, spaced from its '=' or not, holds '>' and '<' as text;
// comments ("<!--" to "-->", "--!>", or the short "<!-->" and "<!--->"), declarations
// ("<!DOCTYPE …>", "<![CDATA[…>", "<?…>", "</ …>") hold no tag; the text of SCRIPT (with its
// escaped "<!--" parts), STYLE, XMP, IFRAME, NOEMBED, NOFRAMES and NOSCRIPT, and of TEXTAREA and
// TITLE, runs to that element's own end tag, and after PLAINTEXT no tag comes. A tag the text
// ends inside is none, as the engine drops it. Markup inside SVG and MathML, whose STYLE and
// TITLE the engine reads as elements, is read as HTML is.
class HtmlTagReader {
public:
    explicit HtmlTagReader(const wxString& html, size_t from = 0);

    // The next tag; false when the text holds none.
    bool Next(HtmlTag& tag);
    // After a start tag whose element holds raw text (SCRIPT, STYLE, TEXTAREA, …): where that
    // text ends (the '<' of its end tag, or the text's end). For any other tag, its end.
    size_t TextEnd() const { return textEnd; }

    // The end of the tag that starts at `start` (just past its '>'), or npos where no tag
    // starts there or the text ends inside it.
    static size_t TagEndAt(std::wstring_view html, size_t start);

private:
    std::wstring_view html;
    size_t pos = 0;
    size_t textEnd = 0;
};

} // namespace varek
