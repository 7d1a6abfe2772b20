// The page HTML read back from the editor and the stored register bodies, on any text: the
// body of a page, the edited page built around a body, the page adapted for the web view, a
// stored body made into a page, and the page with the policy the view puts first. No crash, no
// hang; the body of a page is a part of it; the policy stands before all of the page but a
// doctype that leads it, and the page is whole after it. The first byte chooses the page's
// width and margins and the view mode.
#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "editor/edited_page.h"
#include "fuzz/fuzz_support.h"
#include "render/document_renderer.h"
#include "render/page_adapt.h"
#include "render/page_policy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    const wxString html =
        varek::fuzz::Text(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const wxString body = varek::BodyOfPage(html);
    if (html.find(body) == wxString::npos) {
        varek::fuzz::Fail("the body of a page is not a part of it");
    }
    varek::TemplateTree pageSetup;
    if (choice & 1) {
        varek::PageGeometry geometry;
        geometry.width = (choice >> 1) * 7.5 - 300;
        geometry.margins.left = static_cast<std::int16_t>(choice * 3);
        geometry.margins.right = static_cast<std::int16_t>(-choice);
        varek::PageItemEdit(pageSetup.parts.AddNew()->format).SetGeometry(geometry);
    }
    const wxString page = varek::BuildEditedPageHtml(pageSetup, body);
    if (varek::BodyOfPage(page).empty()) {
        varek::fuzz::Fail("an edited page has no body");
    }
    varek::AdaptPageForWebView(html);
    varek::AdaptPageForWebView(page);
    {
        const wxString shown = varek::WithPagePolicy(html, "0123", {"own()"}, "first()");
        const wxString meta = "<META http-equiv=\"Content-Security-Policy\"";
        const size_t at = shown.find(meta);
        if (at == wxString::npos || shown.Left(at) != html.Left(at) ||
            html.Left(at).Freq('<') > 1) {
            varek::fuzz::Fail("the policy does not stand first");
        }
        const wxString policy = "<META http-equiv=\"Content-Security-Policy\" content=\"" +
                                varek::PagePolicy("0123") +
                                "\"><SCRIPT nonce=\"0123\">first()</SCRIPT>";
        wxString rest = shown.Mid(at);
        wxString whole = html.Mid(at);
        if (!rest.StartsWith(policy, &rest)) {
            varek::fuzz::Fail("the policy is not whole");
        }
        rest.Replace(" nonce=\"0123\"", "");
        whole.Replace(" nonce=\"0123\"", "");
        if (rest != whole) {
            varek::fuzz::Fail("the page is not whole after its policy");
        }
    }
    static varek::TemplateDocument* doc = new varek::TemplateDocument;
    static varek::DocumentRenderer* renderer = new varek::DocumentRenderer(*doc);
    renderer->BuildPageFromStoredHtml(html, (choice >> 4) % 3 == 0 ? varek::PageKind::Design
                                                                   : varek::PageKind::Document);
    return 0;
}
