// Messages and questions shown in message boxes over the program's top window.
#include "core/ui/message_box_sink.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
// After the message dialog's base, which it needs.
#include <wx/generic/msgdlgg.h>

#include "platform/message_text.h"

namespace varek {

namespace {

wxWindow* Parent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// The text of `dialog` wrapped to its width: some 70 characters of the font its text shows in,
// at most half of the screen it shows on; and no more lines than half the screen's height
// holds, the last of them "…" when some are left out. The box makes its window only as it is
// shown: the text is measured on the screen in that font.
void WrapMessageOf(wxGenericMessageDialog& dialog)
{
    wxScreenDC screenDc;
    screenDc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    wxWindow* parent = dialog.GetParent();
    const int shownOn = parent != nullptr ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const wxRect screen =
        wxDisplay(static_cast<unsigned>(shownOn == wxNOT_FOUND ? 0 : shownOn)).GetClientArea();
    int width = screenDc.GetCharWidth() * 70;
    if (screen.GetWidth() > 0) {
        width = std::min(width, screen.GetWidth() / 2);
    }
    wxString text = WrapToWidth(dialog.GetMessage(), width, [&screenDc](const wxString& line) {
        wxArrayInt widths;
        screenDc.GetPartialTextExtents(line, widths);
        return std::vector<int>(widths.begin(), widths.end());
    });
    const int lineHeight = std::max(1, screenDc.GetCharHeight());
    const size_t most = static_cast<size_t>(
        std::max(3, (screen.GetHeight() > 0 ? screen.GetHeight() : 600) / 2 / lineHeight));
    size_t lines = 1;
    for (size_t at = text.find('\n'); at != wxString::npos; at = text.find('\n', at + 1)) {
        if (++lines > most) {
            // The lines that fit, the last of them standing for those left out.
            const size_t cut = text.rfind('\n', at - 1);
            text.erase(cut == wxString::npos ? 0 : cut + 1);
            text += wxUniChar(0x2026);
            break;
        }
    }
    dialog.SetMessage(text);
}

} // namespace

void MessageBoxSink::Message(const wxString& text, MessageKind kind)
{
    long icon = kind == MessageKind::Error     ? wxICON_ERROR
                : kind == MessageKind::Warning ? wxICON_WARNING
                                               : wxICON_INFORMATION;
    // The toolkit's own box draws no icon on this desktop: a warning would look like a note.
    wxGenericMessageDialog dialog(Parent(), text, caption, wxOK | icon);
    WrapMessageOf(dialog);
    dialog.ShowModal();
}

Answer MessageBoxSink::Ask(const wxString& text, QuestionButtons buttons)
{
    long style = wxICON_QUESTION;
    switch (buttons) {
    case QuestionButtons::YesNo:
        style |= wxYES_NO;
        break;
    case QuestionButtons::YesNoCancel:
        style |= wxYES_NO | wxCANCEL;
        break;
    case QuestionButtons::OkCancel:
    case QuestionButtons::ReplaceCancel:
        style |= wxOK | wxCANCEL;
        break;
    }
    wxGenericMessageDialog dialog(Parent(), text, caption, style);
    WrapMessageOf(dialog);
    if (buttons == QuestionButtons::ReplaceCancel) {
        dialog.SetOKCancelLabels("Replace", "Cancel");
    }
    switch (dialog.ShowModal()) {
    case wxID_YES:
        return Answer::Yes;
    case wxID_NO:
        return Answer::No;
    case wxID_OK:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

} // namespace varek
