// Tests of the dictionaries' languages and the choice of spelling languages.
#include "spelling/language_choice.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

namespace varek {
namespace {

const wxString kEnglish = "English (Great Britain)";
const wxString kRussian = "Russian (Russia)";

TEST(LanguageChoiceTest, FillOrdersByNameAndTakesTheRoles)
{
    LanguageChoice choice;
    choice.Fill({"ru_RU", "en_GB", "xx_YY"}, "en_GB", "ru_RU");
    EXPECT_EQ((std::vector<wxString>{kEnglish, kRussian, "xx_YY"}), choice.GetNames());
    EXPECT_EQ(kEnglish, choice.GetFirstName());
    EXPECT_EQ(kRussian, choice.GetSecondName());
    EXPECT_EQ(std::make_pair(wxString("en_GB"), wxString("ru_RU")), choice.GetLanguages());

    // A chosen language without a dictionary is not listed and is dropped.
    choice.Fill({"xx_YY"}, "en_GB", "xx_YY");
    EXPECT_EQ(std::make_pair(wxString(), wxString("xx_YY")), choice.GetLanguages());
}

// Spell checking starts with the desktop's own language and country, and Russian beside it.
TEST(LanguageChoiceTest, StartLanguagesAreTheDesktopsAndRussian)
{
    struct StartCase {
        const char* desktop;
        std::vector<wxString> installed;
        const char* first;
        const char* second;
    };
    const std::vector<wxString> common = {"de_DE", "en_GB", "en_US", "ru_RU"};
    const StartCase cases[] = {
        {"en_US", common, "en_US", "ru_RU"},
        {"en_GB", common, "en_GB", "ru_RU"},
        {"en_AU", {"en_AU", "en_GB", "en_US", "ru_RU"}, "en_AU", "ru_RU"},
        // A country without its own dictionary: another of its language.
        {"en_IE", common, "en_GB", "ru_RU"},
        {"de_AT", common, "de_DE", "ru_RU"},
        {"ru_RU", common, "ru_RU", "en_US"},
        {"ru_UA", common, "ru_RU", "en_US"},
        {"ru_UA", {"en_GB", "ru_RU", "ru_UA"}, "ru_UA", "en_GB"},
        // A language without a dictionary: English; the C locale reads as English.
        {"fr_FR", common, "en_US", "ru_RU"},
        {"", common, "en_US", "ru_RU"},
        // What is not installed is not chosen, except a first language with nothing at all.
        {"en_US", {"en_US"}, "en_US", ""},
        {"de_CH", {}, "de_CH", ""},
    };
    for (const StartCase& c : cases) {
        EXPECT_EQ(StartSpellLanguages(c.desktop, c.installed),
                  std::make_pair(wxString(c.first), wxString(c.second)))
            << c.desktop << " with " << c.installed.size() << " dictionaries";
    }
}

TEST(LanguageChoiceTest, DesktopLanguageIsTheLocaleOfMessages)
{
    struct EnvCase {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    };
    const EnvCase cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", "en_US"},
        {nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", "ru_RU"},
        {"de_AT.UTF-8@euro", "ru_RU.UTF-8", "en_GB.UTF-8", "de_AT"},
        {"", nullptr, "en_GB", "en_GB"},
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const EnvCase& c : cases) {
        const char* values[] = {c.all, c.messages, c.lang};
        for (int i = 0; i < 3; ++i) {
            values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
        }
        EXPECT_EQ(DesktopLanguageCode(), c.code) << (c.lang ? c.lang : "(no LANG)");
    }
    for (int i = 0; i < 3; ++i) {
        saved[i] ? ::setenv(names[i], saved[i]->c_str(), 1) : ::unsetenv(names[i]);
    }
}

TEST(LanguageChoiceTest, CheckMarksKeepAtMostTwoInOrder)
{
    // Names in order: English, Russian, "xx_YY".
    struct Case {
        const char* first;
        const char* second;
        std::vector<bool> checked; // after the user's change
        const char* newFirst;
        const char* newSecond;
    };
    const Case cases[] = {
        {"en_GB", "ru_RU", {true, true, true}, "en_GB", "xx_YY"}, // a third replaces the second
        {"en_GB", "ru_RU", {false, true, false}, "ru_RU", ""},    // unticking the first
        {"en_GB", "ru_RU", {true, false, false}, "en_GB", ""},    // unticking the second
        {"", "", {false, false, true}, "xx_YY", ""},              // first tick is the first
        {"xx_YY", "", {true, false, true}, "xx_YY", "en_GB"},     // next tick the second
        {"en_GB", "", {false, false, false}, "", ""},
    };
    for (const Case& c : cases) {
        LanguageChoice choice;
        choice.Fill({"ru_RU", "en_GB", "xx_YY"}, c.first, c.second);
        choice.Update(c.checked);
        EXPECT_EQ(std::make_pair(wxString(c.newFirst), wxString(c.newSecond)),
                  choice.GetLanguages())
            << c.first << "/" << c.second;
    }
}

TEST(LanguageChoiceTest, FindsEachDictionaryOnce)
{
    const wxString folder = wxFileName::CreateTempFileName("dicts");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/a", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/b"));
    for (const char* file : {"/a/de_DE.dic", "/a/de_DE.aff", "/a/ru_RU.dic", "/b/ru_RU.dic",
                             "/b/en_GB.dic", "/b/notes.txt"}) {
        wxFFile(folder + file, "wb").Write(wxString("x"));
    }
    EXPECT_EQ((std::vector<wxString>{"de_DE", "en_GB", "ru_RU"}),
              FindDictionaryCodes({folder + "/a/", folder + "/b/", folder + "/missing/", ""}));
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

} // namespace
} // namespace varek
