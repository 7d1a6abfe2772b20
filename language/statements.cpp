// Statement lists, statements and arithmetic of the template language, assignments, and dates
// in spans replaced.
#include "language/template_interpreter.h"

#include <cwchar>
#include <string>
#include <string_view>

#include "core/interview_view.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "language/assigned_names.h"
#include "language/command_names.h"
#include "language/format_bridge.h"
#include "language/interview_values.h"
#include "language/number_parts.h"
#include "language/template_date.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

const wchar_t kPilcrow = 0x00B6;

// The calculator reads expressions of at most 2,047 characters; a longer one is refused with
// the red failure text of its statement rather than cut.
constexpr size_t kMaxExpressionLength = 2047;

// Every occurrence of `what` removed, read from the left without overlaps.
void RemoveEvery(wxString& s, const wchar_t* what)
{
    const size_t length = std::wcslen(what);
    size_t at = s.find(what);
    if (at == wxString::npos) {
        return;
    }
    wxString kept;
    kept.reserve(s.length());
    size_t from = 0;
    for (; at != wxString::npos; at = s.find(what, from)) {
        kept.append(s, from, at - from);
        from = at + length;
    }
    kept.append(s, from, wxString::npos);
    s.swap(kept);
}

// A statement's text without its line breaks: `text` itself where it has none (most), else
// written into `without`.
const wxString& WithoutLineBreaks(const wxString& text, wxString& without)
{
    if (!ContainsEither(text, L'\r', L'\n')) {
        return text;
    }
    without.clear();
    without.reserve(text.length());
    for (wxUniChar c : text) {
        if (c != '\n' && c != '\r') {
            without += c;
        }
    }
    return without;
}

// Where a statement's assignment stands (the last "=" outside quotes; -1 for none), and
// whether it calculates (an operator outside quotes).
struct StatementShape {
    int equals = -1;
    bool arithmetic = false;
};

StatementShape ShapeOfStatement(const wxString& t)
{
    StatementShape shape;
    bool inQuotes = false;
    const wchar_t* const p = t.wc_str();
    const int n = Length(t);
    for (int i = 0; i < n; ++i) {
        const wchar_t c = p[i];
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes) {
            if (c == '%' || c == '*' || c == '+' || c == '-' || c == '/' || c == '\\' || c == '^') {
                shape.arithmetic = true;
            } else if (c == '=') {
                shape.equals = i;
            }
        }
    }
    return shape;
}

// FindListComma on the text from `from`: a list comma has a next character in the text that
// is no digit, and quotes count from `from`. npos when there is none.
size_t NextListComma(const wxString& text, size_t from)
{
    const wchar_t* const p = text.wc_str();
    const size_t n = text.length();
    bool inQuotes = false;
    for (size_t i = from; i < n; ++i) {
        if (p[i] == L'"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && p[i] == L',' && i + 1 < n && (p[i + 1] < L'0' || p[i + 1] > L'9')) {
            return i;
        }
    }
    return wxString::npos;
}

} // namespace

wxString TemplateInterpreter::EvaluateStatementList(const wxString& textIn)
{
    int p = FindListComma(textIn);
    if (p == -1) {
        // One statement, as most commands are.
        return EvaluateStatement(textIn);
    }
    // Each statement is cut out where it stands: cutting the rest of the list off at each
    // comma copied the list once per statement.
    wxString out;
    size_t from = 0;
    for (size_t comma = static_cast<size_t>(p); comma != wxString::npos;
         comma = NextListComma(textIn, from)) {
        out += EvaluateStatement(textIn.substr(from, comma - from));
        from = comma + 1;
    }
    out += EvaluateStatement(textIn.substr(from));
    return out;
}

wxString TemplateInterpreter::EvaluateStatement(const wxString& textIn)
{
    wxString withoutBreaks;
    const wxString& t = WithoutLineBreaks(textIn, withoutBreaks);
    const auto [equals, arithmetic] = ShapeOfStatement(t);
    const wxString rightSide = equals < 0 ? wxString() : Mid(t, equals + 1);
    const wxString& expression = equals < 0 ? t : rightSide;
    // One string is returned on every path, so that it is handed back without a copy
    // (wxString has no move); results are swapped into it.
    wxString v;
    FieldTally names;
    try {
        wxString substituted;
        AppendFieldReferences(expression, substituted, nullptr, &names);
        v.swap(substituted);
    } catch (const ExpansionLimitError&) {
        throw;
    } catch (const NumberWordsError& e) {
        v = L"<FONT COLOR=RED>" + expression + L"</FONT><FONT COLOR=RED> [" + e.Reason() +
            L"]</FONT>";
    } catch (...) {
        v = L"<FONT COLOR=RED>" + expression + L"</FONT>";
    }
    if (arithmetic && names.named > 0 && names.blank == names.named) {
        // Calculated only from unanswered values: unanswered itself, as they print, rather
        // than a zero nobody typed.
        v.clear();
    } else if (arithmetic) {
        wxString evaluated = EvaluateArithmetic(v);
        v.swap(evaluated);
    }
    if (equals >= 0) {
        AssignVariable(Left(t, equals), v);
        v = L"&ASSIGN;";
    }
    return v;
}

