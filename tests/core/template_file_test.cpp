// Tests of template files against a hand-written fixture, versions and damaged files.
#include "core/template_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "core/paragraph_view.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"
#include "tests/support/allocation_meter.h"
#include "tests/support/stored_item.h"

namespace fs = std::filesystem;
using namespace varek;

namespace {

// An empty string: tag 0xFF, 0xFFFE, length 0.
#define EMPTY_STR 0xFF, 0xFE, 0xFF, 0x00
// Two zero bytes of an int16. These macros expand to bare byte lists with no closing comma, so the
// place of use must supply the commas between them.
#define I16_0 0x00, 0x00
// Eight zero bytes are the double 0.0. With this, EMPTY_PUN adds up to 6 + 12 + 12 + 16 + 8 = 54
// bytes.
#define DBL_0 0, 0, 0, 0, 0, 0, 0, 0
// An item with every field empty or 0 (54 bytes).
#define EMPTY_PUN                                                                                  \
    I16_0, I16_0, I16_0, EMPTY_STR, EMPTY_STR, EMPTY_STR, I16_0, I16_0, I16_0, I16_0, I16_0,       \
        I16_0, DBL_0, DBL_0, EMPTY_STR, EMPTY_STR

// A small template file, written by hand field by field.
const unsigned char kFixture[] = {
    // version "KVR4.0": tag, length 6, six UTF-16LE units
    0xFF, 0xFE, 0xFF, 0x06, 'K', 0, 'V', 0, 'R', 0, '4', 0, '.', 0, '0', 0,
    // page set-up tree, format item
    0x03, 0x00,                                                     // code 3 (document)
    0x01, 0x00,                                                     // onOff 1
    0x01, 0x00,                                                     // spacing 1
    0xFF, 0xFE, 0xFF, 0x01, 0x22, 0x04,                             // caption "Т" (U+0422)
    EMPTY_STR,                                                      // text
    0xFF, 0xFE, 0xFF, 0x05, 'A', 0, 'r', 0, 'i', 0, 'a', 0, 'l', 0, // fontFace "Arial"
    0x0C, 0x00,                                                     // fontSize 12
    0x01, 0x00,                                                     // italic 1
    0x02, 0x00,                                                     // bold 2
    0x03, 0x00,                                                     // alignment 3
    0xFB, 0xFF,                                                     // topMargin -5
    0x13, 0x00,                                                     // leftMargin 19
    0, 0, 0, 0, 0, 0, 0x6A, 0x40,                                   // width 208.0
    0, 0, 0, 0, 0, 0, 0xF8, 0x3F,                                   // indent 1.5
    0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE,                 // body: U+1F600 as a pair
    0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xD8,                             // extraText: a lone surrogate
    0x01, 0x00, 0x00, 0x00,                                         // part count 1 (int32)
    // part 0
    EMPTY_PUN,              // its format item
    0x01, 0x00, 0x00, 0x00, // group count 1 (int32)
    // part 0, group 0
    EMPTY_PUN,  // its format item
    0x02, 0x00, // item count 2 (uint16)
    EMPTY_PUN,  // item 0
    // item 1
    0xFF, 0xFF,                         // code -1
    I16_0, I16_0,                       // onOff, spacing
    EMPTY_STR,                          // caption
    0xFF, 0xFE, 0xFF, 0x01, 0x31, 0x04, // text "б" (U+0431)
    EMPTY_STR,                          // fontFace
    I16_0, I16_0, I16_0, I16_0, I16_0, I16_0, DBL_0, DBL_0, EMPTY_STR, EMPTY_STR,
    // group 0's nested tree: format item, part count 0
    EMPTY_PUN, 0x00, 0x00, 0x00, 0x00,
    // template text tree: format item, no parts
    EMPTY_PUN, 0x00, 0x00, 0x00, 0x00,
    // interview tree: format item with caption "A", no parts
    I16_0, I16_0, I16_0, 0xFF, 0xFE, 0xFF, 0x01, 'A', 0x00, EMPTY_STR, EMPTY_STR, I16_0, I16_0,
    I16_0, I16_0, I16_0, I16_0, DBL_0, DBL_0, EMPTY_STR, EMPTY_STR, 0x00, 0x00, 0x00, 0x00};

std::string FixtureBytes()
{
    // The explicit size keeps the zero bytes. A constructor given only the pointer would stop at
    // the first one, right after 'K', and return 5 bytes.
    return std::string(reinterpret_cast<const char*>(kFixture), sizeof kFixture);
}

// The body the fixture holds.
void BuildFixtureBody(TemplateContent& body)
{
    // The setters run in stored order, but their names differ from the field names in the fixture:
    // SetIncludedValue fills onOff, SetName caption, SetSpaceBefore topMargin, SetFirstLineIndent
    // indent, SetStyleId body and SetNumberingText extraText. The text field is skipped because
    // the fixture has it empty, and the version is not set because a new body already holds
    // KVR4.0. A change here needs the matching change in kFixture.
    TemplateItem& f = body.pageSetup.format;
    ParagraphEdit(f).SetNumberingValue(3);
    ParagraphEdit(f).SetIncludedValue(1);
    ParagraphEdit(f).SetLineSpacing(1);
    ParagraphEdit(f).SetName(wxString::FromUTF8("Т"));
    ParagraphEdit(f).SetFontFace("Arial");
    ParagraphEdit(f).SetFontSize(12);
    ParagraphEdit(f).SetItalic(1);
    ParagraphEdit(f).SetBold(2);
    ParagraphEdit(f).SetAlignmentValue(3);
    // A negative value shows that the field is signed: -5 is 0xFFFB, stored low byte first as FB
    // FF.
    ParagraphEdit(f).SetSpaceBefore(-5);
    ParagraphEdit(f).SetLeftIndent(19);
    // 208.0 and the 1.5 below have exact binary forms, so the tests can compare doubles with plain
    // equality.
    ParagraphEdit(f).SetWidth(208.0);
    ParagraphEdit(f).SetFirstLineIndent(1.5);
    // This character lies above U+FFFF, so the archive holds it as the pair D83D DE00 and its
    // length byte counts 2 units, not 1 character.
    ParagraphEdit(f).SetStyleId(wxString(wxUniChar(0x1F600)));
    // A lone surrogate is not valid Unicode text, yet it has to come through as its single unit,
    // bytes 00 D8. A conversion that insists on valid text would replace or drop it.
    ParagraphEdit(f).SetNumberingText(wxString(wxUniChar(0xD800)));
    TemplateGroup* group = body.pageSetup.parts.AddNew()->groups.AddNew();
    // Item 0 stays blank, so the fixture has an empty item ahead of a filled one and a reader that
    // loses its place shows up in item 1.
    group->items.AddNew();
    TemplateItem* item = group->items.AddNew();
    ParagraphEdit(*item).SetNumberingValue(-1);
    ParagraphEdit(*item).SetText(wxString::FromUTF8("б"));
    // Just the caption of the interview tree is set. The template text tree keeps the state of a
    // new body, which matches its empty format item and part count 0 in the fixture.
    varek::testing::ChangeStored(body.interview.format,
                                 [](varek::testing::StoredItem& f) { f.caption = "A"; });
}

std::string Store(TemplateContent& body)
{
    // An archive built without data stores, and one built from a string loads. Serialize serves
    // both directions, which is why the body is taken by non-const reference.
    CArchive ar;
    body.Serialize(ar);
    return ar.Bytes();
}

// Builds a version string in archive form: tag, one length byte, then each character as a UTF-16LE
// unit. It suits short ASCII text only, since each char becomes one unit with a zero high byte.
// "KVR4.5" gives 4 + 6 * 2 = 16 bytes, and "KVR4.0 " with its trailing space gives 18.
std::string VersionBytes(const char* version)
{
    std::string s("\xFF\xFE\xFF", 3);
    s.push_back(static_cast<char>(std::strlen(version)));
    for (const char* p = version; *p; ++p) {
        s.push_back(*p);
        s.push_back('\0');
    }
    return s;
}

class TemplateFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process reuse the name, so TearDown has to remove the folder
        // after each of them.
        dir = fs::temp_directory_path() / ("varek_kvr_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    wxString PathOf(const char* name) const { return wxString::FromUTF8((dir / name).string()); }
    wxString WriteFile(const char* name, const std::string& bytes) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement.
        // Callers can then read, resize or overwrite the file at once. An existing file of that
        // name is replaced.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return PathOf(name);
    }
    fs::path dir;
    // Receives the messages shown during a test, though it is never passed to the code under test.
    // Tests that load several times clear its list between rounds.
    RecordingMessageSink messages;
};

