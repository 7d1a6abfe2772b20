// Tests of the classification of commands.
#include "language/template_command.h"

#include <gtest/gtest.h>

#include "tests/language/interpreter_test_host.h"

namespace varek {
namespace {

using testing::U8;

struct ClassifyCase {
    const char* text;
    CommandKind kind;
    const char* name;
    int formatCode;
    Transformation transformation;
    bool russian;
    int firstIndex;
    IndexForm indexForm;
    const char* formatPart;
};

TEST(TemplateCommandTest, ClassifiesCommands)
{
    const ClassifyCase cases[] = {
        {"12.5", CommandKind::Number, "", 0, Transformation::None, true, 0, IndexForm::None, ""},
        {"\"Hello\"", CommandKind::Quoted, "", 0, Transformation::None, true, 0, IndexForm::None,
         ""},
        {"IF: X = 1 THEN \"a\"", CommandKind::Condition, "", 0, Transformation::None, true, 0,
         IndexForm::None, ""},
        {"IFX", CommandKind::Variable, "IFX", 0, Transformation::AllCapitals, true, 0,
         IndexForm::None, ""},
        {"logo.png", CommandKind::Picture, "LOGO.PNG", 0, Transformation::None, true, 0,
         IndexForm::None, ""},
        {"Сумма = 5", CommandKind::Assignment, "СУММА=5", 0, Transformation::None, true, 0,
         IndexForm::None, ""},
        {"INWORDS:FRACTION:Сумма", CommandKind::Variable, "СУММА", 10, Transformation::FirstCapital,
         false, 0, IndexForm::None, ""},
        {"CURRENCYINWORDS:Сумма", CommandKind::Variable, "СУММА", 14, Transformation::FirstCapital,
         false, 0, IndexForm::None, ""},
        {"ORDINALINWORDS:N", CommandKind::Variable, "N", 18, Transformation::FirstAndLastCapitals,
         false, 0, IndexForm::None, ""},
        {"HE:Клиент", CommandKind::Variable, "КЛИЕНТ", 79, Transformation::FirstCapital, true, 0,
         IndexForm::None, ""},
        {"LONG:HE:Клиент", CommandKind::Variable, "КЛИЕНТ", 79, Transformation::FirstCapital, true,
         0, IndexForm::None, ""},
        {"HIMSELF:X", CommandKind::Variable, "X", 82, Transformation::FirstAndLastCapitals, true, 0,
         IndexForm::None, ""},
        {"LONG:INITIALS:ФИО", CommandKind::FullName, "ФИО", 3, Transformation::Initials, true, 102,
         IndexForm::None, ""},
        {"INITIALS:фИо", CommandKind::FullName, "ФИО", 0, Transformation::Initials, true, 104,
         IndexForm::None, ""},
        {"ABC:Клиент", CommandKind::Variable, "КЛИЕНТ", 0, Transformation::FirstCapital, true, 0,
         IndexForm::None, "ABC"},
        {"ABC:DEF:Клиент", CommandKind::Variable, "КЛИЕНТ", 0, Transformation::FirstCapital, true,
         0, IndexForm::None, "ABC"},
        {"Стороны.фИо", CommandKind::FullName, "СТОРОНЫ.ФИО", 0, Transformation::InnerCapitals,
         true, 104, IndexForm::None, ""},
        {"ФИО", CommandKind::FullName, "ФИО", 0, Transformation::AllCapitals, true, 102,
         IndexForm::None, ""},
        {"Фио", CommandKind::FullName, "ФИО", 0, Transformation::FirstCapital, true, 0,
         IndexForm::None, ""},
        {"ФамилиЯ", CommandKind::Surname, "ФАМИЛИЯ", 0, Transformation::FirstAndLastCapitals, true,
         0, IndexForm::None, ""},
        {"Ф", CommandKind::Variable, "Ф", 0, Transformation::FirstAndLastCapitals, true, 0,
         IndexForm::None, ""},
        {"Список[2]", CommandKind::Variable, "СПИСОК", 0, Transformation::FirstCapital, true, 2,
         IndexForm::Single, ""},
        {"Список[2ПО5]", CommandKind::Variable, "СПИСОК", 0, Transformation::FirstCapital, true, 2,
         IndexForm::Range, ""},
        {"[2]", CommandKind::Variable, "[2]", 0, Transformation::AllCapitals, true, 0,
         IndexForm::None, ""},
        {"ДатаПодписания", CommandKind::Date, "ДАТАПОДПИСАНИЯ", 0, Transformation::FirstCapital,
         true, 0, IndexForm::None, ""},
        {"Сделка.ЮрЛицо", CommandKind::LegalPerson, "СДЕЛКА.ЮРЛИЦО", 0,
         Transformation::FirstCapital, true, 0, IndexForm::None, ""},
        {"ЮрЛицо.Имя", CommandKind::FirstName, "ЮРЛИЦО.ИМЯ", 0, Transformation::FirstCapital, true,
         0, IndexForm::None, ""},
        {"ПериодЖурнала", CommandKind::RegisterPeriod, "ПериодЖурнала", 0, Transformation::None,
         true, 0, IndexForm::None, ""},
        {"PeriodOfArchive", CommandKind::RegisterPeriod, "PeriodOfArchive", 0, Transformation::None,
         false, 0, IndexForm::None, ""},
        {"Table Of Archive", CommandKind::RegisterList, "TableOfArchive", 0, Transformation::None,
         true, 0, IndexForm::None, ""},
        {"ENDOFTABLE", CommandKind::TableEnd, "ENDOFTABLE", 0, Transformation::None, true, 0,
         IndexForm::None, ""},
        {"НомерСтраницы", CommandKind::PageNumber, "НОМЕРСТРАНИЦЫ", 0, Transformation::FirstCapital,
         true, 0, IndexForm::None, ""},
        {"БЛОК:60 ПРАВ", CommandKind::Block, "БЛОК:60ПРАВ", 0, Transformation::None, true, 0,
         IndexForm::None, "БЛОК:"},
        {"CELL:1,0,1", CommandKind::TableCell, "CELL:1,0,1", 0, Transformation::None, true, 0,
         IndexForm::None, "CELL:"},
        {"ROW:20", CommandKind::TableRow, "ROW:20", 0, Transformation::None, true, 0,
         IndexForm::None, "ROW:"},
        {"TABLE:50%", CommandKind::TableStart, "TABLE:50%", 0, Transformation::None, true, 0,
         IndexForm::None, "TABLE:"},
        {":TABLE", CommandKind::TableEnd, "TABLE", 0, Transformation::None, true, 0,
         IndexForm::None, ":"},
        // Grammatical cases: combinable with the other prefixes, in either order.
        {"GENITIVE:INWORDS:Сумма", CommandKind::Variable, "СУММА", 1, Transformation::FirstCapital,
         true, 0, IndexForm::None, ""},
        {"INWORDS:РОДИТЕЛЬНЫЙ:Сумма", CommandKind::Variable, "СУММА", 1,
         Transformation::FirstCapital, true, 0, IndexForm::None, ""},
        {"DAT:Должность", CommandKind::Position, "ДОЛЖНОСТЬ", 0, Transformation::FirstCapital, true,
         0, IndexForm::None, ""},
        {"GENITIVE:HE:Клиент", CommandKind::Variable, "КЛИЕНТ", 79, Transformation::FirstCapital,
         true, 0, IndexForm::None, ""},
    };
    for (const ClassifyCase& c : cases) {
        SCOPED_TRACE(c.text);
        TemplateCommand command;
        command.Classify(U8(c.text));
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.name, U8(c.name));
        EXPECT_EQ(StoredNumber(command.formatCode), c.formatCode);
        EXPECT_EQ(command.transformation, c.transformation);
        EXPECT_EQ(command.russian, c.russian);
        EXPECT_EQ(command.firstIndex, c.firstIndex);
        EXPECT_EQ(command.indexForm, c.indexForm);
        EXPECT_EQ(command.formatPart, U8(c.formatPart));
    }
}

TEST(TemplateCommandTest, GrammaticalCasePrefixes)
{
    using enum FieldCaseCode;
    const std::pair<const char*, FieldCaseCode> cases[] = {
        {"NOMINATIVE:X", Nominative},
        {"GEN:X", Genitive},
        {"DATIVE:X", Dative},
        {"ACC:X", Accusative},
        {"INSTRUMENTAL:X", Instrumental},
        {"PREP:X", Prepositional},
        {"ТВОРИТЕЛЬНЫЙ:X", Instrumental},
        {"ПРЕДЛОЖНЫЙ:X", Prepositional},
        {"LONG:X", None},
        {"GENITIVEX:X", None},
        {"ВИНИТЕЛЬНЫЙ:LAST:X", Accusative},
    };
    for (const auto& [text, fieldCase] : cases) {
        SCOPED_TRACE(text);
        TemplateCommand command;
        command.Classify(U8(text));
        EXPECT_EQ(command.grammaticalCase, fieldCase);
    }
}

// A literal loses its opening double quote and a closing one only when there is one.
TEST(TemplateCommandTest, QuotedLiteralsKeepTheirText)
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
        EXPECT_EQ(command.kind, CommandKind::Quoted);
        EXPECT_EQ(command.fixedOutput, U8(output));
    }
}

