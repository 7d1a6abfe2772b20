// Tests of the work folders: the first run, source types, defaults and what is deployed.
#include "core/work_folders.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/program_settings.h"
#include "core/registers_folder_filler.h"
#include "core/service_slot.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "tests/platform/temp_home.h"

namespace fs = std::filesystem;
using varek::SettingsStore;
using varek::WorkFolders;

namespace {

// Raw stored values are read back here, in the same place where varek::SaveFolderValue puts them,
// so a test can tell what is stored from what WorkFolders makes of it.
const wxString kKey = "Software\\Vareksoft\\Varekdocs\\Settings";

// Creates the parent folders as needed and replaces the content of a file already there, so tests
// also use it to change a deployed file.
void Touch(const fs::path& path, const std::string& text = "x")
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// proves that the file exists.
std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the registers library fills a registers folder with is its own (tested there); here the
// folder is filled with a register library alone, and the requests are kept.
struct RecordingRegistersFiller : varek::RegistersFolderFiller {
    // The unnamed list is left as it came, so this filler adds nothing to it. The library file is
    // needed because the first-run test looks it up again through FindFirstLibraryFile.
    void Fill(const wxString& masterFolder, const wxString& folder,
              std::vector<wxString>&) const override
    {
        asked.emplace_back(masterFolder, folder);
        // The file name is appended directly, which works because the folder is handed over with
        // its closing slash.
        Touch(fs::path((folder + "archives.ltr").utf8_string()), "library");
    }
    // Mutable because Fill is const and still has to note its arguments.
    mutable std::vector<std::pair<wxString, wxString>> asked;
};

// A fresh user and a small master copy of the data files.
class WorkFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = home.Root() / "master";
        for (const char* file :
             {"data/tables.mdb", "data/serv.mdb", "data/custom.dic", "data/Form.dsc",
              "data/sub/inner.dsc", "archives/archives.mdb", "archives/ARCHIVES.LTR",
              "archives/Contracts.kvr", "archives/notes.txt", "templates/Example Library.ltr",
              "templates/Sales/Offer.kvr", "snippets/Cities.lst", "snippets/readme.txt",
              "images/logo.png", "images/flags/ru.png", "dict/ru_RU.dic", "private/tmplpr.htm"}) {
            // A master file's content is its own relative path. The set holds files that must be
            // deployed and some that must not, such as data/sub/inner.dsc and snippets/readme.txt.
            Touch(master / file, file);
        }
        // This has to come before Init, which copies from the master folder. The override is
        // static and so is not tied to one WorkFolders object.
        WorkFolders::SetProgramFolderOverride(home.Text(master));
    }
    // Without this reset the static override would carry this test's folder into whatever runs
    // next in the process.
    void TearDown() override { WorkFolders::SetProgramFolderOverride(wxString()); }

    wxString Setting(const wxString& name)
    {
        wxString value;
        // The marker keeps a value that was not stored apart from one stored as an empty text.
        return SettingsStore::Get().ReadString(kKey, name, value) ? value : wxString("<missing>");
    }

    varek::testing::TempHome home;
    fs::path master;
    varek::RecordingMessageSink messages;
    RecordingRegistersFiller registersFiller;
    // Declared after registersFiller on purpose: it is built with that object's address, and
    // members are destroyed in reverse order, so it goes first.
    varek::ScopedService<varek::RegistersFolderFiller> installedFiller{&registersFiller};
};

