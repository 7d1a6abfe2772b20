// Searching HTML that came back from the web view (tags, attributes, without regard to case)
// and writing text as HTML.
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

// Position of the next opening tag `name` ("div", "a", "td"; any case) at or after `from`, a
// place where text stands, as the web engine reads tags (core/html_tags.h): not inside a
// comment, a quoted value or a script's or a style sheet's text. A closing tag is found with
// the name "/div". wxNOT_FOUND when there is none.
int FindTag(const wxString& html, const wxString& name, size_t from = 0);
// The position just past the end of the tag starting at `tagStart` as the web engine reads it
// (quoted attribute values may hold '>'; a comment ends at its "-->"); the length of the text
// when the tag is not closed; just past `tagStart` where a '<' starts nothing.
size_t TagEnd(const wxString& html, size_t tagStart);
// The value of attribute `name` in one tag text ("<td align=right>", "<TD ALIGN=\"right\">",
// "<a onclick='f(1)'>"), without its quotes; `found` tells whether the attribute is there.
wxString GetAttribute(const wxString& tag, const wxString& name, bool* found = nullptr);

// How a text is written into HTML. Every rule writes '&', '<' and '>' as entities; the rules
// differ in what else they change, and each writer that stores or compares its output keeps
// its own rule, so that the bytes it writes never change.
enum class HtmlRule {
    // Only '&', '<' and '>' (a document's text that an item's text would read as markup).
    Markup,
    // Markup, and '"' as "&quot;": a value inside double quotes, or text beside one.
    Attribute,
    // Markup, a line end as "<br>" and a carriage return left out: lines shown as lines.
    LineBreaks,
    // Markup, and ';', ':', CR and LF as numeric entities, so that nothing ends a style value,
    // its block or the stored page early; a blank right after an entity becomes "&#32;", so
    // that no "; " appears.
    StyleValue,
    // A text shown inside an element: '<' and '>' as entities, '&' too unless it already starts
    // an entity ("&nbsp;", "&#160;" stay, since texts of templates and registers hold them on
    // purpose), quotation marks kept (the template language reads them in the text it
    // expands), and every character shown: a control character (but tab and line ends) as its
    // visible mark ("␀" for a NUL), one that no page may hold as "�".
    ShownText,
    // ShownText with '"' and '\'' as entities too: a text for a quoted attribute.
    ShownAttribute,
};

// The entity (or tag) that stands for the character `c` under `rule` on its own: nullptr when
// `c` is written as it is, "" when it is left out. What depends on the characters around
// (an entity already there, a blank after an entity) and the visible marks of the Shown rules
// are EscapeHtmlText's.
const wchar_t* HtmlEntityFor(wxUniChar::value_type c, HtmlRule rule);

// `text` written into HTML under `rule`, appended to `out`.
void AppendHtmlText(wxString& out, const wxString& text, HtmlRule rule);
wxString EscapeHtmlText(const wxString& text, HtmlRule rule = HtmlRule::ShownAttribute);

// A font's name as it may be written into a style, a style sheet or a quoted attribute: without
// the characters that would end any of them or start something else there (quotes, angle
// brackets, ';', braces, '&', a backslash's escapes, control characters). No font's name
// holds them.
wxString StyleFontFamily(const wxString& face);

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
