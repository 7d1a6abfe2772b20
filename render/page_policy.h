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

// `page` with the policy in a META element at the start of its head (made where the page has
// none), and `nonce` on each of its SCRIPT elements whose text is one of `ownScripts` (the
// program's own, as it wrote them); any other script stays without it and does not run.
// `firstScript`, when given, runs right after the policy, before anything of the page's.
wxString WithPagePolicy(const wxString& page, const wxString& nonce,
                        const std::vector<wxString>& ownScripts, const wxString& firstScript = {});

// The calls of window.external the program's own links make (a design page's paragraphs, a
// register's rows and captions), and the attribute that marks such a link with its page's
// nonce.
extern const char* const kPageLinkCalls[4];
inline constexpr const char* kOwnLinkMark = "data-varek-call";

// `page` with each element whose onclick the program's links write (a call of one of
// kPageLinkCalls with whole numbers) marked with `nonce`: the page's script answers a click
// on those only. Every other text of the page stays as it was.
wxString MarkPageLinks(const wxString& page, const wxString& nonce);

// Script that takes the document's own calls before any markup of the page is there, for the
// program's scripts that run at its start: `docCall(name)` is the document's method `name`
// bound to it, `docPart(name)` the getter of its part `name` ("body", "styleSheets"), and
// `Doc` the document's prototype. A name in the page's markup ("<img name=body>",
// "<img name=getElementById>") shadows none of them.
wxString DocumentCallsScript();

// The text of the script the design page writes for its selection.
wxString DesignPageScriptText();

} // namespace varek
