// The template text coloured by the language's parts, and the wrapping of a selection in
// braces, quotes or a tag.
#include "editor/syntax_colourer.h"

#include <wx/wxcrt.h>

namespace varek {

namespace {

bool IsLetter(wxUniChar c)
{
    // The wide-character test follows the C locale, so letters outside ASCII can start or continue
    // a name, whereas IsDigit takes only 0 to 9.
    return wxIsalpha(c);
}

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsLineEnd(wxUniChar c)
{
    return c == '\r' || c == '\n';
}

// A single forward pass that colours text inside braces and leaves the rest plain. A branch that
// takes a whole run moves `b` to one before the next character to look at, because the loop's own
// ++b follows.
class Colourer {
public:
    explicit Colourer(const wxString& text)
        : text(text), n(text.length()), styles(text.length(), TextStyle::Plain),
          prevOpen(text.length(), npos), nextClose(text.length(), npos)
    {
        // Two sweeps note for each position the nearest "{" strictly before it and the nearest "}"
        // strictly after it, whatever the nesting, so colons need no search of their own.
        size_t open = npos;
        for (size_t k = 0; k < n; ++k) {
            prevOpen[k] = open;
            if (text[k] == '{') {
                open = k;
            }
        }
        size_t close = npos;
        for (size_t k = n; k-- > 0;) {
            nextClose[k] = close;
            if (text[k] == '}') {
                close = k;
            }
        }
    }

    std::vector<TextStyle> Run()
    {
        int depth = 0;
        int closing = 0;
        for (size_t b = 0; b < n; ++b) {
            const wxUniChar c = text[b];
            if (c == '{') {
                Set(b, b + 1, TextStyle::Grey);
                ++depth;
            } else if (c == '}') {
                Set(b, b + 1, TextStyle::Grey);
                ++closing;
                // Opens and closes are counted separately and compared: in "{a{b}c}" the inner
                // brace gives 1 against 2 and the pass stays inside, the last gives 2 against 2.
                // Both then drop to 0, and the text that follows is skipped as plain.
                if (closing == depth) {
                    depth = 0;
                    closing = 0;
                }
            }
            if (depth == 0) {
                continue;
            }
            // "!=" is left out here, so a comparison does not start a remark.
            if (c == '!' && b + 1 < n && text[b + 1] != '=') {
                const size_t close = LevelEnd(b + 1);
                Set(b, close == npos ? n : close + 1, TextStyle::Remark);
                if (close == npos) {
                    break;
                }
                b = close - 1; // the closing brace is seen again as a brace
            } else if (c == '"') {
                // The search takes any character up to the next quote, so braces inside a literal
                // are neither coloured as braces nor counted. An unclosed literal colours the rest
                // of the text and ends the pass.
                const size_t close = text.find('"', b + 1);
                Set(b, close == wxString::npos ? n : close + 1, TextStyle::Literal);
                if (close == wxString::npos) {
                    break;
                }
                b = close;
            } else if ((c == '%' || c == '/' || c == '\\') && b + 1 < n && text[b + 1] == '}') {
                Set(b, b + 1, TextStyle::Grey);
            } else if (c == ':') {
                const size_t close = nextClose[b];
                Set(b, close == npos ? n : close, TextStyle::Grey);
                if (close == npos) {
                    break;
                }
                // Stops short of the brace so that the next round counts it; jumping past it would
                // leave the level open.
                b = close - 1;
            } else if (IsDigit(c)) {
                size_t end = b;
                // Blanks and line ends join the number's run, so "12 30" is one literal. The first
                // character is a digit, so `end` moves at least one place.
                while (end < n &&
                       (IsDigit(text[end]) || text[end] == ' ' || IsLineEnd(text[end]))) {
                    ++end;
                }
                Set(b, end, TextStyle::Literal);
                b = end - 1;
            } else if (IsLetter(c)) {
                // Keywords are tried before names, since Word would otherwise take "IF " as the
                // start of a name. The length includes the separator, which is coloured along with
                // the keyword.
                if (const size_t length = KeywordAt(b); length > 0) {
                    Set(b, b + length, TextStyle::Keyword);
                    b += length - 1;
                } else if (!Word(b)) {
                    break;
                }
            }
        }
        // The styles are moved out, so an object serves for one Run only.
        return std::move(styles);
    }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // A run in a style; everything after it falls back to plain, so a later run also clears
    // what an earlier, longer one left behind it.
    void Set(size_t start, size_t end, TextStyle style)
    {
        for (size_t k = start; k < end && k < n; ++k) {
            styles[k] = style;
        }
        for (size_t k = end; k < styled; ++k) {
            styles[k] = TextStyle::Plain;
        }
        styled = end;
    }

