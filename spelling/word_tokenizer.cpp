// The words of a text under check, found between separators, with their places.
#include "spelling/word_tokenizer.h"

#include "spelling/spell_engine.h"

#include "platform/text_primitives.h"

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
    // Dashes, the ellipsis and the opening quotation marks are punctuation as well.
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2014:
    case 0x2015:
    case 0x2018:
    case 0x201A:
    case 0x201E:
    case 0x2026:
        return true;
    default:
        return false;
    }
}

// Punctuation is never a word: a token without a single letter ("—", "}{") is no word.
bool HasLetter(const wxString& token)
{
    for (const wxUniChar c : token) {
        if (IsLetter(static_cast<wchar_t>(c.GetValue()))) {
            return true;
        }
    }
    return false;
}

} // namespace

void TokenizeText(std::vector<WordEntry>& words, const wxString& text)
{
    wxString token;
    bool inTag = false;
    int start = 0;
    auto endToken = [&](int at) {
        if (token == "nbsp" || token == "lt" || token == "gt" || !HasLetter(token)) {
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
