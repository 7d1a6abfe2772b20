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

} // namespace varek
