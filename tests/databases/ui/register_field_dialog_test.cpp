// Tests of the register field properties dialog.
#include "databases/ui/register_field_dialog.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "tests/databases/ui/ui_test_support.h"

using varek::RegisterFieldDialog;
using varek::testing::Click;
using varek::testing::TextOf;

namespace {

TEST(FieldPropertiesTest, ShowsTheTypeAndLocksValuesTheRegisterFills)
{
    struct Case {
        const char* value;
        int type;
        int checked;
        bool valueEditable;
    } cases[] = {
        {"{today}", 1, RegisterFieldDialog::kIdDate, false},
        {"{number of document}", 3, RegisterFieldDialog::kIdNumber, false},
        {"{document number}", 2, RegisterFieldDialog::kIdList, false},
        {"{date of document}", 0, RegisterFieldDialog::kIdText, false},
        {"{Today}", 7, RegisterFieldDialog::kIdText, true},
        {"Moscow", 2, RegisterFieldDialog::kIdList, true},
    };
    for (const Case& c : cases) {
        RegisterFieldDialog dlg("City", c.value, c.type, nullptr);
        EXPECT_EQ(dlg.GetTitle(), "Field's properties");
        EXPECT_EQ(TextOf(dlg, RegisterFieldDialog::kIdName), "City");
        EXPECT_EQ(TextOf(dlg, RegisterFieldDialog::kIdValue), c.value);
        EXPECT_TRUE(static_cast<wxRadioButton*>(dlg.FindWindow(c.checked))->GetValue()) << c.value;
        EXPECT_EQ(dlg.FindWindow(RegisterFieldDialog::kIdValue)->IsEnabled(), c.valueEditable)
            << c.value;
    }
}

TEST(FieldPropertiesTest, OkGivesBackNameValueAndTheClickedType)
{
    RegisterFieldDialog dlg("City", "Moscow", 0, nullptr);
    static_cast<wxTextCtrl*>(dlg.FindWindow(RegisterFieldDialog::kIdName))->SetValue("Town");
    static_cast<wxTextCtrl*>(dlg.FindWindow(RegisterFieldDialog::kIdValue))->SetValue("Tver");
    auto* number = static_cast<wxRadioButton*>(dlg.FindWindow(RegisterFieldDialog::kIdNumber));
    number->SetValue(true);
    wxCommandEvent clicked(wxEVT_RADIOBUTTON, RegisterFieldDialog::kIdNumber);
    clicked.SetEventObject(number);
    number->GetEventHandler()->ProcessEvent(clicked);
    EXPECT_EQ(dlg.GetFieldType(), 3);      // set at the click
    EXPECT_EQ(dlg.GetFieldName(), "City"); // texts only at OK
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetFieldName(), "Town");
    EXPECT_EQ(dlg.GetDefaultValue(), "Tver");
}

} // namespace
