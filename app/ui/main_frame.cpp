// The main window: its ribbon, looks and colour schemes, the tabbed document windows, the
// commands of the ribbon and menus, and its settings.
#include "app/ui/main_frame.h"

#include <algorithm>

#include <dlfcn.h>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "app/external_methods.h"
#include "app/shell_command.h"
#include "app/ui/about_dialog.h"
#include "app/ui/data_sources_dialog.h"
#include "app/ui/external_dispatch.h"
#include "app/ui/field_list_dialog.h"
#include "app/ui/folded_group_watch.h"
#include "app/ui/help_window.h"
#include "app/ui/library_commands.h"
#include "app/ui/missing_folders_dialog.h"
#include "app/ui/ribbon_hover_reset.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/window_fonts_dialog.h"
#include "core/app_options.h"
#include "core/date_picture.h"
#include "core/desktop_launcher.h"
#include "core/program_settings.h"
#include "core/text_utils.h"
#include "core/ui/text_lists_dialog.h"
#include "core/ui/window_placement.h"
#include "core/work_folders.h"
#include "databases/ui/database_manager_dialog.h"
#include "editor/document_commands.h"
#include "editor/editor_commands.h"
#include "editor/spell_languages.h"
#include "editor/ui/clause_library_dialog.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"
#include "editor/ui/font_boxes.h"
#include "editor/ui/gallery_drop_downs.h"
#include "editor/ui/header_footer_dialog.h"
#include "editor/ui/structure_editor_dialog.h"
#include "editor/ui/style_parameters_dialog.h"
#include "language/abbreviations.h"
#include "language/date_answers.h"
#include "language/number_answers.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "render/document_renderer.h"
#include "render/header_footer_css.h"
#include "render/ui/page_setup_dialog.h"
#include "spelling/language_choice.h"

namespace varek {

MainFrame* g_MainFrame = nullptr;

namespace {

// The colour schemes of the looks: primary, secondary and tertiary colours of the ribbon art.
struct LookColours {
    int look;
    wxColour primary, secondary, tertiary;
};

const LookColours kLooks[] = {
    {kCmdLookBlue, wxColour(194, 216, 241), wxColour(255, 223, 114), wxColour(21, 66, 139)},
    {kCmdLookBlack, wxColour(83, 83, 83), wxColour(255, 190, 80), wxColour(235, 235, 235)},
    {kCmdLookSilver, wxColour(208, 212, 217), wxColour(255, 223, 114), wxColour(60, 60, 60)},
    {kCmdLookAqua, wxColour(177, 220, 230), wxColour(255, 223, 114), wxColour(0, 80, 100)},
};

wxBitmap ArtBitmap(const wxString& art, int size)
{
    wxBitmap bitmap = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(size, size));
    if (!bitmap.IsOk()) {
        bitmap = wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_TOOLBAR, wxSize(size, size));
    }
    return bitmap;
}

// The keys a command answers to: the window's accelerators and the keys the page's editor
// handles itself. Shown in the ribbon's tooltips.
wxString ShortcutOfCommand(int command)
{
    struct Key {
        int command;
        const char* key;
    };
    static const Key keys[] = {
        {kCmdFileOpen, "Ctrl+O"},  {kCmdZoomIn, "Ctrl+="},     {kCmdZoomOut, "Ctrl+-"},
        {kCmdHelp, "F1"},          {kCmdFileClose, "Ctrl+F4"}, {kCmdPrintPreview, "F5"},
        {kCmdFind, "Ctrl+F"},      {kCmdUndo, "Ctrl+Z"},       {kCmdCopy, "Ctrl+C"},
        {kCmdInterview, "Ctrl+N"}, {kCmdFileSave, "Ctrl+S"},   {kCmdCut, "Ctrl+X"},
        {kCmdPaste, "Ctrl+V"},     {kCmdSelectAll, "Ctrl+A"},  {kCmdBold, "Ctrl+B"},
        {kCmdItalic, "Ctrl+I"},    {kCmdUnderline, "Ctrl+U"},
    };
    for (const Key& key : keys) {
        if (key.command == command) {
            return key.key;
        }
    }
    return wxString();
}

char LetterOfCommand(int command)
{
    switch (command) {
    case kCmdBold:
        return 'B';
    case kCmdItalic:
        return 'I';
    case kCmdUnderline:
        return 'U';
    default:
        return 0;
    }
}

// A letter drawn as the icon of a character format: B bold, I italic, U underlined, in `ink`
// on a transparent ground.
wxBitmap LetterBitmap(char letter, int size, const wxColour& ink)
{
    wxBitmap bitmap(size, size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxFont font(wxFontInfo(size * 2 / 3)
                        .Family(wxFONTFAMILY_ROMAN)
                        .Bold(letter == 'B')
                        .Italic(letter == 'I')
                        .Underlined(letter == 'U'));
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        const wxSize extent = dc.GetTextExtent(wxString(letter));
        dc.DrawText(wxString(letter), (size - extent.x) / 2, (size - extent.y) / 2);
    }
    // Drawn black on white, the darkness of each pixel is how much of the letter covers it.
    wxImage image = bitmap.ConvertToImage();
    image.InitAlpha();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int light =
                std::min({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
            image.SetRGB(x, y, ink.Red(), ink.Green(), ink.Blue());
            image.SetAlpha(x, y, static_cast<unsigned char>(255 - light));
        }
    }
    return wxBitmap(image);
}

// A disabled icon: faded towards transparency, so that a monochrome icon looks different too.
wxBitmap FadedBitmap(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage().ConvertToGreyscale();
    if (!image.HasAlpha()) {
        image.InitAlpha();
    }
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            image.SetAlpha(x, y, static_cast<unsigned char>(image.GetAlpha(x, y) * 0.35));
        }
    }
    return wxBitmap(image);
}

double Luminance(const wxColour& c)
{
    return 0.299 * c.Red() + 0.587 * c.Green() + 0.114 * c.Blue();
}

wxColour Mix(const wxColour& a, const wxColour& b, double share)
{
    auto channel = [share](int x, int y) {
        return static_cast<unsigned char>(x * share + y * (1.0 - share));
    };
    return wxColour(channel(a.Red(), b.Red()), channel(a.Green(), b.Green()),
                    channel(a.Blue(), b.Blue()));
}

