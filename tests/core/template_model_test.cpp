// Tests of the template model's archive form, round trips and copies.
#include "core/template_model.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/paragraph_view.h"
#include "platform/archive.h"
#include "tests/support/stored_item.h"

using namespace varek;

namespace {

// Takes the common base class, so items, parts, groups and trees all go through the same call. The
// archive is built without data and therefore stores.
std::string Store(CObject& object)
{
    CArchive ar;
    object.Serialize(ar);
    return ar.Bytes();
}

// An empty item in archive form: three int16, three empty strings, six int16, two doubles,
// two empty strings.
std::string EmptyPunBytes()
{
    // Builds the 54 bytes without using the model, so a mistake in Serialize can't hide in the
    // expected value: 6 + 3 * 4 + 28 + 2 * 4.
    std::string s(6, '\0');
    for (int i = 0; i < 3; ++i) {
        // The length 4 is needed because the literal's last byte is zero. Without it the string
        // would end after FF FE FF and lose the length byte.
        s += std::string("\xFF\xFE\xFF\x00", 4);
    }
    s += std::string(12 + 16, '\0');
    for (int i = 0; i < 2; ++i) {
        s += std::string("\xFF\xFE\xFF\x00", 4);
    }
    return s;
}

// Outside the model and its views nothing reaches an item's stored fields: a use of any of them
// does not compile.
template <class T>
concept ReachesAStoredField = requires(T& t)
{
    // Each field has a requires clause of its own, joined by "or", so a single reachable field
    // makes the concept true. One clause with all the fields would be true only if every one were
    // reachable, and would miss a single leak. A new stored field needs its own clause here.
    t.code;
}
|| requires(T& t)
{
    t.onOff;
}
|| requires(T& t)
{
    t.caption;
}
|| requires(T& t)
{
    t.text;
}
|| requires(T& t)
{
    t.fontFace;
}
|| requires(T& t)
{
    t.body;
}
|| requires(T& t)
{
    t.extraText;
}
|| requires(T& t)
{
    t.spacing;
}
|| requires(T& t)
{
    t.fontSize;
}
|| requires(T& t)
{
    t.italic;
}
|| requires(T& t)
{
    t.bold;
}
|| requires(T& t)
{
    t.alignment;
}
|| requires(T& t)
{
    t.topMargin;
}
|| requires(T& t)
{
    t.leftMargin;
}
|| requires(T& t)
{
    t.width;
}
|| requires(T& t)
{
    t.indent;
};
// Checked when the file is compiled, for plain and const items alike, since read access alone
// would also let code depend on the stored names.
static_assert(!ReachesAStoredField<TemplateItem>);
static_assert(!ReachesAStoredField<const TemplateItem>);
// The check itself sees fields that are there to be seen.
static_assert(ReachesAStoredField<varek::testing::StoredItem>);

// Sets each stored field to a value that differs from an empty item's, provided base is not 0, so
// a field lost in storing or copying shows up in a comparison. base goes into code and caption,
// which lets a test tell items apart, and must fit in an int16. The doubles have exact binary
// forms and compare equal after a round trip.
void Fill(TemplateItem& p, int base)
{
    varek::testing::StoredItem f;
    f.code = static_cast<std::int16_t>(base);
    f.onOff = 1;
    f.caption = wxString::Format("caption %d", base);
    f.text = wxString::FromUTF8("Текст {переменная}");
    f.fontFace = "Arial";
    f.body = "<p>b</p>";
    f.extraText = "t5";
    f.spacing = 2;
    f.fontSize = -11;
    f.italic = 1;
    f.bold = 700;
    f.alignment = 3;
    f.topMargin = 4;
    f.leftMargin = 5;
    f.width = 640.25;
    f.indent = -1.5;
    f.StoreInto(p);
}

// A small tree: template tree > 2 parts > groups with items and a nested tree with one part.
void BuildTree(TemplateTree& tree)
{
    // Gives 2 parts with 2 groups each and 3 items in each group, 12 items in all. The bases mark
    // the level: 10 and up for parts, 100 for groups, 1000 for items. Items at the same position
    // in different groups are alike, so a caption such as "caption 1002" tells the position but
    // not the group.
    Fill(tree.format, 1);
    for (int r = 0; r < 2; ++r) {
        TemplatePart* raz = tree.parts.AddNew();
        Fill(raz->format, 10 + r);
        for (int g = 0; g < 2; ++g) {
            TemplateGroup* par = raz->groups.AddNew();
            Fill(par->format, 100 + g);
            for (int i = 0; i < 3; ++i) {
                Fill(*par->items.AddNew(), 1000 + i);
            }
            // The nested tree repeats the part and group levels inside a group, so recursion is
            // covered in each test that uses this tree.
            TemplatePart* nested = par->nested.parts.AddNew();
            Fill(nested->format, 7);
            Fill(nested->groups.AddNew()->format, 8);
        }
    }
}

TEST(TemplateModelTest, NewItemIsCleared)
{
    TemplateItem p;
    EXPECT_EQ(p, TemplateItem());
    EXPECT_EQ(Store(p), EmptyPunBytes());
    Fill(p, 3);
    // Fill has changed every field, so the byte comparison after Clear fails if even one of them
    // is not reset.
    p.Clear();
    EXPECT_EQ(Store(p), EmptyPunBytes());
}

TEST(TemplateModelTest, ItemFieldOrderInTheArchive)
{
    // The numbers differ from one another, so two fields stored in swapped order change the bytes.
    // Fields that are not set must appear as zeros or empty strings in their places.
    TemplateItem p;
    // Written through a view, so that the bytes show where each named field is stored.
    ParagraphEdit paragraph(p);
    paragraph.SetNumberingValue(1);
    paragraph.SetIncludedValue(2);
    paragraph.SetLineSpacing(3);
    paragraph.SetName("c");
    paragraph.SetFontSize(4);
    paragraph.SetLeftIndent(9);
    paragraph.SetWidth(2.0);
    paragraph.SetNumberingText("z");
    // The explicit lengths keep the zero bytes inside the literals. The letter c is written as
    // \x63 because it is itself a hex digit: "\x01c" would be read as one escape. Two one-letter
    // strings add 2 bytes each to the empty item's 54, which makes 58.
    std::string expected = std::string("\x01\x00\x02\x00\x03\x00", 6) + // code, onOff, spacing
                           std::string("\xFF\xFE\xFF\x01\x63\x00", 6) + // caption "c"
                           std::string("\xFF\xFE\xFF\x00", 4) +         // text
                           std::string("\xFF\xFE\xFF\x00", 4) +         // fontFace
                           std::string("\x04\x00", 2) +                 // fontSize
                           std::string(8, '\0') +                       // italic..topMargin
                           std::string("\x09\x00", 2) +                 // leftMargin
                           std::string("\0\0\0\0\0\0\0\x40", 8) +       // width 2.0
                           std::string(8, '\0') +                       // indent
                           std::string("\xFF\xFE\xFF\x00", 4) +         // body
                           std::string("\xFF\xFE\xFF\x01\x7A\x00", 6);  // extraText "z"
    EXPECT_EQ(Store(p), expected);
}

TEST(TemplateModelTest, EmptyContainersWriteFormatAndZeroCount)
{
    TemplateTree tree;
    EXPECT_EQ(Store(tree), EmptyPunBytes() + std::string(4, '\0'));
    TemplatePart raz;
    EXPECT_EQ(Store(raz), EmptyPunBytes() + std::string(4, '\0'));
    // A group: 16-bit item count, then the nested tree even with no items.
    TemplateGroup par;
    // 54 + 2 + 54 + 4 = 114 bytes. The item count takes 2 bytes, while part and group counts take
    // 4.
    std::string parBytes =
        EmptyPunBytes() + std::string(2, '\0') + EmptyPunBytes() + std::string(4, '\0');
    EXPECT_EQ(Store(par), parBytes);
    TemplateGroup loaded;
    // Loading a group must stop right after its nested tree and leave the 4 bytes of "tail". In a
    // real file the next group or part follows there, and reading too far would shift all that
    // comes after.
    CArchive in(parBytes + "tail");
    loaded.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 4u);
}