TEST(TemplateCommandTest, StyleCommandsAndFixedMarkup)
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
        EXPECT_EQ(command.kind, CommandKind::Markup);
        EXPECT_EQ(command.fixedOutput, U8(output));
    }
    for (const char* text : {"BX:", "BIUBIU:", "B:B"}) {
        TemplateCommand notStyle;
        notStyle.Classify(text);
        EXPECT_NE(notStyle.kind, CommandKind::Markup) << text;
    }
}

TEST(TemplateCommandTest, CellParametersStopAfterSeven)
{
    TemplateCommand command;
    command.Classify("CELL: 1, 0,1,0,50%,2,-3,9,9");
    ASSERT_EQ(command.kind, CommandKind::TableCell);
    const char* expected[] = {"1", "0", "1", "0", "50%", "2", "-3"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(command.cellParameters[static_cast<size_t>(i)], expected[i]);
    }
}

TEST(TemplateCommandTest, ResetKeepsOwnerAndFixedOutput)
{
    testing::FakeHost host;
    TemplateCommand command(&host);
    command.Classify("INWORDS:Сумма[2]");
    command.Classify("\"x\"");
    command.Reset();
    EXPECT_EQ(command.owner, &host);
    EXPECT_EQ(command.fixedOutput, "x");
    EXPECT_EQ(command.kind, CommandKind::Variable);
    EXPECT_TRUE(command.russian);
    EXPECT_EQ(command.indexForm, IndexForm::None);
    EXPECT_TRUE(command.name.empty());
}

