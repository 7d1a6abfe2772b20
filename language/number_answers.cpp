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
    const wchar_t fromGroup = GroupingChar(from.thousandSeparator);
    const wchar_t fromDecimal = from.Decimal();
    const wchar_t toGroup = GroupingChar(to.thousandSeparator);
    const wchar_t toDecimal = to.Decimal();
    if (fromGroup == toGroup && fromDecimal == toDecimal) {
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
    // The number runs over digits and over marks that stand between digits.
    size_t end = start;
    int decimals = 0;
    while (end < in.size()) {
        const wchar_t c = in[end];
        if (IsDigit(c)) {
            ++end;
            continue;
        }
        const bool between = end + 1 < in.size() && IsDigit(in[end + 1]);
        if (!between) {
            break;
        }
        if (c == fromDecimal && decimals == 0) {
            ++decimals;
        } else if (c != fromGroup || fromGroup == 0 || decimals != 0) {
            // A mark of neither kind inside the number ("12.5.2020"): not typed as a number
            // with these separators.
            return false;
        }
        ++end;
    }
    std::wstring number;
    for (size_t i = start; i < end; ++i) {
        const wchar_t c = in[i];
        if (IsDigit(c)) {
            number += c;
        } else if (c == fromDecimal) {
            number += toDecimal;
        } else if (toGroup != 0) {
            number += toGroup;
        }
    }
    const std::wstring out = in.substr(0, start) + number + in.substr(end);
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
