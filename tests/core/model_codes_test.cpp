// Tests that every stored model code comes back unchanged and reads as the renderer reads it.
#include "core/model_codes.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "core/template_text_view.h"
#include "platform/archive.h"

using namespace varek;

namespace model_codes_test {

// The bounds of a stored 16-bit code, kept as int so that a loop can step on to 32768 and end.
// With a 16-bit counter the condition v <= kHighest would hold for any value and the loop would
// not stop.
constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kHighest = std::numeric_limits<std::int16_t>::max();

// Goes from number to code and back for all 65536 stored values, so negative numbers and styles
// without a name have to survive too. ASSERT ends the test at the first value that fails, and the
// streamed v tells which one it was.
TEST(NumberingCode, EveryStoredValueComesBackUnchanged)
{
    for (int v = kLowest; v <= kHighest; ++v) {
        const auto stored = static_cast<std::int16_t>(v);
        const NumberingCode code = NumberingCode::FromStored(stored);
        ASSERT_EQ(code.ToStored(), stored) << v;
        ASSERT_EQ(NumberingCode::FromStored(code.ToStored()), code) << v;
    }
}

TEST(NumberingCode, EveryStyleBelowHundredWithEitherFlagComesBackUnchanged)
{
    // The limit is 100 because a style of 100 without flags would be stored as 100, which reads
    // back as style 0 with restart set. Below it the four pairs of flags land in 0-99, 100-199,
    // 1000-1099 and 1100-1199, which do not overlap.
    for (unsigned style = 0; style < 100; ++style) {
        for (const bool restart : {false, true}) {
            for (const bool column : {false, true}) {
                const NumberingCode code(static_cast<NumberingStyle>(style), restart, column);
                ASSERT_EQ(NumberingCode::FromStored(code.ToStored()), code)
                    << style << " " << restart << " " << column;
            }
        }
    }
}

// What every stored value means, read as unsigned 16 bits (as the renderer has always read
// it): the ranges of the flags, and what is taken off for the style.
TEST(NumberingCode, ReadsEveryValueAsTheRendererDoes)
{
    // The bounds are inclusive and the rows meet without a gap or an overlap, so exactly one row
    // matches a value. Restart alone runs up to 999, not 199, so a style read from a file can be
    // as high as 899, and with both flags as high as 64435.
    const struct Range {
        unsigned low, high;
        bool restart, numberColumn;
        unsigned takenOff;
    } ranges[] = {
        {0, 99, false, false, 0},
        {100, 999, true, false, 100},
        {1000, 1099, false, true, 1000},
        {1100, 65535, true, true, 1100},
    };
    for (int v = kLowest; v <= kHighest; ++v) {
        const NumberingCode code = NumberingCode::FromStored(static_cast<std::int16_t>(v));
        // The conversion adds 65536 to a negative number: -900 becomes 64636, falls in the last
        // row and gives the style 64636 - 1100 = 63536.
        const unsigned value = static_cast<std::uint16_t>(v);
        const Range* range = nullptr;
        for (const Range& r : ranges) {
            if (value >= r.low && value <= r.high) {
                range = &r;
            }
        }
        // Ends the test before the lines below follow a null pointer, should the table ever stop
        // covering a value.
        ASSERT_NE(range, nullptr) << v;
        ASSERT_EQ(static_cast<unsigned>(code.style), value - range->takenOff) << v;
        ASSERT_EQ(code.restart, range->restart) << v;
        ASSERT_EQ(code.numberColumn, range->numberColumn) << v;
    }
}

TEST(NumberingCode, SplitsStoredCodes)
{
    // Both ends of each range, a few values inside, and negative numbers. 32767 gives style 31667
    // and -32768, read as 32768, gives 31668, so the change of sign makes no jump in the styles.
    struct Case {
        int stored;
        unsigned style;
        bool restart, numberColumn;
    } cases[] = {
        {0, 0, false, false},    {18, 18, false, false},      {99, 99, false, false},
        {100, 0, true, false},   {105, 5, true, false},       {999, 899, true, false},
        {1000, 0, false, true},  {1003, 3, false, true},      {1099, 99, false, true},
        {1100, 0, true, true},   {1118, 18, true, true},      {32767, 31667, true, true},
        {-1, 64435, true, true}, {-32768, 31668, true, true}, {-900, 63536, true, true},
    };
    for (const Case& c : cases) {
        const NumberingCode code = NumberingCode::FromStored(static_cast<std::int16_t>(c.stored));
        EXPECT_EQ(static_cast<unsigned>(code.style), c.style) << c.stored;
        EXPECT_EQ(code.restart, c.restart) << c.stored;
        EXPECT_EQ(code.numberColumn, c.numberColumn) << c.stored;
    }
    // The other direction, from named styles: Bullet is 18, plus 100 for restart, and
    // CyrillicLetterParenthesis is 20, plus 1000 for the number column. A flag left out of the
    // constructor counts as false.
    EXPECT_EQ(NumberingCode(NumberingStyle::Bullet, true).ToStored(), 118);
    EXPECT_EQ(NumberingCode(NumberingStyle::CyrillicLetterParenthesis, false, true).ToStored(),
              1020);
}

// Codes 1 and 3 are document-like, 2 and 4 register-like. Code 0 is neither, although it is named
// StoredDocument, and so are codes outside 0-4, so one function cannot be replaced by the negation
// of the other.
TEST(TemplateType, DocumentLikeAndRegisterLikeAsTheReadersTellThem)
{
    struct Case {
        int stored;
        bool documentLike, registerLike;
    } cases[] = {{-1, false, false}, {0, false, false},       {1, true, false},
                 {2, false, true},   {3, true, false},        {4, false, true},
                 {5, false, false},  {kHighest, false, false}};
    for (const Case& c : cases) {
        const auto type = static_cast<TemplateType>(c.stored);
        EXPECT_EQ(IsDocumentLike(type), c.documentLike) << c.stored;
        EXPECT_EQ(IsRegisterLike(type), c.registerLike) << c.stored;
    }
}

// The interview, the register card and the record editor take a kind outside 0-10 as Text.
TEST(VariableKind, OnlyTheStoredCodesFromZeroToTenAreNamed)
{
    for (int v = std::numeric_limits<std::int16_t>::min();
         v <= std::numeric_limits<std::int16_t>::max(); ++v) {
        const auto kind = static_cast<VariableKind>(static_cast<std::int16_t>(v));
        ASSERT_EQ(IsNamedKind(kind), v >= 0 && v <= 10) << v;
    }
}

// An item as a file holds it, written out by hand: every field empty or 0 but the three that
// the codes go in. Two bytes each, low byte first.
struct Bytes2 {
    // Low byte first means that 1020, which is 0x03FC, is written {0xFC, 0x03}. The bytes are
    // unsigned so that 0xFC fits in braces without a narrowing error.
    unsigned char low, high;
};

// The order of the appends is the order in the file, and the comparisons with Store depend on it
// byte for byte. An item with empty strings takes 54 bytes: nine 16-bit fields (18), five strings
// of 4 (20) and 16 for width and indent.
std::string ItemBytes(Bytes2 code, Bytes2 alignment = {0, 0}, Bytes2 leftMargin = {0, 0})
{
    const std::string zero16(2, '\0');
    // The length is given because the last byte is zero: without it the constructor would stop
    // there and keep three bytes.
    const std::string emptyString("\xFF\xFE\xFF\x00", 4);
    const auto field = [](Bytes2 b) { return std::string{char(b.low), char(b.high)}; };
    std::string bytes = field(code) + zero16 + zero16;      // code, onOff, spacing
    bytes += emptyString + emptyString + emptyString;       // caption, text, fontFace
    bytes += zero16 + zero16 + zero16;                      // fontSize, italic, bold
    bytes += field(alignment) + zero16 + field(leftMargin); // alignment, topMargin, leftMargin
    bytes += std::string(16, '\0');                         // width, indent
    bytes += emptyString + emptyString;                     // body, extraText
    return bytes;
}

// The item is not const because the same Serialize works in both directions: an archive made empty
// collects the bytes, and one made from bytes, as in Load, fills the item.
std::string Store(TemplateItem& item)
{
    CArchive out;
    item.Serialize(out);
    return out.TakeBytes();
}

void Load(TemplateItem& item, const std::string& bytes)
{
    CArchive in(bytes);
    item.Serialize(in);
}

// The named codes are the bytes the files hold: written through the views, and read back from
// the hand-written bytes.
TEST(ModelCodes, TheNamedCodesAreTheStoredBytes)
{
    // The type goes into the code field and the view mode into leftMargin, where Home is 0, Design
    // 1 and Edit 2.
    const struct PageCase {
        TemplateType type;
        ViewMode mode;
        Bytes2 code, leftMargin;
    } pages[] = {
        {TemplateType::StoredDocument, ViewMode::Home, {0, 0}, {0, 0}},
        {TemplateType::DocumentVariant, ViewMode::Design, {1, 0}, {1, 0}},
        {TemplateType::Register, ViewMode::Edit, {2, 0}, {2, 0}},
        {TemplateType::Document, ViewMode::Edit, {3, 0}, {2, 0}},
        {TemplateType::RegisterByNumber, ViewMode::Design, {4, 0}, {1, 0}},
    };
    for (const PageCase& c : pages) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TemplateTree tree;
        PageSetupEdit(tree).SetType(c.type);
        PageSetupEdit(tree).SetStoredViewMode(c.mode);
        const std::string bytes = ItemBytes(c.code, {0, 0}, c.leftMargin);
        // The whole item is compared, so a setter that also touched another field would fail here
        // as well.
        EXPECT_EQ(Store(tree.format), bytes);
        // Reading goes into a fresh tree, so that the values can come from the bytes alone and not
        // from the setters above.
        TemplateTree read;
        Load(read.format, bytes);
        EXPECT_EQ(PageSetupView(read).Type(), c.type);
        EXPECT_EQ(PageSetupView(read).StoredViewMode(), c.mode);
    }

