#include "spelling/word_tokenizer.h"

#include "spelling/spell_engine.h"

namespace varek {

namespace {

bool IsSeparator(wxUniChar c)
{
    const wxUint32 v = c.GetValue();
    if (v >= '0' && v <= '9') {
        return true;
    }
    switch (v) {
    case 0x0000:
    case ' ':
    // White space of the page's source: the browser shows a line end or a tab as a space.
    case '\t':
    case '\r':
    case '\n':
    case '!':
    case '"':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '.':
    case '/':
    case ':':
    case ';':
    case '=':
    case '?':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '_':
    case '~':
    case 0x00A7:
    case 0x201C:
    case 0x201D:
    case 0x2019:
    case 0x2022:
    case 0x00AB:
    case 0x00BB:
    case 0x2013:
    case 0x2116:
        return true;
    default:
        return false;
    }
}

} // namespace

void TokenizeText(std::vector<WordEntry>& words, const wxString& text)
{
    wxString token;
    bool inTag = false;
    int start = 0;
    auto endToken = [&](int at) {
        if (token == "nbsp" || token == "lt" || token == "gt") {
            token.clear();
        } else if (!token.empty()) {
            words.push_back({WideToUtf8(token), at, start});
            token.clear();
        }
    };
    int index = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it, ++index) {
        const wxUniChar c = *it;
        if (c == '<') {
            inTag = true;
            endToken(index);
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (IsSeparator(c)) {
            endToken(index);
        } else if (inTag) {
            continue;
        } else {
            if (token.empty()) {
                start = index;
            }
            token += c;
        }
    }
    endToken(index);
}

} // namespace varek
