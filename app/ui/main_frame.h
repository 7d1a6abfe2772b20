// MainFrame, the main window: the ribbon, the tabbed workspace of document windows and the
// status bar. Its rooms: main_frame.cpp the frame and its document windows,
// main_frame_commands.cpp the commands (loops over command_table.cpp), main_frame_ribbon.cpp
// the ribbon's building and looks, main_frame_view_modes.cpp the view-mode tabs,
// main_frame_close.cpp the close sequence, main_frame_folders.cpp the folder prompts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>

#include "app/command_ids.h"
#include "app/frame_commands.h"
#include "app/frame_settings.h"
#include "app/recent_file_list.h"
#include "app/ui/command_table.h"
#include "core/model_codes.h"
#include "core/services.h"
#include "core/style_sets.h"
#include "core/template_document.h"
#include "core/view_frame.h"
#include "editor/editing_host.h"
#include "editor/option_switches.h"
#include "editor/spell_languages.h"
#include "language/number_parts.h"
#include "platform/date_format.h"

class wxBoxSizer;
class wxMenu;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxRibbonPage;
class wxRibbonPanel;
class wxRibbonGallery;
class wxRibbonButtonBarEvent;
class wxRibbonBarEvent;
class wxRibbonGalleryEvent;

namespace varek {

class DocumentWindow;
class EditingView;
class FoldedGroupWatch;
class RibbonHoverReset;
class FontBoxes;
class GalleryDropDowns;

// The main window: the ribbon (tabs Home, Design and Edit, which are the view modes), the
// tabbed workspace of document windows and the status bar. It keeps the window's settings,
// the recent-file list and the paragraph style sets, answers the window, library, data and
// settings commands and runs the close sequence.
class MainFrame : public wxAuiMDIParentFrame,
                  public ViewFrame,
                  public OptionSwitches,
                  public EditingHost {
public:
    // A window manager places a new window where it likes, whatever position it was given
    // before it was shown: the stored position is given again once the window is up.
    bool Show(bool show = true) override;

protected:
    // A size or place the program asks for itself ends the wait for the first placement.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

public:
    MainFrame();
    ~MainFrame() override;

    // Opens a template file in a new window (an empty path: File New, which may reopen the
    // last document). Activates the window when the file is open already. Null when nothing
    // was opened.
    DocumentWindow* OpenDocumentFile(const wxString& path);
    // A new window, activated, for a document that has been opened.
    DocumentWindow* ShowInNewWindow(std::unique_ptr<TemplateDocument> doc);
    // Runs a command another start of the program handed over.
    void ExecuteShellCommand(const wxString& command);

    // 0 Home, 1 Design, 2 Edit.
    void SetViewMode(ViewMode mode);
    void SyncViewModeWithRibbon();
    // The ribbon tab chosen by the user (or a test).
    void SelectRibbonTab(int tab);
    // An open template whose file name (".kvr" removed, case ignored) equals `name`: its
    // window is closed (closeFlag) or activated. False when none.
    bool FindTemplateWindow(const wxString& name, bool closeFlag);
    void RefreshViewsOfDocument(const wxString& title);
    void ShowStatusText(const wxString& text) override { SetStatusText(text); }
    void ApplyLargeDialogSetting(int value)
    {
        dialogMetrics = settings.ApplyLargeDialogSetting(value, screenScale);
    }
    // The screen's scale ((dots per inch + 4) / 100) and the generated dialogs' metrics.
    float GetScreenScale() const { return screenScale; }
    // Reads the paragraph style sets from the style gallery file at `path`.
    void LoadStyleSets(const wxString& path);
    const DialogMetrics& GetDialogMetrics() const { return dialogMetrics; }

    DocumentWindow* GetActiveChildFrame() const;
    EditingView* GetActiveView() const;
    std::vector<DocumentWindow*> GetChildFrames() const;
    bool IsCommandEnabled(int id) const;
    void RunCommand(int id);
    // Brings the ribbon's enabled and checked states up to date.
    void UpdateCommandStates();
    // "<active document> - Varekdocs", or "Varekdocs" without a document.
    wxString MakeWindowTitle() const;
    // A drop-down menu, its items with window ids: the rows of the command table in `menu`
    // (Recent then lists the recent files), or the spelling languages (Dictionaries: the first
    // dictionaries, then the "Second Dictionary" submenu, each checked when it is in use).
    std::unique_ptr<wxMenu> MakeMenu(CommandMenu menu);

    wxRibbonBar* GetRibbon() const { return ribbon; }
    // Gives the Design and Edit tabs their groups, once; the window is made with the Home
    // tab's alone. Opening a document or another tab does it first.
    void CompleteRibbon();
    // The first button bar that holds the command's button (nullptr when none does).
    wxRibbonButtonBar* FindButtonBar(int command) const
    {
        for (const auto& [bar, id] : buttons) {
            if (id == command) {
                return bar;
            }
        }
        return nullptr;
    }
    // The label the ribbon's Date button shows ("Period" on a register template).
    const wxString& GetRibbonDateLabel() const { return dateLabel; }
    FrameSettings& GetSettings() { return settings; }
    const FrameSettings& GetSettings() const { return settings; }
    RecentFileList& GetRecentFiles() { return recentFiles; }
    StyleSets& GetStyleSets() { return styleSets; }
    GalleryDropDowns& GetGalleries() { return *galleries; }
    FontBoxes* GetFontBoxes() const { return fontBoxes; }

    // The close sequence: false when a document refused to close.
    bool CloseAllDocuments();
    // After the Settings dialog: the number answers of every open document are written with
    // the separators now set, so that they keep their values.
    void KeepAnswerValues(const NumberFormat& before, const DateReading& datesBefore,
                          TemplateDocument& settingsDocument);

    // --- what the documents ask of the application (through the services)
    bool IsAutosaveOn() const { return settings.autosaveTemplates != 0; }
    void SetCancelClose() { closeCancelled = true; }
    void AddToRecentFileList(const wxString& path);
    wxString GetPageCssBlock(const TemplateDocument& doc) const;

    // --- ViewFrame, OptionSwitches, EditingHost
    int GetSelectedRibbonTab() const { return ribbonTab; }
    std::optional<ViewMode> GetSelectedViewMode() const override;
    void SelectViewMode(ViewMode mode) override { SelectRibbonTab(static_cast<int>(mode)); }
    int GetZoom() const override { return settings.zoom; }
    void SetZoom(int percent) override { settings.zoom = percent; }
    int GetApplicationLook() const override { return settings.applicationLook; }
    void SetDirectAccess(int value) override
    {
        directAccessCurrent = value != 0 ? DirectAccessState::On : DirectAccessState::Off;
        directAccessToText = value;
    }
    DirectAccessState GetDirectAccessState() const override { return directAccessCurrent; }
    void SetDirectAccessState(DirectAccessState state) override { directAccessCurrent = state; }
    bool GetDirectTextAccess() const override { return directAccessToText != 0; }
    bool GetOptionSwitch(int command) const override;
    void SetOptionSwitch(int command, bool on) override;
    wxString GetExternalScript() const override { return externalScript; }
    void OnExternalMessage(EditingView& view, const wxString& message) override;
    void OnViewActivated(EditingView& view) override;
    void OnPageStatusChanged(EditingView& view) override;
    // --- what the application's doors ask of the frame (app/ui/application_services.h)
    void ReportMissingFolder(const wxString& folder);
    bool RunFieldList(TemplateDocument& doc, WindowPlacement parent);
    void OpenStoredDocument(const wxString& table, std::int32_t recordId);
    void OpenTemplateWindow(const TemplateToShow& shown);
    SpellLanguages& GetSpellLanguages() { return spellLanguages; }

    // Run once the close sequence has gone through and the window is about to go.
    std::function<void()> onClosing;

    DirectAccessState directAccessCurrent = DirectAccessState::Off;
    int directAccessToText = 0;
    bool closing = false;
    bool closeCancelled = false;
    int selectedQuickStyle = 0;
    int lastAppliedStyleSet = 0;

    // --- what the command table's rows run
    void OpenFileDialog();
    // F10 and Alt: the ribbon's tabs as a menu, each with its groups' commands, so that every
    // button is reached with the keyboard. A command chosen runs as its button's click on its
    // tab.
    void ShowRibbonKeys();
    // F1: the help in the desktop's program for it (a browser for the shipped pages).
    void ShowHelp();
    // Lists, registers, databases and clauses: each needs its work folder, and a missing one
    // is offered to be restored or chosen.
    void OpenLists();
    void OpenRegisters();
    void OpenDatabases();
    void OpenClauses();
    void RunPathsDialog();
    void ChangeStyle();
    void ChangeLook(int id);
    // Hide/Show: the ribbon's groups, the workspace (with the status bar), or both at once.
    void ToggleRibbon();
    void ToggleWorkspace();
    void ToggleRibbonAndWorkspace();

private:
    // What is built of one ribbon tab from the command table: its rows up to `nextRow`.
    struct TabBuild {
        RibbonTab tab = RibbonTab::None;
        wxRibbonPage* page = nullptr;
        std::vector<const CommandRow*> rows;
        size_t nextRow = 0;
        wxRibbonPanel* panel = nullptr;
        const char* group = nullptr;
        wxRibbonButtonBar* bar = nullptr;
        wxBoxSizer* sizer = nullptr;
        bool afterBoxes = false;
    };
    void BuildRibbon();
    // Adds the tab's rows from where it stopped; with `toBoxes`, stops after the font boxes.
    void BuildTab(TabBuild& build, bool toBoxes);
    void AddControl(TabBuild& build, const CommandRow& row);
    void AddButton(wxRibbonButtonBar* bar, const CommandRow& row, const RibbonPlace& place);
    void InstallAccelerators();
    void ApplyLook(int look);
    void ApplyPlacement();
    // Every shown document page draws itself again.
    void RepaintPages();
    FrameSettings::Placement CurrentPlacement() const;
    void ShowWorkspace(bool show);
    void MissingFolderPrompt(const wxString& folder);
    // Whether `folder` is there; a missing one is offered to be restored or chosen.
    bool WorkFolderReady(const wxString& folder);
    // The value behind an option switch's command; null for any other command.
    int* OptionSwitchValue(int command);
    struct RibbonChoice {
        wxRibbonButtonBar* bar;
        int command;
        bool dropdown; // the button's list part
    };
    // The commands of the groups in `within` (a tab or one group), a separator between groups.
    void AppendRibbonCommands(wxMenu& menu, const wxWindow* within,
                              std::map<int, RibbonChoice>& chosen, int& nextId);
    void RunRibbonButton(wxRibbonButtonBar* bar, int command, bool dropdown);
    FrameCommandState CommandState() const;
    bool IsCommandEnabledIn(int id, const FrameCommandState& state) const;
    // The state the view's rule of `row` gives on the active view; nothing for a row of the
    // window's own rules, or without a view.
    std::optional<CommandUi> ViewRuleOf(const CommandRow* row) const;
    // Edit (kCmdEditDocument) is on the ribbon only while a stored document is active: a button bar
    // cannot hide one button, so it is taken out and put back.
    void ShowEditButton(bool show);
    void OnButton(wxRibbonButtonBarEvent& event);
    void OnDropdown(wxRibbonButtonBarEvent& event);
    void OnRibbonPageChanged(wxRibbonBarEvent& event);
    void OnGallerySelected(wxRibbonGalleryEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSizeOrMove(wxEvent& event);
    void ApplyQuickStyle(int item);
    static bool IsRecentFileCommand(int id);
    // A recent file that is gone leaves the list.
    void OpenRecentFile(size_t index);

    FrameSettings settings;
    float screenScale = 1.0f;
    DialogMetrics dialogMetrics;
    RecentFileList recentFiles;
    StyleSets styleSets;
    int ribbonTab = 0;
    wxString externalScript;
    // The window's rectangle when it was last shown normal (neither maximised nor minimised).
    wxRect normalRect;
    // Where the stored placement puts the window, until it is first shown and placed.
    std::optional<wxPoint> placedAt;
    bool placing = false;
    // Hears every dialog that hides and has the document pages repainted after it; and the
    // Alt key pressed and let go alone in the main window, which reaches the ribbon as F10 does.
    class DialogCloseWatch : public wxEventFilter {
    public:
        explicit DialogCloseWatch(MainFrame& frame);
        int FilterEvent(wxEvent& event) override;

    private:
        // The web page does not pass on the release of Alt: while Alt is held alone, the key's
        // state is looked at until it is let go.
        void WatchAltRelease();

        MainFrame& frame;
        bool altAlone = false;
        wxTimer altWatch;
    };
    DialogCloseWatch dialogCloseWatch{*this};
    // The languages the views spell with (read from the settings at start-up).
    SpellLanguages spellLanguages;
    // The frame installed as the views' frame, option switches, editing host and spelling
    // languages while it lives.
    std::optional<ServiceScope> installedDoors;
    wxRibbonBar* ribbon = nullptr;
    // Closes a folded group's drop-down when the user turns elsewhere.
    std::unique_ptr<FoldedGroupWatch> foldedGroups;
    // Takes the hovered look off the ribbon when a dialog closes.
    std::unique_ptr<RibbonHoverReset> hoverReset;
    wxRibbonGallery* quickStyles = nullptr;
    FontBoxes* fontBoxes = nullptr;
    // Home, Design and Edit as far as they are built (CompleteRibbon builds the rest).
    std::vector<TabBuild> tabBuilds;
    bool ribbonComplete = false;
    std::unique_ptr<GalleryDropDowns> galleries;
    // Every button of the ribbon with the bar that holds it.
    std::vector<std::pair<wxRibbonButtonBar*, int>> buttons;
    std::map<int, wxString> buttonCaptions; // by command, for the keyboard's ribbon menu
    std::set<int> dropdownCommands;         // buttons with a list part
    bool editButtonShown = false;
    wxString dateLabel = "Date";
};

// The one main frame (null before it is made and after it is gone).
extern MainFrame* g_MainFrame;

} // namespace varek
