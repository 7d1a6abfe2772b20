// The editing view: its web view made and watched, pages loaded and zoomed, and the interview,
// dialog, preview and export commands run.
#include "editor/ui/editing_view.h"

#include <dlfcn.h>

#include <wx/app.h>
#include <wx/aui/tabmdi.h>
#include <wx/fdrepdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/fontdlg.h>
#include <wx/infobar.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "core/application_host.h"
#include "core/define_editor.h"
#include "core/desktop_launcher.h"
#include "core/globals.h"
#include "core/page_setup_view.h"
#include "core/program_dialogs.h"
#include "core/template_text_view.h"
#include "core/ui/text_lists_dialog.h"
#include "core/ui/window_placement.h"
#include "core/view_frame.h"
#include "core/work_folders.h"
#include "databases/ui/database_manager_dialog.h"
#include "editor/document_commands.h"
#include "editor/editing_host.h"
#include "editor/option_switches.h"
#include "editor/page_renderer.h"
#include "editor/page_script.h"
#include "editor/spell_languages.h"
#include "editor/ui/clause_library_dialog.h"
#include "editor/ui/date_and_number_dialog.h"
#include "editor/ui/page_calls.h"
#include "editor/ui/page_message_handler.h"
#include "editor/ui/shared_web_process.h"
#include "editor/ui/structure_editor_dialog.h"
#include "editor/ui/variable_picker_dialog.h"
#include "editor/ui/web_process_watch.h"
#include "editor/ui/web_view_page.h"
#include "editor/word_export.h"
#include "interview/ui/interview_window.h"
#include "interview/ui/register_period_dialog.h"
#include "platform/message_text.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "render/header_footer_css.h"
#include "render/print_preview.h"
#include "render/ui/page_setup_dialog.h"
#include "render/ui/print_preview_window.h"
#include "spelling/spell_engine.h"
#include "spelling/ui/spelling_check_dialog.h"

namespace varek {

EditingView* g_ActiveView = nullptr;

namespace {

// Whether the engine is still loading a page into `view`.
bool IsStillLoading(wxWebView& view)
{
    using IsLoading = int (*)(void* view);
    static const auto isLoading =
        reinterpret_cast<IsLoading>(::dlsym(RTLD_DEFAULT, "webkit_web_view_is_loading"));
    return isLoading != nullptr && view.GetNativeBackend() != nullptr &&
           isLoading(view.GetNativeBackend()) != 0;
}

// Each view gets a page name of its own, so that the URL names exactly one view's page.
int NextPageNumber()
{
    static int number = 0;
    return ++number;
}

wxString MakePageUrl(const TemplateDocument& doc)
{
    wxString folder = FolderOfPath(doc.GetPathName());
    if (folder.empty() || !FolderExists(folder)) {
        folder = !g_WorkFolders.tempFolder.empty() && FolderExists(g_WorkFolders.tempFolder)
                     ? g_WorkFolders.tempFolder
                     : wxFileName::GetTempDir() + "/";
    }
    return wxFileName::FileNameToURL(
        wxFileName(folder + wxString::Format("varek-page-%d.html", NextPageNumber())));
}

// The interview page last shown, kept in the page set-up.
PageIndex LastShownPage(const TemplateDocument& doc)
{
    return PageIndex{PageSetupView(doc.body.pageSetup).LastInterviewPage()};
}

// A run that lost all its pages is remembered as at its first.
void SetLastShownPage(TemplateDocument& doc, PageIndex page)
{
    PageSetupEdit(doc.body.pageSetup)
        .SetLastInterviewPage(static_cast<std::uint16_t>(page == kNoPage ? 0 : page.value));
}

} // namespace

EditingView::EditingView(wxWindow* parent, TemplateDocument& doc)
    : wxPanel(parent, wxID_ANY), renderer(MakePageRenderer(doc)), pageUrl(MakePageUrl(doc)),
      webView(CreateWebView()), page(std::make_unique<WebViewPage>(webView, pageUrl)),
      controller(std::make_unique<EditorController>(doc, *page, *renderer)),
      viewMode(controller->viewMode)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (webView != nullptr) {
        sizer->Add(webView, 1, wxEXPAND);
    }
    SetSizer(sizer);
    processWatch = WatchWebView(webView);
    page->SetAsideView([this] { return TakeSpareView(); });
    emptyTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { EmptyLeftView(); });
    spareTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { MakeSpareView(); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) {
        Layout();
        PlaceSpareView();
    });
}