// Compares with bytes written by hand, because a round trip alone would miss a mistake made the
// same way in storing and loading.
TEST_F(TemplateFileTest, StoreMatchesTheHandWrittenFixture)
{
    TemplateContent body;
    BuildFixtureBody(body);
    EXPECT_EQ(Store(body), FixtureBytes());
    EXPECT_EQ(body.version, "KVR4.0");
}

TEST_F(TemplateFileTest, FixtureLoadsEveryField)
{
    TemplateContent body;
    CArchive in(FixtureBytes());
    body.Serialize(in);
    // Reaching the end proves that the three trees used up exactly the fixture's bytes, with no
    // field skipped or read twice.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(body.GetLoadResult(), BodyLoadResult::Loaded);
    const TemplateItem& f = body.pageSetup.format;
    EXPECT_EQ(ParagraphView(f).NumberingValue(), 3);
    EXPECT_EQ(ParagraphView(f).IncludedValue(), 1);
    EXPECT_EQ(ParagraphView(f).LineSpacing(), 1);
    EXPECT_EQ(ParagraphView(f).Name(), wxString::FromUTF8("Т"));
    EXPECT_EQ(ParagraphView(f).Text(), "");
    EXPECT_EQ(ParagraphView(f).FontFace(), "Arial");
    EXPECT_EQ(ParagraphView(f).FontSize(), 12);
    EXPECT_EQ(ParagraphView(f).Italic(), 1);
    EXPECT_EQ(ParagraphView(f).Bold(), 2);
    EXPECT_EQ(ParagraphView(f).AlignmentValue(), 3);
    EXPECT_EQ(ParagraphView(f).SpaceBefore(), -5);
    EXPECT_EQ(ParagraphView(f).LeftIndent(), 19);
    EXPECT_EQ(ParagraphView(f).Width(), 208.0);
    EXPECT_EQ(ParagraphView(f).FirstLineIndent(), 1.5);
    EXPECT_EQ(ParagraphView(f).StyleId(), wxString(wxUniChar(0x1F600)));
    EXPECT_EQ(ParagraphView(f).NumberingText(), wxString(wxUniChar(0xD800)));
    ASSERT_EQ(body.pageSetup.GetCount(), 1);
    ASSERT_EQ(body.pageSetup.GetAt(0)->GetCount(), 1);
    const TemplateGroup* group = body.pageSetup.GetAt(0)->GetAt(0);
    ASSERT_EQ(group->GetCount(), 2);
    // The blank item must equal a new one, which covers the fields that have no check of their own
    // here.
    EXPECT_EQ(*group->GetAt(0), TemplateItem());
    EXPECT_EQ(ParagraphView(*group->GetAt(1)).NumberingValue(), -1);
    EXPECT_EQ(ParagraphView(*group->GetAt(1)).Text(), wxString::FromUTF8("б"));
    EXPECT_EQ(group->nested.GetCount(), 0);
    EXPECT_EQ(body.templateText.GetCount(), 0);
    EXPECT_EQ(varek::testing::StoredItem::Of(body.interview.format).caption, "A");
    // Comparing the whole page set-up tree with one built by setters also catches stray values in
    // places the single checks above pass over.
    TemplateContent expected;
    BuildFixtureBody(expected);
    EXPECT_EQ(body.pageSetup, expected.pageSetup);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TemplateFileTest, OlderMinorVersionLoadsAndIsStoredAsCurrent)
{
    std::string bytes = FixtureBytes();
    std::string v45 = VersionBytes("KVR4.5");
    // Both version strings take 16 bytes, so the replacement leaves the rest of the fixture at its
    // old offsets.
    bytes.replace(0, v45.size(), v45);
    TemplateContent body;
    CArchive in(bytes);
    body.Serialize(in);
    EXPECT_EQ(body.version, "KVR4.5");
    EXPECT_EQ(body.GetLoadResult(), BodyLoadResult::Loaded);
    // Loading keeps the file's own version in the body, but storing writes KVR4.0, so the result
    // equals the untouched fixture.
    EXPECT_EQ(Store(body), FixtureBytes());
}

