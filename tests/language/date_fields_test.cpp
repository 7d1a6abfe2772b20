// Tests of date fields under each date setting and in Russian cases.
#include <gtest/gtest.h>

#include "language/calculator.h"
#include "language/template_interpreter.h"
#include "tests/language/interpreter_test_host.h"

namespace varek {
namespace {

using testing::FakeHost;
using testing::U8;

// A typed answer (of each of the variables Срок, Дата, Сумма and Текст), the settings it is
// read under and what a field prints from it.
struct DateCase {
    DateLocale locale;
    const char* typed;
    const char* field;
    const char* printed;
};

void ExpectPrinted(std::initializer_list<DateCase> cases)
{
    for (const DateCase& c : cases) {
        ClearCalculatorVariables();
        FakeHost host;
        host.locale = c.locale;
        for (const char* name : {"Срок", "Дата", "Сумма", "Текст"}) {
            host.AddVariable(U8(name), U8(c.typed));
        }
        TemplateInterpreter parser(&host);
        EXPECT_EQ(parser.ExpandText(U8(c.field)), U8(c.printed))
            << c.typed << " " << c.field << (c.locale == DateLocale::English ? " en" : " ru");
    }
}

constexpr DateLocale kEn = DateLocale::English;
constexpr DateLocale kRu = DateLocale::Russian;

TEST(DateFields, TypedDatesAreReadOneWayUnderEachSetting)
{
    ExpectPrinted({
        // Points: day.month.year under every setting, two-digit years in this century.
        {kEn, "01.03.2027", "{LONG:срок}", "Monday, March 1, 2027"},
        {kEn, "13.03.2027", "{LONG:срок}", "Saturday, March 13, 2027"},
        {kEn, "1.3.27", "{LONG:срок}", "Monday, March 1, 2027"},
        {kRu, "01.03.2027", "{LONG:срок}", "1 марта 2027 г."},
        {kRu, "1.3.27", "{SHORT:срок}", "01.03.2027"},
        // Slashes follow the user's order of day and month.
        {kEn, "01/03/2027", "{LONG:срок}", "Sunday, January 3, 2027"},
        {kEn, "1/3/27", "{SHORT:срок}", "1/3/2027"},
        {kRu, "01/03/2027", "{LONG:срок}", "1 марта 2027 г."},
        // ISO year-month-day under both.
        {kEn, "2027-03-01", "{LONG:срок}", "Monday, March 1, 2027"},
        {kRu, "2027-03-01", "{LONG:срок}", "1 марта 2027 г."},
        // The parts of a dotted date under English settings.
        {kEn, "01.03.2027", "{DAY:срок} {MONTHINWORDS:срок} {YEAR:срок}", "01 March 2027"},
        {kEn, "01.03.2027", "{INWORDS:срок}", "first day of March, 2027"},
        // Date arithmetic reads the marked date the same way.
        {kEn, "01.03.2027", "{Срок+1}", "3/2/2027"},
        // A month over twelve in the user's order is no date: printed as typed, never turned
        // into another day.
        {kEn, "13/03/2027", "{срок}", "13/03/2027"},
        {kEn, "13/03/2027", "{LONG:срок}", "13/03/2027"},
    });
}

TEST(DateFields, TheDocumentDateKeepsItsDayUnderEnglishSettings)
{
    FakeHost host;
    host.locale = kEn;
    host.documentDate = OleDateTime(2013, 3, 5);
    TemplateInterpreter parser(&host);
    EXPECT_EQ(parser.ExpandText(U8("{LONG:датадокумента}")), "Tuesday, March 5, 2013");
}

TEST(DateFields, DatesKeepTheirDayUnderEveryShortPicture)
{
    // The document is dated 15 December 2026, a Tuesday; the answer Срок is typed in the
    // picture in use. A picture that writes the day first, one without the year and one with
    // points the other way round still give every date its own day.
    struct Case {
        DateLocale locale;
        const char* picture;
        const char* typed;
        const char* field;
        const char* printed;
    } cases[] = {
        {kEn, "dd/MM/yyyy", "",
         "{DAYTH:dateofdocument} {MONTHINWORDS:dateofdocument} {YEAR:dateofdocument}",
         "15th December 2026"},
        {kEn, "dd/MM/yyyy", "", "{dateofdocument}", "15/12/2026"},
        {kEn, "dd/MM/yyyy", "", "{LONG:dateofdocument}", "Tuesday, December 15, 2026"},
        {kEn, "dd/MM/yyyy", "", "{INWORDS:today}", "fifteenth day of December, 2026"},
        {kEn, "dd/MM/yyyy", "", "{DAYOFWEEK:датадокумента}", "tuesday"},
        {kEn, "d MMM", "", "{YEAR:dateofdocument} {SHORT:dateofdocument}", "2026 15 Dec"},
        {kEn, "MM.dd.yyyy", "", "{DAY:датасоставления} {MONTH:датасоставления}", "15 12"},
        {kRu, "MM/dd/yyyy", "", "{LONG:датадокумента}", "15 декабря 2026 г."},
        // Answers typed in the picture are read in its order, in fields, sums and conditions.
        {kEn, "dd/MM/yyyy", "03/12/2026", "{LONG:срок}", "Thursday, December 3, 2026"},
        {kEn, "dd/MM/yyyy", "03/12/2026", "{Срок+1}", "04/12/2026"},
        {kEn, "dd/MM/yyyy", "03/12/2026", "{INWORDS:срок}", "third day of December, 2026"},
        {kEn, "dd/MM/yyyy", "13/12/2026", "{DAYTH:срок}", "13th"},
        {kEn, "dd/MM/yyyy", "03/12/2026", "{IF Срок > \"10/11/2026\" THEN \"late\" ELSE \"early\"}",
         "late"},
        // With the locale's picture, the locale's order holds as before.
        {kEn, "", "03/12/2026", "{LONG:срок}", "Thursday, March 12, 2026"},
        {kEn, "", "03/12/2026", "{IF Срок > \"10/11/2026\" THEN \"late\" ELSE \"early\"}", "early"},
        {kEn, "", "13/12/2026", "{LONG:срок}", "13/12/2026"},
    };
    for (const Case& c : cases) {
        ClearCalculatorVariables();
        FakeHost host;
        host.locale = c.locale;
        host.shortPicture = c.picture;
        host.documentDate = OleDateTime(2026, 12, 15);
        host.AddVariable(U8("Срок"), U8(c.typed));
        TemplateInterpreter parser(&host);
        EXPECT_EQ(parser.ExpandText(U8(c.field)), U8(c.printed)) << c.picture << " " << c.field;
    }
}

TEST(DateFields, ACasePrefixWritesTheDateInRussian)
{
    ExpectPrinted({
        {kEn, "01.03.2027", "{NOM:LONG:Дата}", "1 марта 2027 г."},
        {kEn, "01.03.2027", "{GEN:LONG:Дата}", "1 марта 2027 г."},
        {kEn, "01.03.2027", "{LONG:GENITIVE:дата}", "1 марта 2027 г."},
        {kEn, "01.03.2027", "{РОДИТЕЛЬНЫЙ:LONG:дата}", "1 марта 2027 г."},
        {kEn, "01.03.2027", "{NOM:SHORT:дата}", "01.03.2027"},
        {kRu, "01.03.2027", "{GEN:LONG:дата}", "1 марта 2027 г."},
        // Slashes are read in the user's order before the date is written in Russian.
        {kEn, "3/1/2027", "{GEN:LONG:дата}", "1 марта 2027 г."},
        {kEn, "1 March 2027", "{GEN:LONG:дата}", "1 марта 2027 г."},
        // Month and weekday names in the case (3 March 2027 is a Wednesday).
        {kEn, "03.03.2027", "{NOM:MONTHINWORDS:дата}", "март"},
        {kEn, "03.03.2027", "{GEN:MONTHINWORDS:дата}", "марта"},
        {kEn, "03.03.2027", "{INS:MONTHINWORDS:дата}", "мартом"},
        {kEn, "03.03.2027", "{PREP:MONTHINWORDS:дата}", "марте"},
        {kEn, "03.03.2027", "{ACC:DAYOFWEEK:дата}", "среду"},
        {kEn, "03.03.2027", "{GEN:DAYOFWEEK:дата}", "среды"},
        // Words: the day's ordinal in the case (neuter, agreeing with "число"), the month and
        // the year in the genitive.
        {kEn, "01.03.2027", "{NOM:INWORDS:дата}", "первое марта две тысячи двадцать седьмого года"},
        {kEn, "01.03.2027", "{GEN:INWORDS:дата}",
         "первого марта две тысячи двадцать седьмого года"},
        {kEn, "01.03.2027", "{INS:INWORDS:дата}", "первым марта две тысячи двадцать седьмого года"},
        {kEn, "02.03.2027", "{ACC:INWORDS:дата}", "второе марта две тысячи двадцать седьмого года"},
        {kEn, "03.03.2027", "{PREP:INWORDS:дата}",
         "третьем марта две тысячи двадцать седьмого года"},
        {kRu, "23.03.2027", "{NOM:INWORDS:дата}",
         "двадцать третье марта две тысячи двадцать седьмого года"},
        {kRu, "31.12.2026", "{DAT:INWORDS:дата}",
         "тридцать первому декабря две тысячи двадцать шестого года"},
        // Without a case the user's settings hold.
        {kEn, "01.03.2027", "{LONG:дата}", "Monday, March 1, 2027"},
        {kEn, "03.03.2027", "{MONTHINWORDS:дата}", "March"},
    });
    FakeHost host;
    host.locale = kEn;
    host.documentDate = OleDateTime(2026, 12, 15);
    TemplateInterpreter parser(&host);
    EXPECT_EQ(parser.ExpandText(U8("с {GEN:LONG:датадокумента}")), U8("с 15 декабря 2026 г."));
}

TEST(DateFields, AnUnansweredDateOrNumberPrintsAsAnyUnansweredValue)
{
    ExpectPrinted({
        {kEn, "", "[{текст}]", "[]"},
        {kEn, "", "[{LONG:срок}][{SHORT:срок}][{дата}]", "[][][]"},
        {kRu, "", "[{LONG:дата}][{NOM:LONG:дата}]", "[][]"},
        {kEn, "", "[{DAY:дата}][{DAYTH:дата}][{MONTH:дата}][{YEAR:дата}]", "[][][][]"},
        {kEn, "", "[{DAYOFWEEK:дата}][{MONTHINWORDS:дата}][{INWORDS:дата}][{FORMAT:дата}]",
         "[][][][]"},
        {kEn, " ", "[{LONG:дата}]", "[ ]"},
        {kEn, "", "[{CURRENCY:сумма}] ([{CURRENCYINWORDS:сумма}])", "[] ([])"},
        {kEn, " ", "[{CURRENCY:сумма}] ([{CURRENCYINWORDS:сумма}])", "[ ] ([ ])"},
        {kEn, "", "[{INWORDS:сумма}][{FORMAT:сумма}][{ORDINAL:сумма}]", "[][][]"},
        {kRu, "", "[{NOM:сумма}][{GEN:CURRENCYINWORDS:сумма}]", "[][]"},
    });
}

// A calculation made only from unanswered values is unanswered too: it prints as they do, not
// an amount of nothing ("$0.00 (zero dollars and zero cents)" under a template's calculation).
TEST(DateFields, ACalculationOfUnansweredValuesIsUnansweredToo)
{
    struct Case {
        const char* amount;
        const char* quantity;
        const char* field;
        const char* printed;
    };
    const Case cases[] = {
        {"", "", "[{Amount*2}][{Amount+Quantity}][{Amount-1}][{Amount/2}]", "[][][][]"},
        {"", "", "{Total=Amount*Quantity}[{CURRENCY:Total}] ([{CURRENCYINWORDS:Total}])",
         "[] ([])"},
        {"", "", "{Share=Amount/2}{Twice=Share*2}[{Twice}][{FORMAT:Twice}]", "[][]"},
        {" ", "", "[{Amount+0}]", "[]"},
        {"", "", "[{Srok+1}]", "[]"},
        // One answered value is enough for a result; a zero answered is a zero.
        {"10", "", "[{Amount+Quantity}]", "[10]"},
        {"", "3", "[{Amount+Quantity}]", "[3]"},
        {"1250.50", "2", "{Total=Amount*Quantity}[{CURRENCY:Total}]", "[$2,501.00]"},
        {"0", "", "{Total=Amount*2}[{CURRENCY:Total}]", "[$0.00]"},
        // Figures alone name no answer.
        {"", "", "[{100*2}][{Total=7-7}{Total}]", "[200][0]"},
    };
    for (const Case& c : cases) {
        ClearCalculatorVariables();
        FakeHost host;
        host.locale = kEn;
        host.AddVariable("Amount", c.amount, VariableKind::Number);
        host.AddVariable("Quantity", c.quantity, VariableKind::Number);
        host.AddVariable("Srok", "", VariableKind::Date);
        for (const ViewMode viewMode : {ViewMode::Home, ViewMode::Design}) {
            host.viewMode = viewMode;
            TemplateInterpreter parser(&host);
            wxString printed = parser.ExpandText(c.field);
            // Design view marks a calculated value; the mark is not what is checked here.
            printed.Replace("<SPAN STYLE='color:#00007D'>", "");
            printed.Replace("</SPAN>", "");
            EXPECT_EQ(printed.utf8_string(), c.printed)
                << "[" << c.amount << "] [" << c.quantity << "] " << c.field << " view "
                << static_cast<int>(viewMode);
        }
    }
}

TEST(DateFields, ADateFormatOfAValueThatIsNoDateIsMarkedAsFailing)
{
    ExpectPrinted({
        {kEn, "soon", "{LONG:дата}", "<FONT COLOR=RED>soon</FONT>"},
        {kRu, "по согласованию", "{LONG:дата}", "<FONT COLOR=RED>по согласованию</FONT>"},
        {kEn, "soon", "{YEAR:дата}", "<FONT COLOR=RED>soon</FONT>"},
        {kEn, "soon", "{GEN:LONG:дата}", "<FONT COLOR=RED>soon</FONT>"},
        // As it stands, a value that is no date prints as typed.
        {kEn, "soon", "{дата}", "soon"},
    });
}

} // namespace
} // namespace varek
