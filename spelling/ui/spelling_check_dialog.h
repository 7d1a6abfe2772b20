// SpellingCheckDialog, which stops on each misspelt word of an HTML text with suggestions.
#pragma once

#include <memory>

#include <wx/dialog.h>

#include "spelling/spell_check_session.h"

class wxButton;
class wxCommandEvent;
class wxFocusEvent;
class wxHtmlWindow;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace varek {

// The "Spelling Check" dialog: walks the words of an HTML text and stops on each misspelt one
// with suggestions. The text with the user's corrections is GetText() afterwards, whichever
// button ended the dialog (Close: wxID_CANCEL; a changed dictionary choice: wxID_OK).
class SpellingCheckDialog : public wxDialog {
public:
    enum {
        kIgnoreId = 1069,
        kIgnoreAllId = 1070,
        kChangeId = 1295,
        kChangeAllId = 1296,
        kAddId = 1297,
        kUndoId = 1298,
        kChooseDictionaryId = 3,
        kWordId = 1060,
        kSuggestionsId = 1068,
        kPreviewId = 1071,
        kLanguagesId = 1073,
    };

    // `language1` and `language2` are the main frame's spelling languages; the Dictionaries
    // dialog may change them. The engines are loaded and the check starts at once.
    SpellingCheckDialog(const wxString& text, wxWindow* parent, wxString& language1,
                        wxString& language2);
    ~SpellingCheckDialog() override;

    const wxString& GetText() const { return session->GetText(); }
    const SpellCheckSession& GetSession() const { return *session; }
    wxTextCtrl* GetWordEdit() const { return wordEdit; }
    wxListBox* GetSuggestions() const { return suggestions; }
    wxHtmlWindow* GetPreview() const { return preview; }
    wxStaticText* GetLanguagesLine() const { return languagesLine; }
    // What the preview pane shows (HTML).
    const wxString& GetPreviewHtml() const { return previewHtml; }

    void OnIgnore(wxCommandEvent& event);
    void OnIgnoreAll(wxCommandEvent& event);
    void OnChange(wxCommandEvent& event);
    void OnChangeAll(wxCommandEvent& event);
    void OnAddToDictionary(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnChooseDictionary(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnWordTyped(wxCommandEvent& event);
    void OnWordFocused(wxFocusEvent& event);
    void OnSuggestionSelChange(wxCommandEvent& event);

private:
    void CheckNextWord();
    void ShowCompletion();
    void ShowMarkedPreview(bool replacement, const wxString& text);
    void SetPreview(const wxString& html);
    void ShowWordState(const wxString& typed);
    wxString TakeReplacement() const;
    void EnableButtons(std::initializer_list<int> ids, bool enable);

    wxString& language1;
    wxString& language2;
    std::unique_ptr<SpellCheckSession> session;
    wxString previewTemplate;
    wxString previewHtml;
    wxHtmlWindow* preview = nullptr;
    wxTextCtrl* wordEdit = nullptr;
    wxListBox* suggestions = nullptr;
    wxStaticText* languagesLine = nullptr;
};

} // namespace varek
