// The interpreter's IF commands: the chain of IF, THEN and ELSE and the comparisons read in
// place, with a plan of each condition kept for the rendering.
#include "language/template_interpreter.h"

#include <cstdint>
#include <cwchar>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/text_utils.h"
#include "language/command_names.h"
#include "language/condition_evaluator.h"
#include "language/condition_plans.h"
#include "language/text_clip.h"

// The interpreter's IF commands. The chain of IF, THEN and ELSE is read on pieces of the one
// command text, and the operands of a comparison on pieces of the condition: no piece is
// copied on its way to the field evaluation. What a command's text says apart from the values
// (its chain, its conditions' pieces and operators, its operands' classifications) is kept as
// its plan for the rest of the rendering.

namespace varek {

using namespace varek::text;

namespace {

using View = std::wstring_view;

const wchar_t kPilcrow = 0x00B6;
// The longest operand text a command kept for reuse keeps the room of.
constexpr size_t kLongestOperandKept = 256;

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
// are ConditionKeyword::None): a chain in them is never found.
struct IfWords {
    ConditionKeyword ifCode;
    int ifLength;
    const wchar_t* elsePrefix;
    ConditionKeyword thenCode;
    int thenLength;
};

const IfWords kIfWords{ConditionKeyword::If, 2, L"IF: ", ConditionKeyword::Then, 4};
const IfWords kRussianIfWords{ConditionKeyword::None, 4, L"ЕСЛИ: ", ConditionKeyword::None, 2};

// What one step of an IF chain decides: a branch (`text`, after the '~' that marks it), no
// branch, or the next IF of the chain to decide (the elsePrefix and then `text`).
struct IfStep {
    enum { kBranch, kNoBranch, kNextIf } result = kNoBranch;
    View text;
};

} // namespace

// Where one IF of a chain stands, on `t` (or, with `continued`, on the else prefix followed by
// `t`): its condition runs to THEN, its branch to the next IF of the chain. `found` is false
// when the text holds no IF to decide.
struct IfShape {
    bool found = false;
    View condition;
    View branch;
    bool hasNext = false;
    View next;
};

static IfShape ShapeOfIf(View t, bool continued, const IfWords& w)
{
    IfShape shape;
    View rest;
    if (continued) {
        // The else prefix is the keyword and a colon: found (when the finder knows the
        // keyword) at the start, it is passed over with the white space and colons after it.
        if (FindConditionKeywordIn(w.elsePrefix, w.ifCode, false) != 0) {
            return shape;
        }
        rest = TrimStart(TrimStartChar(TrimStart(t), ':'));
    } else {
        const int i = FindConditionKeywordIn(t, w.ifCode, false);
        if (i < 0) {
            return shape;
        }
        rest = TrimStart(TrimStartChar(TrimStart(From(t, i + w.ifLength + 1)), ':'));
    }
    shape.found = true;
    const int j = FindConditionKeywordIn(rest, w.ifCode, false);
    if (j >= 0) {
        shape.next = From(rest, j + w.ifLength + 1);
        shape.hasNext = true;
        rest = TrimEnd(Before(rest, j));
    } else {
        rest = TrimEnd(rest);
    }
    shape.condition = rest;
    const int k = FindConditionKeywordIn(rest, w.thenCode, false);
    if (k >= 0) {
        shape.branch = From(rest, k + w.thenLength + 1);
        shape.condition = TrimStart(TrimStartChar(TrimEnd(Before(rest, k)), ':'));
    }
    return shape;
}

template <typename Reduce>
static IfStep DecideIf(View t, bool continued, const IfWords& w, const Reduce& reduce)
{
    const IfShape shape = ShapeOfIf(t, continued, w);
    if (!shape.found) {
        return {};
    }
    if (reduce(shape.condition)) {
        return {IfStep::kBranch, shape.branch};
    }
    // The else prefix starts with a letter: the text of the next IF is never blank.
    return shape.hasNext ? IfStep{IfStep::kNextIf, shape.next} : IfStep{};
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

// --- plans -------------------------------------------------------------------------------

// A piece of a condition as EvaluateComparisonIn reads it, apart from the values: offsets into
// the condition's text in capitals.
struct ConditionAtom {
    enum Kind { kTrue, kFalse, kConnected, kComparison, kBare } kind = kBare;
    size_t begin = 0;
    size_t end = 0;
    int op = condition::kOpNone;
    size_t leftBegin = 0;
    size_t leftEnd = 0;
    size_t rightBegin = 0;
    size_t rightEnd = 0;
    // The right operand when a two-character operator (or NOT) stands in it again: each of
    // those becomes one space.
    bool rightReplaced = false;
    wxString right;
    bool negated = false;
    size_t operandBegin = 0;
    size_t operandEnd = 0;
    // The operands' commands, classified at the first judgement and kept; not shared by a
    // judgement of the same piece nested inside one in progress (`inUse`).
    std::unique_ptr<TemplateCommand> leftCommand;
    std::unique_ptr<TemplateCommand> rightCommand;
    bool inUse = false;
};

// One IF of a chain: where its condition and branch stand in the command text, whether the
// chain goes on when the condition is false, and the condition's pieces (none when it holds a
// parenthesised group, or when the plan is not kept: the condition is then reduced at each
// evaluation).
struct ConditionStep {
    // Moved, never copied: the pieces keep their operands' commands.
    ConditionStep() = default;
    ConditionStep(ConditionStep&&) = default;
    ConditionStep& operator=(ConditionStep&&) = default;

    size_t conditionBegin = 0;
    size_t conditionLength = 0;
    size_t branchBegin = 0;
    size_t branchLength = 0;
    bool continues = false;
    bool reduced = false;
    wxString upper;
    std::vector<condition::ConditionPiece> pieces;
    std::vector<ConditionAtom> atoms;
};

struct ConditionPlan {
    bool hasElse = false;
    size_t elseBegin = 0;
    std::vector<ConditionStep> steps;
};

namespace {

constexpr size_t kMostPlans = 4096;
// The longest command text whose plan is kept. A kept plan holds the text, its condition in
// capitals and a classified command for each operand: many times the text's size. A longer
// condition (thousands of operands, or a long quoted text) is no condition a template repeats,
// and is read again in place at each use, in a time and room in proportion to its length.
constexpr size_t kLongestKeptPlan = 4096;

// The offset and length of `part` in `whole`; an empty part may point nowhere.
std::pair<size_t, size_t> PlaceIn(View whole, View part)
{
    if (part.empty()) {
        return {0, 0};
    }
    return {static_cast<size_t>(part.data() - whole.data()), part.length()};
}

ConditionAtom AtomOf(View text, size_t begin, size_t end)
{
    ConditionAtom a;
    a.begin = begin;
    a.end = end;
    const View atom = text.substr(begin, end - begin);
    const View trimmed = TrimEnd(TrimStart(atom));
    if (trimmed == ViewOf(condition::kTrueMarker)) {
        a.kind = ConditionAtom::kTrue;
        return a;
    }
    if (trimmed == ViewOf(condition::kFalseMarker)) {
        a.kind = ConditionAtom::kFalse;
        return a;
    }
    if (FindConditionKeywordIn(atom, ConditionKeyword::And, true) >= 0 ||
        FindConditionKeywordIn(atom, ConditionKeyword::Or, true) >= 0) {
        a.kind = ConditionAtom::kConnected;
        return a;
    }
    const condition::OperatorPlace m = condition::FindOperatorIn(atom);
    if (m.op != condition::kOpNone) {
        a.kind = ConditionAtom::kComparison;
        a.op = m.op;
        a.leftBegin = begin;
        a.leftEnd = begin + Before(atom, m.index).length();
        const View right = From(atom, m.index + m.length);
        a.rightBegin = end - right.length();
        a.rightEnd = end;
        if (m.length > 1) {
            const View op =
                atom.substr(static_cast<size_t>(m.index), static_cast<size_t>(m.length));
            if (right.find(op) != View::npos) {
                a.rightReplaced = true;
                a.right = ReplaceAll(wxString(right.data(), right.length()),
                                     wxString(op.data(), op.length()), L" ");
            }
        }
        return a;
    }
    View bare = TrimStart(atom);
    if (bare.starts_with(L"NOT ")) {
        bare = From(bare, 4);
        a.negated = true;
    } else if (bare.starts_with(L"!")) {
        bare = From(bare, 1);
        a.negated = true;
    }
    a.operandEnd = end;
    a.operandBegin = end - bare.length();
    return a;
}

// `pieces`: the conditions are cut into pieces once, for a plan that is kept.
ConditionPlan MakePlan(View whole, bool pieces)
{
    ConditionPlan plan;
    // The Russian ELSE keyword is not one the keyword finder knows, so only ELSE splits.
    const int i = FindConditionKeywordIn(whole, ConditionKeyword::Else, false);
    // The text still to decide: a piece of the command, after the else prefix of the IF
    // before when `prefix` is set.
    View r = whole;
    const wchar_t* prefix = nullptr;
    if (i >= 0) {
        plan.hasElse = true;
        plan.elseBegin = whole.length() - From(whole, i + 5).length();
        r = TrimEnd(TrimEndChar(TrimEnd(Before(whole, i)), ':'));
    }
    for (;;) {
        const size_t length = r.length() + (prefix != nullptr ? std::wcslen(prefix) : 0);
        if (length == 0) {
            break;
        }
        const wchar_t first = UpperLetter(prefix != nullptr ? prefix[0] : r.front());
        const IfWords* words = nullptr;
        if (first == L'Е' || first == L'И') {
            words = &kRussianIfWords;
        } else if (first == L'I' || first == L'E') {
            words = &kIfWords;
        } else {
            // Nothing left to decide: no branch applies.
            break;
        }
        const IfShape shape = ShapeOfIf(r, prefix != nullptr, *words);
        if (!shape.found) {
            break;
        }
        plan.steps.emplace_back();
        ConditionStep& step = plan.steps.back();
        std::tie(step.conditionBegin, step.conditionLength) = PlaceIn(whole, shape.condition);
        std::tie(step.branchBegin, step.branchLength) = PlaceIn(whole, shape.branch);
        step.reduced = !pieces || !condition::SplitPieces(shape.condition, step.upper, step.pieces);
        for (const condition::ConditionPiece& piece : step.pieces) {
            step.atoms.push_back(AtomOf(ViewOf(step.upper), piece.begin, piece.end));
        }
        if (!shape.hasNext || std::wcslen(words->elsePrefix) + shape.next.length() >= length) {
            break;
        }
        step.continues = true;
        r = shape.next;
        prefix = words->elsePrefix;
    }
    return plan;
}

} // namespace

ConditionPlans::ConditionPlans() = default;
ConditionPlans::~ConditionPlans() = default;

ConditionPlan& ConditionPlans::PlanOf(std::wstring_view text, std::unique_ptr<ConditionPlan>& spare)
{
    const auto found = plans.find(text);
    if (found != plans.end()) {
        return *found->second;
    }
    if (plans.size() >= kMostPlans || text.length() > kLongestKeptPlan) {
        spare = std::make_unique<ConditionPlan>(MakePlan(text, false));
        return *spare;
    }
    auto plan = std::make_unique<ConditionPlan>(MakePlan(text, true));
    return *plans.emplace(std::wstring(text), std::move(plan)).first->second;
}

int TemplateInterpreter::JudgeAtom(ConditionAtom& a, std::wstring_view text, bool keep)
{
    switch (a.kind) {
    case ConditionAtom::kTrue:
        return 1;
    case ConditionAtom::kFalse:
        return 0;
    case ConditionAtom::kConnected:
        return condition::ReduceInPlace(text.substr(a.begin, a.end - a.begin),
                                        [this](const wxString& piece, size_t begin, size_t end) {
                                            return EvaluateComparisonIn(
                                                ViewOf(piece).substr(begin, end - begin));
                                        });
    default:
        break;
    }
    // A kept command is classified once and takes the current date at each use, as a command
    // made for the operand would have it.
    keep = keep && !a.inUse;
    struct Release {
        bool& inUse;
        bool held;
        ~Release()
        {
            if (held) {
                inUse = false;
            }
        }
    } release{a.inUse, keep};
    if (keep) {
        a.inUse = true;
    }
    const auto operand = [this, keep](std::unique_ptr<TemplateCommand>& kept, View written,
                                      CommandKind& kind) {
        if (!keep) {
            return EvaluateOperandIn(written, kind);
        }
        if (kept == nullptr) {
            kept = std::make_unique<TemplateCommand>(&doors.document);
            kept->ClassifyIn(written);
        }
        kept->date = TemplateDate();
        return OperandValue(*kept, kind, false);
    };
    if (a.kind == ConditionAtom::kComparison) {
        CommandKind leftKind = CommandKind::Variable;
        CommandKind rightKind = CommandKind::Variable;
        const wxString l =
            operand(a.leftCommand, text.substr(a.leftBegin, a.leftEnd - a.leftBegin), leftKind);
        const wxString r =
            operand(a.rightCommand,
                    a.rightReplaced ? ViewOf(a.right)
                                    : text.substr(a.rightBegin, a.rightEnd - a.rightBegin),
                    rightKind);
        return condition::CompareOperands(a.op, l, leftKind, r, rightKind, true,
                                          DateReadingOfHost(), doors.formats.GetNumberFormat());
    }
    CommandKind kind = CommandKind::Variable;
    const wxString read =
        operand(a.leftCommand, text.substr(a.operandBegin, a.operandEnd - a.operandBegin), kind);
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
    return a.negated ? value.empty() : !value.empty();
}

int TemplateInterpreter::JudgeStep(ConditionStep& step, std::wstring_view whole)
{
    if (step.reduced) {
        return condition::ReduceInPlace(whole.substr(step.conditionBegin, step.conditionLength),
                                        [this](const wxString& text, size_t begin, size_t end) {
                                            return EvaluateComparisonIn(
                                                ViewOf(text).substr(begin, end - begin));
                                        });
    }
    const View upper = ViewOf(step.upper);
    return condition::CombinePieces(step.pieces, [this, &step, upper](size_t k) {
        return JudgeAtom(step.atoms[k], upper, true);
    });
}

wxString TemplateInterpreter::EvaluateConditionCommand(const wxString& textIn)
{
    return EvaluateConditionIn(ViewOf(textIn));
}

bool TemplateInterpreter::ExpandLongConditionIn(View command, wxString& into)
{
    // The text is what the classification of a condition command would keep of it when it
    // holds no braces and no line breaks: the command trimmed. Anything else takes the long
    // way.
    const View t = TrimEnd(TrimStart(command));
    if (!TemplateCommand::IsConditionCommand(t) || t.find_first_of(L"{}\r") != View::npos) {
        return false;
    }
    Take(into, EvaluateConditionIn(t));
    return true;
}

wxString TemplateInterpreter::EvaluateConditionIn(View whole)
{
    if (conditionPlans == nullptr) {
        conditionPlans = std::make_unique<ConditionPlans>();
    }
    std::unique_ptr<ConditionPlan> spare;
    ConditionPlan& plan = conditionPlans->PlanOf(whole, spare);
    View branch;
    for (ConditionStep& step : plan.steps) {
        if (JudgeStep(step, whole)) {
            branch = whole.substr(step.branchBegin, step.branchLength);
            break;
        }
        if (!step.continues) {
            break;
        }
    }
    const View elseBranch = plan.hasElse ? whole.substr(plan.elseBegin) : View();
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

int TemplateInterpreter::ReduceCondition(const wxString& textIn)
{
    return condition::ReduceInPlace(
        ViewOf(textIn), [this](const wxString& text, size_t begin, size_t end) {
            return EvaluateComparisonIn(ViewOf(text).substr(begin, end - begin));
        });
}

wxString TemplateInterpreter::ReduceParentheses(const wxString& textIn)
{
    return condition::ReduceParentheses(
        textIn, [this](const wxString& atom) { return EvaluateComparison(atom); });
}

wxString TemplateInterpreter::EvaluateOperand(const wxString& atom, int position, bool left,
                                              CommandKind& kind)
{
    const View operand = left ? Before(ViewOf(atom), position) : From(ViewOf(atom), position + 1);
    return EvaluateOperandIn(operand, kind);
}

wxString TemplateInterpreter::EvaluateOperandIn(View operand, CommandKind& kind)
{
    // Operands nest when a value holds commands: each nesting takes the next command of the
    // stack, so that the texts of a command are written into room it kept from before.
    if (operandCommandsInUse == operandCommands.size()) {
        operandCommands.push_back(std::make_unique<TemplateCommand>(&doors.document));
    }
    TemplateCommand& command = *operandCommands[operandCommandsInUse];
    struct GiveBack {
        size_t& inUse;
        ~GiveBack() { --inUse; }
    } giveBack{++operandCommandsInUse};
    // As a command made for this operand would be.
    command.Reset();
    command.auxText.clear();
    command.fixedOutput.clear();
    command.date = TemplateDate();
    command.ClassifyValueIn(operand);
    wxString value = OperandValue(command, kind, true);
    if (command.commandText.length() > kLongestOperandKept) {
        // A long operand does not keep its room.
        wxString().swap(command.commandText);
    }
    return value;
}

wxString TemplateInterpreter::OperandValue(TemplateCommand& command, CommandKind& kind,
                                           bool takeOutput)
{
    wxString value = EvaluateFieldOf(command);
    const auto output = [&command, &value, takeOutput] {
        if (takeOutput) {
            value.swap(command.fixedOutput);
        } else {
            value = command.fixedOutput;
        }
    };
    if (IsDateText(value)) {
        kind = CommandKind::Date;
    } else if (command.kind == CommandKind::Number) {
        output();
    } else if (command.kind == CommandKind::Quoted) {
        output();
        kind = CommandKind::Quoted;
    } else {
        kind = FindNumberEnd(value, 0) != -1 ? CommandKind::Number : command.kind;
    }
    TrimInPlace(value);
    return value;
}

int TemplateInterpreter::EvaluateComparison(const wxString& atomIn)
{
    return EvaluateComparisonIn(ViewOf(atomIn));
}

int TemplateInterpreter::EvaluateComparisonIn(View atom)
{
    ConditionAtom a = AtomOf(atom, 0, atom.length());
    return JudgeAtom(a, atom, false);
}

wxString TemplateInterpreter::DispatchCondition(const wxString& textIn)
{
    if (textIn.empty()) {
        return textIn;
    }
    const wchar_t first = UpperLetter(textIn.wc_str()[0]);
    if (first == L'Е' || first == L'И') {
        return EvaluateRussianIfForm(textIn);
    }
    if (first == L'I' || first == L'E') {
        return EvaluateIfForm(textIn);
    }
    return textIn;
}

wxString TemplateInterpreter::EvaluateIfForm(const wxString& textIn)
{
    const auto reduce = [this](View condition) {
        return ReduceCondition(wxString(condition.data(), condition.length()));
    };
    // The English form is read from its first letter on.
    return StepText(DecideIf(TrimStart(ViewOf(textIn)), false, kIfWords, reduce), kIfWords);
}

wxString TemplateInterpreter::EvaluateRussianIfForm(const wxString& textIn)
{
    const auto reduce = [this](View condition) {
        return ReduceCondition(wxString(condition.data(), condition.length()));
    };
    return StepText(DecideIf(ViewOf(textIn), false, kRussianIfWords, reduce), kRussianIfWords);
}

namespace command_names {

namespace {

// Each operand of the comparisons of a condition, as JudgeAtom reads them.
void ForEachOperand(View condition, const std::function<void(View operand)>& operand)
{
    condition::ReduceInPlace(condition, [&operand](const wxString& text, size_t begin, size_t end) {
        const ConditionAtom a = AtomOf(ViewOf(text), begin, end);
        const View upper = ViewOf(text);
        switch (a.kind) {
        case ConditionAtom::kConnected:
            ForEachOperand(upper.substr(a.begin, a.end - a.begin), operand);
            break;
        case ConditionAtom::kComparison:
            operand(upper.substr(a.leftBegin, a.leftEnd - a.leftBegin));
            operand(a.rightReplaced ? ViewOf(a.right)
                                    : upper.substr(a.rightBegin, a.rightEnd - a.rightBegin));
            break;
        case ConditionAtom::kBare:
            operand(upper.substr(a.operandBegin, a.operandEnd - a.operandBegin));
            break;
        default:
            break;
        }
        return 0;
    });
}

} // namespace

void ForEachConditionPart(std::wstring_view command,
                          const std::function<void(std::wstring_view operand)>& operand,
                          const std::function<void(std::wstring_view branch)>& branch)
{
    const ConditionPlan plan = MakePlan(command, false);
    for (const ConditionStep& step : plan.steps) {
        ForEachOperand(command.substr(step.conditionBegin, step.conditionLength), operand);
        branch(command.substr(step.branchBegin, step.branchLength));
    }
    if (plan.hasElse) {
        branch(command.substr(plan.elseBegin));
    }
}

} // namespace command_names

} // namespace varek
