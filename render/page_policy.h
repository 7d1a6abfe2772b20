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
wxString WithPagePolicy(const wxString& page, const wxString& nonce,
                        const std::vector<wxString>& ownScripts);

// The text of the script the design page writes for its selection.
wxString DesignPageScriptText();

} // namespace varek