    // The brace closing the level that `from` is in (nested braces skipped), or npos.
    size_t LevelEnd(size_t from) const
    {
        int nested = 0;
        for (size_t k = from; k < n; ++k) {
            if (text[k] == '{') {
                ++nested;
            } else if (text[k] == '}') {
                if (nested == 0) {
                    return k;
                }
                --nested;
            }
        }
        return npos;
    }

    // The length of the keyword at `b` with the character after it, or 0.
    size_t KeywordAt(size_t b) const
    {
        // A keyword must start the text or follow a line feed, a blank or an opening brace; the
        // "or" in "for " is therefore part of a name.
        if (b > 0) {
            const wxUniChar before = text[b - 1];
            if (before != '\n' && before != ' ' && before != '{') {
                return 0;
            }
        }
        // The shortest keyword has two letters and needs one character after it.
        if (n - b < 3) {
            return 0;
        }
        for (const char* keyword : {"AND", "NOT", "OR", "IF", "THEN", "ELSE"}) {
            const size_t length = strlen(keyword);
            if (b + length >= n) {
                continue;
            }
            if (!text.Mid(b, length).IsSameAs(keyword, false)) {
                continue;
            }
            const wxUniChar after = text[b + length];
            // This test keeps "ORDER" from matching "OR": the character after the two letters is
            // "D".
            if (after == '\r' || after == ' ' || after == ':') {
                return length + 1;
            }
        }
        return 0;
    }

    bool ContinuesName(wxUniChar c) const
    {
        return IsLetter(c) || IsDigit(c) || c == '.' || c == '_' || IsLineEnd(c);
    }

    // The word routine at the letter `b`; false ends the whole pass (a command left open).
    bool Word(size_t& b)
    {
        // A name with a label: letters and the like, blanks between words that are neither
        // keywords nor numbers, up to a ":".
        size_t k = b;
        bool labelled = false;
        while (k < n) {
            const wxUniChar c = text[k];
            if (ContinuesName(c)) {
                ++k;
            } else if (c == ' ' && k + 1 < n && IsLetter(text[k + 1]) && KeywordAt(k + 1) == 0) {
                ++k;
            } else {
                labelled = c == ':';
                break;
            }
        }
        if (labelled) {
            const size_t colon = k;
            const size_t open = prevOpen[colon];
            const size_t close = nextClose[colon];
            if (close == npos || open == npos) {
                return false;
            }
            // SubString includes both ends, so the block is what stands between the two braces.
            if (IsFormatCommand(text.SubString(open + 1, close - 1))) {
                // Starts back at the opening brace, repainting whatever was coloured earlier in
                // the block.
                Set(open, close, TextStyle::Grey);
                b = close - 1;
            } else {
                Set(b, colon + 1, TextStyle::Labelled);
                // The colon is stepped over, so Run does not grey the rest of the block and the
                // text after the label gets its own colours.
                b = colon;
            }
            return true;
        }
        // A plain name: a blank is taken in, and the name goes on unless a keyword or a number
        // follows it.
        k = b;
        while (k < n) {
            const wxUniChar c = text[k];
            if (ContinuesName(c)) {
                ++k;
            } else if (c == ' ') {
                ++k;
                // In "{Age OR Sex}" the name ends as "Age " with its blank, and Run meets "OR"
                // next as a keyword.
                if (k >= n || KeywordAt(k) > 0 || IsDigit(text[k])) {
                    break;
                }
            } else {
                break;
            }
        }
        // A single letter with nothing taken after it gets no style of its own.
        if (k - b > 1) {
            Set(b, k, TextStyle::Name);
        }
        b = k - 1;
        return true;
    }

