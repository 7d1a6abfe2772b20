// Tests of the Spelling Check dialog.
#include "spelling/ui/spelling_check_dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/work_folders.h"

namespace varek {
namespace {

// The dialog finds custom.dic through the global g_WorkFolders, so the fixture points the
// databases folder at a temporary one and puts the saved value back afterwards. Without that,
// added words would reach other tests.
class SpellingCheckDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // custom.dic goes into a folder of the test's own.
        folder = wxFileName::CreateTempFileName("spelldlg");
        // The temporary name comes with an empty file, which has to make way for the folder.
        wxRemoveFile(folder);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        savedDatabases = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = folder + "/";
    }
    void TearDown() override
    {
        g_WorkFolders.databases.current = savedDatabases;
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    // The event goes straight to the dialog's handler, so a disabled button would act as well.
    // Whether a button can be used is tested separately with Enabled.
    static void Click(wxDialog& dialog, int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    // The id must belong to a window of the dialog, because the result of FindWindow is
    // dereferenced unchecked.
    static bool Enabled(wxDialog& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
    // ChangeValue sets the text without sending wxEVT_TEXT, unlike SetValue. The event is
    // therefore sent by hand, and the handler runs once for each call.
    static void Type(SpellingCheckDialog& dialog, const wxString& text)
    {
        dialog.GetWordEdit()->ChangeValue(text);
        wxCommandEvent event(wxEVT_TEXT, SpellingCheckDialog::kWordId);
        dialog.GetWordEdit()->GetEventHandler()->ProcessEvent(event);
    }
    // Selecting from code sends no event either, so the list box event is built here with the
    // index of the selected line. The line must be in the list.
    static void Select(SpellingCheckDialog& dialog, const wxString& line)
    {
        wxListBox& list = *dialog.GetSuggestions();
        list.SetStringSelection(line);
        wxCommandEvent event(wxEVT_LISTBOX, SpellingCheckDialog::kSuggestionsId);
        event.SetInt(list.GetSelection());
        list.GetEventHandler()->ProcessEvent(event);
    }

    wxString folder;
    wxString savedDatabases;
    wxString english = "en_US";
    wxString none;
};

using Ids = SpellingCheckDialog;

TEST_F(SpellingCheckDialogTest, SuggestionsChangesAndCompletion)
{
    SpellingCheckDialog dialog("<p>The mothr and the fathr</p>", nullptr, english, none);
    EXPECT_EQ(" English (USA)", dialog.GetLanguagesLine()->GetLabel());
    EXPECT_EQ("mothr", dialog.GetWordEdit()->GetValue());
    EXPECT_NE(wxNOT_FOUND, dialog.GetSuggestions()->FindString("mother", true));
    // The preview shows the word in red while it is as found in the text, and in blue once a
    // replacement is selected or typed.
    EXPECT_EQ(wxString("<p>The <FONT color=red>mothr</FONT> and the fathr</p>"),
              dialog.GetPreviewHtml());
    // Add goes with the unchanged word, Change and Undo with an edited one, so selecting a
    // suggestion swaps their states and Undo swaps them back.
    EXPECT_TRUE(Enabled(dialog, Ids::kAddId));
    EXPECT_FALSE(Enabled(dialog, Ids::kChangeId));
    EXPECT_FALSE(Enabled(dialog, Ids::kUndoId));

    Select(dialog, "mother");
    EXPECT_EQ(wxString("<p>The <FONT color=blue>mother</FONT> and the fathr</p>"),
              dialog.GetPreviewHtml());
    EXPECT_TRUE(Enabled(dialog, Ids::kChangeId));
    EXPECT_TRUE(Enabled(dialog, Ids::kUndoId));
    EXPECT_FALSE(Enabled(dialog, Ids::kAddId));
    Click(dialog, Ids::kUndoId);
    EXPECT_EQ(wxString("<p>The <FONT color=red>mothr</FONT> and the fathr</p>"),
              dialog.GetPreviewHtml());
    // Undo also clears the selection; otherwise the list would still point at a suggestion that is
    // no longer in the word field.
    EXPECT_EQ(wxNOT_FOUND, dialog.GetSuggestions()->GetSelection());
    EXPECT_FALSE(Enabled(dialog, Ids::kChangeId));

    Select(dialog, "mother");
    Click(dialog, Ids::kChangeId);
    EXPECT_EQ("fathr", dialog.GetWordEdit()->GetValue());
    // Typed markup must appear as text, so the preview escapes it to &lt;i&gt;.
    Type(dialog, "<i>");
    EXPECT_EQ(wxString("<p>The mother and the <FONT color=blue>&lt;i&gt;</FONT></p>"),
              dialog.GetPreviewHtml());
    Type(dialog, "father");
    EXPECT_TRUE(Enabled(dialog, Ids::kChangeAllId));
    Type(dialog, "fathr"); // typed back unchanged
    EXPECT_FALSE(Enabled(dialog, Ids::kChangeAllId));
    EXPECT_TRUE(Enabled(dialog, Ids::kAddId));
    Type(dialog, "father");
    Click(dialog, Ids::kChangeId);

    EXPECT_EQ("<p>The mother and the father</p>", dialog.GetText());
    // The, mothr, and, the and fathr make 5 checked words, of which 2 were changed. The completion
    // text takes the place of the preview.
    EXPECT_EQ("<DIV STYLE=\"font-family:Tahoma;font-size:10pt;margin-top:-12px;"
              "margin-left:-4px;\">The spelling check is complete.<br>The number of words "
              "checked: 5<br>The number of words changed: 2</DIV>",
              dialog.GetPreviewHtml());
    for (int id : {Ids::kIgnoreId, Ids::kIgnoreAllId, Ids::kChangeId, Ids::kChangeAllId,
                   Ids::kAddId, Ids::kUndoId}) {
        EXPECT_FALSE(Enabled(dialog, id)) << id;
    }
    EXPECT_EQ("", dialog.GetWordEdit()->GetValue());
    Type(dialog, "x"); // after completion typing changes nothing
    EXPECT_FALSE(Enabled(dialog, Ids::kChangeId));

    Click(dialog, wxID_CANCEL);
    EXPECT_EQ(wxID_CANCEL, dialog.GetReturnCode());
    // Cancel closes the dialog but does not take back the changes already made.
    EXPECT_EQ("<p>The mother and the father</p>", dialog.GetText());
}

// Change keeps its state to the next word, where it takes the word field: the word is
// replaced by itself and counted as changed.
TEST_F(SpellingCheckDialogTest, ChangeStaysEnabledOnTheNextWord)
{
    SpellingCheckDialog dialog("mothr xqzt", nullptr, english, none);
    Select(dialog, "mother");
    // Ignore moves on to "xqzt" and leaves Change enabled from the selection made for "mothr".
    Click(dialog, Ids::kIgnoreId);
    EXPECT_EQ("xqzt", dialog.GetWordEdit()->GetValue());
    EXPECT_TRUE(Enabled(dialog, Ids::kChangeId));
    Click(dialog, Ids::kChangeId);
    EXPECT_EQ("mothr xqzt", dialog.GetText());
    EXPECT_EQ(1, dialog.GetSession().GetChangedCount());
    // Both words count as checked; the ignored "mothr" is not among the changed.
    EXPECT_EQ(2, dialog.GetSession().GetCheckedCount());
}

TEST_F(SpellingCheckDialogTest, AddInDictionaryWritesTheUserList)
{
    {
        // The block destroys this dialog before the next one is built, so the second can know the
        // word only from custom.dic.
        SpellingCheckDialog dialog("Xqzt is xqzt", nullptr, english, none);
        Click(dialog, Ids::kAddId);
        // The added "Xqzt" itself is not counted; "is" and "xqzt" make 2.
        EXPECT_EQ(2, dialog.GetSession().GetCheckedCount());
        EXPECT_FALSE(Enabled(dialog, Ids::kIgnoreId)); // complete
    }
    SpellingCheckDialog again("XQZT", nullptr, english, none);
    // The stored word is accepted in capitals too, and here it counts as an ordinary checked word.
    EXPECT_EQ(1, again.GetSession().GetCheckedCount());
}

TEST_F(SpellingCheckDialogTest, WithoutDictionariesOnlyCloseAndChooseAct)
{
    wxString missing = "xx_YY";
    // The dialog is still built when its only language has no dictionary. It shows no word and
    // hands the text back unchanged.
    SpellingCheckDialog dialog("mothr", nullptr, missing, none);
    for (int id : {Ids::kIgnoreId, Ids::kIgnoreAllId, Ids::kChangeId, Ids::kChangeAllId,
                   Ids::kAddId, Ids::kUndoId}) {
        EXPECT_FALSE(Enabled(dialog, id)) << id;
    }
    // Choosing another dictionary stays possible, since that is the way to make checking work from
    // here.
    EXPECT_TRUE(Enabled(dialog, Ids::kChooseDictionaryId));
    EXPECT_TRUE(Enabled(dialog, wxID_CANCEL));
    EXPECT_EQ("", dialog.GetWordEdit()->GetValue());
    Click(dialog, wxID_CANCEL);
    EXPECT_EQ("mothr", dialog.GetText());
}

} // namespace
} // namespace varek
