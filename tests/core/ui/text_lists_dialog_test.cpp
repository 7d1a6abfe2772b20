// Tests of the All Lists dialog: lists and entries, refused names and damaged lists.
#include "core/ui/text_lists_dialog.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>

#include "platform/messages.h"

namespace fs = std::filesystem;
using namespace varek;

namespace {

// Gives a test its own folder on disk holding two empty lists, Clients and Banks, and a message
// sink that records what is reported and hands out queued answers. The dialog's prompts are
// replaced through Script, so no window waits for a user.
class TextListsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart; clearing the folder
        // first removes what an aborted run with the same id may have left.
        dir = fs::temp_directory_path() / ("varek_lists_ui_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        TextListFolder folder(Folder());
        ASSERT_EQ(folder.Create("Clients"), TextListFolder::Result::Done);
        ASSERT_EQ(folder.Create("Banks"), TextListFolder::Result::Done);
    }
    void TearDown() override { fs::remove_all(dir); }
    wxString Folder() const { return wxString::FromUTF8(dir.string()); }
    bool Enabled(TextListsDialog& dlg, int id) { return dlg.FindWindow(id)->IsEnabled(); }

    // Answers the name and entry prompts from queues.
    void Script(TextListsDialog& dlg, std::vector<wxString> names, std::vector<wxString> entries)
    {
        nameAnswers = std::move(names);
        entryAnswers = std::move(entries);
        // The lambdas use the fixture's queues through this, so a later Script call replaces the
        // answers for them. The caption is noted before the queue is looked at, so a prompt that
        // gets no answer is recorded too. An empty queue returns false and leaves value untouched.
        dlg.askName = [this](const wxString& caption, const wxString&, wxString& value) {
            captions.push_back(caption);
            if (nameAnswers.empty()) {
                return false;
            }
            value = nameAnswers.front();
            nameAnswers.erase(nameAnswers.begin());
            return true;
        };
        dlg.askEntry = [this](wxString& value) {
            if (entryAnswers.empty()) {
                return false;
            }
            value = entryAnswers.front();
            entryAnswers.erase(entryAnswers.begin());
            return true;
        };
    }

    fs::path dir;
    RecordingMessageSink messages;
    std::vector<wxString> nameAnswers;
    std::vector<wxString> entryAnswers;
    std::vector<wxString> captions;
};

// The queued answers are used up in call order: Cities names the new list, Paris and Rome become
// its entries, and Towns is left for the renaming.
TEST_F(TextListsDialogTest, NewListEntriesRenameDeleteAndOk)
{
    TextListsDialog dlg(nullptr, Folder(), "Clients");
    EXPECT_EQ(dlg.FindWindow(wxID_OK)->GetLabel(), "Insert");
    EXPECT_EQ(dlg.GetListsBox()->GetCount(), 2u);
    EXPECT_FALSE(Enabled(dlg, TextListsDialog::ID_LIST_EDIT));

    Script(dlg, {"Cities", "Towns"}, {"Paris", "Rome"});
    dlg.NewList();
    EXPECT_EQ(captions.back(), "New List");
    EXPECT_EQ(dlg.GetListsBox()->GetStringSelection(), "Cities");
    EXPECT_TRUE(Enabled(dlg, TextListsDialog::ID_LIST_EDIT));
    // A list just made has no entries, so there is nothing to edit yet although the list itself
    // can be edited.
    EXPECT_FALSE(Enabled(dlg, TextListsDialog::ID_ITEM_EDIT));

    dlg.NewEntry();
    dlg.NewEntry();
    EXPECT_EQ(dlg.GetItemsBox()->GetCount(), 2u);
    EXPECT_EQ(dlg.GetItemsBox()->GetStringSelection(), "Rome");

    dlg.RenameList();
    EXPECT_EQ(captions.back(), "Rename List");
    EXPECT_EQ(dlg.GetListsBox()->GetStringSelection(), "Towns");
    TemplateTree stored;
    // A separate TextListFolder reads the list back from disk under its new name, which shows that
    // the entries moved with the renaming and not just the caption in the box.
    ASSERT_TRUE(TextListFolder(Folder()).Load("Towns", stored));
    EXPECT_EQ(GetEntryTexts(stored), (std::vector<wxString>{"Paris", "Rome"}));

    // Deleting asks first. Rome was selected as the entry added last, so the Yes removes it and
    // Paris stays.
    messages.answers = {Answer::Yes};
    dlg.DeleteEntry();
    ASSERT_TRUE(TextListFolder(Folder()).Load("Towns", stored));
    EXPECT_EQ(GetEntryTexts(stored), std::vector<wxString>{"Paris"});

    dlg.SelectString("Paris", true);
    // The dialog is not run modally here; the click is sent as a command event to the button, from
    // where such events travel up to the parent window.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dlg.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    EXPECT_EQ(dlg.GetSelectedListName(), "Towns");
    EXPECT_EQ(dlg.GetSelectedEntry(), "Paris");
}

