// Tests of the settings file: its place, round trips, names and hostile files.
#include "platform/settings_store.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "tests/platform/temp_home.h"
#include "tests/support/limited_process.h"

using varek::SettingsStore;

namespace {

const wxString kKey = "SOFTWARE\\Vareksoft\\Varekdocs\\Settings";

TEST(SettingsStoreTest, TheUserFileLivesInTheXdgConfigFolder)
{
    varek::testing::TempHome home;
    EXPECT_EQ(SettingsStore::DefaultFilePath(),
              home.Text(home.Root() / "config" / "varekdocs" / "settings.ini"));
    EXPECT_TRUE(SettingsStore::Get().WriteDword(kKey, "x", 5));
    EXPECT_TRUE(std::filesystem::exists(home.Root() / "config" / "varekdocs" / "settings.ini"));
}

TEST(SettingsStoreTest, ValuesRoundTripThroughTheFile)
{
    varek::testing::TempHome home;
    const wxString texts[] = {
        "",
        wxString::FromUTF8("Шаблоны договоров"),
        "C:\\Users\\me\\Documents\\Varekdocs\\",
        "  blanks around  ",
        "line one\nline two",
        "$HOME and %PATH% stay as written",
        "a=b; [group]",
        wxString('x', 2000), // longer than the old 511-character buffer, kept whole
    };
    const wxString file = home.Text(home.Root() / "s.ini");
    {
        SettingsStore store(file);
        for (size_t i = 0; i < std::size(texts); ++i) {
            ASSERT_TRUE(store.WriteString(kKey, wxString::Format("s%zu", i), texts[i]));
        }
        ASSERT_TRUE(store.WriteDword(kKey, "big", 0xFFFFFFFFu));
        ASSERT_TRUE(store.WriteDword("Software\\Other\\Recent File List", "File1", 7));
    }
    SettingsStore reread(file);
    for (size_t i = 0; i < std::size(texts); ++i) {
        wxString value;
        ASSERT_TRUE(reread.ReadString(kKey, wxString::Format("s%zu", i), value)) << i;
        EXPECT_EQ(value, texts[i]) << i;
    }
    std::uint32_t number = 0;
    ASSERT_TRUE(reread.ReadDword(kKey, "BIG", number));
    EXPECT_EQ(number, 0xFFFFFFFFu);
    // Key and value names are found without regard to letter case, as in the registry.
    ASSERT_TRUE(reread.ReadDword("software\\OTHER\\recent file list", "file1", number));
    EXPECT_EQ(number, 7u);
    EXPECT_FALSE(reread.ReadDword(kKey, "s1", number)); // not a number
    wxString text;
    EXPECT_FALSE(reread.ReadString(kKey, "missing", text));
    EXPECT_FALSE(reread.ReadString("SOFTWARE\\Missing", "s1", text));
}

TEST(SettingsStoreTest, DeletingTheLastValueKeepsTheKey)
{
    varek::testing::TempHome home;
    SettingsStore& store = SettingsStore::Get();
    EXPECT_FALSE(store.KeyExists(kKey));
    ASSERT_TRUE(store.CreateKey(kKey));
    EXPECT_TRUE(store.KeyExists("software\\vareksoft\\varekdocs\\settings"));
    ASSERT_TRUE(store.WriteString(kKey, "folder_local_db", "/x/"));
    // Rewriting under another letter case replaces the value, it does not add a second one.
    ASSERT_TRUE(store.WriteString(kKey, "FOLDER_LOCAL_DB", "/y/"));
    wxString value;
    ASSERT_TRUE(store.ReadString(kKey, "folder_local_db", value));
    EXPECT_EQ(value, "/y/");
    EXPECT_TRUE(store.DeleteValue(kKey, "Folder_Local_Db"));
    EXPECT_FALSE(store.DeleteValue(kKey, "folder_local_db"));
    EXPECT_FALSE(store.ReadString(kKey, "folder_local_db", value));
    SettingsStore reread(store.GetFilePath());
    EXPECT_TRUE(reread.KeyExists(kKey));
    EXPECT_FALSE(store.WriteString("a/b", "x", "y")); // '/' cannot be kept in a key name
}

TEST(SettingsStoreTest, AValueNameIsKeptAsWrittenOrRefused)
{
    varek::testing::TempHome home;
    struct Case {
        const char* name;
        bool kept;
    } cases[] = {
        {" leading blank", true},   {"a=b", true}, {"#hash", true}, {"[group]", true},
        {"trailing blank ", false}, {"", false},   {"a/b", false},
    };
    const wxString file = home.Text(home.Root() / "names.ini");
    {
        SettingsStore store(file);
        for (const Case& c : cases) {
            EXPECT_EQ(store.WriteString(kKey, c.name, "v"), c.kept) << c.name;
        }
    }
    // Read back by a fresh store: a refused name was never stored under another name.
    SettingsStore reread(file);
    for (const Case& c : cases) {
        wxString value;
        EXPECT_EQ(reread.ReadString(kKey, c.name, value), c.kept) << c.name;
    }
    wxString value;
    EXPECT_FALSE(reread.ReadString(kKey, "trailing blank", value));
}

// `text` `count` times over, without its last character.
std::string Levels(const std::string& text, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += text;
    }
    out.pop_back();
    return out;
}

