// Tests of the spelling engine: the library, words, suggestions and character sets.
#include "spelling/spell_engine.h"

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "core/work_folders.h"
#include "tests/support/time_bound.h"

namespace varek {
namespace {

// The library is bound by this name at run time, so these tests need it and the en_US and ru_RU
// dictionaries installed.
const char* const kLibrary = "libhunspell-1.7.so.0";

// The number and order of suggestions depend on the installed dictionary, so the tests ask only
// whether an expected word is among them.
bool Contains(const std::vector<wxString>& list, const wxString& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(SpellLibraryTest, BindsTheInstalledLibraryAndRefusesOthers)
{
    const auto library = BindSpellLibrary(kLibrary);
    ASSERT_TRUE(library);
    EXPECT_TRUE(library->addWithAffix);
    EXPECT_EQ(library, BindSpellLibrary(kLibrary)); // bound once
    // A path with a folder is taken as it stands: the known file name at its end does not lead to
    // the installed library.
    EXPECT_FALSE(BindSpellLibrary("/nonexistent/libhunspell-1.7.so.0"));
    // A real library without the Hunspell exports.
    EXPECT_FALSE(BindSpellLibrary("libz.so.1"));
    EXPECT_FALSE(BindSpellLibrary(""));
}

TEST(SpellEngineTest, EnglishAndRussianWordsAndSuggestions)
{
    const SpellEngineSet set = CreateSpellEngines("en_US", "ru_RU", kLibrary);
    // First() and Second() are null for a slot that did not load, so both flags must hold before
    // the results are dereferenced below.
    ASSERT_TRUE(set.firstLoaded);
    ASSERT_TRUE(set.secondLoaded);
    ASSERT_EQ(2u, set.engines.size());
    const SpellEngine& english = *set.First();
    const SpellEngine& russian = *set.Second();
    EXPECT_TRUE(english.Spell("mother"));
    EXPECT_FALSE(english.Spell("mothr"));
    EXPECT_TRUE(Contains(english.Suggest("mothr"), "mother"));
    EXPECT_TRUE(russian.Spell(L"договор"));
    EXPECT_FALSE(russian.Spell(L"дагавор"));
    EXPECT_TRUE(Contains(russian.Suggest(L"догавор"), L"договор"));
    // Each dictionary knows only its own language.
    EXPECT_FALSE(english.Spell(L"договор"));
    EXPECT_FALSE(russian.Spell("mother"));
}

// The set keeps only the engines that loaded, so a slot's number is not its index in engines. With
// "" and "ru_RU" there is one engine, at index 0, yet it belongs to the second slot.
TEST(SpellEngineTest, SlotsAreIndependent)
{
    struct Case {
        const char* first;
        const char* second;
        bool firstLoaded;
        bool secondLoaded;
        // Equals the number of slots loaded, from 0 to 2.
        size_t engines;
    };
    const Case cases[] = {
        {"", "", false, false, 0},          {"", "ru_RU", false, true, 1},
        {"xx_YY", "ru_RU", false, true, 1}, // no such dictionary: its slot stays empty
        {"en_US", "", true, false, 1},      {"en_US", "xx_YY", true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.first) + "/" + c.second);
        const SpellEngineSet set = CreateSpellEngines(c.first, c.second, kLibrary);
        EXPECT_EQ(c.firstLoaded, set.firstLoaded);
        EXPECT_EQ(c.secondLoaded, set.secondLoaded);
        EXPECT_EQ(c.engines, set.engines.size());
    }
    // The only engine of the second slot is the first entry, and it is the Russian one.
    const SpellEngineSet secondOnly = CreateSpellEngines("", "ru_RU", kLibrary);
    ASSERT_NE(nullptr, secondOnly.Second());
    // Reading engines[1] for the second language would run past the end here; Second() has to
    // allow for the empty first slot.
    EXPECT_EQ(secondOnly.engines.front().get(), secondOnly.Second());
    EXPECT_TRUE(secondOnly.Second()->Spell(L"договор"));
    EXPECT_EQ(nullptr, secondOnly.First());
}

TEST(SpellEngineTest, NoLibraryMeansNoEngines)
{
    // Both dictionaries are named, but without the library neither slot loads. The result is an
    // empty set.
    const SpellEngineSet set = CreateSpellEngines("en_US", "ru_RU", "/nonexistent/lib.so");
    EXPECT_TRUE(set.engines.empty());
    EXPECT_FALSE(set.firstLoaded);
    EXPECT_FALSE(set.secondLoaded);
}

// One usable engine is enough for no message, whichever slot it is in. Otherwise the message names
// what stands in the way: the library, the dictionary or the lack of a choice.
TEST(SpellEngineTest, MissingEngineIsNamed)
{
    struct Case {
        const char* first;
        const char* second;
        const char* library;
        const char* message; // part of the message; null: nothing is missing
    };
    const Case cases[] = {
        {"en_US", "ru_RU", kLibrary, nullptr},
        {"xx_YY", "ru_RU", kLibrary, nullptr}, // the second language alone can check
        {"en_US", "xx_YY", kLibrary, nullptr},
        {"en_US", "", "/nonexistent/libspell.so", "\"/nonexistent/libspell.so\" cannot be loaded"},
        {"xx_YY", "", kLibrary, "The xx_YY dictionary is missing"},
        {"xx_YY", "zz_ZZ", kLibrary, "xx_YY.dic"},
        {"", "", kLibrary, "No spelling dictionary is chosen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.first) + "/" + c.second + " " + c.library);
        const std::optional<wxString> missing =
            DescribeMissingSpellEngine(c.first, c.second, c.library);
        if (c.message == nullptr) {
            // The streamed text is evaluated only when the check fails, and then missing holds a
            // value, so the dereference is valid.
            EXPECT_FALSE(missing.has_value()) << *missing;
        } else {
            // Leaves the test before the next line could dereference an empty optional.
            ASSERT_TRUE(missing.has_value());
            EXPECT_TRUE(missing->Contains(c.message)) << *missing;
        }
    }
}

// A dictionary in an 8-bit encoding: words go in and suggestions come out through it.
TEST(SpellEngineTest, WordsAreConvertedToTheDictionaryEncoding)
{
    const wxString folder = wxFileName::CreateTempFileName("spelldict");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString affix = folder + "/xx_KO.aff";
    const wxString dictionary = folder + "/xx_KO.dic";
    {
        // Both files are closed at the end of this block, so their contents are on disk before the
        // library opens them by path.
        wxFFile aff(affix, "wb");
        // SET names the encoding of both files, and TRY lists the letters Hunspell tries when it
        // looks for suggestions. With "о" and "а" it can turn "догавор" into "договор".
        aff.Write(wxString("SET KOI8-R\nTRY "));
        // The converter writes one KOI8-R byte for each letter, as the SET line promises.
        aff.Write(wxString(L"оа"), wxCSConv("KOI8-R"));
        aff.Write(wxString("\n"));
        wxFFile dic(dictionary, "wb");
        // A .dic file begins with the number of its words.
        dic.Write(wxString("1\n"));
        dic.Write(wxString(L"договор\n"), wxCSConv("KOI8-R"));
    }
    const auto engine = SpellEngine::Create(BindSpellLibrary(kLibrary), affix, dictionary);
    ASSERT_TRUE(engine);
    EXPECT_EQ("KOI8-R", engine->GetEncoding());
    EXPECT_TRUE(engine->Spell(L"договор"));
    EXPECT_FALSE(engine->Spell(L"дагавор"));
    EXPECT_FALSE(engine->Spell(L"日本")); // not in the encoding at all
    // The dictionary holds a single word, so here the whole list can be compared.
    EXPECT_EQ(std::vector<wxString>{L"договор"}, engine->Suggest(L"догавор"));
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

TEST(SpellEngineTest, MissingDictionaryFilesGiveNoEngine)
{
    // One missing file of the pair is enough to refuse the engine.
    EXPECT_FALSE(SpellEngine::Create(BindSpellLibrary(kLibrary), "/nonexistent/a.aff",
                                     "/usr/share/hunspell/en_US.dic"));
}

// The library opens the files by path itself: a pipe would block it in the kernel's open, a
// device would be read without end and a huge file read whole, so none reaches it. The watchdog
// fails the run on a hang.
TEST(SpellEngineTest, DictionaryFilesThatAreNoRegularFilesOrTooLargeGiveNoEngine)
{
    const wxString folder = wxFileName::CreateTempFileName("spellfifo");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString fifo = folder + "/xx_XX.dic";
    // Opening a pipe for reading waits for a writer, and this one has none, so a plain open would
    // never return.
    ASSERT_EQ(0, mkfifo(fifo.utf8_string().c_str(), 0600));
    const wxString zero = folder + "/yy_YY.aff";
    // The link gives the device a dictionary's file name; reading it never reaches an end.
    ASSERT_EQ(0, symlink("/dev/zero", zero.utf8_string().c_str()));
    const wxString huge = folder + "/zz_ZZ.dic"; // sparse: takes no disk space
    // truncate does not create a file, so the left side of the comma first makes an empty one. It
    // is then stretched to 65 MiB, that is 68157440 bytes.
    ASSERT_EQ(0, truncate((wxFFile(huge, "wb"), huge.utf8_string().c_str()), 65ll << 20));
    const wxString affix = "/usr/share/hunspell/en_US.aff";
    const wxString dictionary = "/usr/share/hunspell/en_US.dic";
    {
        const testing::TimeBound bound(std::chrono::seconds(20));
        const auto library = BindSpellLibrary(kLibrary);
        EXPECT_FALSE(SpellEngine::Create(library, affix, fifo));
        EXPECT_FALSE(SpellEngine::Create(library, zero, dictionary));
        // A folder in place of the affix file is refused as well.
        EXPECT_FALSE(SpellEngine::Create(library, folder, dictionary));
        EXPECT_FALSE(SpellEngine::Create(library, affix, huge));
        // The same library and installed files succeed together, so the refusals above come from
        // the bad file in each pair.
        EXPECT_TRUE(SpellEngine::Create(library, affix, dictionary));
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

// A code that is not in the table is its own display name and gets 65001. The lookup minds case,
// so "en_gb" is unknown although "en_GB" is listed. The code page alone does not tell a listed
// code from an unlisted one, since "ru_RU" has 65001 too.
TEST(LanguageTableTest, NamesAndCodePages)
{
    struct Case {
        const char* code;
        const char* name;
        int codePage;
    };
    const Case cases[] = {
        {"ru_RU", "Russian (Russia)", 65001},
        {"en_GB", "English (Great Britain)", 65001},
        {"en_US", "English (USA)", 28591},
        {"pt_BR", "Portuguese (Brazil)", 28591},
        {"tt_RU", "tt_RU", 65001},
        {"en_gb", "en_gb", 65001},
        {"", "", 65001},
        {"xx_YY", "xx_YY", 65001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, GetLanguageDisplayName(c.code)) << c.code;
        EXPECT_EQ(c.codePage, GetLanguageCodePage(c.code)) << c.code;
    }
}

TEST(ConverterTest, RoundTripsLongAndCyrillicText)
{
    const wxString longWord(L'ж', 3000);
    // This letter takes two bytes in UTF-8, so 3000 of them give 6000. A conversion through a
    // shorter fixed buffer would show here.
    EXPECT_EQ(6000u, WideToUtf8(longWord).size());
    EXPECT_EQ(longWord, Utf8ToWide(WideToUtf8(longWord)));
    // Fixed bytes catch what a round trip cannot: two conversions that are wrong in matching ways.
    EXPECT_EQ(wxString(L"договор"),
              Utf8ToWide("\xd0\xb4\xd0\xbe\xd0\xb3\xd0\xbe\xd0\xb2\xd0\xbe\xd1\x80"));
}

} // namespace
} // namespace varek
