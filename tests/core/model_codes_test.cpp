#include "core/model_codes.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

using namespace varek;

namespace model_codes_test {

constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kHighest = std::numeric_limits<std::int16_t>::max();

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
        const unsigned value = static_cast<std::uint16_t>(v);
        const Range* range = nullptr;
        for (const Range& r : ranges) {
            if (value >= r.low && value <= r.high) {
                range = &r;
            }
        }
        ASSERT_NE(range, nullptr) << v;
        ASSERT_EQ(static_cast<unsigned>(code.style), value - range->takenOff) << v;
        ASSERT_EQ(code.restart, range->restart) << v;
        ASSERT_EQ(code.numberColumn, range->numberColumn) << v;
    }
}

TEST(NumberingCode, SplitsStoredCodes)
{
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
    EXPECT_EQ(NumberingCode(NumberingStyle::Bullet, true).ToStored(), 118);
    EXPECT_EQ(NumberingCode(NumberingStyle::CyrillicLetterParenthesis, false, true).ToStored(),
              1020);
}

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

TEST(ModelCodes, StoredValuesAreTheOnesTheReadersCompareWith)
{
    struct Case {
        int named, stored;
    } cases[] = {
        {static_cast<int>(TemplateType::StoredDocument), 0},
        {static_cast<int>(TemplateType::Register), 2},
        {static_cast<int>(TemplateType::Document), 3},
        {static_cast<int>(ViewMode::Design), 1},
        {static_cast<int>(ViewMode::Edit), 2},
        {static_cast<int>(PartKind::Main), 1},
        {static_cast<int>(Alignment::Centred), 1},
        {static_cast<int>(Alignment::Justified), 3},
        {static_cast<int>(NumberingStyle::UpperLetter), 9},
        {static_cast<int>(NumberingStyle::Bullet), 18},
        {kUpperLetterBeforeA, 64},
        {kLowerLetterBeforeA, 96},
        {kCyrillicLetterBeforeA, 1071},
        {static_cast<int>(VariableKind::Text), 0},
        {static_cast<int>(VariableKind::Date), 1},
        {static_cast<int>(VariableKind::List), 2},
        {static_cast<int>(VariableKind::Number), 3},
        {static_cast<int>(VariableKind::Nested), 4},
        {static_cast<int>(VariableKind::Record), 5},
        {static_cast<int>(VariableKind::CheckBoxes), 6},
        {static_cast<int>(VariableKind::RadioButtons), 7},
        {static_cast<int>(VariableKind::PromptOnly), 8},
        {static_cast<int>(VariableKind::Picture), 9},
        {static_cast<int>(VariableKind::Separator), 10},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].named, cases[i].stored) << "case " << i;
    }
}

} // namespace model_codes_test