std::unique_ptr<WebProcessWatch> EditingView::WatchWebView(wxWebView* view)
{
    // The watch's signal comes straight from the engine: what it changes at once is only the
    // spare's state, so that no page is loaded into a spare whose process is gone.
    return std::make_unique<WebProcessWatch>(view, [this, view] {
        if (view == webView) {
            // A page whose web process died stays white and answers no script: it is loaded
            // again.
            CallAfter([this] { controller->OnPageProcessEnded(); });
        } else if (view == spareView) {
            spareReady = false;
            spareEmptied = false;
            CallAfter([this] { EmptyLeftView(); });
        }
    });
}

wxWebView* EditingView::CreateWebView(const wxRect& where, bool spare)
{
    // Its making waits for scripts.
    WebViewPage::ScriptWait wait;
    wxWebView* view = wxWebView::New(
        this, wxID_ANY, wxString(), where.IsEmpty() ? wxDefaultPosition : where.GetPosition(),
        where.IsEmpty() ? wxDefaultSize : where.GetSize(), wxWebViewBackendWebKit);
    if (view == nullptr) {
        return nullptr;
    }
    view->EnableContextMenu(false);
    view->AddUserScript(DragBlockingScript());
    // The spare's handlers are added without the library's wait for its new process.
    const auto addHandler = [view, spare](const char* name) {
        if (!spare || !AddPageMessageHandler(*view, name)) {
            view->AddScriptMessageHandler(name);
        }
    };
    addHandler(kEditorHandlerName);
    view->AddUserScript(EditorPageScript());
    wxString script = GetEditingHost().GetExternalScript();
    if (!script.empty()) {
        addHandler(kScriptHandlerName);
        view->AddUserScript(script);
    }
    view->Bind(wxEVT_WEBVIEW_NAVIGATING, &EditingView::OnNavigating, this);
    view->Bind(wxEVT_WEBVIEW_LOADED, [this, view](wxWebViewEvent& event) {
        // The end of a load that another replaced (a new view ends its first empty page
        // twice) comes with the address of the load under way: the page is not there yet.
        if (IsStillLoading(*view)) {
            return;
        }
        if (view == webView) {
            OnLoaded(event);
        } else if (view == spareView && spareEmptied && event.GetURL() == "about:blank") {
            spareReady = true;
            spareEmptied = true;
        }
    });
    // Only the page shown is heard: a click on a page on its way out does nothing.
    view->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, [this, view](wxWebViewEvent& event) {
        if (view == webView) {
            OnScriptMessage(event);
        }
    });
    view->Bind(wxEVT_WEBVIEW_NEWWINDOW, &EditingView::OnNewWindow, this);
    return view;
}

void EditingView::MakeSpareView()
{
    if (spareView != nullptr || leavingView != nullptr || webView == nullptr || makingSpare ||
        IsBeingDeleted() || !controller->ShowsRegisterPage()) {
        return;
    }
    // Not in a window about to go, nor while a script waits (WebViewPage::ScriptWait).
    if (wxWindow* top = wxGetTopLevelParent(this);
        top != nullptr && wxTheApp->IsScheduledForDestruction(top)) {
        return;
    }
    if (WebViewPage::IsAnyScriptWaiting()) {
        spareTimer.StartOnce(200);
        return;
    }
    // Should the web view library wait for a script while making it, running the events
    // meanwhile, no second spare starts from them.
    makingSpare = true;
    // Shown, not hidden, beside the page shown (PlaceSpareView): the engine loads a page it
    // counts as hidden at a crawl, and a view under another may be drawn over it. In a process
    // of its own: the page the other view holds or takes down slows no load in it.
    {
        OwnWebProcess own;
        spareView = CreateWebView(SpareViewRect(), true);
    }
    makingSpare = false;
    if (spareView == nullptr) {
        return;
    }
    spareWatch = WatchWebView(spareView);
    PlaceSpareView();
    spareReady = false;
    spareEmptied = true;
    spareView->LoadURL("about:blank");
}

