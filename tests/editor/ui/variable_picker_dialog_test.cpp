// Tests of the variable picker dialog: previews, field texts, cases and its tree's state.
#include "editor/ui/variable_picker_dialog.h"

#include <array>
#include <optional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "core/define_editor.h"
#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "editor/ui/item_text_editor.h"
#include "editor/ui/structure_editor_dialog.h"
#include "interview/dialog_editing.h"
#include "interview/ui/dialog_editor.h"
#include "language/template_interpreter.h"
#include "platform/messages.h"
#include "render/document_renderer.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/event_pump.h"
#include "tests/support/fake_services.h"
#include "tests/support/model_builders.h"
#include "tests/support/screen_image.h"
#include "tests/support/tree_test_util.h"

namespace varek {
namespace {

using testing::AddVariable;
using testing::Pump;
using testing::ScreenOf;
using testing::TextOf;

// A document template: page 1 Amount (a number), Signed (a date), a separator and Client (a
// nested page: Name, total); page 2 Note. The main part's item 1 of group 0 assigns
// "grand total".
void MakeTemplate(TemplateDocument& doc)
{
    doc.templateType = TemplateType::Document;
    PageSetupEdit(doc.body.pageSetup).SetType(static_cast<TemplateType>(3));
    TemplateTree& interview = doc.body.interview;
    TemplatePart* first = interview.parts.AddNew();
    ParagraphEdit(first->format).SetName("First");
    AddVariable(*first, "Amount", VariableKind::Number, "1500", "Sum to pay");
    AddVariable(*first, "Signed", VariableKind::Date, "12.03.2025", "Date of signing");
    AddVariable(*first, "", VariableKind::Separator, "", "");
    TemplateGroup* client = AddVariable(*first, "Client", VariableKind::Record, "", "The client");
    TemplatePart* nested = client->nested.parts.AddNew();
    AddVariable(*nested, "Name", VariableKind::Text, "Ann Lee", "Client's name");
    AddVariable(*nested, "total", VariableKind::Number, "300", "Client's total");
    TemplatePart* second = interview.parts.AddNew();
    AddVariable(*second, "Note", VariableKind::Text, "Paid in full", "A note");

    TemplateTree& text = doc.body.templateText;
    ParagraphEdit(text.parts.AddNew()->format).SetIncludedValue(1);
    TemplatePart* main = text.parts.AddNew();
    ParagraphEdit(main->format).SetPartKindValue(1);
    ParagraphEdit(main->format).SetIncludedValue(1);
    TemplateGroup* group = main->groups.AddNew();
    ParagraphEdit(group->format).SetIncludedValue(1);
    ParagraphEdit(group->format).SetName("Terms");
    for (const char* body : {"The buyer pays {Amount}.", "{grand total = Amount + 1}"}) {
        TemplateItem* item = group->items.AddNew();
        ParagraphEdit(*item).SetIncludedValue(1);
        ParagraphEdit(*item).SetName("term");
        ParagraphEdit(*item).SetText(body);
    }
    TemplateItem* computed = doc.body.assignedVariables.items.AddNew();
    ParagraphEdit(*computed).SetName("Grand|Total");
}

wxListBox& List(wxWindow& dlg, int id)
{
    return *static_cast<wxListBox*>(dlg.FindWindow(id));
}

// Chooses a list entry as a click does.
void Choose(wxWindow& dlg, int id, const wxString& entry)
{
    wxListBox& list = List(dlg, id);
    const int index = list.FindString(entry, true);
    ASSERT_NE(index, wxNOT_FOUND) << entry;
    list.SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, id);
    event.SetEventObject(&list);
    event.SetInt(index);
    list.GetEventHandler()->ProcessEvent(event);
    Pump();
}

std::vector<wxString> Entries(wxWindow& dlg, int id)
{
    std::vector<wxString> entries;
    for (const wxString& s : List(dlg, id).GetStrings()) {
        entries.push_back(s);
    }
    return entries;
}

// Picks the dialog variable "Amount" in words and inserts it.
void InsertAmountInWords(VariablePickerDialog& picker)
{
    VariablePickerTree& tree = *picker.GetTree();
    for (const wxTreeItemId& item : GetChildItems(tree, GetTopItems(tree)[1])) {
        if (tree.GetItemText(item) == "Amount") {
            tree.SelectItem(item);
        }
    }
    Choose(picker, VariablePickerDialog::kIdModification, "In Words");
    testing::Click(picker, wxID_OK);
}

class VariablePickerDialogTest : public ::testing::Test {
protected:
    void SetUp() override { MakeTemplate(doc); }
    void TearDown() override { Close(); }

