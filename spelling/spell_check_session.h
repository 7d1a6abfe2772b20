// SpellCheckSession, the spell-check dialog's walk through the words of an HTML text.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "spelling/spell_engine.h"
#include "spelling/user_word_list.h"
#include "spelling/word_tokenizer.h"

namespace varek {

// The walk of the spell-check dialog through the words of an HTML text: words the
// dictionaries, the user word list or the user's Ignore All know pass; Change All words are
// replaced as they come; the walk stops on every other word. Replacements are made in the
// session's copy of the text.
class SpellCheckSession {
public:
    SpellCheckSession(const wxString& text, SpellEngineSet engines, UserWordList userWords);

    bool HasEngines() const { return !engines.engines.empty(); }
    // Cuts the text into words and loads the user word list.
    void Start();
    // Moves on to the next misspelt word, counting and handling every passing word on the way.
    // False when the text is done (the completion).
    bool CheckNextWord();
    bool HasCurrentWord() const { return current < words.size(); }
    // The misspelt word the walk stopped on.
    const wxString& GetCurrentWord() const { return currentWord; }
    // The suggestions of both languages, each once, in ordinal order.
    std::set<wxString> GetSuggestions() const;

    void Ignore();
    void IgnoreAll();
    // `replacement` is plain text: cut to 127 characters and escaped for the HTML.
    void Change(const wxString& replacement);
    void ChangeAll(const wxString& replacement);
    // Stores the word in the user word list (and its file); the word is not counted.
    void AddToDictionary();
    // Closing: the user word list and the Change All records are forgotten.
    void Close();

    // The preview of the current word: the HTML around it with "%%shold%%" in its place.
    wxString BuildPreviewTemplate() const;

    // "Spelling Check is complete." with the counts, as HTML for the preview pane.
    wxString GetCompletionHtml() const;
    const wxString& GetText() const { return text; }
    int GetCheckedCount() const { return checkedCount; }
    int GetChangedCount() const { return changedCount; }
    const SpellEngineSet& GetEngines() const { return engines; }

private:
    bool Passes(const std::string& word);
    void ReplaceCurrentWord(const wxString& replacement);
    void Next();

    wxString text;
    SpellEngineSet engines;
    UserWordList userWords;
    std::vector<WordEntry> words;
    size_t current = 0;
    int shift = 0; // characters removed before the current word by replacements
    std::map<std::string, wxString> changeAll;
    std::set<std::string> ignoreAll;
    int checkedCount = 0;
    int changedCount = 0;
    wxString currentWord;
};

} // namespace varek