// The labels of every scheme stand out from what they are drawn on; disabled labels sit
// half-way between the label colour and the page, so that they read as greyed.
void MakeLabelsReadable(wxRibbonArtProvider& art)
{
    auto contrasting = [](const wxColour& background) {
        return Luminance(background) < 128 ? wxColour(240, 240, 240) : wxColour(20, 20, 20);
    };
    const wxColour panelBack = art.GetColour(wxRIBBON_ART_PANEL_LABEL_BACKGROUND_COLOUR);
    art.SetColour(wxRIBBON_ART_PANEL_LABEL_COLOUR, contrasting(panelBack));
    const wxColour panelHover = art.GetColour(wxRIBBON_ART_PANEL_HOVER_LABEL_BACKGROUND_COLOUR);
    art.SetColour(wxRIBBON_ART_PANEL_HOVER_LABEL_COLOUR, contrasting(panelHover));
    const wxColour page = art.GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR);
    const wxColour label = contrasting(page);
    art.SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR, label);
    art.SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR, Mix(label, page, 0.4));
}

// The colour of the letter icons on a ribbon page of the given colour.
wxColour LetterInk(const wxColour& page)
{
    return Luminance(page) < 128 ? wxColour(235, 235, 245) : wxColour(20, 40, 90);
}

// The picture of Quick Styles item n: a small page with a heading and text lines in the
// set's colour.
wxBitmap QuickStyleBitmap(int n)
{
    static const wxColour colours[] = {*wxBLACK,
                                       wxColour(31, 73, 125),
                                       wxColour(79, 129, 189),
                                       wxColour(192, 80, 77),
                                       wxColour(155, 187, 89),
                                       wxColour(128, 100, 162),
                                       wxColour(75, 172, 198),
                                       wxColour(247, 150, 70)};
    wxBitmap bitmap(64, 48);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxColour colour = colours[n % 8];
    dc.SetPen(wxPen(wxColour(200, 200, 200)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, 64, 48);
    dc.SetPen(wxPen(colour, n >= 8 ? 3 : 2));
    dc.DrawLine(6, 9, 40, 9);
    dc.SetPen(wxPen(wxColour(150, 150, 150)));
    for (int y = 18; y < 44; y += 6) {
        dc.DrawLine(n >= 8 ? 12 : 6, y, 58, y);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The Quick Styles pictures, faded while the gallery is off.
void FillQuickStyles(wxRibbonGallery* gallery, bool enabled)
{
    gallery->Clear();
    for (int n = 0; n < 16; ++n) {
        const wxBitmap picture = QuickStyleBitmap(n);
        // The item's number is its client data: the selection event reports that.
        gallery->Append(enabled ? picture : FadedBitmap(picture), n,
                        reinterpret_cast<void*>(static_cast<wxIntPtr>(n)));
    }
    gallery->Realize();
    gallery->Refresh();
}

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

    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, 'O', WindowIdOfCommand(kCmdFileOpen)},
        {wxACCEL_CTRL, 'N', WindowIdOfCommand(kCmdInterview)},
        {wxACCEL_CTRL, 'S', WindowIdOfCommand(kCmdFileSave)},
        // Printing is done from the preview, which shows the pages as they will print.
        {wxACCEL_CTRL, 'P', WindowIdOfCommand(kCmdPrintPreview)},
        {wxACCEL_NORMAL, WXK_F10, WindowIdOfCommand(kCmdRibbonKeys)},
        {wxACCEL_CTRL, '=', WindowIdOfCommand(kCmdZoomIn)},
        {wxACCEL_CTRL, '-', WindowIdOfCommand(kCmdZoomOut)},
        {wxACCEL_NORMAL, WXK_F1, WindowIdOfCommand(kCmdHelp)},
        {wxACCEL_CTRL, WXK_F4, WindowIdOfCommand(kCmdFileClose)},
        {wxACCEL_NORMAL, WXK_F5, WindowIdOfCommand(kCmdPrintPreview)},
        {wxACCEL_CTRL, 'F', WindowIdOfCommand(kCmdFind)},
        {wxACCEL_CTRL, 'Z', WindowIdOfCommand(kCmdUndo)},
        {wxACCEL_ALT, WXK_BACK, WindowIdOfCommand(kCmdUndo)},
    };
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));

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

