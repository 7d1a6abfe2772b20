// Tests that the Style Parameters dialog writes only what was changed.
#include "editor/ui/style_parameters_dialog.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/spinctrl.h>

#include "core/paragraph_view.h"
#include "core/services.h"
#include "core/template_model.h"
#include "tests/support/dialog_driving.h"

namespace varek {
namespace {

using testing::PressOk;

TEST(StyleParametersDialog, RoundTripWritesOnlyWhatWasChanged)
{
    // The installed families the font boxes list.
    struct TwoFonts : ScreenFacts {
        std::vector<wxString> InstalledFontFaces() const override
        {
            return {"DejaVu Sans", "DejaVu Serif"};
        }
    };
    ScopedServices<TwoFonts> fonts;
    TemplateGroup style;
    ParagraphEdit(style.format).SetName("Heading");
    style.items.AddNew();
    TemplateItem& p = *style.items.AddNew();
    ParagraphEdit(p).SetFontFace("dejavu serif");
    ParagraphEdit(p).SetFontSize(14);
    ParagraphEdit(p).SetLeftIndent(5);
    ParagraphEdit(p).SetFirstLineIndent(7.6);
    ParagraphEdit(p).SetAlignmentValue(2);
    ParagraphEdit(p).SetWidth(160);
    {
        StyleParametersDialog dialog(style, nullptr);
        dialog.Show();
        EXPECT_EQ(dialog.GetTitle(), "Style Parameters");
        EXPECT_EQ(
            static_cast<wxComboBox*>(dialog.FindWindow(StyleParametersDialog::ID_FONT))->GetValue(),
            "DejaVu Serif");
        EXPECT_EQ(static_cast<wxSpinCtrl*>(dialog.FindWindow(StyleParametersDialog::ID_INDENT))
                      ->GetValue(),
                  7);
        EXPECT_EQ(static_cast<wxChoice*>(dialog.FindWindow(StyleParametersDialog::ID_ALIGNMENT))
                      ->GetStringSelection(),
                  "Right");
        EXPECT_FALSE(dialog.FindWindow(StyleParametersDialog::ID_WIDTH)->IsShown());
        static_cast<wxSpinCtrl*>(dialog.FindWindow(StyleParametersDialog::ID_FONT_SIZE))
            ->SetValue(11);
        PressOk(dialog);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        dialog.Hide();
    }
    EXPECT_EQ(ParagraphView(p).LeftIndent(), 5);
    // Only the size was changed: the indent keeps its fraction, the face its spelling.
    EXPECT_DOUBLE_EQ(ParagraphView(p).FirstLineIndent(), 7.6);
    EXPECT_EQ(ParagraphView(p).FontSize(), 11);
    EXPECT_EQ(ParagraphView(p).AlignmentValue(), 2);
    EXPECT_DOUBLE_EQ(ParagraphView(p).Width(), 160);
    EXPECT_EQ(ParagraphView(p).FontFace(), "dejavu serif");
    EXPECT_EQ(ParagraphView(style.format).Name(), "Heading");
}

} // namespace
} // namespace varek
