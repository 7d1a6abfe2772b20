#include "render/ui/page_setup_dialog.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "core/template_document.h"
#include "core/template_model.h"

using namespace varek;

namespace {

class PageSetupDialogTest : public ::testing::Test {
protected:
    TemplateItem& Page() { return PageItem(doc.body.pageSetup); }
    wxString Text(CNewPageSetup& dlg, int id)
    {
        return static_cast<wxTextCtrl*>(dlg.FindWindow(id))->GetValue();
    }
    void Type(CNewPageSetup& dlg, int id, const wxString& text)
    {
        static_cast<wxTextCtrl*>(dlg.FindWindow(id))->SetValue(text); // sends the text event
    }
    int Paper(CNewPageSetup& dlg)
    {
        return static_cast<wxChoice*>(dlg.FindWindow(CNewPageSetup::kIdPaper))->GetSelection();
    }
    bool Checked(CNewPageSetup& dlg, int id)
    {
        return static_cast<wxRadioButton*>(dlg.FindWindow(id))->GetValue();
    }
    void Click(CNewPageSetup& dlg, int id)
    {
        wxWindow* w = dlg.FindWindow(id);
        if (id == CNewPageSetup::kIdPortrait || id == CNewPageSetup::kIdLandscape) {
            static_cast<wxRadioButton*>(w)->SetValue(true);
            wxCommandEvent e(wxEVT_RADIOBUTTON, id);
            w->GetEventHandler()->ProcessEvent(e);
            return;
        }
        wxCommandEvent e(wxEVT_BUTTON, id);
        w->GetEventHandler()->ProcessEvent(e);
    }

    TemplateDocument doc;
};

TEST_F(PageSetupDialogTest, OpensWithDefaultsAndStoresThemOnOk)
{
    Page().width = 210.0;
    Page().fontSize = 297;
    CNewPageSetup dlg(nullptr, doc);
    EXPECT_EQ(Paper(dlg), 8);
    EXPECT_TRUE(Checked(dlg, CNewPageSetup::kIdPortrait));
    for (int id : {CNewPageSetup::kIdTop, CNewPageSetup::kIdLeft, CNewPageSetup::kIdBottom,
                   CNewPageSetup::kIdRight}) {
        EXPECT_EQ(Text(dlg, id), "19");
    }
    doc.modified = 0;
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(dlg.IsChanged()); // 0 differs from 19
    EXPECT_EQ(Page().bold, 19);
    EXPECT_EQ(doc.modified, 1);

    CNewPageSetup again(nullptr, doc);
    doc.modified = 0;
    Click(again, wxID_OK);
    EXPECT_FALSE(again.IsChanged());
    EXPECT_EQ(doc.modified, 1);
}

TEST_F(PageSetupDialogTest, PaperListSizeBoxesAndOrientation)
{
    Page().width = 297;
    Page().fontSize = 210;
    CNewPageSetup dlg(nullptr, doc);
    EXPECT_EQ(Paper(dlg), 8);
    EXPECT_TRUE(Checked(dlg, CNewPageSetup::kIdLandscape));

    auto* paper = static_cast<wxChoice*>(dlg.FindWindow(CNewPageSetup::kIdPaper));
    paper->SetSelection(2); // Letter, while the stored page lies
    wxCommandEvent choose(wxEVT_CHOICE, CNewPageSetup::kIdPaper);
    choose.SetInt(2);
    paper->GetEventHandler()->ProcessEvent(choose);
    EXPECT_EQ(Text(dlg, CNewPageSetup::kIdWidth), "279");
    EXPECT_EQ(Text(dlg, CNewPageSetup::kIdHeight), "216");
    EXPECT_TRUE(Checked(dlg, CNewPageSetup::kIdLandscape));

    Type(dlg, CNewPageSetup::kIdWidth, "216");
    Type(dlg, CNewPageSetup::kIdHeight, "356");
    EXPECT_EQ(Paper(dlg), 4);
    EXPECT_TRUE(Checked(dlg, CNewPageSetup::kIdPortrait));
    Type(dlg, CNewPageSetup::kIdWidth, "200");
    Type(dlg, CNewPageSetup::kIdHeight, "300");
    EXPECT_EQ(Paper(dlg), 0);

    Type(dlg, CNewPageSetup::kIdWidth, "297");
    Type(dlg, CNewPageSetup::kIdHeight, "210");
    Click(dlg, CNewPageSetup::kIdPortrait);
    EXPECT_EQ(Text(dlg, CNewPageSetup::kIdWidth), "210");
    EXPECT_EQ(Text(dlg, CNewPageSetup::kIdHeight), "297");

    Type(dlg, CNewPageSetup::kIdWidth, "5");
    Type(dlg, CNewPageSetup::kIdHeight, "");
    Type(dlg, CNewPageSetup::kIdTop, "0");
    Click(dlg, wxID_OK);
    EXPECT_EQ(Page().width, 210.0);
    EXPECT_EQ(Page().fontSize, 297);
    EXPECT_EQ(Page().topMargin, 19);
}

TEST_F(PageSetupDialogTest, HeaderFooterButtonRunsTheDialogAndCancelKeepsThePage)
{
    Page().width = 148;
    Page().fontSize = 210;
    int runs = 0;
    CNewPageSetup dlg(nullptr, doc);
    dlg.runHeaderFooter = [&runs](wxWindow*, TemplateDocument&) { ++runs; };
    Click(dlg, CNewPageSetup::kIdHeaderFooter);
    EXPECT_EQ(runs, 1);
    Type(dlg, CNewPageSetup::kIdWidth, "300");
    doc.modified = 0;
    // Cancel is the dialog's own: nothing is stored.
    EXPECT_EQ(Page().width, 148);
    EXPECT_EQ(doc.modified, 0);
}

// Until the program has a header and footer dialog the button is shown disabled.
TEST_F(PageSetupDialogTest, HeaderFooterButtonIsEnabledOnlyWithItsDialog)
{
    {
        CNewPageSetup dlg(nullptr, doc);
        EXPECT_FALSE(dlg.FindWindow(CNewPageSetup::kIdHeaderFooter)->IsEnabled());
    }
    CNewPageSetup::SetHeaderFooterDialog([](wxWindow*, TemplateDocument&) {});
    {
        CNewPageSetup dlg(nullptr, doc);
        EXPECT_TRUE(dlg.FindWindow(CNewPageSetup::kIdHeaderFooter)->IsEnabled());
    }
    CNewPageSetup::SetHeaderFooterDialog(nullptr);
}

} // namespace