wxString TemplateInterpreter::EvaluateArithmetic(const wxString& textIn)
{
    // One string is returned on every path (see EvaluateStatement).
    wxString v;
    // Most expressions hold no marked date: the date settings are not looked at then.
    const bool dates = Contains(textIn, kPilcrow);
    if (dates) {
        Take(v, formats::ApplyDateArithmetic(
                    textIn, Values(doors.document.GetInterviewTemplateTree()).Dates()));
        if (!v.empty()) {
            return v;
        }
    }
    // A date that does not exist is no number either: "30.02.2024+1" must not print "31.02".
    if (HasImpossibleFigureDate(textIn)) {
        v = L"<FONT COLOR=RED>" + textIn + L"</FONT>";
        return v;
    }
    const NumberFormat format = doors.formats.GetNumberFormat();
    const bool decimalComma = format.Decimal() == ',';
    const bool hadComma = Contains(textIn, ',') && format.thousandSeparator == ',';
    // Each number is read as typed numbers are read everywhere (PlainNumber) and handed to the
    // calculator with a point; quotes go. Blanks go too, but only after the dates between marks
    // are read, as their texts may hold blanks and commas, whose commas become points (a
    // decimal comma) or go.
    v = WithPlainNumbers(
        std::wstring_view(textIn.wc_str(), textIn.length()), format,
        [&](wxString& out, wchar_t c, size_t) {
            if (c == ',') {
                if (decimalComma) {
                    out += '.';
                }
            } else if (c != '"' && (dates || c != ' ')) {
                out += c;
            }
        },
        kPilcrow);
    if (dates) {
        v = ReplaceDateSpans(v);
        if (Contains(v, ' ')) {
            v = RemoveChar(v, ' ');
        }
    }
    // Then the operators left dangling at the end go, sign by sign.
    size_t end = v.length();
    for (const wchar_t sign : {L'+', L'-', L'*', L'/'}) {
        while (end > 0 && v[end - 1] == sign) {
            --end;
        }
    }
    v.Truncate(end);
    if (v.length() > kMaxExpressionLength) {
        throw std::length_error("expression too long");
    }
    {
        wxString value = formats::EvaluateExpression(v);
        v.swap(value);
    }
    TrimInPlace(v);
    if (hadComma) {
        wxString grouped = formats::GroupedNumber(v, doors.formats);
        v.swap(grouped);
    }
    if (decimalComma) {
        for (wxString::iterator it = v.begin(); it != v.end(); ++it) {
            if (*it == '.') {
                *it = ',';
            }
        }
    }
    if (EndsWith(v, L".00")) {
        RemoveEvery(v, L".00");
    } else if (EndsWith(v, L",00")) {
        RemoveEvery(v, L",00");
    }
    return v;
}

wxString TemplateInterpreter::ReplaceDateSpans(const wxString& textIn)
{
    // One pass over the text: each date between two marks becomes its day number, and a mark
    // without a partner is dropped (the text after it holds no other). Rebuilding the text at
    // each date cost its length once per date.
    const size_t n = textIn.length();
    wxString v;
    v.reserve(n);
    size_t from = 0;
    while (from < n) {
        const size_t open = textIn.find(kPilcrow, from);
        if (open == wxString::npos) {
            break;
        }
        v.append(textIn, from, open - from);
        from = open + 1;
        const size_t close = textIn.find(kPilcrow, from);
        if (close == wxString::npos) {
            break;
        }
        // Each date read is a value.
        CountWork(kExpansionStepWork + static_cast<long long>(close - from));
        v += formats::DateToDayNumber(textIn.substr(from, close - from), doors.formats);
        from = close + 1;
    }
    if (from < n) {
        v.append(textIn, from, n - from);
    }
    return v;
}

