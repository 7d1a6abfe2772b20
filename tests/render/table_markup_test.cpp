// Tests of balanced table markup.
#include <gtest/gtest.h>

#include "render/document_renderer.h"
#include "render_test_support.h"

using namespace varek;

TEST(BalanceTableMarkupTest, Cases)
{
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"<B>no table</B>", "<B>no table</B>"},
        // An unclosed table is closed.
        {"a<TABLE BORDER=1><TR><TD>x", "a<TABLE BORDER=1><TR><TD>x</TD></TR></TABLE>"},
        // A row and a cell outside any table get one.
        {"<TR><TD>x", "<TABLE WIDTH=100%><TR><TD>x</TD></TR></TABLE>"},
        // A closing before any table start is dropped.
        {"x</TD></TR></TABLE>y", "xy"},
        {"x</TD></TR></TABLE>y<TABLE BORDER=0><TR><TD>z</TD></TR></TABLE>",
         "xy<TABLE BORDER=0><TR><TD>z</TD></TR></TABLE>"},
        // A second closing in one table goes; cells after it get a table of their own.
        {"<TABLE X><TR><TD>a</TD></TR></TABLE>b</TD></TR></TABLE>c",
         "<TABLE X><TR><TD>a</TD></TR></TABLE>bc"},
        {"<TABLE X><TR><TD>a</TD></TR></TABLE><TD>b</TD></TR></TABLE>",
         "<TABLE X><TR><TD>a</TD></TR></TABLE><TABLE WIDTH=100%><TD>b</TD></TR></TABLE>"},
        // Only a "</TABLE>" without its rows: the row and the cell are put in.
        {"x</TABLE>", "<TABLE WIDTH=100%><TR><TD>x</TABLE></TD></TR></TABLE>"},
        // Text that merely begins with the word TABLE is no table tag: no "<" is put in.
        {"TABLE of<TR><TD>x", "<TABLE WIDTH=100%>TABLE of<TR><TD>x</TD></TR></TABLE>"},
        {"TABLE of contents", "TABLE of contents"},
        // Two complete tables stay as they are.
        {"<TABLE A><TR><TD>1</TD></TR></TABLE>-<TABLE B><TR><TD>2</TD></TR></TABLE>",
         "<TABLE A><TR><TD>1</TD></TR></TABLE>-<TABLE B><TR><TD>2</TD></TR></TABLE>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BalanceTableMarkup(c.input), c.expected) << c.input;
    }
}