TEST_F(WorkFoldersTest, FirstRunWritesTheDefaultsAndDeploysEveryFolder)
{
    WorkFolders folders;
    folders.Init();
    const wxString docs = home.Text(home.Home() / "Documents" / "Varekdocs") + "/";
    const wxString data = home.Text(home.Root() / "data" / "vareksoft" / "varekdocs") + "/";
    // The set is held by reference, so the loop looks at the members of folders itself, which must
    // outlive the table.
    struct Case {
        const WorkFolders::FolderSet& set;
        const char* value;
        wxString expected;
    } cases[] = {
        {folders.workspace, "folder_local_workspace", docs},
        {folders.templates, "folder_local_templates", docs + "Templates/"},
        {folders.databases, "folder_local_db", docs + "Databases/"},
        {folders.registers, "folder_local_reestr", docs + "Registers/"},
        {folders.snippets, "folder_local_fragments", docs + "Snippets/"},
        {folders.pictures, "folder_local_pictures", docs + "Pictures/"},
    };
    // Without a network source the current folder equals the local one. The loop also checks that
    // the default was stored and the folder made, not merely worked out.
    for (const Case& c : cases) {
        EXPECT_EQ(c.set.current, c.expected) << c.value;
        EXPECT_EQ(c.set.local, c.expected) << c.value;
        EXPECT_EQ(c.set.network, "") << c.value;
        EXPECT_EQ(Setting(c.value), c.expected) << c.value;
        EXPECT_TRUE(fs::is_directory(fs::path(c.expected.utf8_string()))) << c.value;
    }
    // The first run leaves these unset, and a missing source type then counts as Local.
    for (const char* network : {"folder_network_workspace", "folder_network_db",
                                "name_network_library", "type_of_source"}) {
        EXPECT_EQ(Setting(network), "<missing>") << network;
    }
    EXPECT_EQ(Setting("name_local_library"), "Example Library");
    EXPECT_EQ(folders.sourceType, DataSourceType::Local);
    EXPECT_EQ(folders.userDataRoot, data);
    EXPECT_EQ(folders.tempFolder, data + "temp/");
    EXPECT_EQ(folders.dictionaryFolder, data + "dict/");
    EXPECT_EQ(folders.privateDataFolder, data + "data/");
    // This is the user's own Pictures folder, not the Pictures folder inside the workspace that
    // the pictures set points to.
    EXPECT_EQ(folders.pictureLibraryFolder, home.Text(home.Home() / "Pictures") + "/");
    EXPECT_EQ(folders.GetServDbPath(), docs + "Databases/serv.mdb");
    EXPECT_EQ(folders.registers.current, docs + "Registers/");
    EXPECT_EQ(folders.GetListPath("Cities"), docs + "Snippets/Cities.lst");

    const fs::path work = home.Home() / "Documents" / "Varekdocs";
    const fs::path user = home.Root() / "data" / "vareksoft" / "varekdocs";
    // Templates and pictures are copied with their subfolders, as Sales/Offer.kvr and flags/ru.png
    // show. The temp folder is made although the master has none.
    for (const fs::path& present :
         {work / "Databases/tables.mdb", work / "Databases/serv.mdb", work / "Databases/Form.dsc",
          work / "Databases/custom.dic", work / "Templates/Example Library.ltr", work / "Templates/Sales/Offer.kvr",
          work / "Snippets/Cities.lst", work / "Pictures/flags/ru.png", user / "dict/ru_RU.dic",
          user / "data/tmplpr.htm", user / "temp"}) {
        EXPECT_TRUE(fs::exists(present)) << present;
    }
    // The databases folder takes the files of the master's data folder but not its subfolder, and
    // of the two snippet files just the list is copied.
    for (const fs::path& absent : {work / "Databases/sub", work / "Snippets/readme.txt"}) {
        EXPECT_FALSE(fs::exists(absent)) << absent;
    }
    // The registers folder is filled from the master's registers folder, once.
    ASSERT_EQ(registersFiller.asked.size(), 1u);
    // The master's folder is passed with a closing slash too, and it is archives there while the
    // user's is called Registers.
    EXPECT_EQ(registersFiller.asked[0].first, home.Text(master) + "/archives/");
    EXPECT_EQ(registersFiller.asked[0].second, docs + "Registers/");
    EXPECT_EQ(folders.FindFirstLibraryFile(), docs + "Registers/archives.ltr");
    EXPECT_EQ(folders.GetLibraryFolder(""), docs + "Templates/");
    EXPECT_EQ(folders.GetDictionaryPath("ru_RU"), data + "dict/ru_RU.dic");
    // The master copy held ru_RU alone, so the dictionary above resolves to the user's folder and
    // en_US to the system's Hunspell folder.
    EXPECT_EQ(folders.GetAffixPath("en_US"), "/usr/share/hunspell/en_US.aff");
    EXPECT_TRUE(messages.messages.empty());

    // A second start copies nothing: a deleted data file stays deleted, a changed one changed.
    fs::remove(work / "Databases/serv.mdb");
    // Two probes are needed: the deleted file shows that nothing is brought back, the changed one
    // that nothing is overwritten.
    Touch(work / "Databases/tables.mdb", "mine");
    WorkFolders again;
    again.Init();
    EXPECT_FALSE(fs::exists(work / "Databases/serv.mdb"));
    EXPECT_EQ(Read(work / "Databases/tables.mdb"), "mine");
}

