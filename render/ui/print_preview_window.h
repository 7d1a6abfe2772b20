// PrintPreviewWindow, the document in page boxes in a web view with its toolbar, and its host.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/frame.h>

#include "render/print_preview.h"
#include "render/print_preview_page.h"

class wxInfoBar;
class wxWebView;
class wxWebViewEvent;

namespace varek {

class TemplateDocument;

// The print preview: the document laid out in page boxes of its page size, each with its
// header and footer, in a web view, with the toolbar Print..., Page Setup, Header & Footer,
// zoom and Close Preview. Print... prints the pages through the web view's print dialog.
//
//     auto* w = new PrintPreviewWindow(parent, std::move(host), PrintPreviewPage(...));
//     w->Show();
//
// The window owns the host; it destroys itself when closed.
class PrintPreviewWindow : public wxFrame {
public:
    PrintPreviewWindow(wxWindow* parent, std::unique_ptr<PrintPreviewHost> host,
                       const PrintPreviewPage& page);
    ~PrintPreviewWindow() override;
    // Gone for the user at once; gone for good once the work under way (a call answered, a
    // page laid out) has ended, never under it. No new work starts meanwhile.
    bool Destroy() override;

    wxWebView* GetWebView() const { return webView; }
    // Pages laid out so far (0 until the document is in the page).
    int GetPageTotal() const { return pageTotal; }
    // Runs `script` in the page; its result, or "" when it fails.
    wxString RunPageScript(const wxString& script);
    // Handles a call of the page on window.external ("Name:argument").
    void HandleCall(const wxString& message);
    // What the bar above the pages says about the page printed not being the current
    // document; empty while it is not shown.
    const wxString& GetStaleNotice() const { return staleNotice; }

    // What Print... does after telling the host: the web view's print dialog. Tests put a
    // recorder here.
    std::function<void()> printAction;

    static const char* const kHandlerName;

private:
    void TakeBackKeyboard();
    void OnLoaded(wxWebViewEvent& event);
    void OnNavigating(wxWebViewEvent& event);
    void OnScriptMessage(wxWebViewEvent& event);
    void ProcessPendingCalls();
    void LoadDocument(const wxString& html);
    void ResetParameters();
    // The pages the page's script laid out, as it counts the ones it made.
    int CountLaidOutPages();

    // Work of the window under way (a call answered, a page loaded): the window destroyed
    // meanwhile (closed by the user) is hidden and stops the work, and goes when it ends.
    class Work {
    public:
        explicit Work(PrintPreviewWindow& w) : window(w) { ++window.workDepth; }
        ~Work();
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;

    private:
        PrintPreviewWindow& window;
    };
    // Shows or hides the bar that says the page printed is not the current document.
    void UpdateStaleNotice();

    std::unique_ptr<PrintPreviewHost> host;
    wxWebView* webView = nullptr;
    wxInfoBar* staleBar = nullptr;
    wxString staleNotice;
    wxString baseUrl;
    bool loaded = false;
    // Calls of the page wait while a script runs: running the script pumps events, and a
    // call handled inside it would run scripts of its own in the middle of another.
    std::vector<wxString> pendingCalls;
    int scriptDepth = 0;
    int pageTotal = 0;
    // A layout of the document was asked of the page, and its PagesReady has not come yet.
    bool layoutAsked = false;
    int workDepth = 0;
    bool closing = false;
};

// The preview host of an open document: page parameters and headers from its page set-up
// (the headers' template-language fields expanded by `expandPageText` when given), Page
// Setup through PageSetupDialog, the zoom kept in "ZoomNumber", the page from `renderPage`.
class DocumentPreviewHost : public PrintPreviewHost {
public:
    DocumentPreviewHost(
        wxWindow* dialogParent, TemplateDocument& doc, std::function<wxString()> renderPage,
        std::function<wxString(const wxString& text, int page)> expandPageText = {});

    wxString GetPageParam(int n) override;
    wxString GetMyHeader(int page) override;
    wxString GetMyFooter(int page) override;
    bool NewPageSetup() override;
    wxString ReopenHTML() override;
    void SetHeaderAndFooter() override;
    void PutZoomNumber(int zoom) override;
    // The Edit tab's edited page when it is outdated, or a document whose text, answers or
    // (in Edit) page changed after the page was taken.
    wxString StaleNotice() override;

private:
    wxWindow* dialogParent;
    TemplateDocument& doc;
    std::function<wxString()> renderPage;
    // The document the page last taken shows: the Edit page itself, else the document as
    // rendered then.
    wxString takenFrom;
    // The page was just made: it is the current document, with nothing to render again.
    bool justMade = false;
    std::function<wxString(const wxString&, int)> expandPageText;
};

// Opens the preview of `doc`: zoom from the settings, the page written to the temp folder
// ("tmplpr.htm"), the window shown. Returns the window, or null when the page could not be
// written (the user was told).
PrintPreviewWindow*
ShowPrintPreview(wxWindow* parent, TemplateDocument& doc, std::function<wxString()> renderPage,
                 std::function<wxString(const wxString&, int)> expandPageText = {});

} // namespace varek