    const struct KindCase {
        VariableKind kind;
        Bytes2 code;
    } kinds[] = {
        {VariableKind::Text, {0, 0}},       {VariableKind::Date, {1, 0}},
        {VariableKind::List, {2, 0}},       {VariableKind::Number, {3, 0}},
        {VariableKind::Nested, {4, 0}},     {VariableKind::Record, {5, 0}},
        {VariableKind::CheckBoxes, {6, 0}}, {VariableKind::RadioButtons, {7, 0}},
        {VariableKind::PromptOnly, {8, 0}}, {VariableKind::Picture, {9, 0}},
        {VariableKind::Separator, {10, 0}},
    };
    for (const KindCase& c : kinds) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        TemplateGroup variable;
        VariableEdit(variable).SetKind(c.kind);
        EXPECT_EQ(Store(variable.format), ItemBytes(c.code));
        TemplateGroup read;
        Load(read.format, ItemBytes(c.code));
        EXPECT_EQ(VariableView(read).Kind(), c.kind);
    }

    // Flags are added to the style before the number is split into bytes: DecimalTwoLevels is 2,
    // with both flags 2 + 100 + 1000 = 1102, which is 0x044E. The last two rows need the high
    // byte.
    const struct NumberingCase {
        NumberingCode numbering;
        Bytes2 code;
    } numberings[] = {
        {{NumberingStyle::Decimal}, {1, 0}},
        {{NumberingStyle::UpperLetter}, {9, 0}},
        {{NumberingStyle::Bullet, true}, {118, 0}},
        {{NumberingStyle::CyrillicLetterParenthesis, false, true}, {0xFC, 0x03}}, // 1020
        {{NumberingStyle::DecimalTwoLevels, true, true}, {0x4E, 0x04}},           // 1102
    };
    for (const NumberingCase& c : numberings) {
        SCOPED_TRACE(static_cast<int>(c.numbering.style));
        TemplateItem paragraph;
        TemplateTextEdit::SetNumbering(paragraph, c.numbering);
        EXPECT_EQ(Store(paragraph), ItemBytes(c.code));
        TemplateItem read;
        Load(read, ItemBytes(c.code));
        EXPECT_EQ(TemplateTextView::Numbering(read), c.numbering);
    }

    const struct AlignmentCase {
        Alignment alignment;
        Bytes2 stored;
    } alignments[] = {
        {Alignment::Left, {0, 0}},
        {Alignment::Centred, {1, 0}},
        {Alignment::Right, {2, 0}},
        {Alignment::Justified, {3, 0}},
    };
    for (const AlignmentCase& c : alignments) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TemplateItem paragraph;
        ParagraphEdit(paragraph).SetAlignmentValue(static_cast<std::int16_t>(c.alignment));
        EXPECT_EQ(Store(paragraph), ItemBytes({0, 0}, c.stored));
    }
    // Only a part whose code is 1 is the main part.
    TemplatePart part;
    // The part kind lies in the same code field as a page set-up's type, a variable's kind and a
    // paragraph's numbering. What the number means depends on the object that holds the item.
    ParagraphEdit(part.format).SetPartKindValue(static_cast<std::int16_t>(PartKind::Main));
    EXPECT_EQ(Store(part.format), ItemBytes({1, 0}));
}

} // namespace model_codes_test
