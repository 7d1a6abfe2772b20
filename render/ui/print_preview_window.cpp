// The print preview window: its web view loaded, its page script's calls answered, printing
// and page setup from its toolbar.
#include "render/ui/print_preview_window.h"

#include <utility>

#include <wx/accel.h>
#include <wx/infobar.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include "core/html_text.h"
#include "core/program_dialogs.h"
#include "core/program_settings.h"
#include "core/template_document.h"
#include "core/ui/open_dialogs.h"
#include "core/ui/window_placement.h"
#include "core/work_folders.h"
#include "language/template_interpreter.h"
#include "render/document_renderer.h"
#include "render/page_policy.h"
#include "render/ui/page_setup_dialog.h"

namespace varek {

const char* const PrintPreviewWindow::kHandlerName = "varekpreview";

PrintPreviewWindow::PrintPreviewWindow(wxWindow* parent, std::unique_ptr<PrintPreviewHost> h,
                                       const PrintPreviewPage& page)
    // It belongs to the window it previews: it stays above it.
    : wxFrame(parent, wxID_ANY, "Print Preview", wxDefaultPosition, wxSize(900, 700),
              wxDEFAULT_FRAME_STYLE | (parent != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0)),
      host(std::move(h))
{
    PlaceOverParent(*this, parent, wxSize(900, 700));
    webView = wxWebView::New(this, wxID_ANY);
    staleBar = new wxInfoBar(this);
    staleBar->AddButton(wxID_REFRESH, "Preview Again");
    staleBar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const Work work(*this);
        LoadDocument(host->ReopenHTML());
        ResetParameters();
    });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(staleBar, 0, wxEXPAND);
    sizer->Add(webView, 1, wxEXPAND);
    SetSizer(sizer);
    webView->AddScriptMessageHandler(kHandlerName);
    webView->AddUserScript(BuildPreviewBridgeScript(kHandlerName));
    webView->EnableContextMenu(false);
    webView->Bind(wxEVT_WEBVIEW_LOADED, &PrintPreviewWindow::OnLoaded, this);
    webView->Bind(wxEVT_WEBVIEW_NAVIGATING, &PrintPreviewWindow::OnNavigating, this);
    webView->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &PrintPreviewWindow::OnScriptMessage,
                  this);
    printAction = [this] { webView->Print(); };
    // Escape closes the preview as it closes a dialog.
    wxAcceleratorEntry escape(wxACCEL_NORMAL, WXK_ESCAPE, wxID_CLOSE);
    SetAcceleratorTable(wxAcceleratorTable(1, &escape));
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    // Back from the document's window, where it may have changed.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive() && loaded) {
            CallAfter(&PrintPreviewWindow::UpdateStaleNotice);
        }
    });
    baseUrl = "file://" + page.GetFilePath();
    // The engine takes the page and its scripts as C strings of UTF-8. The page runs its own
    // script only, and loads nothing from the network.
    wxString copy;
    webView->SetPage(
        WithPagePolicy(Writable(page.GetText(), copy), NewPageNonce(), {page.ScriptText()}),
        baseUrl);
}

PrintPreviewWindow::~PrintPreviewWindow()
{
    if (webView) {
        webView->RemoveScriptMessageHandler(kHandlerName);
    }
}

PrintPreviewWindow::Work::~Work()
{
    if (--window.workDepth == 0 && window.closing) {
        window.wxFrame::Destroy();
    }
}

bool PrintPreviewWindow::Destroy()
{
    // A script of the window waiting for its result runs the events, and with them the
    // deletion of windows destroyed: the window must not go under its own work.
    closing = true;
    if (workDepth > 0) {
        Hide();
        return true;
    }
    return wxFrame::Destroy();
}

wxString PrintPreviewWindow::RunPageScript(const wxString& script)
{
    wxString result;
    if (closing) {
        return result;
    }
    ++scriptDepth;
    wxString copy;
    const bool ok = webView->RunScript(Writable(script, copy), &result);
    --scriptDepth;
    if (scriptDepth == 0 && !pendingCalls.empty()) {
        CallAfter(&PrintPreviewWindow::ProcessPendingCalls);
    }
    return ok ? result : wxString();
}

