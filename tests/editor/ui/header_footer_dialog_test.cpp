// Tests of the Header & Footer dialog's distances and texts.
#include "editor/ui/header_footer_dialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/globals.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "platform/messages.h"
#include "tests/support/dialog_driving.h"

namespace varek {
namespace {

using testing::PressOk;

void Click(wxCheckBox* box, bool value)
{
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(value ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

bool HasLabel(wxWindow* window, const wxString& text)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == text) {
            return true;
        }
        if (HasLabel(child, text)) {
            return true;
        }
    }
    return false;
}

void FillPageSetup(TemplateDocument& doc)
{
    TemplatePart* part = doc.body.pageSetup.parts.AddNew();
    for (int i = 0; i < 6; ++i) {
        TemplateItem& p = part->groups.AddNew()->format;
        ParagraphEdit(p).SetName(wxString::Format("left %d", i));
        ParagraphEdit(p).SetIncludedValue(i == 1 ? 1 : 0);
    }
    ParagraphEdit(part->GetAt(0)->format).SetFontFace("no such face");
    ParagraphEdit(part->GetAt(0)->format).SetSpaceBefore(10);
}

TEST(HeaderFooterDialog, StoresCutDistancesRefusesOutOfRangeAndKeepsUntickedTexts)
{
    RecordingMessageSink sink;
    TemplateDocument doc;
    FillPageSetup(doc);
    HeaderFooterDialog dialog(nullptr, doc);
    dialog.Show();
    EXPECT_EQ(dialog.GetTitle(), "Header & Footer");
    EXPECT_TRUE(HasLabel(&dialog, "Top Margin"));
    EXPECT_TRUE(HasLabel(&dialog, "Bottom Margin"));
    EXPECT_GT(dialog.GetSize().GetWidth(), 500);
    // Each spin control shows its whole field and both of its buttons inside its box.
    for (int id :
         {HeaderFooterDialog::ID_HEADER_SIZE, HeaderFooterDialog::ID_FOOTER_SIZE,
          HeaderFooterDialog::ID_HEADER_DISTANCE, HeaderFooterDialog::ID_FOOTER_DISTANCE}) {
        wxWindow* spin = dialog.FindWindow(id);
        ASSERT_NE(spin, nullptr) << id;
        EXPECT_GE(spin->GetSize().GetWidth(), spin->GetBestSize().GetWidth()) << id;
        EXPECT_LE(spin->GetRect().GetRight(), spin->GetParent()->GetClientSize().GetWidth()) << id;
    }
    // A face the machine lacks shows as the file holds it.
    EXPECT_EQ(
        static_cast<wxComboBox*>(dialog.FindWindow(HeaderFooterDialog::ID_HEADER_FACE))->GetValue(),
        "no such face");
    EXPECT_EQ(dialog.GetTextEdit(1, 0)->GetValue(), "left 1");
    EXPECT_TRUE(dialog.GetTextEdit(1, 0)->IsEnabled());
    EXPECT_FALSE(dialog.GetTextEdit(2, 0)->IsEnabled());

    // 150 mm is refused: the dialog stays open and the document keeps its values.
    dialog.GetDistance(false)->SetValue(150);
    dialog.GetTextEdit(0, 1)->SetValue("centre");
    PressOk(dialog);
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].Find("Top Margin"), wxNOT_FOUND);
    const TemplatePart& part = *doc.body.pageSetup.GetAt(0);
    EXPECT_EQ(ParagraphView(part.GetAt(0)->format).Text(), "");
    EXPECT_EQ(ParagraphView(part.GetAt(0)->format).SpaceBefore(), 10);

    // Unticking the first page's own header disables its edits but keeps their texts.
    Click(dialog.GetVariantBox(1), false);
    EXPECT_FALSE(dialog.GetTextEdit(1, 0)->IsEnabled());
    dialog.GetTextEdit(1, 0)->ChangeValue("typed before");
    dialog.GetDistance(false)->SetValue(12.7);
    PressOk(dialog);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(ParagraphView(part.GetAt(0)->format).SpaceBefore(), 12);
    EXPECT_EQ(ParagraphView(part.GetAt(0)->format).Text(), "centre");
    EXPECT_EQ(ParagraphView(part.GetAt(1)->format).IncludedValue(), 0);
    EXPECT_EQ(ParagraphView(part.GetAt(1)->format).Name(), "typed before");
    // OK without touching the face keeps it.
    EXPECT_EQ(ParagraphView(part.GetAt(0)->format).FontFace(), "no such face");
    dialog.Hide();
}

} // namespace
} // namespace varek
