// Tests that a message quotes a value cut and on one line.
#include "platform/message_text.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

TEST(MessageText, AQuotedValueIsCutAndKeptToItsLine)
{
    const wxString ellipsis(wxUniChar(0x2026));
    const wxString forty(wxUniChar('a'), kQuotedValueLength);
    const struct {
        wxString value;
        wxString quoted;
    } cases[] = {
        {"12a", "12a"},
        {"", ""},
        {forty, forty},
        {forty + "b", forty + ellipsis},
        {wxString(wxUniChar('x'), 100000), wxString(wxUniChar('x'), kQuotedValueLength) + ellipsis},
        // A cut that ends in spaces loses them before its mark.
        {wxString(wxUniChar('c'), kQuotedValueLength - 2) + "  tail",
         wxString(wxUniChar('c'), kQuotedValueLength - 2) + ellipsis},
        {wxString("a\nb\tc") + wxUniChar(0) + "d" + wxUniChar(0x7F), "a b c d "},
        {wxString::FromUTF8("Номер № 5"), wxString::FromUTF8("Номер № 5")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueForMessage(c.value), c.quoted) << c.value.Left(50);
    }
}

} // namespace
} // namespace varek
