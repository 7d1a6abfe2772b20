// The editing view's document commands without windows: their enabled and ticked state, the
// context menu, missing interview pages, the dialog's start page and register numbers.
#include "editor/document_commands.h"

#include "core/define_editor.h"
#include "core/template_document.h"
#include "core/text_utils.h"
#include "editor/option_switches.h"
#include "editor/view_commands.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text_primitives.h"
#include "registers/register_numbers.h"

namespace varek {

std::optional<DocumentCommandUi> GetDocumentCommandUi(int id, const DocumentState& state)
{
    ViewCommandState asked;
    asked.document = state;
    const std::optional<CommandUi> ui = ViewCommandUi(id, asked, RuleAsks::Document);
    if (!ui) {
        return std::nullopt;
    }
    return DocumentCommandUi{ui->enabled, ui->checked, ui->visible, ui->label};
}

wxString OptionSettingName(int id)
{
    const int slot = OptionSwitchSlot(id);
    return slot >= 0 ? wxString(OptionSwitchRows()[static_cast<size_t>(slot)].setting) : wxString();
}

ContextMenuAction ChooseContextMenu(TemplateType templateType, ViewMode viewMode)
{
    if (viewMode == ViewMode::Edit) {
        return ContextMenuAction::EditMenu;
    }
    if (templateType == TemplateType::Register) {
        return ContextMenuAction::FieldList;
    }
    if (templateType == TemplateType::Document) {
        return ContextMenuAction::Dialog;
    }
    return ContextMenuAction::None;
}

std::optional<ViewMode> ViewModeOfRibbonTab(int tab)
{
    switch (tab) {
    case 0:
        return ViewMode::Home;
    case 1:
        return ViewMode::Design;
    case 2:
        return ViewMode::Edit;
    default:
        return std::nullopt;
    }
}

DefinePagesOutcome DefineMissingPages(TemplateDocument& doc, const wxString& question,
                                      InterviewDefineEditor* editor, WindowPlacement parent)
{
    while (doc.body.interview.GetCount() == 0) {
        if (AskQuestion(question, QuestionButtons::YesNo) != Answer::Yes) {
            return DefinePagesOutcome::Declined;
        }
        std::optional<DefineOutcome> defined;
        bool failed = editor == nullptr;
        if (!failed) {
            try {
                defined = editor->Edit(&doc, wxString(), wxString(), doc.body.interview, parent);
            } catch (...) {
                failed = true;
            }
        }
        if (failed) {
            // An interview without pages has nothing to show: the command ends here.
            ShowMessage("Operation failed. Please try again.", MessageKind::Error);
            return DefinePagesOutcome::Failed;
        }
        if (!defined) {
            return DefinePagesOutcome::Declined;
        }
        doc.CopyDialogFrom(defined->tree);
        doc.MarkChanged();
    }
    return DefinePagesOutcome::Ready;
}

PageIndex DialogStartPage(PageIndex lastShown, int pageCount)
{
    if (pageCount <= 0) {
        return PageIndex{};
    }
    return lastShown.value >= 0 && lastShown.value < pageCount ? lastShown
                                                               : PageIndex{pageCount - 1};
}

std::optional<StructureEditorTarget> StructureEditorTargetOfClick(std::int32_t a, std::int32_t b,
                                                                  std::int32_t flag,
                                                                  TemplateType templateType,
                                                                  bool directTextAccess,
                                                                  std::int32_t registerRecordId)
{
    constexpr std::int32_t kNoPiece = PageCallNumber(PageCallCode::NoPiece);
    if (!directTextAccess) {
        return std::nullopt;
    }
    if (b == PageCallNumber(PageCallCode::SectionHeading)) {
        const std::int32_t section = a - PageCallNumber(PageCallCode::FirstSection);
        if (section < 0 || section > 0x7FFF) {
            return std::nullopt;
        }
        return StructureEditorTarget{section == 0 ? kNoPiece : (section << 16) + kNoPiece, true};
    }
    if (templateType != TemplateType::Document || registerRecordId != 0 || a < 0 || a > 0xFFFF ||
        b < 0 || b > 0x7FFF) {
        return std::nullopt;
    }
    if (flag == 1) {
        return StructureEditorTarget{(b << 16) | a, false};
    }
    if (flag == 0) {
        return StructureEditorTarget{(kNoPiece << 16) | a, false};
    }
    return std::nullopt;
}

bool TakeRunOnLoad(bool& flag, bool runDialog, TemplateType templateType)
{
    const bool run = flag && runDialog && templateType == TemplateType::Document;
    flag = false;
    return run;
}

wxString NextTextRefresh()
{
    static TextRefreshCounter counter;
    return counter.Next();
}

wxString CleanCardValue(const wxString& expanded)
{
    // The page's markup the template wrote (a bold, a failing value's red) is no part of the
    // value: every '<' the user typed reached the page as "&lt;", so each tag left is markup.
    wxString text;
    text.reserve(expanded.length());
    bool inTag = false;
    for (const wxUniChar c : expanded) {
        if (c == '<') {
            inTag = true;
        } else if (inTag) {
            inTag = c != '>';
        } else {
            text += c;
        }
    }
    text.Replace("&quot;", "\"");
    text.Replace("&nbsp;", "");
    text.Replace("&lt;", "<");
    text.Replace("&gt;", ">");
    text.Replace("&amp;", "&"); // last: "&amp;lt;" was typed as "&lt;"
    text = TrimWhiteSpace(text);
    if (text.Find("____") != wxNOT_FOUND) {
        text.clear();
    }
    return text;
}

wxString ProposeNextNumber(std::int64_t lastNumber, const wxString& lastNumberText)
{
    wxString zeros;
    for (size_t i = 0; i + 1 < lastNumberText.length() && lastNumberText[i] == '0'; ++i) {
        zeros += '0';
    }
    const long long next = static_cast<long long>(lastNumber) + 1;
    return zeros + wxString::Format("%lld", next);
}

std::optional<wxString> ProposeRegisterNumber(const wxString& dbPath, const wxString& registerName,
                                              wxString* why)
{
    // The register's own numbering: the proposal is the number the store will give.
    const std::optional<LastNumber> last = ReadLastNumber(dbPath, registerName);
    if (!last) {
        return std::nullopt;
    }
    if (!last->next) {
        // No number the store could give: none is shown, and the card asks for one.
        if (why != nullptr) {
            *why = last->noNext;
        }
        return wxString();
    }
    wxString proposal = ProposeNextNumber(last->number, last->text);
    // The last record's leading zeros are kept only as far as the record's text holds them.
    while (last->textWidth > 0 && proposal.length() > static_cast<size_t>(last->textWidth) &&
           proposal[0] == '0') {
        proposal.erase(0, 1);
    }
    return proposal;
}

namespace {

bool LetterAt(const wxString& text, size_t i)
{
    return i < text.length() && IsLetter(text[i]);
}

// Removes `word` wherever no letter touches it: "г." after a year, never the end of "авг.".
void RemoveStandaloneWord(wxString& text, const wxString& word)
{
    size_t from = 0;
    while (from < text.length()) {
        const size_t at = text.find(word, from);
        if (at == wxString::npos) {
            return;
        }
        const bool before = at > 0 && LetterAt(text, at - 1);
        const bool after = IsLetter(word.Last()) && LetterAt(text, at + word.length());
        if (before || after) {
            from = at + 1;
            continue;
        }
        text.erase(at, word.length());
        from = at;
    }
}

} // namespace

std::optional<OleDateTime> ParseDocumentDate(const wxString& text, const DateReading& reading)
{
    wxString prepared = text;
    RemoveStandaloneWord(prepared, wxString::FromUTF8("г."));
    RemoveStandaloneWord(prepared, wxString::FromUTF8("года"));
    prepared.Replace(wxString::FromUTF8("евраля"), wxString::FromUTF8("евраль"));
    prepared = RemoveWeekdayNames(TrimWhiteSpace(prepared));
    if (TrimWhiteSpace(prepared).empty()) {
        return std::nullopt;
    }
    const OleDateTime date = ParseDateTime(prepared, reading);
    if (!date.IsValid()) {
        return std::nullopt;
    }
    return date;
}

} // namespace varek
