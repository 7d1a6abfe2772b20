// Tests of the variable dialog: kinds, names, fields and options.
#include "interview/ui/variable_dialog.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "core/interview_view.h"
#include "core/template_model.h"
#include "core/text_lists.h"
#include "interview/dialog_editing.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/event_pump.h"
#include "tests/support/fake_services.h"
#include "tests/support/tree_test_util.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::Enabled;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

// The cast is unchecked and FindWindow gives null for an unknown id, so the id must be that of a
// radio button in the dialog.
bool Checked(wxWindow& dlg, int id)
{
    return static_cast<wxRadioButton*>(dlg.FindWindow(id))->GetValue();
}

// Sets the three fields the tests vary and leaves the rest, such as prompt and options, at their
// defaults.
VariableDialog::Fields MakeFields(const wxString& name, VariableKind kind, int lines = 1)
{
    VariableDialog::Fields f;
    f.name = name;
    f.kind = kind;
    f.lines = lines;
    return f;
}

} // namespace

TEST(VariableDialog, KindButtonsSetTheControls)
{
    VariableDialog dlg(MakeFields("", VariableKind::List), "", true, false, nullptr, nullptr,
                       nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Variable");
    EXPECT_TRUE(Checked(dlg, VariableDialog::kIdList));
    // A List's options are the entries of its list: they can be typed.
    EXPECT_TRUE(Enabled(dlg, VariableDialog::kIdOptions));
    EXPECT_TRUE(Enabled(dlg, VariableDialog::kIdEditOptions));
    EXPECT_TRUE(Enabled(dlg, VariableDialog::kIdChooseName));

    // The steps run in one dialog, so each also proves that the state left by the kind before it
    // is undone. The last step, back to List, must enable the name box again after Separator
    // switched it off.
    struct Step {
        int button;
        bool name, options, chooser;
    } steps[] = {
        {VariableDialog::kIdCheckBoxes, true, true, false},
        {VariableDialog::kIdDialog, true, false, true},
        {VariableDialog::kIdRadioButtons, true, true, false},
        {VariableDialog::kIdText, true, false, false},
        {VariableDialog::kIdSeparator, false, false, false},
        {VariableDialog::kIdList, true, true, true},
    };
    for (const Step& s : steps) {
        Click(dlg, s.button);
        EXPECT_EQ(Enabled(dlg, VariableDialog::kIdName), s.name) << s.button;
        EXPECT_EQ(Enabled(dlg, VariableDialog::kIdOptions), s.options) << s.button;
        // The button beside the options box follows the box itself, so both share one expected
        // value.
        EXPECT_EQ(Enabled(dlg, VariableDialog::kIdEditOptions), s.options) << s.button;
        EXPECT_EQ(Enabled(dlg, VariableDialog::kIdChooseName), s.chooser) << s.button;
    }

    // A field of a linked table may take its name from the table whatever its kind.
    VariableDialog linked(MakeFields("town", VariableKind::Date), "Clients", false, true, nullptr,
                          nullptr, nullptr);
    EXPECT_TRUE(Checked(linked, VariableDialog::kIdDate));
    EXPECT_TRUE(Enabled(linked, VariableDialog::kIdChooseName));
    // A separator has no name to choose, so this kind switches the button off even for a field of
    // a linked table.
    Click(linked, VariableDialog::kIdSeparator);
    EXPECT_FALSE(Enabled(linked, VariableDialog::kIdChooseName));
}

TEST(VariableDialog, OkTrimsTheNameAndKeepsTheDialogOpenOnAWrongOne)
{
    RecordingMessageSink messages;
    {
        VariableDialog dlg(MakeFields("x", VariableKind::Text, 0), "", false, false, nullptr,
                           nullptr, nullptr);
        // The fields were made with 0 lines, which the box shows as 1.
        EXPECT_EQ(TextOf(dlg, VariableDialog::kIdLines), "1");
        EXPECT_EQ(
            static_cast<wxSpinButton*>(dlg.FindWindow(VariableDialog::kIdLinesSpin))->GetMax(), 50);
        // Outer blanks are cut and an inner run shrinks to one: "  Total   due " comes back as
        // "Total due".
        Type(dlg, VariableDialog::kIdName, "  Total   due ");
        Type(dlg, VariableDialog::kIdLines, "3");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
        EXPECT_EQ(dlg.GetFields().name, "Total due");
        EXPECT_EQ(dlg.GetFields().lines, 3);
        EXPECT_EQ(dlg.GetFields().kind, VariableKind::Text);
    }
    {
        VariableDialog dlg(MakeFields("x", VariableKind::Text), "", false, false, nullptr, nullptr,
                           nullptr);
        Type(dlg, VariableDialog::kIdName, "a.b");
        Type(dlg, VariableDialog::kIdLines, "many");
        // Gives the return code a known value, so the check after the click shows whether OK ended
        // the dialog.
        dlg.SetReturnCode(0);
        Click(dlg, wxID_OK);
        EXPECT_NE(dlg.GetReturnCode(), wxID_OK);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0], "Wrong name");
        // The refused name left the dialog usable, so the same one accepts a corrected name.
        Type(dlg, VariableDialog::kIdName, "ab");
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
        // The text "many" is no number; it comes back as 0 lines and does not keep the dialog
        // open.
        EXPECT_EQ(dlg.GetFields().lines, 0);
    }
    {
        VariableDialog dlg(MakeFields("typed", VariableKind::Text), "", false, false, nullptr,
                           nullptr, nullptr);
        // Changing the kind to Separator drops the name the dialog was opened with, so OK returns
        // an empty one.
        Click(dlg, VariableDialog::kIdSeparator);
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
        EXPECT_EQ(dlg.GetFields().name, "");
        EXPECT_EQ(dlg.GetFields().kind, VariableKind::Separator);
    }
}