// A first start that cannot put every data file in place (here a file stands where the
// registers folder goes; a full disk or a file-size limit alike) tells the user what is
// missing, once, and goes on.
TEST_F(WorkFoldersTest, AFirstStartTellsWhatItCouldNotPutInPlace)
{
    // With a plain file under this name, the folder of the same name cannot be created. It has to
    // be in place before the first Init.
    Touch(home.Home() / "Documents" / "Varekdocs" / "Registers");
    WorkFolders folders;
    folders.Init();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].StartsWith("Data files could not be put in place:"));
    EXPECT_TRUE(messages.messages[0].Contains("Varekdocs/Registers/")) << messages.messages[0];
    // One folder that fails does not stop the deployment of the others.
    EXPECT_TRUE(fs::exists(home.Home() / "Documents" / "Varekdocs" / "Templates"));
    // The next start finds the folder settings made and says nothing more.
    WorkFolders again;
    again.Init();
    // Both starts report to the same sink, so a count still at one means that the second was
    // silent.
    EXPECT_EQ(messages.messages.size(), 1u);
}

// Network is chosen when the stored word is exactly "network", in lower case, and a network
// workspace is set as well; the other three rows each break one of these conditions.
TEST_F(WorkFoldersTest, SourceTypeNeedsTheExactWordAndANetworkWorkspace)
{
    struct Case {
        const char* type;
        const char* networkWorkspace;
        DataSourceType expected;
    } cases[] = {{"network", "/srv/share/", DataSourceType::Network},
                 {"Network", "/srv/share/", DataSourceType::Local},
                 {"network", "", DataSourceType::Local},
                 {"local", "/srv/share/", DataSourceType::Local}};
    for (const Case& c : cases) {
        // All three values are written again in each round because the rounds share one home;
        // otherwise a row would inherit the settings of the row before.
        ASSERT_TRUE(varek::SaveFolderValue("type_of_source", c.type));
        ASSERT_TRUE(varek::SaveFolderValue("folder_network_workspace", c.networkWorkspace));
        ASSERT_TRUE(varek::SaveFolderValue("folder_network_db", "/srv/share/db"));
        WorkFolders folders;
        folders.Init();
        EXPECT_EQ(folders.sourceType, c.expected) << c.type << " " << c.networkWorkspace;
        // The database folder is stored without a closing slash and comes out with one. In a local
        // round the network folder is ignored even though it is set.
        EXPECT_EQ(folders.databases.current, c.expected == DataSourceType::Network
                                                 ? wxString("/srv/share/db/")
                                                 : folders.databases.local);
    }
}

TEST_F(WorkFoldersTest, FolderDefaultsComeFromTheDocumentsFolderNotAMovedWorkspace)
{
    // Stored before the first Init, so the run finds the workspace already moved. The templates
    // default must still be built from Documents and not from this folder.
    const wxString moved = home.Text(home.Root() / "elsewhere") + "/";
    ASSERT_TRUE(varek::SaveFolderValue("folder_local_workspace", moved));
    WorkFolders folders;
    folders.Init();
    EXPECT_EQ(folders.workspace.current, moved);
    EXPECT_EQ(folders.templates.current,
              home.Text(home.Home() / "Documents" / "Varekdocs" / "Templates") + "/");
}

TEST_F(WorkFoldersTest, FolderSettingsThatClimbOutOrPointNowhereAreRefused)
{
    // The first three values are refused: one climbs with "..", one is relative and one starts
    // with a drive letter. They account for the three messages; the backslashes of the snippets
    // folder are converted without one.
    ASSERT_TRUE(varek::SaveFolderValue("folder_local_db", "/home/x/../../etc/"));
    ASSERT_TRUE(varek::SaveFolderValue("folder_local_reestr", "Registers"));
    ASSERT_TRUE(varek::SaveFolderValue("folder_network_workspace", "C:\\Shared\\Varekdocs\\"));
    ASSERT_TRUE(varek::SaveFolderValue("type_of_source", "network"));
    ASSERT_TRUE(varek::SaveFolderValue("folder_local_fragments", "\\srv\\snippets"));
    WorkFolders folders;
    folders.Init();
    EXPECT_EQ(folders.databases.current, folders.databases.defaultFolder);
    EXPECT_EQ(folders.registers.current, folders.registers.defaultFolder);
    EXPECT_EQ(folders.workspace.network, "");
    // The refused network workspace counts as empty, so the source falls back to Local although
    // the stored word is "network".
    EXPECT_EQ(folders.sourceType, DataSourceType::Local);
    EXPECT_EQ(folders.snippets.current, "/srv/snippets/"); // separators of old settings mended
    EXPECT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(Setting("folder_local_db"), "/home/x/../../etc/"); // kept for the user to correct
}

