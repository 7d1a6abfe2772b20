// Date answers typed in figures rewritten for another order of day and month.
#include "language/date_answers.h"

#include <string>
#include <utility>

#include "core/template_model.h"
#include "language/number_answers.h"

namespace varek {

namespace {

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Where a run of digits stands in the text.
struct Span {
    size_t begin = 0;
    size_t end = 0;
};

} // namespace

bool ConvertDateAnswer(wxString& text, const DateReading& from, const DateReading& to)
{
    const std::wstring in = text.ToStdWstring();
    Span numbers[3];
    size_t count = 0;
    wchar_t separator = 0;
    for (size_t i = 0; i < in.size();) {
        const wchar_t c = in[i];
        if (IsDigit(c)) {
            if (count == 3) {
                return false;
            }
            const size_t begin = i;
            while (i < in.size() && IsDigit(in[i])) {
                ++i;
            }
            numbers[count++] = {begin, i};
            continue;
        }
        if (c == L'.' || c == L'/' || c == L'-') {
            if (separator == 0) {
                separator = c;
            }
        } else if (c != L' ' && c != L'\t' && c != L'\u00a0') {
            return false; // words, a time or commands: not a date in figures alone
        }
        ++i;
    }
    // The year first ("2027-03-01") is read one way under every order.
    if (count < 2 || separator == 0 || numbers[0].end - numbers[0].begin > 2 ||
        numbers[1].end - numbers[1].begin > 2) {
        return false;
    }
    const bool fromDayFirst = separator == L'.' ? from.pointDayFirst : from.slashDayFirst;
    const bool toDayFirst = separator == L'.' ? to.pointDayFirst : to.slashDayFirst;
    if (fromDayFirst == toDayFirst) {
        return false;
    }
    const DateParseResult before = ParseDateText(text, from, 2000);
    if (!before.ok()) {
        return false;
    }
    const std::wstring out = in.substr(0, numbers[0].begin) +
                             in.substr(numbers[1].begin, numbers[1].end - numbers[1].begin) +
                             in.substr(numbers[0].end, numbers[1].begin - numbers[0].end) +
                             in.substr(numbers[0].begin, numbers[0].end - numbers[0].begin) +
                             in.substr(numbers[1].end);
    if (out == in) {
        return false;
    }
    const DateParseResult after = ParseDateText(wxString(out), to, 2000);
    if (!after.ok() || after.value.GetValue() != before.value.GetValue()) {
        return false;
    }
    text = wxString(out);
    return true;
}

int ConvertDateAnswers(TemplateTree& interview, const DateReading& from, const DateReading& to)
{
    return RewriteAnswers(interview, VariableKind::Date,
                          [&](wxString& text) { return ConvertDateAnswer(text, from, to); });
}

} // namespace varek
