// Tests of the program settings' defaults and names that address their own key.
#include "core/program_settings.h"

#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "tests/platform/temp_home.h"

using varek::ProgramSettings;
using varek::SettingsStore;

namespace {

// Reading has a side effect: asking for a missing value also stores its default, which the test
// confirms by going to the store directly.
TEST(ProgramSettingsTest, AMissingValueIsWrittenWithItsDefault)
{
    // Declared before the settings object, so it is destroyed after it.
    varek::testing::TempHome home;
    ProgramSettings reg;
    EXPECT_EQ(reg.GetDword("EditorFontSize"), 1u);
    EXPECT_EQ(reg.GetString("EditorFontFace"), "");
    // Starts at 0, unlike the default of 1, so an untouched variable cannot pass for a stored
    // value.
    std::uint32_t number = 0;
    ASSERT_TRUE(
        SettingsStore::Get().ReadDword(ProgramSettings::kSettingsKey, "EditorFontSize", number));
    EXPECT_EQ(number, 1u);
    wxString text = "x";
    ASSERT_TRUE(
        SettingsStore::Get().ReadString(ProgramSettings::kSettingsKey, "EditorFontFace", text));
    EXPECT_EQ(text, "");

    reg.SetDword("EditorFontSize", 12);
    EXPECT_TRUE(reg.SetString("EditorFontFace", wxString::FromUTF8("Тайм")));
    EXPECT_EQ(reg.GetDword("EditorFontSize"), 12u);
    EXPECT_EQ(reg.GetString("EditorFontFace"), wxString::FromUTF8("Тайм"));
}

// The name is split at its last backslash: the part before it is the key, and "File1" is the value
// inside that key.
TEST(ProgramSettingsTest, ANameWithABackslashAddressesItsOwnKey)
{
    varek::testing::TempHome home;
    ProgramSettings reg;
    const wxString name = "Software\\Vareksoft\\Varekdocs\\Recent File List\\File1";
    EXPECT_TRUE(reg.SetString(name, "/home/u/a.kvr"));
    wxString text;
    ASSERT_TRUE(reg.ReadString("Software\\Vareksoft\\Varekdocs\\Recent File List", "File1", text));
    EXPECT_EQ(text, "/home/u/a.kvr");
    EXPECT_EQ(reg.GetString(name), "/home/u/a.kvr");
    // Without a backslash the Settings key is meant, never that other key.
    EXPECT_EQ(reg.GetString("File1"), "");
    // The value exists under the Settings key only because the GetString call just above wrote its
    // default there.
    ASSERT_TRUE(reg.ReadString(ProgramSettings::kSettingsKey, "File1", text));
}

} // namespace
