// WithPagePolicy, the content security policy every page the program shows carries.
#pragma once

#include <vector>

#include <wx/string.h>

namespace varek {

// A number used once, for the scripts of one page load (16 random bytes, hex).
wxString NewPageNonce();

// The policy of a page whose own scripts carry `nonce`: scripts only those (and the program's
// scripts added to every page, which the engine runs apart from any page's policy; eval for
// them, as the web view library runs the program's scripts through it), styles
// written in the page, pictures from files or the address itself, and nothing from the
// network, no frames, objects, forms or base address.
wxString PagePolicy(const wxString& nonce);

// `page` with the policy in a META element first in the document, before anything of the
// page's (after only a byte order mark and a doctype that lead the page), so that no markup
// of the page can swallow it or come before it; and `nonce` on each of its SCRIPT elements
// written bare ("<SCRIPT>") whose text, as the web engine reads the page, is one of
// `ownScripts` (the program's own, as it wrote them); any other script stays without it and
// does not run. `firstScript`, when given, runs right after the policy, before anything of the
// page's.
wxString WithPagePolicy(const wxString& page, const wxString& nonce,
                        const std::vector<wxString>& ownScripts, const wxString& firstScript = {});

// The calls of window.external the program's own links make (a design page's paragraphs, a
// register's rows and captions).
extern const char* const kPageLinkCalls[4];

// The attribute that marks the program's own elements of a page (its links, the row of a
// register table that stands for the rows still to come). A page's script acts on an element
// only when the mark holds the page's nonce; no id, class or handler the page holds counts.
inline constexpr const char* kOwnMark = "data-varek-own";

// The mark as the renderer writes it into an element's tag (a blank first): its value is a key
// of this run of the program, made at random, which no template, record or file can know.
const wxString& OwnMark();

// `html` with each mark the renderer wrote (OwnMark) holding `nonce` instead of the run's key:
// the marks of the page loaded with `nonce`. A mark of any other value stays as it is, and
// matches no page's nonce; every other byte of the text stays as it was.
wxString StampOwnMarks(wxString html, const wxString& nonce);

// Script that takes the document's own calls before any markup of the page is there, for the
// program's scripts that run at its start: `docCall(name)` is the document's method `name`
// bound to it, `docPart(name)` the getter of its part `name` ("body", "styleSheets"), and
// `Doc` the document's prototype. A name in the page's markup ("<img name=body>",
// "<img name=getElementById>") shadows none of them.
wxString DocumentCallsScript();

// The text of the script the design page writes for its selection.
wxString DesignPageScriptText();

} // namespace varek
