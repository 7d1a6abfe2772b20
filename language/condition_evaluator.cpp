// Conditions reduced to true or false: keywords found outside quotes, pieces split and
// combined, comparison operators found and operands compared.
#include "language/condition_evaluator.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/interview_view.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "language/number_parts.h"
#include "language/template_command.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

constexpr int kFoundAtStart = -2;

// The code of a condition keyword written exactly, or ConditionKeyword::None.
ConditionKeyword KeywordCode(std::wstring_view keyword)
{
    struct Word {
        std::wstring_view text;
        ConditionKeyword code;
    };
    static constexpr Word kWords[] = {
        {L"IF", ConditionKeyword::If},     {L"THEN", ConditionKeyword::Then},
        {L"ELSE", ConditionKeyword::Else}, {L"NOT", ConditionKeyword::Not},
        {L"AND", ConditionKeyword::And},   {L"OR", ConditionKeyword::Or}};
    for (const Word& word : kWords) {
        if (keyword.length() == word.text.length() && keyword[0] == word.text[0] &&
            keyword == word.text) {
            return word.code;
        }
    }
    return ConditionKeyword::None;
}

// A keyword to look for: its code, its first letter, and whether it was given with a leading
// space.
struct KeywordQuery {
    ConditionKeyword code = ConditionKeyword::None;
    wchar_t first = 0;
    bool leadingSpace = false;
};

KeywordQuery QueryOf(std::wstring_view keywordIn)
{
    // The keyword without the blanks around it, read in place.
    const wchar_t* k = keywordIn.data();
    size_t kBegin = 0;
    size_t kEnd = keywordIn.length();
    KeywordQuery q;
    q.leadingSpace = kEnd > 0 && k[0] == L' ';
    if (q.leadingSpace) {
        while (kBegin < kEnd && IsWhite(k[kBegin])) {
            ++kBegin;
        }
        while (kEnd > kBegin && IsWhite(k[kEnd - 1])) {
            --kEnd;
        }
    }
    const std::wstring_view keyword(k + kBegin, kEnd - kBegin);
    q.code = KeywordCode(keyword);
    if (q.code != ConditionKeyword::None) {
        q.first = keyword[0];
    }
    return q;
}

KeywordQuery QueryOf(ConditionKeyword code, bool leadingSpace)
{
    KeywordQuery q;
    q.leadingSpace = leadingSpace;
    switch (code) {
    case ConditionKeyword::If:
        q.first = L'I';
        break;
    case ConditionKeyword::Then:
        q.first = L'T';
        break;
    case ConditionKeyword::Else:
        q.first = L'E';
        break;
    case ConditionKeyword::Not:
        q.first = L'N';
        break;
    case ConditionKeyword::And:
        q.first = L'A';
        break;
    case ConditionKeyword::Or:
        q.first = L'O';
        break;
    default:
        return q;
    }
    q.code = code;
    return q;
}

// FindConditionKeyword on the part of the text from `from` on, read as a text of its own
// (quotes counted from there), with the index in the whole text. A keyword given with a
// leading space and found right at `from` gives kFoundAtStart: there is no space before it to
// point at.
int FindConditionKeywordFrom(const wchar_t* p, int n, const KeywordQuery& q, int from)
{
    if (q.code == ConditionKeyword::None) {
        return -1;
    }
    // Letters are compared as upper case; GetKeywordAt reads them so as well. The keywords
    // begin with a Latin capital: a character is a candidate when it is that letter in either
    // case, or a letter beyond Latin and Cyrillic whose upper case it is.
    const wchar_t first = q.first;
    const wchar_t firstLower = static_cast<wchar_t>(first + 0x20);
    bool inQuotes = false;
    for (int i = from; i < n; ++i) {
        const wchar_t c = p[i];
        if (c == L'"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes) {
            continue;
        }
        const bool candidate = c == first || c == firstLower ||
                               (c >= 0x80 && (c < 0x400 || c > 0x45F) && UpperLetter(c) == first);
        if (candidate && GetKeywordAt(i, p, n) == q.code) {
            if (!q.leadingSpace) {
                return i;
            }
            return i == from ? kFoundAtStart : i - 1;
        }
    }
    return -1;
}

int FindConditionKeywordFrom(const wxString& text, const KeywordQuery& q, int from)
{
    return FindConditionKeywordFrom(text.wc_str(), Length(text), q, from);
}

} // namespace

