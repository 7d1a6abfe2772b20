// Tests of the dialog editor: pages and variables edited, copied, pasted and cancelled.
#include "interview/ui/dialog_editor.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "core/dialog_metrics.h"
#include "core/interview_view.h"
#include "core/piece_clipboard.h"
#include "core/services.h"
#include "core/ui/drag_drop_tree.h"
#include "core/ui/interview_tree.h"
#include "core/ui/line_entry_dialog.h"
#include "interview/dialog_editing.h"
#include "interview/ui/dialog_window.h"
#include "interview/ui/interview_window.h"
#include "interview/ui/variable_dialog.h"
#include "interview/variable_picker.h"
#include "platform/messages.h"
#include "tests/interview/interview_fixture.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/screen_image.h"
#include "tests/support/tree_test_util.h"

using namespace varek;
using varek::testing::AddInterviewVariable;
using varek::testing::AddOption;
using varek::testing::AddPage;
using varek::testing::Click;
using varek::testing::Enabled;
using varek::testing::ShownDialog;
using varek::testing::StepPlayer;
using varek::testing::Type;

namespace {

// The texts the tree shows under `parent` (the top level when not valid).
std::vector<wxString> Texts(const wxTreeCtrl& tree, const wxTreeItemId& parent = {})
{
    std::vector<wxString> texts;
    for (const wxTreeItemId& item :
         parent.IsOk() ? GetChildItems(tree, parent) : GetTopItems(tree)) {
        texts.push_back(tree.GetItemText(item));
    }
    return texts;
}

// The item reached by texts from the top ("Terms", "Date").
wxTreeItemId Item(const wxTreeCtrl& tree, std::initializer_list<const char*> path)
{
    wxTreeItemId at;
    for (const char* text : path) {
        wxTreeItemId found;
        for (const wxTreeItemId& item : at.IsOk() ? GetChildItems(tree, at) : GetTopItems(tree)) {
            if (tree.GetItemText(item) == wxString::FromUTF8(text)) {
                found = item;
                break;
            }
        }
        if (!found.IsOk()) {
            ADD_FAILURE() << "no item " << text;
            return {};
        }
        at = found;
    }
    return at;
}

std::vector<wxString> Names(const TemplatePart& page)
{
    std::vector<wxString> names;
    for (const auto& v : page.groups) {
        names.push_back(VariableView(*v).Name());
    }
    return names;
}

TemplateTree TwoPages()
{
    TemplateTree templateTree;
    TemplatePart* parties = AddPage(templateTree, "Parties");
    AddInterviewVariable(parties, VariableKind::Text, "Client");
    AddInterviewVariable(parties, VariableKind::Number, "Amount");
    AddInterviewVariable(AddPage(templateTree, "Terms"), VariableKind::Date, "Date");
    return templateTree;
}

// Records the "larger interview dialogs" choices the editor's OK writes.
class LargeDialogChoices : public ProgramDialogs {
public:
    bool Offers(ProgramDialog dialog) const override
    {
        return dialog == ProgramDialog::LargeDialogs;
    }
    void ApplyLargeDialogs(DialogSize size) override { applied.push_back(static_cast<int>(size)); }
    std::vector<int> applied;
};

class DialogEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_PieceClipboard.SetDialogSection(TemplatePart());
        g_PieceClipboard.SetDialogParagraph(TemplateGroup());
    }
    RecordingMessageSink messages;
    ScopedServices<LargeDialogChoices> largeDialogs;
    std::vector<int>& applied = largeDialogs.applied;
};

// The steps of a user who adds a page and variables, copies one and deletes two, and what the
// editor shows after each.

// The editor opens on the pages, with the variable asked for selected and its page open, and
// its tree and buttons fit in the window.
void ExpectOpenedOnAmount(DialogEditor& editor)
{
    InterviewTree& tree = editor.GetTree();
    EXPECT_EQ(editor.GetTitle(), "Dialog Editor");
    EXPECT_EQ(Texts(tree), (std::vector<wxString>{"Parties", "Terms"}));
    EXPECT_EQ(Texts(tree, Item(tree, {"Parties"})), (std::vector<wxString>{"Client", "Amount"}));
    // The variable asked for is selected, its page open.
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Amount");
    EXPECT_TRUE(tree.IsExpanded(Item(tree, {"Parties"})));
    EXPECT_FALSE(Enabled(editor, DialogEditor::kIdPaste)); // nothing copied yet
    EXPECT_FALSE(editor.FindWindow(DialogEditor::kIdTest)->IsShown());
    EXPECT_TRUE(editor.FindWindow(DialogEditor::kIdDefaultFontSize)->IsShown());
    // The tree and its buttons fit in the window.
    const wxRect inside(editor.GetClientSize());
    EXPECT_TRUE(inside.Contains(tree.GetParent()->GetRect()));
    EXPECT_GE(tree.GetSize().x, 360);
}