TEST(VariableDialog, ChosenNamesAreNumberedOnTheirLevel)
{
    // Builds two levels: Client, Client2 and Bank on the page, and another Client inside Bank.
    // Choosing Client gives Client3 on the outer level, past the highest number in use although
    // Client1 is free, and Client1 on the inner level, where only the plain name is taken.
    TemplateTree working;
    TemplatePart* page = working.parts.AddNew();
    VariableEdit(*page->groups.AddNew()).SetName("Client");
    VariableEdit(*page->groups.AddNew()).SetName("Client2");
    TemplateGroup* owner = page->groups.AddNew();
    VariableEdit(*owner).SetName("Bank");
    TemplateGroup* nested = owner->nested.parts.AddNew()->groups.AddNew();
    VariableEdit(*nested).SetName("Client");

    // Notes each chooser call with the text it was given. It is declared before the services and
    // dialogs whose callbacks refer to it, so it outlives them.
    std::vector<wxString> asked;
    varek::testing::FakeServices services;
    services.chooseDatabase = [&](const wxString& table,
                                  WindowPlacement) -> std::optional<wxString> {
        asked.push_back("table " + table);
        return wxString("Client");
    };
    services.chooseDatabaseField = [&](const wxString& table,
                                       WindowPlacement) -> std::optional<wxString> {
        asked.push_back("field " + table);
        return wxString("Client");
    };

    VariableDialog dialog(MakeFields("", VariableKind::List), "", true, false, &working, nullptr,
                          nullptr);
    // The kind decides which chooser the name button opens: a table for Dialog, a list for List. A
    // dialog opened for a linked table asks for a field of that table instead.
    Click(dialog, VariableDialog::kIdDialog);
    Click(dialog, VariableDialog::kIdChooseName);
    EXPECT_EQ(TextOf(dialog, VariableDialog::kIdName), "Client3");

    // The list chooser numbers against the context variable's level.
    VariableDialog list(MakeFields("", VariableKind::List), "", true, false, &working, nested,
                        nullptr);
    list.chooseList = [&](const wxString& current) -> std::optional<wxString> {
        asked.push_back("list " + current);
        return wxString("Client");
    };
    // The text in the name box is passed to the chooser as the current name and then replaced by
    // the numbered choice.
    Type(list, VariableDialog::kIdName, "Cl");
    Click(list, VariableDialog::kIdChooseName);
    EXPECT_EQ(TextOf(list, VariableDialog::kIdName), "Client1");

    // A field of the linked table is never numbered.
    VariableDialog field(MakeFields("x", VariableKind::Text), "Clients", false, true, &working,
                         nullptr, nullptr);
    Click(field, VariableDialog::kIdChooseName);
    EXPECT_EQ(TextOf(field, VariableDialog::kIdName), "Client");

    // The first entry ends in a blank because the name box was still empty when the table was
    // asked for.
    EXPECT_EQ(asked, (std::vector<wxString>{"table ", "list Cl", "field Clients"}));
}

