#include "language/template_command.h"

#include <gtest/gtest.h>

#include "tests/language/interpreter_test_host.h"

namespace varek {
namespace {

using testing::U8;

struct ClassifyCase {
    const char* text;
    int kind;
    const char* name;
    int formatCode;
    int transformation;
    int language;
    int firstIndex;
    int indexForm;
    const char* formatPart;
};

TEST(MyCommandTest, ClassifiesCommands)
{
    const ClassifyCase cases[] = {
        {"12.5", 57, "", 0, 0, 1, 0, 0, ""},
        {"\"Hello\"", 69, "", 0, 0, 1, 0, 0, ""},
        {"IF: X = 1 THEN \"a\"", 66, "", 0, 0, 1, 0, 0, ""},
        {"IFX", 0, "IFX", 0, 102, 1, 0, 0, ""},
        {"logo.png", 60, "LOGO.PNG", 0, 0, 1, 0, 0, ""},
        {"Сумма = 5", 58, "СУММА=5", 0, 0, 1, 0, 0, ""},
        {"INWORDS:FRACTION:Сумма", 0, "СУММА", 10, 103, 0, 0, 0, ""},
        {"CURRENCYINWORDS:Сумма", 0, "СУММА", 14, 103, 0, 0, 0, ""},
        {"ORDINALINWORDS:N", 0, "N", 18, 105, 0, 0, 0, ""},
        {"HE:Клиент", 0, "КЛИЕНТ", 79, 103, 1, 0, 0, ""},
        {"LONG:HE:Клиент", 0, "КЛИЕНТ", 79, 103, 1, 0, 0, ""},
        {"HIMSELF:X", 0, "X", 82, 105, 1, 0, 0, ""},
        {"LONG:INITIALS:ФИО", 53, "ФИО", 3, 7, 1, 102, 0, ""},
        {"INITIALS:фИо", 53, "ФИО", 0, 7, 1, 104, 0, ""},
        {"ABC:Клиент", 0, "КЛИЕНТ", 0, 103, 1, 0, 0, "ABC"},
        {"ABC:DEF:Клиент", 0, "КЛИЕНТ", 0, 103, 1, 0, 0, "ABC"},
        {"Стороны.фИо", 53, "СТОРОНЫ.ФИО", 0, 104, 1, 104, 0, ""},
        {"ФИО", 53, "ФИО", 0, 102, 1, 102, 0, ""},
        {"Фио", 53, "ФИО", 0, 103, 1, 0, 0, ""},
        {"ФамилиЯ", 54, "ФАМИЛИЯ", 0, 105, 1, 0, 0, ""},
        {"Ф", 0, "Ф", 0, 105, 1, 0, 0, ""},
        {"Список[2]", 0, "СПИСОК", 0, 103, 1, 2, 109, ""},
        {"Список[2ПО5]", 0, "СПИСОК", 0, 103, 1, 2, 107, ""},
        {"[2]", 0, "[2]", 0, 102, 1, 0, 0, ""},
        {"ДатаПодписания", 51, "ДАТАПОДПИСАНИЯ", 0, 103, 1, 0, 0, ""},
        {"Сделка.ЮрЛицо", 52, "СДЕЛКА.ЮРЛИЦО", 0, 103, 1, 0, 0, ""},
        {"ЮрЛицо.Имя", 55, "ЮРЛИЦО.ИМЯ", 0, 103, 1, 0, 0, ""},
        {"ПериодЖурнала", 64, "ПериодЖурнала", 0, 0, 1, 0, 0, ""},
        {"PeriodOfArchive", 64, "PeriodOfArchive", 0, 0, 0, 0, 0, ""},
        {"Table Of Archive", 62, "TableOfArchive", 0, 0, 1, 0, 0, ""},
        {"ENDOFTABLE", 74, "ENDOFTABLE", 0, 0, 1, 0, 0, ""},
        {"НомерСтраницы", 77, "НОМЕРСТРАНИЦЫ", 0, 103, 1, 0, 0, ""},
        {"БЛОК:60 ПРАВ", 59, "БЛОК:60ПРАВ", 0, 0, 1, 0, 0, "БЛОК:"},
        {"CELL:1,0,1", 71, "CELL:1,0,1", 0, 0, 1, 0, 0, "CELL:"},
        {"ROW:20", 72, "ROW:20", 0, 0, 1, 0, 0, "ROW:"},
        {"TABLE:50%", 73, "TABLE:50%", 0, 0, 1, 0, 0, "TABLE:"},
        {":TABLE", 74, "TABLE", 0, 0, 1, 0, 0, ":"},
        // Grammatical cases: combinable with the other prefixes, in either order.
        {"GENITIVE:INWORDS:Сумма", 0, "СУММА", 1, 103, 1, 0, 0, ""},
        {"INWORDS:РОДИТЕЛЬНЫЙ:Сумма", 0, "СУММА", 1, 103, 1, 0, 0, ""},
        {"DAT:Должность", 56, "ДОЛЖНОСТЬ", 0, 103, 1, 0, 0, ""},
        {"GENITIVE:HE:Клиент", 0, "КЛИЕНТ", 79, 103, 1, 0, 0, ""},
    };
    for (const ClassifyCase& c : cases) {
        SCOPED_TRACE(c.text);
        TemplateCommand command;
        command.Classify(U8(c.text));
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.name, U8(c.name));
        EXPECT_EQ(command.formatCode, c.formatCode);
        EXPECT_EQ(command.transformation, c.transformation);
        EXPECT_EQ(command.language, c.language);
        EXPECT_EQ(command.firstIndex, c.firstIndex);
        EXPECT_EQ(command.indexForm, c.indexForm);
        EXPECT_EQ(command.formatPart, U8(c.formatPart));
    }
}

TEST(MyCommandTest, GrammaticalCasePrefixes)
{
    const std::pair<const char*, int> cases[] = {
        {"NOMINATIVE:X", 1},   {"GEN:X", 2},       {"DATIVE:X", 3},           {"ACC:X", 4},
        {"INSTRUMENTAL:X", 6}, {"PREP:X", 7},      {"ТВОРИТЕЛЬНЫЙ:X", 6},     {"ПРЕДЛОЖНЫЙ:X", 7},
        {"LONG:X", 0},         {"GENITIVEX:X", 0}, {"ВИНИТЕЛЬНЫЙ:LAST:X", 4},
    };
    for (const auto& [text, fieldCase] : cases) {
        SCOPED_TRACE(text);
        TemplateCommand command;
        command.Classify(U8(text));
        EXPECT_EQ(command.grammaticalCase, fieldCase);
    }
}

// A literal loses its opening double quote and a closing one only when there is one.
TEST(MyCommandTest, QuotedLiteralsKeepTheirText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\"Hello\"", "Hello"},
        {"\"Hello", "Hello"},
        {"\"a\"b\"", "a\"b"},
        {"{\"x\"}", "x"},
    };
    for (const auto& [text, output] : cases) {
        SCOPED_TRACE(text);
        TemplateCommand command;
        command.Classify(U8(text));
        EXPECT_EQ(command.kind, 69);
        EXPECT_EQ(command.fixedOutput, U8(output));
    }
}