    VariablePickerDialog& Open(int mode, TemplateDocument* document = nullptr)
    {
        Close();
        picker = new VariablePickerDialog(document ? document : &doc, mode, nullptr);
        picker->Show();
        Pump();
        return *picker;
    }
    void Close()
    {
        if (picker) {
            picker->Hide(); // off the screen at once: later tests take pictures of it
            picker->Destroy();
            picker = nullptr;
            Pump();
        }
    }
    // The item under the path of texts from a group down.
    wxTreeItemId Item(std::initializer_list<const char*> path)
    {
        VariablePickerTree& tree = *picker->GetTree();
        wxTreeItemId parent = tree.GetRootItem();
        wxTreeItemId found;
        for (const char* text : path) {
            found = wxTreeItemId();
            for (const wxTreeItemId& child : GetChildItems(tree, parent)) {
                if (tree.GetItemText(child) == wxString::FromUTF8(text)) {
                    found = child;
                }
            }
            if (!found.IsOk()) {
                ADD_FAILURE() << "no item " << text;
                return found;
            }
            parent = found;
        }
        return found;
    }
    void Select(std::initializer_list<const char*> path)
    {
        picker->GetTree()->SelectItem(Item(path));
        Pump();
    }
    void Click(int id)
    {
        testing::Click(*picker, id);
        Pump();
    }
    bool Enabled(int id) { return picker->FindWindow(id)->IsEnabled(); }

    testing::TempHome home;
    RecordingMessageSink messages;
    TemplateDocument doc;
    VariablePickerDialog* picker = nullptr;
};

TEST_F(VariablePickerDialogTest, PreviewsTheSelectedVariableAndBuildsItsFieldText)
{
    Open(VariablePickerDialog::kInsertMode);
    EXPECT_EQ(picker->GetTitle(), "Current Variables");
    EXPECT_EQ(picker->FindWindow(wxID_OK)->GetLabel(), "Insert");
    const auto roots = GetTopItems(*picker->GetTree());
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(picker->GetTree()->GetItemText(roots[1]), "Dialog Variables");
    // Separators stay out; nested variables hang under their Dialog variable.
    std::vector<wxString> dialogItems;
    for (const wxTreeItemId& item : GetChildItems(*picker->GetTree(), roots[1])) {
        dialogItems.push_back(picker->GetTree()->GetItemText(item));
    }
    EXPECT_EQ(dialogItems, (std::vector<wxString>{"Amount", "Signed", "Client", "Note"}));
    EXPECT_FALSE(Enabled(wxID_OK));
    EXPECT_FALSE(Enabled(VariablePickerDialog::kIdEdit));

    Select({"Dialog Variables", "Amount"});
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{amount}");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue), "1500");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdPrompt), "Sum to pay");
    EXPECT_EQ(Entries(*picker, VariablePickerDialog::kIdModification),
              ModificationEntries(PreviewKind::Number));
    EXPECT_TRUE(Enabled(wxID_OK));

    Choose(*picker, VariablePickerDialog::kIdModification, "In Words");
    Choose(*picker, VariablePickerDialog::kIdLetterCase, "Sentence Case");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{in words: Amount}");
    const wxString words = TextOf(*picker, VariablePickerDialog::kIdValue);
    EXPECT_TRUE(words.Lower().Contains("thousand")) << words;
    EXPECT_TRUE(words.Lower().Contains("five hundred")) << words;
    Choose(*picker, VariablePickerDialog::kIdLetterCase, "As Is");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{in words: amount}");
    Choose(*picker, VariablePickerDialog::kIdLetterCase, "Upper Case");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue), words.Upper());

    // A date gets the date list; a nested variable is named through its Dialog variable.
    Select({"Dialog Variables", "Signed"});
    EXPECT_EQ(Entries(*picker, VariablePickerDialog::kIdModification),
              ModificationEntries(PreviewKind::Date));
    EXPECT_EQ(List(*picker, VariablePickerDialog::kIdLetterCase).GetSelection(), wxNOT_FOUND);
    Select({"Dialog Variables", "Client", "total"});
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{Client.total}");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue), "300");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdPrompt), "Client's total");
    Choose(*picker, VariablePickerDialog::kIdModification, "Ordinal");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{ordinal: Client.total}");

    // Groups give no field; built-in items are not edited.
    Select({"Dialog Variables"});
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "");
    EXPECT_FALSE(Enabled(wxID_OK));
    EXPECT_FALSE(Enabled(VariablePickerDialog::kIdEdit));
    Select({"Built-In Variables", "today"});
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{today}");
    EXPECT_FALSE(Enabled(VariablePickerDialog::kIdEdit));
    EXPECT_FALSE(TextOf(*picker, VariablePickerDialog::kIdValue).empty());

    Select({"Dialog Variables", "Note"});
    Choose(*picker, VariablePickerDialog::kIdModification, "First Word");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue), "Paid");
    Click(wxID_OK);
    EXPECT_EQ(picker->GetReturnCode(), wxID_OK);
    EXPECT_EQ(picker->GetResult(), "{first: note}");
    EXPECT_FALSE(picker->HasChangedDocument());
}

