// The editing view's command numbers, the page status the editor reports, and each command's
// enabled and ticked state.
#pragma once

#include <map>
#include <optional>

#include <wx/string.h>

#include "core/command_numbers.h"
#include "core/model_codes.h"
#include "editor/editor_page.h"

namespace varek {

// The status of one editing command as the page reports it: bit 1 supported, 2 enabled,
// 4 latched (on at the selection).
enum CommandFlags : int { kCommandSupported = 1, kCommandEnabled = 2, kCommandLatched = 4 };

// What the page pushed last: the flags of its commands (by engine command name), the font
// size in points and the font face at the selection.
struct PageStatus {
    std::map<wxString, int> flags;
    int fontSize = 0;
    wxString fontFace;

    int FlagsOf(const wxString& command) const;
    // Supported and enabled: the command may run.
    bool CanRun(const wxString& command) const
    {
        return (FlagsOf(command) & (kCommandSupported | kCommandEnabled)) ==
               (kCommandSupported | kCommandEnabled);
    }
};

// Reads the page's status message ("status|bold:7|italic:1|...|size:12|face:Arial");
// nothing for any other text. Unknown names and bad numbers are skipped.
std::optional<PageStatus> ParsePageStatus(const wxString& message);

// How a command's ribbon control follows the page.
enum class CommandUpdate {
    Latched,         // checked when the command is on at the selection; enabled state kept
    Enabled,         // enabled when the page reports the command enabled
    HiddenInTemplate // hidden unless the document is a stored one (type 0); there: Enabled
};

// One formatting command of the view: its number, the page's command, the update rule, the
// engine's own command where the engine runs it itself (clipboard, undo) rather than
// document.execCommand, and whether running it changes the finished document.
struct FormattingCommand {
    int id;
    const char* command;
    CommandUpdate update;
    std::optional<EngineCommand> engine = std::nullopt;
    bool changesPage = true;
};

// The formatting command of `id`, or null.
const FormattingCommand* FindFormattingCommand(int id);

// The ribbon state of one command. An empty label keeps the control's own.
struct CommandUi {
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    wxString label;
};

// The state of the view's editing command `id` (formatting, inserts, find, font, zoom) in
// `viewMode` over a document of `templateType`, from the page's last status, by its row's
// rule (editor/view_commands.h); nothing when `id` is not one of them. Insert and editing
// commands act only in Edit mode; Document Parts (the structure editor) works on templates
// outside Edit mode.
std::optional<CommandUi> GetCommandUi(int id, const PageStatus& status, ViewMode viewMode,
                                      TemplateType templateType);

// The size typed in the font size box (its leading integer), when it is one the box sets
// (6 to 32 points).
std::optional<int> FontSizeFromText(const wxString& text);
// The size the box shows for a size at the selection: "%d" from 6 to 32, nothing otherwise.
std::optional<wxString> FontSizeText(int points);

} // namespace varek