void PrintPreviewWindow::OnLoaded(wxWebViewEvent&)
{
    const Work work(*this);
    if (loaded) {
        return;
    }
    loaded = true;
    ResetParameters();
    LoadDocument(host->ReopenHTML());
}

void PrintPreviewWindow::OnNavigating(wxWebViewEvent& event)
{
    // The preview shows its own page only: links in the document lead nowhere.
    const wxString url = event.GetURL();
    if (loaded && url != baseUrl && !url.StartsWith("about:")) {
        event.Veto();
    }
}

void PrintPreviewWindow::OnScriptMessage(wxWebViewEvent& event)
{
    pendingCalls.push_back(event.GetString());
    CallAfter(&PrintPreviewWindow::ProcessPendingCalls);
}

void PrintPreviewWindow::ProcessPendingCalls()
{
    const Work work(*this);
    while (scriptDepth == 0 && !pendingCalls.empty()) {
        const wxString message = pendingCalls.front();
        pendingCalls.erase(pendingCalls.begin());
        HandleCall(message);
    }
}

void PrintPreviewWindow::LoadDocument(const wxString& html)
{
    layoutAsked = true;
    RunPageScript("LoadDocument(" + JsStringLiteral(html) + "); 0");
    UpdateStaleNotice();
}

void PrintPreviewWindow::UpdateStaleNotice()
{
    const wxString notice = host->StaleNotice();
    if (notice == staleNotice) {
        return;
    }
    staleNotice = notice;
    if (notice.empty()) {
        staleBar->Dismiss();
    } else {
        staleBar->ShowMessage(notice, wxICON_WARNING);
    }
    Layout();
}

void PrintPreviewWindow::ResetParameters()
{
    wxString params;
    // The page takes the measures as one list in PageParam order.
    constexpr int kFirst = static_cast<int>(PageParam::Width);
    for (int n = kFirst; n <= static_cast<int>(PageParam::PrintableHeight); ++n) {
        params << (n > kFirst ? "," : "") << JsStringLiteral(host->GetPageParam(n));
    }
    RunPageScript("SetPageParams([" + params + "]); 0");
    for (int i = 1; i <= pageTotal && !closing; ++i) {
        RunPageScript(wxString::Format("SetHeaderAndFooterOfPage(%d, ", i) +
                      JsStringLiteral(host->GetMyHeader(i)) + ", " +
                      JsStringLiteral(host->GetMyFooter(i)) + "); 0");
    }
    RunPageScript("AddPageTotalToPages(); 0");
}

void PrintPreviewWindow::TakeBackKeyboard()
{
    // The dialogs the page opens belong to the document's window, which the desktop activates
    // when they close: the preview takes the keyboard back, so that Escape still closes it.
    if (IsShown()) {
        Raise();
        webView->SetFocus();
    }
}

int PrintPreviewWindow::CountLaidOutPages()
{
    long pages = 0;
    return RunPageScript("PageCount()").ToLong(&pages) && pages > 0 && pages <= 100000
               ? static_cast<int>(pages)
               : 0;
}

void PrintPreviewWindow::HandleCall(const wxString& message)
{
    const Work work(*this);
    PreviewCall call;
    if (closing || !ParsePreviewCall(message, call)) {
        return;
    }
    if (call.name == "PagesReady") {
        // Only the answer to a layout the window asked for, and only the pages the layout
        // made: the number the call brings is the page's word, not the pages it holds.
        if (!std::exchange(layoutAsked, false)) {
            return;
        }
        pageTotal = CountLaidOutPages();
        ResetParameters();
    } else if (call.name == "NewPrintMy" && !IsAnyDialogOpen()) {
        // The desktop's print dialog is no dialog of the program's: a second call while it is
        // up does nothing either.
        static bool printing = false;
        if (printing) {
            return;
        }
        printing = true;
        struct Done {
            ~Done() { printing = false; }
        } done;
        UpdateStaleNotice();
        host->NewPrintMy();
        if (printAction) {
            printAction();
        }
        TakeBackKeyboard();
    } else if (call.name == "NewPageSetup" && !IsAnyDialogOpen()) {
        if (host->NewPageSetup()) {
            LoadDocument(host->ReopenHTML());
        }
        ResetParameters();
        TakeBackKeyboard();
    } else if (call.name == "SetHeaderAndFooter" && !IsAnyDialogOpen()) {
        host->SetHeaderAndFooter();
        ResetParameters();
        TakeBackKeyboard();
    } else if (call.name == "ReopenHTML") {
        LoadDocument(host->ReopenHTML());
    } else if (call.name == "PutZoomNumber") {
        if (IsPreviewZoom(call.argument)) {
            host->PutZoomNumber(static_cast<int>(call.argument));
        }
    } else if (call.name == "ClosePreview") {
        Close();
    }
}