// Until a letter case is chosen the field is written "As Is" (the name in small letters): a
// name defined with a capital would ask for sentence case, which lower-cases the rest of the
// value, the second and third words of a person's name included.
TEST_F(VariablePickerDialogTest, AFieldWithoutAChosenLetterCasePrintsTheValueAsTyped)
{
    TemplateDocument named;
    named.templateType = TemplateType::Document;
    PageSetupEdit(named.body.pageSetup).SetType(static_cast<TemplateType>(3));
    TemplatePart* page = named.body.interview.parts.AddNew();
    ParagraphEdit(page->format).SetName("Parties");
    const struct {
        const char* name;
        const char* value;
        const char* field;
        const char* sentenceField;
        const char* sentenceValue;
    } rows[] = {
        {"Продавец", "Иванов Иван Иванович", "{продавец}", "{Продавец}", "Иванов Иван Иванович"},
        {"Author", "john Ronald Reuel Tolkien", "{author}", "{Author}",
         "John Ronald Reuel Tolkien"},
        {"ФИРМА", "ООО Ромашка и Ко", "{фирма}", "{Фирма}", "ООО Ромашка и Ко"},
    };
    for (const auto& row : rows) {
        AddVariable(*page, row.name, VariableKind::Text, row.value, "Who");
    }
    Open(VariablePickerDialog::kInsertMode, &named);
    for (const auto& row : rows) {
        Select({"Dialog Variables", row.name});
        EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable),
                  wxString::FromUTF8(row.field));
        EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue), wxString::FromUTF8(row.value));
        Choose(*picker, VariablePickerDialog::kIdModification, "As Is");
        EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable),
                  wxString::FromUTF8(row.field));
        EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue), wxString::FromUTF8(row.value));
        // Sentence case, when chosen, capitalises the first letter and keeps the others as typed.
        Choose(*picker, VariablePickerDialog::kIdLetterCase, "Sentence Case");
        EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable),
                  wxString::FromUTF8(row.sentenceField));
        EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue),
                  wxString::FromUTF8(row.sentenceValue));
    }
    Select({"Dialog Variables", "Продавец"});
    Click(wxID_OK);
    EXPECT_EQ(picker->GetReturnCode(), wxID_OK);
    EXPECT_EQ(picker->GetResult(), wxString::FromUTF8("{продавец}"));
}

