// Tests of the open commands a second start sends: round trip and refused commands.
#include <gtest/gtest.h>

#include "app/shell_command.h"

namespace varek {
namespace {

TEST(ShellCommand, OpenCommandsRoundTrip)
{
    for (const char* path : {"/home/u/Lease.kvr", "/tmp/a \"quoted\" name.kvr",
                             "/home/u/Договор аренды.kvr", "/x/)]/[open(\"y.kvr"}) {
        wxString text = wxString::FromUTF8(path);
        EXPECT_EQ(ParseShellCommand(MakeOpenCommand(text)), std::vector<wxString>{text}) << path;
    }
    EXPECT_EQ(MakeOpenCommand("/a.kvr"), "[open(\"/a.kvr\")]");
    EXPECT_EQ(ParseShellCommand("[open(\"/a.kvr\")][open(\"/b.kvr\")]"),
              (std::vector<wxString>{"/a.kvr", "/b.kvr"}));
}

TEST(ShellCommand, LongAndMalformedCommandsOpenNothing)
{
    // 519 characters pass, 520 are ignored.
    wxString path519 = "/" + wxString('a', 519 - 11);
    ASSERT_EQ(MakeOpenCommand(path519).length(), 519u);
    EXPECT_EQ(ParseShellCommand(MakeOpenCommand(path519)).size(), 1u);
    wxString path520 = path519 + "a";
    EXPECT_TRUE(ParseShellCommand(MakeOpenCommand(path520)).empty());

    for (const char* command : {"", "[activate]", "[open(/a.kvr)]", "[open(\"/a.kvr\")",
                                "[open(\"\")]", "[print(\"/a.kvr\")]", "[open(\"/a.kvr\")]x"}) {
        EXPECT_TRUE(ParseShellCommand(command).empty()) << command;
    }
}

} // namespace
} // namespace varek
