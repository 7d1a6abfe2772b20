// The content security policy of the program's pages and the nonce of their own scripts.
#include "render/page_policy.h"

#include <algorithm>
#include <random>

#include "core/html_tags.h"
#include "core/html_text.h"

namespace varek {

wxString NewPageNonce()
{
    std::random_device random;
    wxString nonce;
    for (int i = 0; i < 4; ++i) {
        nonce += wxString::Format("%08x", static_cast<unsigned>(random()));
    }
    return nonce;
}

wxString PagePolicy(const wxString& nonce)
{
    // The web view library runs the program's scripts through eval: eval stays, for scripts that
    // run, and no other runs.
    return "default-src 'none'; script-src 'nonce-" + nonce +
           "' 'unsafe-eval'; style-src 'unsafe-inline'; img-src file: data:; font-src 'none'; "
           "connect-src 'none'; media-src 'none'; object-src 'none'; frame-src 'none'; "
           "child-src 'none'; worker-src 'none'; manifest-src 'none'; base-uri 'none'; "
           "form-action 'none'";
}

namespace {

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Where the policy goes: first in the document, before anything of the page's markup or text,
// but after a byte order mark and a doctype that come first (the doctype decides the page's
// mode only there). A doctype ends at its first '>', as the engine reads it; one the page never
// ends is no place to stand after.
size_t PolicyPlace(const wxString& page)
{
    size_t at = !page.empty() && page[0] == wxUniChar(0xFEFF) ? 1 : 0;
    size_t doctype = at;
    while (doctype < page.length() && IsBlank(page[doctype])) {
        ++doctype;
    }
    if (FindNoCase(page.Mid(doctype, 9), "<!doctype") == 0) {
        const size_t end = page.find('>', doctype);
        if (end != wxString::npos) {
            at = end + 1;
        }
    }
    return at;
}

} // namespace

wxString WithPagePolicy(const wxString& page, const wxString& nonce,
                        const std::vector<wxString>& ownScripts, const wxString& firstScript)
{
    wxString policy =
        "<META http-equiv=\"Content-Security-Policy\" content=\"" + PagePolicy(nonce) + "\">";
    if (!firstScript.empty()) {
        policy += "<SCRIPT nonce=\"" + nonce + "\">" + firstScript + "</SCRIPT>";
    }
    wxString out;
    out.reserve(page.length() + policy.length() + 64);
    // The policy binds from where it stands: before anything of the page's. The engine puts it
    // in the head it makes for it, and the page's own HTML and HEAD tags then add nothing.
    const size_t place = PolicyPlace(page);
    out.append(page, 0, place);
    out += policy;
    // The program's scripts: SCRIPT elements written bare ("<SCRIPT>", no address, no type)
    // whose text, as the engine reads it, is one of the program's. Past an SVG or MathML
    // element, whose scripts the engine reads otherwise, none is taken.
    size_t pos = place;
    HtmlTagReader reader(page, place);
    HtmlTag tag;
    while (reader.Next(tag)) {
        if (!tag.closing && (tag.name == "svg" || tag.name == "math")) {
            break;
        }
        if (tag.closing || tag.name != "script" || tag.end - tag.start != 8) {
            continue;
        }
        const wxString text = page.Mid(tag.end, reader.TextEnd() - tag.end);
        if (std::find(ownScripts.begin(), ownScripts.end(), text) == ownScripts.end()) {
            continue;
        }
        out.append(page, pos, tag.end - 1 - pos);
        out += " nonce=\"" + nonce + "\">";
        pos = tag.end;
    }
    out.append(page, pos, wxString::npos);
    return out;
}

wxString DocumentCallsScript()
{
    return "var Doc = Document.prototype;\n"
           "function docCall(name) {\n"
           "  var f = Doc[name];\n"
           "  return function () { return f.apply(document, arguments); };\n"
           "}\n"
           "function docPart(name) {\n"
           "  var get = Object.getOwnPropertyDescriptor(Doc, name).get;\n"
           "  return function () { return get.call(document); };\n"
           "}\n";
}

const char* const kPageLinkCalls[4] = {"Bing", "Direc", "CardKontr", "Stolbzy"};

const wxString& OwnMark()
{
    // In single quotes: the interpreter takes double quotes out of what its commands print (a
    // register's table).
    static const wxString mark = wxString(" ") + kOwnMark + "='" + NewPageNonce() + "'";
    return mark;
}

wxString StampOwnMarks(wxString html, const wxString& nonce)
{
    const wxString& mark = OwnMark();
    // The key stands between the attribute's quotes.
    const size_t keyAt = mark.find('\'') + 1;
    const size_t keyLength = mark.length() - keyAt - 1;
    for (size_t at = html.find(mark); at != wxString::npos;
         at = html.find(mark, at + keyAt + nonce.length() + 1)) {
        // A nonce as long as the key is put where the key was: the rows of a large register
        // are stamped without a copy.
        html.replace(at + keyAt, keyLength, nonce);
    }
    return html;
}

} // namespace varek