int FindConditionKeyword(const wxString& text, const wxString& keyword)
{
    const int i = FindConditionKeywordFrom(
        text, QueryOf(std::wstring_view(keyword.wc_str(), keyword.length())), 0);
    return i < 0 ? -1 : i;
}

int FindConditionKeyword(const wxString& text, const wchar_t* keyword)
{
    const int i = FindConditionKeywordFrom(text, QueryOf(std::wstring_view(keyword)), 0);
    return i < 0 ? -1 : i;
}

int FindConditionKeywordIn(std::wstring_view text, const wchar_t* keyword)
{
    const int i = FindConditionKeywordFrom(text.data(), static_cast<int>(text.length()),
                                           QueryOf(std::wstring_view(keyword)), 0);
    return i < 0 ? -1 : i;
}

int FindConditionKeywordIn(std::wstring_view text, ConditionKeyword code, bool leadingSpace)
{
    const int i = FindConditionKeywordFrom(text.data(), static_cast<int>(text.length()),
                                           QueryOf(code, leadingSpace), 0);
    return i < 0 ? -1 : i;
}

namespace condition {

const wxString kTrueMarker = L"\"#TRUE#\"";
const wxString kFalseMarker = L"\"#FALSE#\"";

namespace {

// The fixed forms of two markers joined by a connective, or NOT and one marker: 1 or 0, or -1
// when the text is none of them.
int FixedForm(const wxString& squeezed)
{
    const wxString values[2] = {kTrueMarker, kFalseMarker};
    if (squeezed == L"NOT" + kTrueMarker) {
        return 0;
    }
    if (squeezed == L"NOT" + kFalseMarker) {
        return 1;
    }
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            const bool x = a == 0;
            const bool y = b == 0;
            if (squeezed == values[a] + L"AND" + values[b]) {
                return x && y;
            }
            if (squeezed == values[a] + L"ANDNOT" + values[b]) {
                return x && !y;
            }
            if (squeezed == values[a] + L"OR" + values[b]) {
                return x || y;
            }
            if (squeezed == values[a] + L"ORNOT" + values[b]) {
                return x || !y;
            }
        }
    }
    return -1;
}

} // namespace