    static bool IsFormatCommand(const wxString& block)
    {
        // Blanks and case do not matter: " b : " becomes "B:". The one-letter marks must be the
        // whole block or stand between colons, so a label such as "Sub:" is not taken for one.
        wxString s = block;
        s.Replace(" ", wxString());
        s.MakeUpper();
        if (s == "B:" || s == "I:" || s == "U:") {
            return true;
        }
        for (const char* mark :
             {":B:", ":I:", ":U:", "BLOCK:", "TABLE:", ":TABLE", "CELL:", "ROW:"}) {
            if (s.Contains(mark)) {
                return true;
            }
        }
        return false;
    }

    // Held by reference: the caller's string must outlive this object.
    const wxString& text;
    const size_t n;
    std::vector<TextStyle> styles;
    std::vector<size_t> prevOpen;
    std::vector<size_t> nextClose;
    // End of the last run set; from here on all styles are plain.
    size_t styled = 0;
};

// Blanks (or line ends) kept outside the marks.
wxString Wrap(const wxString& selection, const wxString& open, const wxString& close,
              bool keepLineEnd)
{
    if (selection.empty()) {
        return open + close;
    }
    wxString inner = selection;
    wxString front = open;
    wxString back = close;
    // Trim takes all leading white space and one blank is put back, so "  word" becomes " {word}".
    if (selection.StartsWith(" ")) {
        inner.Trim(false);
        front = " " + open;
    }
    if (selection.EndsWith(" ")) {
        inner.Trim(true);
        back = close + " ";
    } else if (keepLineEnd && selection.EndsWith("\n")) {
        // All trailing line ends come off and a single line feed returns after the mark:
        // "word\r\n" in quotes gives «word» and "\n".
        while (!inner.empty() && IsLineEnd(inner.Last())) {
            inner.RemoveLast();
        }
        back = close + "\n";
    }
    return front + inner + back;
}

} // namespace

std::vector<TextStyle> ColourTemplateText(const wxString& text)
{
    return Colourer(text).Run();
}

bool ShouldRecolour(size_t length, long caret)
{
    // With the caret below 1 the length does not matter; otherwise the text may be at most
    // kColourWholeTextLimit long.
    return caret < 1 || length <= kColourWholeTextLimit;
}

wxString WrapInBraces(const wxString& selection)
{
    // A trailing line end stays inside the braces, unlike with quotes and tags.
    return Wrap(selection, "{", "}", false);
}

wxString WrapInQuotes(const wxString& selection)
{
    // The marks are not ASCII, so they are decoded explicitly as UTF-8, independent of the locale.
    return Wrap(selection, wxString::FromUTF8("«"), wxString::FromUTF8("»"), true);
}

wxString ToggleTag(const wxString& selection, const wxString& tag)
{
    const wxString open = "<" + tag + ">";
    const wxString close = "</" + tag + ">";
    // The length test keeps the two tags from overlapping. Case is ignored: with tag "b",
    // "<B>x</B>" gives back "x".
    if (selection.length() >= open.length() + close.length() &&
        selection.Left(open.length()).IsSameAs(open, false) &&
        selection.Right(close.length()).IsSameAs(close, false)) {
        return selection.Mid(open.length(), selection.length() - open.length() - close.length());
    }
    return Wrap(selection, open, close, true);
}

wxString PrepareVariableText(const wxString& picked, const wxString& before)
{
    wxString text = picked;
    // "#" comes last: removed first, it would leave the digit behind, and "{Name#2}" would end as
    // "{Name2}" rather than "{Name}".
    for (const char* mark : {"#1", "#2", "#3", "#"}) {
        text.Replace(mark, wxString());
    }
    size_t opens = 0;
    size_t closes = 0;
    for (const wxUniChar c : before) {
        opens += c == '{' ? 1 : 0;
        closes += c == '}' ? 1 : 0;
    }
    // Unequal counts mean the text before the insertion point has a brace unmatched, so the picked
    // text drops its own outer ones: after "{IF ", "{Name}" goes in as "Name".
    if (opens != closes) {
        while (text.StartsWith("{")) {
            text.Remove(0, 1);
        }
        while (text.EndsWith("}")) {
            text.RemoveLast();
        }
    }
    return text;
}

} // namespace varek