TEST(VariableDialog, TheUserSeesTheFieldsAndKinds)
{
    VariableDialog::Fields f = MakeFields("Amount", VariableKind::Number);
    f.prompt = "Sum to pay";
    VariableDialog dlg(f, "", false, false, nullptr, nullptr, nullptr);
    dlg.Show();
    const wxImage shot = varek::testing::Screenshot(dlg);
    varek::testing::SaveShotIfAsked(dlg, "variable-dialog.png");
    EXPECT_GE(dlg.GetClientSize().x, 450);
    // The prompt and the "..." buttons show dark text; each kind caption is drawn in the box.
    for (int id : {VariableDialog::kIdPrompt, VariableDialog::kIdEditPrompt}) {
        wxWindow* w = dlg.FindWindow(id);
        // GetPosition is relative to the parent. It is used here directly as a place in the shot,
        // which fits only controls lying straight on the dialog.
        EXPECT_GT(varek::testing::DarkPixels(shot, wxRect(w->GetPosition(), w->GetSize()), 160), 2)
            << id;
    }
    for (int id :
         {VariableDialog::kIdText, VariableDialog::kIdSeparator, VariableDialog::kIdRadioButtons}) {
        wxWindow* radio = dlg.FindWindow(id);
        // The radio buttons sit inside another window, so the parent's position is added to reach
        // the coordinates of the shot.
        const wxRect r(radio->GetParent()->GetPosition() + radio->GetPosition(), radio->GetSize());
        EXPECT_TRUE(radio->IsShown());
        // The best size is what the caption needs; a narrower button would cut it off.
        EXPECT_GE(radio->GetSize().x, radio->GetBestSize().x);
        EXPECT_GT(varek::testing::DarkPixels(shot, r, 100), 10) << id;
    }
    dlg.Hide();
}

namespace {

// Loads the list from its file through a TextListFolder of its own, so the result is what was
// saved and not what a dialog holds. A failed load is recorded with the list's name and the test
// goes on.
std::vector<wxString> ListEntries(const wxString& folder, const wxString& name)
{
    TemplateTree list;
    EXPECT_TRUE(TextListFolder(folder).Load(name, list)) << name;
    return GetEntryTexts(list);
}

// The variable dialog of a List variable run as the user opens it.
struct ListDialog {
    ListDialog(const VariableDialog::Fields& fields, bool isNew, const wxString& folder)
        : dlg(fields, "", isNew, false, nullptr, nullptr, nullptr)
    {
        // The folder comes before InitDialog, which lets the dialog fill its controls from the
        // list: the City2 case reads the filled options box right after construction.
        dlg.listsFolder = folder;
        dlg.InitDialog();
    }
    VariableDialog dlg;
};

} // namespace

