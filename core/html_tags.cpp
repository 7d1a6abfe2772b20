// The tags of an HTML text read in the states of the HTML tokenizer (the HTML standard's
// "Tokenization" section): tag names and attributes, comments and declarations, and the
// raw texts of the elements that hold them.
#include "core/html_tags.h"

#include <algorithm>
#include <string>

namespace varek {

namespace {

constexpr size_t npos = std::wstring_view::npos;

bool IsBlank(wchar_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsLetter(wchar_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

wchar_t LowerLetter(wchar_t c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<wchar_t>(c - 'A' + 'a') : c;
}

// Whether `what` (lower case ASCII) stands at `at`, letter case ignored.
bool StartsAt(std::wstring_view html, size_t at, std::string_view what)
{
    if (at > html.size() || html.size() - at < what.size()) {
        return false;
    }
    for (size_t i = 0; i < what.size(); ++i) {
        if (LowerLetter(html[at + i]) != static_cast<wchar_t>(what[i])) {
            return false;
        }
    }
    return true;
}

// Whether `name` (lower case), after a '<' or "</" at `at` of length `lead`, is followed by what
// ends a tag's name: a blank, '/' or '>'.
bool NameThenEnd(std::wstring_view html, size_t at, size_t lead, std::string_view name)
{
    const size_t after = at + lead + name.size();
    return StartsAt(html, at + lead, name) && after < html.size() &&
           (IsBlank(html[after]) || html[after] == '/' || html[after] == '>');
}

// The end of the comment that opens at `at` ("<!--"): just past "-->" or "--!>" (or the short
// "<!-->" and "<!--->"), or the text's end.
size_t CommentEnd(std::wstring_view html, size_t at)
{
    const size_t body = at + 4;
    if (body < html.size() && html[body] == '>') {
        return body + 1;
    }
    if (body + 1 < html.size() && html[body] == '-' && html[body + 1] == '>') {
        return body + 2;
    }
    const size_t plain = html.find(L"-->", body);
    const size_t bang = html.find(L"--!>", body);
    if (plain == npos && bang == npos) {
        return html.size();
    }
    return plain <= bang ? plain + 3 : bang + 4;
}

// The end of a declaration or other bogus comment that opens at `at` ("<!", "<?", "</" and no
// letter): just past its first '>', or the text's end.
size_t BogusCommentEnd(std::wstring_view html, size_t at)
{
    const size_t close = html.find(L'>', at + 1);
    return close == npos ? html.size() : close + 1;
}

// Reads the tag at `at` ('<' and a letter, or "</" and a letter) up to its end, as the
// tokenizer's tag name and attribute states read it: its end (just past '>'), or npos when the
// text ends inside it.
size_t ReadTag(std::wstring_view html, size_t at, bool& closing, std::wstring& name)
{
    enum class State {
        TagName,
        BeforeAttribute,
        AttributeName,
        AfterAttributeName,
        BeforeValue,
        DoubleQuoted,
        SingleQuoted,
        Unquoted,
        AfterQuoted,
        SelfClosing,
    };
    const size_t n = html.size();
    size_t i = at + 1;
    closing = i < n && html[i] == '/';
    if (closing) {
        ++i;
    }
    name.clear();
    State state = State::TagName;
    while (i < n) {
        const wchar_t c = html[i];
        switch (state) {
        case State::TagName:
            if (IsBlank(c)) {
                state = State::BeforeAttribute;
            } else if (c == '/') {
                state = State::SelfClosing;
            } else if (c == '>') {
                return i + 1;
            } else {
                name += LowerLetter(c);
            }
            ++i;
            break;
        case State::BeforeAttribute:
            if (IsBlank(c)) {
                ++i;
            } else if (c == '/' || c == '>') {
                state = State::AfterAttributeName;
            } else {
                // A '=' here starts an attribute's name.
                state = State::AttributeName;
                ++i;
            }
            break;
        case State::AttributeName:
            if (IsBlank(c) || c == '/' || c == '>') {
                state = State::AfterAttributeName;
            } else {
                if (c == '=') {
                    state = State::BeforeValue;
                }
                ++i;
            }
            break;
        case State::AfterAttributeName:
            if (IsBlank(c)) {
                ++i;
            } else if (c == '/') {
                state = State::SelfClosing;
                ++i;
            } else if (c == '=') {
                state = State::BeforeValue;
                ++i;
            } else if (c == '>') {
                return i + 1;
            } else {
                state = State::AttributeName;
            }
            break;
        case State::BeforeValue:
            if (IsBlank(c)) {
                ++i;
            } else if (c == '"') {
                state = State::DoubleQuoted;
                ++i;
            } else if (c == '\'') {
                state = State::SingleQuoted;
                ++i;
            } else if (c == '>') {
                return i + 1;
            } else {
                state = State::Unquoted;
            }
            break;
        case State::DoubleQuoted:
        case State::SingleQuoted: {
            const size_t close = html.find(state == State::DoubleQuoted ? L'"' : L'\'', i);
            if (close == npos) {
                return npos;
            }
            state = State::AfterQuoted;
            i = close + 1;
            break;
        }
        case State::Unquoted:
            if (IsBlank(c)) {
                state = State::BeforeAttribute;
            } else if (c == '>') {
                return i + 1;
            }
            ++i;
            break;
        case State::AfterQuoted:
            if (IsBlank(c)) {
                state = State::BeforeAttribute;
                ++i;
            } else if (c == '/') {
                state = State::SelfClosing;
                ++i;
            } else if (c == '>') {
                return i + 1;
            } else {
                state = State::BeforeAttribute;
            }
            break;
        case State::SelfClosing:
            if (c == '>') {
                return i + 1;
            }
            state = State::BeforeAttribute;
            break;
        }
    }
    return npos;
}

// The '<' of the end tag `name` that ends the raw text (or escapable raw text) from `from`, or
// the text's end.
size_t RawTextEnd(std::wstring_view html, size_t from, std::string_view name)
{
    for (size_t at = html.find(L"</", from); at != npos; at = html.find(L"</", at + 2)) {
        if (NameThenEnd(html, at, 2, name)) {
            return at;
        }
    }
    return html.size();
}

// The '<' of the end tag that ends a script's text from `from`, or the text's end: the script
// data states, where "<!--" opens an escaped part in which "<script" opens a part that
// "</script" does not end, and "-->" goes back to plain script data.
size_t ScriptEnd(std::wstring_view html, size_t from)
{
    enum class Mode { Data, Escaped, DoubleEscaped };
    Mode mode = Mode::Data;
    size_t i = from;
    const size_t n = html.size();
    while (i < n) {
        if (mode == Mode::Data) {
            const size_t lt = html.find(L'<', i);
            if (lt == npos) {
                return n;
            }
            if (NameThenEnd(html, lt, 2, "script") && html[lt + 1] == '/') {
                return lt;
            }
            if (StartsAt(html, lt, "<!--")) {
                mode = Mode::Escaped;
                // The dashes of "<!--" count towards a "-->" that follows at once.
                i = lt + 2;
            } else {
                i = lt + 1;
            }
            continue;
        }
        // The first of what ends this part or the script.
        const size_t back = html.find(L"-->", i);
        size_t tag = npos;
        for (size_t lt = html.find(L'<', i); lt != npos && lt < back;
             lt = html.find(L'<', lt + 1)) {
            const bool end =
                lt + 1 < n && html[lt + 1] == '/' && NameThenEnd(html, lt, 2, "script");
            const bool start = mode == Mode::Escaped && NameThenEnd(html, lt, 1, "script");
            if (end || start) {
                tag = lt;
                break;
            }
        }
        if (tag == npos) {
            if (back == npos) {
                return n;
            }
            mode = Mode::Data;
            i = back + 3;
            continue;
        }
        if (html[tag + 1] == '/') {
            if (mode == Mode::Escaped) {
                return tag;
            }
            mode = Mode::Escaped;
            i = tag + 8;
        } else {
            mode = Mode::DoubleEscaped;
            i = tag + 7;
        }
    }
    return n;
}

// The elements whose text is raw (or escapable raw) text, which no tag ends but their own.
constexpr std::string_view kRawTextElements[] = {"style",    "xmp",      "iframe",   "noembed",
                                                 "noframes", "noscript", "textarea", "title"};

} // namespace

HtmlTagReader::HtmlTagReader(const wxString& text, size_t from)
    : html(text.wc_str(), text.length()), pos(std::min(from, text.length())), textEnd(pos)
{
}

bool HtmlTagReader::Next(HtmlTag& tag)
{
    const size_t n = html.size();
    std::wstring name;
    while (pos < n) {
        const size_t lt = html.find(L'<', pos);
        if (lt == npos || lt + 1 >= n) {
            pos = n;
            return false;
        }
        const wchar_t c = html[lt + 1];
        if (IsLetter(c) || (c == '/' && lt + 2 < n && IsLetter(html[lt + 2]))) {
            bool closing = false;
            const size_t end = ReadTag(html, lt, closing, name);
            if (end == npos) {
                pos = n;
                return false;
            }
            tag.start = lt;
            tag.end = end;
            tag.closing = closing;
            tag.name = wxString(name.data(), name.size());
            pos = end;
            if (!closing) {
                if (name == L"script") {
                    pos = ScriptEnd(html, end);
                } else if (name == L"plaintext") {
                    pos = n;
                } else {
                    for (const std::string_view raw : kRawTextElements) {
                        if (name.size() == raw.size() &&
                            std::equal(raw.begin(), raw.end(), name.begin())) {
                            pos = RawTextEnd(html, end, raw);
                            break;
                        }
                    }
                }
            }
            textEnd = pos;
            return true;
        }
        pos = TagEndAt(html, lt);
        if (pos == npos) {
            pos = n;
        }
    }
    return false;
}

size_t HtmlTagReader::TagEndAt(std::wstring_view html, size_t start)
{
    const size_t n = html.size();
    if (start >= n || html[start] != '<' || start + 1 >= n) {
        return start < n ? start + 1 : npos;
    }
    const wchar_t c = html[start + 1];
    if (IsLetter(c) || (c == '/' && start + 2 < n && IsLetter(html[start + 2]))) {
        bool closing = false;
        std::wstring name;
        return ReadTag(html, start, closing, name);
    }
    if (c == '!') {
        return StartsAt(html, start, "<!--") ? CommentEnd(html, start)
                                             : BogusCommentEnd(html, start);
    }
    if (c == '/') {
        if (start + 2 >= n) {
            return start + 1;
        }
        return html[start + 2] == '>' ? start + 3 : BogusCommentEnd(html, start);
    }
    if (c == '?') {
        return BogusCommentEnd(html, start);
    }
    // A '<' that starts nothing is text.
    return start + 1;
}

} // namespace varek