namespace {

// The NameGenderCode of the first interview variable whose value begins with `key`, searched
// page by page, each variable before its nested fields; false when none matches.
// Whether GetFirstWord(value) is `key`, read where it stands (a long answer is not copied);
// `read` grows by the characters looked at.
bool FirstWordIs(const wxString& value, const wxString& key, size_t& read)
{
    const wchar_t* const p = value.wc_str();
    const size_t n = value.length();
    size_t begin = 0;
    while (begin < n && IsWhiteSpace(p[begin])) {
        ++begin;
    }
    read += begin + 1;
    if (n - begin < key.length() || std::wmemcmp(p + begin, key.wc_str(), key.length()) != 0) {
        return false;
    }
    read += key.length();
    // The word ends at a blank, or at the white space that ends the answer.
    size_t after = begin + key.length();
    if (after == n || p[after] == L' ') {
        return true;
    }
    while (after < n && IsWhiteSpace(p[after]) && p[after] != L' ') {
        ++after;
        ++read;
    }
    if (after == n) {
        return true;
    }
    // A blank after the white space: the word holds that white space; else the word goes on.
    if (p[after] != L' ') {
        return false;
    }
    while (after < n && IsWhiteSpace(p[after])) {
        ++after;
        ++read;
    }
    return after == n;
}

bool FindGenderOfValue(const TemplateTree& tree, const wxString& key, double& gender, int depth,
                       size_t& read)
{
    if (depth > kMaxTemplateTreeNesting) {
        return false;
    }
    for (const auto& page : tree.parts) {
        for (const auto& group : page->groups) {
            const VariableView variable(*group);
            if (FirstWordIs(variable.Value(), key, read)) {
                gender = variable.NameGender();
                return true;
            }
            if (FindGenderOfValue(variable.NestedPages(), key, gender, depth + 1, read)) {
                return true;
            }
        }
    }
    return false;
}

// GetFirstWord of the value without the double quotes at its ends, read where it stands: only
// the word is copied, however long the value.
wxString FirstWordOfValue(const wxString& value)
{
    const wchar_t* const p = value.wc_str();
    const auto [begin, end] = UnquotedTrimmedRange(value);
    const wchar_t* const blank = end > begin ? std::wmemchr(p + begin, L' ', end - begin) : nullptr;
    return value.substr(begin, (blank != nullptr ? static_cast<size_t>(blank - p) : end) - begin);
}

} // namespace

void TemplateInterpreter::AssignVariable(const wxString& nameIn, const wxString& value)
{
    TemplateGroup* store = doors.document.GetAssignedVariables();
    if (store == nullptr) {
        return;
    }
    CountBuilt(value.length());
    CountWork(kAssignmentWork);
    // SpacesToBars and Upper in one pass: the blanks at the ends go, and each run of blanks
    // inside becomes one bar.
    wxString name;
    name.reserve(nameIn.length());
    {
        const wchar_t* const p = nameIn.wc_str();
        size_t begin = 0;
        size_t end = nameIn.length();
        while (begin < end && p[begin] == L' ') {
            ++begin;
        }
        while (end > begin && p[end - 1] == L' ') {
            --end;
        }
        for (size_t i = begin; i < end; ++i) {
            if (p[i] != L' ') {
                name += UpperLetter(p[i]);
            } else if (p[i - 1] != L' ') {
                name += L'|';
            }
        }
    }
    TemplateItem* item =
        Assigned().FindExact(*store, std::wstring_view(name.wc_str(), name.length()));
    if (item == nullptr) {
        item = Assigned().Add(*store, name);
    }
    AssignedValueEdit(*item).SetValue(value);
    if (Contains(value, '<') || FindNumberEnd(value, 0) != -1 || IsDateText(value)) {
        return;
    }
    // The value of a quoted literal keeps its closing quote; a one-word value must match too.
    const TemplateTree* interview = doors.document.GetInterviewTemplateTree();
    double gender = 0;
    size_t read = 0;
    const bool found = interview != nullptr &&
                       FindGenderOfValue(*interview, FirstWordOfValue(value), gender, 0, read);
    CountWork(static_cast<long long>(read));
    if (found) {
        AssignedValueEdit(*item).SetNameGender(gender);
    }
}

namespace command_names {

void ForEachStatement(
    const wxString& list,
    const std::function<void(const wxString& assigned, const wxString& expression)>& statement)
{
    const auto read = [&statement](const wxString& text) {
        wxString withoutBreaks;
        const wxString& t = WithoutLineBreaks(text, withoutBreaks);
        const int equals = ShapeOfStatement(t).equals;
        if (equals < 0) {
            statement(wxString(), t);
        } else {
            statement(Left(t, equals), Mid(t, equals + 1));
        }
    };
    // Split as EvaluateStatementList splits it.
    const int first = FindListComma(list);
    if (first == -1) {
        read(list);
        return;
    }
    size_t from = 0;
    for (size_t comma = static_cast<size_t>(first); comma != wxString::npos;
         comma = NextListComma(list, from)) {
        read(list.substr(from, comma - from));
        from = comma + 1;
    }
    read(list.substr(from));
}

} // namespace command_names

} // namespace varek
