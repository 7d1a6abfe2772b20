#pragma once

#include <wx/string.h>

namespace varek {

// Searching HTML that came back from the web view. The view writes tag names in lower case and
// quotes every attribute, where the pages the program builds write "<DIV", "<A " and bare
// attribute values; every search in such HTML goes through these helpers, never through a
// plain Find.

// Position of `needle` in `html` at or after `from`, letter case ignored (ASCII and Cyrillic);
// wxNOT_FOUND when absent.
int FindNoCase(const wxString& html, const wxString& needle, size_t from = 0);
// Position of the last occurrence of `needle`, letter case ignored; wxNOT_FOUND when absent.
int FindLastNoCase(const wxString& html, const wxString& needle);
bool ContainsNoCase(const wxString& html, const wxString& needle);

// Position of the next opening tag `name` ("div", "a", "td"; any case) at or after `from`:
// the '<' of "<name" followed by a blank, '>' or '/'. A closing tag is found with the name
// "/div". wxNOT_FOUND when there is none.
int FindTag(const wxString& html, const wxString& name, size_t from = 0);
// The position just past the '>' that ends the tag starting at `tagStart` (quoted attribute
// values may hold '>'); the length of the text when the tag is not closed.
size_t TagEnd(const wxString& html, size_t tagStart);
// The value of attribute `name` in one tag text ("<td align=right>", "<TD ALIGN=\"right\">",
// "<a onclick='f(1)'>"), without its quotes; `found` tells whether the attribute is there.
wxString GetAttribute(const wxString& tag, const wxString& name, bool* found = nullptr);

// Whether EscapeHtmlText writes the quotation marks as entities: a text for a quoted attribute
// needs it; a text for the inside of an element may keep them, as the template language reads
// quotation marks in the text it expands.
enum class QuoteMarks { Escape, Keep };

// A text for the inside of an element or of a quoted attribute: '<', '>', '"' and '\'' become
// entities (the quotation marks only with QuoteMarks::Escape), and so does every '&' that does
// not already start an entity ("&nbsp;", "&#160;" stay as they are, since texts of templates and
// registers hold them on purpose). Every character of the text is shown: a control character
// (but tab and line ends) as its visible mark ("␀" for a NUL), one that no page may hold as "�".
wxString EscapeHtmlText(const wxString& text, QuoteMarks quotes = QuoteMarks::Escape);

// The character a page shows for `c`: `c` itself, the visible mark of a control character but
// tab and line ends ("␀" for a NUL, "␡" for DEL), or "�" for one that no page may hold (a C1
// control, a surrogate, a character past U+10FFFF, or one the program keeps for its own marks,
// U+FDD0 to U+FDEF).
wxUniChar ShownCharacter(wxUniChar c);

// `text` as it may be handed to a reader of C strings or of UTF-8 (the web view, a file): `text`
// itself, or, when it holds what such a reader would stop at or refuse, `copy` made of it with
// a NUL shown as "␀" and a surrogate or a character past U+10FFFF as "�".
const wxString& Writable(const wxString& text, wxString& copy);

} // namespace varek
