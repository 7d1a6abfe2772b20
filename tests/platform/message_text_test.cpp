// Tests of message texts: a value quoted cut and on one line, a wrap that measures each line once.
#include "platform/message_text.h"

#include <vector>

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

// A wrap measures each line of its text once, whatever its words: its time grows with the
// text's length (an unbroken run of letters, many words, a long path, many lines), and no
// character is lost to the breaks.
TEST(MessageText, AWrapMeasuresEachLineOnce)
{
    wxString words;
    wxString path;
    wxString lines;
    for (int i = 0; i < 20000; ++i) {
        words += "word ";
        path += "/folder";
        lines += "line\n";
    }
    const struct {
        const char* name;
        wxString text;
    } cases[] = {
        {"letters", wxString(wxUniChar('x'), 100000)},
        {"words", words},
        {"path", path},
        {"lines", lines},
    };
    const auto withoutBreaks = [](wxString text) {
        text.Replace("\n", "");
        text.Replace(" ", "");
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t measured = 0;
        const wxString wrapped = WrapToWidth(c.text, 300, [&measured](const wxString& text) {
            measured += text.length();
            std::vector<int> ends;
            ends.reserve(text.length());
            for (size_t i = 1; i <= text.length(); ++i) {
                ends.push_back(static_cast<int>(i) * 7);
            }
            return ends;
        });
        EXPECT_LE(measured, c.text.length());
        EXPECT_GT(wrapped.Freq('\n'), 100);
        EXPECT_EQ(withoutBreaks(wrapped), withoutBreaks(c.text));
    }
}

} // namespace
} // namespace varek
