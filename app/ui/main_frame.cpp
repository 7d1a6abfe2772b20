// The main window's frame: its making and placement, its document windows, what the views and
// the application's doors ask of it, and its quick styles. Its other rooms are named in
// main_frame.h.
#include "app/ui/main_frame.h"

#include <algorithm>

#include <dlfcn.h>

#include <wx/artprov.h>
#include <wx/dcscreen.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/ribbon/bar.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "app/external_methods.h"
#include "app/shell_command.h"
#include "app/ui/external_dispatch.h"
#include "app/ui/field_list_dialog.h"
#include "app/ui/folded_group_watch.h"
#include "app/ui/help_window.h"
#include "app/ui/ribbon_hover_reset.h"
#include "core/date_picture.h"
#include "core/desktop_launcher.h"
#include "core/program_settings.h"
#include "core/ui/window_placement.h"
#include "core/work_folders.h"
#include "editor/editor_commands.h"
#include "editor/spell_languages.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/gallery_drop_downs.h"
#include "editor/ui/style_parameters_dialog.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "render/header_footer_css.h"
#include "spelling/language_choice.h"

namespace varek {

MainFrame* g_MainFrame = nullptr;

namespace {

// The web engine keeps a browser's caches by default, in each view's own process; the
// program shows only its own pages, for which the document viewer's cache model (no page
// cache, small memory caches) is the fitting one. It is set on the engine's default context,
// which every view uses, before the first view starts its process: not at start-up, because
// making that context takes a good tenth of a second that the main window need not wait for.
// The engine's library is already loaded with the web view; without it nothing is changed.
void UseDocumentViewerCacheModel()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    using GetDefaultContext = void* (*)();
    using SetCacheModel = void (*)(void*, int);
    constexpr int kCacheModelDocumentViewer = 0;
    auto getDefault = reinterpret_cast<GetDefaultContext>(
        ::dlsym(RTLD_DEFAULT, "webkit_web_context_get_default"));
    auto setCacheModel = reinterpret_cast<SetCacheModel>(
        ::dlsym(RTLD_DEFAULT, "webkit_web_context_set_cache_model"));
    if (getDefault != nullptr && setCacheModel != nullptr) {
        if (void* context = getDefault()) {
            setCacheModel(context, kCacheModelDocumentViewer);
        }
    }
}

// Template files dropped on the main window open as they would from the command line.
class TemplateDropTarget : public wxFileDropTarget {
public:
    explicit TemplateDropTarget(MainFrame& frame) : frame(frame) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        for (const wxString& file : files) {
            frame.CallAfter([this, file] { frame.OpenDocumentFile(file); });
        }
        return true;
    }

private:
    MainFrame& frame;
};

} // namespace