TEST_F(WorkFoldersTest, LibraryMapFollowsTheListingAndFallsBackToTheFirstLibrary)
{
    WorkFolders folders;
    folders.Init();
    const fs::path templates = home.Home() / "Documents/Varekdocs/Templates";
    // Two libraries share the name Contracts, and the one in B replaces the one in A. The
    // extension is matched in lower case, so Upper.LTR is not listed; Contracts and the deployed
    // Example Library make the count of two.
    Touch(templates / "A/Contracts.ltr");
    Touch(templates / "B/Contracts.ltr");
    Touch(templates / "B/Upper.LTR");
    folders.ScanLibraries("");
    EXPECT_EQ(folders.GetLibraryFolder("Contracts"), home.Text(templates / "B") + "/");
    EXPECT_FALSE(folders.HasLibrary("Upper"));
    EXPECT_EQ(folders.GetLibraryCount(), 2u);

    // The first library is the head of the lowest bucket: h = h * 33 + c modulo 257.
    folders.SetLibrary("b", "/b/"); // 98
    // Added after b, so a cannot lead by order of insertion. By the same formula Contracts falls
    // in bucket 111 and Example Library in 119, both above 97.
    folders.SetLibrary("a", "/a/"); // 97
    // The euro sign tells code points from bytes: as code point 8364 it falls in bucket 140, while
    // its three UTF-8 bytes would give 1 and put it ahead of a.
    folders.SetLibrary("\xe2\x82\xac", "/x/");
    EXPECT_EQ(folders.GetLibraries().front().first, "a");
    // An unknown name falls back to the first library and also makes that one current, as the next
    // checks show. The library file path is then built from the fallback's name, not from the one
    // asked for.
    EXPECT_EQ(folders.GetLibraryFolder("No Such Library"), "/a/");
    EXPECT_EQ(folders.currentLibraryName, "a");
    EXPECT_EQ(folders.GetLibraryFilePath("Missing"), "/a/a.ltr");

    // Without Init and without a library there is nothing to fall back to, and the result is
    // empty.
    WorkFolders empty;
    EXPECT_EQ(empty.GetLibraryFolder("x"), "");
}

TEST_F(WorkFoldersTest, TemplatePathsFromLibraryFolderTexts)
{
    WorkFolders folders;
    folders.Init();
    const wxString library = folders.templates.current;
    const wxString registers = folders.registers.current;
    // Outer blanks and repeated slashes are dropped, and backslashes count as separators. A single
    // leading backslash still means a place inside the library, unlike a leading slash:
    // "\Sales\Old\" ends up under the templates folder. An empty text gives the folder that goes
    // with the kind.
    struct Case {
        const char* folderText;
        TemplateFileKind kind;
        wxString expected;
    } cases[] = {
        {"  /srv/templates//  ", TemplateFileKind::Template, "/srv/templates/Offer.kvr"},
        {"Sales\\", TemplateFileKind::Template, library + "Sales/Offer.kvr"},
        {"\\Sales\\Old\\", TemplateFileKind::Template, library + "Sales/Old/Offer.kvr"},
        {"", TemplateFileKind::RegisterTemplate, registers + "Offer.kvr"},
        {"", TemplateFileKind::Template, library + "Offer.kvr"},
        {"..\\..\\etc", TemplateFileKind::Template, ""},
        {"Sales/../../x", TemplateFileKind::Template, ""},
        {"C:\\Templates", TemplateFileKind::Template, ""},
        {"\\\\server\\share", TemplateFileKind::Template, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folders.GetTemplateFilePath("Offer", c.folderText, c.kind), c.expected)
            << c.folderText;
    }
    // One message for each of the four refused folder texts: two that climb out, one with a drive
    // letter and one with a server name.
    EXPECT_EQ(messages.messages.size(), 4u);
    // The template name is checked as well as the folder text, so climbing through the name gives
    // an empty path too.
    EXPECT_EQ(folders.GetTemplateFilePath("../Offer", "", TemplateFileKind::Template), "");
}

