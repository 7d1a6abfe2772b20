// The editing view's rows of the command table: each command's places, caption, keys, the rule
// that enables it and the member of the view that runs it.
#include "editor/view_commands.h"

#include <algorithm>

#include "editor/option_switches.h"

namespace varek {

namespace {

bool Stored(const ViewCommandState& state)
{
    return state.document.templateType == TemplateType::StoredDocument;
}

bool InEditMode(const ViewCommandState& state)
{
    return state.document.viewMode == ViewMode::Edit;
}

CommandUi Enabled(bool enabled)
{
    CommandUi ui;
    ui.enabled = enabled;
    return ui;
}

// --- the rules

CommandUi On(int, const ViewCommandState&)
{
    return {};
}

// Print has no command of its own: the preview prints.
CommandUi Off(int, const ViewCommandState&)
{
    return Enabled(false);
}

// Inserts and the font dialog act on the finished document only.
CommandUi EditModeOnly(int, const ViewCommandState& state)
{
    return Enabled(InEditMode(state));
}

// The template's interview: document templates only, in every mode.
CommandUi InterviewRule(int, const ViewCommandState& state)
{
    return Enabled(!Stored(state) && state.document.templateType != TemplateType::Register);
}

// The Dialog command runs the interview on the design page.
CommandUi DialogRule(int command, const ViewCommandState& state)
{
    return Enabled(InterviewRule(command, state).enabled && !InEditMode(state));
}

// The template's structure, interview and variables are edited outside the finished document.
CommandUi TemplateOutsideEdit(int, const ViewCommandState& state)
{
    return Enabled(!Stored(state) && !InEditMode(state));
}

// A register template's date is its period.
CommandUi DateRule(int command, const ViewCommandState& state)
{
    CommandUi ui = TemplateOutsideEdit(command, state);
    ui.label = state.document.templateType == TemplateType::Register ? "Period\tF3" : "Date\tF3";
    return ui;
}

// The ribbon shows Edit on stored documents only, ticked while they are edited.
CommandUi EditDocumentRule(int, const ViewCommandState& state)
{
    CommandUi ui;
    ui.visible = Stored(state);
    ui.checked = ui.visible && InEditMode(state);
    return ui;
}

// An option switch of a template, ticked while it is on.
CommandUi OptionSwitchRule(int command, const ViewCommandState& state)
{
    const int slot = OptionSwitchSlot(command);
    if (slot < 0) {
        return Enabled(false);
    }
    const OptionSwitchRow& row = OptionSwitchRows()[static_cast<size_t>(slot)];
    CommandUi ui = Enabled(!Stored(state) && (row.inEditMode || !InEditMode(state)));
    ui.checked = ui.enabled && state.document.*row.shown;
    return ui;
}

// A stored document goes back into its own record, and only when it was edited; a register
// template stores nothing.
CommandUi StoreRule(int, const ViewCommandState& state)
{
    return Enabled(Stored(state) ? InEditMode(state) && state.document.modified
                                 : !IsRegisterLike(state.document.templateType));
}

CommandUi ActiveRegisterRule(int, const ViewCommandState& state)
{
    return Enabled(state.document.templateType != TemplateType::Register);
}

// A formatting command follows the page's report of it.
CommandUi PageFormatting(int command, const ViewCommandState& state)
{
    CommandUi ui;
    const FormattingCommand* row = FindFormattingCommand(command);
    if (row == nullptr) {
        return Enabled(false);
    }
    const int flags = state.page != nullptr ? state.page->FlagsOf(row->command) : 0;
    switch (row->update) {
    case CommandUpdate::Latched:
        ui.checked = (flags & kCommandLatched) != 0;
        break;
    case CommandUpdate::HiddenInTemplate:
        if (!Stored(state)) {
            ui.visible = false;
            ui.enabled = false;
            break;
        }
        ui.enabled = (flags & kCommandEnabled) != 0;
        break;
    case CommandUpdate::Enabled:
        ui.enabled = (flags & kCommandEnabled) != 0;
        break;
    }
    return ui;
}

using K = CommandKind;
using M = CommandMenu;
using R = EnableRule;
using T = RibbonTab;
using V = ViewCommands;
constexpr KeysBy kWindow = KeysBy::Window;
constexpr KeysBy kPage = KeysBy::Page;
constexpr std::array<RibbonPlace, 3> kNowhere{};
constexpr RuleAsks kDocument = RuleAsks::Document;
constexpr RuleAsks kPageAsks = RuleAsks::Page;

std::vector<CommandRow> MakeRows()
{
    const std::array<RibbonPlace, 3> start = OnEveryTab("Start");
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
    const CommandRule formatting(PageFormatting, kPageAsks);
    const CommandRule editModeOnly(EditModeOnly, kPageAsks);
    const CommandRule optionSwitch(OptionSwitchRule, kDocument);
    // The rows come in the ribbon's order; the commands of the menus, keys and page alone follow.
    return {
        {kCmdInterview, start, "Interview", "wxART_REPORT_VIEW", K::Split, InterviewRule,
         &V::OnInterview, "Ctrl+N", M::Interview},
        // Print has no command of its own here: say where printing is.
        {kCmdPrint,
         {{{T::Home, "Print", true}, {T::Design, "Print"}, {T::Edit, "Print"}}},
         "Print",
         "wxART_PRINT",
         K::Split,
         Off,
         nullptr,
         "",
         M::None,
         kWindow,
         nullptr,
         ": print from Print Preview (F5), which shows the pages as they will print"},
        // Printing is done from the preview, which shows the pages as they will print: Ctrl+P
        // opens it.
        {kCmdPrintPreview, print, "Print Preview", "wxART_FIND", K::Button, R::WithView,
         &V::OnPrintPreview, "F5 Ctrl+P"},
        {kCmdPageSetup, print, "Page Setup", "wxART_LIST_VIEW", K::Button, R::WithView,
         &V::OnPageSetup},
        {kCmdExport, save, "Export", "wxART_GO_FORWARD", K::Split, R::WithView, &V::OnExport},
        {kCmdStoreInRegister, save, "Save", "wxART_FILE_SAVE", K::Button,
         CommandRule(StoreRule, kDocument), &V::OnStoreInRegister},
        {kCmdFind,
         {{{T::Home, "Styles"}, {T::Design, ""}, {T::Edit, "Text"}}},
         "Find",
         "wxART_FIND",
         K::Button,
         CommandRule(On, kPageAsks),
         &V::OnFind,
         "Ctrl+F"},
        {kCmdDialogEditor, data, "Dialog Editor", "wxART_EDIT", K::Button,
         CommandRule(TemplateOutsideEdit, kDocument), &V::OnDialogEditor},
        {kCmdDocumentParts, data, "Document Parts", "wxART_LIST_VIEW", K::Button,
         TemplateOutsideEdit, &V::OnDocumentParts},
        {kCmdVariables, data, "Variables", "wxART_REPORT_VIEW", K::Button, TemplateOutsideEdit,
         &V::OnVariables},
        {kCmdDate, data, "Date", "wxART_TIP", K::Button, CommandRule(DateRule, kDocument),
         &V::OnDate},
        // Settings are the program's, not a document's: they are open without a document too.
        {kCmdSettings, tools, "Settings", "wxART_EXECUTABLE_FILE", K::Button, R::Always,
         &V::OnSettings},
        {kCmdZoomIn, look, "Zoom in", "wxART_PLUS", K::Button, R::WithView, &V::OnZoomIn, "Ctrl+="},
        {kCmdZoomNormal, look, "100%", "wxART_FULL_SCREEN", K::Button, R::WithView,
         &V::OnZoomNormal},
        {kCmdZoomOut, look, "Zoom out", "wxART_MINUS", K::Button, R::WithView, &V::OnZoomOut,
         "Ctrl+-"},
        {kCmdSpellCheck, text, "Spellcheck", "wxART_TICK_MARK", K::Button,
         CommandRule(On, kPageAsks), &V::OnSpellCheck},
        {kCmdDictionaries, text, "Dictionaries", "wxART_HELP_BOOK", K::List, R::Always, nullptr, "",
         M::Dictionaries},
        {kCmdReset, text, "Reset", "wxART_UNDO", K::Button, CommandRule(On, kDocument),
         &V::OnReset},
        {kCmdPaste, clipboard, "Paste", "wxART_PASTE", K::Button, formatting, &V::OnFormatting,
         "Ctrl+V", M::None, kPage},
        {kCmdCut, clipboard, "Cut", "wxART_CUT", K::Button, formatting, &V::OnFormatting, "Ctrl+X",
         M::None, kPage},
        {kCmdCopy, clipboard, "Copy", "wxART_COPY", K::Button, formatting, &V::OnFormatting,
         "Ctrl+C", M::None, kPage},
        {kCmdUndo, clipboard, "Undo", "wxART_UNDO", K::Button, formatting, &V::OnFormatting,
         "Ctrl+Z Alt+Back"},
        {kCmdSelectAll, clipboard, "Select All", "wxART_FULL_SCREEN", K::Button, formatting,
         &V::OnFormatting, "Ctrl+A", M::None, kPage},
        {kCmdFontFace, font, "Font", "", K::FontBoxes, CommandRule(On, kPageAsks), nullptr},
        {kCmdBold, font, "Bold", "B", K::Toggle, formatting, &V::OnFormatting, "Ctrl+B", M::None,
         kPage},
        {kCmdItalic, font, "Italic", "I", K::Toggle, formatting, &V::OnFormatting, "Ctrl+I",
         M::None, kPage},
        {kCmdUnderline, font, "Underline", "U", K::Toggle, formatting, &V::OnFormatting, "Ctrl+U",
         M::None, kPage},
        {kCmdSubscript, font, "Subscript", "wxART_GO_DOWN", K::Toggle, formatting,
         &V::OnFormatting},
        {kCmdSuperscript, font, "Superscript", "wxART_GO_UP", K::Toggle, formatting,
         &V::OnFormatting},
        // The colours and themes are the galleries' (editor/ui/gallery_drop_downs.h).
        {kCmdFontColor, font, "Font Color", "wxART_TIP", K::Split, R::Galleries, nullptr, "",
         M::Galleries},
        {kCmdHighlightColor, font, "Highlight", "wxART_TIP", K::Split, R::Galleries, nullptr, "",
         M::Galleries},
        {kCmdAlignLeft, paragraph, "Align Left", "wxART_GO_BACK", K::Toggle, formatting,
         &V::OnFormatting},
        {kCmdCenter, paragraph, "Center", "wxART_GO_HOME", K::Toggle, formatting, &V::OnFormatting},
        {kCmdAlignRight, paragraph, "Align Right", "wxART_GO_FORWARD", K::Toggle, formatting,
         &V::OnFormatting},
        {kCmdJustify, paragraph, "Justify", "wxART_REPORT_VIEW", K::Toggle, formatting,
         &V::OnFormatting},
        {kCmdThemeColors, themes, "Colors", "wxART_TIP", K::List, R::Galleries, nullptr, "",
         M::Galleries},
        {kCmdThemeFonts, themes, "Fonts", "wxART_TIP", K::List, R::Galleries, nullptr, "",
         M::Galleries},
        {kCmdFromDatabase, insert, "From Database", "wxART_HARDDISK", K::Button, editModeOnly,
         &V::OnInsertFromDatabase},
        {kCmdFromList, insert, "From List", "wxART_LIST_VIEW", K::Button, editModeOnly,
         &V::OnInsertFromList},
        {kCmdFromClauses, insert, "From Clause Library", "wxART_HELP_BOOK", K::Button, editModeOnly,
         &V::OnInsertFromClauses},
        {kCmdInsertImage, insert, "Image", "wxART_NORMAL_FILE", K::Button,
         CommandRule(On, kPageAsks), &V::OnInsertImage},
        // Edit is on the ribbon's Start groups only while a stored document is active.
        {kCmdEditDocument, kNowhere, "Edit", "wxART_EDIT", K::Toggle,
         CommandRule(EditDocumentRule, kDocument), &V::OnEditDocument},
        {kCmdDialog, kNowhere, "Dialog", "", K::MenuItem, CommandRule(DialogRule, kDocument),
         &V::OnDialog, "", M::Interview},
        {kCmdDirectAccess, kNowhere, "Direct Access to Text", "", K::MenuTick, optionSwitch,
         &V::OnOptionSwitch, "", M::Interview},
        {kCmdRunDialog, kNowhere, "Open Dialog at Startup", "", K::MenuTick, optionSwitch,
         &V::OnOptionSwitch, "", M::Interview},
        {kCmdAutosave, kNowhere, "Auto Save Templates", "", K::MenuTick, optionSwitch,
         &V::OnOptionSwitch, "", M::Interview},
        // The page's menu and the register's page ask for these.
        {kCmdFont, kNowhere, "Font...", "", K::MenuItem, editModeOnly, &V::OnFontDialog},
        {kCmdStoreInRegisterMenu, kNowhere, "Store in Register", "", K::MenuItem,
         CommandRule(StoreRule, kDocument), &V::OnStoreInRegister},
        {kCmdActiveRegister, kNowhere, "Active Register", "", K::MenuItem,
         CommandRule(ActiveRegisterRule, kDocument), &V::OnActiveRegister},
        // The font size box and the top margin: the page's own.
        {kCmdFontSize, kNowhere, "Font Size", "", K::FontBoxes, CommandRule(On, kPageAsks),
         nullptr},
        {kCmdDecreaseTopMargin, kNowhere, "Decrease Top Margin", "", K::Button,
         CommandRule(On, kPageAsks), nullptr},
    };
}

} // namespace

const std::vector<CommandRow>& ViewCommandRows()
{
    static const std::vector<CommandRow> rows = MakeRows();
    return rows;
}

const CommandRow* FindViewCommandRow(int command)
{
    const std::vector<CommandRow>& rows = ViewCommandRows();
    const auto it = std::ranges::find(rows, command, &CommandRow::command);
    return it != rows.end() ? &*it : nullptr;
}

bool RunViewCommand(ViewCommands& target, int command)
{
    const CommandRow* row = FindViewCommandRow(command);
    return row != nullptr && row->run.RunOnView(target, command);
}

std::optional<CommandUi> ViewCommandUi(int command, const ViewCommandState& state, RuleAsks asked)
{
    const CommandRow* row = FindViewCommandRow(command);
    if (row == nullptr || (row->enable == EnableRule::ViewDecides && !row->enable.Answers(asked))) {
        return std::nullopt;
    }
    return row->enable.Judge(command, state);
}

} // namespace varek
