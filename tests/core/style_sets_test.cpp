// Tests of the style sets: numbering, indents, range checks and the file's byte layout.
#include "core/style_sets.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/messages.h"

namespace fs = std::filesystem;
using namespace varek;

namespace {

// A style: caption and item 1 with the values it applies.
std::unique_ptr<TemplateGroup> MakeStyle(const wxString& name, int size, double indent, int top = 0)
{
    auto style = std::make_unique<TemplateGroup>();
    ParagraphEdit(style->format).SetName(name);
    // Item 0 stays blank and only shifts the values to index 1, which is where the tests look for
    // them, as with GetAt(1) in the block and centring test.
    style->items.AddNew();
    TemplateItem* s = style->items.AddNew();
    ParagraphEdit(*s).SetFontFace("Arial");
    ParagraphEdit(*s).SetFontSize(static_cast<std::int16_t>(size));
    ParagraphEdit(*s).SetLineSpacing(2);
    ParagraphEdit(*s).SetWidth(600);
    // This indent reaches only paragraphs without numbering. With 9 given here, an unnumbered
    // paragraph that had 4 ends with 9, while a numbered one takes the indent of the first
    // paragraph with its numbering style.
    ParagraphEdit(*s).SetFirstLineIndent(indent);
    ParagraphEdit(*s).SetAlignmentValue(3);
    ParagraphEdit(*s).SetSpaceBefore(static_cast<std::int16_t>(top));
    return style;
}

// A document template: main part with one group of items.
void MakeDocument(TemplateDocument& doc,
                  std::initializer_list<std::pair<int, double>> itemCodesAndIndents)
{
    PageSetupEdit(doc.body.pageSetup).SetType(static_cast<TemplateType>(3));
    TemplatePart* main = doc.body.templateText.parts.AddNew();
    ParagraphEdit(main->format).SetPartKindValue(1);
    ParagraphEdit(main->format).SetFontSize(12);
    TemplateGroup* group = main->groups.AddNew();
    // The group starts 2 above its items' 12 so that a shift can be told from a plain copy of the
    // style's size. A style of 11 must leave it at 13, still 2 above the items.
    ParagraphEdit(group->format).SetFontSize(14);
    for (auto [code, indent] : itemCodesAndIndents) {
        TemplateItem* item = group->items.AddNew();
        // The numbering value packs several things into one number. In 1105, 1000 stands for the
        // number column, 100 for the restart and 5 for the style.
        ParagraphEdit(*item).SetNumberingValue(static_cast<std::int16_t>(code));
        ParagraphEdit(*item).SetFirstLineIndent(indent);
        // The left indent is derived from the first-line indent, so an expected value shows which
        // paragraph it came from: 10 gives 20, 7 gives 14 and 4 gives 8.
        ParagraphEdit(*item).SetLeftIndent(static_cast<std::int16_t>(indent * 2));
        ParagraphEdit(*item).SetFontSize(12);
        // A space that is set gives the style something to reduce. Under a style whose own space
        // is 0, this 5 is expected to become 1 and not 0.
        ParagraphEdit(*item).SetSpaceBefore(5);
    }
}

TEST(StyleSets, NumberingOfTheFirstParagraphOfEachStyleWins)
{
    TemplateDocument doc;
    // Two paragraphs share style 3 but differ in indent, one has style 5 with the restart and
    // column parts, and one has no numbering. Each of them takes a different path through Apply.
    MakeDocument(doc, {{3, 10}, {3, 20}, {1105, 7}, {0, 4}});
    StyleSets sets;
    // The indent of 9 occurs in none of the paragraphs, so a 9 in the result can come only from
    // the style.
    sets.lists[0].Add(MakeStyle("Plain", 11, 9, 0));
    sets.Attach(&doc);
    // Apply is given only a style index, and only list 0 was filled, so the test stops here if
    // attaching did not leave the selector at 0.
    ASSERT_EQ(sets.listSelector, 0);
    sets.Apply(0);

    const TemplateGroup* group = doc.body.templateText.GetAt(0)->GetAt(0);
    struct Case {
        int index;
        int code;
        double indent;
        int leftMargin;
    } cases[] = {
        {0, 3, 10, 20},   // style 3 keeps what its first paragraph had
        {1, 3, 10, 20},   // the second paragraph of style 3 takes the first one's values
        {2, 1105, 7, 14}, // style 5, restart and number column kept
        {3, 0, 9, 8},     // not numbered: the style's indent
    };
    for (const Case& c : cases) {
        const TemplateItem* item = group->GetAt(c.index);
        EXPECT_EQ(ParagraphView(*item).NumberingValue(), c.code) << c.index;
        // The paragraph at index 1 began with indents of 20 and 40 and must end with 10 and 20, so
        // both indents are taken over from the first paragraph of style 3.
        EXPECT_DOUBLE_EQ(ParagraphView(*item).FirstLineIndent(), c.indent) << c.index;
        // Only the first-line indent comes from the style for an unnumbered paragraph. Index 3
        // moves from 4 to 9 but keeps its left indent of 8.
        EXPECT_EQ(ParagraphView(*item).LeftIndent(), c.leftMargin) << c.index;
        EXPECT_EQ(ParagraphView(*item).FontSize(), 11);
        EXPECT_EQ(ParagraphView(*item).FontFace(), "Arial");
        EXPECT_EQ(ParagraphView(*item).SpaceBefore(),
                  1); // style without top margin: a set margin becomes 1
    }
    // The group's size moves by the style's size less the base (the first item's 12).
    EXPECT_EQ(ParagraphView(group->format).FontSize(), 14 + 11 - 12);
}

TEST(StyleSets, NumberColumnFollowsTheFirstParagraphOfTheStyle)
{
    // Style 5 first appears without a number column: a later 1105 (restart and column) keeps
    // its restart but loses the column, becoming 105.
    TemplateDocument doc;
    MakeDocument(doc, {{5, 3}, {1105, 8}});
    StyleSets sets;
    sets.lists[0].Add(MakeStyle("Plain", 11, 9));
    sets.Attach(&doc);
    sets.Apply(0);
    const TemplateGroup* group = doc.body.templateText.GetAt(0)->GetAt(0);
    EXPECT_EQ(ParagraphView(*group->GetAt(0)).NumberingValue(), 5);
    EXPECT_EQ(ParagraphView(*group->GetAt(1)).NumberingValue(), 105);
    // The indent follows the first paragraph as well, so the second one's own 8 gives way to 3.
    EXPECT_DOUBLE_EQ(ParagraphView(*group->GetAt(1)).FirstLineIndent(), 3);

    // The memory is cleared at every application: applying again starts from the new values.
    ParagraphEdit(*group->GetAt(0)).SetFirstLineIndent(1);
    // If the indent remembered by the first application survived into this one, the second
    // paragraph would get 3 again and not 1.
    sets.Apply(0);
    EXPECT_DOUBLE_EQ(ParagraphView(*group->GetAt(1)).FirstLineIndent(), 1);
}

TEST(StyleSets, BlocksAndCentredParagraphsGetNoIndent)
{
    TemplateDocument doc;
    MakeDocument(doc, {{0, 0}, {0, 0}});
    TemplatePart* main = doc.body.templateText.GetAt(0);
    // A part whose text is a block in braces is not a paragraph to be indented, so the style's 9
    // must not reach it.
    ParagraphEdit(main->format).SetText("{ блок: x}");
    ParagraphEdit(*main->GetAt(0)->GetAt(1)).SetText("centred");
    StyleSets sets;
    auto style = MakeStyle("S", 12, 9);
    // The alignment is set on the style and not on the paragraph, so the choice to leave out the
    // indent has to follow from the style being applied.
    ParagraphEdit(*style->GetAt(1)).SetAlignmentValue(1);
    // Ownership passes to the list here, so the style has to be fully set up before this line and
    // must not be used through this pointer after it.
    sets.lists[0].Add(std::move(style));
    sets.Attach(&doc);
    sets.Apply(0);
    EXPECT_DOUBLE_EQ(ParagraphView(main->format).FirstLineIndent(), 0);
    EXPECT_DOUBLE_EQ(ParagraphView(*main->GetAt(0)->GetAt(1)).FirstLineIndent(), 0);
}

TEST(StyleSets, OutOfRangeStyleIsReported)
{
    // The sink is not handed to the style sets. Declaring it is enough for reports to land in it,
    // so it has to exist before the call being tested.
    RecordingMessageSink messages;
    StyleSets sets;
    for (int i = 0; i < 5; ++i) {
        sets.lists[0].Add(MakeStyle("S", 10, 0));
    }
    EXPECT_EQ(sets.GetStyle(0, 7), nullptr);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "n >= l[t].GetSize()\n\nt - 0, n - 7");
    // No style was added to list 2. The answer is null again but the message count stays at 1, so
    // a null result does not always come with a report and callers have to check the pointer.
    EXPECT_EQ(sets.GetStyle(2, 0), nullptr);
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST(StyleSets, FileRoundTripAndByteLayout)
{
    // The process id in the folder name keeps test programs running at the same time out of each
    // other's files.
    fs::path dir = fs::temp_directory_path() / ("varek_styles_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    wxString file = wxString::FromUTF8((dir / "stylesgallery.dat").string());

    StyleSets missing;
    missing.LoadStore(FileDirection::Store, file); // a missing file is left alone
    EXPECT_FALSE(fs::exists(dir / "stylesgallery.dat"));

    // Storing does not create the file, as the check above shows, so an empty one has to be there
    // first.
    ASSERT_TRUE(WriteFileAtomically(file, ""));
    StyleSets sets;
    sets.lists[0].Add(MakeStyle("Классика", 12, 10));
    sets.lists[1].Add(MakeStyle("A", 10, 0));
    sets.lists[1].Add(MakeStyle("B", 11, 5));
    sets.LoadStore(FileDirection::Store, file);

    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    // The file opens with the count of list 0, four bytes with the lowest first, here 1. The
    // explicit length of 4 is needed because the zero bytes would otherwise end the string early.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\x00\x00\x00", 4));

    StyleSets loaded;
    loaded.LoadStore(FileDirection::Load, file);
    ASSERT_EQ(loaded.lists[0].GetSize(), 1);
    ASSERT_EQ(loaded.lists[1].GetSize(), 2);
    EXPECT_EQ(ParagraphView(loaded.lists[0].GetAt(0)->format).Name(),
              wxString::FromUTF8("Классика"));
    EXPECT_TRUE(*loaded.lists[1].GetAt(1) == *sets.lists[1].GetAt(1));

    // A count that the file cannot hold is damage, not an allocation.
    ASSERT_TRUE(WriteFileAtomically(file, std::string("\xFF\xFF\xFF\x7F", 4)));
    // Read with the lowest byte first, FF FF FF 7F is 2147483647, while the file ends right after
    // those four bytes.
    EXPECT_THROW(loaded.LoadStore(FileDirection::Load, file), CArchiveException);
    // A load that throws must not disturb what is already in memory, so the two styles from the
    // earlier load remain.
    EXPECT_EQ(loaded.lists[1].GetSize(), 2);
    fs::remove_all(dir);
}

// Gives each test its own folder with an intact gallery on disk, and keeps two byte images of it:
// the intact one for comparing and resetting, and a shortened one to put in its place.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("varek_gallery_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = wxString::FromUTF8((dir / "stylesgallery.dat").string());
        // A gallery of three styles, its last bytes cut off.
        StyleSets sets;
        sets.lists[0].Add(MakeStyle("Классика", 12, 10));
        sets.lists[1].Add(MakeStyle("A", 10, 0));
        sets.lists[1].Add(MakeStyle("B", 11, 5));
        ASSERT_TRUE(WriteFileAtomically(file, ""));
        sets.LoadStore(FileDirection::Store, file);
        ASSERT_TRUE(ReadWholeFile(file, whole));
        // Dropping 7 bytes leaves a file that begins like a good gallery and fails only near its
        // end, after part of it has been read.
        damaged = whole.substr(0, whole.size() - 7);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Bytes(const wxString& path) const
    {
        std::string bytes;
        // EXPECT is used because the ASSERT macros return without a value and so compile only in
        // functions that return void.
        EXPECT_TRUE(ReadWholeFile(path, bytes));
        return bytes;
    }

    fs::path dir;
    wxString file;
    std::string whole;
    std::string damaged;
    RecordingMessageSink messages;
};

TEST_F(GalleryTest, ADamagedFileIsToldOnceAndKeptByteForByte)
{
    ASSERT_TRUE(WriteFileAtomically(file, damaged));
    {
        // The inner block destroys the sets before the checks, so anything written or reported on
        // destruction would be noticed too.
        StyleSets sets;
        sets.LoadGallery(file);
        sets.StoreGallery(file);
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains(file)) << messages.messages[0];
    EXPECT_EQ(Bytes(file), damaged);
    // A backup is made only when the file is about to be replaced, and with no style edited there
    // is nothing to store.
    EXPECT_FALSE(fs::exists(dir / "stylesgallery.dat.bak"));
}

// Whatever else stands under the gallery's name is told with its reason and left as it is.
TEST_F(GalleryTest, AGalleryThatIsNoFileIsToldAndLeftAsItIs)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    } const cases[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        // Clears what the previous case left under the name. For a link this removes the link
        // itself and not its target.
        fs::remove_all(dir / "stylesgallery.dat");
        c.make(dir / "stylesgallery.dat");
        // symlink_status looks at the link itself, whereas status would follow it and report the
        // device.
        const fs::file_type before = fs::symlink_status(dir / "stylesgallery.dat").type();
        StyleSets sets;
        // An ordinary open of a pipe would wait for a writer, and /dev/zero has no end to read to,
        // so the kind of file has to be found out before its content is read.
        sets.LoadGallery(file);
        sets.StoreGallery(file);
        // Loading and storing both meet the same obstacle, yet the user hears of it once.
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(messages.messages[0].Contains(file)) << messages.messages[0];
        EXPECT_TRUE(messages.messages[0].Contains("it is not a regular file."))
            << messages.messages[0];
        EXPECT_EQ(fs::symlink_status(dir / "stylesgallery.dat").type(), before);
    }
}

