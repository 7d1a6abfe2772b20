// The editing commands' state read from the page's status, and font sizes read and written.
#include "editor/editor_commands.h"

#include "editor/view_commands.h"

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
    {kCmdPaste, "paste", CommandUpdate::HiddenInTemplate, EngineCommand::Paste},
    {kCmdSelectAll, "selectAll", CommandUpdate::HiddenInTemplate, std::nullopt, false},
    {kCmdCopy, "copy", CommandUpdate::Enabled, EngineCommand::Copy, false},
    {kCmdCut, "cut", CommandUpdate::Enabled, EngineCommand::Cut},
    {kCmdUndo, "undo", CommandUpdate::Enabled, EngineCommand::Undo},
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
    ViewCommandState state;
    state.document.templateType = templateType;
    state.document.viewMode = viewMode;
    state.page = &status;
    return ViewCommandUi(id, state, RuleAsks::Page);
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
