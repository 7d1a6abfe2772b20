// The editing commands' state read from the page's status, and font sizes read and written.
#include "editor/editor_commands.h"
#include "editor/document_commands.h"

namespace varek {

namespace {

constexpr FormattingCommand kFormattingCommands[] = {
    {kCmdBold, "bold", CommandUpdate::Latched},
    {kCmdItalic, "italic", CommandUpdate::Latched},
    {kCmdUnderline, "underline", CommandUpdate::Latched},
    {kCmdSubscript, "subscript", CommandUpdate::Latched},
    {kCmdSuperscript, "superscript", CommandUpdate::Latched},
    {kCmdAlignLeft, "justifyLeft", CommandUpdate::Latched},
    {kCmdCenter, "justifyCenter", CommandUpdate::Latched},
    {kCmdAlignRight, "justifyRight", CommandUpdate::Latched},
    {kCmdJustify, "justifyFull", CommandUpdate::Latched},
    {kCmdPaste, "paste", CommandUpdate::HiddenInTemplate},
    {kCmdSelectAll, "selectAll", CommandUpdate::HiddenInTemplate},
    {kCmdCopy, "copy", CommandUpdate::Enabled},
    {kCmdCut, "cut", CommandUpdate::Enabled},
    {kCmdUndo, "undo", CommandUpdate::Enabled},
};

// The leading decimal integer of a text (blanks and a sign allowed before the digits).
std::optional<long> LeadingInteger(const wxString& text)
{
    size_t at = 0;
    while (at < text.length() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.length() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long value = 0;
    size_t digits = 0;
    while (at < text.length() && text[at] >= '0' && text[at] <= '9' && digits < 9) {
        value = value * 10 + (text[at].GetValue() - '0');
        ++at;
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

int PageStatus::FlagsOf(const wxString& command) const
{
    auto it = flags.find(command);
    return it == flags.end() ? 0 : it->second;
}

std::optional<PageStatus> ParsePageStatus(const wxString& message)
{
    if (!message.StartsWith("status|") || message.length() > 4096) {
        return std::nullopt;
    }
    PageStatus status;
    wxString rest = message.Mid(7);
    while (!rest.empty()) {
        wxString part;
        if (rest.StartsWith("face:")) {
            // The face is last and may hold any character but '|'.
            part = rest;
            rest.clear();
        } else {
            part = rest.BeforeFirst('|');
            rest = rest.AfterFirst('|');
        }
        wxString name = part.BeforeFirst(':');
        wxString value = part.AfterFirst(':');
        if (name == "face") {
            status.fontFace = value;
            continue;
        }
        long number = 0;
        if (!value.ToLong(&number) || number < 0 || number > 100000) {
            continue;
        }
        if (name == "size") {
            status.fontSize = static_cast<int>(number);
        } else if (!name.empty()) {
            status.flags[name] = static_cast<int>(number & 7);
        }
    }
    return status;
}

const FormattingCommand* FindFormattingCommand(int id)
{
    for (const FormattingCommand& row : kFormattingCommands) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<CommandUi> GetCommandUi(int id, const PageStatus& status, ViewMode viewMode,
                                      TemplateType templateType)
{
    CommandUi ui;
    if (const FormattingCommand* row = FindFormattingCommand(id)) {
        const int flags = status.FlagsOf(row->command);
        switch (row->update) {
        case CommandUpdate::Latched:
            ui.checked = (flags & kCommandLatched) != 0;
            break;
        case CommandUpdate::HiddenInTemplate:
            if (templateType != TemplateType::StoredDocument) {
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
    switch (id) {
    case kCmdFromList:
    case kCmdFromDatabase:
    case kCmdFromClauses:
    case kCmdFont:
        ui.enabled = viewMode == ViewMode::Edit;
        return ui;
    case kCmdDocumentParts:
    case kCmdVariables:
        ui.enabled = templateType != TemplateType::StoredDocument && viewMode != ViewMode::Edit;
        return ui;
    case kCmdInterview:
        ui.enabled =
            templateType != TemplateType::StoredDocument && templateType != TemplateType::Register;
        return ui;
    case kCmdInsertImage:
    case kCmdFontFace:
    case kCmdFontSize:
    case kCmdDecreaseTopMargin:
    case kCmdFind:
    case kCmdZoomIn:
    case kCmdZoomOut:
    case kCmdZoomNormal:
        return ui;
    default:
        return std::nullopt;
    }
}

std::optional<int> FontSizeFromText(const wxString& text)
{
    std::optional<long> value = LeadingInteger(text);
    if (!value || *value < 6 || *value > 32) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<wxString> FontSizeText(int points)
{
    if (points < 6 || points > 32) {
        return std::nullopt;
    }
    return wxString::Format("%d", points);
}

} // namespace varek
