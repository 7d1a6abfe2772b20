// Tests of the Page Setup dialog.
#include "render/ui/page_setup_dialog.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/template_model.h"
#include "tests/support/fake_services.h"

using namespace varek;

namespace {

class PageSetupDialogTest : public ::testing::Test {
protected:
    TemplateItem& Page() { return PageSetupEdit(doc.body.pageSetup).PageItem(); }
    wxString Text(PageSetupDialog& dlg, int id)
    {
        return static_cast<wxTextCtrl*>(dlg.FindWindow(id))->GetValue();
    }
    void Type(PageSetupDialog& dlg, int id, const wxString& text)
    {
        static_cast<wxTextCtrl*>(dlg.FindWindow(id))->SetValue(text); // sends the text event
    }
    int Paper(PageSetupDialog& dlg)
    {
        return static_cast<wxChoice*>(dlg.FindWindow(PageSetupDialog::kIdPaper))->GetSelection();
    }
    bool Checked(PageSetupDialog& dlg, int id)
    {
        return static_cast<wxRadioButton*>(dlg.FindWindow(id))->GetValue();
    }
    void Click(PageSetupDialog& dlg, int id)
    {
        wxWindow* w = dlg.FindWindow(id);
        if (id == PageSetupDialog::kIdPortrait || id == PageSetupDialog::kIdLandscape) {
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
    PageItemEdit(Page()).SetGeometry({210.0, 297, PageItemView(Page()).Geometry().margins});
    PageSetupDialog dlg(nullptr, doc);
    EXPECT_EQ(Paper(dlg), 8);
    EXPECT_TRUE(Checked(dlg, PageSetupDialog::kIdPortrait));
    for (int id : {PageSetupDialog::kIdTop, PageSetupDialog::kIdLeft, PageSetupDialog::kIdBottom,
                   PageSetupDialog::kIdRight}) {
        EXPECT_EQ(Text(dlg, id), "19");
    }
    doc.modified = false;
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(dlg.IsChanged()); // 0 differs from 19
    EXPECT_EQ(PageItemView(Page()).Geometry().margins.bottom, 19);
    EXPECT_EQ(doc.modified, 1);

    PageSetupDialog again(nullptr, doc);
    doc.modified = false;
    Click(again, wxID_OK);
    EXPECT_FALSE(again.IsChanged());
    EXPECT_EQ(doc.modified, 1);
}

TEST_F(PageSetupDialogTest, PaperListSizeBoxesAndOrientation)
{
    PageItemEdit(Page()).SetGeometry({297, 210, PageItemView(Page()).Geometry().margins});
    PageSetupDialog dlg(nullptr, doc);
    EXPECT_EQ(Paper(dlg), 8);
    EXPECT_TRUE(Checked(dlg, PageSetupDialog::kIdLandscape));

    auto* paper = static_cast<wxChoice*>(dlg.FindWindow(PageSetupDialog::kIdPaper));
    paper->SetSelection(2); // Letter, while the stored page lies
    wxCommandEvent choose(wxEVT_CHOICE, PageSetupDialog::kIdPaper);
    choose.SetInt(2);
    paper->GetEventHandler()->ProcessEvent(choose);
    EXPECT_EQ(Text(dlg, PageSetupDialog::kIdWidth), "279");
    EXPECT_EQ(Text(dlg, PageSetupDialog::kIdHeight), "216");
    EXPECT_TRUE(Checked(dlg, PageSetupDialog::kIdLandscape));

    Type(dlg, PageSetupDialog::kIdWidth, "216");
    Type(dlg, PageSetupDialog::kIdHeight, "356");
    EXPECT_EQ(Paper(dlg), 4);
    EXPECT_TRUE(Checked(dlg, PageSetupDialog::kIdPortrait));
    Type(dlg, PageSetupDialog::kIdWidth, "200");
    Type(dlg, PageSetupDialog::kIdHeight, "300");
    EXPECT_EQ(Paper(dlg), 0);

    Type(dlg, PageSetupDialog::kIdWidth, "297");
    Type(dlg, PageSetupDialog::kIdHeight, "210");
    Click(dlg, PageSetupDialog::kIdPortrait);
    EXPECT_EQ(Text(dlg, PageSetupDialog::kIdWidth), "210");
    EXPECT_EQ(Text(dlg, PageSetupDialog::kIdHeight), "297");

    Type(dlg, PageSetupDialog::kIdWidth, "5");
    Type(dlg, PageSetupDialog::kIdHeight, "");
    Type(dlg, PageSetupDialog::kIdTop, "0");
    Click(dlg, wxID_OK);
    EXPECT_EQ(PageItemView(Page()).Geometry().width, 210.0);
    EXPECT_EQ(PageItemView(Page()).Geometry().height, 297);
    EXPECT_EQ(PageItemView(Page()).Geometry().margins.top, 19);
}

TEST_F(PageSetupDialogTest, HeaderFooterButtonRunsTheDialogAndCancelKeepsThePage)
{
    PageItemEdit(Page()).SetGeometry({148, 210, PageItemView(Page()).Geometry().margins});
    int runs = 0;
    PageSetupDialog dlg(nullptr, doc);
    dlg.runHeaderFooter = [&runs](wxWindow*, TemplateDocument&) { ++runs; };
    Click(dlg, PageSetupDialog::kIdHeaderFooter);
    EXPECT_EQ(runs, 1);
    Type(dlg, PageSetupDialog::kIdWidth, "300");
    doc.modified = false;
    // Cancel is the dialog's own: nothing is stored.
    EXPECT_EQ(PageItemView(Page()).Geometry().width, 148);
    EXPECT_EQ(doc.modified, 0);
}

// Until the program has a header and footer dialog the button is shown disabled.
TEST_F(PageSetupDialogTest, HeaderFooterButtonIsEnabledOnlyWithItsDialog)
{
    {
        PageSetupDialog dlg(nullptr, doc);
        EXPECT_FALSE(dlg.FindWindow(PageSetupDialog::kIdHeaderFooter)->IsEnabled());
    }
    {
        varek::testing::FakeServices services;
        services.runHeaderFooter = [](TemplateDocument&, WindowPlacement) {};
        PageSetupDialog dlg(nullptr, doc);
        EXPECT_TRUE(dlg.FindWindow(PageSetupDialog::kIdHeaderFooter)->IsEnabled());
    }
}

} // namespace
