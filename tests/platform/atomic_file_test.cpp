#include "platform/atomic_file.h"

#include <cwctype>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/string.h>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("varek_atomic_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    wxString path = wxString::FromUTF8((dir / "Договор.kvr").string());
    ASSERT_TRUE(varek::WriteFileAtomically(path, "old"));
    ASSERT_TRUE(varek::WriteFileAtomically(path, std::string("new\0bytes", 9)));
    std::string bytes;
    ASSERT_TRUE(varek::ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, std::string("new\0bytes", 9));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, FailureInAMissingFolderIsReported)
{
    wxString error;
    wxString path = wxString::FromUTF8((dir / "no" / "such.kvr").string());
    EXPECT_FALSE(varek::WriteFileAtomically(path, "x", &error));
    EXPECT_FALSE(error.empty());
    std::string bytes;
    EXPECT_FALSE(varek::ReadWholeFile(path, bytes));
}

TEST(Locale, CyrillicCaseMappingWorks)
{
    wxString text = wxString::FromUTF8("Ёлка и ЯБЛОКО, Tree");
    EXPECT_EQ(text.Upper(), wxString::FromUTF8("ЁЛКА И ЯБЛОКО, TREE"));
    EXPECT_EQ(text.Lower(), wxString::FromUTF8("ёлка и яблоко, tree"));
    EXPECT_TRUE(std::iswalpha(static_cast<wint_t>(wxString::FromUTF8("ж")[0].GetValue())));
}

} // namespace