wxRect EditingView::SpareViewRect() const
{
    // Of the size of the page shown, so that the next page is laid out as it will show; its
    // first column stays inside the view's area, so that the toolkit draws it: the engine
    // paints nothing ahead for a view that is never drawn.
    const wxRect shown = webView->GetRect();
    return wxRect(wxPoint(shown.GetRight(), shown.y), shown.GetSize());
}

void EditingView::PlaceSpareView()
{
    if (spareView != nullptr && webView != nullptr && leavingView == nullptr) {
        spareView->SetSize(SpareViewRect());
    }
}

wxWebView* EditingView::TakeSpareView()
{
    // A page still loading beside the one shown is loaded again where it is; so is the next
    // page while the spare is still being emptied (its old page taken down), which takes the
    // engine longer than taking down what the page shown holds so far.
    if (!spareReady || spareView == nullptr || leavingView != nullptr) {
        return nullptr;
    }
    spareView->SetZoomFactor(webView->GetZoomFactor());
    spareView->SetEditable(webView->IsEditable());
    leavingView = webView;
    webView = spareView;
    spareView = nullptr;
    spareReady = false;
    newPageShown = false;
    return webView;
}

void EditingView::ShowLoadedPage()
{
    if (leavingView == nullptr) {
        return;
    }
    wxWindow* focus = FindFocus();
    const bool hadFocus =
        focus != nullptr && (focus == leavingView || leavingView->IsDescendant(focus));
    GetSizer()->Replace(leavingView, webView);
    Layout();
    if (hadFocus) {
        webView->SetFocus();
    }
    spareView = leavingView;
    leavingView = nullptr;
    spareEmptied = false;
    PlaceSpareView();
    // The old page goes once the new one has painted its first screen ("shown"); in a window
    // not on screen nothing is painted, and it goes at once. A page that never says so (its
    // window minimised) keeps the old one no longer than a few seconds.
    if (newPageShown || !IsShownOnScreen()) {
        CallAfter([this] { EmptyLeftView(); });
    } else {
        emptyTimer.StartOnce(3000);
    }
}

void EditingView::EmptyLeftView()
{
    emptyTimer.Stop();
    if (spareView == nullptr || spareEmptied) {
        return;
    }
    spareEmptied = true;
    spareView->LoadURL("about:blank");
}

EditingView::~EditingView()
{
    if (findDialog != nullptr) {
        findDialog->Destroy();
    }
    if (g_ActiveView == this) {
        g_ActiveView = nullptr;
    }
}

EditorPage& EditingView::GetPage() const
{
    return *page;
}

bool EditingView::RunScript(const wxString& script, wxString* result) const
{
    return page->RunScript(script, result);
}

void EditingView::OnActivateView()
{
    g_ActiveView = this;
    GetDocument();
    GetEditingHost().OnViewActivated(*this);
    controller->OnActivateView();
}

void EditingView::OnSpellCheck()
{
    SpellLanguages& languages = GetSpellLanguages();
    // Without the library or any dictionary the dialog could do nothing: say what is missing.
    if (std::optional<wxString> missing =
            DescribeMissingSpellEngine(languages.language1, languages.language2)) {
        ShowMessage(*missing, MessageKind::Error);
        return;
    }
    controller->SpellCheck([&languages](const wxString& html) -> std::optional<wxString> {
        SpellingCheckDialog dialog(html, nullptr, languages.language1, languages.language2);
        if (dialog.ShowModal() == 0) {
            return std::nullopt;
        }
        return dialog.GetText();
    });
}