TEST_F(TextListsDialogTest, ExistingNamesAreRefusedAndNothingIsOverwritten)
{
    TextListFolder folder(Folder());
    TemplateTree clients;
    AppendEntry(clients, "Acme");
    ASSERT_TRUE(folder.Store("Clients", clients));

    TextListsDialog dlg(nullptr, Folder());
    EXPECT_EQ(wxDynamicCast(dlg.FindWindow(wxID_OK), wxButton)->GetLabelText(), "OK");
    // Two of the names are taken and the third would climb out of the folder. The three refusals
    // make the three messages counted below, and Banks keeps its name.
    Script(dlg, {"Clients", "Clients", "../outside"}, {});
    dlg.NewList();
    dlg.SelectList("Banks");
    dlg.RenameList();
    dlg.RenameList();
    EXPECT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(dlg.GetListsBox()->GetStringSelection(), "Banks");

    TemplateTree reread;
    ASSERT_TRUE(folder.Load("Clients", reread));
    EXPECT_EQ(GetEntryTexts(reread), std::vector<wxString>{"Acme"});
    // Joined to the folder and given the list extension, the third name would have landed here,
    // one level up.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "outside.lst"));

    // The No is used by the first DeleteList, which must leave Banks on disk; the Yes is used by
    // the second.
    messages.answers = {Answer::No, Answer::Yes};
    dlg.DeleteList();
    EXPECT_TRUE(folder.Exists("Banks"));
    dlg.DeleteList();
    EXPECT_FALSE(folder.Exists("Banks"));
    EXPECT_FALSE(Enabled(dlg, TextListsDialog::ID_ITEM_NEW));
}

TEST_F(TextListsDialogTest, AListWhoseFileCannotBeDeletedIsToldAndStaysListed)
{
    TextListsDialog dlg(nullptr, Folder());
    dlg.SelectList("Banks");
    // Something that is not a file now stands where the list was: removing it fails.
    fs::remove(dir / "Banks.lst");
    // A directory with something in it cannot be removed by a plain file deletion, whatever rights
    // the user running the test has.
    fs::create_directories(dir / "Banks.lst" / "inside");
    messages.answers = {Answer::Yes};
    dlg.DeleteList();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains("Banks.lst")) << messages.messages[0];
    EXPECT_NE(dlg.GetListsBox()->FindString("Banks", true), wxNOT_FOUND);
    EXPECT_EQ(dlg.GetListsBox()->GetStringSelection(), "Banks");
}

TEST_F(TextListsDialogTest, ADamagedListTakesNoEntriesThatWouldWriteOverIt)
{
    // The length is passed because the second byte is zero: built from the bare literal, the
    // string would end after one byte.
    const std::string damaged("\x05\x00", 2);
    {
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before the dialog reads them.
        std::ofstream(dir / "Banks.lst", std::ios::binary) << damaged;
    }
    TextListsDialog dlg(nullptr, Folder());
    dlg.SelectList("Banks");
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_FALSE(Enabled(dlg, TextListsDialog::ID_ITEM_NEW));
    dlg.SelectList("Clients");
    // The block belongs to the damaged list alone; choosing a readable one lifts it.
    EXPECT_TRUE(Enabled(dlg, TextListsDialog::ID_ITEM_NEW));
    std::ifstream in(dir / "Banks.lst", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

} // namespace