// The cases show how strict the match is: a lower major number is outdated, a higher one needs a
// newer program, and a change of case or a trailing space makes the format unknown. None of them
// throws; the outcome is in GetLoadResult and in one message.
TEST_F(TemplateFileTest, OtherVersionsShowTheirMessageAndReadNothing)
{
    struct Case {
        const char* version;
        BodyLoadResult result;
        const char* messageStart;
    } cases[] = {
        {"KVR3.0", BodyLoadResult::Outdated, "Outdated format"},
        {"KVR5.0", BodyLoadResult::NeedsNewerProgram,
         "Для работы с этим шаблоном нужно установить последнюю версию программы.\n"},
        {"kvr4.0", BodyLoadResult::UnknownFormat, "Unknown format"},
        {"KVR4.0 ", BodyLoadResult::UnknownFormat, "Unknown format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // One sink serves all the rounds. Without clearing it, the check for exactly one message
        // would fail from the second round on.
        messages.messages.clear();
        std::string bytes = FixtureBytes();
        // 16 is the size of the fixture's version string: 4 bytes of tag and length plus six
        // 2-byte units. The replacement may be longer, as with the 18 bytes of "KVR4.0 ".
        bytes.replace(0, 16, VersionBytes(c.version));
        TemplateContent body;
        // The fixture holds the caption "A" here, so "kept" survives only if nothing after the
        // version was put into the body.
        varek::testing::ChangeStored(body.interview.format,
                                     [](varek::testing::StoredItem& f) { f.caption = "kept"; });
        CArchive in(bytes);
        body.Serialize(in);
        EXPECT_EQ(body.GetLoadResult(), c.result);
        EXPECT_EQ(body.pageSetup.GetCount(), 0);
        EXPECT_EQ(varek::testing::StoredItem::Of(body.interview.format).caption, "kept");
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(messages.messages[0].StartsWith(wxString::FromUTF8(c.messageStart)));
    }
}

TEST_F(TemplateFileTest, TruncatedFileFailsAndLeavesTheBodyAlone)
{
    std::string bytes = FixtureBytes();
    // Cuts the fixture at each length from 1 byte to one short of complete. Length 0 is left out;
    // LoadTemplateFile has a result of its own for an empty file.
    for (size_t n = 1; n < bytes.size(); ++n) {
        TemplateContent body;
        varek::testing::ChangeStored(body.templateText.format,
                                     [](varek::testing::StoredItem& f) { f.caption = "kept"; });
        CArchive in(bytes.substr(0, n));
        EXPECT_THROW(body.Serialize(in), CArchiveException) << n;
        // Even a cut in the last bytes, long after the page set-up and template text trees were
        // read, must not change the body. Loading therefore may not put finished trees into it
        // before the whole input has been read.
        EXPECT_EQ(varek::testing::StoredItem::Of(body.templateText.format).caption, "kept");
        EXPECT_EQ(body.pageSetup.GetCount(), 0);
    }
}

TEST_F(TemplateFileTest, LoadTemplateFileResults)
{
    std::string bytes = FixtureBytes();
    std::string v5 = bytes;
    // The first 16 bytes are the version string, so only the version changes and the content after
    // it stays whole.
    v5.replace(0, 16, VersionBytes("KVR5.0"));
    struct Case {
        const char* name;
        // Null differs from a pointer to an empty string: the first leaves no file and gives
        // CannotOpen, the second makes a file of 0 bytes and gives EmptyFile.
        const std::string* content; // null: no file
        TemplateFileResult result;
    };
    std::string empty;
    std::string truncated = bytes.substr(0, bytes.size() - 1);
    // A complete body followed by a single extra byte counts as damaged, so a good load must end
    // exactly at the end of the file.
    std::string trailing = bytes + '\0';
    std::string zeros = VersionBytes("KVR4.0") + std::string(1000, '\0');
    Case cases[] = {
        {"trailing.kvr", &trailing, TemplateFileResult::Damaged},
        {"zeros.kvr", &zeros, TemplateFileResult::Damaged},
        {"good.kvr", &bytes, TemplateFileResult::Loaded},
        {"empty.kvr", &empty, TemplateFileResult::EmptyFile},
        {"new.kvr", &v5, TemplateFileResult::NotReadable},
        {"cut.kvr", &truncated, TemplateFileResult::Damaged},
        {"missing.kvr", nullptr, TemplateFileResult::CannotOpen},
    };
    // LoadTemplateFile reports each of these failures through its result. The exception that
    // Serialize throws for cut data does not reach this caller.
    for (const Case& c : cases) {
        wxString path = c.content ? WriteFile(c.name, *c.content) : PathOf(c.name);
        TemplateContent body;
        EXPECT_EQ(LoadTemplateFile(path, body), c.result) << c.name;
    }
    // Past the bound the file is refused before a byte is read; the file is sparse.
    const wxString huge = WriteFile("huge.kvr", bytes);
    // Growing the file leaves the valid fixture at its start, so the size alone, one byte over the
    // bound, causes the refusal.
    std::filesystem::resize_file(huge.utf8_string(), kMaxTemplateFileBytes + 1);
    // Created just before the load, so that the peak covers the refusal. The limit of 1 << 20
    // bytes leaves room for small allocations but not for the file's content.
    const varek::testing::AllocationMeter meter;
    TemplateContent body;
    EXPECT_EQ(LoadTemplateFile(huge, body), TemplateFileResult::TooLarge);
    EXPECT_LT(meter.PeakBytes(), size_t{1} << 20);
    // A file at the bound is read with its bytes held once.
    std::filesystem::resize_file(huge.utf8_string(), kMaxTemplateFileBytes);
    // A separate meter for the second load. The limit is 1.25 times the bound, enough for one copy
    // of the bytes and some working memory, while two copies would need twice the bound. The
    // result is Damaged because zeros follow the fixture's body.
    const varek::testing::AllocationMeter atBound;
    EXPECT_EQ(LoadTemplateFile(huge, body), TemplateFileResult::Damaged);
    EXPECT_LT(atBound.PeakBytes(), kMaxTemplateFileBytes + (kMaxTemplateFileBytes >> 2));
}

TEST_F(TemplateFileTest, SaveTemplateFileWritesTheArchive)
{
    TemplateContent body;
    BuildFixtureBody(body);
    // The Cyrillic name also checks that paths outside ASCII work for both saving and reading
    // back.
    wxString path = PathOf("Новый.kvr");
    ASSERT_TRUE(SaveTemplateFile(path, body));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, FixtureBytes());
    wxString error;
    // The parent folder does not exist, and saving fails rather than creating it. The error
    // argument is optional, as the call above shows, and is filled on failure.
    EXPECT_FALSE(SaveTemplateFile(PathOf("no/such/folder.kvr"), body, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(TemplateFileTest, SerializeObjectFileNeedsAnExistingFile)
{
    // Storing needs the file to exist just as loading does. It must not create one, so both
    // directions give the same message and leave the tree and the folder unchanged.
    for (const FileDirection direction : {FileDirection::Store, FileDirection::Load}) {
        messages.messages.clear();
        TemplateTree tree;
        ParagraphEdit(tree.format).SetName("kept");
        EXPECT_FALSE(SerializeObjectFile(tree, PathOf("missing.lst"), direction));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0],
                  "Cannot open the file " + PathOf("missing.lst") + ": there is no such file.");
        EXPECT_EQ(ParagraphView(tree.format).Name(), "kept");
        EXPECT_FALSE(fs::exists(dir / "missing.lst"));
    }
}

TEST_F(TemplateFileTest, SerializeObjectFileRoundTripsATemplateTree)
{
    // The tree takes 302 bytes in archive form, so old content of 1000 bytes shows whether storing
    // also shortens the file. Leftover bytes would otherwise stay behind the new content.
    wxString path = WriteFile("list.lst", std::string(1000, 'x')); // longer than the content
    TemplateTree tree;
    ParagraphEdit(tree.format).SetName(wxString::FromUTF8("Список"));
    ParagraphEdit(*tree.parts.AddNew()->groups.AddNew()->items.AddNew()).SetText("one");
    ASSERT_TRUE(SerializeObjectFile(tree, path, FileDirection::Store));
    EXPECT_LT(fs::file_size(dir / "list.lst"), 1000u);
    TemplateTree loaded;
    ASSERT_TRUE(SerializeObjectFile(loaded, path, FileDirection::Load));
    EXPECT_EQ(loaded, tree);
    EXPECT_TRUE(messages.messages.empty());
    // A damaged file raises to the caller and leaves the object as it was.
    WriteFile("bad.lst", "\xFF\xFE");
    EXPECT_THROW(
        static_cast<void>(SerializeObjectFile(loaded, PathOf("bad.lst"), FileDirection::Load)),
        CArchiveException);
    EXPECT_EQ(loaded, tree);
}

TEST_F(TemplateFileTest, MainSectionIndex)
{
    // The cases fix the rule: the result is the index of the first part whose numbering value is
    // 1, and other non-zero values do not count, so {0, 2, 1} gives 2. With no such part the
    // result is 0, even when there are no parts, so a caller can't take it as proof that the part
    // exists.
    struct Case {
        std::vector<int> codes;
        int expected;
    } cases[] = {
        {{}, 0}, {{0, 0}, 0}, {{1, 0}, 0}, {{0, 0, 1, 1}, 2}, {{0, 2, 1}, 2},
    };
    for (const Case& c : cases) {
        TemplateContent body;
        for (int code : c.codes) {
            ParagraphEdit(body.templateText.parts.AddNew()->format)
                .SetNumberingValue(static_cast<std::int16_t>(code));
        }
        EXPECT_EQ(body.GetMainSectionIndex(), c.expected);
    }
}

TEST_F(TemplateFileTest, WorkingMembersOfANewBody)
{
    // A new body is ready for use without loading: it has the current version, its working
    // containers already hold elements, and it counts as unmodified until SetModifiedFlag is
    // called.
    TemplateContent body;
    EXPECT_EQ(body.version, "KVR4.0");
    EXPECT_EQ(body.workItems.GetSize(), 7);
    EXPECT_EQ(body.workGroup.GetCount(), 1);
    EXPECT_EQ(body.workGroups.GetSize(), 1);
    EXPECT_FALSE(body.IsModified());
    body.SetModifiedFlag();
    EXPECT_TRUE(body.IsModified());
}

} // namespace
