// Tests of the note beside an ambiguous typed date or number.
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "core/app_options.h"
#include "core/dialog_metrics.h"
#include "core/interview_view.h"
#include "core/text_utils.h"
#include "interview/ui/dialog_window.h"
#include "interview/ui/interview_window.h"
#include "tests/interview/interview_fixture.h"
#include "tests/interview/ui/engine_pages.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::AddInterviewVariable;
using varek::testing::AddPage;
using varek::testing::Capture;
using varek::testing::ControlOf;
using varek::testing::CountPixels;
using varek::testing::PageOf;
using varek::testing::StepPlayer;

namespace {

class DateNoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUserLocale(DateLocale::English);
        doc.ReopenDatabase();
    }
    void TearDown() override { SetUserLocale(static_cast<DateLocale>(-1)); }

    varek::testing::DatabaseFolder folder;
    TemplateDocument doc;
};

// A date typed in figures whose day and month could change places shows, beside its field and
// before it is used, the date the interview reads it as; a date that reads only one way shows
// nothing there. What is typed is kept as typed.
TEST_F(DateNoteTest, AnAmbiguousTypedDateShowsTheDateItIsReadAs)
{
    TemplateTree tree;
    // The size of the example contract's pages.
    TemplatePart* terms = AddPage(tree, "Delivery", 500, 170);
    AddInterviewVariable(terms, VariableKind::Text, "Goods", "laptop");
    VariableEdit(*AddInterviewVariable(terms, VariableKind::Date, "DeliveryDate"))
        .SetPrompt("Delivery by");
    doc.CopyDialogFrom(tree);
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);

    // The note as the user sees it: shown, its text, beside the edit and inside the window,
    // and drawn (dark pixels of text in its place on the screen).
    const auto expectNote = [&](const char* expected) {
        auto* note = dynamic_cast<wxStaticText*>(ControlOf(dlg, DateNoteId(ItemIndex{1})));
        ASSERT_NE(note, nullptr);
        ASSERT_TRUE(note->IsShown());
        EXPECT_EQ(note->GetLabel(), expected);
        const wxRect edit = ControlOf(dlg, ValueId(ItemIndex{1}))->GetRect();
        const wxRect chooser = ControlOf(dlg, ChooserId(ItemIndex{1}))->GetRect();
        const wxRect noteRect = note->GetRect();
        EXPECT_GE(noteRect.GetLeft(), edit.GetRight()) << "the note covers the field";
        EXPECT_LE(noteRect.GetRight(), chooser.GetLeft()) << "the note covers the button";
        EXPECT_GE(noteRect.GetWidth(), note->GetTextExtent(expected).x)
            << "the note is cut: " << noteRect.GetWidth();
        EXPECT_GE(edit.GetWidth(),
                  ControlOf(dlg, ValueId(ItemIndex{1}))->GetTextExtent("00.00.0000").x)
            << "no room left to type";
        EXPECT_LE(noteRect.GetRight(), PageOf(dlg)->GetClientSize().x);
        Capture(PageOf(dlg), "date-note", [&](const wxImage& shot) {
            return CountPixels(shot, noteRect,
                               [](int r, int g, int b) { return r + g + b < 300; }) > 20;
        });
    };
    StepPlayer player({[&] {
        EXPECT_FALSE(ControlOf(dlg, DateNoteId(ItemIndex{1}))->IsShown())
            << "a note with nothing typed";
        const wxRect opened = ControlOf(dlg, ValueId(ItemIndex{1}))->GetRect();
        varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{1}), "01.03.2027");
        expectNote("March 1, 2027");
        // Slashes follow the user's order: month first under English settings.
        varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{1}), "01/03/2027");
        expectNote("January 3, 2027");
        // One way only: no note.
        varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{1}), "13.03.2027");
        EXPECT_FALSE(ControlOf(dlg, DateNoteId(ItemIndex{1}))->IsShown());
        EXPECT_EQ(ControlOf(dlg, ValueId(ItemIndex{1}))->GetRect(), opened)
            << "the field does not take its room back";
        varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{1}), "1.3.27");
        expectNote("March 1, 2027");
        varek::testing::Click(*PageOf(dlg), kIdOk);
    }});
    const DialogOutcome dlgOutcome = dlg.DoModal();
    EXPECT_EQ(player.done, 1u);
    EXPECT_TRUE(dlgOutcome.accepted);
    doc.CopyDialogFrom(dlg.GetTemplateTree());
    EXPECT_EQ(VariableView(*doc.body.interview.GetAt(0)->GetAt(1)).Value(), "1.3.27");
}

