// Tests of the spell check's walk: words, suggestions, replacements and added words.
#include "spelling/spell_check_session.h"

#include <set>

#include <gtest/gtest.h>
#include <wx/filename.h>

namespace varek {
namespace {

// Each test gets a temporary folder of its own for custom.dic, so a word added in one test is
// unknown in the next. Sessions made within one test share that file, which is how the test of
// added words sees them come back.
class SpellCheckSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CreateTempFileName reserves the name by creating an empty file, so that file must go
        // before a folder of the same name can be made.
        folder = wxFileName::CreateTempFileName("spellsession");
        wxRemoveFile(folder);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
    }
    void TearDown() override { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }

    // Returns a started session that stands before its first word, so a test's first step is
    // CheckNextWord. It returns true when it stops at a misspelt word and false at the end of the
    // text. An empty language leaves its slot without a dictionary.
    SpellCheckSession Make(const wxString& text, const wxString& first = "en_US",
                           const wxString& second = "")
    {
        SpellCheckSession session(text, CreateSpellEngines(first, second, "libhunspell-1.7.so.0"),
                                  UserWordList(folder + "/custom.dic"));
        session.Start();
        return session;
    }

    wxString folder;
};

TEST_F(SpellCheckSessionTest, CompletionTexts)
{
    const char* head = "<DIV STYLE=\"font-family:Tahoma;font-size:10pt;margin-top:-12px;"
                       "margin-left:-4px;\">The spelling check is complete.";
    // The entity and the tags are no words, so the count stays 0.
    SpellCheckSession empty = Make("<p>&nbsp;</p>");
    ASSERT_TRUE(empty.HasEngines());
    EXPECT_FALSE(empty.CheckNextWord());
    // With nothing changed, two line breaks precede the count of checked words. Once a word was
    // changed, a single break precedes each of the two count lines.
    EXPECT_EQ(wxString(head) + "<br><br>The number of words checked: 0</DIV>",
              empty.GetCompletionHtml());

    SpellCheckSession correct = Make("<b>The</b> mother's house");
    EXPECT_FALSE(correct.CheckNextWord());
    // Tags are skipped and the apostrophe parts words: The, mother, s and house make 4.
    EXPECT_EQ(4, correct.GetCheckedCount());

    SpellCheckSession changed = Make("the mothr");
    ASSERT_TRUE(changed.CheckNextWord());
    EXPECT_EQ("mothr", changed.GetCurrentWord());
    EXPECT_TRUE(changed.GetSuggestions().count("mother"));
    changed.Change("mother");
    EXPECT_FALSE(changed.CheckNextWord());
    EXPECT_EQ("the mother", changed.GetText());
    // The changed word counts once as checked: "the" and "mothr" give 2, and the inserted "mother"
    // adds nothing.
    EXPECT_EQ(wxString(head) + "<br>The number of words checked: 2"
                               "<br>The number of words changed: 1</DIV>",
              changed.GetCompletionHtml());
}

// With the real English and Russian dictionaries: a dash between words is punctuation, not a
// misspelt word, and a word is offered only words of its own script ("г" got "e", "s", "i" from
// the English dictionary).
TEST_F(SpellCheckSessionTest, PunctuationIsNoWordAndSuggestionsKeepTheWordsScript)
{
    // True if the word holds at least one Latin letter, so a Cyrillic word must give false for
    // each suggestion.
    const auto hasLatin = [](const wxString& word) {
        return word.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
               wxString::npos;
    };
    SpellCheckSession session = Make(
        L"<p>Договор от 1 марта 2027 г. \u2014 догавор, mothr \u2014 конец</p>", "en_US", "ru_RU");
    ASSERT_NE(nullptr, session.GetEngines().First());
    ASSERT_NE(nullptr, session.GetEngines().Second());

    ASSERT_TRUE(session.CheckNextWord());
    EXPECT_EQ(L"г", session.GetCurrentWord());
    std::set<wxString> suggestions = session.GetSuggestions();
    // An empty set would pass the loop below without testing anything.
    EXPECT_FALSE(suggestions.empty());
    for (const wxString& suggestion : suggestions) {
        EXPECT_FALSE(hasLatin(suggestion)) << suggestion;
    }
    session.Ignore();

    ASSERT_TRUE(session.CheckNextWord());
    EXPECT_EQ(L"догавор", session.GetCurrentWord());
    suggestions = session.GetSuggestions();
    EXPECT_TRUE(suggestions.count(L"договор"));
    for (const wxString& suggestion : suggestions) {
        EXPECT_FALSE(hasLatin(suggestion)) << suggestion;
    }
    session.Ignore();

    ASSERT_TRUE(session.CheckNextWord());
    EXPECT_EQ("mothr", session.GetCurrentWord());
    suggestions = session.GetSuggestions();
    EXPECT_TRUE(suggestions.count("mother"));
    for (const wxString& suggestion : suggestions) {
        EXPECT_TRUE(hasLatin(suggestion)) << suggestion;
    }
    session.Ignore();

    // Neither dash is stopped at.
    EXPECT_FALSE(session.CheckNextWord()) << session.GetCurrentWord();
    // Договор, от, марта, г, догавор, mothr and конец make 7. The numbers 1 and 2027 and the two
    // dashes are not counted.
    EXPECT_EQ(7, session.GetCheckedCount());
}