// `headers` headers "[k<n>/k0/k0/…]", each `depth` levels deep.
std::string NestedHeaders(size_t headers, size_t depth)
{
    std::string text;
    for (size_t h = 0; h < headers; ++h) {
        text +=
            "[k" + std::to_string(h) + (depth > 1 ? "/" + Levels("k0/", depth - 1) : "") + "]\n";
    }
    return text;
}

// The bytes of a settings file of `groups` keys of `values` values each.
std::string SettingsText(size_t groups, size_t values)
{
    std::string text;
    for (size_t g = 0; g < groups; ++g) {
        text += "[SOFTWARE/Key" + std::to_string(g) + "]\n";
        for (size_t v = 0; v < values; ++v) {
            text += "value" + std::to_string(v) + "=" + std::to_string(g) + "\n";
        }
    }
    return text;
}

// The settings file at `file` (named `path` to the user) is refused for `reason`: the user is
// told, the program reads its defaults, what is written lasts while it runs, and the file
// stays as it was.
void ExpectRefusedToldAndLeft(const std::filesystem::path& file, const wxString& path,
                              const char* reason)
{
    const auto before = std::filesystem::status(file);
    std::error_code noSize; // a pipe has none
    const auto bytes = std::filesystem::file_size(file, noSize);
    varek::RecordingMessageSink messages;
    SettingsStore store(path);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains(path)) << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].Contains(reason)) << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].Contains("default settings")) << messages.messages[0];
    wxString value;
    EXPECT_FALSE(store.ReadString("SOFTWARE\\Key0", "value0", value));
    // What is written lasts while the program runs; the file stays as it was.
    EXPECT_FALSE(store.WriteString(kKey, "x", "1"));
    EXPECT_TRUE(store.ReadString(kKey, "x", value));
    EXPECT_EQ(value, "1");
    EXPECT_EQ(std::filesystem::status(file).type(), before.type());
    if (std::filesystem::is_regular_file(file)) {
        EXPECT_EQ(std::filesystem::file_size(file), bytes);
    }
}

// A file whose one key is as deep as a key may be is read, and a value is written into that
// key, but no key is made deeper.
void ExpectDeepestKeyRead(const wxString& path)
{
    varek::RecordingMessageSink messages;
    SettingsStore store(path);
    EXPECT_TRUE(messages.messages.empty());
    wxString key;
    for (size_t level = 0; level < SettingsStore::kMaxGroupDepth; ++level) {
        key += "\\k0";
    }
    wxString value;
    EXPECT_TRUE(store.ReadString(key, "value", value));
    EXPECT_EQ(value, "deep");
    EXPECT_TRUE(store.WriteString(key, "other", "1"));
    EXPECT_FALSE(store.WriteString(key + "\\k0", "other", "1"));
}