TEST(TemplateModelTest, TreeRoundTrips)
{
    TemplateTree tree;
    BuildTree(tree);
    std::string bytes = Store(tree);
    TemplateTree loaded;
    CArchive in(bytes);
    loaded.Serialize(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(loaded, tree);
    // Storing the loaded tree again must give the same bytes, which would also reveal a difference
    // that the equality operator does not compare.
    EXPECT_EQ(Store(loaded), bytes);
    EXPECT_EQ(varek::testing::StoredItem::Of(*loaded.GetAt(1)->GetAt(1)->GetAt(2)).caption,
              "caption 1002");
}

TEST(TemplateModelTest, AccessorsReturnNullOutOfRange)
{
    TemplateTree tree;
    BuildTree(tree);
    EXPECT_EQ(tree.GetCount(), 2);
    EXPECT_EQ(tree.GetAt(-1), nullptr);
    EXPECT_EQ(tree.GetAt(2), nullptr);
    TemplatePart* raz = tree.GetAt(0);
    EXPECT_EQ(raz->GetCount(), 2);
    EXPECT_EQ(raz->GetAt(-1), nullptr);
    EXPECT_EQ(raz->GetAt(2), nullptr);
    TemplateGroup* par = raz->GetAt(0);
    // The group has 3 items, so index 3 is the first one past the end.
    EXPECT_EQ(par->GetAt(3), nullptr);
    EXPECT_EQ(par->GetAt(0x10001), par->GetAt(1)); // index cut to 16 bits
}

TEST(TemplateModelTest, GroupItemCountIsSixteenBits)
{
    TemplateGroup par;
    for (int i = 0; i < 0xFFFF; ++i) {
        par.items.AddNew();
    }
    // Marks the last item, index 65534, so the check after loading shows that the items were read
    // to the very end and not just counted.
    varek::testing::ChangeStored(*par.items.GetAt(0xFFFE),
                                 [&](varek::testing::StoredItem& f) { f.code = 5; });
    std::string bytes = Store(par);
    // The count follows the group's format item, at offset 54. FF FF has to be read as unsigned
    // 65535; as a signed int16 it would be -1.
    EXPECT_EQ(bytes.substr(EmptyPunBytes().size(), 2), std::string("\xFF\xFF", 2));
    TemplateGroup loaded;
    CArchive in(bytes);
    loaded.Serialize(in);
    EXPECT_EQ(loaded.GetCount(), 0xFFFF);
    EXPECT_EQ(varek::testing::StoredItem::Of(*loaded.GetAt(0xFFFE)).code, 5);
    // One more would not read back: storing refuses instead of writing a broken file.
    par.items.AddNew();
    // With 65536 items the 16-bit count would be cut to 0, and a reader would then take the first
    // item for the start of the nested tree.
    CArchive out;
    EXPECT_THROW(par.Serialize(out), CArchiveException);
}

TEST(TemplateModelTest, CopyParReproducesTheSubtreeWithoutSharing)
{
    TemplateTree tree;
    BuildTree(tree);
    const TemplateGroup& source = *tree.GetAt(0)->GetAt(1);
    TemplateGroup copy;
    // Equal values together with different addresses show a deep copy: the items, the nested parts
    // and the groups inside them are all new objects.
    CopyGroup(copy, source);
    EXPECT_EQ(copy.format, source.format);
    ASSERT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(varek::testing::StoredItem::Of(*copy.items.GetAt(2)).caption, "caption 1002");
    EXPECT_NE(copy.items.GetAt(0), source.items.GetAt(0));
    ASSERT_EQ(copy.nested.GetCount(), 1);
    EXPECT_EQ(*copy.nested.GetAt(0), *source.nested.GetAt(0));
    EXPECT_NE(copy.nested.GetAt(0), source.nested.GetAt(0));
    EXPECT_NE(copy.nested.GetAt(0)->GetAt(0), source.nested.GetAt(0)->GetAt(0));
    // The nested tree's own format item is not copied.
    EXPECT_EQ(copy.nested.format, TemplateItem());

    TemplatePart razCopy;
    // The return value 2 matches the number of groups in the source part.
    EXPECT_EQ(CopyPart(razCopy, *tree.GetAt(1)), 2);
    EXPECT_EQ(razCopy, *tree.GetAt(1));
    // Changes the copy and then looks at the source, which would change too if the two shared an
    // item.
    varek::testing::ChangeStored(*razCopy.GetAt(0)->GetAt(0),
                                 [&](varek::testing::StoredItem& f) { f.text = "changed"; });
    EXPECT_NE(varek::testing::StoredItem::Of(*tree.GetAt(1)->GetAt(0)->GetAt(0)).text, "changed");
}

TEST(TemplateModelTest, ClassesAreCreatedByName)
{
    for (const char* name : {"CPun", "CRaz", "CPar", "CShell"}) {
        // The lookup takes the name registered at run time, which is not the C++ type name used
        // elsewhere in these tests. The object must report the same name back, and an unknown name
        // gives null instead of an exception.
        std::unique_ptr<CObject> object = CRuntimeClass::CreateObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->GetRuntimeClass()->className, name);
        EXPECT_TRUE(object->IsKindOf(&CObject::classCObject));
    }
    EXPECT_EQ(CRuntimeClass::CreateObject("CNothing"), nullptr);
}