// Names the new page in the line entry dialog that asks for it.
void NameTheNewPage(const char* typed)
{
    auto* name = ShownDialog<LineEntryDialog>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetTitle(), "New Dialog");
    Type(*name, LineEntryDialog::kIdValue, typed);
    Click(*name, wxID_OK);
}

// The new page goes after the page of the selected variable and is selected.
void ExpectPaymentAddedAfterTerms(const InterviewTree& tree)
{
    EXPECT_EQ(Texts(tree), (std::vector<wxString>{"Parties", "Terms", "Payment"}));
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Payment");
    EXPECT_EQ(Texts(tree, Item(tree, {"Payment"})), (std::vector<wxString>{"new variable"}));
}

// Describes the new variable "Method" as radio buttons of two options.
void DescribeMethod()
{
    auto* variableDialog = ShownDialog<VariableDialog>();
    ASSERT_NE(variableDialog, nullptr);
    Type(*variableDialog, VariableDialog::kIdName, "Method");
    Click(*variableDialog, VariableDialog::kIdRadioButtons);
    Type(*variableDialog, VariableDialog::kIdOptions, "Cash;Card");
    Click(*variableDialog, wxID_OK);
}

// With a page selected the new variable went first on it; a copy of "Amount" pasted after it
// is numbered, its name being taken on this level.
void ExpectMethodFirstAndPasteACopyOfAmount(DialogEditor& editor)
{
    InterviewTree& tree = editor.GetTree();
    // With a page selected the variable goes first on it.
    EXPECT_EQ(Texts(tree, Item(tree, {"Payment"})),
              (std::vector<wxString>{"Method", "new variable"}));
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Method");
    tree.SelectItem(Item(tree, {"Parties", "Amount"}));
    Click(editor, DialogEditor::kIdCopy);
    tree.SelectItem(Item(tree, {"Payment", "Method"}));
    EXPECT_TRUE(Enabled(editor, DialogEditor::kIdPaste));
    Click(editor, DialogEditor::kIdPaste);
    // The copy goes right after; its name is taken on this level, so it is numbered.
    EXPECT_EQ(Texts(tree, Item(tree, {"Payment"})),
              (std::vector<wxString>{"Method", "Amount1", "new variable"}));
}

// A new variable named as one that is there is refused: the user is told, the dialog stays
// open and the tree shows the variable of that name. Named anew it is taken as a date.
void RefuseTakenNameThenDescribeDueDate(const InterviewTree& tree,
                                        const RecordingMessageSink& messages)
{
    auto* variableDialog = ShownDialog<VariableDialog>();
    ASSERT_NE(variableDialog, nullptr);
    Type(*variableDialog, VariableDialog::kIdName, " amount ");
    Click(*variableDialog, wxID_OK);
    // Refused: said, the dialog stays open and the tree shows the variable of that name.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].Find("Amount"), wxNOT_FOUND);
    EXPECT_EQ(ShownDialog<VariableDialog>(), variableDialog);
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "Amount");
    Type(*variableDialog, VariableDialog::kIdName, "Due date");
    Click(*variableDialog, VariableDialog::kIdDate);
    Click(*variableDialog, wxID_OK);
}

// "Due date" went after the selected variable; deleting the only variable of a page leaves a
// separator, and so does deleting the separator, each asked first.
void ExpectDueDateAddedAndDeleteTheOnlyVariableOfTerms(DialogEditor& editor,
                                                       const RecordingMessageSink& messages)
{
    InterviewTree& tree = editor.GetTree();
    EXPECT_EQ(ShownDialog<VariableDialog>(), nullptr);
    EXPECT_EQ(Texts(tree, Item(tree, {"Payment"})),
              (std::vector<wxString>{"Method", "Due date", "Amount1", "new variable"}));
    // Deleting the only variable of a page leaves a separator, and so does deleting it.
    tree.SelectItem(Item(tree, {"Terms", "Date"}));
    Click(editor, DialogEditor::kIdDelete);
    EXPECT_EQ(Texts(tree, Item(tree, {"Terms"})), (std::vector<wxString>{"•"}));
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "•");
    Click(editor, DialogEditor::kIdDelete);
    EXPECT_EQ(Texts(tree, Item(tree, {"Terms"})), (std::vector<wxString>{"•"}));
    EXPECT_EQ(messages.questions, (std::vector<wxString>{"Do you want to delete this variable?",
                                                         "Do you want to delete the separator?"}));
}