void EditingView::RunCommand(int id)
{
    GetDocument();
    if (!RunViewCommand(*this, id)) {
        controller->ChooseSpellLanguage(id);
    }
}

void EditingView::OnFind()
{
    if (findDialog != nullptr) {
        findDialog->Raise();
        return;
    }
    if (!findData) {
        findData = std::make_unique<wxFindReplaceData>(wxFR_DOWN);
    }
    findDialog = new wxFindReplaceDialog(this, findData.get(), "Find");
    findDialog->Bind(wxEVT_FIND, &EditingView::OnFindEvent, this);
    findDialog->Bind(wxEVT_FIND_NEXT, &EditingView::OnFindEvent, this);
    findDialog->Bind(wxEVT_FIND_CLOSE, &EditingView::OnFindEvent, this);
    findDialog->Show();
}

void EditingView::OnFindEvent(wxFindDialogEvent& event)
{
    if (event.GetEventType() == wxEVT_FIND_CLOSE) {
        findDialog->Destroy();
        findDialog = nullptr;
        return;
    }
    int flags = wxWEBVIEW_FIND_WRAP | wxWEBVIEW_FIND_HIGHLIGHT_RESULT;
    if ((event.GetFlags() & wxFR_DOWN) == 0) {
        flags |= wxWEBVIEW_FIND_BACKWARDS;
    }
    if ((event.GetFlags() & wxFR_MATCHCASE) != 0) {
        flags |= wxWEBVIEW_FIND_MATCH_CASE;
    }
    if ((event.GetFlags() & wxFR_WHOLEWORD) != 0) {
        flags |= wxWEBVIEW_FIND_ENTIRE_WORD;
    }
    if (page->Find(event.GetFindString(), flags) == wxNOT_FOUND) {
        ShowMessage("Cannot find \"" + ValueForMessage(event.GetFindString()) + "\".",
                    MessageKind::Info);
    }
}

void EditingView::OnFontDialog()
{
    GetDocument();
    if (viewMode != ViewMode::Edit) {
        return;
    }
    const PageStatus& status = controller->GetPageStatus();
    wxFontData data;
    wxFont initial(wxFontInfo(status.fontSize >= 6 ? status.fontSize : 12)
                       .FaceName(status.fontFace)
                       .Bold((status.FlagsOf("bold") & kCommandLatched) != 0)
                       .Italic((status.FlagsOf("italic") & kCommandLatched) != 0)
                       .Underlined((status.FlagsOf("underline") & kCommandLatched) != 0));
    data.SetInitialFont(initial);
    data.EnableEffects(true);
    wxFontDialog dialog(this, data);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    const wxFontData& chosen = dialog.GetFontData();
    wxFont font = chosen.GetChosenFont();
    FontChoice choice;
    choice.face = font.GetFaceName();
    choice.points = font.GetPointSize();
    choice.bold = font.GetWeight() >= wxFONTWEIGHT_BOLD;
    choice.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    choice.underline = font.GetUnderlined();
    if (chosen.GetColour().IsOk()) {
        choice.colour = chosen.GetColour().GetAsString(wxC2S_HTML_SYNTAX);
    }
    controller->ApplyFont(choice);
}

void EditingView::OnInsertImage()
{
    GetDocument();
    if (viewMode != ViewMode::Edit || !controller->GetPageStatus().CanRun("insertImage")) {
        return;
    }
    wxFileDialog dialog(this, "Insert Image", g_WorkFolders.pictures.current, wxString(),
                        "Pictures (*.png;*.jpg;*.jpeg;*.gif;*.bmp)|*.png;*.jpg;*.jpeg;*.gif;*.bmp|"
                        "All files (*)|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK) {
        controller->InsertImage(wxFileName::FileNameToURL(wxFileName(dialog.GetPath())));
    }
}

