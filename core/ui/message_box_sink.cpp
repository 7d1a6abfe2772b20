#include "core/ui/message_box_sink.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
// After the message dialog's base, which it needs.
#include <wx/generic/msgdlgg.h>

namespace varek {

namespace {

wxWindow* Parent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

void MessageBoxSink::Message(const wxString& text, MessageKind kind)
{
    long icon = kind == MessageKind::Error     ? wxICON_ERROR
                : kind == MessageKind::Warning ? wxICON_WARNING
                                               : wxICON_INFORMATION;
    // The toolkit's own box draws no icon on this desktop: a warning would look like a note.
    wxGenericMessageDialog dialog(Parent(), text, caption, wxOK | icon);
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
