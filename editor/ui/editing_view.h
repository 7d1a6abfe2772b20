// EditingView, one template document in a web view showing the page of its view mode.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <wx/panel.h>
#include <wx/timer.h>

#include "core/template_document.h"
#include "editor/view_commands_base.h"
#include "editor/editor_commands.h"
#include "editor/editor_controller.h"
#include "editor/page_calls.h"
#include "registers/register_store.h"

class wxInfoBar;
class wxWebView;
class wxWebViewEvent;
class wxFindDialogEvent;
class wxFindReplaceDialog;
class wxFindReplaceData;

namespace varek {

class InterviewDialog;
class PageRenderer;
class WebProcessWatch;
class WebViewPage;

// The editing view of one template document: a web view (WebKit) showing the page for the
// view mode, 0 Home and 1 Design the design page, 2 Edit the finished document editable in
// place. Its decisions are the EditorController's (GetController); the view adds the web
// view, the dialogs of its commands and the page's calls. Pages reach the program through
// window.external (the editing host's script and handler); the view refuses navigation to any
// page but its own.
class EditingView : public wxPanel, public ViewCommands {
public:
    // The script message handler that window.external posts to.
    static constexpr const char* kScriptHandlerName = "varek";

    EditingView(wxWindow* parent, TemplateDocument& doc);
    ~EditingView() override;

    // Stores the document in g_CurrentDoc and returns it.
    TemplateDocument* GetDocument() { return controller->GetDocument(); }

    // Takes the view mode from the ribbon and starts loading the page (an empty page first;
    // the page for the view mode when that load completes).
    void OnInitialUpdate() { controller->OnInitialUpdate(); }
    // Makes this the active view (g_ActiveView, g_CurrentDoc); reloads a page rendered with
    // another look than the frame's.
    void OnActivateView();

    void LoadEditor(ViewMode mode) { controller->LoadEditor(mode); }
    void RefreshEditorContent(PageKind page) { controller->RefreshEditorContent(page); }
    void RestartEditor() { controller->RestartEditor(); }
    bool CommitEditedHtml() { return controller->CommitEditedHtml(); }
    bool IsPageDirty() const { return controller->IsPageDirty(); }
    wxString GetEditorPageHtml() const { return controller->GetEditorPageHtml(); }
    wxString GetEditorBodyHtml() const { return controller->GetEditorBodyHtml(); }

    void SetZoom(int percent) { controller->SetZoom(percent); }
    void OnZoomIn() override { controller->OnZoomIn(); }
    void OnZoomOut() override { controller->OnZoomOut(); }
    void OnZoomNormal() override { controller->OnZoomNormal(); }

    // The view's commands (editor/view_commands.h): the ribbon state of `id`, nothing when the
    // view does not handle it; and running it by its row (a spelling language by its item).
    std::optional<CommandUi> GetCommandUi(int id) const { return controller->GetCommandUi(id); }
    void RunCommand(int id);
    // A formatting command of the page (bold, alignments, clipboard, undo, select all).
    void OnFormatting(int command) override { controller->RunFormattingCommand(command); }
    // An option switch: flipped, written to the settings, the page drawn with it.
    void OnOptionSwitch(int command) override { controller->ToggleOption(command); }
    // The Spellcheck command: the spell-check dialog on the page's text, put back after it.
    void OnSpellCheck() override;
    // Find (799): the find dialog over the page.
    void OnFind() override;
    // Font... (32912): the font dialog, applied to the selection.
    void OnFontDialog() override;
    // Insert Image (32904): a picture file at the selection, Edit mode only.
    void OnInsertImage() override;
    // From List (114): an item of a text list at the selection, Edit mode only.
    void OnInsertFromList() override;
    void OnInsertFromDatabase() override;
    void OnInsertFromClauses() override;
    // Document Parts: the structure editor on the template text; OK renders the page again.
    void OnDocumentParts() override;
    // Interview: the template's interview from its first page (pages are defined first when
    // there are none); OK takes the answers and renders the page again (Edit mode: Reset).
    void OnInterview() override;
    // After an interview ended without OK: keeps the definition Define changed, with the
    // answers the template had before. False when Define changed nothing.
    bool KeepDefinition(const InterviewDialog& interview);
    // Variables (814): the variables picker; the page is rendered again after OK, and after
    // Cancel when the picker changed the document.
    void OnVariables() override;
    // Dialog: the interview from the page last shown, outside Edit mode.
    void OnDialog() override;
    // Dialog Editor: the dialog editor on a document template, the Field List on a register
    // template.
    void OnDialogEditor() override;
    // Date: the Date and Number dialog on a template with an interview, the Period dialog on
    // a register template.
    void OnDate() override;
    // Settings: the program's settings dialog (offered by the services) over the template's
    // interview.
    void OnSettings() override;
    // Reset: the page built from the template again, without the kept edits.
    void OnReset() override;
    // Edit: a stored document's text editable in place.
    void OnEditDocument() override;
    // A right click on the page: the editing menu in Edit mode, else the Field List of a
    // register template or the Dialog command of a document template.
    void OnShowContextMenu();