void EditingView::OnInsertFromList()
{
    GetDocument();
    if (viewMode != ViewMode::Edit) {
        return;
    }
    const wxString folder = g_WorkFolders.snippets.current;
    if (!FolderExists(folder)) {
        GetApplication().ReportMissingFolder(folder);
        return;
    }
    TextListsDialog lists(this, folder, wxString());
    if (lists.ShowModal() == wxID_OK) {
        controller->InsertText(lists.GetSelectedEntry());
    }
}

void EditingView::OnInsertFromDatabase()
{
    GetDocument();
    if (viewMode != ViewMode::Edit) {
        return;
    }
    const wxString folder = g_WorkFolders.databases.current;
    if (!FolderExists(folder)) {
        GetApplication().ReportMissingFolder(folder);
        return;
    }
    const DatabaseManagerResult chosen = RunDatabaseManager(this);
    // The text goes in only while the document holds its connection to the user databases.
    if (chosen.ok && GetDocument()->GetDatabase() != nullptr) {
        controller->InsertText(chosen.recordText);
    }
}

void EditingView::OnInsertFromClauses()
{
    GetDocument();
    if (viewMode != ViewMode::Edit) {
        return;
    }
    ClauseLibraryDialog clauses(false, this);
    if (clauses.ShowModal() == wxID_OK && !clauses.GetResultText().empty()) {
        controller->InsertText(clauses.GetResultText());
    }
}

void EditingView::OnDocumentParts()
{
    TemplateDocument* doc = GetDocument();
    if (doc->templateType == TemplateType::StoredDocument || viewMode == ViewMode::Edit) {
        return;
    }
    if (StructureEditorDialog::Run(this, doc, kStructureModeCode, false) != wxID_OK) {
        return;
    }
    TemplateChanged();
}

void EditingView::OnInterview()
{
    TemplateDocument* doc = GetDocument();
    const TemplateType type = doc->templateType;
    if (type == TemplateType::StoredDocument || type == TemplateType::Register) {
        return;
    }
    if (doc->GetDatabase() != nullptr) {
        doc->ReopenDatabase();
    }
    if (DefineMissingPages(*doc, kInterviewUndefinedQuestion, GetInterviewDefineEditor(),
                           PlaceOver(this)) != DefinePagesOutcome::Ready) {
        return;
    }
    InterviewWindow interview(doc, wxString(), doc->body.interview, PageIndex{}, this);
    const DialogOutcome outcome = interview.DoModal();
    if (outcome.accepted) {
        doc->CopyDialogFrom(interview.GetTemplateTree());
        // In Edit mode the finished document is rebuilt from the new answers; the answers
        // belong to the template in every mode, so they are saved or asked about.
        TemplateChanged(viewMode == ViewMode::Edit ? Redraw::Reset : Redraw::Body);
    } else if (KeepDefinition(interview)) {
        TemplateChanged(viewMode == ViewMode::Edit ? Redraw::Reset : Redraw::Body);
    }
    if (outcome.lastPage.value > 0) {
        SetLastShownPage(*doc, outcome.lastPage);
    }
}

void EditingView::OnDialog()
{
    TemplateDocument* doc = GetDocument();
    const TemplateType type = doc->templateType;
    if (type == TemplateType::StoredDocument || type == TemplateType::Register ||
        viewMode == ViewMode::Edit) {
        return;
    }
    doc->ReopenDatabase();
    if (DefineMissingPages(*doc, kDialogUndefinedQuestion, GetInterviewDefineEditor(),
                           PlaceOver(this)) != DefinePagesOutcome::Ready) {
        return;
    }
    const PageIndex start = DialogStartPage(LastShownPage(*doc), doc->body.interview.GetCount());
    InterviewWindow interview(doc, wxString(), doc->body.interview, start, this);
    const DialogOutcome outcome = interview.DoModal();
    if (outcome.accepted) {
        doc->CopyDialogFrom(interview.GetTemplateTree());
        TemplateChanged();
    } else if (KeepDefinition(interview)) {
        TemplateChanged();
    }
    SetLastShownPage(*doc, outcome.lastPage);
}