TEST_F(GalleryTest, AStyleChangedAfterADamagedLoadIsStoredAfterABackup)
{
    StyleSets sets;
    sets.LoadGallery(file);
    ASSERT_EQ(sets.lists[1].GetSize(), 2);
    ASSERT_TRUE(WriteFileAtomically(file, damaged));
    sets.LoadGallery(file); // the file was damaged since; the lists stay
    // EditStyle hands the chosen style to this callback, which changes it in place and answers
    // true to have the change accepted.
    sets.styleEditor = [](TemplateGroup& style) {
        ParagraphEdit(style.format).SetName("Changed");
        return true;
    };
    ASSERT_TRUE(sets.EditStyle(1));
    sets.StoreGallery(file);

    // The one message comes from the second load. Storing over the damaged file adds none, because
    // the backup keeps its bytes.
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(Bytes(file + ".bak"), damaged);
    StyleSets reread;
    reread.LoadGallery(file);
    ASSERT_EQ(reread.lists[1].GetSize(), 2);
    EXPECT_EQ(ParagraphView(reread.lists[1].GetAt(1)->format).Name(), "Changed");
}

TEST_F(GalleryTest, AGoodGalleryIsStoredBackWhole)
{
    StyleSets sets;
    sets.LoadGallery(file);
    sets.StoreGallery(file);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(Bytes(file), whole);
}