namespace {

// Whether the characters hold '(' outside double quotes, as FindParenOutsideQuotes tells it.
bool HasOpeningParenthesis(std::wstring_view text)
{
    bool inQuotes = false;
    for (const wchar_t c : text) {
        if (c == L'"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == L'(') {
            return true;
        }
    }
    return false;
}

// The text in capitals, written into `out` (wxString has no move assignment: a returned text
// would be copied once more).
void UpperInto(std::wstring_view text, wxString& out)
{
    out.assign(text.data(), text.length());
    for (wxString::iterator it = out.begin(); it != out.end(); ++it) {
        *it = UpperLetter(static_cast<wchar_t>((*it).GetValue()));
    }
}

template <typename Atom> int ReduceWith(std::wstring_view text, const Atom& atom);

template <typename Atom> wxString ReduceParenthesesWith(std::wstring_view text, const Atom& atom)
{
    // One pass from the left: a group is judged when its ')' is met, with everything it held
    // already reduced, so a text of any depth costs time in proportion to its length. A ')'
    // that no '(' opened closes the group from the text's start. Quotes are counted on the
    // text as given: a group holds an even number of them and a marker holds two.
    const wchar_t* const p = text.data();
    const size_t n = text.length();
    std::wstring out;
    out.reserve(n);
    std::vector<size_t> opened;
    bool inQuotes = false;
    for (size_t i = 0; i < n; ++i) {
        const wchar_t c = p[i];
        if (c == L'"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == L'(') {
            opened.push_back(out.size());
        } else if (!inQuotes && c == L')') {
            size_t open = 0;
            if (!opened.empty()) {
                open = opened.back();
                opened.pop_back();
            }
            const std::wstring_view inside =
                out.size() > open ? std::wstring_view(out).substr(open + 1) : std::wstring_view();
            const bool value = ReduceWith(inside, atom) != 0;
            out.resize(open);
            out += (value ? kTrueMarker : kFalseMarker).ToStdWstring();
            continue;
        }
        out += c;
    }
    return wxString(out);
}

// Negated markers become the opposite marker; most conditions have no NOT to look at.
void ReplaceNegatedMarkers(wxString& t)
{
    if (Contains(t, L"NOT ")) {
        Take(t, ReplaceAll(t, L"NOT " + kFalseMarker, kTrueMarker));
    }
    if (Contains(t, L"NOT ")) {
        Take(t, ReplaceAll(t, L"NOT " + kTrueMarker, kFalseMarker));
    }
}

// Hands each piece of the upper-case text `t` between connectives to `piece` (its begin, its
// end and the connective after it: 1 AND, 2 OR, 0 after the last), in order. The rest of the
// text after each connective is read in place, from `from` on: a chain of thousands of
// operands costs time in proportion to its length. Once no AND is left in the rest, none is
// looked for again.
template <typename Visit> void ForEachPiece(const wxString& t, const Visit& piece)
{
    static const KeywordQuery kAnd = QueryOf(ConditionKeyword::And, true);
    static const KeywordQuery kOr = QueryOf(ConditionKeyword::Or, true);
    int from = 0;
    bool andLeft = true;
    for (;;) {
        int connective = 1;
        int i = andLeft ? FindConditionKeywordFrom(t, kAnd, from) : -1;
        andLeft = i != -1;
        int skip = 5;
        if (i < 0) {
            connective = 2;
            i = FindConditionKeywordFrom(t, kOr, from);
            skip = 4;
        }
        const bool last = i < 0;
        const size_t begin = static_cast<size_t>(from);
        size_t end = t.length();
        if (!last) {
            end = static_cast<size_t>(i);
            from = i + skip;
        }
        piece(std::min(begin, end), end, last ? 0 : connective);
        if (last) {
            return;
        }
    }
}

template <typename Atom> int ReduceWith(std::wstring_view text, const Atom& atom)
{
    wxString t;
    if (HasOpeningParenthesis(text)) {
        Take(t, ReduceParenthesesWith(text, atom));
        const int fixed = FixedForm(Upper(RemoveChar(t, ' ')));
        if (fixed >= 0) {
            return fixed;
        }
        Take(t, Upper(t));
    } else {
        UpperInto(text, t);
    }
    ReplaceNegatedMarkers(t);

    int running = 0;
    bool first = true;
    int pending = 0;
    ForEachPiece(t, [&](size_t begin, size_t end, int connectiveAfter) {
        const int v = atom(t, begin, end) ? 1 : 0;
        if (first) {
            running = v;
            first = false;
        } else if (pending == 1) {
            running = running && v;
        } else {
            running = running || v;
        }
        pending = connectiveAfter;
    });
    return running;
}

// An atom that takes its text as a string of its own.
struct CopyingAtom {
    const AtomFunction& atom;
    int operator()(const wxString& text, size_t begin, size_t end) const
    {
        return atom(text.substr(begin, end - begin));
    }
};

std::wstring_view ViewOf(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.length());
}

} // namespace

wxString ReduceParentheses(const wxString& text, const AtomFunction& atom)
{
    return ReduceParenthesesWith(ViewOf(text), CopyingAtom{atom});
}

int Reduce(const wxString& text, const AtomFunction& atom)
{
    return ReduceWith(ViewOf(text), CopyingAtom{atom});
}

int ReduceInPlace(std::wstring_view text, const RangeAtomFunction& atom)
{
    return ReduceWith(text, atom);
}

bool SplitPieces(std::wstring_view text, wxString& upper, std::vector<ConditionPiece>& pieces)
{
    pieces.clear();
    if (HasOpeningParenthesis(text)) {
        return false;
    }
    UpperInto(text, upper);
    ReplaceNegatedMarkers(upper);
    ForEachPiece(upper, [&pieces](size_t begin, size_t end, int connectiveAfter) {
        pieces.push_back({begin, end, connectiveAfter});
    });
    return true;
}

int CombinePieces(const std::vector<ConditionPiece>& pieces,
                  const std::function<int(size_t)>& value)
{
    int running = 0;
    int pending = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const int v = value(k) ? 1 : 0;
        if (k == 0) {
            running = v;
        } else if (pending == 1) {
            running = running && v;
        } else {
            running = running || v;
        }
        pending = pieces[k].connectiveAfter;
    }
    return running;
}

