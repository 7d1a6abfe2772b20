// Tests of the structure editor dialog: size, labels, edits, tools and closing.
#include "editor/ui/structure_editor_dialog.h"

#include <gtest/gtest.h>

#include "core/paragraph_view.h"
#include "core/program_settings.h"
#include "core/template_document.h"
#include "editor/syntax_colourer.h"
#include "editor/ui/entry_parameters_dialog.h"
#include "editor/ui/item_text_editor.h"
#include "platform/messages.h"
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

#include "tests/platform/temp_home.h"
#include "tests/support/tree_test_util.h"

namespace varek {
namespace {

using testing::Pump;

// Parts "P0", "Main" (groups "G0": a0..a3, "G1": b0 b1) and "P2".
void MakeText(TemplateTree& text)
{
    // Drops whatever the tree held, so the same text results from a new tree and from a used one.
    // The Cancel test depends on that when it compares the document with a second copy.
    text.parts.RemoveAll();
    ParagraphEdit(text.parts.AddNew()->format).SetName("P0");
    TemplatePart* main = text.parts.AddNew();
    ParagraphEdit(main->format).SetName("Main");
    // Only the middle part gets kind 1, and the tests expect bullets around its label and a check
    // box that cannot be cleared.
    ParagraphEdit(main->format).SetPartKindValue(1);
    const std::pair<const char*, int> groups[] = {{"a", 4}, {"b", 2}};
    for (const auto& [prefix, count] : groups) {
        TemplateGroup* group = main->groups.AddNew();
        ParagraphEdit(group->format).SetName(wxString("G") + (prefix[0] == 'a' ? "0" : "1"));
        for (int i = 0; i < count; ++i) {
            TemplateItem* item = group->items.AddNew();
            ParagraphEdit(*item).SetName(wxString::Format("%s%d", prefix, i));
            // Holds a field, a condition and two quoted strings, so the colourer finds both names
            // and literals in each item.
            ParagraphEdit(*item).SetText(
                "Buyer {Buyer Name:ASWORDS} pays {IF Sum THEN \"now\" ELSE \"later\"}.");
            // Items start switched on, so a 0 found later can only come from the dialog.
            ParagraphEdit(*item).SetIncludedValue(1);
        }
    }
    ParagraphEdit(text.parts.AddNew()->format).SetName("P2");
}

// Runs the dialog on a small document in memory. A test may change doc first, then calls Open,
// sends commands with Run, and compares the tree (Labels) with the document (Captions).
class StructureEditorDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.templateType = TemplateType::Document;
        MakeText(doc.body.templateText);
    }
    void TearDown() override
    {
        // Null when a test never opened the dialog or has already destroyed it.
        if (dlg) {
            dlg->Destroy();
            // Destroying a dialog only schedules its deletion, so events have to run for it to
            // really go.
            Pump();
        }
    }
    // The piece code decides how the dialog starts: the default gives the structure tree, the code
    // of an item gives that item's text. Show is used and not ShowModal, which would hold the test
    // until the dialog closed.
    void Open(PieceCode code = kStructureModeCode)
    {
        dlg = new StructureEditorDialog(nullptr);
        dlg->Prepare(&doc, code, false);
        dlg->Show();
        Pump();
    }
    // Sends the command straight to the dialog's handler, as if its button had been pressed, so
    // neither the pointer nor the focus matters. The pump afterwards lets the work that the
    // command has put off finish.
    void Run(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        dlg->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    StructureTree& Tree() { return *dlg->GetTree(); }
    // Reads the direct children of one tree item, in the order shown.
    std::vector<wxString> Labels(const wxTreeItemId& parent)
    {
        std::vector<wxString> labels;
        for (const wxTreeItemId& item : GetChildItems(Tree(), parent)) {
            labels.push_back(Tree().GetItemText(item));
        }
        return labels;
    }
    // Reads the names from the document and not from the tree, always in part 1, "Main". Checked
    // together with Labels, it shows whether the two still agree.
    std::vector<wxString> Captions(int g)
    {
        std::vector<wxString> captions;
        for (const auto& item : doc.body.templateText.GetAt(1)->GetAt(g)->items) {
            captions.push_back(ParagraphView(*item).Name());
        }
        return captions;
    }

    // Declared before the document, so it is set up first and taken down last.
    testing::TempHome home;
    TemplateDocument doc;
    StructureEditorDialog* dlg = nullptr;
};

TEST_F(StructureEditorDialogTest, OpensAtTheStoredSizeOrTheDefault)
{
    Open();
    EXPECT_EQ(dlg->GetSize(), wxSize(648, 539));
    EXPECT_EQ(ProgramSettings().GetDword("edcx"), 1u); // created, not yet a real size
    // Destroyed without any closing command, and the pointer cleared so that Open can put a new
    // dialog there.
    dlg->Destroy();
    dlg = nullptr;
    Pump();
    // The stored width of 200 is too small and comes back as 374, while the height of 400 is taken
    // as it is.
    ProgramSettings().SetDword("edcx", 200);
    ProgramSettings().SetDword("edcy", 400);
    Open();
    EXPECT_EQ(dlg->GetSize(), wxSize(374, 400));
    dlg->SetSize(700, 500);
    // Closing this way writes the size the dialog has at that moment, 700 by 500, over the stored
    // 200 by 400.
    Run(StructureEditorDialog::kIdSaveAndClose);
    EXPECT_EQ(ProgramSettings().GetDword("edcx"), 700u);
    EXPECT_EQ(ProgramSettings().GetDword("edcy"), 500u);
}

TEST_F(StructureEditorDialogTest, AConvertedTemplateShowsALabelOnEveryPiece)
{
    // The converter leaves every caption empty; the tree shows each piece by its text.
    ASSERT_TRUE(doc.OnOpenDocument(VAREK_FIXTURES "/converter/contract.kvr"));
    Open();
    const auto parts = GetTopItems(Tree());
    // The main part is looked up, since its place in this document is not fixed as in MakeText.
    // The check below keeps the index inside the list of tree parts before it is used.
    const int main = FindMainPart(doc.body.templateText);
    ASSERT_GT(static_cast<int>(parts.size()), main);
    const auto groups = GetChildItems(Tree(), parts[static_cast<size_t>(main)]);
    ASSERT_FALSE(groups.empty());
    for (const wxTreeItemId& group : groups) {
        // Trimming makes a label of nothing but blanks fail as well.
        EXPECT_FALSE(Tree().GetItemText(group).Trim().empty());
        for (const wxTreeItemId& item : GetChildItems(Tree(), group)) {
            EXPECT_FALSE(Tree().GetItemText(item).Trim().empty());
        }
    }
    // Opening changes nothing the author would be asked to save.
    EXPECT_EQ(doc.modified, 0);
}

TEST_F(StructureEditorDialogTest, ShowsTheStructureAndEditsIt)
{
    Open();
    // The drags below aim at rows of G0, and rows in a collapsed group have no place on the
    // screen.
    Tree().Expand(Tree().ItemOf(GroupCode(0)));
    testing::SaveShotIfAsked(*dlg, "structure_tree.png");
    EXPECT_EQ(dlg->GetMode(), StructureEditorMode::Structure);
    EXPECT_TRUE(Tree().IsShown());
    EXPECT_FALSE(dlg->GetEditor()->IsShown());
    const auto parts = GetTopItems(Tree());
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(Tree().GetItemText(parts[1]), wxString::FromUTF8(" • Main • "));
    EXPECT_EQ(Labels(parts[1]), (std::vector<wxString>{"G0", "G1"}));
    EXPECT_TRUE(Tree().IsExpanded(parts[1]));

    // New after the last item of G0, with the question-free Del removing it again.
    Tree().SelectItem(Tree().ItemOf(ItemCode(0, 3)));
    Run(StructureEditorDialog::kIdNew);
    // New may leave the label open for typing. Ending the edit with its changes discarded keeps
    // "[item]" and clears the way for the next command.
    if (Tree().GetEditControl()) {
        Tree().EndEditLabel(wxTreeItemId(), true);
    }
    EXPECT_EQ(Captions(0), (std::vector<wxString>{"a0", "a1", "a2", "a3", "[item]"}));
    EXPECT_EQ(Labels(Tree().ItemOf(GroupCode(0))).back(), "[item]");
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().ItemOf(ItemCode(0, 4)));