// Every row shows its text; a page row shows the small window's blue title bar.
void ExpectEveryPageRowSeen(DialogEditor& editor)
{
    InterviewTree& tree = editor.GetTree();
    tree.ExpandAll();
    // A window manager may place the window elsewhere than asked: put it where the picture is
    // taken.
    editor.Move(40, 40);
    varek::testing::Pump();
    const wxImage shot = varek::testing::ScreenOf(tree);
    for (const wxTreeItemId& page : GetTopItems(tree)) {
        wxRect text;
        wxRect row;
        ASSERT_TRUE(tree.GetBoundingRect(page, text, true));
        ASSERT_TRUE(tree.GetBoundingRect(page, row, false));
        EXPECT_GT(varek::testing::DarkPixels(shot, text, 110), 10) << tree.GetItemText(page);
        EXPECT_GT(varek::testing::CountPixels(
                      shot, row, [](int r, int g, int b) { return b > 140 && r < 80 && g < 110; }),
                  10)
            << tree.GetItemText(page);
    }
    varek::testing::SaveShotIfAsked(editor, "dialog-editor.png");
}

// What OK gives back: the two pages as they were but for the deleted date, and the new page
// with its four variables of their kinds.
void ExpectThreePagesComeBack(const TemplateTree& result)
{
    ASSERT_EQ(result.GetCount(), 3);
    EXPECT_EQ(Names(*result.GetAt(0)), (std::vector<wxString>{"Client", "Amount"}));
    ASSERT_EQ(result.GetAt(1)->groups.GetSize(), 1);
    EXPECT_EQ(VariableView(*result.GetAt(1)->GetAt(0)).Kind(), VariableKind::Separator);
    const TemplatePart& payment = *result.GetAt(2);
    EXPECT_EQ(InterviewPageView(payment).Name(), "Payment");
    EXPECT_EQ(InterviewPageView(payment).LabelWidth(), 150);
    EXPECT_EQ(Names(payment),
              (std::vector<wxString>{"Method", "Due date", "Amount1", "new variable"}));
    const TemplateGroup& method = *payment.GetAt(0);
    EXPECT_EQ(VariableView(method).Kind(), VariableKind::RadioButtons);
    ASSERT_EQ(method.items.GetSize(), 2);
    EXPECT_EQ(VariableView(method).Value(), "Cash"); // the first radio option is the default
    EXPECT_EQ(VariableView(*payment.GetAt(1)).Kind(), VariableKind::Date);
    EXPECT_EQ(VariableView(*payment.GetAt(2)).Kind(), VariableKind::Number);
}

} // namespace

TEST_F(DialogEditorTest, PagesVariablesCopyPasteAndDeleteComeBackOnOk)
{
    const TemplateTree original = TwoPages();
    DialogEditor editor(nullptr, "Amount", wxString(), original, nullptr);
    InterviewTree& tree = editor.GetTree();
    StepPlayer player({
        [&] {
            ExpectOpenedOnAmount(editor);
            tree.SelectItem(Item(tree, {"Terms", "Date"}));
            Click(editor, DialogEditor::kIdNewDialog);
        },
        [&] { ASSERT_NO_FATAL_FAILURE(NameTheNewPage("  Payment")); },
        [&] {
            ExpectPaymentAddedAfterTerms(tree);
            Click(editor, DialogEditor::kIdNewVariable);
        },
        [&] { ASSERT_NO_FATAL_FAILURE(DescribeMethod()); },
        [&] {
            ExpectMethodFirstAndPasteACopyOfAmount(editor);
            Click(editor, DialogEditor::kIdNewVariable);
        },
        [&] { ASSERT_NO_FATAL_FAILURE(RefuseTakenNameThenDescribeDueDate(tree, messages)); },
        [&] { ExpectDueDateAddedAndDeleteTheOnlyVariableOfTerms(editor, messages); },
        [&] {
            ASSERT_NO_FATAL_FAILURE(ExpectEveryPageRowSeen(editor));
            Click(editor, wxID_OK);
        },
    });
    ASSERT_EQ(editor.ShowModal(), wxID_OK);
    EXPECT_EQ(player.done, 8u);

    ASSERT_NO_FATAL_FAILURE(ExpectThreePagesComeBack(editor.GetTemplateTree()));
    EXPECT_FALSE(editor.IsPageDeleted());
    EXPECT_EQ(applied, std::vector<int>{0}); // the default font size was left ticked
    EXPECT_TRUE(original == TwoPages());     // the editor worked on a copy
}