TEST(KeywordTest, GetKeywordAt)
{
    struct Case {
        int position;
        const char* text;
        ConditionKeyword code;
    };
    const Case cases[] = {
        {0, "AND NOT X", ConditionKeyword::And}, {4, "AND NOT X", ConditionKeyword::Not},
        {1, "XAND Y", ConditionKeyword::None},   {0, "IF X", ConditionKeyword::If},
        {0, "if:x", ConditionKeyword::If},       {0, "IF\rX", ConditionKeyword::If},
        {0, "OR", ConditionKeyword::None},       {2, "X OR", ConditionKeyword::None},
        {0, "THEN", ConditionKeyword::None},     {0, "THEN ", ConditionKeyword::Then},
        {0, "ELSE x", ConditionKeyword::Else},   {2, "a\nOR b", ConditionKeyword::Or},
        {1, "{IF x", ConditionKeyword::If},      {-1, "IF x", ConditionKeyword::None},
        {40, "IF x", ConditionKeyword::None},    {0, "IFX Y", ConditionKeyword::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetKeywordAt(c.position, U8(c.text)), c.code);
    }
}

// Assignments are told from their text alone; every text so told must classify as one of the
// statement kinds, and conditions, pictures and formats must not be told so.
TEST(TemplateCommandTest, PlainAssignmentsAreToldWithoutClassifying)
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
            EXPECT_TRUE(command.kind == CommandKind::Assignment ||
                        command.kind == CommandKind::Number || command.kind == CommandKind::Quoted)
                << static_cast<int>(command.kind);
        }
    }
}

// Classifications are remembered per text: a second command classified from the same text,
// new or Reset, must come out exactly as the first, and a command that is not in its initial
// state must still be classified from the state it is in.
TEST(TemplateCommandTest, RepeatedClassificationsAreTheSame)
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
            EXPECT_EQ(again.russian, first.russian) << text;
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