// The six cases and Russian words for numbers and money: the picker writes the field, its
// preview is what that field prints, and the author may edit the field by hand.
TEST_F(VariablePickerDialogTest, CasesAndRussianWordsWriteTheFieldThePreviewShows)
{
    TemplateDocument russian;
    russian.templateType = TemplateType::Document;
    PageSetupEdit(russian.body.pageSetup).SetType(static_cast<TemplateType>(3));
    TemplatePart* page = russian.body.interview.parts.AddNew();
    ParagraphEdit(page->format).SetName("Parties");
    AddVariable(*page, "Сумма", VariableKind::Number, "1500", "Amount");
    AddVariable(*page, "ФИО", VariableKind::Text, "Иванов Иван Иванович", "Who signs");
    AddVariable(*page, "Должность", VariableKind::Text, "генеральный директор", "Position");
    AddVariable(*page, "ДатаДоговора", VariableKind::Date, "01.03.2027", "Signed on");
    Open(VariablePickerDialog::kInsertMode, &russian);

    wxListBox& cases = List(*picker, VariablePickerDialog::kIdCase);
    EXPECT_EQ(Entries(*picker, VariablePickerDialog::kIdCase), GrammaticalCaseEntries());
    ASSERT_TRUE(cases.IsShownOnScreen());
    // The list shows all seven entries whole: seven bands of dark text, the last no lower than
    // the first (a row cut off at the bottom shows only the top of its letters).
    const wxImage shot = ScreenOf(cases);
    std::vector<int> bands; // heights of runs of pixel rows holding text
    bool inText = false;
    for (int y = 0; y < shot.GetHeight(); ++y) {
        const bool text =
            testing::CountPixels(shot, wxRect(2, y, shot.GetWidth() * 7 / 10, 2),
                                 [](int r, int g, int b) { return r + g + b < 250; }) > 0;
        if (text && !inText) {
            bands.push_back(0);
        }
        if (text) {
            ++bands.back();
        }
        inText = text;
    }
    ASSERT_EQ(bands.size(), 7u) << "entries drawn in the Case list";
    EXPECT_GE(bands.back(), bands.front()) << "the last entry is cut off";
    wxListBox& modifications = List(*picker, VariablePickerDialog::kIdModification);
    EXPECT_GE(modifications.GetSize().GetWidth(),
              modifications.GetTextExtent("Currency in Russian Words").GetWidth());

    Select({"Dialog Variables", "Сумма"});
    Choose(*picker, VariablePickerDialog::kIdModification, "In Russian Words");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable),
              wxString::FromUTF8("{nominative: in words: сумма}"));
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue),
              wxString::FromUTF8("одна тысяча пятьсот"));
    Choose(*picker, VariablePickerDialog::kIdCase, "Genitive");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable),
              wxString::FromUTF8("{genitive: in words: сумма}"));
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue),
              wxString::FromUTF8("одной тысячи пятисот"));
    Select({"Dialog Variables", "ФИО"});
    EXPECT_EQ(cases.GetSelection(), wxNOT_FOUND) << "a new variable starts without a case";
    Choose(*picker, VariablePickerDialog::kIdCase, "Genitive");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable),
              wxString::FromUTF8("{genitive: фио}"));
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue),
              wxString::FromUTF8("Иванова Ивана Ивановича"));

    // Every form offered for every kind of value: the field shown, read back by the
    // interpreter, prints the preview shown.
    const auto printed = [&](const wxString& field) {
        DocumentRenderer renderer(russian);
        TemplateInterpreter parser(&renderer);
        return PreviewBoxText(CleanPreviewText(parser.ExpandText(field)), true);
    };
    int forms = 0;
    for (const char* name : {"Сумма", "ФИО", "Должность", "ДатаДоговора"}) {
        Select({"Dialog Variables", name});
        for (const wxString& modification :
             Entries(*picker, VariablePickerDialog::kIdModification)) {
            for (const wxString& grammaticalCase : GrammaticalCaseEntries()) {
                Choose(*picker, VariablePickerDialog::kIdModification, modification);
                Choose(*picker, VariablePickerDialog::kIdCase, grammaticalCase);
                const wxString field = TextOf(*picker, VariablePickerDialog::kIdVariable);
                EXPECT_EQ(field, BuildFieldText(BuildFieldPrefix(modification, grammaticalCase),
                                                ApplyLetterCase(wxString::FromUTF8(name), kAsIs)));
                EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue), printed(field))
                    << field.utf8_string();
                ++forms;
            }
        }
    }
    EXPECT_EQ(forms, 7 * (12 + 10 + 10 + 10));

    // The field can be written by hand; the preview follows it, and Insert inserts it.
    wxTextCtrl& variable =
        *static_cast<wxTextCtrl*>(picker->FindWindow(VariablePickerDialog::kIdVariable));
    EXPECT_TRUE(variable.IsEditable());
    variable.SetFocus();
    variable.SelectAll();
    variable.WriteText(wxString::FromUTF8("{DAT:фио}, {INS:должность}"));
    Pump();
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue),
              wxString::FromUTF8("Иванову Ивану Ивановичу, генеральным директором"));
    Click(wxID_OK);
    EXPECT_EQ(picker->GetReturnCode(), wxID_OK);
    EXPECT_EQ(picker->GetResult(), wxString::FromUTF8("{DAT:фио}, {INS:должность}"));
}

