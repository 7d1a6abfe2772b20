// Tests of typed line ends made line breaks.
#include "render/item_line_breaks.h"

#include <gtest/gtest.h>

namespace varek {
namespace {

TEST(ItemLineBreaks, LineEndsBetweenWordsBreakAndLayoutStays)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"сделка\r\nСкидка", "сделка{/}\r\nСкидка"},
        {"one\ntwo\rthree", "one{/}\ntwo{/}\rthree"},
        {"a\r\n\r\nb", "a{/}\r\n{/}\r\nb"},                      // an empty line between
        {"Покупатель:\r\n  {ФИО}", "Покупатель:{/}\r\n  {ФИО}"}, // text, then a field
        {"{IF a THEN b}\r\nNext", "{IF a THEN b}{/}\r\nNext"},
        {"\r\nlead and trail\r\n", "\r\nlead and trail\r\n"}, // the ends of the text
        {"{a = 1}\r\n{b = 2}", "{a = 1}\r\n{b = 2}"},         // commands one per line
        {"{IF a THEN\r\nb}", "{IF a THEN\r\nb}"},             // inside a command
        {"line{/}\r\nnext", "line{/}\r\nnext"},               // already a break
        {"text\r\n\r\n{\\}{}", "text\r\n\r\n{\\}{}"},         // a converted paragraph
        {"x\r\n{table:}\r\n  {row:}\r\n    {cell:1,1}1\r\n{:table}\r\ny",
         "x\r\n{table:}\r\n  {row:}\r\n    {cell:1,1}1\r\n{:table}\r\ny"},
        {"{таблица:}\r\n   {строка:}\r\n      {ячейка:}да\r\nнет\r\n{:таблица}",
         "{таблица:}\r\n   {строка:}\r\n      {ячейка:}да{/}\r\nнет\r\n{:таблица}"},
        {"open {IF a\r\nrest", "open {IF a\r\nrest"}, // an unclosed command runs to the end
        {"no line ends", "no line ends"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemLineEndsAsBreaks(wxString::FromUTF8(c.text)), wxString::FromUTF8(c.expected))
            << c.text;
    }
}

} // namespace
} // namespace varek
