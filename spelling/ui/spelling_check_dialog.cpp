// The Spelling Check dialog: each misspelt word shown in its paragraph with suggestions, and
// its buttons' actions.
#include "spelling/ui/spelling_check_dialog.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/html_text.h"
#include "spelling/spell_preview.h"
#include "spelling/ui/dictionaries_dialog.h"

namespace varek {

namespace {

// Steps through the misspelt words of a text and lets the user ignore, replace or add each one.
// The SpellCheckSession holds the text and the current word; the dialog shows them and passes the
// user's decision on. Each deciding button calls the session and then CheckNextWord, which loads
// the next word into the controls or shows the completion page. In between, typing, focusing the
// edit or picking a suggestion only changes the preview and the enabled buttons, so the text is
// untouched until Change or Change All.
constexpr const char* kRedOpening = "<FONT color=red>";
// Blue marks a proposed replacement, red the word as the session has it.
constexpr const char* kBlueOpening = "<FONT color=blue>";

} // namespace

// The first check runs inside the constructor, so the dialog already shows a word or the
// completion page when it opens. The language strings are held by reference and must outlive the
// dialog.
SpellingCheckDialog::SpellingCheckDialog(const wxString& text, wxWindow* parent,
                                         wxString& language1, wxString& language2)
    : wxDialog(parent, wxID_ANY, "Spelling Check"), language1(language1), language2(language2)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    preview = new wxHtmlWindow(this, kPreviewId, wxDefaultPosition, wxSize(420, 120),
                               wxHW_SCROLLBAR_AUTO | wxBORDER_THEME);
    top->Add(preview, 0, wxEXPAND | wxALL, 8);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(new wxStaticText(this, wxID_ANY, "Not in Dictionary"));
    wordEdit = new wxTextCtrl(this, kWordId);
    fields->Add(wordEdit, 0, wxEXPAND | wxBOTTOM, 6);
    fields->Add(new wxStaticText(this, wxID_ANY, "Suggestions"));
    // The list sorts its entries, so an index in it need not match the session's order of
    // suggestions. That is why a selection is read back as text.
    suggestions = new wxListBox(this, kSuggestionsId, wxDefaultPosition, wxSize(260, 140), 0,
                                nullptr, wxLB_SINGLE | wxLB_SORT | wxLB_NEEDED_SB);
    fields->Add(suggestions, 1, wxEXPAND);
    middle->Add(fields, 1, wxEXPAND | wxRIGHT, 8);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // The first entry spells out the pair type so that the bare braces after it can be deduced as
    // the same type.
    for (const auto& [id, label] : {std::pair<int, const char*>{kIgnoreId, "Ignore"},
                                    {kIgnoreAllId, "Ignore All"},
                                    {kChangeId, "Change"},
                                    {kChangeAllId, "Change All"},
                                    {kAddId, "Add to Dictionary"},
                                    {kChooseDictionaryId, "Choose Dictionary"},
                                    {kUndoId, "Undo"},
                                    {wxID_CANCEL, "Close"}}) {
        buttons->Add(new wxButton(this, id, label), 0, wxEXPAND | wxBOTTOM, 4);
    }
    middle->Add(buttons, 0);
    top->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* languages = new wxBoxSizer(wxHORIZONTAL);
    languages->Add(new wxStaticText(this, wxID_ANY, "Dictionary(ies)"), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    languagesLine = new wxStaticText(this, kLanguagesId, " list of dictionaries", wxDefaultPosition,
                                     wxDefaultSize, wxBORDER_SUNKEN);
    languages->Add(languagesLine, 1, wxEXPAND);
    top->Add(languages, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    // Escape acts as a click on Close, so it goes through OnClose and closes the session too.
    SetEscapeId(wxID_CANCEL);

    Bind(wxEVT_BUTTON, &SpellingCheckDialog::OnIgnore, this, kIgnoreId);
    Bind(wxEVT_BUTTON, &SpellingCheckDialog::OnIgnoreAll, this, kIgnoreAllId);
    Bind(wxEVT_BUTTON, &SpellingCheckDialog::OnChange, this, kChangeId);
    Bind(wxEVT_BUTTON, &SpellingCheckDialog::OnChangeAll, this, kChangeAllId);
    Bind(wxEVT_BUTTON, &SpellingCheckDialog::OnAddToDictionary, this, kAddId);
    Bind(wxEVT_BUTTON, &SpellingCheckDialog::OnUndo, this, kUndoId);
    Bind(wxEVT_BUTTON, &SpellingCheckDialog::OnChooseDictionary, this, kChooseDictionaryId);
    Bind(wxEVT_BUTTON, &SpellingCheckDialog::OnClose, this, wxID_CANCEL);
    wordEdit->Bind(wxEVT_TEXT, &SpellingCheckDialog::OnWordTyped, this);
    wordEdit->Bind(wxEVT_SET_FOCUS, &SpellingCheckDialog::OnWordFocused, this);
    suggestions->Bind(wxEVT_LISTBOX, &SpellingCheckDialog::OnSuggestionSelChange, this);

    session = std::make_unique<SpellCheckSession>(text, CreateSpellEngines(language1, language2),
                                                  UserWordList());
    if (!session->HasEngines()) {
        // Spell checking is unavailable: only Close and Choose Dictionary act.
        EnableButtons({kIgnoreId, kIgnoreAllId, kUndoId, kChangeId, kChangeAllId, kAddId}, false);
        return;
    }
    EnableButtons({kUndoId, kChangeId, kChangeAllId}, false);
    wxString line = " " + GetLanguageDisplayName(language1);
    // An empty second name adds no separator: with only ru_RU chosen the line reads " Russian
    // (Russia)".
    if (const wxString second = GetLanguageDisplayName(language2); !second.empty()) {
        line += "; " + second;
    }
    languagesLine->SetLabel(line);
    session->Start();
    CheckNextWord();
}

SpellingCheckDialog::~SpellingCheckDialog() = default;

// An id without a window is skipped. No caller passes Close or Choose Dictionary, so both stay
// usable in every state. Ignore and Ignore All are only ever disabled, which makes that final for
// this dialog.
void SpellingCheckDialog::EnableButtons(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids) {
        if (wxWindow* button = FindWindow(id)) {
            button->Enable(enable);
        }
    }
}

void SpellingCheckDialog::SetPreview(const wxString& html)
{
    previewHtml = html;
    preview->SetPage(html);
}

// Works on a copy of the template, so the marker is still there for the next redraw while the user
// types.
void SpellingCheckDialog::ShowMarkedPreview(bool replacement, const wxString& text)
{
    wxString html = previewTemplate;
    // Typed text is shown, never interpreted as markup.
    html.Replace(kPreviewMarker,
                 (replacement ? kBlueOpening : kRedOpening) + EscapeHtmlText(text) + "</FONT>",
                 false);
    SetPreview(html);
}

// The template has to be fetched before ShowMarkedPreview, which fills it in. The word is put into
// the edit with ChangeValue, so OnWordTyped does not run for it.
void SpellingCheckDialog::CheckNextWord()
{
    if (!session->CheckNextWord()) {
        ShowCompletion();
        return;
    }
    previewTemplate = session->BuildPreviewTemplate();
    ShowMarkedPreview(false, session->GetCurrentWord());
    wordEdit->ChangeValue(session->GetCurrentWord());
    suggestions->Clear();
    for (const wxString& suggestion : session->GetSuggestions()) {
        suggestions->Append(suggestion);
    }
    EnableButtons({kAddId}, true);
    EnableButtons({kUndoId}, false);
}

void SpellingCheckDialog::ShowCompletion()
{
    SetPreview(session->GetCompletionHtml());
    wordEdit->ChangeValue(wxString());
    suggestions->Clear();
    EnableButtons({kIgnoreId, kIgnoreAllId, kChangeId, kChangeAllId, kAddId, kUndoId}, false);
}

// A selected suggestion wins over the edit. With "house" selected and "hous" in the edit the
// result is "house"; once the edit gets the focus, OnWordFocused clears the selection and the
// result is "hous".
wxString SpellingCheckDialog::TakeReplacement() const
{
    const int selection = suggestions->GetSelection();
    return selection != wxNOT_FOUND ? suggestions->GetString(selection) : wordEdit->GetValue();
}

void SpellingCheckDialog::OnIgnore(wxCommandEvent&)
{
    if (!session->HasCurrentWord()) {
        return;
    }
    session->Ignore();
    CheckNextWord();
}

void SpellingCheckDialog::OnIgnoreAll(wxCommandEvent&)
{
    if (!session->HasCurrentWord()) {
        return;
    }
    session->IgnoreAll();
    CheckNextWord();
}

void SpellingCheckDialog::OnChange(wxCommandEvent&)
{
    if (!session->HasCurrentWord()) {
        return;
    }
    // The replacement must be read before CheckNextWord, which clears the list and overwrites the
    // edit.
    session->Change(TakeReplacement());
    // CheckNextWord does not touch these two buttons, so they are turned off here, as the next
    // word starts without a replacement.
    EnableButtons({kChangeId, kChangeAllId}, false);
    CheckNextWord();
}

void SpellingCheckDialog::OnChangeAll(wxCommandEvent&)
{
    if (!session->HasCurrentWord()) {
        return;
    }
    session->ChangeAll(TakeReplacement());
    EnableButtons({kChangeId, kChangeAllId}, false);
    CheckNextWord();
}

void SpellingCheckDialog::OnAddToDictionary(wxCommandEvent&)
{
    if (!session->HasCurrentWord()) {
        return;
    }
    // The session adds its own current word; the content of the edit is not passed. ShowWordState
    // therefore enables Add only while the edit still holds that word.
    session->AddToDictionary();
    CheckNextWord();
}

// Takes back only the pending replacement for the current word; changes already made in the
// session stay. The preview is redrawn explicitly because ChangeValue sends no text event.
void SpellingCheckDialog::OnUndo(wxCommandEvent&)
{
    suggestions->SetSelection(wxNOT_FOUND);
    wordEdit->ChangeValue(session->GetCurrentWord());
    ShowMarkedPreview(false, session->GetCurrentWord());
    EnableButtons({kAddId}, true);
    EnableButtons({kUndoId, kChangeId, kChangeAllId}, false);
}

// Compares exactly, including letter case. For the word "teh", typing "the" or "Teh" gives a blue
// preview with Undo and both Change buttons on and Add off; typing "teh" again turns all of that
// back.
void SpellingCheckDialog::ShowWordState(const wxString& typed)
{
    const bool unchanged = typed == session->GetCurrentWord();
    ShowMarkedPreview(!unchanged, typed);
    EnableButtons({kAddId}, unchanged);
    EnableButtons({kUndoId, kChangeId, kChangeAllId}, !unchanged);
}

void SpellingCheckDialog::OnWordTyped(wxCommandEvent&)
{
    if (session->HasCurrentWord()) {
        ShowWordState(wordEdit->GetValue());
    }
}

void SpellingCheckDialog::OnWordFocused(wxFocusEvent& event)
{
    // Skipped first, whether or not there is a word, because the native control needs the focus
    // event for its own handling.
    event.Skip();
    if (session->HasCurrentWord()) {
        // Without this an earlier selection would still win over the typed text in
        // TakeReplacement.
        suggestions->SetSelection(wxNOT_FOUND);
        ShowWordState(wordEdit->GetValue());
    }
}

// The edit keeps its text; the suggestion appears only in the preview, and TakeReplacement reads
// it from the list later.
void SpellingCheckDialog::OnSuggestionSelChange(wxCommandEvent&)
{
    const int selection = suggestions->GetSelection();
    if (selection == wxNOT_FOUND) {
        return;
    }
    ShowMarkedPreview(true, suggestions->GetString(selection));
    EnableButtons({kAddId}, false);
    EnableButtons({kUndoId, kChangeId, kChangeAllId}, true);
}

void SpellingCheckDialog::OnChooseDictionary(wxCommandEvent&)
{
    // The Dictionaries dialog writes straight into the referenced strings, so copies are needed to
    // see whether they changed. Pressing OK with the same choice leaves the check running at the
    // current word.
    const wxString before1 = language1;
    const wxString before2 = language2;
    DictionariesDialog dictionaries(nullptr, language1, language2);
    if (dictionaries.ShowModal() == wxID_OK && (language1 != before1 || language2 != before2)) {
        // The new languages take effect at the next opening; the text so far goes back.
        if (IsModal()) {
            EndModal(wxID_OK);
        } else {
            SetReturnCode(wxID_OK);
        }
    }
}

void SpellingCheckDialog::OnClose(wxCommandEvent&)
{
    // The session object lives as long as the dialog, so GetText can still be read after closing,
    // but its reference ends when the dialog is destroyed.
    session->Close();
    if (IsModal()) {
        EndModal(wxID_CANCEL);
    } else {
        SetReturnCode(wxID_CANCEL);
    }
}

} // namespace varek