OperatorMatch FindOperator(const wxString& atom, bool notAsKeyword)
{
    struct Row {
        const wchar_t* text;
        int op;
    };
    static const Row kRows[] = {
        {L">=", kOpGreaterEqual}, {L"=>", kOpGreaterEqual}, {L"=<", kOpLessEqual},
        {L"<=", kOpLessEqual},    {L">", kOpGreater},       {L"<", kOpLess},
        {L"!=", kOpDifferent},    {L" NOT ", kOpDifferent}, {L"=", kOpEqual}};
    OperatorMatch m;
    m.atom = atom;
    for (const Row& row : kRows) {
        const wxString op(row.text);
        int index;
        if (op == L" NOT ") {
            index = notAsKeyword ? FindConditionKeyword(atom, op) : Find(atom, op);
        } else {
            index = Find(atom, op);
        }
        if (index < 0) {
            continue;
        }
        m.op = row.op;
        m.index = index;
        if (Length(op) > 1) {
            m.atom = ReplaceAll(atom, op, L" ");
        }
        return m;
    }
    return m;
}

OperatorPlace FindOperatorIn(std::wstring_view atom)
{
    // The operators in the order they are tried: the first of them that occurs anywhere wins,
    // at its first place. One pass notes where each first occurs.
    struct Row {
        std::wstring_view text;
        int op;
    };
    static constexpr Row kRows[] = {
        {L">=", kOpGreaterEqual}, {L"=>", kOpGreaterEqual}, {L"=<", kOpLessEqual},
        {L"<=", kOpLessEqual},    {L">", kOpGreater},       {L"<", kOpLess},
        {L"!=", kOpDifferent},    {L" NOT ", kOpDifferent}, {L"=", kOpEqual}};
    constexpr size_t kRowCount = sizeof kRows / sizeof kRows[0];
    size_t first[kRowCount];
    for (size_t& f : first) {
        f = std::wstring_view::npos;
    }
    const size_t n = atom.length();
    for (size_t i = 0; i < n; ++i) {
        const wchar_t c = atom[i];
        if (c != L'>' && c != L'<' && c != L'=' && c != L'!' && c != L' ') {
            continue;
        }
        for (size_t r = 0; r < kRowCount; ++r) {
            if (first[r] == std::wstring_view::npos && kRows[r].text[0] == c &&
                atom.substr(i, kRows[r].text.length()) == kRows[r].text) {
                first[r] = i;
            }
        }
    }
    OperatorPlace place;
    for (size_t r = 0; r < kRowCount; ++r) {
        if (first[r] != std::wstring_view::npos) {
            place.op = kRows[r].op;
            place.index = static_cast<int>(first[r]);
            place.length = static_cast<int>(kRows[r].text.length());
            break;
        }
    }
    return place;
}

namespace {

OleDateTime ParseConditionDate(wxString v, bool interpreter, const DateReading& reading)
{
    v = Remove(v, wxString(L"Г."));
    v = Remove(v, wxString(L"ГОДА"));
    v = RemoveChar(v, 0xB6);
    if (interpreter) {
        v = Remove(v, L"&nbsp;");
        v = RemoveChar(v, '"');
    }
    OleDateTime d = ParseDateTime(v, reading);
    if (!d.IsValid() && interpreter) {
        d = OleDateTime(1900, 1, 1);
    }
    return d;
}

} // namespace

namespace {

// The number a value holds as numbers are compared: each number in it read as typed numbers
// are read everywhere (PlainNumber: "1.250,50" under a decimal comma is 1250.5), blanks that
// mark groups go, other commas go (or become points when `commaToPoint` says so), and with
// `dropQuotes` the double quotes go. The result is then read as StringToDouble reads it.
double NumberValue(const wxString& value, bool dropQuotes, bool commaToPoint,
                   const NumberFormat& format)
{
    const wxString read =
        WithPlainNumbers(ViewOf(value), format, [&](wxString& out, wchar_t c, size_t i) {
            if (c == L',') {
                if (commaToPoint) {
                    out += L'.';
                }
            } else if ((c == L' ' || c == L'\u00A0') && IsGroupSpaceAt(value, i)) {
                return;
            } else if (c != L'"' || !dropQuotes) {
                out += c;
            }
        });
    return StringToDouble(read);
}

// Whether two values are the same as texts are compared (TextForm of one equals TextForm of
// the other), read where they stand.
bool SameTextForm(std::wstring_view a, std::wstring_view b)
{
    const auto skipped = [](wchar_t c) { return c == L' ' || c == L'"'; };
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        while (i < a.length() && skipped(a[i])) {
            ++i;
        }
        while (j < b.length() && skipped(b[j])) {
            ++j;
        }
        if (i == a.length() || j == b.length()) {
            return i == a.length() && j == b.length();
        }
        if (UpperLetter(a[i]) != UpperLetter(b[j])) {
            return false;
        }
        ++i;
        ++j;
    }
}