bool EditingView::KeepDefinition(const InterviewDialog& interview)
{
    // Cancel drops the answers of the run, never what Define added or changed.
    if (!interview.DefinitionChanged()) {
        return false;
    }
    TemplateDocument* doc = GetDocument();
    TemplateTree kept;
    interview.DefinitionWithAnswersOf(doc->body.interview, kept);
    doc->CopyDialogFrom(kept);
    return true;
}

void EditingView::OnDialogEditor()
{
    TemplateDocument* doc = GetDocument();
    if (viewMode == ViewMode::Edit) {
        return;
    }
    if (doc->templateType == TemplateType::Register) {
        OpenFieldList();
        return;
    }
    if (doc->templateType != TemplateType::Document) {
        return;
    }
    std::optional<DefineOutcome> defined;
    InterviewDefineEditor* editor = GetInterviewDefineEditor();
    try {
        if (editor != nullptr) {
            defined =
                editor->Edit(doc, wxString(), wxString(), doc->body.interview, PlaceOver(this));
        }
    } catch (...) {
        ShowMessage("Operation failed. Please try again.", MessageKind::Error);
        return;
    }
    if (!defined) {
        return;
    }
    doc->CopyDialogFrom(defined->tree);
    TemplateChanged();
}

void EditingView::OnDate()
{
    TemplateDocument* doc = GetDocument();
    if (viewMode == ViewMode::Edit) {
        return;
    }
    bool accepted = false;
    if (IsDocumentLike(doc->templateType)) {
        DateAndNumberDialog dialog(*doc, this);
        accepted = dialog.ShowModal() == wxID_OK;
    } else if (IsRegisterLike(doc->templateType)) {
        RegisterPeriodDialog dialog(*doc, this);
        accepted = dialog.ShowModal() == wxID_OK;
    }
    if (accepted) {
        TemplateChanged();
    }
}

void EditingView::OnVariables()
{
    TemplateDocument* doc = GetDocument();
    if (doc->templateType == TemplateType::StoredDocument || viewMode == ViewMode::Edit) {
        return;
    }
    VariablePickerDialog picker(doc, VariablePickerDialog::kBrowseMode, this);
    const bool ok = picker.DoModal() == wxID_OK;
    if (picker.HasChangedDocument()) {
        TemplateChanged(Redraw::Page);
    } else if (ok) {
        LoadEditor(viewMode);
    }
}

void EditingView::OnSettings()
{
    TemplateDocument* doc = GetDocument();
    if (!GetDialogs().Offers(ProgramDialog::Settings) ||
        !GetDialogs().RunSettingsDialog(*doc, PlaceOver(this))) {
        return;
    }
    TemplateChanged();
}

void EditingView::OnReset()
{
    controller->Reset();
}

void EditingView::TemplateChanged(Redraw redraw)
{
    TemplateDocument* doc = GetDocument();
    switch (redraw) {
    case Redraw::Body:
        RefreshEditorContent(PageKind::Design);
        break;
    case Redraw::Page:
        LoadEditor(viewMode);
        break;
    case Redraw::Reset:
        // Reset forgets the edited text and with it the modified mark: the mark comes after.
        // Edits the user keeps stay on the page, which then says it is outdated.
        if (!controller->Reset()) {
            RefreshEditorContent(PageKind::Design);
        }
        break;
    }
    doc->MarkChanged();
}

void EditingView::OnEditDocument()
{
    TemplateDocument* doc = GetDocument();
    if (doc->templateType != TemplateType::StoredDocument) {
        return;
    }
    // The Edit tab is the view mode: the main window, where there is one, shows the tab and the
    // view follows it.
    GetViewFrame().SelectViewMode(ViewMode::Edit);
    GetOptionSwitches().SetDirectAccess(0);
    if (viewMode != ViewMode::Edit) {
        doc->viewMode = ViewMode::Edit;
        viewMode = ViewMode::Edit;
        RestartEditor();
    }
}