TEST_F(VariablePickerDialogTest, TreeStateSurvivesCancelAndSavingTheTemplate)
{
    Open(VariablePickerDialog::kBrowseMode);
    EXPECT_EQ(picker->FindWindow(wxID_OK)->GetLabel(), "OK");
    picker->GetTree()->Expand(Item({"Dialog Variables"}));
    picker->GetTree()->Expand(Item({"Dialog Variables", "Client"}));
    Select({"Dialog Variables", "Client", "total"});
    Click(wxID_CANCEL);
    EXPECT_EQ(picker->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(doc.modified, 0) << "the state is no change of the template";

    const wxString path = wxString((home.Root() / "state.kvr").string());
    ASSERT_TRUE(doc.OnSaveDocument(path));
    TemplateDocument reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    AssignedValueEdit(*reopened.body.assignedVariables.items.AddNew()).SetName("grand total");
    Open(VariablePickerDialog::kBrowseMode, &reopened);
    VariablePickerTree& tree = *picker->GetTree();
    EXPECT_TRUE(tree.IsExpanded(Item({"Dialog Variables"})));
    EXPECT_TRUE(tree.IsExpanded(Item({"Dialog Variables", "Client"})));
    EXPECT_FALSE(tree.IsExpanded(Item({"Built-In Variables"})));
    EXPECT_EQ(tree.GetSelectedItem(), Item({"Dialog Variables", "Client", "total"}));
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{Client.total}");

    // A computation item is restored by its place under its group; OK keeps it too.
    tree.Expand(Item({"Computation Variables"}));
    Select({"Computation Variables", "grand total"});
    Click(wxID_OK);
    Open(VariablePickerDialog::kBrowseMode, &reopened);
    EXPECT_EQ(picker->GetTree()->GetSelectedItem(), Item({"Computation Variables", "grand total"}));
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{grand total}");
}

TEST_F(VariablePickerDialogTest, ShowsTheGroupsWithTheirImages)
{
    Open(VariablePickerDialog::kBrowseMode);
    VariablePickerTree& tree = *picker->GetTree();
    tree.Expand(Item({"Dialog Variables"}));
    tree.Expand(Item({"Computation Variables"}));
    Select({"Dialog Variables", "Amount"});
    Choose(*picker, VariablePickerDialog::kIdModification, "Currency Format");
    testing::SaveShotIfAsked(*picker, "variables_picker.png");
    // Room for the tree as the picker lays it out, and for the lists beside it.
    EXPECT_GE(tree.GetSize().GetWidth(), 300);
    EXPECT_GE(tree.GetSize().GetHeight(), 270);
    EXPECT_GE(List(*picker, VariablePickerDialog::kIdModification).GetSize().GetHeight(), 140);

    const wxImage shot = ScreenOf(tree);
    const auto imageColourAt = [&](const wxTreeItemId& item) {
        wxRect row;
        tree.GetBoundingRect(item, row, false);
        wxRect label;
        tree.GetBoundingRect(item, label, true);
        // The image sits just left of the label.
        const wxRect icon(label.x - 18, row.y, 18, row.height);
        int orange = 0, blue = 0, green = 0;
        testing::CountPixels(shot, icon, [&](int r, int g, int b) {
            orange += r > 180 && g > 90 && g < 150 && b < 60;
            blue += b > 170 && r < 80 && g < 120;
            green += g > 120 && r < 60 && b < 90;
            return false;
        });
        return std::array<int, 3>{orange, blue, green};
    };
    const auto builtIn = imageColourAt(Item({"Built-In Variables"}));
    EXPECT_GT(builtIn[0], 10);
    EXPECT_EQ(builtIn[1], 0);
    const auto dialog = imageColourAt(Item({"Dialog Variables", "Signed"}));
    EXPECT_GT(dialog[1], 5);
    EXPECT_EQ(dialog[0], 0);
    const auto computation = imageColourAt(Item({"Computation Variables"}));
    EXPECT_GT(computation[2], 10);
    EXPECT_EQ(computation[1], 0);
}

// The dialog editor as the program installs it: here it adds a variable to the first page.
class AddingDefineEditor : public InterviewDefineEditor {
public:
    std::optional<DefineOutcome> Edit(TemplateDocument*, const wxString& selectName,
                                      const wxString&, const TemplateTree& templateTree,
                                      WindowPlacement) override
    {
        selected = selectName;
        DefineOutcome outcome;
        for (const auto& page : templateTree.parts) {
            CopyPart(*outcome.tree.parts.AddNew(), *page);
        }
        AddVariable(*outcome.tree.GetAt(0), "Deposit", VariableKind::Number, "20", "Deposit paid");
        return outcome;
    }
    wxString selected;
};

TEST_F(VariablePickerDialogTest, EditJumpsToTheDialogEditorOrTheStructureEditor)
{
    // Without a dialog editor a dialog variable cannot be edited; a computation variable can.
    Open(VariablePickerDialog::kBrowseMode);
    Select({"Dialog Variables", "Signed"});
    EXPECT_FALSE(Enabled(VariablePickerDialog::kIdEdit));
    Select({"Computation Variables", "grand total"});
    EXPECT_TRUE(Enabled(VariablePickerDialog::kIdEdit));

    // The structure editor opens in text mode at the item that assigns it, without its own
    // Insert Variable.
    PieceCode openedAt = 0;
    bool insertVariableOn = true;
    testing::StepPlayer steps({[&] {
        StructureEditorDialog* editor = testing::ShownDialog<StructureEditorDialog>();
        ASSERT_NE(editor, nullptr);
        openedAt = editor->GetCurrentCode();
        insertVariableOn =
            editor->FindWindow(StructureEditorDialog::kIdInsertVariable)->IsEnabled();
        editor->GetEditor()->SetText("{grand total = Amount * 2}{Deposit Due = 5}");
        testing::Click(*editor, StructureEditorDialog::kIdSaveAndClose);
    }});
    Click(VariablePickerDialog::kIdEdit);
    EXPECT_EQ(steps.done, 1u);
    EXPECT_EQ(openedAt, ItemCode(0, 1));
    EXPECT_FALSE(insertVariableOn);
    EXPECT_TRUE(picker->HasChangedDocument());
    EXPECT_EQ(doc.modified, 1);
    // The tree was built again from the rendered text.
    EXPECT_TRUE(Item({"Computation Variables", "deposit due"}).IsOk());
    EXPECT_EQ(picker->GetTree()->GetSelectedItem(), Item({"Computation Variables", "grand total"}));

    doc.modified = false;
    AddingDefineEditor editor;
    std::optional<ScopedService<InterviewDefineEditor>> define(std::in_place, &editor);
    Open(VariablePickerDialog::kBrowseMode);
    Select({"Dialog Variables", "Signed"});
    ASSERT_TRUE(Enabled(VariablePickerDialog::kIdEdit));
    Click(VariablePickerDialog::kIdEdit);
    define.reset();
    EXPECT_EQ(editor.selected, "Signed");
    EXPECT_TRUE(picker->HasChangedDocument());
    EXPECT_EQ(doc.modified, 1);
    EXPECT_EQ(doc.body.interview.GetAt(0)->groups.GetSize(), 5);
    EXPECT_TRUE(Item({"Dialog Variables", "Deposit"}).IsOk());
    EXPECT_EQ(picker->GetTree()->GetSelectedItem(), Item({"Dialog Variables", "Signed"}));
}

TEST_F(VariablePickerDialogTest, TheProgramsDialogEditorStartsAtThePickedVariable)
{
    DefineButtonEditor program;
    std::optional<ScopedService<InterviewDefineEditor>> define(std::in_place, &program);
    Open(VariablePickerDialog::kBrowseMode);
    Select({"Dialog Variables", "Client", "total"});
    wxString startedAt;
    testing::StepPlayer steps({[&] {
        DialogEditor* editor = testing::ShownDialog<DialogEditor>();
        ASSERT_NE(editor, nullptr);
        const wxTreeItemId item = editor->GetTree().GetSelectedItem();
        startedAt = item.IsOk() ? editor->GetTree().GetItemText(item) : wxString();
        testing::Click(*editor, wxID_CANCEL);
    }});
    Click(VariablePickerDialog::kIdEdit);
    define.reset();
    EXPECT_EQ(steps.done, 1u);
    EXPECT_EQ(startedAt, "total");
    EXPECT_FALSE(picker->HasChangedDocument());
    EXPECT_EQ(doc.modified, 0);
}

TEST_F(VariablePickerDialogTest, SettingsRecomputeThePreview)
{
    Open(VariablePickerDialog::kBrowseMode);
    EXPECT_FALSE(Enabled(VariablePickerDialog::kIdSettings));
    int runs = 0;
    {
        testing::FakeServices services;
        services.runSettings = [&](TemplateDocument& d, WindowPlacement) {
            ++runs;
            VariableEdit(*d.body.interview.GetAt(0)->GetAt(0)).SetValue("2500");
            VariableEdit(*d.body.interview.GetAt(0)->GetAt(0)).SetPrompt("Sum due");
            return true;
        };
        Open(VariablePickerDialog::kBrowseMode);
        Select({"Dialog Variables", "Amount"});
        Click(VariablePickerDialog::kIdSettings);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdValue), "2500");
    EXPECT_EQ(TextOf(*picker, VariablePickerDialog::kIdPrompt), "Sum due");
}

