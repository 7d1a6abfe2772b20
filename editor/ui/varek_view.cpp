/*
 * Shows a template document in an embedded web page and carries the user's edits back into the
 * document. LoadEditor renders a whole page and hands it to the web view under pageUrl; OnLoaded
 * then counts the load and, in mode 2, keeps the body in loadedBody for IsPageDirty to compare
 * with. RestartEditor goes through a blank page first, with pageLoaded at 0 until that page is in.
 * Rendering and commands call GetDocument beforehand, because it sets the shared g_CurrentDoc.
 * Ribbon tab, zoom and look come from the view host.
 */
#include "editor/ui/varek_view.h"

#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include "core/globals.h"
#include "core/work_folders.h"
#include "editor/ui/page_renderer.h"
#include "editor/ui/view_host.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "render/print_preview.h"
#include "render/ui/page_setup_dialog.h"
#include "render/ui/print_preview_window.h"

namespace varek {

CVarekView* g_ActiveView = nullptr;

namespace {

ViewHost g_defaultViewHost;
ViewHost* g_viewHost = &g_defaultViewHost;

int FindNoCaseFrom(const wxString& upperText, const wxString& needle, size_t from = 0)
{
    // The comparison is exact, so the text and the needle must both be in upper case already.
    size_t at = upperText.find(needle, from);
    return at == wxString::npos ? wxNOT_FOUND : static_cast<int>(at);
}

// Each view gets a page name of its own, so that the URL names exactly one view's page.
int NextPageNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

void SetViewHost(ViewHost* host)
{
    // Null puts the default host back. The pointer is not owned, so a host set here must stay
    // alive until it is replaced.
    g_viewHost = host ? host : &g_defaultViewHost;
}

ViewHost& GetViewHost()
{
    return *g_viewHost;
}

wxString BodyOfPage(const wxString& html)
{
    // The upper-case copy serves to find positions, which are then applied to the original text.
    // When the opening tag ends at 19 and the closing tag starts at 22, start becomes 20 and
    // Mid(20, 2) gives the body.
    wxString upper = html.Upper();
    int open = FindNoCaseFrom(upper, "<BODY");
    if (open == wxNOT_FOUND) {
        return html;
    }
    size_t start = upper.find('>', static_cast<size_t>(open));
    if (start == wxString::npos) {
        return html;
    }
    ++start;
    // Searched from the end, so the last closing tag counts; without one after the opening tag the
    // body runs to the end of the text.
    size_t end = upper.rfind("</BODY");
    if (end == wxString::npos || end < start) {
        end = html.length();
    }
    return html.Mid(start, end - start);
}

CVarekView::CVarekView(wxWindow* parent, CVarekDoc& doc)
    : wxPanel(parent, wxID_ANY), doc(doc), renderer(MakePageRenderer(doc))
{
    int tab = GetViewHost().GetSelectedRibbonTab();
    viewMode = tab >= 0 && tab <= 2 ? tab : 0;

    // The document's own folder comes first, then the work folder, then the system's temporary
    // folder. The page name is appended directly, hence the slash added to the last one.
    wxString folder = FolderOfPath(doc.GetPathName());
    if (folder.empty() || !FolderExists(folder)) {
        folder = !g_WorkFolders.tempFolder.empty() && FolderExists(g_WorkFolders.tempFolder)
                     ? g_WorkFolders.tempFolder
                     : wxFileName::GetTempDir() + "/";
    }
    // No file is written under this name: LoadEditor passes the HTML as a string and this URL as
    // its base, and OnNavigating and OnLoaded recognise the view's page by it.
    pageUrl = wxFileName::FileNameToURL(
        wxFileName(folder + wxString::Format("varek-page-%d.html", NextPageNumber())));

    webView = wxWebView::New(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxWebViewBackendWebKit);
    // The web view can be null when the backend is not available; the methods that use it check
    // for that.
    if (webView != nullptr) {
        webView->EnableContextMenu(false);
        wxString script = GetViewHost().GetExternalScript();
        if (!script.empty()) {
            webView->AddScriptMessageHandler(kScriptHandlerName);
            webView->AddUserScript(script);
        }
        webView->Bind(wxEVT_WEBVIEW_NAVIGATING, &CVarekView::OnNavigating, this);
        webView->Bind(wxEVT_WEBVIEW_LOADED, &CVarekView::OnLoaded, this);
        webView->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &CVarekView::OnScriptMessage, this);
        webView->Bind(wxEVT_WEBVIEW_NEWWINDOW, &CVarekView::OnNewWindow, this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(webView, 1, wxEXPAND);
        SetSizer(sizer);
    }
    doc.SetView(this);
}

CVarekView::~CVarekView()
{
    if (g_ActiveView == this) {
        g_ActiveView = nullptr;
    }
    // The view holds the document by reference and writes to it here, so the document must outlive
    // the view.
    doc.SetView(nullptr);
}

CVarekDoc* CVarekView::GetDocument()
{
    g_CurrentDoc = &doc;
    return &doc;
}

void CVarekView::OnInitialUpdate()
{
    GetDocument();
    // A body already stored in the document counts as kept edits, so CommitEditedHtml will not
    // clear it when nothing was modified.
    if (!doc.body.templateText.format.body.empty()) {
        editsKept = 1;
    }
    int tab = GetViewHost().GetSelectedRibbonTab();
    if (tab >= 0 && tab <= 2) {
        doc.viewMode = tab;
        viewMode = tab;
    }
    // A template linked to no register has no register table to number from: asking the
    // register database for a table without a name would only bring up an error box.
    if (!doc.body.pageSetup.format.caption.empty()) {
        doc.ComputeNextDocumentNumber();
    }
    SetZoom(GetViewHost().GetZoom());
    pageLoaded = 1;
    LoadEditor(viewMode);
}

void CVarekView::OnActivateView()
{
    g_ActiveView = this;
    GetDocument();
    GetViewHost().OnViewActivated(*this);
    // Skipped before the first load and while RestartEditor waits for its blank page, since a load
    // is then still to come.
    if (pageLoaded == 1 && loadCount > 0 &&
        renderer->GetRenderedLook() != GetViewHost().GetApplicationLook()) {
        LoadEditor(viewMode);
    }
}

void CVarekView::LoadEditor(int mode)
{
    GetDocument();
    if (webView == nullptr) {
        return;
    }
    // The look must be set before rendering; OnActivateView later compares the rendered look with
    // the host's.
    renderer->SetApplicationLook(GetViewHost().GetApplicationLook());
    wxString html;
    if (mode == 2) {
        html = renderer->RenderDocumentPage();
        webView->SetEditable(true);
    } else {
        html = renderer->RenderDesignPage(0);
        webView->SetEditable(false);
    }
    // The old page's body must not serve as the baseline for the new one. OnLoaded fills it again
    // by looking at viewMode, not at the mode given here, so a caller should keep the two alike.
    loadedBody.clear();
    webView->SetPage(html, pageUrl);
}

void CVarekView::RefreshEditorContent(int documentMode)
{
    GetDocument();
    if (webView == nullptr || loadCount == 0) {
        return;
    }
    wxString hasBody;
    // Asks the page for its body first, so that a page without one is reported before anything is
    // rendered.
    if (!RunScript("document.body ? 'yes' : 'no'", &hasBody) || hasBody != "yes") {
        ShowMessage("Text obtaining failed", MessageKind::Error);
        return;
    }
    renderer->SetApplicationLook(GetViewHost().GetApplicationLook());
    wxString body = BodyOfPage(renderer->RenderDesignPage(documentMode));
    wxString done;
    // Replacing just the body leaves the page's head in place and causes no new load. The closing
    // 'ok' is the script's result and tells a finished replacement from one that broke off.
    if (!RunScript("document.ondragstart = null; document.body.innerHTML = " +
                       JsStringLiteral(body) + "; 'ok'",
                   &done) ||
        done != "ok") {
        ShowMessage("Text changing failed.", MessageKind::Error);
    }
}

void CVarekView::RestartEditor()
{
    if (webView == nullptr) {
        return;
    }
    // Must be 0 before the blank page loads: OnLoaded takes about:blank at 0 as the signal to load
    // the real page.
    pageLoaded = 0;
    webView->LoadURL("about:blank");
}

void CVarekView::CommitEditedHtml()
{
    GetDocument();
    if (doc.templateType != 0) {
        if (doc.IsModified()) {
            doc.body.templateText.format.body = GetEditorPageHtml();
            doc.modified = 1;
            doc.SetModifiedFlag(true);
            editsKept = 1;
        } else if (editsKept == 0) {
            // Nothing modified and no edits kept before: the stored body is emptied rather than
            // filled with the unedited page.
            doc.body.templateText.format.body.clear();
            doc.SetModifiedFlag(false);
        }
    } else {
        doc.StoreTextInRegisterIfModified();
    }
    GetViewHost().SetDirectAccess(GetViewHost().GetSelectedRibbonTab() == 1 ? 1 : 0);
}

bool CVarekView::RunScript(const wxString& script, wxString* result) const
{
    if (webView == nullptr) {
        return false;
    }
    return webView->RunScript(script, result);
}

bool CVarekView::IsPageDirty() const
{
    if (viewMode != 2) {
        return false;
    }
    wxString body;
    // A page that cannot be asked counts as changed, so edits are not taken for absent.
    if (!RunScript("document.body ? document.body.innerHTML : ''", &body)) {
        return true;
    }
    return body != loadedBody;
}

wxString CVarekView::GetEditorBodyHtml() const
{
    wxString body;
    if (!RunScript("document.ondragstart = null; document.body ? document.body.innerHTML : ''",
                   &body)) {
        return {};
    }
    return body;
}

wxString CVarekView::GetEditorPageHtml() const
{
    double width = 0;
    int left = 0;
    int right = 0;
    if (doc.body.pageSetup.GetCount() > 0) {
        const CPun& page = doc.body.pageSetup.GetAt(0)->format;
        width = page.width;
        left = page.leftMargin;
        right = page.alignment;
    }
    // A page 210 wide with 20 on the left and 15 on the right gives 175, written as
    // 'width:175.000000mm;'. Without a page set-up the width is 0.
    auto contentWidth = static_cast<float>(width - (right + left));
    wxString body = GetEditorBodyHtml();
    wxString upper = body.Upper();
    int div = FindNoCaseFrom(upper, "<DIV");
    // Cuts off whatever stands before the first DIV and, if present, the matching table ending.
    // The same table is put round the text again below, so repeated commits do not nest one table
    // in another.
    if (div != wxNOT_FOUND) {
        body = body.Mid(static_cast<size_t>(div));
        // WebKit writes the tags in lower case; compare without regard to case.
        const wxString ending = "</TD></TR></TBODY></TABLE>";
        if (body.Upper().EndsWith(ending)) {
            body.RemoveLast(ending.length());
        }
    }
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
           "<HTML><HEAD><META http-equiv=Content-Type content=\"text/html; charset=utf-8\">"
           "<STYLE type=\"text/css\"> BODY {background-color: #FFFFFF;} </STYLE></HEAD>\r\n\r\n"
           "<BODY><TABLE BORDER=0 CELLPADDING=2 CELLSPACING=0 STYLE=" +
           wxString::Format("'width:%fmm;'", static_cast<double>(contentWidth)) +
           "><TBODY><TR><TD>" + body + "</TD></TR></TBODY></TABLE></BODY></HTML>";
}

void CVarekView::SetZoom(int percent)
{
    if (webView != nullptr) {
        webView->SetZoomFactor(static_cast<float>(percent) / 100.0f);
    }
}

void CVarekView::OnZoomIn()
{
    int zoom = GetViewHost().GetZoom();
    // Steps by one percent and stops at 200; OnZoomOut stops at 50 in the same way.
    if (zoom < 200) {
        ++zoom;
    }
    GetViewHost().SetZoom(zoom);
    SetZoom(zoom);
}

void CVarekView::OnZoomOut()
{
    int zoom = GetViewHost().GetZoom();
    if (zoom > 50) {
        --zoom;
    }
    GetViewHost().SetZoom(zoom);
    SetZoom(zoom);
}

void CVarekView::OnZoomNormal()
{
    SetZoom(100);
    GetViewHost().SetZoom(100);
}

bool CVarekView::NewPageSetup()
{
    GetDocument();
    CNewPageSetup dialog(this, doc);
    if (dialog.ShowModal() != wxID_OK || !dialog.IsChanged()) {
        return false;
    }
    LoadEditor(viewMode);
    return true;
}

void CVarekView::OnPrintPreview()
{
    GetDocument();
    // The callback uses this view's renderer, so the view must exist whenever the preview calls
    // it.
    ShowPrintPreview(this, doc, [this] { return renderer->RenderPrintDocument(); });
}

void CVarekView::OnExternalCall(int method, const std::vector<std::int32_t>& args)
{
    GetDocument();
    if (externalCallHook) {
        externalCallHook(*this, method, args);
    }
}

void CVarekView::OnNavigating(wxWebViewEvent& event)
{
    wxString url = event.GetURL();
    // The part after '#' is ignored, so links within the page work; about:blank must pass for
    // RestartEditor.
    if (url == "about:blank" || url.BeforeFirst('#') == pageUrl) {
        return;
    }
    // Only the program's own pages are shown: they alone get window.external.
    ++refusedNavigations;
    event.Veto();
}

void CVarekView::OnLoaded(wxWebViewEvent& event)
{
    wxString url = event.GetURL();
    if (pageLoaded == 0) {
        if (url == "about:blank") {
            pageLoaded = 1;
            LoadEditor(viewMode);
        }
        return;
    }
    // Loads of other addresses neither count nor touch the baseline.
    if (url.BeforeFirst('#') != pageUrl) {
        return;
    }
    ++loadCount;
    if (viewMode == 2) {
        // Read back from the page with the same script as IsPageDirty, because the browser's own
        // writing of the HTML can differ from the rendered text.
        RunScript("document.body ? document.body.innerHTML : ''", &loadedBody);
    }
}

void CVarekView::OnScriptMessage(wxWebViewEvent& event)
{
    // Run after the page's script has returned, never inside it.
    wxString message = event.GetString();
    CallAfter([this, message] { GetViewHost().OnExternalMessage(*this, message); });
}

void CVarekView::OnNewWindow(wxWebViewEvent& event)
{
    ++refusedNavigations;
    event.Skip(false);
}

} // namespace varek