void EditingView::OnShowContextMenu()
{
    TemplateDocument* doc = GetDocument();
    switch (ChooseContextMenu(doc->templateType, viewMode)) {
    case ContextMenuAction::EditMenu: {
        // Menu ids stay small; each stands for its editing command.
        const int commands[] = {kCmdCut, kCmdCopy, kCmdPaste, kCmdFont, kCmdUndo};
        wxMenu menu;
        menu.Append(1, "Cu&t");
        menu.Append(2, "&Copy");
        menu.Append(3, "&Paste");
        menu.AppendSeparator();
        menu.Append(4, "&Font...");
        menu.AppendSeparator();
        menu.Append(5, "Undo");
        const int chosen = GetPopupMenuSelectionFromUser(menu);
        if (chosen >= 1 && chosen <= 5) {
            RunCommand(commands[chosen - 1]);
        }
        break;
    }
    case ContextMenuAction::FieldList:
        OpenFieldList();
        break;
    case ContextMenuAction::Dialog:
        OnDialog();
        break;
    case ContextMenuAction::None:
        break;
    }
}

bool EditingView::NewPageSetup()
{
    GetDocument();
    PageSetupDialog dialog(this, *GetDocument());
    if (dialog.ShowModal() != wxID_OK || !dialog.IsChanged()) {
        return false;
    }
    LoadEditor(viewMode);
    return true;
}

wxString EditingView::PrintedPageHtml()
{
    // In Edit mode the page on screen is the document, with whatever was typed into it.
    return controller->EditsDocument() ? GetEditorPageHtml() : renderer->RenderPrintDocument();
}

void EditingView::OnPrintPreview()
{
    ShowPrintPreview(this, *GetDocument(), [this] { return PrintedPageHtml(); });
}

void EditingView::ExportToWord()
{
    TemplateDocument* doc = GetDocument();
    const bool editing = controller->EditsDocument();
    const wxString editorPage = editing ? GetEditorPageHtml() : wxString();
    const wxString rendered = editing ? wxString() : renderer->RenderPrintDocument();
    const wxString path = ExportDocument(
        editing ? ViewMode::Edit : ViewMode::Home, editorPage, rendered, g_WorkFolders.tempFolder,
        doc->GetTitle(),
        [](const wxString& path) {
            return GetDesktop().OpenFile(
                path, [path] { ShowMessage(ExportNotOpenedMessage(path), MessageKind::Warning); });
        },
        HeaderFooterOfBlock(BuildPageCssBlock(*doc)), ExportFieldExpanderOf(*doc));
    if (!path.empty()) {
        GetViewFrame().ShowStatusText("The document was exported to " + path);
    }
}

void EditingView::OnExternalCall(ExternalMethod method, const std::vector<std::int32_t>& args)
{
    GetDocument();
    if (externalCallHook) {
        externalCallHook(*this, method, args);
    }
    if (PageCallHandler handler = FindPageCallHandler(method)) {
        handler(*this, args);
    }
}

void EditingView::OnNavigating(wxWebViewEvent& event)
{
    wxString url = event.GetURL();
    if (url == "about:blank" || url.BeforeFirst('#') == pageUrl) {
        return;
    }
    // Only the program's own pages are shown: they alone get window.external.
    ++refusedNavigations;
    event.Veto();
}