    RecordingMessageSink sink;
    // The answer is laid down beforehand, because the question is asked and answered while Run is
    // still at work.
    sink.answers = {Answer::Yes};
    Run(StructureEditorDialog::kIdDelete);
    EXPECT_EQ(sink.questions, std::vector<wxString>{"Do you want to delete this item?"});
    EXPECT_EQ(Captions(0), (std::vector<wxString>{"a0", "a1", "a2", "a3"}));

    // Drag item 3 of G0 onto item 0: it becomes item 1.
    EXPECT_TRUE(testing::DragOnto(Tree(), Tree().ItemOf(ItemCode(0, 3)),
                                  testing::ItemPoint(Tree(), Tree().ItemOf(ItemCode(0, 0)))));
    Pump();
    EXPECT_EQ(Captions(0), (std::vector<wxString>{"a0", "a3", "a1", "a2"}));
    EXPECT_EQ(Labels(Tree().ItemOf(GroupCode(0))), (std::vector<wxString>{"a0", "a3", "a1", "a2"}));
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().ItemOf(ItemCode(0, 1)));
    // A group onto an item is refused.
    EXPECT_FALSE(testing::DragOnto(Tree(), Tree().ItemOf(GroupCode(1)),
                                   testing::ItemPoint(Tree(), Tree().ItemOf(ItemCode(0, 0)))));

    // Unchecking G1 switches its items off; the main part cannot be switched off.
    testing::ClickCheckBox(Tree(), Tree().ItemOf(GroupCode(1)));
    EXPECT_EQ(ParagraphView(*doc.body.templateText.GetAt(1)->GetAt(1)->GetAt(1)).IncludedValue(),
              0);
    EXPECT_FALSE(IsItemChecked(Tree(), Tree().ItemOf(ItemCode(1, 0))));
    testing::ClickCheckBox(Tree(), Tree().ItemOf(PartCode(1)));
    EXPECT_TRUE(IsItemChecked(Tree(), Tree().ItemOf(PartCode(1))));
    EXPECT_EQ(ParagraphView(doc.body.templateText.GetAt(1)->format).IncludedValue(), 1);

    // Format renames the tree label (the main part with its bullets).
    dlg->runFormat = [](TemplateDocument&, PieceCode, wxString& caption) {
        caption = "Body";
        return true;
    };
    Tree().SelectItem(Tree().ItemOf(PartCode(1)));
    Run(StructureEditorDialog::kIdFormat);
    EXPECT_EQ(Tree().GetItemText(Tree().ItemOf(PartCode(1))), wxString::FromUTF8(" • Body • "));

    // Cancel puts the text back as it was at opening.
    Run(wxID_CANCEL);
    EXPECT_EQ(dlg->GetReturnCode(), wxID_CANCEL);
    TemplateTree original;
    MakeText(original);
    EXPECT_TRUE(doc.body.templateText == original);
}

