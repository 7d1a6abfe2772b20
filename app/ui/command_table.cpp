// The main window's command table and the actions its rows run.
#include "app/ui/command_table.h"

#include <algorithm>

#include <wx/artprov.h>

#include "app/command_ids.h"
#include "app/ui/about_dialog.h"
#include "app/ui/library_commands.h"
#include "app/ui/main_frame.h"
#include "app/ui/settings_dialog.h"
#include "editor/ui/document_window.h"
#include "editor/ui/editing_view.h"

namespace varek {

namespace {

void OpenFile(MainFrame& frame, int)
{
    frame.OpenFileDialog();
}

void CloseDocument(MainFrame& frame, int)
{
    if (DocumentWindow* child = frame.GetActiveChildFrame()) {
        child->Close();
    }
}

void SaveDocument(MainFrame& frame, int)
{
    if (DocumentWindow* child = frame.GetActiveChildFrame(); child && child->GetDocument().Save()) {
        frame.SetStatusText("Saved " + child->GetDocument().GetPathName());
    }
}

void ShowRibbonKeys(MainFrame& frame, int)
{
    frame.ShowRibbonKeys();
}

void ToggleOpenAtStartup(MainFrame& frame, int)
{
    frame.GetSettings().ToggleLoadLastDocument();
}

void ShowAbout(MainFrame& frame, int)
{
    AboutDialog about(&frame);
    about.ShowModal();
}

void ShowHelp(MainFrame& frame, int)
{
    frame.ShowHelp();
}

// The settings of the active document's window, or the program's without one.
void ShowSettings(MainFrame& frame, int command)
{
    if (EditingView* view = frame.GetActiveView()) {
        view->RunCommand(command);
    } else {
        SettingsDialog settingsDialog(nullptr, &frame);
        settingsDialog.ShowModal();
    }
}

void OpenTemplates(MainFrame& frame, int)
{
    RunLibraryCommand(frame, 0);
}

void RunFolderCommand(MainFrame& frame, int command)
{
    frame.RunFolderCommand(command);
}

void ChangeStyle(MainFrame& frame, int)
{
    frame.ChangeStyle();
}

void ChoosePaths(MainFrame& frame, int)
{
    frame.RunPathsDialog();
}

void ChangeLook(MainFrame& frame, int command)
{
    frame.ChangeLook(command);
}

void ToggleRibbonOrWorkspace(MainFrame& frame, int command)
{
    frame.ToggleRibbonOrWorkspace(command);
}

// Page setup, print preview, export and zoom act on the active document (their rule wants
// one).
template <auto act> void OnActiveView(MainFrame& frame, int)
{
    (frame.GetActiveView()->*act)();
}

// The view modes are the ribbon's tabs: Edit is the Edit tab of a stored document.
void EditDocument(MainFrame& frame, int)
{
    frame.SelectRibbonTab(2);
}

void Exit(MainFrame& frame, int)
{
    frame.Close();
}

bool OpensAtStartup(const MainFrame& frame, int)
{
    return frame.GetSettings().loadLastDocument != 0;
}

bool IsLookInUse(const MainFrame& frame, int command)
{
    return frame.GetApplicationLook() == command;
}

bool IsRibbonShown(const MainFrame& frame, int)
{
    return frame.GetSettings().ribbonMinimised == 0;
}

bool IsWorkspaceShown(const MainFrame& frame, int)
{
    return frame.GetSettings().workspaceShown != 0;
}

using K = CommandKind;
using M = CommandMenu;
using R = EnableRule;
using T = RibbonTab;
constexpr KeysBy kWindow = KeysBy::Window;
constexpr KeysBy kPage = KeysBy::Page;
constexpr std::array<RibbonPlace, 3> kNowhere{};

std::vector<CommandRow> MakeRows()
{
    const std::array<RibbonPlace, 3> start = OnEveryTab("Start");
    const std::array<RibbonPlace, 3> open = OnEveryTab("Open");
    const std::array<RibbonPlace, 3> print = OnEveryTab("Print");
    const std::array<RibbonPlace, 3> save = OnEveryTab("Save");
    const std::array<RibbonPlace, 3> data{{{T::Design, "Data"}}};
    const std::array<RibbonPlace, 3> tools{{{T::Design, "Tools"}}};
    const std::array<RibbonPlace, 3> look{{{T::Design, "Application Look"}}};
    const std::array<RibbonPlace, 3> text{{{T::Edit, "Text"}}};
    const std::array<RibbonPlace, 3> clipboard{{{T::Edit, "Clipboard"}}};
    const std::array<RibbonPlace, 3> font{{{T::Edit, "Font"}}};
    const std::array<RibbonPlace, 3> paragraph{{{T::Edit, "Paragraph"}}};
    const std::array<RibbonPlace, 3> themes{{{T::Edit, "Themes"}}};
    const std::array<RibbonPlace, 3> insert{{{T::Edit, "Insert"}}};
    // The rows come in the ribbon's order; the commands of the menus and keys alone follow.
    return {
        {kCmdInterview, start, "Interview", wxART_REPORT_VIEW, K::Split, R::ViewDecides, nullptr,
         "Ctrl+N", M::Interview},
        {kCmdFileOpen, open, "Open", wxART_FILE_OPEN, K::Button, R::Always, OpenFile, "Ctrl+O"},
        {kCmdTemplates, open, "Templates", wxART_FOLDER, K::Button, R::Always, OpenTemplates},
        {kCmdRegisters, open, "Registers", wxART_HARDDISK, K::Button, R::Always, RunFolderCommand},
        {kCmdRecent, open, "Recent", wxART_GO_BACK, K::List, R::RecentTables, nullptr, "",
         M::Recent},
        // Print has no command of its own here: say where printing is.
        {kCmdPrint,
         {{{T::Home, "Print", true}, {T::Design, "Print"}, {T::Edit, "Print"}}},
         "Print",
         wxART_PRINT,
         K::Split,
         R::ViewDecides,
         nullptr,
         "",
         M::None,
         kWindow,
         nullptr,
         ": print from Print Preview (F5), which shows the pages as they will print"},
        // Printing is done from the preview, which shows the pages as they will print: Ctrl+P
        // opens it.
        {kCmdPrintPreview, print, "Print Preview", wxART_FIND, K::Button, R::WithView,
         OnActiveView<&EditingView::OnPrintPreview>, "F5 Ctrl+P"},
        {kCmdPageSetup, print, "Page Setup", wxART_LIST_VIEW, K::Button, R::WithView,
         OnActiveView<&EditingView::NewPageSetup>},
        {kCmdExport, save, "Export", wxART_GO_FORWARD, K::Split, R::WithView,
         OnActiveView<&EditingView::ExportToWord>},
        {kCmdStoreInRegister, save, "Save", wxART_FILE_SAVE, K::Button, R::ViewDecides, nullptr},
        {kCmdFind,
         {{{T::Home, "Styles"}, {T::Design, ""}, {T::Edit, "Text"}}},
         "Find",
         wxART_FIND,
         K::Button,
         R::ViewDecides,
         nullptr,
         "Ctrl+F"},
        {kCmdQuickStyles,
         {{{T::Home, "Styles"}}},
         "Quick Styles",
         "",
         K::Gallery,
         R::StyleGallery,
         nullptr},
        {kCmdChangeStyle,
         {{{T::Home, "Styles"}}},
         "Change Style",
         wxART_EDIT,
         K::Button,
         R::StyleChange,
         ChangeStyle},
        {kCmdAbout,
         {{{T::Home, "Info"}}},
         "About Varekdocs",
         wxART_INFORMATION,
         K::Button,
         R::Always,
         ShowAbout},
        {kCmdPaths,
         {{{T::Design, ""}}},
         "Paths",
         wxART_FOLDER_OPEN,
         K::Button,
         R::Always,
         ChoosePaths},
        {kCmdDialogEditor, data, "Dialog Editor", wxART_EDIT, K::Button, R::ViewDecides, nullptr},
        {kCmdDocumentParts, data, "Document Parts", wxART_LIST_VIEW, K::Button, R::ViewDecides,
         nullptr},
        {kCmdVariables, data, "Variables", wxART_REPORT_VIEW, K::Button, R::ViewDecides, nullptr},
        {kCmdDate, data, "Date", wxART_TIP, K::Button, R::ViewDecides, nullptr},
        // Settings are the program's, not a document's: they are open without a document too.
        {kCmdSettings, tools, "Settings", wxART_EXECUTABLE_FILE, K::Button, R::Always,
         ShowSettings},
        {kCmdDatabases, tools, "Databases", wxART_HARDDISK, K::Button, R::Always, RunFolderCommand},
        {kCmdLists, tools, "Lists", wxART_LIST_VIEW, K::Button, R::Always, RunFolderCommand},
        {kCmdClauses, tools, "Clauses", wxART_HELP_BOOK, K::Button, R::Always, RunFolderCommand},
        {kCmdZoomIn, look, "Zoom in", wxART_PLUS, K::Button, R::WithView,
         OnActiveView<&EditingView::OnZoomIn>, "Ctrl+="},
        {kCmdZoomNormal, look, "100%", wxART_FULL_SCREEN, K::Button, R::WithView,
         OnActiveView<&EditingView::OnZoomNormal>},
        {kCmdZoomOut, look, "Zoom out", wxART_MINUS, K::Button, R::WithView,
         OnActiveView<&EditingView::OnZoomOut>, "Ctrl+-"},
        {kCmdColor, look, "Color", wxART_TIP, K::List, R::Always, nullptr, "", M::Color},
        {kCmdHideShow, look, "Hide/Show", wxART_GO_UP, K::Split, R::Always, ToggleRibbonOrWorkspace,
         "", M::HideShow},
        {kCmdSpellCheck, text, "Spellcheck", wxART_TICK_MARK, K::Button, R::ViewDecides, nullptr},
        {kCmdDictionaries, text, "Dictionaries", wxART_HELP_BOOK, K::List, R::Always, nullptr, "",
         M::Dictionaries},
        {kCmdReset, text, "Reset", wxART_UNDO, K::Button, R::ViewDecides, nullptr},
        {kCmdPaste, clipboard, "Paste", wxART_PASTE, K::Button, R::ViewDecides, nullptr, "Ctrl+V",
         M::None, kPage},
        {kCmdCut, clipboard, "Cut", wxART_CUT, K::Button, R::ViewDecides, nullptr, "Ctrl+X",
         M::None, kPage},
        {kCmdCopy, clipboard, "Copy", wxART_COPY, K::Button, R::ViewDecides, nullptr, "Ctrl+C",
         M::None, kPage},
        {kCmdUndo, clipboard, "Undo", wxART_UNDO, K::Button, R::ViewDecides, nullptr,
         "Ctrl+Z Alt+Back"},
        {kCmdSelectAll, clipboard, "Select All", wxART_FULL_SCREEN, K::Button, R::ViewDecides,
         nullptr, "Ctrl+A", M::None, kPage},
        {kCmdFontFace, font, "Font", "", K::FontBoxes, R::ViewDecides, nullptr},
        {kCmdBold, font, "Bold", "B", K::Toggle, R::ViewDecides, nullptr, "Ctrl+B", M::None, kPage},
        {kCmdItalic, font, "Italic", "I", K::Toggle, R::ViewDecides, nullptr, "Ctrl+I", M::None,
         kPage},
        {kCmdUnderline, font, "Underline", "U", K::Toggle, R::ViewDecides, nullptr, "Ctrl+U",
         M::None, kPage},
        {kCmdSubscript, font, "Subscript", wxART_GO_DOWN, K::Toggle, R::ViewDecides, nullptr},
        {kCmdSuperscript, font, "Superscript", wxART_GO_UP, K::Toggle, R::ViewDecides, nullptr},
        {kCmdFontColor, font, "Font Color", wxART_TIP, K::Split, R::Galleries, nullptr, "",
         M::Galleries},
        {kCmdHighlightColor, font, "Highlight", wxART_TIP, K::Split, R::Galleries, nullptr, "",
         M::Galleries},
        {kCmdAlignLeft, paragraph, "Align Left", wxART_GO_BACK, K::Toggle, R::ViewDecides, nullptr},
        {kCmdCenter, paragraph, "Center", wxART_GO_HOME, K::Toggle, R::ViewDecides, nullptr},
        {kCmdAlignRight, paragraph, "Align Right", wxART_GO_FORWARD, K::Toggle, R::ViewDecides,
         nullptr},
        {kCmdJustify, paragraph, "Justify", wxART_REPORT_VIEW, K::Toggle, R::ViewDecides, nullptr},
        {kCmdThemeColors, themes, "Colors", wxART_TIP, K::List, R::Galleries, nullptr, "",
         M::Galleries},
        {kCmdThemeFonts, themes, "Fonts", wxART_TIP, K::List, R::Galleries, nullptr, "",
         M::Galleries},
        {kCmdFromDatabase, insert, "From Database", wxART_HARDDISK, K::Button, R::ViewDecides,
         nullptr},
        {kCmdFromList, insert, "From List", wxART_LIST_VIEW, K::Button, R::ViewDecides, nullptr},
        {kCmdFromClauses, insert, "From Clause Library", wxART_HELP_BOOK, K::Button, R::ViewDecides,
         nullptr},
        {kCmdInsertImage, insert, "Image", wxART_NORMAL_FILE, K::Button, R::ViewDecides, nullptr},
        // Edit is on the ribbon's Start groups only while a stored document is active.
        {kCmdEditDocument, kNowhere, "Edit", wxART_EDIT, K::Toggle, R::ViewDecides, EditDocument},
        {kCmdOpenAtStartup, kNowhere, "Open Document at Startup", "", K::MenuTick, R::Always,
         ToggleOpenAtStartup, "", M::Recent, kWindow, OpensAtStartup},
        {kCmdDialog, kNowhere, "Dialog", "", K::MenuItem, R::ViewDecides, nullptr, "",
         M::Interview},
        {kCmdDirectAccess, kNowhere, "Direct Access to Text", "", K::MenuTick, R::ViewDecides,
         nullptr, "", M::Interview},
        {kCmdRunDialog, kNowhere, "Open Dialog at Startup", "", K::MenuTick, R::ViewDecides,
         nullptr, "", M::Interview},
        {kCmdAutosave, kNowhere, "Auto Save Templates", "", K::MenuTick, R::ViewDecides, nullptr,
         "", M::Interview},
        {kCmdLookBlue, kNowhere, "Blue", "", K::MenuTick, R::Always, ChangeLook, "", M::Color,
         kWindow, IsLookInUse},
        {kCmdLookBlack, kNowhere, "Black", "", K::MenuTick, R::Always, ChangeLook, "", M::Color,
         kWindow, IsLookInUse},
        {kCmdLookSilver, kNowhere, "Silver", "", K::MenuTick, R::Always, ChangeLook, "", M::Color,
         kWindow, IsLookInUse},
        {kCmdLookAqua, kNowhere, "Aqua", "", K::MenuTick, R::Always, ChangeLook, "", M::Color,
         kWindow, IsLookInUse},
        {kCmdHideRibbon, kNowhere, "Ribbon Bar", "", K::MenuShowHide, R::Always,
         ToggleRibbonOrWorkspace, "", M::HideShow, kWindow, IsRibbonShown},
        {kCmdHideWorkspace, kNowhere, "Workspace", "", K::MenuShowHide, R::Always,
         ToggleRibbonOrWorkspace, "", M::HideShow, kWindow, IsWorkspaceShown},
        {kCmdFileSave, kNowhere, "Save", "", K::MenuItem, R::WithView, SaveDocument, "Ctrl+S"},
        {kCmdFileClose, kNowhere, "Close", "", K::MenuItem, R::WithView, CloseDocument, "Ctrl+F4"},
        {kCmdHelp, kNowhere, "Help", "", K::MenuItem, R::HelpFile, ShowHelp, "F1"},
        // F10 and Alt: the ribbon's commands as a menu of the keyboard.
        {kCmdRibbonKeys, kNowhere, "Ribbon", "", K::MenuItem, R::Always, ShowRibbonKeys, "F10"},
        {kCmdExit, kNowhere, "Exit", "", K::MenuItem, R::Always, Exit},
    };
}

std::vector<CommandRow>& Rows()
{
    static std::vector<CommandRow> rows = MakeRows();
    return rows;
}

} // namespace

const std::vector<CommandRow>& CommandRows()
{
    return Rows();
}

const CommandRow* FindCommandRow(int command)
{
    const std::vector<CommandRow>& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [command](const CommandRow& row) {
        return row.command == command;
    });
    return it != rows.end() ? &*it : nullptr;
}

AddedCommandRow::AddedCommandRow(const CommandRow& row) : command(row.command)
{
    Rows().push_back(row);
}

AddedCommandRow::~AddedCommandRow()
{
    std::erase_if(Rows(), [this](const CommandRow& row) { return row.command == command; });
}

wxString ShownKeyOf(const CommandRow& row)
{
    return wxString(row.keys).BeforeFirst(' ');
}

} // namespace varek
