#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/panel.h>

#include "core/varek_doc.h"

class wxWebView;
class wxWebViewEvent;

namespace varek {

class PageRenderer;

// The editing view of one template document: a web view (WebKit) showing the page for the
// view mode, 0 Home and 1 Design the design page, 2 Edit the finished document editable in
// place. Pages reach the program through window.external (the view host's script and
// handler); the view refuses navigation to any page but its own.
class CVarekView : public wxPanel, public DocumentView {
public:
    // The script message handler that window.external posts to.
    static constexpr const char* kScriptHandlerName = "varek";

    CVarekView(wxWindow* parent, CVarekDoc& doc);
    ~CVarekView() override;

    // Stores the document in g_CurrentDoc and returns it.
    CVarekDoc* GetDocument();

    // Takes the view mode from the ribbon and loads the page.
    void OnInitialUpdate();
    // Makes this the active view (g_ActiveView, g_CurrentDoc); reloads a page rendered with
    // another look than the frame's.
    void OnActivateView();

    // Loads the whole page for `mode`.
    void LoadEditor(int mode);
    // Renders the document again and replaces the body of the shown page.
    void RefreshEditorContent(int documentMode);
    // Blanks the page; the page for the view mode is loaded when that load completes.
    void RestartEditor();
    // Takes the user's edits of the finished document when the Edit tab is left.
    void CommitEditedHtml();

    // --- DocumentView
    bool IsPageDirty() const override;
    wxString GetEditorPageHtml() const override;
    wxString GetEditorBodyHtml() const override;

    // --- zoom (percent, 50..200, kept by the main frame)
    void SetZoom(int percent);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomNormal();

    // The Page Setup dialog on the document; true when the page set-up changed (the page is
    // rendered again).
    bool NewPageSetup();
    // The print preview of the finished document, in a window of its own.
    void OnPrintPreview();

    // A call a page made through window.external, its arguments checked by the program.
    void OnExternalCall(int method, const std::vector<std::int32_t>& args);
    // Run for every call (tests, and the page callbacks until they are methods of their own).
    std::function<void(CVarekView&, int method, const std::vector<std::int32_t>& args)>
        externalCallHook;

    int viewMode = 0;

    wxWebView* GetWebView() const { return webView; }
    const wxString& GetPageUrl() const { return pageUrl; }
    // Counts of completed page loads and of refused navigations (for waiting and checking).
    int GetLoadCount() const { return loadCount; }
    int GetRefusedNavigationCount() const { return refusedNavigations; }
    // Runs a script in the page; false when the page cannot run it.
    bool RunScript(const wxString& script, wxString* result = nullptr) const;

private:
    void OnNavigating(wxWebViewEvent& event);
    void OnLoaded(wxWebViewEvent& event);
    void OnScriptMessage(wxWebViewEvent& event);
    void OnNewWindow(wxWebViewEvent& event);

    CVarekDoc& doc;
    std::unique_ptr<PageRenderer> renderer;
    wxWebView* webView = nullptr;
    wxString pageUrl;
    int pageLoaded = 1;
    int editsKept = 0;
    int loadCount = 0;
    int refusedNavigations = 0;
    // The body as loaded in Edit mode, to tell whether the user changed it.
    wxString loadedBody;
};

// The view that receives window.external calls and the commands (null when none).
extern CVarekView* g_ActiveView;

// The inner HTML of the <body> of a whole page (case and attributes of the tag do not
// matter); the whole text when it has no body tag.
wxString BodyOfPage(const wxString& html);

} // namespace varek