    // How the page shows a changed template: its body rendered again in place, the whole page
    // of the view mode loaded again, or the Reset command (the finished document rebuilt).
    enum class Redraw { Body, Page, Reset };
    // A command changed the template: the page shows it, the document is marked modified (so
    // closing saves it or asks) and its recovery copy is written. Every command of the view
    // that changes the document ends here.
    void TemplateChanged(Redraw redraw = Redraw::Body);

    // The Page Setup dialog on the document; true when the page set-up changed (the page is
    // rendered again).
    bool NewPageSetup();
    void OnPageSetup() override { NewPageSetup(); }
    // The print preview of the finished document, in a window of its own.
    void OnPrintPreview() override;
    // The finished document as printed: the page as edited in Edit mode, else rendered.
    wxString PrintedPageHtml();
    // Export: the document as a word-processor page in the temp folder, opened by the
    // desktop's word processor (or the launcher that replaces it).
    void ExportToWord();
    void OnExport() override { ExportToWord(); }

    // --- page callbacks (editor/ui/page_calls.cpp) and the register's commands
    // (editor/ui/view_register_commands.cpp)
    // The Field List of a register template; OK renders the page again. True after OK.
    bool OpenFieldList();
    // The interview once per opening, when the document asks for it and Open Dialog at
    // Startup is on.
    void RunMasterOnLoad();
    // The interview of a window that opened with others: one at a time, each over its own
    // window, which is selected first; the next waits until this one is answered.
    void RunInterviewInTurn();
    // The Header & Footer dialog of the document; 1 whatever it ends with.
    int SetHeaderAndFooter();
    // The finished document as the print preview lays it out.
    wxString ReopenHTML();
    // Keeps the print preview's zoom for its next opening.
    void PutZoomNumber(std::int32_t zoom);
    // The card and the stored document of register record `recordId`; pages call them as
    // CardKontr and Direc.
    void OpenRecordCard(std::int32_t recordId);
    void OpenRecordDocument(std::int32_t recordId);
    // Store in Register (790, 111): the document as a new record of its register, or a
    // stored document's edits back into its own record.
    void OnStoreInRegister() override;
    // Stored; Cancelled when the user gave up; Failed when the register could not take the
    // record (the user was told).
    StoreOutcome StoreInRegister();
    // What a new record of the register gets before its card opens: the document's number
    // and date, and the card fields as the register template's first interview page computes
    // them from the document.
    RegisterEntry WriteRegisterRecord(TemplateDocument& registerTemplate);
    // Active Register (788): the window of the document's register.
    void OnActiveRegister() override;

    // A call a page made through window.external, its arguments checked by the program:
    // run by its row of the page-call table (editor/ui/page_calls.h).
    void OnExternalCall(ExternalMethod method, const std::vector<std::int32_t>& args);
    // Run for every call before its handler (tests).
    std::function<void(EditingView&, ExternalMethod method, const std::vector<std::int32_t>& args)>
        externalCallHook;

    EditorController& GetController() const { return *controller; }