TEST(MyCommandTest, StyleCommandsAndFixedMarkup)
{
    const std::pair<const char*, const char*> cases[] = {
        {"B:", "\"<B>\""},
        {":BI", "\"</B>\"\"</I>\""},
        {"ЖК:", "\"<B>\"\"<I>\""},
        {":", ""},
        {"", "&nbsp;"},
        {"/", "<br>"},
        {"%", "<p style='page-break-before: always'>"},
        {":BIU:B", "\"</B>\"\"</I>\"\"</U>\"\"</B>\""},
    };
    for (const auto& [text, output] : cases) {
        SCOPED_TRACE(text);
        TemplateCommand command;
        command.Classify(U8(text));
        EXPECT_EQ(command.kind, 65);
        EXPECT_EQ(command.fixedOutput, U8(output));
    }
    for (const char* text : {"BX:", "BIUBIU:", "B:B"}) {
        TemplateCommand notStyle;
        notStyle.Classify(text);
        EXPECT_NE(notStyle.kind, 65) << text;
    }
}

TEST(MyCommandTest, CellParametersStopAfterSeven)
{
    TemplateCommand command;
    command.Classify("CELL: 1, 0,1,0,50%,2,-3,9,9");
    ASSERT_EQ(command.kind, 71);
    const char* expected[] = {"1", "0", "1", "0", "50%", "2", "-3"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(command.cellParameters[static_cast<size_t>(i)], expected[i]);
    }
}

TEST(MyCommandTest, ResetKeepsOwnerAndFixedOutput)
{
    testing::FakeHost host;
    TemplateCommand command(&host);
    command.Classify("INWORDS:Сумма[2]");
    command.Classify("\"x\"");
    command.Reset();
    EXPECT_EQ(command.owner, &host);
    EXPECT_EQ(command.fixedOutput, "x");
    EXPECT_EQ(command.kind, 0);
    EXPECT_EQ(command.language, 1);
    EXPECT_EQ(command.indexForm, 0);
    EXPECT_TRUE(command.name.empty());
}