// A register's name comes from its templates: a name that is a path never leaves the
// registers folder.
TEST_F(WorkFoldersTest, RegisterTemplatePathsStayInTheRegistersFolder)
{
    WorkFolders folders;
    folders.Init();
    const wxString registers = folders.registers.current;
    // A blank inside a name is fine. Separators of both kinds are refused even where the path
    // would stay inside, as with a/b, because a register name stands for a single file; the empty
    // name and the two dot names are refused as well.
    const struct {
        const char* name;
        wxString expected;
    } cases[] = {
        {"Contracts", registers + "Contracts.kvr"},
        {"Leases 2026", registers + "Leases 2026.kvr"},
        {"../../x", ""},
        {"..", ""},
        {".", ""},
        {"a/b", ""},
        {"a\\b", ""},
        {"/etc/passwd", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folders.GetRegisterTemplatePath(c.name), c.expected) << c.name;
    }
}

TEST_F(WorkFoldersTest, PicturesAreLookedForInThePicturesFolderThenBesideTheTemplate)
{
    WorkFolders folders;
    folders.Init();
    const fs::path templateFolder = home.Root() / "tpl";
    // This picture exists just beside the template and logo.png just in the pictures folder, so
    // each lookup can succeed in one place.
    Touch(templateFolder / "beside.png");
    const wxString document = home.Text(templateFolder / "Offer.kvr");
    EXPECT_EQ(folders.ResolvePicturePath("\\logo.png", document),
              folders.pictures.current + "logo.png");
    EXPECT_EQ(folders.ResolvePicturePath("\\beside.png", document),
              home.Text(templateFolder / "beside.png"));
    // A picture found in neither place still gets a path, in the user's picture library, so a
    // non-empty result does not mean that the file exists.
    EXPECT_EQ(folders.ResolvePicturePath("\\nowhere.png", document),
              folders.pictureLibraryFolder + "nowhere.png");
    // An absolute path comes back unchanged, without the file having to exist.
    EXPECT_EQ(folders.ResolvePicturePath("/abs/p.png", document), "/abs/p.png");
    EXPECT_EQ(folders.ResolvePicturePath("", document), "");
}

TEST_F(WorkFoldersTest, RestoreDefaultsBringsBackMissingFilesAndResetsTheFolders)
{
    WorkFolders folders;
    folders.Init();
    const fs::path work = home.Home() / "Documents/Varekdocs";
    // One file is removed and another altered, because restoring treats them differently: the
    // first comes back, the second keeps its content.
    fs::remove(work / "Databases/custom.dic");
    Touch(work / "Databases/serv.mdb", "damaged");
    ASSERT_TRUE(varek::SaveFolderValue("folder_network_workspace", "/srv/share/"));
    ASSERT_TRUE(varek::SaveFolderValue("type_of_source", "network"));
    ASSERT_TRUE(varek::SaveFolderValue("folder_local_db", "/somewhere/else/"));

    EXPECT_TRUE(folders.RestoreDefaults());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "Data files have been restored.");
    EXPECT_TRUE(fs::exists(work / "Databases/custom.dic"));
    // Restoring fills the registers folder again, then looks once more for what is missing.
    EXPECT_EQ(registersFiller.asked.size(), 3u);
    EXPECT_EQ(Read(work / "Databases/serv.mdb"), "damaged"); // an existing file is never replaced
    // Restoring removes the network workspace but leaves the source type stored. The source is
    // Local all the same, since "network" needs a workspace to go with it.
    EXPECT_EQ(Setting("folder_network_workspace"), "<missing>");
    EXPECT_EQ(Setting("type_of_source"), "network");
    EXPECT_EQ(folders.sourceType, DataSourceType::Local);
    EXPECT_EQ(folders.databases.current, folders.databases.defaultFolder);
}