TEST(VariableDialog, RadioOptionsTypedOnePerLineAreSeparateOptions)
{
    struct RadioLinesCase {
        const char* typed;
        const char* stored;
    };
    // A line break parts two options, and empty lines are dropped. "Yes;\nNo\n\n" gives "Yes;No",
    // as the semicolon at the line's end does not make an empty option. In "\nMr; Mrs\nMs" the
    // semicolon inside a line stays with its blank, giving "Mr; Mrs;Ms".
    const RadioLinesCase cases[] = {
        {"Yes\nNo\nMaybe", "Yes;No;Maybe"},
        {"Yes;\nNo\n\n", "Yes;No"},
        {"\nMr; Mrs\nMs", "Mr; Mrs;Ms"},
        {"Yes; No", "Yes; No"}, // one line stays as typed
    };
    for (const RadioLinesCase& c : cases) {
        VariableDialog dlg(MakeFields("Answer", VariableKind::RadioButtons), "", false, false,
                           nullptr, nullptr, nullptr);
        Type(dlg, VariableDialog::kIdOptions, c.typed);
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK) << c.typed;
        EXPECT_EQ(dlg.GetFields().options, c.stored) << c.typed;
    }
}

TEST(VariableDialog, ListOptionsAreTheEntriesOfItsList)
{
    varek::testing::TempHome home;
    const wxString folder = varek::testing::TempHome::Text(home.Root()) + "/";
    TextListFolder lists(folder);
    ASSERT_EQ(lists.Create("City"), TextListFolder::Result::Done);
    TemplateTree city;
    AppendEntry(city, "Paris");
    AppendEntry(city, "Lyon");
    ASSERT_TRUE(lists.Store("City", city));

    {
        // City2 shares City's list: its options show it, and edited options become the list.
        ListDialog list(MakeFields("City2", VariableKind::List), false, folder);
        EXPECT_TRUE(Enabled(list.dlg, VariableDialog::kIdOptions));
        EXPECT_EQ(TextOf(list.dlg, VariableDialog::kIdOptions), "Paris; Lyon");
        list.dlg.Show();
        const wxImage shot = varek::testing::Screenshot(list.dlg);
        wxWindow* options = list.dlg.FindWindow(VariableDialog::kIdOptions);
        EXPECT_GT(varek::testing::DarkPixels(
                      shot, wxRect(options->GetPosition(), options->GetSize()), 160),
                  20);
        list.dlg.Hide();
        // Semicolons and line breaks both part the entries here, and blanks around an entry are
        // cut, so this text holds exactly Paris, Nice and Lyon.
        Type(list.dlg, VariableDialog::kIdOptions, "Paris;\nNice ; Lyon");
        Click(list.dlg, wxID_OK);
        EXPECT_EQ(list.dlg.GetReturnCode(), wxID_OK);
        // The entries live in the list file, so the variable itself carries no options.
        EXPECT_EQ(list.dlg.GetFields().options, "");
    }
    // Nice stands between the two old entries: the shown list was rewritten in the typed order,
    // not appended to.
    EXPECT_EQ(ListEntries(folder, "City"), (std::vector<wxString>{"Paris", "Nice", "Lyon"}));

    {
        // A new variable named after no list yet: its options make the list.
        ListDialog fresh(MakeFields("", VariableKind::List), true, folder);
        EXPECT_EQ(TextOf(fresh.dlg, VariableDialog::kIdOptions), "");
        Type(fresh.dlg, VariableDialog::kIdName, "Bank");
        Type(fresh.dlg, VariableDialog::kIdOptions, "North Bank; South Bank");
        Click(fresh.dlg, wxID_OK);
        EXPECT_EQ(fresh.dlg.GetReturnCode(), wxID_OK);
    }
    EXPECT_EQ(ListEntries(folder, "Bank"), (std::vector<wxString>{"North Bank", "South Bank"}));

    {
        // Options typed for a list that was not shown are added to it, never replace it.
        ListDialog typed(MakeFields("", VariableKind::List), true, folder);
        // The name is typed after opening, so the box never showed City's entries. Replacing the
        // list now would lose Nice and Lyon unseen; instead Rome goes to the end, and Paris,
        // already there, is not doubled.
        Type(typed.dlg, VariableDialog::kIdName, "City");
        Type(typed.dlg, VariableDialog::kIdOptions, "Rome; Paris");
        Click(typed.dlg, wxID_OK);
    }
    EXPECT_EQ(ListEntries(folder, "City"),
              (std::vector<wxString>{"Paris", "Nice", "Lyon", "Rome"}));
}