TEST_F(DialogEditorTest, CancelChangesNothingAndACopiedPageIsPastedWithNumberedNames)
{
    TemplateTree original = TwoPages();
    DialogEditor editor(nullptr, wxString(), wxString(), original, nullptr);
    InterviewTree& tree = editor.GetTree();
    StepPlayer player({
        [&] {
            EXPECT_FALSE(tree.GetSelectedItem().IsOk());
            EXPECT_FALSE(Enabled(editor, DialogEditor::kIdEdit));
            EXPECT_FALSE(Enabled(editor, DialogEditor::kIdDelete));
            EXPECT_FALSE(Enabled(editor, DialogEditor::kIdCopy));
            tree.SelectItem(Item(tree, {"Parties"}));
            EXPECT_TRUE(Enabled(editor, DialogEditor::kIdEdit));
            Click(editor, DialogEditor::kIdCopy);
            Click(editor, DialogEditor::kIdPaste);
            EXPECT_EQ(Texts(tree), (std::vector<wxString>{"Parties", "Parties", "Terms"}));
            EXPECT_EQ(Texts(tree, GetTopItems(tree)[1]),
                      (std::vector<wxString>{"Client1", "Amount1"}));
            EXPECT_EQ(tree.GetSelectedItem(), GetTopItems(tree)[0]);
            tree.SelectItem(Item(tree, {"Terms"}));
            Click(editor, DialogEditor::kIdDelete);
            EXPECT_EQ(messages.questions,
                      (std::vector<wxString>{"Do you want to delete this dialog?"}));
            EXPECT_EQ(Texts(tree), (std::vector<wxString>{"Parties", "Parties"}));
            EXPECT_TRUE(editor.IsPageDeleted());
            Click(editor, wxID_CANCEL);
        },
    });
    EXPECT_EQ(editor.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(player.done, 1u);
    EXPECT_TRUE(original == TwoPages());
    EXPECT_TRUE(applied.empty());
    // The copied page outlives the editor: a later run may paste it.
    EXPECT_EQ(Names(*g_PieceClipboard.GetDialogSection()),
              (std::vector<wxString>{"Client", "Amount"}));
}

TEST_F(DialogEditorTest, ADialogVariableShowsThePagesOfItsTableAndAPageIsRenamed)
{
    varek::testing::DatabaseFolder folder;
    TemplateDocument doc;
    TemplateTree original = TwoPages();
    DialogEditor editor(&doc, "Client", wxString(), original, nullptr);
    InterviewTree& tree = editor.GetTree();
    StepPlayer player({
        [&] { Click(editor, DialogEditor::kIdNewVariable); },
        [&] {
            auto* variableDialog = ShownDialog<VariableDialog>();
            ASSERT_NE(variableDialog, nullptr);
            Type(*variableDialog, VariableDialog::kIdName, "Client2");
            Click(*variableDialog, VariableDialog::kIdDialog);
            Click(*variableDialog, wxID_OK);
        },
        [&] {
            const wxTreeItemId client = Item(tree, {"Parties", "Client2"});
            EXPECT_EQ(tree.GetItemImage(client), DialogEditor::kImageLinked);
            EXPECT_EQ(Texts(tree, client), (std::vector<wxString>{"New Dialog"}));
            const wxTreeItemId nested = Item(tree, {"Parties", "Client2", "New Dialog"});
            EXPECT_EQ(Texts(tree, nested), (std::vector<wxString>{"id", "Name", "City", "Kind"}));
            EXPECT_EQ(tree.GetItemImage(GetChildItems(tree, nested)[0]),
                      DialogEditor::kImageLinked);
            tree.SelectItem(client);
            Click(editor, DialogEditor::kIdEdit);
        },
        [&] {
            auto* variableDialog = ShownDialog<VariableDialog>();
            ASSERT_NE(variableDialog, nullptr);
            EXPECT_EQ(varek::testing::TextOf(*variableDialog, VariableDialog::kIdName), "Client2");
            Click(*variableDialog, VariableDialog::kIdText);
            Click(*variableDialog, wxID_OK);
        },
        [&] {
            const wxTreeItemId client = Item(tree, {"Parties", "Client2"});
            EXPECT_FALSE(tree.ItemHasChildren(client));
            EXPECT_EQ(tree.GetItemImage(client), DialogEditor::kImagePlain);
            tree.SelectItem(Item(tree, {"Terms"}));
            Click(editor, DialogEditor::kIdEdit);
        },
        [&] {
            auto* name = ShownDialog<LineEntryDialog>();
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->GetTitle(), "Dialog");
            EXPECT_EQ(varek::testing::TextOf(*name, LineEntryDialog::kIdValue), "Terms");
            Type(*name, LineEntryDialog::kIdValue, "Terms of payment ");
            Click(*name, wxID_OK);
        },
        [&] {
            EXPECT_EQ(Texts(tree), (std::vector<wxString>{"Parties", "Terms of payment "}));
            Click(editor, wxID_OK);
        },
    });
    ASSERT_EQ(editor.ShowModal(), wxID_OK);
    EXPECT_EQ(player.done, 7u);
    EXPECT_EQ(InterviewPageView(*editor.GetTemplateTree().GetAt(1)).Name(), "Terms of payment ");
    const TemplateGroup* client = editor.GetTemplateTree().GetAt(0)->GetAt(1);
    EXPECT_EQ(VariableView(*client).Name(), "Client2");
    EXPECT_EQ(VariableView(*client).Kind(), VariableKind::Text);
    EXPECT_EQ(client->nested.GetCount(), 0);
}

