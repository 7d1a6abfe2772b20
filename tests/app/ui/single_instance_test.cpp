// Tests of the single-instance lock and a lock file left behind.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/ui/single_instance.h"

namespace varek {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               ("single-instance-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        folder = wxString::FromUTF8(root.string()) + "/";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
    wxString folder;
};

TEST_F(SingleInstanceTest, TheFirstHoldsTheLockUntilItEnds)
{
    auto first = std::make_unique<SingleInstance>(folder);
    EXPECT_FALSE(first->IsAnotherRunning());
    EXPECT_TRUE(std::filesystem::exists(root / "varekdocs.lock"));
    {
        SingleInstance second(folder);
        EXPECT_TRUE(second.IsAnotherRunning());
    }
    // A second check that ended does not take the first one's lock away.
    SingleInstance third(folder);
    EXPECT_TRUE(third.IsAnotherRunning());
    first.reset();
    EXPECT_FALSE(std::filesystem::exists(root / "varekdocs.lock"));
    SingleInstance next(folder);
    EXPECT_FALSE(next.IsAnotherRunning());
}

// A program that was killed leaves its lock file behind; the lock itself went with it.
TEST_F(SingleInstanceTest, ALockFileLeftBehindDoesNotHoldAStartBack)
{
    const char* leftovers[] = {"", "1", "999999999", "not a number"};
    for (const char* text : leftovers) {
        std::ofstream(root / "varekdocs.lock") << text;
        SingleInstance start(folder);
        EXPECT_FALSE(start.IsAnotherRunning()) << '"' << text << '"';
        SingleInstance later(folder);
        EXPECT_TRUE(later.IsAnotherRunning()) << '"' << text << '"';
    }
}

} // namespace
} // namespace varek
