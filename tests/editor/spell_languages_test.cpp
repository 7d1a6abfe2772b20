// Tests of the spelling language commands and their checks.
#include "editor/spell_languages.h"

#include <gtest/gtest.h>

#include "core/program_settings.h"
#include "tests/platform/temp_home.h"

namespace varek {
namespace {

// Each row gives the languages before a command, the command id, and the languages, code pages and
// stored settings expected after it. A language may not be both first and second, so choosing one
// that is already in use empties the second.
TEST(SpellLanguagesTest, CommandsChooseLanguagesAndKeepThemApart)
{
    struct Case {
        const char* first;
        const char* second;
        int id;
        const char* newFirst;
        const char* newSecond;
        int codePage1;
        int codePage2;
        const char* stored1; // "spelllang1" afterwards ("-": not written)
        const char* stored2;
    };
    const Case cases[] = {
        {"en_GB", "", 32956, "ru_RU", "", 65001, 28591, "ru_RU", "-"},
        {"en_GB", "", 32950, "fr_FR", "", 28591, 28591, "fr_FR", "-"},
        // The second language chosen as first: the second is emptied.
        {"en_GB", "ru_RU", 32956, "ru_RU", "", 65001, 28591, "ru_RU", ""},
        // The first language chosen as second: "Do Not Use".
        {"en_GB", "ru_RU", 32963, "en_GB", "", 65001, 65001, "-", ""},
        {"en_GB", "", 32973, "en_GB", "ru_RU", 65001, 65001, "-", "ru_RU"},
        // German (Germany) and (Switzerland) of the second set.
        {"en_GB", "", 32970, "en_GB", "de_DE", 65001, 28591, "-", "de_DE"},
        {"en_GB", "", 32969, "en_GB", "de_CH", 65001, 28591, "-", "de_CH"},
        // "Do Not Use" leaves the code page.
        {"en_GB", "ru_RU", 32960, "en_GB", "", 65001, 12345, "-", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        testing::TempHome home;
        // Code page 12345 is a marker that no language in the table sets. It stays in place for
        // 32960 alone, where its survival shows that "Do Not Use" leaves the code page as it was.
        SpellLanguages languages{c.first, c.second, 65001, 12345};
        if (c.id != 32960) {
            // The other rows start from 28591, so the row for 32963 shows the second code page
            // moving to 65001 even though the second language ends up empty.
            languages.codePage2 = 28591;
        }
        ASSERT_TRUE(ApplySpellLanguageCommand(c.id, languages));
        EXPECT_EQ(c.newFirst, languages.language1);
        EXPECT_EQ(c.newSecond, languages.language2);
        EXPECT_EQ(c.codePage1, languages.codePage1);
        EXPECT_EQ(c.codePage2, languages.codePage2);
        // Created after the command has run, so the values are read back from the settings and not
        // from the languages object.
        ProgramSettings reg;
        // A row marked "-" expects an empty string, which is what reading a setting that was not
        // written gives. A stored empty value compares the same way.
        EXPECT_EQ(wxString(c.stored1) == "-" ? wxString() : wxString(c.stored1),
                  reg.GetString("spelllang1"));
        EXPECT_EQ(wxString(c.stored2) == "-" ? wxString() : wxString(c.stored2),
                  reg.GetString("spelllang2"));
    }
}

// Walks the whole command range with Russian as first language and no second one.
TEST(SpellLanguagesTest, ChecksFollowTheLanguagesAndGapsCarryNoItem)
{
    const SpellLanguages languages{"ru_RU", "", 65001, 28591};
    int checked = 0;
    for (int id = kCmdSpellLanguageFirst; id <= kCmdSpellLanguageLast; ++id) {
        const std::optional<bool> mark = IsSpellLanguageChecked(id, languages);
        // These ids lie inside the range but belong to no item: they have no check state, and
        // applying them must report false.
        if (id == 32958 || id == 32968 || id == 32975) {
            EXPECT_FALSE(mark.has_value()) << id;
            // The command takes its languages by reference to change them, so it gets a copy of
            // the const object.
            SpellLanguages unchanged = languages;
            EXPECT_FALSE(ApplySpellLanguageCommand(id, unchanged)) << id;
            continue;
        }
        ASSERT_TRUE(mark.has_value()) << id;
        checked += *mark ? 1 : 0;
    }
    // One check for each of the two choices: Russian as first language, and "Do Not Use" because
    // the second is empty.
    EXPECT_EQ(2, checked);
    EXPECT_EQ(true, IsSpellLanguageChecked(32956, languages));
    EXPECT_EQ(true, IsSpellLanguageChecked(32960, languages)); // "Do Not Use"
    // Russian in the second set stays unchecked although it is the first language, so the two sets
    // are judged separately.
    EXPECT_EQ(false, IsSpellLanguageChecked(32973, languages));
    EXPECT_EQ(29u, GetSpellLanguageItems().size());
}

} // namespace
} // namespace varek