TEST_F(WorkFoldersTest, RestoreReportsTheFilesItCouldNotBringBack)
{
    WorkFolders folders;
    folders.Init();
    fs::remove(home.Home() / "Documents/Varekdocs/Databases/serv.mdb");
    // With the master's copy gone as well there is nothing to restore from, so the call returns
    // false and the message names the file.
    fs::remove(master / "data/serv.mdb");
    EXPECT_FALSE(folders.RestoreDefaults());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].StartsWith("Data files could not be restored:"));
    EXPECT_NE(messages.messages[0].Find("Databases/serv.mdb"), wxNOT_FOUND);
}

TEST_F(WorkFoldersTest, RecoveryCopyReplacesTheDocumentOnlyWhenItExists)
{
    WorkFolders folders;
    folders.Init();
    const fs::path document = home.Root() / "docs" / "Offer.kvr";
    Touch(document, "saved");
    // No recovery copy exists yet, so this call must leave the document as it was saved.
    folders.RestoreFromTempCopy(home.Text(document));
    EXPECT_EQ(Read(document), "saved");
    const wxString copy = folders.GetRecoveryCopyPath(home.Text(document));
    EXPECT_TRUE(copy.StartsWith(folders.tempFolder));
    // The whole document path is folded into one file name, so the copy lies directly in the temp
    // folder and needs no subfolders.
    EXPECT_EQ(copy.Mid(folders.tempFolder.length()).Find('/'), wxNOT_FOUND);
    // Written after the document, so the copy is not the older of the two and may replace it.
    Touch(fs::path(copy.utf8_string()), "recovered");
    folders.RestoreFromTempCopy(home.Text(document));
    EXPECT_EQ(Read(document), "recovered");

    // A copy older than the file is dropped, never restored over a later save.
    Touch(fs::path(copy.utf8_string()), "stale");
    // The time is set relative to the document's own, an hour earlier, so the outcome does not
    // depend on how fast the test runs.
    fs::last_write_time(fs::path(copy.utf8_string()),
                        fs::last_write_time(document) - std::chrono::hours(1));
    folders.RestoreFromTempCopy(home.Text(document));
    EXPECT_EQ(Read(document), "recovered");
    EXPECT_FALSE(fs::exists(fs::path(copy.utf8_string())));
}

TEST_F(WorkFoldersTest, RecoveryCopyNamesNeverCollide)
{
    WorkFolders folders;
    folders.Init();
    // Separators become "~" and the drive colon "$", so a "~" already in the path has to be
    // written as %7E. Otherwise /a/b~c.kvr and /a/b/c.kvr would share one copy.
    struct Case {
        const char* path;
        const char* copyName;
    } cases[] = {
        {"C:\\Work\\Lease.kvr", "C$~Work~Lease.kvr"},
        {"\\\\srv\\t\\a.kvr", "~~srv~t~a.kvr"},
        {"/a/b~c.kvr", "~a~b%7Ec.kvr"},
        {"/a/b/c.kvr", "~a~b~c.kvr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folders.GetRecoveryCopyPath(c.path), folders.tempFolder + c.copyName) << c.path;
    }
    // A long path (Cyrillic letters take two bytes) gets a name that fits a file name with
    // room for the save's temporary beside it, ends with the document's name, and differs
    // from that of a path that differs only near its start.
    const wxString folder = wxString::FromUTF8("/home/пользователь/") +
                            wxString(wxUniChar(0x0414), 60) + "/" + wxString(wxUniChar(0x0416), 60);
    // Together with the folder this makes 159 characters but 304 bytes in UTF-8. A limit counted
    // in characters would let it pass, although common file systems allow 255 bytes for a name.
    const wxString document = wxString::FromUTF8("/Договор аренды.kvr");
    const wxString first = folders.GetRecoveryCopyPath(folder + document);
    wxString other = folder;
    // Index 7 is the second letter of the user's folder, far from the end that the shortened name
    // keeps. The two names can differ only if the part cut away still has a say in them.
    other[7] = 'X';
    const wxString second = folders.GetRecoveryCopyPath(other + document);
    for (const wxString& copy : {first, second}) {
        const wxString name = copy.Mid(folders.tempFolder.length());
        // A limit of 200 bytes leaves 55 of the usual 255 for what a save adds to the name.
        EXPECT_LE(name.utf8_string().size(), 200u);
        EXPECT_TRUE(name.EndsWith(wxString::FromUTF8("~Договор аренды.kvr"))) << name;
        EXPECT_EQ(name.Find('/'), wxNOT_FOUND);
    }
    EXPECT_NE(first, second);
}

} // namespace