MainFrame::MainFrame()
{
    settings.Read();
    settings.autosaveTemplates = static_cast<int>(ProgramSettings().GetDword("AutosaveTemplate"));
    g_MainFrame = this;
    installedDoors.emplace(this);
    installedDoors->Install<SpellLanguages>(&spellLanguages);
    LoadStyleSets(g_WorkFolders.GetStyleGalleryPath());
    styleSets.styleEditor = [this](TemplateGroup& style) {
        StyleParametersDialog dialog(style, this);
        return dialog.ShowModal() == wxID_OK;
    };
    externalScript = BuildExternalScript(EditingView::kScriptHandlerName);

    Create(nullptr, wxID_ANY, "Varekdocs", wxDefaultPosition, wxSize(958, 596),
           wxDEFAULT_FRAME_STYLE | wxFRAME_NO_WINDOW_MENU);
    SetIcon(wxArtProvider::GetIcon(wxART_NORMAL_FILE, wxART_FRAME_ICON));

    CreateStatusBar(1);
    SetStatusText("Ready");

    screenScale = ScreenScaleOf(wxScreenDC().GetPPI().GetHeight());
    ApplyLargeDialogSetting(-1);
    // The short date picture in use from the start: dates in figures are read in its order.
    GetDateFormatPicture(DatePictureForm::Short);

    BuildRibbon();
    foldedGroups = std::make_unique<FoldedGroupWatch>(*ribbon);
    hoverReset = std::make_unique<RibbonHoverReset>(*ribbon);
    // The ribbon sits above the workspace of document windows.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(ribbon, 0, wxEXPAND);
    sizer->Add(GetClientWindow(), 1, wxEXPAND);
    SetSizer(sizer);

    ApplyLook(settings.applicationLook);
    settings.ReadSpellLanguages(
        [] { return StartSpellLanguages(DesktopLanguageCode(), FindDictionaryCodes()); });
    GetSpellLanguages() = {settings.spellLanguage1, settings.spellLanguage2, settings.codePage1,
                           settings.codePage2};
    ApplyPlacement();
    ribbon->ShowPanels(settings.ribbonMinimised == 0);
    settings.workspaceShown = settings.statusBarShown;
    ShowWorkspace(settings.workspaceShown != 0);

    InstallAccelerators();

    recentFiles.Load();
    GetClientWindow()->SetDropTarget(new TemplateDropTarget(*this));
    Bind(wxEVT_MENU, &MainFrame::OnMenu, this);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Bind(wxEVT_SIZE, &MainFrame::OnSizeOrMove, this);
    Bind(wxEVT_MOVE, &MainFrame::OnSizeOrMove, this);
    Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
    wxEvtHandler::AddFilter(&dialogCloseWatch);
    UpdateCommandStates();
}

// The web engine does not redraw what a closing dialog uncovers: the pages are asked to
// repaint once the dialog has gone.
MainFrame::DialogCloseWatch::DialogCloseWatch(MainFrame& frame) : frame(frame)
{
    altWatch.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { WatchAltRelease(); });
}

void MainFrame::DialogCloseWatch::WatchAltRelease()
{
    // Alt+Tab and the like reach the window manager, not this window: a key seen held with
    // Alt, or the window losing the keyboard, means Alt was not pressed alone.
    if (altAlone && (!frame.IsActive() || wxGetKeyState(WXK_TAB))) {
        altAlone = false;
    }
    if (!altAlone) {
        altWatch.Stop();
    } else if (!wxGetKeyState(WXK_ALT)) {
        altWatch.Stop();
        altAlone = false;
        frame.CallAfter([this] { frame.RunCommand(kCmdRibbonKeys); });
    }
}

int MainFrame::DialogCloseWatch::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) {
        const auto& key = static_cast<wxKeyEvent&>(event);
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        const bool inFrame = window != nullptr && wxGetTopLevelParent(window) == &frame;
        const bool alt = key.GetKeyCode() == WXK_ALT;
        if (type == wxEVT_KEY_DOWN) {
            altAlone = inFrame && alt && !key.ControlDown() && !key.ShiftDown();
            if (altAlone && !altWatch.IsRunning()) {
                altWatch.Start(30);
            }
        } else if (alt && altAlone && inFrame) {
            altAlone = false;
            frame.CallAfter([this] { frame.RunCommand(kCmdRibbonKeys); });
        }
        return Event_Skip;
    }
    // Alt held while the mouse is used is no call for the menu.
    if (altAlone && (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
                     type == wxEVT_MIDDLE_DOWN || type == wxEVT_MOUSEWHEEL)) {
        altAlone = false;
    }
    if (event.GetEventType() == wxEVT_SHOW && !static_cast<wxShowEvent&>(event).IsShown() &&
        frame.IsShown()) {
        auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
        if (window != nullptr && window != &frame) {
            frame.CallAfter([this] { frame.RepaintPages(); });
        }
    }
    return Event_Skip;
}

