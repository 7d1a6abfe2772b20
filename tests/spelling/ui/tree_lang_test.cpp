#include "spelling/ui/tree_lang.h"

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/textctrl.h>

#include "core/reg_settings.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

void Tick(CTreeLang& dialog, unsigned item, bool on)
{
    dialog.GetTree()->Check(item, on);
    wxCommandEvent event(wxEVT_CHECKLISTBOX, CTreeLang::kTreeId);
    event.SetInt(static_cast<int>(item));
    event.SetEventObject(dialog.GetTree());
    dialog.GetTree()->GetEventHandler()->ProcessEvent(event);
}

void ClickOk(CTreeLang& dialog)
{
    wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
    dialog.GetEventHandler()->ProcessEvent(event);
}

TEST(TreeLangTest, ShowsTheChoiceAndStoresTheChangedOne)
{
    testing::TempHome home;
    wxString first = "en_GB";
    wxString second = "ru_RU";
    CTreeLang dialog(nullptr, first, second, {"ru_RU", "en_GB", "xx_YY"});
    wxCheckListBox& tree = *dialog.GetTree();
    ASSERT_EQ(3u, tree.GetCount());
    EXPECT_EQ("English (Great Britain)", tree.GetString(0));
    EXPECT_EQ("xx_YY", tree.GetString(2));
    EXPECT_TRUE(tree.IsChecked(0));
    EXPECT_TRUE(tree.IsChecked(1));
    EXPECT_FALSE(tree.IsChecked(2));
    EXPECT_EQ("English (Great Britain)", dialog.GetFirstEdit()->GetValue());
    EXPECT_EQ("Russian (Russia)", dialog.GetSecondEdit()->GetValue());

    Tick(dialog, 2, true); // a third tick replaces the second
    EXPECT_FALSE(tree.IsChecked(1));
    EXPECT_EQ("xx_YY", dialog.GetSecondEdit()->GetValue());
    Tick(dialog, 0, false); // unticking the first promotes the second
    EXPECT_EQ("xx_YY", dialog.GetFirstEdit()->GetValue());
    EXPECT_EQ("", dialog.GetSecondEdit()->GetValue());
    EXPECT_EQ("en_GB", first); // nothing stored before OK

    ClickOk(dialog);
    EXPECT_EQ(wxID_OK, dialog.GetReturnCode());
    EXPECT_EQ("xx_YY", first);
    EXPECT_EQ("", second);
    CRegSettings reg;
    EXPECT_EQ("xx_YY", reg.GetString("spelllang1"));
    EXPECT_EQ("", reg.GetString("spelllang2"));
}

TEST(TreeLangTest, EmptyListStoresNoLanguage)
{
    testing::TempHome home;
    wxString first = "en_GB";
    wxString second = "ru_RU";
    CTreeLang dialog(nullptr, first, second, {});
    EXPECT_EQ(0u, dialog.GetTree()->GetCount());
    ClickOk(dialog);
    EXPECT_EQ("", first);
    EXPECT_EQ("", second);
    EXPECT_EQ("", CRegSettings().GetString("spelllang1"));
}

} // namespace
} // namespace varek
