// Tests of the variable text dialog's modes.
#include "interview/ui/variable_text_dialog.h"

#include <gtest/gtest.h>

#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

// Runs one dialog per mode and compares what it shows at opening with what it returns after OK.
// Only the options mode converts its text: "a; b;c" is shown as three lines without the blank, and
// "a\n\nb\n" comes back as "a;b" with the empty line dropped. The other two modes return the text
// untouched, even the final line break of "Y=2\n".
TEST(VariableTextDialog, EachModeShowsItsCaptionLabelAndText)
{
    struct Case {
        int mode;
        const char* text;
        const char* caption;
        const char* label;
        const char* shown;
        const char* typed;
        const char* returned;
    } cases[] = {
        {VariableTextDialog::kPrompt, "Your name", "Prompt text",
         "Enter the prompt of the current dialog element ", "Your name", "Line 1\nLine 2",
         "Line 1\nLine 2"},
        {VariableTextDialog::kOptions, "a; b;c", "Options",
         "Enter the names of the options, one on a line ", "a\nb\nc", "a\n\nb\n", "a;b"},
        {VariableTextDialog::kCondition, "X>1", "Condition",
         "Enter the condition under which the current dialog element is hidden ", "X>1", "Y=2\n",
         "Y=2\n"},
    };
    for (const Case& c : cases) {
        VariableTextDialog dlg(c.text, c.mode, nullptr);
        EXPECT_EQ(dlg.GetTitle(), c.caption);
        EXPECT_EQ(dlg.FindWindow(VariableTextDialog::kIdLabel)->GetLabel(), c.label);
        EXPECT_EQ(TextOf(dlg, VariableTextDialog::kIdText), c.shown);
        Type(dlg, VariableTextDialog::kIdText, c.typed);
        // Clicking OK sets the return code without a modal loop having to run.
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
        EXPECT_EQ(dlg.GetText(), c.returned) << c.caption;
    }
}
