#include "language/parser.h"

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
    wxString t;
    t.reserve(textIn.length());
    for (wxUniChar c : textIn) {
        if (c != '{' && c != '}') {
            t += c;
        }
    }
    wxString result;
    result.reserve(t.length() + 2);
    result += '"';
    CMyCommand command(owner);
    const int n = Length(t);
    int i = 0;
    while (i < n) {
        const wxUniChar ch = t[static_cast<size_t>(i)];
        if (ch == '"') {
            int close = Find(t, '"', i + 1);
            if (close < 0) {
                close = n;
            }
            result += Mid(t, i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (IsDigitChar(ch)) {
            const int e = NumberEndAt(t, i);
            if (e >= i) {
                result += Mid(t, i, e - i + 1);
                i = e + 1;
                continue;
            }
        } else if (!IsLetter(ch) && ch != '[' && ch != '.' && ch != '_') {
            result += ch;
            ++i;
            continue;
        }

        // A name: letters, digits, spaces and a few signs.
        wxString name;
        wxUniChar last = 0;
        bool bracket = false;
        enum { kAtEnd, kAtQuote, kAtOther } endedAt = kAtEnd;
        while (i < n) {
            const wxUniChar c = t[static_cast<size_t>(i)];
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
            name += c;
            last = c;
            ++i;
        }
        name = TrimLeft(name);
        if (!name.empty()) {
            command.Classify(name);
            result += EvaluateField(command);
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
