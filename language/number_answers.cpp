// Number answers typed with one set of digit marks rewritten for another.
#include "language/number_answers.h"

#include "core/interview_view.h"
#include "core/template_model.h"

namespace varek {

namespace {

// The character a grouping code stands for in typed text: the settings' "<space>" is a blank.
wchar_t GroupingChar(wchar_t code)
{
    return code == L'<' ? L' ' : code;
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

} // namespace

bool ConvertNumberAnswer(wxString& text, const NumberFormat& from, const NumberFormat& to)
{
    const wchar_t toGroup = GroupingChar(to.thousandSeparator);
    const wchar_t toDecimal = to.Decimal();
    if (GroupingChar(from.thousandSeparator) == toGroup && from.Decimal() == toDecimal) {
        return false;
    }
    if (text.find_first_of(L"{}") != wxString::npos) {
        return false;
    }
    const std::wstring in = text.ToStdWstring();
    size_t start = 0;
    while (start < in.size() && !IsDigit(in[start])) {
        ++start;
    }
    if (start == in.size()) {
        return false;
    }
    // The number is read as it reads in the documents under the old marks, and written with
    // the new ones: its groups where they were typed, its decimal mark where it was read.
    const std::wstring_view number = std::wstring_view(in).substr(start);
    const size_t length = TypedNumberLength(number, 0);
    const std::wstring_view typed = number.substr(0, length);
    if (PlainNumber(typed, from).empty()) {
        // Groups of other sizes ("12.5.2020"): no number of these marks.
        return false;
    }
    const size_t mark = FindDecimalMark(typed, from.Decimal());
    std::wstring out = in.substr(0, start);
    for (size_t i = 0; i < typed.size(); ++i) {
        const wchar_t c = typed[i];
        if (IsDigit(c)) {
            out += c;
        } else if (i == mark) {
            out += toDecimal;
        } else {
            if (toGroup != 0) {
                out += toGroup;
            }
            if (c == L'&') {
                i += 5; // "&nbsp;"
            }
        }
    }
    out += in.substr(start + length);
    if (out == in) {
        return false;
    }
    text = wxString(out);
    return true;
}

int RewriteAnswers(TemplateTree& interview, VariableKind kind,
                   const std::function<bool(wxString&)>& rewrite)
{
    int changed = 0;
    for (const auto& page : interview.parts) {
        for (const auto& group : page->groups) {
            VariableEdit variable(*group);
            if (variable.Kind() == kind) {
                wxString answer = variable.Value();
                if (rewrite(answer)) {
                    variable.SetValue(answer);
                    ++changed;
                }
            }
            if (!variable.NestedPages().parts.IsEmpty()) {
                changed += RewriteAnswers(variable.NestedPages(), kind, rewrite);
            }
        }
    }
    return changed;
}

int ConvertNumberAnswers(TemplateTree& interview, const NumberFormat& from, const NumberFormat& to)
{
    return RewriteAnswers(interview, VariableKind::Number,
                          [&](wxString& text) { return ConvertNumberAnswer(text, from, to); });
}

} // namespace varek