// A page opened on an answer given before shows its note at once.
TEST_F(DateNoteTest, AStoredAmbiguousAnswerShowsItsNoteWhenThePageOpens)
{
    TemplateTree tree;
    AddInterviewVariable(AddPage(tree, "Delivery", 500, 170), VariableKind::Date, "DeliveryDate",
                         "02.03.2027");
    doc.CopyDialogFrom(tree);
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);
    StepPlayer player({[&] {
        wxWindow* note = ControlOf(dlg, DateNoteId(ItemIndex{0}));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->IsShown());
        EXPECT_EQ(note->GetLabel(), "March 2, 2027");
        varek::testing::Click(*PageOf(dlg), kIdCancel);
    }});
    dlg.DoModal();
    EXPECT_EQ(player.done, 1u);
}

// A number typed with a mark the settings do not name, that they could read two ways ("1.250"
// under a decimal comma and a blank for grouping), shows beside its field the number the
// documents will print; a number that reads one way shows nothing there.
TEST_F(DateNoteTest, AnAmbiguousTypedNumberShowsTheNumberItIsReadAs)
{
    const wchar_t grouping = g_AppOptions.thousandsSeparator;
    const wchar_t decimal = g_AppOptions.decimalSeparator;
    g_AppOptions.thousandsSeparator = L'<';
    g_AppOptions.decimalSeparator = L',';
    TemplateTree tree;
    TemplatePart* terms = AddPage(tree, "Price", 500, 170);
    AddInterviewVariable(terms, VariableKind::Text, "Goods", "laptop");
    VariableEdit(*AddInterviewVariable(terms, VariableKind::Number, "Amount")).SetPrompt("Amount");
    doc.CopyDialogFrom(tree);
    InterviewWindow dlg(&doc, wxString(), doc.body.interview, PageIndex{}, nullptr);
    const auto noteShown = [&] { return ControlOf(dlg, DateNoteId(ItemIndex{1}))->IsShown(); };
    StepPlayer player({[&] {
        EXPECT_FALSE(noteShown()) << "a note with nothing typed";
        const struct {
            const char* typed;
            const char* note; // "" for none
        } cases[] = {
            {"1.250", "= 1\u00A0250,00"},  {"1.250,50", ""}, {"37.50", ""}, {"12,5", ""},
            {"$2.000", "= 2\u00A0000,00"}, {"1 250", ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{1}), wxString::FromUTF8(c.typed));
            if (*c.note == 0) {
                EXPECT_FALSE(noteShown());
                continue;
            }
            ASSERT_TRUE(noteShown());
            auto* note = dynamic_cast<wxStaticText*>(ControlOf(dlg, DateNoteId(ItemIndex{1})));
            EXPECT_EQ(note->GetLabel(), wxString::FromUTF8(c.note));
            const wxRect noteRect = note->GetRect();
            EXPECT_GE(noteRect.GetLeft(),
                      ControlOf(dlg, ValueId(ItemIndex{1}))->GetRect().GetRight());
            EXPECT_LE(noteRect.GetRight(),
                      ControlOf(dlg, ChooserId(ItemIndex{1}))->GetRect().GetLeft());
            EXPECT_GE(noteRect.GetWidth(), note->GetTextExtent(note->GetLabel()).x);
            Capture(PageOf(dlg), "number-note", [&](const wxImage& shot) {
                return CountPixels(shot, noteRect,
                                   [](int r, int g, int b) { return r + g + b < 300; }) > 20;
            });
        }
        varek::testing::Type(*PageOf(dlg), ValueId(ItemIndex{1}), "1.250");
        varek::testing::Click(*PageOf(dlg), kIdOk);
    }});
    dlg.DoModal();
    g_AppOptions.thousandsSeparator = grouping;
    g_AppOptions.decimalSeparator = decimal;
    EXPECT_EQ(player.done, 1u);
    doc.CopyDialogFrom(dlg.GetTemplateTree());
    EXPECT_EQ(VariableView(*doc.body.interview.GetAt(0)->GetAt(1)).Value(), "1.250")
        << "kept as typed";
}

} // namespace