// A field the interpreter cannot print is marked in red with its reason; the preview shows
// the field and the reason as plain text, in whichever case the mark is written.
TEST_F(VariablePickerDialogTest, APreviewThatCannotBePrintedShowsTheFieldAndItsReason)
{
    VariableEdit(*doc.body.interview.GetAt(0)->GetAt(0)).SetValue("10000000000000");
    VariableEdit(*doc.body.interview.GetAt(1)->GetAt(0)).SetValue("{Note}");
    Open(VariablePickerDialog::kBrowseMode);
    Select({"Dialog Variables", "Amount"});
    Choose(*picker, VariablePickerDialog::kIdModification, "Currency in Words");
    ASSERT_EQ(TextOf(*picker, VariablePickerDialog::kIdVariable), "{currency in words: amount}");
    const wxString shown = TextOf(*picker, VariablePickerDialog::kIdValue);
    DocumentRenderer renderer(doc);
    TemplateInterpreter parser(&renderer);
    const wxString marked = parser.ExpandText("{currency in words: amount}");
    ASSERT_TRUE(marked.StartsWith("<FONT COLOR=RED>")) << marked.utf8_string();
    const wxString reason = marked.AfterFirst('[').BeforeLast(']');
    ASSERT_FALSE(reason.empty()) << marked.utf8_string();
    EXPECT_EQ(shown, "currency in words: amount [" + reason + "]");
    EXPECT_FALSE(shown.Contains("<")) << shown.utf8_string();

    // The lower-case mark of a value that refers to itself.
    Select({"Dialog Variables", "Note"});
    const wxString looped = TextOf(*picker, VariablePickerDialog::kIdValue);
    const wxString loopMarked = parser.ExpandText("{note}");
    ASSERT_TRUE(loopMarked.StartsWith("<FONT COLOR=red>")) << loopMarked.utf8_string();
    EXPECT_EQ(looped, "{note} [" + loopMarked.AfterFirst('[').BeforeLast(']') + "]");
}