void MainFrame::ShowHelp()
{
    const wxString help = HelpFileIn(g_WorkFolders.programFolder);
    if (help.empty()) {
        return;
    }
    // Without a program of the desktop to show them, the help pages open in a window of the
    // program's own.
    const auto notOpened = [help] {
        if (help.EndsWith(".html")) {
            new HelpWindow(g_MainFrame, help);
        } else {
            ShowMessage("No program could show the help. Open " + help + " with a help viewer.",
                        MessageKind::Warning);
        }
    };
    if (!GetDesktop().OpenFile(help, notOpened)) {
        notOpened();
    }
}

void MainFrame::RepaintPages()
{
    for (DocumentWindow* child : GetChildFrames()) {
        if (!child->HasView()) {
            continue; // still being made: it paints when it is shown
        }
        if (wxWebView* page = child->GetView().GetWebView(); page != nullptr && page->IsShown()) {
            page->Refresh();
        }
    }
}

MainFrame::~MainFrame()
{
    wxEvtHandler::RemoveFilter(&dialogCloseWatch);
    styleSets.StoreGallery(g_WorkFolders.GetStyleGalleryPath());
    if (g_MainFrame == this) {
        g_MainFrame = nullptr;
    }
    installedDoors.reset();
}

void MainFrame::LoadStyleSets(const wxString& path)
{
    styleSets.LoadGallery(path);
}

void MainFrame::ApplyPlacement()
{
    FrameSettings::Placement p = settings.ReadPlacement();
    int width = std::max(p.right - p.left, 400);
    int height = std::max(p.bottom - p.top, 300);
    SetSize(p.left, p.top, width, height);
    normalRect = wxRect(p.left, p.top, width, height);
    placedAt = normalRect.GetPosition();
    if (p.show == 3) {
        Maximize();
    }
}

void MainFrame::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    placing = false;
    wxAuiMDIParentFrame::DoSetSize(x, y, width, height, sizeFlags);
}

bool MainFrame::Show(bool show)
{
    const bool changed = wxAuiMDIParentFrame::Show(show);
    placing = show && placedAt.has_value() && !IsMaximized();
    return changed;
}

void MainFrame::OnSizeOrMove(wxEvent& event)
{
    // The first move after the window is shown is where the window manager put it: the
    // stored position is asked for again, once.
    if (placing && event.GetEventType() == wxEVT_MOVE && IsShown()) {
        placing = false;
        const wxPoint at = *placedAt;
        placedAt.reset();
        if (GetPosition() != at && !IsMaximized()) {
            Move(at);
        }
    }
    if (IsShown() && !IsMaximized() && !IsIconized() && !IsFullScreen()) {
        normalRect = GetRect();
    }
    event.Skip();
}

FrameSettings::Placement MainFrame::CurrentPlacement() const
{
    FrameSettings::Placement p;
    p.show = IsMaximized() ? 3 : IsIconized() ? 2 : 1;
    wxRect rect = GetRect();
    p.left = rect.x;
    p.top = rect.y;
    p.right = rect.x + rect.width;
    p.bottom = rect.y + rect.height;
    return p;
}

void MainFrame::ShowWorkspace(bool show)
{
    if (GetStatusBar() != nullptr) {
        GetStatusBar()->Show(show);
    }
    if (wxAuiNotebook* notebook = GetNotebook()) {
        notebook->SetTabCtrlHeight(show ? -1 : 0);
    }
    Layout();
}

std::vector<DocumentWindow*> MainFrame::GetChildFrames() const
{
    std::vector<DocumentWindow*> frames;
    if (wxAuiNotebook* notebook = GetNotebook()) {
        for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
            if (auto* child = dynamic_cast<DocumentWindow*>(notebook->GetPage(i))) {
                frames.push_back(child);
            }
        }
    }
    return frames;
}

DocumentWindow* MainFrame::GetActiveChildFrame() const
{
    return dynamic_cast<DocumentWindow*>(GetActiveChild());
}

