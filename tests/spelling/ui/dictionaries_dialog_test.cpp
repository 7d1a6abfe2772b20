// Tests of the Dictionaries dialog.
#include "spelling/ui/dictionaries_dialog.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "core/program_settings.h"
#include "core/ui/dictionary_tree.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

// k counts in the order shown, which is by display name and not the order of the codes passed in:
// "ru_RU" comes first in the first test's list, yet item 0 is English.
wxTreeItemId Item(DictionariesDialog& dialog, size_t k)
{
    return GetTopItems(*dialog.GetTree()).at(k);
}

bool IsChecked(DictionariesDialog& dialog, size_t k)
{
    return IsItemChecked(*dialog.GetTree(), Item(dialog, k));
}

// As a click on the item's check box does.
void Tick(DictionariesDialog& dialog, size_t k, bool on)
{
    // ToggleCheck only flips the box, so the item must be in the other state beforehand. A failure
    // here leaves this helper, not the calling test.
    ASSERT_NE(IsChecked(dialog, k), on);
    dialog.GetTree()->ToggleCheck(Item(dialog, k));
}

// Sends the button event straight to the dialog, so no modal loop has to run.
void ClickOk(DictionariesDialog& dialog)
{
    wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
    dialog.GetEventHandler()->ProcessEvent(event);
}

TEST(DictionariesDialogTest, ShowsTheChoiceAndStoresTheChangedOne)
{
    // Declared before the dialog, so it is destroyed after it.
    testing::TempHome home;
    wxString first = "en_GB";
    wxString second = "ru_RU";
    // The dialog writes the chosen codes back into first and second, so both must outlive it.
    DictionariesDialog dialog(nullptr, first, second, {"ru_RU", "en_GB", "xx_YY"});
    DictionaryTree& tree = *dialog.GetTree();
    ASSERT_EQ(3u, GetTopItems(tree).size());
    EXPECT_EQ("English (Great Britain)", tree.GetItemText(Item(dialog, 0)));
    EXPECT_EQ("xx_YY", tree.GetItemText(Item(dialog, 2)));
    EXPECT_TRUE(IsChecked(dialog, 0));
    EXPECT_TRUE(IsChecked(dialog, 1));
    EXPECT_FALSE(IsChecked(dialog, 2));
    EXPECT_EQ("English (Great Britain)", dialog.GetFirstEdit()->GetValue());
    EXPECT_EQ("Russian (Russia)", dialog.GetSecondEdit()->GetValue());

    Tick(dialog, 2, true); // a third tick replaces the second
    EXPECT_FALSE(IsChecked(dialog, 1));
    EXPECT_EQ("xx_YY", dialog.GetSecondEdit()->GetValue());
    Tick(dialog, 0, false); // unticking the first promotes the second
    EXPECT_EQ("xx_YY", dialog.GetFirstEdit()->GetValue());
    EXPECT_EQ("", dialog.GetSecondEdit()->GetValue());
    EXPECT_EQ("en_GB", first); // nothing stored before OK

    ClickOk(dialog);
    EXPECT_EQ(wxID_OK, dialog.GetReturnCode());
    EXPECT_EQ("xx_YY", first);
    EXPECT_EQ("", second);
    ProgramSettings reg;
    // OK stores the choice twice: in the caller's variables and in the settings.
    EXPECT_EQ("xx_YY", reg.GetString("spelllang1"));
    EXPECT_EQ("", reg.GetString("spelllang2"));
}

TEST(DictionariesDialogTest, ATickedThirdReplacesTheSecond)
{
    testing::TempHome home;
    wxString first;
    wxString second;
    DictionariesDialog dialog(nullptr, first, second, {"aa_AA", "bb_BB", "cc_CC"});
    EXPECT_FALSE(IsChecked(dialog, 0));
    // The ticks give aa_AA, then aa_AA with bb_BB, then aa_AA with cc_CC; the first language
    // stays.
    for (size_t k : {0u, 1u, 2u}) {
        Tick(dialog, k, true);
    }
    EXPECT_TRUE(IsChecked(dialog, 0));
    EXPECT_FALSE(IsChecked(dialog, 1));
    EXPECT_TRUE(IsChecked(dialog, 2));
    EXPECT_EQ("aa_AA", dialog.GetFirstEdit()->GetValue());
    EXPECT_EQ("cc_CC", dialog.GetSecondEdit()->GetValue());
}

TEST(DictionariesDialogTest, EmptyListStoresNoLanguage)
{
    testing::TempHome home;
    wxString first = "en_GB";
    wxString second = "ru_RU";
    // Neither chosen language has a dictionary in the empty list, so both are dropped and OK
    // overwrites them with empty strings.
    DictionariesDialog dialog(nullptr, first, second, {});
    EXPECT_TRUE(GetTopItems(*dialog.GetTree()).empty());
    ClickOk(dialog);
    EXPECT_EQ("", first);
    EXPECT_EQ("", second);
    EXPECT_EQ("", ProgramSettings().GetString("spelllang1"));
}

} // namespace
} // namespace varek
