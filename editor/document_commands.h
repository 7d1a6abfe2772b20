// The document commands of the editing view and the decisions they make without windows.
#pragma once

#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "core/dialog_indexes.h"
#include "core/model_codes.h"
#include "core/page_call_codes.h"
#include "core/window_placement.h"
#include "editor/editor_commands.h"
#include "platform/date_format.h"

namespace varek {

// What the update rules of the document commands read: the document's template type, its
// view mode and modified flag, and the main frame's three option switches.
struct DocumentState {
    TemplateType templateType = TemplateType::Document;
    ViewMode viewMode = ViewMode::Home;
    bool modified = false;
    bool directTextAccess = false;
    bool runDialog = false;
    bool autosave = false;
};

// The ribbon state of one document command. An empty label keeps the control's own.
struct DocumentCommandUi {
    bool enabled = true;
    bool checked = false;
    bool shown = true;
    wxString label;
};

// The update rule of document command `id` in `state`; nothing for any other id.
std::optional<DocumentCommandUi> GetDocumentCommandUi(int id, const DocumentState& state);

// The option switches kCmdDirectAccess, kCmdRunDialog and kCmdAutosave: the settings value
// each writes; empty for any other id.
wxString OptionSettingName(int id);

// What a right click on the page does.
enum class ContextMenuAction { None, EditMenu, FieldList, Dialog };
ContextMenuAction ChooseContextMenu(TemplateType templateType, ViewMode viewMode);

// The view mode ribbon tab `tab` shows (Home, Design and Edit are its first three tabs);
// nothing for any other tab.
std::optional<ViewMode> ViewModeOfRibbonTab(int tab);

// The page the Dialog command starts at: the last shown one, or the last page when that
// index is not below the number of pages (0 for an interview without pages).
PageIndex DialogStartPage(PageIndex lastShown, int pageCount);

class TemplateDocument;
class InterviewDefineEditor;

// Before the Interview or Dialog command runs: while the document's interview has no page,
// `question` asks whether to define it, and on Yes the dialog editor edits it (its OK replaces
// the interview and marks the document modified). Ready when the interview has pages;
// Declined when the user said No or cancelled the editor; Failed when there is no editor or
// it failed ("Operation failed. Please try again."). The interview never runs without pages.
enum class DefinePagesOutcome { Ready, Declined, Failed };
DefinePagesOutcome DefineMissingPages(TemplateDocument& doc, const wxString& question,
                                      InterviewDefineEditor* editor, WindowPlacement parent);

// The questions of the Interview and Dialog commands on an interview without pages.
inline constexpr const char* kInterviewUndefinedQuestion =
    "Variables are not defined. \nDo you want to define them?";
inline constexpr const char* kDialogUndefinedQuestion =
    "Variables Fragments are not defined. \nDo you want to define them?";

// --- page callbacks

// The structure editor a click on the design page opens: the entry code to select and
// whether the view's window owns the editor.
struct StructureEditorTarget {
    std::int32_t code = PageCallNumber(PageCallCode::NoPiece);
    bool ownedByView = false;
};
// A click (a, b, flag) on the design page (PageCallCode) of a document of `templateType` with
// register record `registerRecordId`; nothing when the click opens nothing.
std::optional<StructureEditorTarget> StructureEditorTargetOfClick(std::int32_t a, std::int32_t b,
                                                                  std::int32_t flag,
                                                                  TemplateType templateType,
                                                                  bool directTextAccess,
                                                                  std::int32_t registerRecordId);

// The run-interview-on-load flag of a document: true when the interview is to run now (the
// flag set, Open Dialog at Startup on, a document template); the flag ends cleared in every
// case, so one opening starts the interview at most once.
bool TakeRunOnLoad(bool& flag, bool runDialog, TemplateType templateType);

// The texts of the page call TextRefresh: "Test - %d" with a count that starts at 0 and goes up
// by one per call.
class TextRefreshCounter {
public:
    wxString Next() { return wxString::Format("Test - %d", count++); }

private:
    int count = 0;
};

// The next text of the process's counter.
wxString NextTextRefresh();

// --- storing in a register

// A card field's value as the register keeps it, plain text as the user typed it: the page's
// tags left out, "&lt;", "&gt;", "&amp;" and "&quot;" their characters, "&nbsp;" removed,
// blanks trimmed at both ends; a text holding four underscores in a row (an unanswered blank)
// becomes empty.
wxString CleanCardValue(const wxString& expanded);

// The number a register proposes after its last record (`Number`, `NumberS`): the number
// plus one, keeping the leading zeros of the last text (its last character not counted).
wxString ProposeNextNumber(std::int64_t lastNumber, const wxString& lastNumberText);

// The number the register `registerName` of the registers file `dbPath` proposes for the
// next document (ProposeNextNumber of its last record, its leading zeros only as far as the
// record's number text holds them; "1" for an empty register); empty when the register has no
// number left that its records hold, `why` then saying so and what to do. Nothing when the
// file or the register cannot be read.
std::optional<wxString> ProposeRegisterNumber(const wxString& dbPath, const wxString& registerName,
                                              wxString* why = nullptr);

// The Date and Number dialog's date text read as a date: a standalone "г." and "года"
// removed, the genitive of February made nominative, weekday names removed. Nothing when
// the text is no date.
std::optional<OleDateTime> ParseDocumentDate(const wxString& text, const DateReading& reading);

} // namespace varek