TEST_F(StructureEditorDialogTest, NothingSelectedMeansNoCopyCutPasteOrDelete)
{
    // Emptied before Open, so the dialog starts with nothing that could be selected.
    doc.body.templateText.parts.RemoveAll();
    Open();
    EXPECT_TRUE(GetTopItems(Tree()).empty());
    for (const int id : {StructureEditorDialog::kIdCopy, StructureEditorDialog::kIdCut,
                         StructureEditorDialog::kIdPaste, StructureEditorDialog::kIdDelete,
                         StructureEditorDialog::kIdDeleteKey}) {
        Run(id);
    }
    // Covers Paste too: with no selection it must not add a part.
    EXPECT_EQ(doc.body.templateText.GetCount(), 0);
    Run(StructureEditorDialog::kIdNew); // New on an empty tree makes the first part
    EXPECT_EQ(ParagraphView(doc.body.templateText.GetAt(0)->format).Name(), "[part]");
}

TEST_F(StructureEditorDialogTest, TextModeShowsTheColouredItemText)
{
    // Group 1, item 0 is "b0". The code of an item opens the dialog on its text.
    Open(ItemCode(1, 0));
    EXPECT_EQ(dlg->GetMode(), StructureEditorMode::Text);
    EXPECT_EQ(dlg->GetTitle(), "b0");
    ItemTextEditor& editor = *dlg->GetEditor();
    EXPECT_TRUE(editor.IsShown());
    EXPECT_FALSE(Tree().IsShown());
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().ItemOf(ItemCode(1, 0))); // selected, hidden
    const wxString text = editor.GetText();
    EXPECT_EQ(text, ParagraphView(*doc.body.templateText.GetAt(1)->GetAt(1)->GetAt(0)).Text());
    // Styles on the control's bytes follow the colourer's characters.
    const std::vector<TextStyle> styles = ColourTemplateText(text);
    // The control counts bytes and the colourer counts characters. The text is plain ASCII, so k
    // means the same place in both.
    for (size_t k = 0; k < styles.size(); ++k) {
        EXPECT_EQ(editor.GetStyleAt(static_cast<int>(k)), static_cast<int>(styles[k])) << k;
    }
    // Filling in and colouring the text must not count as an edit; otherwise Undo could empty the
    // editor.
    EXPECT_FALSE(editor.CanUndo());

    // Typing keeps the undo history although the text is coloured again.
    editor.SetSelection(0, 0);
    editor.AddText("{Price 100} ");
    Pump();
    EXPECT_TRUE(editor.CanUndo());
    // In "{Price 100} " the brace is at 0, the name runs from 1 to 5, the blank is at 6 and the
    // number starts at 7.
    EXPECT_EQ(editor.GetStyleAt(1), static_cast<int>(TextStyle::Name));
    EXPECT_EQ(editor.GetStyleAt(7), static_cast<int>(TextStyle::Literal));
    // The selection of 12 characters takes in the blank after the closing brace, at 11. The new
    // brace must go in front of that blank.
    editor.SetSelection(0, 12);
    editor.InsertBraces(); // Ctrl+W on "{Price 100} " keeps the blank outside
    EXPECT_TRUE(editor.GetText().StartsWith("{{Price 100}} Buyer"));

    // On the screen: blue names and green literals.
    const wxImage shot = testing::Screenshot(editor);
    int blue = 0;
    int green = 0;
    for (int x = 0; x < shot.GetWidth(); ++x) {
        for (int y = 0; y < std::min(shot.GetHeight(), 60); ++y) {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            // The limits are narrow, so the paler pixels at the edges of the letters do not count,
            // nor does black text.
            blue += (b > 200 && r < 60 && g < 60) ? 1 : 0;
            green += (g > 90 && r < 40 && b < 40) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 20);
    EXPECT_GT(green, 20);
    testing::SaveShotIfAsked(*dlg, "structure_text.png");

    // Save and Close keeps the typed text; Next moves on to the next item's text.
    Run(StructureEditorDialog::kIdNext);
    EXPECT_EQ(dlg->GetCurrentCode(), ItemCode(1, 1));
    EXPECT_TRUE(ParagraphView(*doc.body.templateText.GetAt(1)->GetAt(1)->GetAt(0))
                    .Text()
                    .StartsWith("{{Price"));
    Run(StructureEditorDialog::kIdTextStructure);
    EXPECT_EQ(dlg->GetMode(), StructureEditorMode::Structure);
}