EditingView* MainFrame::GetActiveView() const
{
    DocumentWindow* child = GetActiveChildFrame();
    return child ? &child->GetView() : nullptr;
}

DocumentWindow* MainFrame::OpenDocumentFile(const wxString& path)
{
    // A document's commands and view modes live on every tab.
    CompleteRibbon();
    if (!path.empty()) {
        wxString file = ToSlashPath(path);
        for (DocumentWindow* child : GetChildFrames()) {
            if (child->GetDocument().GetPathName() == file) {
                child->Activate();
                return child;
            }
        }
    }
    auto doc = std::make_unique<TemplateDocument>();
    if (path.empty() ? !doc->OnNewDocument() : !doc->OnOpenDocument(path)) {
        return nullptr;
    }
    return ShowInNewWindow(std::move(doc));
}

void MainFrame::OpenStoredDocument(const wxString& table, std::int32_t recordId)
{
    CompleteRibbon();
    auto doc = std::make_unique<TemplateDocument>();
    doc->ShowStoredDocument(table, recordId);
    ShowInNewWindow(std::move(doc));
}

DocumentWindow* MainFrame::ShowInNewWindow(std::unique_ptr<TemplateDocument> doc)
{
    if (doc->GetTitle().empty()) {
        doc->SetTitle("Document");
    }
    UseDocumentViewerCacheModel();
    auto* child = new DocumentWindow(this, std::move(doc));
    child->GetView().OnInitialUpdate();
    // Rendering settles the document's title (the file name without ".kvr").
    child->SetTitle(child->GetDocument().GetTitle());
    child->Activate();
    child->GetView().OnActivateView();
    UpdateCommandStates();
    return child;
}

void MainFrame::ExecuteShellCommand(const wxString& command)
{
    if (command.length() >= kMaxShellCommandLength) {
        return;
    }
    if (command == "[activate]") {
        Raise();
        return;
    }
    for (const wxString& path : ParseShellCommand(command)) {
        OpenDocumentFile(path);
    }
    if (IsIconized()) {
        Iconize(false);
    }
    Raise();
}

wxString MainFrame::GetPageCssBlock(const TemplateDocument& doc) const
{
    return BuildPageCssBlock(doc);
}

void MainFrame::AddToRecentFileList(const wxString& path)
{
    recentFiles.Add(path);
    recentFiles.Save();
}

bool MainFrame::FindTemplateWindow(const wxString& name, bool closeFlag)
{
    wxString wanted = name.Upper();
    for (DocumentWindow* child : GetChildFrames()) {
        wxString file = child->GetDocument().GetPathName().Upper();
        int slash = std::max(file.Find('/', true), file.Find('\\', true));
        if (slash != wxNOT_FOUND) {
            file = file.Mid(static_cast<size_t>(slash) + 1);
        }
        file.Replace(".KVR", "");
        if (file == wanted) {
            if (closeFlag) {
                child->Destroy();
            } else {
                child->Activate();
            }
            return true;
        }
    }
    return false;
}

void MainFrame::RefreshViewsOfDocument(const wxString& title)
{
    for (DocumentWindow* child : GetChildFrames()) {
        if (child->GetDocument().GetTitle() == title) {
            child->GetView().RefreshEditorContent(PageKind::Design);
        }
    }
}

bool MainFrame::RunFieldList(TemplateDocument& doc, WindowPlacement parent)
{
    FieldListDialog fields(doc, WindowOf(parent), doc.GetTitle());
    return fields.ShowModal() == wxID_OK;
}

void MainFrame::OpenTemplateWindow(const TemplateToShow& shown)
{
    if (!FindTemplateWindow(shown.name, false)) {
        OpenDocumentFile(shown.path);
    }
}

void MainFrame::OnExternalMessage(EditingView& view, const wxString& message)
{
    DispatchExternalMessage(view, message);
}

void MainFrame::OnPageStatusChanged(EditingView& view)
{
    if (&view == GetActiveView()) {
        UpdateCommandStates();
    }
}

