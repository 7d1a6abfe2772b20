// Tests of the Insert Table dialog correcting its sizes.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/insert_table.h"
#include "editor/ui/insert_table_dialog.h"

namespace varek {
namespace {

wxString Field(wxDialog& dialog, int id)
{
    return static_cast<wxTextCtrl*>(dialog.FindWindow(id))->GetValue();
}

void Press(wxDialog& dialog, const wxString& columns, const wxString& rows)
{
    static_cast<wxTextCtrl*>(dialog.FindWindow(InsertTableDialog::ID_COLUMNS))->SetValue(columns);
    static_cast<wxTextCtrl*>(dialog.FindWindow(InsertTableDialog::ID_ROWS))->SetValue(rows);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
}

TEST(InsertTableDialog, CorrectsTheSizeInItsFieldsAndStaysOpenUntilItCanBuildTheTable)
{
    InsertTableDialog dialog(nullptr);
    dialog.Show();
    EXPECT_EQ(dialog.GetTitle(), "Insert Table");
    EXPECT_EQ(Field(dialog, InsertTableDialog::ID_COLUMNS), "1");
    EXPECT_EQ(Field(dialog, InsertTableDialog::ID_ROWS), "1");
    EXPECT_GT(dialog.GetSize().GetWidth(), 150);

    struct Case {
        const char* columns;
        const char* rows;
        const char* columnsShown;
        const char* rowsShown;
    };
    const Case corrected[] = {
        {"10", "20", "10", "15"}, {"60", "5", "50", "3"}, {"1001", "2", "1", "2"},
        {"3", "1001", "3", "1"},  {"0", "4", "1", "4"},   {"2", "-1", "2", "1"},
        {"many", "2", "1", "2"},
    };
    for (const Case& c : corrected) {
        dialog.SetReturnCode(0);
        Press(dialog, c.columns, c.rows);
        EXPECT_EQ(dialog.GetReturnCode(), 0) << c.columns << "x" << c.rows;
        EXPECT_TRUE(dialog.GetMarkup().empty());
        EXPECT_EQ(Field(dialog, InsertTableDialog::ID_COLUMNS), c.columnsShown) << c.columns;
        EXPECT_EQ(Field(dialog, InsertTableDialog::ID_ROWS), c.rowsShown) << c.rows;
    }

    // 10 x 20 became 10 x 15; OK again takes it.
    Press(dialog, "10", "20");
    Press(dialog, Field(dialog, InsertTableDialog::ID_COLUMNS),
          Field(dialog, InsertTableDialog::ID_ROWS));
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetMarkup(), BuildTableMarkup(15, 10));
    dialog.Hide();
}

} // namespace
} // namespace varek
