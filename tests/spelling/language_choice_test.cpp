#include "spelling/language_choice.h"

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