// Replacements longer or shorter than the word shift the rest of the text, so the second one lands
// correctly only if the walk's position moves with the first. "xqzt" replaced by "a longer word"
// moves "zqxv" 9 characters to the right.
TEST_F(SpellCheckSessionTest, ReplacementsLandInTheirPlace)
{
    struct Case {
        const wchar_t* text;
        std::vector<const wchar_t*> replacements; // one per misspelt word, in order
        const wchar_t* result;
    };
    // An empty replacement removes the word but not the space after it, hence "<p> and bb</p>".
    // Entities around a word stay as they are, while & and < in a replacement are escaped.
    const Case cases[] = {
        {L"mothr is", {L"mother"}, L"mother is"}, // at position 0
        {L"<p>xqzt and zqxv</p>", {L"a longer word", L"b"}, L"<p>a longer word and b</p>"},
        {L"<p>xqzt and zqxv</p>", {L"", L"bb"}, L"<p> and bb</p>"},
        {L"xqzt\r\nzqxv end", {L"a", L"b"}, L"a\r\nb end"}, // a line end parts words
        {L"a&nbsp;xqzt&amp;", {L"ok"}, L"a&nbsp;ok&amp;"},
        // Typed replacements are text, not markup.
        {L"<p>xqzt and zqxv</p>", {L"R&D", L"a<b"}, L"<p>R&amp;D and a&lt;b</p>"},
    };
    for (const Case& c : cases) {
        SpellCheckSession session = Make(c.text);
        for (const wchar_t* replacement : c.replacements) {
            ASSERT_TRUE(session.CheckNextWord()) << wxString(c.text);
            session.Change(replacement);
        }
        // The walk reaches the end without stopping inside the inserted text.
        EXPECT_FALSE(session.CheckNextWord());
        EXPECT_EQ(wxString(c.result), session.GetText());
        // An empty replacement counts as a change too.
        EXPECT_EQ(static_cast<int>(c.replacements.size()), session.GetChangedCount());
    }
    SpellCheckSession longOne = Make("xqzt");
    ASSERT_TRUE(longOne.CheckNextWord());
    longOne.Change(wxString('y', 200));
    // A replacement is cut to its first 127 characters, with no error.
    EXPECT_EQ(wxString('y', 127), longOne.GetText());
}

// Both commands match the exact case. ChangeAll on "teh" leaves "Teh" to be asked about, and
// IgnoreAll on "xqzt" passes the next "xqzt" but still stops at "Xqzt".
TEST_F(SpellCheckSessionTest, ChangeAllAndIgnoreAllAreExact)
{
    SpellCheckSession session = Make("teh cat teh dog Teh xqzt xqzt Xqzt end");
    ASSERT_TRUE(session.CheckNextWord());
    session.ChangeAll("the");
    ASSERT_TRUE(session.CheckNextWord());
    EXPECT_EQ("Teh", session.GetCurrentWord()); // the second "teh" was changed on the way
    session.Ignore();
    ASSERT_TRUE(session.CheckNextWord());
    EXPECT_EQ("xqzt", session.GetCurrentWord());
    session.IgnoreAll();
    ASSERT_TRUE(session.CheckNextWord());
    EXPECT_EQ("Xqzt", session.GetCurrentWord());
    session.Ignore();
    EXPECT_FALSE(session.CheckNextWord());
    EXPECT_EQ("the cat the dog Teh xqzt xqzt Xqzt end", session.GetText());
    EXPECT_EQ(2, session.GetChangedCount());
    // Ignored words count as checked, so all 9 words are in. Only the two "teh" count as changed.
    EXPECT_EQ(9, session.GetCheckedCount());
}

TEST_F(SpellCheckSessionTest, AddedWordsPassInAnyCaseAndAreNotCounted)
{
    SpellCheckSession session = Make("Xqzt cat XQZT xqzt");
    ASSERT_TRUE(session.CheckNextWord());
    session.AddToDictionary();
    EXPECT_FALSE(session.CheckNextWord());
    // The word at which AddToDictionary was called is left out; cat, XQZT and xqzt make 3.
    EXPECT_EQ(3, session.GetCheckedCount());
    // Stored in the file: the next session knows the word from the start.
    SpellCheckSession next = Make("xqzt");
    EXPECT_FALSE(next.CheckNextWord());
    next.Close();
}

// A word is correct if either dictionary accepts it, so a text mixing both languages passes. An
// empty first language does not disturb the second.
TEST_F(SpellCheckSessionTest, EitherLanguageDecides)
{
    SpellCheckSession both = Make(L"mother договор", "en_US", "ru_RU");
    EXPECT_FALSE(both.CheckNextWord());
    SpellCheckSession secondOnly = Make(L"договор догавор", "", "ru_RU");
    ASSERT_TRUE(secondOnly.CheckNextWord());
    EXPECT_EQ(wxString(L"догавор"), secondOnly.GetCurrentWord());
    EXPECT_TRUE(secondOnly.GetSuggestions().count(L"договор"));
    // The same dictionary twice: each suggestion once.
    SpellCheckSession twice = Make("mothr", "en_US", "en_US");
    ASSERT_TRUE(twice.CheckNextWord());
    SpellCheckSession once = Make("mothr");
    ASSERT_TRUE(once.CheckNextWord());
    EXPECT_EQ(once.GetSuggestions(), twice.GetSuggestions());
}

TEST_F(SpellCheckSessionTest, NoEngineChecksNothing)
{
    // Built without Make, and so without Start: HasEngines already answers from the engine set
    // given to the constructor.
    SpellCheckSession session("mothr", CreateSpellEngines("xx_YY", "", "libhunspell-1.7.so.0"),
                              UserWordList(folder + "/custom.dic"));
    EXPECT_FALSE(session.HasEngines());
}

} // namespace
} // namespace varek
