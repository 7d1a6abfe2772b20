#include "language/parser.h"

#include <utility>

#include "core/text_utils.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

// FindNumberEnd measures a text without its double quotes; measured on the stretch up to the
// next quote, its index is an index of the expression itself.
int NumberEndAt(const wxString& t, int i)
{
    int stop = Find(t, '"', i);
    if (stop < 0) {
        stop = Length(t);
    }
    const int e = FindNumberEnd(Mid(t, i, stop - i), 0);
    return e < 0 ? -1 : i + e;
}

bool BelongsToName(wxUniChar c)
{
    return c == ':' || c == '!' || c == ']' || c == '?' || c == ' ' ||
           std::iswalnum(static_cast<wint_t>(c.GetValue())) != 0;
}

} // namespace

wxString CParser::SubstituteFieldReferences(const wxString& textIn)
{
    // The braces of nested commands are dropped; most texts have none.
    wxString withoutBraces;
    const bool braces = ContainsEither(textIn, L'{', L'}');
    if (braces) {
        withoutBraces.reserve(textIn.length());
        for (wxUniChar c : textIn) {
            if (c != '{' && c != '}') {
                withoutBraces += c;
            }
        }
    }
    const wxString& t = braces ? withoutBraces : textIn;
    wxString result;
    result.reserve(t.length() + 2);
    result += '"';
    CMyCommand command(owner);
    const int n = Length(t);
    const wchar_t* const p = t.wc_str();
    int i = 0;
    while (i < n) {
        const wchar_t ch = p[i];
        if (ch == '"') {
            int close = Find(t, '"', i + 1);
            if (close < 0) {
                close = n;
            }
            if (close > i + 1) {
                result.append(t, static_cast<size_t>(i + 1), static_cast<size_t>(close - i - 1));
            }
            i = close + 1;
            continue;
        }
        if (IsDigitChar(ch)) {
            const int e = NumberEndAt(t, i);
            if (e >= i) {
                result.append(t, static_cast<size_t>(i), static_cast<size_t>(e - i + 1));
                i = e + 1;
                continue;
            }
        } else if (!IsLetter(ch) && ch != '[' && ch != '.' && ch != '_') {
            result += ch;
            ++i;
            continue;
        }

        // A name: letters, digits, spaces and a few signs.
        const int nameStart = i;
        wchar_t last = 0;
        bool bracket = false;
        enum { kAtEnd, kAtQuote, kAtOther } endedAt = kAtEnd;
        while (i < n) {
            const wchar_t c = p[i];
            bool belongs;
            if (c == '[') {
                bracket = true;
                belongs = true;
            } else if (c == '.' || c == '_') {
                belongs = true;
            } else if (last == ' ' && IsDigitChar(c) && NumberEndAt(t, i) != -1) {
                belongs = false;
            } else if (c == '"') {
                endedAt = kAtQuote;
                break;
            } else {
                belongs = BelongsToName(c);
            }
            if (!belongs) {
                endedAt = kAtOther;
                break;
            }
            last = c;
            ++i;
        }
        int first = nameStart;
        while (first < i && IsWhite(p[first])) {
            ++first;
        }
        if (first < i) {
            command.ClassifyRange(t, static_cast<size_t>(first), static_cast<size_t>(i - first));
            result += EvaluateFieldOf(command);
            command.Reset();
        }
        if (endedAt == kAtOther && bracket) {
            ++i;
        }
    }
    result += '"';
    return result;
}

} // namespace varek