// Close with text typed into the item asks what becomes of it: Cancel keeps the dialog and
// the typing, No drops the typing, Yes keeps it. Without typing, Close asks nothing.
TEST_F(StructureEditorDialogTest, CloseAsksAboutTextTypedIntoTheItem)
{
    RecordingMessageSink sink;
    const wxString before =
        ParagraphView(*doc.body.templateText.GetAt(1)->GetAt(1)->GetAt(0)).Text();
    const wxString question = "Save the changes to \"b0\"?";
    struct Case {
        Answer answer;
        bool closes;
        bool kept;
    };
    // The third value is about the document. After Cancel the typing is not there but still in the
    // editor, which is checked separately below.
    const Case cases[] = {
        {Answer::Cancel, false, false},
        {Answer::No, true, false},
        {Answer::Yes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "answer " << static_cast<int>(c.answer));
        // Puts the original text back whatever the previous answer left behind, so the cases do
        // not depend on their order. It comes before Open, as the dialog takes the text from the
        // document.
        ParagraphEdit(*doc.body.templateText.GetAt(1)->GetAt(1)->GetAt(0)).SetText(before);
        sink.questions.clear();
        Open(ItemCode(1, 0));
        ItemTextEditor& editor = *dlg->GetEditor();
        editor.SetFocus();
        // Moves the caret to the end, so the typed words follow the old text and the result can be
        // compared as before + " Typed.".
        editor.DocumentEnd();
        editor.AddText(" Typed.");
        Pump();
        // wxID_OK is not 0, so a code that is still 0 after Close shows that the dialog was not
        // ended.
        dlg->SetReturnCode(0);
        sink.answers = {c.answer};
        Run(StructureEditorDialog::kIdClose);
        EXPECT_EQ(sink.questions, std::vector<wxString>{question});
        EXPECT_EQ(dlg->GetReturnCode(), c.closes ? wxID_OK : 0);
        EXPECT_EQ(ParagraphView(*doc.body.templateText.GetAt(1)->GetAt(1)->GetAt(0)).Text(),
                  c.kept ? before + " Typed." : before);
        if (!c.closes) {
            EXPECT_EQ(editor.GetText(), before + " Typed.");
        }
        // Needed for each answer, also for Cancel, which leaves the dialog open. Without the null
        // a later failure would make TearDown destroy it twice.
        dlg->Destroy();
        dlg = nullptr;
        Pump();
    }
    // With the record cleared, an empty list after Close proves that no question was asked when
    // nothing was typed.
    sink.questions.clear();
    Open(ItemCode(1, 0));
    Run(StructureEditorDialog::kIdClose);
    EXPECT_TRUE(sink.questions.empty());
    EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
}

