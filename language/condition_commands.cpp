#include "language/parser.h"

#include <cwchar>
#include <memory>
#include <string_view>

#include "core/text_utils.h"
#include "language/condition_evaluator.h"
#include "language/text_clip.h"

// The interpreter's IF commands. The chain of IF, THEN and ELSE is read on pieces of the one
// command text, and the operands of a comparison on pieces of the condition: no piece is
// copied on its way to the field evaluation.

namespace varek {

using namespace varek::text;

namespace {

using View = std::wstring_view;

const wchar_t kPilcrow = 0x00B6;

View ViewOf(const wxString& text)
{
    return View(text.wc_str(), text.length());
}

// The index rules of Mid and Left: a start past the end gives nothing, a count past the end
// takes the rest.
View From(View v, int first)
{
    if (first < 0) {
        first = 0;
    }
    return static_cast<size_t>(first) >= v.length() ? View() : v.substr(static_cast<size_t>(first));
}

View Before(View v, int count)
{
    if (count < 0) {
        return View();
    }
    return v.substr(0, static_cast<size_t>(count));
}

View TrimStart(View v)
{
    while (!v.empty() && IsWhiteSpace(v.front())) {
        v.remove_prefix(1);
    }
    return v;
}

View TrimEnd(View v)
{
    while (!v.empty() && IsWhiteSpace(v.back())) {
        v.remove_suffix(1);
    }
    return v;
}

View TrimStartChar(View v, wchar_t c)
{
    while (!v.empty() && v.front() == c) {
        v.remove_prefix(1);
    }
    return v;
}

View TrimEndChar(View v, wchar_t c)
{
    while (!v.empty() && v.back() == c) {
        v.remove_suffix(1);
    }
    return v;
}

// The keywords of an IF chain. The Russian ones are no keywords the finder knows (their codes
// are kKeywordNone): a chain in them is never found.
struct IfWords {
    int ifCode;
    int ifLength;
    const wchar_t* elsePrefix;
    int thenCode;
    int thenLength;
};

const IfWords kIfWords{kKeywordIf, 2, L"IF: ", kKeywordThen, 4};
const IfWords kEsliWords{kKeywordNone, 4, L"ЕСЛИ: ", kKeywordNone, 2};

// What one step of an IF chain decides: a branch (`text`, after the '~' that marks it), no
// branch, or the next IF of the chain to decide (the elsePrefix and then `text`).
struct IfStep {
    enum { kBranch, kNoBranch, kNextIf } result = kNoBranch;
    View text;
};

} // namespace

// One IF of a chain, on `t` (or, with `continued`, on the else prefix followed by `t`). The
// condition runs to THEN, the branch to the next IF of the chain.
template <typename Reduce>
static IfStep DecideIf(View t, bool continued, const IfWords& w, const Reduce& reduce)
{
    View rest;
    if (continued) {
        // The else prefix is the keyword and a colon: found (when the finder knows the
        // keyword) at the start, it is passed over with the white space and colons after it.
        if (FindConditionKeywordIn(w.elsePrefix, w.ifCode, false) != 0) {
            return {};
        }
        rest = TrimStart(TrimStartChar(TrimStart(t), ':'));
    } else {
        const int i = FindConditionKeywordIn(t, w.ifCode, false);
        if (i < 0) {
            return {};
        }
        rest = TrimStart(TrimStartChar(TrimStart(From(t, i + w.ifLength + 1)), ':'));
    }
    View next;
    bool hasNext = false;
    const int j = FindConditionKeywordIn(rest, w.ifCode, false);
    if (j >= 0) {
        next = From(rest, j + w.ifLength + 1);
        hasNext = true;
        rest = TrimEnd(Before(rest, j));
    } else {
        rest = TrimEnd(rest);
    }
    View condition = rest;
    View branch;
    const int k = FindConditionKeywordIn(rest, w.thenCode, false);
    if (k >= 0) {
        branch = From(rest, k + w.thenLength + 1);
        condition = TrimStart(TrimStartChar(TrimEnd(Before(rest, k)), ':'));
    }
    if (reduce(condition)) {
        return {IfStep::kBranch, branch};
    }
    // The else prefix starts with a letter: the text of the next IF is never blank.
    return hasNext ? IfStep{IfStep::kNextIf, next} : IfStep{};
}

// The step's result as the text form callers of the single steps see: "~" and the branch, "~"
// alone, or the next IF's text.
static wxString StepText(const IfStep& step, const IfWords& w)
{
    switch (step.result) {
    case IfStep::kBranch:
        return L"~" + wxString(step.text.data(), step.text.length());
    case IfStep::kNextIf:
        return w.elsePrefix + wxString(step.text.data(), step.text.length());
    default:
        return L"~";
    }
}

wxString CParser::EvaluateConditionCommand(const wxString& textIn)
{
    const View whole = ViewOf(textIn);
    View elseBranch;
    // The Russian ELSE keyword is not one the keyword finder knows, so only ELSE splits.
    const int i = FindConditionKeywordIn(whole, kKeywordElse, false);
    // The text still to decide: a piece of the command, after the else prefix of the IF
    // before when `prefix` is set.
    View r = whole;
    const wchar_t* prefix = nullptr;
    if (i >= 0) {
        elseBranch = From(whole, i + 5);
        r = TrimEnd(TrimEndChar(TrimEnd(Before(whole, i)), ':'));
    }
    const auto reduce = [this](View condition) {
        return condition::ReduceInPlace(
            condition, [this](const wxString& text, size_t begin, size_t end) {
                return EvaluateComparisonIn(ViewOf(text).substr(begin, end - begin));
            });
    };
    View branch;
    for (;;) {
        const size_t length = r.length() + (prefix != nullptr ? std::wcslen(prefix) : 0);
        if (length == 0) {
            break;
        }
        const wchar_t first = UpperLetter(prefix != nullptr ? prefix[0] : r.front());
        const IfWords* words = nullptr;
        if (first == L'Е' || first == L'И') {
            words = &kEsliWords;
        } else if (first == L'I' || first == L'E') {
            words = &kIfWords;
        } else {
            // Nothing left to decide: no branch applies.
            break;
        }
        const IfStep step = DecideIf(r, prefix != nullptr, *words, reduce);
        if (step.result == IfStep::kBranch) {
            branch = step.text;
            break;
        }
        if (step.result == IfStep::kNoBranch ||
            std::wcslen(words->elsePrefix) + step.text.length() >= length) {
            break;
        }
        r = step.text;
        prefix = words->elsePrefix;
    }
    // The chosen branch loses every '~' and the white space before it.
    wxString chosen;
    chosen.reserve(branch.length());
    bool leading = true;
    for (const wchar_t c : branch) {
        if (c == L'~' || (leading && IsWhiteSpace(c))) {
            continue;
        }
        leading = false;
        chosen += c;
    }
    if (chosen.empty()) {
        chosen.assign(elseBranch.data(), elseBranch.length());
    }
    // Most branches hold no assignment mark, and are not copied to lose one.
    if (chosen.find(L"&ASSIGN;") != wxString::npos) {
        chosen = Remove(chosen, L"&ASSIGN;");
    }
    return chosen.empty() ? chosen : EvaluateStatementList(chosen);
}

// --- conditions -----------------------------------------------------------------------------

int CParser::ReduceCondition(const wxString& textIn)
{
    return condition::ReduceInPlace(
        ViewOf(textIn), [this](const wxString& text, size_t begin, size_t end) {
            return EvaluateComparisonIn(ViewOf(text).substr(begin, end - begin));
        });
}

wxString CParser::ReduceParentheses(const wxString& textIn)
{
    return condition::ReduceParentheses(
        textIn, [this](const wxString& atom) { return EvaluateComparison(atom); });
}

wxString CParser::EvaluateOperand(const wxString& atom, int position, bool left, int& kind)
{
    const View operand = left ? Before(ViewOf(atom), position) : From(ViewOf(atom), position + 1);
    return EvaluateOperandIn(operand, kind);
}

wxString CParser::EvaluateOperandIn(View operand, int& kind)
{
    // Operands nest when a value holds commands: each nesting takes the next command of the
    // stack, so that the texts of a command are written into room it kept from before.
    if (operandCommandsInUse == operandCommands.size()) {
        operandCommands.push_back(std::make_unique<CMyCommand>(owner));
    }
    CMyCommand& command = *operandCommands[operandCommandsInUse];
    struct GiveBack {
        size_t& inUse;
        ~GiveBack() { --inUse; }
    } giveBack{++operandCommandsInUse};
    // As a command made for this operand would be.
    command.Reset();
    command.auxText.clear();
    command.fixedOutput.clear();
    command.date = CDaty();
    command.ClassifyIn(operand);
    wxString value = EvaluateFieldOf(command);
    if (IsDateText(value)) {
        kind = kCommandKindDate;
    } else if (command.kind == kCommandKindNumber) {
        value = command.fixedOutput;
    } else if (command.kind == kCommandKindQuoted) {
        value = command.fixedOutput;
        kind = kCommandKindQuoted;
    } else {
        kind = FindNumberEnd(value, 0) != -1 ? kCommandKindNumber : command.kind;
    }
    TrimInPlace(value);
    return value;
}

int CParser::EvaluateComparison(const wxString& atomIn)
{
    return EvaluateComparisonIn(ViewOf(atomIn));
}

int CParser::EvaluateComparisonIn(View atom)
{
    const View trimmed = TrimEnd(TrimStart(atom));
    if (trimmed == ViewOf(condition::kTrueMarker)) {
        return 1;
    }
    if (trimmed == ViewOf(condition::kFalseMarker)) {
        return 0;
    }
    if (FindConditionKeywordIn(atom, kKeywordAnd, true) >= 0 ||
        FindConditionKeywordIn(atom, kKeywordOr, true) >= 0) {
        return condition::ReduceInPlace(
            atom, [this](const wxString& text, size_t begin, size_t end) {
                return EvaluateComparisonIn(ViewOf(text).substr(begin, end - begin));
            });
    }
    const condition::OperatorPlace m = condition::FindOperatorIn(atom);
    if (m.op != condition::kOpNone) {
        int leftKind = 0;
        int rightKind = 0;
        wxString l = EvaluateOperandIn(Before(atom, m.index), leftKind);
        // A two-character operator (or NOT) becomes one space, wherever it stands: the right
        // operand is read past the first and loses the others, which most conditions lack.
        const View right = From(atom, m.index + m.length);
        wxString r;
        if (m.length > 1) {
            const View op =
                atom.substr(static_cast<size_t>(m.index), static_cast<size_t>(m.length));
            if (right.find(op) != View::npos) {
                const wxString replaced = ReplaceAll(wxString(right.data(), right.length()),
                                                     wxString(op.data(), op.length()), L" ");
                r = EvaluateOperandIn(ViewOf(replaced), rightKind);
            } else {
                r = EvaluateOperandIn(right, rightKind);
            }
        } else {
            r = EvaluateOperandIn(right, rightKind);
        }
        return condition::CompareOperands(m.op, l, leftKind, r, rightKind, true,
                                          owner->GetUserDateLocale());
    }
    View bare = TrimStart(atom);
    bool negated = false;
    if (bare.starts_with(L"NOT ")) {
        bare = From(bare, 4);
        negated = true;
    } else if (bare.starts_with(L"!")) {
        bare = From(bare, 1);
        negated = true;
    }
    int kind = 0;
    const wxString read = EvaluateOperandIn(bare, kind);
    wxString value;
    value.reserve(read.length());
    for (const wchar_t c : ViewOf(read)) {
        if (c != L'"' && c != L' ' && c != kPilcrow) {
            value += c;
        }
    }
    if (value == L"0" || ToLower(value) == wxString(L"01.01.2002г.")) {
        value.clear();
    }
    return negated ? value.empty() : !value.empty();
}

wxString CParser::DispatchCondition(const wxString& textIn)
{
    if (textIn.empty()) {
        return textIn;
    }
    const wchar_t first = UpperLetter(textIn.wc_str()[0]);
    if (first == L'Е' || first == L'И') {
        return EvaluateEsliForm(textIn);
    }
    if (first == L'I' || first == L'E') {
        return EvaluateIfForm(textIn);
    }
    return textIn;
}

wxString CParser::EvaluateIfForm(const wxString& textIn)
{
    const auto reduce = [this](View condition) {
        return ReduceCondition(wxString(condition.data(), condition.length()));
    };
    // The English form is read from its first letter on.
    return StepText(DecideIf(TrimStart(ViewOf(textIn)), false, kIfWords, reduce), kIfWords);
}

wxString CParser::EvaluateEsliForm(const wxString& textIn)
{
    const auto reduce = [this](View condition) {
        return ReduceCondition(wxString(condition.data(), condition.length()));
    };
    return StepText(DecideIf(ViewOf(textIn), false, kEsliWords, reduce), kEsliWords);
}

} // namespace varek