void MainFrame::AppendRibbonCommands(wxMenu& menu, const wxWindow* within,
                                     std::map<int, RibbonChoice>& chosen, int& nextId)
{
    const wxRibbonPanel* lastPanel = nullptr;
    for (const auto& [bar, command] : buttons) {
        const wxRibbonPanel* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
        if (panel == nullptr || (panel != within && panel->GetParent() != within)) {
            continue;
        }
        if (lastPanel != nullptr && panel != lastPanel) {
            menu.AppendSeparator();
        }
        lastPanel = panel;
        const bool enabled = IsCommandEnabled(command);
        const wxString caption = buttonCaptions[command];
        const bool listOnly = DropdownOnly(command);
        const int id = nextId++;
        menu.Append(id, listOnly ? caption.BeforeFirst('\t') + "..." : caption);
        menu.Enable(id, enabled);
        chosen[id] = {bar, command, listOnly};
        // A split button's list part is an entry of its own.
        if (!listOnly && dropdownCommands.count(command) != 0) {
            const int more = nextId++;
            menu.Append(more, caption.BeforeFirst('\t') + " options...");
            menu.Enable(more, enabled);
            chosen[more] = {bar, command, true};
        }
    }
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

void MainFrame::ShowRibbonKeys()
{
    CompleteRibbon();
    wxMenu menu;
    std::map<int, RibbonChoice> chosen; // by menu id
    int nextId = wxID_HIGHEST + 1;
    for (size_t p = 0; p < ribbon->GetPageCount(); ++p) {
        wxRibbonPage* page = ribbon->GetPage(static_cast<int>(p));
        auto* tab = new wxMenu;
        AppendRibbonCommands(*tab, page, chosen, nextId);
        menu.AppendSubMenu(tab, "&" + page->GetLabel());
    }
    const int picked = GetPopupMenuSelectionFromUser(menu, ribbon->GetPosition());
    if (const auto it = chosen.find(picked); it != chosen.end()) {
        RunRibbonButton(it->second.bar, it->second.command, it->second.dropdown);
    }
}

bool MainFrame::DropdownOnly(int command)
{
    return command == kCmdRecent || command == kCmdColor || command == kCmdDictionaries ||
           (GalleryDropDowns::Handles(command) && command != kCmdFontColor &&
            command != kCmdHighlightColor);
}

void MainFrame::RunRibbonButton(wxRibbonButtonBar* bar, int command, bool dropdown)
{
    // The command runs on its own tab, as a click there would: a tab is a view mode.
    for (wxWindow* w = bar; w != nullptr; w = w->GetParent()) {
        if (auto* page = wxDynamicCast(w, wxRibbonPage)) {
            const int tab = ribbon->GetPageNumber(page);
            if (tab != ribbon->GetActivePage()) {
                SelectRibbonTab(tab);
            }
            break;
        }
    }
    const int id = WindowIdOfCommand(command);
    wxRibbonButtonBarButtonBase* button = bar->GetItemById(id);
    if (button == nullptr || !IsCommandEnabled(command)) {
        return;
    }
    // A folded group shows no buttons: a gallery's list opens below the group instead.
    auto* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
    if (dropdown && GalleryDropDowns::Handles(command) && panel != nullptr &&
        panel->IsMinimised()) {
        galleries->OpenDropDown(command, panel, wxRect(wxPoint(0, 0), panel->GetSize()));
        return;
    }
    wxRibbonButtonBarEvent click(dropdown ? wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED
                                          : wxEVT_RIBBONBUTTONBAR_CLICKED,
                                 id, bar, button);
    click.SetEventObject(bar);
    bar->ProcessWindowEvent(click);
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

wxRibbonButtonBar* MainFrame::AddPanel(wxWindow* page, const wxString& caption)
{
    // A narrow window first takes the buttons' smaller layouts, then folds whole groups into
    // one button each (its picture is the group's first button's, see AddButton).
    auto* panel = new wxRibbonPanel(page, wxID_ANY, caption);
    return new wxRibbonButtonBar(panel);
}

void MainFrame::AddButton(wxRibbonButtonBar* bar, int id, const wxString& caption,
                          const wxString& art, int kind)
{
    wxBitmap large;
    wxBitmap small;
    if (const char letter = LetterOfCommand(id)) {
        const wxColour ink =
            LetterInk(ribbon->GetArtProvider()->GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR));
        large = LetterBitmap(letter, 32, ink);
        small = LetterBitmap(letter, 16, ink);
    } else {
        large = ArtBitmap(art, 32);
        small = ArtBitmap(art, 16);
    }
    static const wxRibbonButtonKind kinds[] = {wxRIBBON_BUTTON_NORMAL, wxRIBBON_BUTTON_DROPDOWN,
                                               wxRIBBON_BUTTON_HYBRID, wxRIBBON_BUTTON_TOGGLE};
    const wxString shortcut = ShortcutOfCommand(id);
    wxString tip = shortcut.empty() ? caption : caption + " (" + shortcut + ")";
    if (id == kCmdPrint) {
        // Print has no command of its own here: say where printing is.
        tip += ": print from Print Preview (F5), which shows the pages as they will print";
    }
    bar->AddButton(WindowIdOfCommand(id), caption, large, small, FadedBitmap(large),
                   FadedBitmap(small), kinds[kind >= 0 && kind <= 3 ? kind : 0], tip);
    buttonCaptions[id] = shortcut.empty() ? caption : caption + "\t" + shortcut;
    if (kind == 1 || kind == 2) {
        dropdownCommands.insert(id);
    }
    // A disabled command still says what it is.
    bar->SetShowToolTipsForDisabled(true);
    buttons.emplace_back(bar, id);
    // A folded group shows the picture of its first button.
    if (auto* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
        panel != nullptr && !panel->GetMinimisedIcon().IsOk()) {
        panel->GetMinimisedIcon() = small;
    }
}

void MainFrame::AddCommonPanels(wxWindow* page, bool designPrint)
{
    wxRibbonButtonBar* start = AddPanel(page, "Start");
    AddButton(start, kCmdInterview, "Interview", wxART_REPORT_VIEW, 2);
    startBars.push_back(start);
    wxRibbonButtonBar* open = AddPanel(page, "Open");
    AddButton(open, kCmdFileOpen, "Open", wxART_FILE_OPEN);
    AddButton(open, kCmdTemplates, "Templates", wxART_FOLDER);
    AddButton(open, kCmdRegisters, "Registers", wxART_HARDDISK);
    AddButton(open, kCmdRecent, "Recent", wxART_GO_BACK, 1);
    wxRibbonButtonBar* print = AddPanel(page, "Print");
    AddButton(print, kCmdPrint, "Print", wxART_PRINT, designPrint ? 2 : 0);
    AddButton(print, kCmdPrintPreview, "Print Preview", wxART_FIND);
    AddButton(print, kCmdPageSetup, "Page Setup", wxART_LIST_VIEW);
    wxRibbonButtonBar* save = AddPanel(page, "Save");
    AddButton(save, kCmdExport, "Export", wxART_GO_FORWARD, 2);
    AddButton(save, kCmdStoreInRegister, "Save", wxART_FILE_SAVE);
}

void MainFrame::BuildRibbon()
{
    ribbon = new wxRibbonBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                                 wxRIBBON_BAR_SHOW_TOGGLE_BUTTON | wxRIBBON_BAR_SHOW_HELP_BUTTON);
    galleries = std::make_unique<GalleryDropDowns>(
        styleSets, [this] { return GetActiveView(); }, [this](int set) { ApplyQuickStyle(set); },
        [this] { return selectedQuickStyle; });

    auto* home = new wxRibbonPage(ribbon, wxID_ANY, "Home");
    AddCommonPanels(home, false);
    auto* stylesPanel = new wxRibbonPanel(
        home, wxID_ANY, "Styles",
        QuickStyleBitmap(0).ConvertToImage().Rescale(16, 16, wxIMAGE_QUALITY_HIGH));
    auto* stylesSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* findBar = new wxRibbonButtonBar(stylesPanel);
    AddButton(findBar, kCmdFind, "Find", wxART_FIND);
    quickStyles = new wxRibbonGallery(stylesPanel, kCmdQuickStyles);
    FillQuickStyles(quickStyles, true);
    // The gallery's own drop-down button lists the style sets by name.
    quickStyles->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        galleries->OpenDropDown(kCmdStyleSetGallery, quickStyles);
    });
    auto* changeBar = new wxRibbonButtonBar(stylesPanel);
    AddButton(changeBar, kCmdChangeStyle, "Change Style", wxART_EDIT);
    // A folded group hides its windows; their room still counts, so that the group knows
    // how wide it is when it opens again.
    const int keep = wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN;
    stylesSizer->Add(findBar, 0, keep);
    stylesSizer->Add(quickStyles, 0, keep);
    stylesSizer->Add(changeBar, 0, keep);
    stylesPanel->SetSizer(stylesSizer);
    wxRibbonButtonBar* info = AddPanel(home, "Info");
    AddButton(info, kCmdAbout, "About Varekdocs", wxART_INFORMATION);

    // The Design tab and most of the Edit tab get their groups once the window has drawn
    // itself (CompleteRibbon): making them is most of the ribbon's cost, and neither is in
    // view yet. The Edit tab's groups up to the font boxes are made now: the font boxes are
    // the ribbon's tallest group, and the ribbon has its full height from the start.
    designPage = new wxRibbonPage(ribbon, wxID_ANY, "Design");
    auto* edit = new wxRibbonPage(ribbon, wxID_ANY, "Edit");
    AddCommonPanels(edit, true);
    wxRibbonButtonBar* text = AddPanel(edit, "Text");
    AddButton(text, kCmdFind, "Find", wxART_FIND);
    AddButton(text, kCmdSpellCheck, "Spellcheck", wxART_TICK_MARK);
    AddButton(text, kCmdDictionaries, "Dictionaries", wxART_HELP_BOOK, 1);
    AddButton(text, kCmdReset, "Reset", wxART_UNDO);
    wxRibbonButtonBar* clipboard = AddPanel(edit, "Clipboard");
    AddButton(clipboard, kCmdPaste, "Paste", wxART_PASTE);
    AddButton(clipboard, kCmdCut, "Cut", wxART_CUT);
    AddButton(clipboard, kCmdCopy, "Copy", wxART_COPY);
    AddButton(clipboard, kCmdUndo, "Undo", wxART_UNDO);
    AddButton(clipboard, kCmdSelectAll, "Select All", wxART_FULL_SCREEN);
    auto* fontPanel = new wxRibbonPanel(edit, wxID_ANY, "Font");
    auto* fontSizer = new wxBoxSizer(wxHORIZONTAL);
    fontBoxes = new FontBoxes(fontPanel);
    fontSizer->Add(fontBoxes, 0, wxALIGN_CENTER_VERTICAL | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    fontBar = new wxRibbonButtonBar(fontPanel);
    fontSizer->Add(fontBar, 1, keep);
    fontPanel->SetSizer(fontSizer);
    editPage = edit;

    ribbon->Realize();
    ribbon->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &MainFrame::OnButton, this);
    ribbon->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &MainFrame::OnDropdown, this);
    ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGING, [this](wxRibbonBarEvent& event) {
        CompleteRibbon();
        event.Skip();
    });
    ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGED, &MainFrame::OnRibbonPageChanged, this);
    ribbon->Bind(wxEVT_RIBBONGALLERY_SELECTED, &MainFrame::OnGallerySelected, this);
    // The ribbon's own minimise button.
    ribbon->Bind(wxEVT_RIBBONBAR_TOGGLED, [this](wxRibbonBarEvent&) {
        settings.ribbonMinimised = ribbon->ArePanelsShown() ? 0 : 1;
    });
    ribbon->Bind(wxEVT_RIBBONBAR_HELP_CLICK, [this](wxRibbonBarEvent&) { RunCommand(kCmdHelp); });
}