int* MainFrame::OptionSwitchValue(int command)
{
    // In the order of OptionSwitchRows: Direct Access to Text, Open Dialog at Startup, Auto Save
    // Templates.
    int* const values[] = {&directAccessToText, &settings.runDialog, &settings.autosaveTemplates};
    const int slot = OptionSwitchSlot(command);
    return slot >= 0 ? values[slot] : nullptr;
}

bool MainFrame::GetOptionSwitch(int command) const
{
    const int* value = const_cast<MainFrame*>(this)->OptionSwitchValue(command);
    return value != nullptr && *value != 0;
}

void MainFrame::SetOptionSwitch(int command, bool on)
{
    int* value = OptionSwitchValue(command);
    if (value == &directAccessToText) {
        SetDirectAccess(on ? 1 : 0);
    } else if (value != nullptr) {
        *value = on ? 1 : 0;
    }
}

wxString MainFrame::MakeWindowTitle() const
{
    DocumentWindow* child = GetActiveChildFrame();
    return child != nullptr ? child->GetDocument().GetTitle() + " - Varekdocs"
                            : wxString("Varekdocs");
}

void MainFrame::OnIdle(wxIdleEvent& event)
{
    UpdateCommandStates();
    // The active window changes by tab clicks, closes and opens alike.
    wxString title = MakeWindowTitle();
    if (GetTitle() != title) {
        SetTitle(title);
    }
    event.Skip();
}

void MainFrame::ApplyQuickStyle(int item)
{
    if (!FileExists(g_WorkFolders.GetStyleGalleryPath())) {
        return;
    }
    selectedQuickStyle = item;
    EditingView* view = GetActiveView();
    if (view == nullptr) {
        return;
    }
    TemplateDocument* doc = view->GetDocument();
    if (doc->templateType == TemplateType::StoredDocument) {
        return;
    }
    styleSets.Attach(doc);
    styleSets.Apply(selectedQuickStyle);
    lastAppliedStyleSet = selectedQuickStyle;
    view->TemplateChanged();
}

void MainFrame::ChangeStyle()
{
    EditingView* view = GetActiveView();
    if (!FileExists(g_WorkFolders.GetStyleGalleryPath()) || view == nullptr) {
        return;
    }
    TemplateDocument* doc = view->GetDocument();
    const TemplateType type = doc->templateType;
    if ((!IsDocumentLike(type) && !IsRegisterLike(type)) || !styleSets.styleEditor) {
        return;
    }
    styleSets.Attach(doc);
    if (styleSets.EditStyle(lastAppliedStyleSet)) {
        styleSets.Apply(lastAppliedStyleSet);
        view->TemplateChanged();
    }
}

void MainFrame::OpenFileDialog()
{
    wxFileDialog dialog(this, "Open", g_WorkFolders.templates.current, wxString(),
                        "Varekdocs Templates (*.kvr)|*.kvr|All files (*)|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK) {
        OpenDocumentFile(dialog.GetPath());
    }
}

void MainFrame::ToggleRibbon()
{
    settings.ribbonMinimised = settings.ribbonMinimised != 0 ? 0 : 1;
    ribbon->ShowPanels(settings.ribbonMinimised == 0);
    Layout();
}

void MainFrame::ToggleWorkspace()
{
    settings.workspaceShown = settings.workspaceShown == 1 ? 0 : 1;
    settings.statusBarShown = settings.workspaceShown;
    ShowWorkspace(settings.workspaceShown != 0);
}

void MainFrame::ToggleRibbonAndWorkspace()
{
    settings.ribbonMinimised = settings.ribbonMinimised != 0 ? 0 : 1;
    ribbon->ShowPanels(settings.ribbonMinimised == 0);
    settings.workspaceShown = settings.ribbonMinimised;
    ShowWorkspace(settings.workspaceShown != 0);
}

} // namespace varek
