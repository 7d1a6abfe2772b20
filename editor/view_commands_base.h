// What the editing view's commands are made of, apart from their rows: the view's members
// that run them and what their rules read. The rows themselves are editor/command_row.h's.
#pragma once

#include "editor/document_commands.h"
#include "editor/editor_commands.h"

namespace varek {

// The main window's own rules that enable a command.
enum class EnableRule {
    Always,
    WithView,     // a document window is open
    RecentTables, // the user tables exist ("Recent" lists them)
    HelpFile,     // the program folder holds help
    StyleGallery, // the paragraph style sets exist
    StyleChange,  // a style set can be changed on the active template
    Galleries,    // the ribbon's galleries decide (on in Edit mode)
    ViewDecides   // the row's view rule (CommandRule::Judge); off without a view
};

// What the view's rules read: the document's type, its view mode and modified flag, the option
// switches, and the page's last status (null where only the document is asked about).
struct ViewCommandState {
    DocumentState document;
    const PageStatus* page = nullptr;
};

// A rule of the view's commands, and which of the view's questions it answers: the document
// commands' (GetDocumentCommandUi), the page's editing commands' (GetCommandUi), or both.
enum class RuleAsks { Document = 1, Page = 2, Both = 3 };
using ViewJudge = CommandUi (*)(int command, const ViewCommandState& state);

// What the editing view does for its commands: a row's action may be one of these. Without a
// view the main window answers them (it shows the program's settings; the others do nothing).
class ViewCommands {
public:
    virtual ~ViewCommands() = default;
    virtual void OnFind() {}
    virtual void OnFontDialog() {}
    virtual void OnInsertImage() {}
    virtual void OnInsertFromList() {}
    virtual void OnInsertFromDatabase() {}
    virtual void OnInsertFromClauses() {}
    virtual void OnDocumentParts() {}
    virtual void OnInterview() {}
    virtual void OnVariables() {}
    virtual void OnDialog() {}
    virtual void OnDialogEditor() {}
    virtual void OnDate() {}
    virtual void OnSettings() {}
    virtual void OnReset() {}
    virtual void OnEditDocument() {}
    virtual void OnZoomIn() {}
    virtual void OnZoomOut() {}
    virtual void OnZoomNormal() {}
    virtual void OnSpellCheck() {}
    virtual void OnStoreInRegister() {}
    virtual void OnActiveRegister() {}
    virtual void OnPageSetup() {}
    virtual void OnPrintPreview() {}
    virtual void OnExport() {}
    // The commands of one kind, told apart by their number: a formatting command of the page,
    // an option switch.
    virtual void OnFormatting(int /*command*/) {}
    virtual void OnOptionSwitch(int /*command*/) {}
};

// Runs the view's row of `command` on `target`; false when the view has no action for it.
bool RunViewCommand(ViewCommands& target, int command);

} // namespace varek