TEST_F(StructureEditorDialogTest, EntryParametersReadAndWriteTheFormat)
{
    TemplateItem& item = *doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(2);
    // The dialog reads 1105 as style 5 with both Restart and Outline checked. Clearing Restart
    // below takes off 100 and leaves 1005.
    ParagraphEdit(item).SetNumberingValue(1105);
    // With a negative indent the label reads "Space for Number", and the spin control shows the
    // value with its sign.
    ParagraphEdit(item).SetFirstLineIndent(-5);
    // Lives on the stack and is never shown: its controls are filled by the constructor and it
    // goes at the end of the test. The fixture's own dialog stays null here.
    EntryParametersDialog dialog(doc, ItemCode(0, 2), nullptr);
    auto* style = static_cast<wxChoice*>(dialog.FindWindow(EntryParametersDialog::kIdNumberStyle));
    EXPECT_EQ(style->GetSelection(), 5);
    EXPECT_EQ(style->GetStringSelection(), "I., II., III...");
    EXPECT_TRUE(
        static_cast<wxCheckBox*>(dialog.FindWindow(EntryParametersDialog::kIdRestart))->GetValue());
    EXPECT_TRUE(
        static_cast<wxCheckBox*>(dialog.FindWindow(EntryParametersDialog::kIdOutline))->GetValue());
    EXPECT_EQ(dialog.FindWindow(EntryParametersDialog::kIdIndentLabel)->GetLabel(),
              "Space for Number");
    EXPECT_EQ(
        static_cast<wxSpinCtrl*>(dialog.FindWindow(EntryParametersDialog::kIdIndent))->GetValue(),
        -5);

    // Setting a control from code sends no event, so OnOk has to read the controls themselves.
    // Effect 3 is expected to be stored as italic 1 and bold 2.
    static_cast<wxChoice*>(dialog.FindWindow(EntryParametersDialog::kIdEffect))->SetSelection(3);
    static_cast<wxCheckBox*>(dialog.FindWindow(EntryParametersDialog::kIdRestart))->SetValue(false);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog.OnOk(ok);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(ParagraphView(item).Italic(), 1);
    EXPECT_EQ(ParagraphView(item).Bold(), 2);
    EXPECT_EQ(ParagraphView(item).NumberingValue(), 1005);
    // The indent was not touched, so it must be written back with its sign.
    EXPECT_EQ(ParagraphView(item).FirstLineIndent(), -5);
}

} // namespace
} // namespace varek