void EditingView::OnLoaded(wxWebViewEvent& event)
{
    wxString url = event.GetURL();
    bool blank = url == "about:blank";
    if (!blank && url.BeforeFirst('#') != pageUrl) {
        return;
    }
    if (!blank) {
        ShowLoadedPage();
    }
    if (!controller->OnPageLoaded(blank)) {
        return;
    }
    if (spareView == nullptr && controller->ShowsRegisterPage()) {
        CallAfter([this] { MakeSpareView(); });
    }
    UpdateOutdatedBar();
    // The page came back after its process ended: the edits it held go back in, once the
    // engine has finished with the load.
    if (controller->IsRestorePending()) {
        CallAfter([this] { controller->RestoreKeptEdits(); });
    }
    // Rendering settles the document's title (a stored document's is its register's).
    if (auto* frame = dynamic_cast<wxAuiMDIChildFrame*>(GetParent())) {
        const wxString& title = controller->GetDocument()->GetTitle();
        if (!title.empty() && frame->GetTitle() != title) {
            frame->SetTitle(title);
        }
    }
    // A completed page runs its on-load callback, when the view has one.
    if (PageCallHandler handler = FindPageCallHandler(ExternalMethod::RunMasterOnLoad)) {
        CallAfter([this, handler] { handler(*this, {}); });
    }
}

void EditingView::UpdateOutdatedBar()
{
    TemplateDocument* doc = GetDocument();
    const bool outdated = viewMode == ViewMode::Edit && doc->editedPageOutdated;
    if (!outdated) {
        if (outdatedBar != nullptr && outdatedBar->IsShown()) {
            outdatedBar->Dismiss();
        }
        return;
    }
    if (outdatedBar == nullptr) {
        outdatedBar = new wxInfoBar(this);
        outdatedBar->AddButton(kIdShowCurrentPage, "Show the Current Page");
        outdatedBar->AddButton(kIdKeepEditedPage, "Keep This Page");
        outdatedBar->Bind(wxEVT_BUTTON, &EditingView::OnOutdatedBarButton, this);
        GetSizer()->Insert(0, outdatedBar, 0, wxEXPAND);
    }
    outdatedBar->ShowMessage("The document changed after this page was edited (its template, "
                             "answers, date, number or settings): the page does not show those "
                             "changes.",
                             wxICON_INFORMATION);
    Layout();
}

void EditingView::OnOutdatedBarButton(wxCommandEvent& event)
{
    TemplateDocument* doc = GetDocument();
    doc->editedPageOutdated = false;
    outdatedBar->Dismiss();
    Layout();
    if (event.GetId() == kIdShowCurrentPage) {
        // The edited page gives way to the document made from the template and answers now.
        controller->DropEdits();
        TemplateTextEdit(doc->body.templateText).SetEditedPage(wxString());
        TemplateTextEdit(doc->body.templateText).SetEditedPageStamp(wxString());
        TemplateChanged(Redraw::Page);
    } else if (event.GetId() == kIdKeepEditedPage) {
        // Kept knowingly: the page counts as made from what there is now.
        TemplateTextEdit(doc->body.templateText).SetEditedPageStamp(renderer->CurrentPageStamp());
        doc->MarkChanged();
    }
}

void EditingView::OnScriptMessage(wxWebViewEvent& event)
{
    wxString message = event.GetString();
    // The event does not tell the handler on this platform: window.external posts JSON
    // arrays, the page helper its own words.
    if (message == "contextmenu") {
        CallAfter([this] { OnShowContextMenu(); });
        return;
    }
    if (message == "shown") {
        if (leavingView != nullptr) {
            newPageShown = true;
        } else {
            CallAfter([this] { EmptyLeftView(); });
        }
        return;
    }
    // The engine's paste found nothing it reads on the clipboard: its text is pasted here.
    if (message == "pasteText") {
        CallAfter([this] { PasteClipboardText(); });
        return;
    }
    if (!message.StartsWith("[")) {
        if (controller->OnPageMessage(message)) {
            GetEditingHost().OnPageStatusChanged(*this);
        }
        return;
    }
    // Run after the page's script has returned, never inside it.
    CallAfter([this, message] { GetEditingHost().OnExternalMessage(*this, message); });
}

void EditingView::PasteClipboardText()
{
    if (viewMode == ViewMode::Edit && page->PasteClipboardText()) {
        controller->MarkEdited();
    }
}

void EditingView::OnNewWindow(wxWebViewEvent& event)
{
    ++refusedNavigations;
    event.Skip(false);
}

} // namespace varek