DocumentPreviewHost::DocumentPreviewHost(wxWindow* parent, TemplateDocument& document,
                                         std::function<wxString()> render,
                                         std::function<wxString(const wxString&, int)> expand)
    : dialogParent(parent), doc(document), renderPage(std::move(render)),
      expandPageText(std::move(expand))
{
}

wxString DocumentPreviewHost::GetPageParam(int n)
{
    return varek::GetPageParam(doc.body.pageSetup, n);
}

wxString DocumentPreviewHost::GetMyHeader(int page)
{
    const wxString div = BuildHeaderFooterDiv(doc.body.pageSetup, page, false);
    return expandPageText ? expandPageText(div, page) : div;
}

wxString DocumentPreviewHost::GetMyFooter(int page)
{
    const wxString div = BuildHeaderFooterDiv(doc.body.pageSetup, page, true);
    return expandPageText ? expandPageText(div, page) : div;
}

bool DocumentPreviewHost::NewPageSetup()
{
    PageSetupDialog dlg(dialogParent, doc);
    return dlg.ShowModal() == wxID_OK && dlg.IsChanged();
}

wxString DocumentPreviewHost::ReopenHTML()
{
    wxString html = renderPage ? renderPage() : wxString();
    takenFrom = html;
    justMade = true;
    return html;
}

wxString DocumentPreviewHost::StaleNotice()
{
    const bool fresh = std::exchange(justMade, false);
    if (doc.viewMode == ViewMode::Edit && doc.editedPageOutdated) {
        return "This is the page edited in the Edit tab. The document changed after it was "
               "edited (its template, answers, date, number or settings): what is printed does "
               "not show those changes.";
    }
    // The document as it is now, against the one laid out: in Edit the page on screen, read
    // again; else rendered again, so that any change of what it is made from shows.
    if (fresh) {
        return {};
    }
    if ((renderPage ? renderPage() : wxString()) != takenFrom) {
        return "The document changed after this preview was made: what is printed is the "
               "document as it was then.";
    }
    return {};
}

void DocumentPreviewHost::SetHeaderAndFooter()
{
    if (GetDialogs().Offers(ProgramDialog::HeaderFooter)) {
        GetDialogs().RunHeaderFooterDialog(doc, PlaceOver(dialogParent));
    }
}

void DocumentPreviewHost::PutZoomNumber(int zoom)
{
    ProgramSettings().SetDword("ZoomNumber", static_cast<std::uint32_t>(zoom));
}

PrintPreviewWindow* ShowPrintPreview(wxWindow* parent, TemplateDocument& doc,
                                     std::function<wxString()> renderPage,
                                     std::function<wxString(const wxString&, int)> expand)
{
    const PrintPreviewPage page(&doc.body.pageSetup, ReadPreviewZoom(), g_WorkFolders.tempFolder,
                                GetDialogs().Offers(ProgramDialog::HeaderFooter));
    if (!page.WriteTemplateFile()) {
        return nullptr;
    }
    if (!expand) {
        // The header and footer texts are template text: {page number} and the like.
        expand = [&doc](const wxString& text, int pageNumber) {
            DocumentRenderer renderer(doc);
            renderer.ExpandForPrint();
            TemplateInterpreter parser(&renderer);
            return parser.ExpandPageText(text, pageNumber);
        };
    }
    auto host = std::make_unique<DocumentPreviewHost>(parent, doc, std::move(renderPage),
                                                      std::move(expand));
    auto* window = new PrintPreviewWindow(parent, std::move(host), page);
    window->Show();
    return window;
}

} // namespace varek
