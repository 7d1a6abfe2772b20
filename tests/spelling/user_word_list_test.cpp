// Tests of the user word list and its file.
#include "spelling/user_word_list.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "platform/atomic_file.h"
#include "platform/messages.h"

namespace varek {
namespace {

class UserWordListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = wxFileName::CreateTempFileName("userwords");
        wxRemoveFile(folder);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        path = folder + "/custom.dic";
    }
    void TearDown() override { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }

    std::string FileBytes() const
    {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(path, bytes));
        return bytes;
    }

    static std::string Utf16(const std::string& ascii)
    {
        std::string bytes;
        for (char c : ascii) {
            bytes += c;
            bytes += '\0';
        }
        return bytes;
    }

    wxString folder;
    wxString path;
};

TEST_F(UserWordListTest, AddedWordsAreLowerCasedAndStoredInOrder)
{
    UserWordList list(path);
    list.Add("b");
    list.Add("Word");
    list.Add("a");
    list.Add("WORD");
    EXPECT_TRUE(list.Contains("WORD"));
    EXPECT_TRUE(list.Contains("word"));
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(Utf16("3\r\na\r\nb\r\nword\r\n"), FileBytes());
}

TEST_F(UserWordListTest, HandWrittenFileLoadsUnchanged)
{
    // '2' CR LF 'Abc' CR LF then 'Ёж' (U+0401 U+0436) CR LF, UTF-16LE without a byte-order mark.
    const std::string bytes =
        Utf16("2\r\nAbc\r\n") + std::string("\x01\x04\x36\x04", 4) + Utf16("\r\n");
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    UserWordList list(path);
    list.Load();
    EXPECT_EQ((std::set<wxString>{"Abc", L"\u0401\u0436"}), list.GetWords());
    EXPECT_FALSE(list.Contains("abc")); // a stored capital is never lower-cased
    list.Add(L"ЁЖ");
    EXPECT_TRUE(list.Contains(L"Ёж"));
    ASSERT_TRUE(list.Save());
    UserWordList again(path);
    again.Load();
    EXPECT_EQ(list.GetWords(), again.GetWords());
}

TEST_F(UserWordListTest, EmptySetIsAnEmptyFile)
{
    UserWordList list(path);
    ASSERT_TRUE(list.Save());
    EXPECT_EQ("", FileBytes());
    list.Load();
    EXPECT_TRUE(list.IsEmpty());

    // Words in the file that were never read here are another program's, and stay.
    ASSERT_TRUE(WriteFileAtomically(path, Utf16("1\r\nold\r\n")));
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(Utf16("1\r\nold\r\n"), FileBytes());
}

TEST_F(UserWordListTest, DamagedOrMissingFiles)
{
    struct Case {
        std::string bytes;
        std::set<wxString> words;
    };
    const Case cases[] = {
        {Utf16("5\r\none\r\ntwo\r\n"), {"one", "two"}}, // a count larger than the words
        {Utf16("  1 one two"), {"one"}},                // a count smaller than the words
        {Utf16("x\r\none\r\n"), {}},                    // no count
        {Utf16("0\r\none\r\n"), {}},
        {Utf16("99999999999999999999999\r\na") + "\x01", {"a"}}, // huge count, odd byte
        {"", {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileAtomically(path, c.bytes));
        UserWordList list(path);
        list.Load();
        EXPECT_EQ(c.words, list.GetWords()) << c.bytes;
    }
    UserWordList missing(folder + "/none.dic");
    missing.Add("kept");
    missing.Load();
    EXPECT_EQ(std::set<wxString>{"kept"}, missing.GetWords());
    // A folder that cannot hold the file: the word stays in memory, the failure is reported.
    UserWordList unwritable(folder + "/no/such/folder/custom.dic");
    unwritable.Add("kept");
    EXPECT_FALSE(unwritable.Save());
    EXPECT_TRUE(unwritable.Contains("kept"));
}

} // namespace
// Two programs on one shared word list: neither loses the words the other added.
TEST_F(UserWordListTest, TwoWritersKeepEachOthersWords)
{
    UserWordList first(path);
    UserWordList second(path);
    first.Load();
    second.Load();
    first.Add("альфа");
    ASSERT_TRUE(first.Save());
    second.Add("бета");
    ASSERT_TRUE(second.Save());
    first.Add("гамма");
    ASSERT_TRUE(first.Save());

    UserWordList third(path);
    third.Load();
    EXPECT_EQ(third.GetWords(), (std::set<wxString>{"альфа", "бета", "гамма"}));
}

TEST_F(UserWordListTest, WhatIsNotARegularFileIsRefusedAndTold)
{
    ASSERT_EQ(::mkfifo(path.utf8_string().c_str(), 0600), 0);
    RecordingMessageSink sink;
    UserWordList list(path);
    list.Load(); // returns at once instead of waiting for a writer
    EXPECT_TRUE(list.IsEmpty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].Find(path), wxNOT_FOUND);
    EXPECT_NE(sink.messages[0].Find("not a regular file"), wxNOT_FOUND);
}

} // namespace varek