// `l` and `r` compared by the condition's operator `op`: equal for any code that is none of
// the others.
bool CompareValues(int op, double l, double r)
{
    switch (op) {
    case kOpGreaterEqual:
        return l >= r;
    case kOpLessEqual:
        return l <= r;
    case kOpGreater:
        return l > r;
    case kOpLess:
        return l < r;
    case kOpDifferent:
        return l != r;
    default:
        return l == r;
    }
}

} // namespace

wxString TextForm(const wxString& v)
{
    wxString out;
    out.reserve(v.length());
    for (const wchar_t c : ViewOf(v)) {
        if (c != L' ' && c != L'"') {
            out += UpperLetter(c);
        }
    }
    return out;
}

int CompareOperands(int op, const wxString& left, CommandKind leftKind, const wxString& right,
                    CommandKind rightKind, bool interpreter, const DateReading& reading,
                    const NumberFormat& format)
{
    enum { kNumbers, kDates, kTexts } mode = kTexts;
    if (leftKind == CommandKind::Number) {
        mode = kNumbers;
    } else if (leftKind == CommandKind::Date) {
        mode = kDates;
    } else if (rightKind == CommandKind::Number) {
        mode = kNumbers;
    } else if (rightKind == CommandKind::Date) {
        mode = kDates;
    }
    if (mode == kNumbers) {
        // Commas go (or become points for the interpreter's right-hand numbers), and with a
        // number on the left its double quotes go too.
        const bool dropQuotes = leftKind == CommandKind::Number;
        const bool commaToPoint = !dropQuotes && interpreter;
        const double l = NumberValue(left, dropQuotes, commaToPoint, format);
        const double r = NumberValue(right, dropQuotes, commaToPoint, format);
        return CompareValues(op, l, r);
    }
    if (mode == kDates) {
        const OleDateTime l = ParseConditionDate(left, interpreter, reading);
        const OleDateTime r = ParseConditionDate(right, interpreter, reading);
        if (!l.IsValid() || !r.IsValid()) {
            return op == kOpDifferent;
        }
        const double a = l.GetValue();
        const double b = r.GetValue();
        return CompareValues(op, a, b);
    }
    // Equality is told without the texts' forms: one of the values may be long.
    if (op == kOpDifferent) {
        return !SameTextForm(ViewOf(left), ViewOf(right));
    }
    if (op != kOpGreaterEqual && op != kOpGreater && op != kOpLessEqual && op != kOpLess) {
        return SameTextForm(ViewOf(left), ViewOf(right));
    }
    const wxString l = TextForm(left);
    const wxString r = TextForm(right);
    if (op == kOpGreaterEqual || op == kOpGreater) {
        return ContainsText(r, l);
    }
    return ContainsText(l, r);
}

} // namespace condition

TemplateTree* ConditionEvaluator::SetVariables(TemplateTree* tree)
{
    variables = tree;
    index.clear();
    indexed = false;
    return variables;
}

wxString ConditionEvaluator::NameKey(const wxString& name)
{
    return Upper(RemoveChar(name, ' '));
}

void ConditionEvaluator::IndexVariables()
{
    index.clear();
    indexed = variables != nullptr;
    if (!indexed) {
        return;
    }
    for (const auto& part : variables->parts) {
        for (const auto& variable : part->groups) {
            index.emplace(NameKey(VariableView(*variable).Name()),
                          variable.get()); // the first wins
        }
    }
}

int ConditionEvaluator::Evaluate(const wxString& text)
{
    conditionText = text;
    return condition::Reduce(text, [this](const wxString& atom) { return EvaluateAtom(atom); });
}

wxString ConditionEvaluator::ReduceParentheses(const wxString& text)
{
    return condition::ReduceParentheses(
        text, [this](const wxString& atom) { return EvaluateAtom(atom); });
}

CommandKind ConditionEvaluator::ClassifyOperand(const wxString& textIn)
{
    wxString t;
    for (wxUniChar c : textIn) {
        if (c != '{' && c != '}' && c != '\n' && c != '\r') {
            t += c;
        }
    }
    t = Trim(t);
    if (StartsWith(t, L"\"")) {
        return CommandKind::Quoted;
    }
    return FindNumberEnd(t, 0) != -1 ? CommandKind::Number : CommandKind::Variable;
}