void MainFrame::CompleteRibbon()
{
    wxRibbonPage* design = designPage;
    wxRibbonPage* edit = editPage;
    if (design == nullptr) {
        return;
    }
    designPage = nullptr;
    editPage = nullptr;
    AddCommonPanels(design, true);
    wxRibbonButtonBar* findPaths = AddPanel(design, wxString());
    AddButton(findPaths, kCmdFind, "Find", wxART_FIND);
    AddButton(findPaths, kCmdPaths, "Paths", wxART_FOLDER_OPEN);
    wxRibbonButtonBar* data = AddPanel(design, "Data");
    AddButton(data, kCmdDialogEditor, "Dialog Editor", wxART_EDIT);
    AddButton(data, kCmdDocumentParts, "Document Parts", wxART_LIST_VIEW);
    AddButton(data, kCmdVariables, "Variables", wxART_REPORT_VIEW);
    AddButton(data, kCmdDate, "Date", wxART_TIP);
    wxRibbonButtonBar* tools = AddPanel(design, "Tools");
    AddButton(tools, kCmdSettings, "Settings", wxART_EXECUTABLE_FILE);
    AddButton(tools, kCmdDatabases, "Databases", wxART_HARDDISK);
    AddButton(tools, kCmdLists, "Lists", wxART_LIST_VIEW);
    AddButton(tools, kCmdClauses, "Clauses", wxART_HELP_BOOK);
    wxRibbonButtonBar* look = AddPanel(design, "Application Look");
    AddButton(look, kCmdZoomIn, "Zoom in", wxART_PLUS);
    AddButton(look, kCmdZoomNormal, "100%", wxART_FULL_SCREEN);
    AddButton(look, kCmdZoomOut, "Zoom out", wxART_MINUS);
    AddButton(look, kCmdColor, "Color", wxART_TIP, 1);
    AddButton(look, kCmdHideShow, "Hide/Show", wxART_GO_UP, 2);

    wxRibbonButtonBar* font = fontBar;
    AddButton(font, kCmdBold, "Bold", wxART_EDIT, 3);
    AddButton(font, kCmdItalic, "Italic", wxART_EDIT, 3);
    AddButton(font, kCmdUnderline, "Underline", wxART_EDIT, 3);
    AddButton(font, kCmdSubscript, "Subscript", wxART_GO_DOWN, 3);
    AddButton(font, kCmdSuperscript, "Superscript", wxART_GO_UP, 3);
    AddButton(font, kCmdFontColor, "Font Color", wxART_TIP, 2);
    AddButton(font, kCmdHighlightColor, "Highlight", wxART_TIP, 2);
    galleries->AddButtonBar(font);
    wxRibbonButtonBar* paragraph = AddPanel(edit, "Paragraph");
    AddButton(paragraph, kCmdAlignLeft, "Align Left", wxART_GO_BACK, 3);
    AddButton(paragraph, kCmdCenter, "Center", wxART_GO_HOME, 3);
    AddButton(paragraph, kCmdAlignRight, "Align Right", wxART_GO_FORWARD, 3);
    AddButton(paragraph, kCmdJustify, "Justify", wxART_REPORT_VIEW, 3);
    wxRibbonButtonBar* themes = AddPanel(edit, "Themes");
    AddButton(themes, kCmdThemeColors, "Colors", wxART_TIP, 1);
    AddButton(themes, kCmdThemeFonts, "Fonts", wxART_TIP, 1);
    galleries->AddButtonBar(themes);
    wxRibbonButtonBar* insert = AddPanel(edit, "Insert");
    AddButton(insert, kCmdFromDatabase, "From Database", wxART_HARDDISK);
    AddButton(insert, kCmdFromList, "From List", wxART_LIST_VIEW);
    AddButton(insert, kCmdFromClauses, "From Clause Library", wxART_HELP_BOOK);
    AddButton(insert, kCmdInsertImage, "Image", wxART_NORMAL_FILE);

    ribbon->Realize();
    Layout();
    UpdateCommandStates();
}

