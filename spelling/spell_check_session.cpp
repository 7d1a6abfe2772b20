// The spell check's walk over the words of an HTML text: each word checked in the dictionary of
// its script, suggestions, and words changed or ignored.
#include "spelling/spell_check_session.h"

#include "spelling/spell_preview.h"

#include "core/html_text.h"

#include "platform/messages.h"
#include "platform/text_primitives.h"

namespace varek {

namespace {

constexpr size_t kMaxReplacement = 127;

enum class WritingScript { None, Latin, Cyrillic, Greek, Other };

WritingScript ScriptOfLetter(wchar_t c)
{
    if (!IsLetter(c)) {
        return WritingScript::None;
    }
    if (c < 0x250) {
        return WritingScript::Latin;
    }
    if (c >= 0x370 && c < 0x400) {
        return WritingScript::Greek;
    }
    if (c >= 0x400 && c < 0x530) {
        return WritingScript::Cyrillic;
    }
    if (c >= 0x1E00 && c < 0x1F00) {
        return WritingScript::Latin;
    }
    return WritingScript::Other;
}

// The script most letters of a word are written in (a stray Latin "o" in a Russian word does not
// make it English); None for a word without letters.
WritingScript ScriptOfWord(const wxString& word)
{
    int counts[5] = {};
    for (const wxUniChar c : word) {
        ++counts[static_cast<int>(ScriptOfLetter(static_cast<wchar_t>(c.GetValue())))];
    }
    WritingScript script = WritingScript::None;
    int most = 0;
    for (int i = 1; i < 5; ++i) {
        if (counts[i] > most) {
            most = counts[i];
            script = static_cast<WritingScript>(i);
        }
    }
    return script;
}

} // namespace

SpellCheckSession::SpellCheckSession(const wxString& text, SpellEngineSet engines,
                                     UserWordList userWords)
    : text(text), engines(std::move(engines)), userWords(std::move(userWords))
{
}

void SpellCheckSession::Start()
{
    words.clear();
    TokenizeText(words, text);
    current = 0;
    userWords.Load();
}

bool SpellCheckSession::Passes(const std::string& word)
{
    const wxString wide = Utf8ToWide(word);
    for (const SpellEngine* engine : {engines.First(), engines.Second()}) {
        if (engine && engine->Spell(wide)) {
            return true;
        }
    }
    if (!userWords.IsEmpty() && userWords.Contains(wide)) {
        return true;
    }
    if (ignoreAll.count(word)) {
        return true;
    }
    if (const auto found = changeAll.find(word); found != changeAll.end()) {
        ReplaceCurrentWord(found->second);
        return true;
    }
    return false;
}

bool SpellCheckSession::CheckNextWord()
{
    while (current < words.size()) {
        if (!Passes(words[current].word)) {
            currentWord = Utf8ToWide(words[current].word);
            return true;
        }
        ++checkedCount;
        Next();
    }
    currentWord.clear();
    return false;
}

void SpellCheckSession::Next()
{
    if (current < words.size()) {
        ++current;
    }
}

// A word is offered only what the dictionaries of its own script make of it: an English
// dictionary asked about a Russian word answers with Latin letters that mean nothing there.
std::set<wxString> SpellCheckSession::GetSuggestions() const
{
    std::set<wxString> suggestions;
    const WritingScript script = ScriptOfWord(currentWord);
    for (const SpellEngine* engine : {engines.First(), engines.Second()}) {
        if (engine) {
            for (const wxString& suggestion : engine->Suggest(currentWord)) {
                if (script == WritingScript::None || ScriptOfWord(suggestion) == script) {
                    suggestions.insert(suggestion);
                }
            }
        }
    }
    return suggestions;
}

// The word's whole span is replaced, a line break inside it included.
void SpellCheckSession::ReplaceCurrentWord(const wxString& typed)
{
    // The replacement is plain text going into HTML: "R&D" or "a<b" must stay what was typed.
    const wxString replacement = EscapeHtmlText(typed);
    if (current >= words.size()) {
        return;
    }
    const WordEntry& word = words[current];
    const int end = word.end - shift;
    const int start = word.start - shift;
    if (end <= 0 || start < 0 || end > static_cast<int>(text.length())) {
        return;
    }
    const int length = end - start;
    shift += length - static_cast<int>(replacement.length());
    text.replace(start, length, replacement);
    ++changedCount;
}

void SpellCheckSession::Ignore()
{
    ++checkedCount;
    Next();
}

void SpellCheckSession::IgnoreAll()
{
    ignoreAll.insert(WideToUtf8(currentWord));
    ++checkedCount;
    Next();
}

void SpellCheckSession::Change(const wxString& replacement)
{
    ReplaceCurrentWord(replacement.Left(kMaxReplacement));
    ++checkedCount;
    Next();
}

void SpellCheckSession::ChangeAll(const wxString& replacement)
{
    const wxString cut = replacement.Left(kMaxReplacement);
    if (current < words.size()) {
        changeAll.emplace(words[current].word, cut); // an earlier record stays
    }
    ReplaceCurrentWord(cut);
    ++checkedCount;
    Next();
}

void SpellCheckSession::AddToDictionary()
{
    userWords.Add(currentWord);
    if (!userWords.Save()) {
        ShowMessage("The user dictionary " + userWords.FilePath() +
                        " could not be written. The word is accepted until the program ends.",
                    MessageKind::Warning);
    }
    Next();
}

void SpellCheckSession::Close()
{
    userWords.Clear();
    changeAll.clear();
}

wxString SpellCheckSession::BuildPreviewTemplate() const
{
    if (current >= words.size()) {
        return wxString();
    }
    return varek::BuildPreviewTemplate(text, words[current].start - shift,
                                       words[current].end - shift);
}

wxString SpellCheckSession::GetCompletionHtml() const
{
    wxString html = "<DIV STYLE=\"font-family:Tahoma;font-size:10pt;"
                    "margin-top:-12px;margin-left:-4px;\">The spelling check is complete.";
    if (changedCount == 0) {
        html += "<br>";
    }
    html += wxString::Format("<br>The number of words checked: %d", checkedCount);
    if (changedCount != 0) {
        html += wxString::Format("<br>The number of words changed: %d", changedCount);
    }
    return html + "</DIV>";
}

} // namespace varek