TEST_F(VariablePickerDialogTest, InsertVariablePutsTheFieldIntoTheItemText)
{
    StructureEditorDialog* editor = new StructureEditorDialog(nullptr);
    editor->Prepare(&doc, ItemCode(0, 0), false);
    editor->Show();
    Pump();
    ASSERT_EQ(editor->GetMode(), StructureEditorMode::Text);
    EXPECT_TRUE(editor->FindWindow(StructureEditorDialog::kIdInsertVariable)->IsEnabled());
    ItemTextEditor& text = *editor->GetEditor();
    const auto pickAmountInWords = [&] {
        testing::StepPlayer steps({[&] {
            VariablePickerDialog* shown = testing::ShownDialog<VariablePickerDialog>();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->FindWindow(wxID_OK)->GetLabel(), "Insert");
            InsertAmountInWords(*shown);
        }});
        testing::Click(*editor, StructureEditorDialog::kIdInsertVariable);
        Pump();
        EXPECT_EQ(steps.done, 1u);
    };

    text.SetText("The buyer pays ");
    text.GotoPos(text.GetLength());
    pickAmountInWords();
    EXPECT_EQ(text.GetText(), "The buyer pays {in words: amount}");
    EXPECT_EQ(ParagraphView(*doc.body.templateText.GetAt(1)->GetAt(0)->GetAt(0)).Text(),
              "The buyer pays ");

    // Inside an open command the field goes in without its braces.
    text.SetText("{IF ");
    text.GotoPos(text.GetLength());
    pickAmountInWords();
    EXPECT_EQ(text.GetText(), "{IF in words: amount");

    // Ctrl+E in the item editor asks the same way; a cancelled choice leaves the text alone.
    std::vector<wxString> answers = {"{Signed#1}", ""};
    editor->chooseVariable = [&](TemplateDocument&, wxString& field) {
        field = answers.front();
        answers.erase(answers.begin());
        return !field.empty();
    };
    text.SetText("Signed on ");
    text.GotoPos(text.GetLength());
    for (int i = 0; i < 2; ++i) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = 'E';
        key.m_controlDown = true;
        text.GetEventHandler()->ProcessEvent(key);
        Pump();
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(text.GetText(), "Signed on {Signed}");
    editor->Hide();
    editor->Destroy();
    Pump();
}