// Counts from a hostile file: never allocated for, never a crash.
TEST(TemplateModelTest, HostileCountsAndNestingFailCleanly)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string pun = EmptyPunBytes();
    std::string deep;
    for (int i = 0; i < 200; ++i) { // template tree > part > group > template tree ... 200 levels
        // One level is a tree item with part count 1, a part item with group count 1 and a group
        // item with item count 0: 3 * 54 + 4 + 4 + 2 = 172 bytes. The next level then stands where
        // the group's nested tree is expected.
        deep += pun + std::string("\x01\0\0\0", 4) + pun + std::string("\x01\0\0\0", 4) + pun +
                std::string(2, '\0');
    }
    // Counts are stored low byte first: FF FF FF 7F is 2147483647, four FF bytes are -1, and 00 00
    // 10 00 is 1048576. Each asks for far more elements than the bytes can hold, or for a number
    // that makes no sense.
    Case cases[] = {
        {"huge part count", pun + std::string("\xFF\xFF\xFF\x7F", 4)},
        {"negative part count", pun + std::string("\xFF\xFF\xFF\xFF", 4) + pun},
        {"group count beyond the data",
         pun + std::string("\x01\0\0\0", 4) + pun + std::string("\x00\x00\x10\x00", 4)},
        {"nesting too deep", deep},
    };
    for (const Case& c : cases) {
        TemplateTree tree;
        // Gives the tree known content before loading, so the caption check can tell that a failed
        // load left it alone.
        Fill(tree.format, 1);
        CArchive in(c.bytes);
        EXPECT_THROW(tree.Serialize(in), CArchiveException) << c.what;
        EXPECT_EQ(varek::testing::StoredItem::Of(tree.format).caption, "caption 1")
            << c.what; // left as it was
    }
}

TEST(TemplateModelTest, EveryTruncationAndRandomDamageFailsCleanly)
{
    TemplateTree tree;
    BuildTree(tree);
    std::string bytes = Store(tree);
    // Covers each proper prefix, from no bytes at all to one byte short. No shorter prefix may
    // pass for a complete tree.
    for (size_t n = 0; n < bytes.size(); ++n) {
        TemplateTree loaded;
        CArchive in(bytes.substr(0, n));
        EXPECT_THROW(loaded.Serialize(in), CArchiveException) << n;
    }
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(42);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = bytes;
        for (int k = 0; k < 4; ++k) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        TemplateTree loaded;
        CArchive in(damaged);
        // Both outcomes are accepted, because damage inside a text or a number can still leave a
        // readable tree. Only CArchiveException is caught, so an exception of another type fails
        // the test.
        try {
            loaded.Serialize(in);
        } catch (const CArchiveException&) {
        }
    }
}

} // namespace