    wxWebView* GetWebView() const { return webView; }
    // The bar above an Edit-tab page made from another template text or other answers than
    // the document has now (null until first needed).
    wxInfoBar* GetOutdatedBar() const { return outdatedBar; }
    enum { kIdShowCurrentPage = 6301, kIdKeepEditedPage = 6302 };
    EditorPage& GetPage() const;
    const wxString& GetPageUrl() const { return pageUrl; }
    // Counts of completed page loads and of refused navigations (for waiting and checking).
    int GetLoadCount() const { return controller->GetLoadCount(); }
    int GetRefusedNavigationCount() const { return refusedNavigations; }
    // A register's window holds a second web view with an empty page, for its next page.
    bool IsSpareViewReady() const { return spareView != nullptr && spareReady; }
    // Runs a script in the page; false when the page cannot run it (or another script of the
    // view is still running).
    bool RunScript(const wxString& script, wxString* result = nullptr) const;

private:
    void OnNavigating(wxWebViewEvent& event);
    void OnLoaded(wxWebViewEvent& event);
    void OnScriptMessage(wxWebViewEvent& event);
    void OnNewWindow(wxWebViewEvent& event);
    // The clipboard's text pasted at the page's selection (Edit mode), for a paste the engine
    // could not read.
    void PasteClipboardText();
    void OnFindEvent(wxFindDialogEvent& event);
    // A web view of the view's pages, bound to the view's handlers, at `where` (else placed by
    // the view's layout); the `spare` is made without waiting for its web process.
    wxWebView* CreateWebView(const wxRect& where = wxRect(), bool spare = false);
    // The second web view of a register's window, made once its first page is shown: it holds
    // an empty page out of sight, for the next page to load into (TakeSpareView).
    void MakeSpareView();
    // The spare web view, ready, as the page's web view for the next page; the one shown stays
    // on screen until that page has loaded (ShowLoadedPage). Null when there is none ready.
    wxWebView* TakeSpareView();
    // The page loaded beside the one shown takes its place; the old page is emptied once the
    // new one has painted (EmptyLeftView) and its web view is the next spare.
    void ShowLoadedPage();
    void EmptyLeftView();
    // Keeps the spare web view beside the one shown, of its size, out of sight.
    void PlaceSpareView();
    wxRect SpareViewRect() const;
    // Watches the process of `view`'s page.
    std::unique_ptr<WebProcessWatch> WatchWebView(wxWebView* view);
    // Shows or hides the outdated-page bar after a page load.
    void UpdateOutdatedBar();
    void OnOutdatedBarButton(wxCommandEvent& event);

    std::unique_ptr<PageRenderer> renderer;
    wxString pageUrl;
    wxWebView* webView = nullptr;
    // A register's window: the web view that stays on screen while the next page loads in
    // `webView` (null when none does), and the spare one out of sight, which holds an empty page
    // once `spareReady` (the page it showed is taken down from `spareEmptied` on).
    wxWebView* leavingView = nullptr;
    wxWebView* spareView = nullptr;
    bool spareReady = false;
    bool spareEmptied = true;
    // The page loading beside the one shown painted its first screen before its load was heard.
    bool newPageShown = false;
    bool makingSpare = false;
    wxTimer emptyTimer;
    wxTimer spareTimer;
    std::unique_ptr<WebProcessWatch> spareWatch;
    wxInfoBar* outdatedBar = nullptr;
    std::unique_ptr<WebViewPage> page;
    std::unique_ptr<EditorController> controller;
    std::unique_ptr<WebProcessWatch> processWatch;
    int refusedNavigations = 0;
    // A register card is open: the second click of a double-click on its row, delivered while
    // the card runs, opens no second card.
    bool cardOpen = false;
    std::unique_ptr<wxFindReplaceData> findData;
    wxFindReplaceDialog* findDialog = nullptr;

public:
    // The view mode (the controller's): 0 Home, 1 Design, 2 Edit.
    ViewMode& viewMode;
};

// The view that receives window.external calls and the commands (null when none).
extern EditingView* g_ActiveView;

} // namespace varek