// The author clicks a toolbar button that puts text into the item and types on: the keys land
// in the text just after what went in, not on the button that was clicked.
TEST_F(VariablePickerDialogTest, TypingGoesOnInTheItemTextAfterAnInsertion)
{
    StructureEditorDialog* editor = new StructureEditorDialog(nullptr);
    editor->Prepare(&doc, ItemCode(0, 0), false);
    editor->chooseClause = [](wxString& caption, wxString& clause) {
        caption = "Penalty";
        clause = "{Penalty}";
        return true;
    };
    editor->Show();
    ASSERT_TRUE(testing::PumpUntil([&] { return editor->IsShownOnScreen(); }));
    ItemTextEditor& text = *editor->GetEditor();
    // The picker, once it is up: Amount in words, Insert.
    wxTimer picking;
    picking.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* shown = dynamic_cast<VariablePickerDialog*>(window);
            if (shown == nullptr || !shown->IsModal() || !shown->IsShownOnScreen()) {
                continue;
            }
            picking.Stop();
            InsertAmountInWords(*shown);
        }
    });
    struct Case {
        int button;
        const char* inserted;
    };
    const Case cases[] = {
        {StructureEditorDialog::kIdInsertVariable, "{in words: amount}"},
        {StructureEditorDialog::kIdInsertClause, "{Penalty}"},
        {StructureEditorDialog::kIdInsertBraces, "{}"},
        {StructureEditorDialog::kIdInsertQuotes, "\xC2\xAB\xC2\xBB"},
    };
    wxUIActionSimulator input;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inserted);
        text.SetText("The buyer pays ");
        text.GotoPos(text.GetLength());
        if (c.button == StructureEditorDialog::kIdInsertVariable) {
            picking.Start(20);
        }
        // A click of the mouse, which gives the button the keyboard. (Without a window manager
        // the keyboard goes to the window under the pointer: it stays over the editor.)
        const wxRect button = editor->FindWindow(c.button)->GetScreenRect();
        input.MouseMove(button.GetLeft() + button.GetWidth() / 2,
                        button.GetTop() + button.GetHeight() / 2);
        input.MouseClick();
        const wxString inserted = "The buyer pays " + wxString::FromUTF8(c.inserted);
        ASSERT_TRUE(testing::PumpUntil([&] { return text.GetText() == inserted; }, 10))
            << text.GetText();
        input.Char('x');
        EXPECT_TRUE(testing::PumpUntil([&] { return text.GetText() == inserted + "x"; }, 5))
            << text.GetText();
    }
    editor->Hide();
    editor->Destroy();
    Pump();
}

TEST_F(VariablePickerDialogTest, DoubleClickInsertsOnlyInInsertMode)
{
    const auto activate = [&](const wxTreeItemId& item) {
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, picker->GetTree(), item);
        picker->GetTree()->GetEventHandler()->ProcessEvent(event);
        Pump();
    };
    Open(VariablePickerDialog::kBrowseMode);
    Select({"Dialog Variables", "Note"});
    activate(Item({"Dialog Variables", "Note"}));
    EXPECT_EQ(picker->GetReturnCode(), 0);

    Open(VariablePickerDialog::kInsertMode);
    Select({"Dialog Variables", "Client"});
    activate(Item({"Dialog Variables", "Client"})); // it has children: opens, inserts nothing
    EXPECT_EQ(picker->GetReturnCode(), 0);
    Select({"Dialog Variables", "Note"});
    activate(Item({"Dialog Variables", "Note"}));
    EXPECT_EQ(picker->GetReturnCode(), wxID_OK);
    EXPECT_EQ(picker->GetResult(), "{note}");
}

} // namespace
} // namespace varek