// Two programs share the gallery: one that changed nothing never writes its old lists over the
// other's save, and one that did asks first.
TEST_F(GalleryTest, AGallerySavedElsewhereIsReplacedOnlyWhenTheUserAgrees)
{
    auto rename = [](const char* caption) {
        // The caption is captured as a pointer, which holds because the captions passed in are
        // string literals that live as long as the program.
        return [caption](TemplateGroup& style) {
            ParagraphEdit(style.format).SetName(caption);
            return true;
        };
    };
    struct Case {
        bool editedHere;
        Answer answer;
        const char* kept; // caption of style 1 of list 1 in the file afterwards
        std::size_t questions;
    } const cases[] = {
        {false, Answer::Yes, "Theirs", 0},
        {true, Answer::No, "Theirs", 1},
        {true, Answer::Yes, "Ours", 1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileAtomically(file, whole));
        messages.questions.clear();
        // The list is replaced for each case, so an answer that was not used, like the Yes of the
        // first case, does not carry over to the next.
        messages.answers = {c.answer};
        StyleSets here;
        StyleSets there;
        here.LoadGallery(file);
        // Both sets load before either one stores. When the other set saves, what this one
        // remembers of the file is out of date.
        there.LoadGallery(file);
        there.styleEditor = rename("Theirs");
        ASSERT_TRUE(there.EditStyle(1));
        // This store asks nothing, since the file is still as this set loaded it. That keeps the
        // question count down to those caused by the second store.
        there.StoreGallery(file);
        if (c.editedHere) {
            here.styleEditor = rename("Ours");
            ASSERT_TRUE(here.EditStyle(1));
        }
        here.StoreGallery(file);

        EXPECT_EQ(messages.questions.size(), c.questions);
        StyleSets reread;
        reread.LoadGallery(file);
        ASSERT_EQ(reread.lists[1].GetSize(), 2);
        EXPECT_EQ(ParagraphView(reread.lists[1].GetAt(1)->format).Name(), c.kept);
    }
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