// A settings file past the bounds a real one keeps far below, or that cannot be read as one,
// is refused before it is parsed: the user is told, the program starts with its defaults, and
// the file is never written over. Within the bounds a file is read.
TEST(SettingsStoreTest, AHostileSettingsFileIsRefusedToldAndLeftAsItIs)
{
    varek::testing::TempHome home;
    const std::filesystem::path file = home.Root() / "settings.ini";
    const wxString path = home.Text(file);
    const auto put = [&file](const std::string& bytes) {
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"no UTF-8", [&] { put("[Settings]\nname=caf\xE9\n"); }, "not UTF-8"},
        {"past the last character", [&] { put("[Settings]\nname=\xF4\xA3\x94\x91\n"); },
         "not UTF-8"},
        {"too many keys", [&] { put(SettingsText(SettingsStore::kMaxGroups + 1, 0)); }, "keys"},
        // The file form makes a key of each level of a header, and ends a line at a carriage
        // return as well as at a line feed.
        {"keys made by levels", [&] { put(NestedHeaders(SettingsStore::kMaxGroups / 2 + 1, 2)); },
         "keys"},
        {"lines ended by carriage returns",
         [&] {
             std::string text;
             for (size_t g = 0; g <= SettingsStore::kMaxGroups; ++g) {
                 text += "[k" + std::to_string(g) + "]\r";
             }
             put(text);
         },
         "keys"},
        {"carriage returns past the lines",
         [&] { put("[a]" + std::string(SettingsStore::kMaxLines, '\r')); }, "lines"},
        {"one key too deep", [&] { put(NestedHeaders(1, SettingsStore::kMaxGroupDepth + 1)); },
         "levels deep"},
        {"escaped levels", [&] { put("[" + Levels("a\\/", 200) + "/a]\n"); }, "levels deep"},
        {"a NUL", [&] { put(std::string("[Settings]\nname=a\0b\n", 20)); }, "NUL"},
        // The file form stops on a key's header met twice (its letter case and its ".."
        // resolved) and on a value without a name, and takes a Unicode blank before a header.
        {"a key twice", [&] { put("[a]\nx=1\n[b]\n[A/c/..]\n"); }, "line 4 names a key"},
        {"a value without a name", [&] { put("[a]\n \\ = 1\n"); }, "without a name"},
        {"a header after a wide blank", [&] { put("\xE2\x80\x83[" + Levels("a/", 100) + "]\n"); },
         "levels deep"},
        {"too many lines", [&] { put(SettingsText(1, SettingsStore::kMaxLines)); }, "lines"},
        {"one long line", [&] { put("[a]\nx=" + std::string(3 << 20, 'y') + "\n"); },
         "larger than 1 MB"},
        {"sparse",
         [&] {
             put("[a]\n");
             std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
         },
         "larger than 1 MB"},
        {"a pipe",
         [&] {
             std::filesystem::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        ASSERT_NO_FATAL_FAILURE(ExpectRefusedToldAndLeft(file, path, c.reason));
    }
    // At the bounds: the keys under "SOFTWARE" and itself, and a key as deep as a key may be.
    put(SettingsText(SettingsStore::kMaxGroups - 1, 1));
    {
        varek::RecordingMessageSink messages;
        SettingsStore store(path);
        EXPECT_TRUE(messages.messages.empty());
        wxString value;
        EXPECT_TRUE(store.ReadString("software\\key1998", "VALUE0", value));
        EXPECT_EQ(value, "1998");
        // A key more would take the file past its bounds: it is not made.
        EXPECT_FALSE(store.WriteString("Software\\Other", "x", "1"));
        EXPECT_TRUE(store.WriteString("Software\\Key5", "x", "1"));
    }
    // A file at its bound of lines is read; a value more would take it past the bound, so the
    // value lasts while the program runs and the file is not written.
    put(SettingsText(1, SettingsStore::kMaxLines - 2));
    {
        const auto bytes = std::filesystem::file_size(file);
        varek::RecordingMessageSink messages;
        SettingsStore store(path);
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_FALSE(store.WriteString("SOFTWARE\\Key0", "one more", "1"));
        wxString value;
        EXPECT_TRUE(store.ReadString("SOFTWARE\\Key0", "one more", value));
        EXPECT_EQ(std::filesystem::file_size(file), bytes);
    }
    put(NestedHeaders(1, SettingsStore::kMaxGroupDepth) + "value=deep\n");
    ExpectDeepestKeyRead(path);
}

// A header nested far past every bound the bytes and lines keep: the program reads the file,
// refuses it, and ends normally; freeing what it read never recurses over the file's shape, and
// reading it takes neither long nor much memory (a reader that built every level's key would
// need gigabytes for it).
TEST(SettingsStoreTest, ADeeplyNestedHeaderEndsTheProgramNormally)
{
    varek::testing::TempHome home;
    const std::filesystem::path file = home.Root() / "settings.ini";
    std::ofstream(file, std::ios::binary) << "[" << Levels("a/", 150000) << "]\nx=1\n";
    ASSERT_LT(std::filesystem::file_size(file), SettingsStore::kMaxBytes);
    const varek::testing::ProcessEnd end = varek::testing::RunLimited(
        [&home, &file] {
            varek::RecordingMessageSink messages;
            SettingsStore::UseFile(home.Text(file));
            const bool kept = SettingsStore::Get().WriteString(kKey, "x", "1");
            const bool told =
                messages.messages.size() == 1 && messages.messages[0].Contains("levels deep");
            SettingsStore::UseFile(wxString());
            return !kept && told ? 0 : 3;
        },
        {std::chrono::seconds(30), rlim_t{512} << 20});
    ASSERT_TRUE(end.Exited() && !end.PastMemory()) << "the reader " << end.Describe();
    EXPECT_EQ(end.Code(), 0) << "the file was not refused with its reason";
    EXPECT_EQ(std::filesystem::file_size(file), 2 * 150000 + 6u);
}

} // namespace
