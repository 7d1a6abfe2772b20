// Messages and questions shown in message boxes over the program's top window.
#include "core/ui/message_box_sink.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
// After the message dialog's base, which it needs.
#include <wx/generic/msgdlgg.h>

namespace varek {

namespace {

wxWindow* Parent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// The longest start of `word` that fits `width` (at least one character), ending after a '/'
// where one is in it.
size_t FittingCut(const wxString& word, int width,
                  const std::function<int(const wxString&)>& measure)
{
    size_t fits = 1;
    while (fits < word.length() && measure(word.Left(fits + 1)) <= width) {
        ++fits;
    }
    const size_t slash = word.Left(fits).find_last_of("/\\");
    return slash != wxString::npos && slash > 0 && slash + 1 < fits ? slash + 1 : fits;
}

// The text of `dialog` wrapped to its width: some 70 characters of the font its text shows in,
// at most half of the screen it shows on. The box makes its window only as it is shown: the
// text is measured on the screen in that font.
void WrapMessageOf(wxGenericMessageDialog& dialog)
{
    wxScreenDC screenDc;
    screenDc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    wxWindow* parent = dialog.GetParent();
    const int shownOn = parent != nullptr ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const int screenWidth = wxDisplay(static_cast<unsigned>(shownOn == wxNOT_FOUND ? 0 : shownOn))
                                .GetClientArea()
                                .GetWidth();
    int width = screenDc.GetCharWidth() * 70;
    if (screenWidth > 0) {
        width = std::min(width, screenWidth / 2);
    }
    dialog.SetMessage(WrapToWidth(dialog.GetMessage(), width, [&screenDc](const wxString& text) {
        return screenDc.GetTextExtent(text).GetWidth();
    }));
}

} // namespace

wxString WrapToWidth(const wxString& text, int width,
                     const std::function<int(const wxString&)>& measure)
{
    wxString out;
    const auto paragraphs = wxSplit(text, '\n', '\0');
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        wxString line;
        for (wxString word : wxSplit(paragraphs[p], ' ', '\0')) {
            const wxString joined = line.empty() ? word : line + " " + word;
            if (measure(joined) <= width) {
                line = joined;
                continue;
            }
            if (!line.empty()) {
                out += line + "\n";
            }
            while (word.length() > 1 && measure(word) > width) {
                const size_t cut = FittingCut(word, width, measure);
                out += word.Left(cut) + "\n";
                word = word.Mid(cut);
            }
            line = word;
        }
        out += line;
        if (p + 1 < paragraphs.size()) {
            out += "\n";
        }
    }
    return out;
}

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