TEST(KeywordTest, GetKeywordAt)
{
    struct Case {
        int position;
        const char* text;
        int code;
    };
    const Case cases[] = {
        {0, "AND NOT X", 4}, {4, "AND NOT X", 6}, {1, "XAND Y", 0}, {0, "IF X", 7},
        {0, "if:x", 7},      {0, "IF\rX", 7},     {0, "OR", 0},     {2, "X OR", 0},
        {0, "THEN", 0},      {0, "THEN ", 8},     {0, "ELSE x", 9}, {2, "a\nOR b", 5},
        {1, "{IF x", 7},     {-1, "IF x", 0},     {40, "IF x", 0},  {0, "IFX Y", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetKeywordAt(c.position, U8(c.text)), c.code);
    }
}

// Assignments are told from their text alone; every text so told must classify as one of the
// statement kinds, and conditions, pictures and formats must not be told so.
TEST(MyCommandTest, PlainAssignmentsAreToldWithoutClassifying)
{
    const std::pair<const char*, bool> cases[] = {
        {"ИТОГ1=Цена+5", true}, {"x=\"a=b\"", true},      {"5=5", true},
        {"\"q\"=1", true},      {"IF=1", true},           {"a=b=c", true},
        {"x=a.gif", false},     {"IF X=1 THEN y", false}, {"if x=1", false},
        {"x=\"a:b\"", false},   {"B:=1", false},          {"Сумма", false},
        {" x=1", false},        {"x={y}", false},         {"x=1\r\n+2", false},
    };
    for (const auto& [text, plain] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TemplateCommand::IsPlainAssignment(U8(text)), plain);
        if (plain) {
            TemplateCommand command;
            command.Classify(U8(text));
            EXPECT_TRUE(command.kind == kCommandKindAssignment ||
                        command.kind == kCommandKindNumber || command.kind == kCommandKindQuoted)
                << command.kind;
        }
    }
}

// Classifications are remembered per text: a second command classified from the same text,
// new or Reset, must come out exactly as the first, and a command that is not in its initial
// state must still be classified from the state it is in.
TEST(MyCommandTest, RepeatedClassificationsAreTheSame)
{
    const char* const texts[] = {"12.5",
                                 "\"Hello\"",
                                 "IF: X = 1 THEN \"a\"",
                                 "logo.png",
                                 "Сумма = 5",
                                 "INWORDS:FRACTION:Сумма",
                                 "CELL:1,2,3",
                                 "TABLE:100%,2",
                                 "B:",
                                 "",
                                 "/",
                                 "GENITIVE:ФИО[2ПО3]",
                                 "ENDOFTABLE",
                                 "ПЕРИОДЖУРНАЛА",
                                 "фИо"};
    for (const char* text : texts) {
        TemplateCommand first;
        first.Classify(U8(text));
        for (int round = 0; round < 2; ++round) {
            TemplateCommand again;
            if (round == 1) {
                again.Classify(U8("Другое"));
                again.Reset();
            }
            again.Classify(U8(text));
            EXPECT_EQ(again.kind, first.kind) << text;
            EXPECT_EQ(again.name, first.name) << text;
            EXPECT_EQ(again.commandText, first.commandText) << text;
            EXPECT_EQ(again.formatPart, first.formatPart) << text;
            EXPECT_EQ(again.fixedOutput, first.fixedOutput) << text;
            EXPECT_EQ(again.hasFixedOutput, first.hasFixedOutput) << text;
            EXPECT_EQ(again.formatCode, first.formatCode) << text;
            EXPECT_EQ(again.transformation, first.transformation) << text;
            EXPECT_EQ(again.grammaticalCase, first.grammaticalCase) << text;
            EXPECT_EQ(again.indexForm, first.indexForm) << text;
            EXPECT_EQ(again.firstIndex, first.firstIndex) << text;
            EXPECT_EQ(again.lastIndex, first.lastIndex) << text;
            EXPECT_EQ(again.language, first.language) << text;
            EXPECT_EQ(again.cellParameters, first.cellParameters) << text;
        }
    }

    // Reset keeps the fixed output; a variable's classification does not write it.
    TemplateCommand kept;
    kept.Classify(U8("\"text\""));
    kept.Reset();
    kept.Classify(U8("Сумма"));
    EXPECT_EQ(kept.fixedOutput, U8("text"));

    // Cell parameters add to those of an earlier classification that was not Reset.
    TemplateCommand cell;
    cell.Classify(U8("CELL:1,2"));
    cell.Classify(U8("CELL:1,2"));
    EXPECT_EQ(cell.cellParameters[0], U8("11"));
    EXPECT_EQ(cell.cellParameters[1], U8("22"));
}

} // namespace
} // namespace varek
