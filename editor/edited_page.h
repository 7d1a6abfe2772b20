// The body of a whole page and the HTML an edited document is stored as.
#pragma once

#include <wx/string.h>

namespace varek {

class TemplateTree;

// The inner HTML of the <body> of a whole page (case and attributes of the tag do not
// matter); the whole text when it has no body tag.
wxString BodyOfPage(const wxString& html);

// The edited document as a whole page, from the body HTML the editor read back: the body
// from its first DIV on (without the content table's 26-character ending "</TD></TR>
// </TBODY></TABLE>" when it ends so), in a one-cell table as wide as the page's text
// (page width less the left and right margins of `pageSetup`'s part 0, in millimetres).
// Letter case in the body does not matter: the web view writes tags in lower case.
wxString BuildEditedPageHtml(const TemplateTree& pageSetup, const wxString& bodyHtml);

// Whether the body HTML read back from a page holds all the text the page shows (`shownText`,
// what a reader of it sees), in its order: its letters, digits and other signs, blanks and
// ASCII punctuation aside, the letter case aside. Text the body holds that the page does not
// show (hidden by its styles) does not matter. A body read through a page that a name in its
// markup fooled (an empty body, a picture in its place) fails it.
bool HoldsShownText(const wxString& bodyHtml, const wxString& shownText);

} // namespace varek