void MainFrame::ApplyLook(int look)
{
    wxRibbonArtProvider& art = *ribbon->GetArtProvider();
    // Any other value (a fresh setting gives 1) keeps the toolkit's own colours.
    for (const LookColours& colours : kLooks) {
        if (colours.look == look) {
            art.SetColourScheme(colours.primary, colours.secondary, colours.tertiary);
        }
    }
    MakeLabelsReadable(art);
    // The letter icons are drawn in one colour: dark on light pages, light on dark ones.
    const wxColour ink = LetterInk(art.GetColour(wxRIBBON_ART_PAGE_BACKGROUND_COLOUR));
    for (const auto& [bar, id] : buttons) {
        if (const char letter = LetterOfCommand(id)) {
            const wxBitmap large = LetterBitmap(letter, 32, ink);
            const wxBitmap small = LetterBitmap(letter, 16, ink);
            bar->SetButtonIcon(WindowIdOfCommand(id), large, small, FadedBitmap(large),
                               FadedBitmap(small));
        }
    }
    ribbon->Refresh();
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

std::optional<ViewMode> MainFrame::GetSelectedViewMode() const
{
    return ViewModeOfRibbonTab(ribbonTab);
}

void MainFrame::SelectRibbonTab(int tab)
{
    CompleteRibbon();
    if (tab >= 0 && tab <= 2 && ribbon->GetActivePage() != tab) {
        ribbon->SetActivePage(static_cast<size_t>(tab));
    }
    ribbonTab = tab;
    if (const std::optional<ViewMode> mode = ViewModeOfRibbonTab(tab)) {
        SetViewMode(*mode);
    }
    UpdateCommandStates();
}

void MainFrame::OnRibbonPageChanged(wxRibbonBarEvent& event)
{
    int tab = ribbon->GetPageNumber(event.GetPage());
    if (tab != ribbonTab) {
        SelectRibbonTab(tab);
    }
}

void MainFrame::SetViewMode(ViewMode mode)
{
    EditingView* view = GetActiveView();
    if (view == nullptr) {
        return;
    }
    TemplateDocument& doc = *view->GetDocument();
    if (doc.viewMode == mode) {
        return;
    }
    // Leaving Edit takes the user's edits into the document first, whether the tab was picked
    // in this window or in another one whose tab this window follows when it comes to the front.
    if (view->viewMode == ViewMode::Edit && !view->CommitEditedHtml()) {
        // The edits could not be taken (the user was told why): the page stays in Edit with
        // them, and so does the ribbon.
        if (ribbon->GetActivePage() != 2) {
            ribbon->SetActivePage(static_cast<size_t>(2));
        }
        ribbonTab = 2;
        return;
    }
    doc.viewMode = mode;
    view->viewMode = mode;
    if (mode == ViewMode::Edit) {
        SetDirectAccess(0);
        view->RestartEditor();
    } else {
        // Design shows the text's pieces for direct access, Home does not.
        SetDirectAccess(mode == ViewMode::Design ? 1 : 0);
        view->LoadEditor(mode);
    }
}

void MainFrame::SyncViewModeWithRibbon()
{
    EditingView* view = GetActiveView();
    int tab = ribbon->GetActivePage();
    ribbonTab = tab;
    const std::optional<ViewMode> mode = ViewModeOfRibbonTab(tab);
    if (view != nullptr && mode && *mode != view->GetDocument()->viewMode) {
        SetViewMode(*mode);
    }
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

void MainFrame::ReportMissingFolder(const wxString& folder)
{
    MissingFolderPrompt(folder);
}

void MainFrame::OnViewActivated(EditingView& /*view*/)
{
    SyncViewModeWithRibbon();
    UpdateCommandStates();
}

void MainFrame::OnPageStatusChanged(EditingView& view)
{
    if (&view == GetActiveView()) {
        UpdateCommandStates();
    }
}

FrameCommandState MainFrame::CommandState() const
{
    FrameCommandState state;
    EditingView* view = GetActiveView();
    state.hasView = view != nullptr;
    state.templateType =
        view != nullptr ? view->GetDocument()->templateType : TemplateType::StoredDocument;
    state.tablesDbExists = FileExists(g_WorkFolders.GetTablesDbPath());
    state.helpExists = !HelpFileIn(g_WorkFolders.programFolder).empty();
    state.styleGalleryExists = FileExists(g_WorkFolders.GetStyleGalleryPath());
    state.styleEditor = static_cast<bool>(styleSets.styleEditor);
    return state;
}

bool MainFrame::IsCommandEnabled(int id) const
{
    return IsCommandEnabledIn(id, CommandState());
}

bool MainFrame::IsCommandEnabledIn(int id, const FrameCommandState& state) const
{
    if (GalleryDropDowns::Handles(id)) {
        return galleries->IsEnabled(id);
    }
    if (std::optional<bool> enabled = IsFrameCommandEnabled(id, state)) {
        return *enabled;
    }
    if (FindSpellLanguageItem(id) != nullptr) {
        return true;
    }
    // The editing view's own commands; without a view they stay off.
    if (EditingView* view = GetActiveView()) {
        if (std::optional<CommandUi> ui = view->GetCommandUi(id)) {
            return ui->enabled && ui->visible;
        }
    }
    return false;
}

bool MainFrame::GetOptionSwitch(int command) const
{
    switch (command) {
    case kCmdDirectAccess:
        return directAccessToText != 0;
    case kCmdRunDialog:
        return settings.runDialog != 0;
    case kCmdAutosave:
        return settings.autosaveTemplates != 0;
    default:
        return false;
    }
}

void MainFrame::SetOptionSwitch(int command, bool on)
{
    switch (command) {
    case kCmdDirectAccess:
        SetDirectAccess(on ? 1 : 0);
        break;
    case kCmdRunDialog:
        settings.runDialog = on ? 1 : 0;
        break;
    case kCmdAutosave:
        settings.autosaveTemplates = on ? 1 : 0;
        break;
    default:
        break;
    }
}

void MainFrame::ShowEditButton(bool show)
{
    if (show == editButtonShown) {
        return;
    }
    editButtonShown = show;
    const int id = WindowIdOfCommand(kCmdEditDocument);
    for (wxRibbonButtonBar* bar : startBars) {
        if (show) {
            bar->InsertToggleButton(1, id, "Edit", ArtBitmap(wxART_EDIT, 32));
        } else {
            bar->DeleteButton(id);
        }
        bar->Realize();
    }
    ribbon->Realize();
    ribbon->Refresh();
}

void MainFrame::UpdateCommandStates()
{
    if (ribbon == nullptr) {
        return;
    }
    EditingView* view = GetActiveView();
    const FrameCommandState state = CommandState();
    std::optional<CommandUi> edit = view ? view->GetCommandUi(kCmdEditDocument) : std::nullopt;
    ShowEditButton(edit && edit->visible);
    if (editButtonShown) {
        for (wxRibbonButtonBar* bar : startBars) {
            bar->EnableButton(WindowIdOfCommand(kCmdEditDocument), edit->enabled);
            bar->ToggleButton(WindowIdOfCommand(kCmdEditDocument), edit->checked);
        }
    }
    // "Period" on a register template; the key after the tab is the menus'.
    std::optional<CommandUi> date = view ? view->GetCommandUi(kCmdDate) : std::nullopt;
    const wxString label = date && !date->label.empty() ? date->label.BeforeFirst('\t') : "Date";
    for (auto& [bar, id] : buttons) {
        bar->EnableButton(WindowIdOfCommand(id), IsCommandEnabledIn(id, state));
        const FormattingCommand* row = FindFormattingCommand(id);
        if (row != nullptr && row->update == CommandUpdate::Latched) {
            std::optional<CommandUi> ui = view ? view->GetCommandUi(id) : std::nullopt;
            bar->ToggleButton(WindowIdOfCommand(id), ui && ui->checked);
        }
        if (id == kCmdDate && label != dateLabel) {
            bar->SetButtonText(WindowIdOfCommand(id), label);
        }
    }
    if (label != dateLabel) {
        // The longer label needs a wider button: the panels and the page make room for it,
        // or it shows cut.
        ribbon->Realize();
        ribbon->Refresh();
    }
    dateLabel = label;
    if (fontBoxes != nullptr) {
        fontBoxes->Update(view);
    }
    // The gallery draws its pictures the same whether it is enabled or not: faded pictures
    // show that it is off.
    if (const bool stylesOn = IsCommandEnabledIn(kCmdQuickStyles, state);
        stylesOn != quickStyles->IsEnabled()) {
        quickStyles->Enable(stylesOn);
        FillQuickStyles(quickStyles, stylesOn);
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

void MainFrame::OnButton(wxRibbonButtonBarEvent& event)
{
    int id = CommandOfWindowId(event.GetId());
    if (id == kCmdRecent) {
        ShowRecentMenu(event);
    } else if (id == kCmdColor) {
        ShowColorMenu(event);
    } else if (GalleryDropDowns::Handles(id)) {
        galleries->RunCommand(id, event.GetBar(), event.GetBar()->GetItemRect(event.GetId()));
    } else {
        RunCommand(id);
    }
}

void MainFrame::OnDropdown(wxRibbonButtonBarEvent& event)
{
    switch (CommandOfWindowId(event.GetId())) {
    case kCmdRecent:
        ShowRecentMenu(event);
        break;
    case kCmdColor:
        ShowColorMenu(event);
        break;
    case kCmdHideShow:
        ShowHideMenu(event);
        break;
    case kCmdDictionaries:
        ShowDictionariesMenu(event);
        break;
    case kCmdInterview:
        event.PopupMenu(MakeInterviewMenu().get());
        break;
    default:
        if (int id = CommandOfWindowId(event.GetId()); GalleryDropDowns::Handles(id)) {
            galleries->OpenDropDown(id, event.GetBar(), event.GetBar()->GetItemRect(event.GetId()));
        }
        break;
    }
}

std::unique_ptr<wxMenu> MainFrame::MakeRecentMenu() const
{
    auto menu = std::make_unique<wxMenu>();
    menu->AppendCheckItem(WindowIdOfCommand(kCmdOpenAtStartup), "Open Document at Startup");
    menu->Check(WindowIdOfCommand(kCmdOpenAtStartup), settings.loadLastDocument != 0);
    menu->AppendSeparator();
    const auto& files = recentFiles.GetFiles();
    for (size_t i = 0; i < files.size() && i < kRecentFileCommands; ++i) {
        menu->Append(WindowIdOfCommand(kCmdRecentFile1 + static_cast<int>(i)),
                     wxString::Format("&%zu %s", i + 1, FileNameOfPath(files[i])), files[i]);
    }
    return menu;
}

std::unique_ptr<wxMenu> MainFrame::MakeInterviewMenu() const
{
    auto menu = std::make_unique<wxMenu>();
    menu->Append(WindowIdOfCommand(kCmdDialog), "Dialog");
    menu->AppendSeparator();
    menu->AppendCheckItem(WindowIdOfCommand(kCmdDirectAccess), "Direct Access to Text");
    menu->AppendCheckItem(WindowIdOfCommand(kCmdRunDialog), "Open Dialog at Startup");
    menu->AppendCheckItem(WindowIdOfCommand(kCmdAutosave), "Auto Save Templates");
    EditingView* view = GetActiveView();
    for (int id : {kCmdDialog, kCmdDirectAccess, kCmdRunDialog, kCmdAutosave}) {
        std::optional<CommandUi> ui = view ? view->GetCommandUi(id) : std::nullopt;
        menu->Enable(WindowIdOfCommand(id), ui && ui->enabled);
        if (id != kCmdDialog) {
            menu->Check(WindowIdOfCommand(id), ui && ui->checked);
        }
    }
    return menu;
}

std::unique_ptr<wxMenu> MainFrame::MakeColorMenu() const
{
    auto menu = std::make_unique<wxMenu>();
    const char* names[] = {"Blue", "Black", "Silver", "Aqua"};
    for (int i = 0; i < 4; ++i) {
        int id = WindowIdOfCommand(kCmdLookBlue + i);
        menu->AppendCheckItem(id, names[i]);
        menu->Check(id, settings.applicationLook == kCmdLookBlue + i);
    }
    return menu;
}

std::unique_ptr<wxMenu> MainFrame::MakeHideMenu() const
{
    auto menu = std::make_unique<wxMenu>();
    menu->Append(WindowIdOfCommand(kCmdHideRibbon),
                 settings.ribbonMinimised != 0 ? "Show Ribbon Bar" : "Hide Ribbon Bar");
    menu->Append(WindowIdOfCommand(kCmdHideWorkspace),
                 settings.workspaceShown != 0 ? "Hide Workspace" : "Show Workspace");
    return menu;
}

std::unique_ptr<wxMenu> MainFrame::MakeDictionariesMenu()
{
    auto menu = std::make_unique<wxMenu>();
    auto* second = new wxMenu;
    for (const SpellLanguageItem& item : GetSpellLanguageItems()) {
        wxMenu* into = item.second ? second : menu.get();
        const int id = WindowIdOfCommand(item.id);
        into->AppendCheckItem(id, wxString::FromUTF8(item.text));
        into->Check(id, IsSpellLanguageChecked(item.id, GetSpellLanguages()).value_or(false));
    }
    menu->AppendSeparator();
    menu->AppendSubMenu(second, "Second Dictionary");
    return menu;
}

void MainFrame::ShowDictionariesMenu(wxRibbonButtonBarEvent& event)
{
    event.PopupMenu(MakeDictionariesMenu().get());
}

void MainFrame::ShowRecentMenu(wxRibbonButtonBarEvent& event)
{
    event.PopupMenu(MakeRecentMenu().get());
}

void MainFrame::ShowColorMenu(wxRibbonButtonBarEvent& event)
{
    event.PopupMenu(MakeColorMenu().get());
}

void MainFrame::ShowHideMenu(wxRibbonButtonBarEvent& event)
{
    event.PopupMenu(MakeHideMenu().get());
}

void MainFrame::OnMenu(wxCommandEvent& event)
{
    RunCommand(CommandOfWindowId(event.GetId()));
}

void MainFrame::OnGallerySelected(wxRibbonGalleryEvent& event)
{
    if (event.GetGalleryItem() == nullptr) {
        return;
    }
    ApplyQuickStyle(static_cast<int>(
        reinterpret_cast<wxIntPtr>(quickStyles->GetItemClientData(event.GetGalleryItem()))));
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

void MainFrame::MissingFolderPrompt(const wxString& folder)
{
    MissingFoldersDialog prompt("The '" + folder + "' folder is not available.", wxString(), this);
    if (prompt.ShowModal() != wxID_OK) {
        return;
    }
    if (prompt.GetChoice() == MissingFoldersDialog::kRestore) {
        g_WorkFolders.RestoreDefaults();
        SetAbbreviationDatabase(g_WorkFolders.GetServDbPath());
    } else {
        RunPathsDialog();
    }
}

void MainFrame::RunPathsDialog()
{
    DataSourcesDialog paths(this);
    if (paths.ShowModal() == wxID_OK && paths.IsChanged()) {
        // The open documents belong to the folders just left.
        CloseAllDocuments();
        SetAbbreviationDatabase(g_WorkFolders.GetServDbPath());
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

void MainFrame::RunCommand(int id)
{
    if (!IsCommandEnabled(id) && !IsRecentFileCommand(id)) {
        return;
    }
    switch (id) {
    case kCmdFileOpen:
        OpenFileDialog();
        break;
    case kCmdFileClose:
        if (DocumentWindow* child = GetActiveChildFrame()) {
            child->Close();
        }
        break;
    case kCmdFileSave:
        if (DocumentWindow* child = GetActiveChildFrame(); child && child->GetDocument().Save()) {
            SetStatusText("Saved " + child->GetDocument().GetPathName());
        }
        break;
    case kCmdRibbonKeys:
        ShowRibbonKeys();
        break;
    case kCmdOpenAtStartup:
        settings.ToggleLoadLastDocument();
        break;
    case kCmdAbout: {
        AboutDialog about(this);
        about.ShowModal();
        break;
    }
    case kCmdHelp:
        ShowHelp();
        break;
    case kCmdSettings:
        if (EditingView* view = GetActiveView()) {
            view->RunCommand(id);
        } else {
            SettingsDialog settingsDialog(nullptr, this);
            settingsDialog.ShowModal();
        }
        break;
    case kCmdTemplates:
        RunLibraryCommand(*this, 0);
        break;
    case kCmdLists:
    case kCmdRegisters:
    case kCmdDatabases:
    case kCmdClauses:
        RunFolderCommand(id);
        break;
    case kCmdChangeStyle:
        ChangeStyle();
        break;
    case kCmdPaths:
        RunPathsDialog();
        break;
    case kCmdLookBlue:
    case kCmdLookBlack:
    case kCmdLookSilver:
    case kCmdLookAqua:
        ChangeLook(id);
        break;
    case kCmdHideRibbon:
    case kCmdHideWorkspace:
    case kCmdHideShow:
        ToggleRibbonOrWorkspace(id);
        break;
    case kCmdPageSetup:
    case kCmdPrintPreview:
    case kCmdExport:
    case kCmdZoomIn:
    case kCmdZoomOut:
    case kCmdZoomNormal:
        RunActiveViewCommand(id);
        break;
    case kCmdEditDocument:
        // The view modes are the ribbon's tabs: Edit is the Edit tab of a stored document.
        SelectRibbonTab(2);
        break;
    case kCmdExit:
        Close();
        break;
    default:
        RunUnlistedCommand(id);
        break;
    }
    UpdateCommandStates();
}

bool MainFrame::IsRecentFileCommand(int id)
{
    return id >= kCmdRecentFile1 && id < kCmdRecentFile1 + kRecentFileCommands;
}

void MainFrame::RunFolderCommand(int id)
{
    const wxString folder = id == kCmdLists       ? g_WorkFolders.snippets.current
                            : id == kCmdRegisters ? g_WorkFolders.registers.current
                                                  : g_WorkFolders.databases.current;
    if (!FolderExists(folder)) {
        MissingFolderPrompt(folder);
        return;
    }
    switch (id) {
    case kCmdLists: {
        TextListsDialog lists(this, folder, wxString());
        lists.ShowModal();
        break;
    }
    case kCmdRegisters:
        RunLibraryCommand(*this, 1);
        break;
    case kCmdDatabases:
        RunDatabaseManager(this);
        break;
    case kCmdClauses: {
        ClauseLibraryDialog clauses(false, this);
        clauses.ShowModal();
        break;
    }
    default:
        break;
    }
}

void MainFrame::ChangeLook(int id)
{
    settings.applicationLook = id;
    ProgramSettings().SetDword("ApplicationLook", static_cast<std::uint32_t>(id));
    ApplyLook(id);
    if (EditingView* view = GetActiveView()) {
        view->LoadEditor(view->viewMode);
    }
}

void MainFrame::ToggleRibbonOrWorkspace(int id)
{
    switch (id) {
    case kCmdHideRibbon:
        settings.ribbonMinimised = settings.ribbonMinimised != 0 ? 0 : 1;
        ribbon->ShowPanels(settings.ribbonMinimised == 0);
        Layout();
        break;
    case kCmdHideWorkspace:
        settings.workspaceShown = settings.workspaceShown == 1 ? 0 : 1;
        settings.statusBarShown = settings.workspaceShown;
        ShowWorkspace(settings.workspaceShown != 0);
        break;
    case kCmdHideShow:
        settings.ribbonMinimised = settings.ribbonMinimised != 0 ? 0 : 1;
        ribbon->ShowPanels(settings.ribbonMinimised == 0);
        settings.workspaceShown = settings.ribbonMinimised;
        ShowWorkspace(settings.workspaceShown != 0);
        break;
    default:
        break;
    }
}

void MainFrame::RunActiveViewCommand(int id)
{
    EditingView* view = GetActiveView();
    switch (id) {
    case kCmdPageSetup:
        view->NewPageSetup();
        break;
    case kCmdPrintPreview:
        view->OnPrintPreview();
        break;
    case kCmdExport:
        view->ExportToWord();
        break;
    case kCmdZoomIn:
        view->OnZoomIn();
        break;
    case kCmdZoomOut:
        view->OnZoomOut();
        break;
    case kCmdZoomNormal:
        view->OnZoomNormal();
        break;
    default:
        break;
    }
}

void MainFrame::RunUnlistedCommand(int id)
{
    // The spelling languages belong to the main frame: they are chosen with or without a
    // document open.
    if (FindSpellLanguageItem(id) != nullptr) {
        ApplySpellLanguageCommand(id, GetSpellLanguages());
    } else if (EditingView* view = GetActiveView(); view != nullptr && view->GetCommandUi(id)) {
        view->RunCommand(id);
    } else if (IsRecentFileCommand(id)) {
        OpenRecentFile(static_cast<size_t>(id - kCmdRecentFile1));
    }
}

void MainFrame::OpenRecentFile(size_t index)
{
    if (index < recentFiles.GetFiles().size()) {
        wxString path = recentFiles.GetFiles()[index];
        if (!OpenDocumentFile(path) && !FileExists(ToSlashPath(path))) {
            recentFiles.Remove(path);
            recentFiles.Save();
        }
    }
}

void MainFrame::KeepAnswerValues(const NumberFormat& before, const DateReading& datesBefore,
                                 TemplateDocument& settingsDocument)
{
    // Answers are kept as typed: after new separators or a short date picture with day and
    // month the other way round they would read as other values, so they are written again
    // with the new marks and order.
    const NumberFormat after = OptionsNumberFormat();
    const DateReading datesAfter = GetUserDateReading();
    for (DocumentWindow* child : GetChildFrames()) {
        TemplateDocument& doc = child->GetDocument();
        const int numbers = ConvertNumberAnswers(doc.body.interview, before, after);
        const int dates = ConvertDateAnswers(doc.body.interview, datesBefore, datesAfter);
        if (numbers + dates == 0) {
            continue;
        }
        if (&doc == &settingsDocument) {
            doc.MarkChanged(); // its caller redraws it
        } else {
            child->GetView().TemplateChanged();
        }
    }
}

bool MainFrame::CloseAllDocuments()
{
    for (DocumentWindow* child : GetChildFrames()) {
        if (!child->CloseDocument()) {
            return false;
        }
        child->Destroy();
    }
    return true;
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    closeCancelled = false;
    closing = true;
    bool closed = CloseAllDocuments();
    if (!closed) {
        closeCancelled = true;
    }
    closing = false;
    g_AppOptions.Save();
    if (closeCancelled && event.CanVeto()) {
        event.Veto();
        return;
    }
    FrameSettings::Placement placement = CurrentPlacement();
    if (placement.show != 1) {
        settings.WriteNormalRectangle(
            {1, normalRect.x, normalRect.y, normalRect.GetRight() + 1, normalRect.GetBottom() + 1});
    }
    settings.WriteOnDestroy(placement);
    recentFiles.Save();
    if (onClosing) {
        onClosing();
    }
    Destroy();
}

} // namespace varek