TEST_F(DialogEditorTest, TheInterviewsDefineOpensTheEditorAndShowsItsResult)
{
    DefineButtonEditor program;
    std::optional<ScopedService<InterviewDefineEditor>> define(std::in_place, &program);
    TemplateDocument doc;
    doc.viewMode = ViewMode::Design;
    doc.body.interview = TwoPages();
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);
    auto page = [&] {
        return static_cast<EnginePageDialog*>(WindowOf(dlg.GetPage()->GetWindow()));
    };
    StepPlayer player({
        [&] {
            EXPECT_EQ(page()->GetTitle(), "Parties");
            dlg.RememberFocus(ValueId(ItemIndex{1}));
            Click(*page(), kIdDefine);
        },
        [&] {
            auto* editor = ShownDialog<DialogEditor>();
            ASSERT_NE(editor, nullptr);
            // The variable that had the focus is the one selected.
            EXPECT_EQ(editor->GetTree().GetItemText(editor->GetTree().GetSelectedItem()), "Amount");
            Click(*editor, DialogEditor::kIdNewVariable);
        },
        [&] {
            auto* variableDialog = ShownDialog<VariableDialog>();
            ASSERT_NE(variableDialog, nullptr);
            Type(*variableDialog, VariableDialog::kIdName, "Extra");
            Type(*variableDialog, VariableDialog::kIdPrompt, "Extra terms");
            Click(*variableDialog, VariableDialog::kIdText);
            Click(*variableDialog, wxID_OK);
        },
        [&] { Click(*ShownDialog<DialogEditor>(), wxID_OK); },
        [&] {
            // The page is shown again from the edited interview.
            EXPECT_EQ(ShownDialog<DialogEditor>(), nullptr);
            auto* label = static_cast<wxStaticText*>(page()->FindControl(LabelId(ItemIndex{2})));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->IsShown());
            EXPECT_EQ(label->GetLabel(), "Extra terms");
            Click(*page(), kIdOk);
        },
    });
    const DialogOutcome dlgOutcome = dlg.DoModal();
    define.reset();
    EXPECT_EQ(player.done, 5u);
    ASSERT_TRUE(dlgOutcome.accepted);
    EXPECT_EQ(Names(*dlg.GetTemplateTree().GetAt(0)),
              (std::vector<wxString>{"Client", "Amount", "Extra"}));
}

TEST_F(DialogEditorTest, FromThePickerTheMarkedVariableIsSelectedWithItsPagesOpen)
{
    TemplateTree templateTree = TwoPages();
    TemplateGroup* bank = AddInterviewVariable(templateTree.GetAt(1), VariableKind::Record, "Bank");
    TemplatePart* nested = AddPage(bank->nested, "Bank page");
    AddInterviewVariable(nested, VariableKind::Text, "Swift");
    TemplateGroup* account = AddInterviewVariable(nested, VariableKind::Text, "Account");
    WritePickerFlags(account->format, {false, true, true});
    DialogEditor editor(nullptr, DialogEditor::kFromPicker, templateTree, nullptr);
    InterviewTree& tree = editor.GetTree();
    const wxTreeItemId selected = tree.GetSelectedItem();
    ASSERT_TRUE(selected.IsOk());
    EXPECT_EQ(tree.GetItemText(selected), "Account");
    EXPECT_TRUE(tree.IsExpanded(Item(tree, {"Terms", "Bank", "Bank page"})));
    EXPECT_TRUE(tree.IsExpanded(Item(tree, {"Terms"})));
    EXPECT_FALSE(tree.IsExpanded(Item(tree, {"Parties"})));
    EXPECT_TRUE(Enabled(editor, DialogEditor::kIdEdit));
}