wxString ConditionEvaluator::LookupVariable(const wxString& nameIn) const
{
    if (variables == nullptr) {
        return wxString();
    }
    const wxString wanted = NameKey(nameIn);
    const TemplateGroup* found = nullptr;
    if (indexed) {
        const auto it = index.find(wanted);
        found = it != index.end() ? it->second : nullptr;
    } else {
        for (const auto& part : variables->parts) {
            for (const auto& variable : part->groups) {
                if (NameKey(VariableView(*variable).Name()) == wanted) {
                    found = variable.get();
                    break;
                }
            }
            if (found != nullptr) {
                break;
            }
        }
    }
    if (found == nullptr) {
        return wxString();
    }
    const VariableView variable(*found);
    if (variable.IsHidden()) {
        return wxString();
    }
    const wxString value = RemoveChar(variable.Value(), '"');
    const VariableKind kind = variable.Kind();
    if (kind == VariableKind::CheckBoxes || kind == VariableKind::RadioButtons) {
        for (const OptionView option : variable.Options()) {
            if (option.IsHidden() && option.Text() == value) {
                return wxString();
            }
        }
    }
    return value;
}

wxString ConditionEvaluator::GetOperand(const wxString& text, int position, bool left,
                                        CommandKind& kind)
{
    const wxString operand = left ? Left(text, position) : Mid(text, position + 1);
    const CommandKind classified = ClassifyOperand(operand);
    wxString value;
    if (classified == CommandKind::Quoted) {
        value = operand;
        kind = CommandKind::Quoted;
    } else if (classified == CommandKind::Number) {
        value = operand;
    } else {
        value = LookupVariable(operand);
        if (FindNumberEnd(value, 0) != -1) {
            kind = CommandKind::Number;
        } else if (IsDateText(value)) {
            kind = CommandKind::Date;
        } else {
            kind = CommandKind::Variable;
        }
    }
    return Trim(value);
}

int ConditionEvaluator::EvaluateAtom(const wxString& atomIn)
{
    const wxString trimmed = Trim(atomIn);
    if (trimmed == condition::kTrueMarker) {
        return 1;
    }
    if (trimmed == condition::kFalseMarker) {
        return 0;
    }
    if (FindConditionKeyword(atomIn, L" AND ") >= 0 || FindConditionKeyword(atomIn, L" OR ") >= 0) {
        return condition::Reduce(atomIn,
                                 [this](const wxString& atom) { return EvaluateAtom(atom); });
    }
    const condition::OperatorMatch m = condition::FindOperator(atomIn, true);
    if (m.op != condition::kOpNone) {
        CommandKind leftKind = CommandKind::Variable;
        CommandKind rightKind = CommandKind::Variable;
        const wxString l = GetOperand(m.atom, m.index, true, leftKind);
        const wxString r = GetOperand(m.atom, m.index, false, rightKind);
        return condition::CompareOperands(m.op, l, leftKind, r, rightKind, false, dateLocale,
                                          numberFormat);
    }

    wxString atom = TrimLeft(atomIn);
    if (atom.empty() || StartsWith(atom, L"___")) {
        return 0;
    }
    bool negated = false;
    if (StartsWith(atom, L"NOT ")) {
        atom = Mid(atom, 4);
        negated = true;
    } else if (StartsWith(atom, L"!")) {
        atom = Mid(atom, 1);
        negated = true;
    }
    CommandKind kind = CommandKind::Variable;
    const wxString value = GetOperand(atom, Length(atom), true, kind);
    if (value == L"#TRUE#") {
        return 1;
    }
    if (value == L"#FALSE#") {
        return 0;
    }
    // A bare value is judged as a date when it reads as one and as a text otherwise: an
    // answer of 05 is set, and so is its negation (it begins with 0).
    if (kind == CommandKind::Date) {
        const OleDateTime d = ParseDateTime(RemoveChar(value, 0xB6), dateLocale);
        if (negated) {
            return !d.IsValid() || d.GetYear() < 1900;
        }
        return d.IsValid() && d.GetYear() > 1900;
    }
    const wxString t = condition::TextForm(value);
    if (negated) {
        return t.empty() || StartsWith(t, L"___") || StartsWith(t, L"0");
    }
    if (t == L"#TRUE#" || t == L"#FALSE#") {
        return t == L"#TRUE#";
    }
    return !t.empty() && !StartsWith(t, L"___") && t != L"0";
}

} // namespace varek