namespace {

// What the program writes to its standard error while it is held: the terminal a user started
// it from.
class StderrCapture {
public:
    // Redirects file descriptor 2 and not just the stderr stream, so that what libraries write
    // straight to the descriptor is caught as well. The duplicate in saved keeps the way back to
    // the terminal.
    StderrCapture() : file(std::tmpfile())
    {
        // Text buffered before the capture belongs to the terminal; without the flush it could
        // land in the file.
        std::fflush(stderr);
        saved = ::dup(2);
        ::dup2(::fileno(file), 2);
    }
    ~StderrCapture()
    {
        // Puts standard error back even when a failed ASSERT leaves the test before it calls
        // Release itself.
        Release();
        std::fclose(file);
    }
    // Ends the capture and returns what was written. Only the first call switches the descriptor
    // back; saved is then -1, so the later call from the destructor just reads the file again.
    std::string Release()
    {
        if (saved >= 0) {
            // Buffered text must reach the file before the descriptor points elsewhere.
            std::fflush(stderr);
            ::dup2(saved, 2);
            ::close(saved);
            saved = -1;
        }
        std::string text;
        // The duplicated descriptor shares the file's offset, which stands after the last write,
        // so reading has to start over from the beginning.
        std::rewind(file);
        // An int keeps EOF distinct from a byte of value 255.
        for (int c; (c = std::fgetc(file)) != EOF;) {
            text += static_cast<char>(c);
        }
        return text;
    }

private:
    std::FILE* file;
    int saved = -1;
};

} // namespace

// Lines typed into the multi-line boxes grow them a scroll bar without any complaint of the
// toolkit, and the typed lines are kept.
TEST(VariableDialog, TypingLinesIntoTheBoxesWarnsOfNothing)
{
    VariableDialog dlg(MakeFields("Answer", VariableKind::RadioButtons), "", false, false, nullptr,
                       nullptr, nullptr);
    dlg.Show();
    // Simulated clicks and keys go to the real screen, so the window must be there before the
    // first one is sent.
    ASSERT_TRUE(varek::testing::PumpUntil([&] { return dlg.IsShownOnScreen(); }));
    wxUIActionSimulator input;
    for (int id : {VariableDialog::kIdOptions, VariableDialog::kIdPrompt}) {
        auto* box = static_cast<wxTextCtrl*>(dlg.FindWindow(id));
        dlg.Raise();
        const wxRect area = box->GetScreenRect();
        input.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + 10);
        input.MouseClick();
        // The typed keys go to whichever window has the focus; typing before the box has it would
        // send the text elsewhere.
        ASSERT_TRUE(varek::testing::PumpUntil([&] { return wxWindow::FindFocus() == box; }))
            << "the box did not take the keyboard";
        // Starts only once the box has the focus, so what the toolkit wrote while opening the
        // dialog is not counted. Each box gets a capture of its own.
        StderrCapture terminal;
        for (const char* line : {"Yes", "No", "Maybe", "Later"}) {
            input.Text(line);
            input.Char(WXK_RETURN);
        }
        // Simulated keys arrive as events, some time after the calls above return, so the text is
        // waited for and not read at once.
        ASSERT_TRUE(varek::testing::PumpUntil(
            [&] { return box->GetValue() == "Yes\nNo\nMaybe\nLater\n"; }, 10))
            << box->GetValue();
        // Layout and drawing may follow the last key, and a complaint from them must still fall
        // within the capture.
        varek::testing::PumpUntilSettled();
        const std::string written = terminal.Release();
        // GLib names the level in its log lines, so these two words pick out the toolkit's
        // complaints and let other output pass.
        EXPECT_EQ(written.find("CRITICAL"), std::string::npos) << written;
        EXPECT_EQ(written.find("WARNING"), std::string::npos) << written;
    }
    dlg.Hide();
}
