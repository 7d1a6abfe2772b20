// ConditionEvaluator and the functions that find condition keywords and operators and reduce
// a condition to 0 or 1.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <wx/hashmap.h>
#include <wx/string.h>

#include "language/command_codes.h"
#include "language/number_parts.h"
#include "platform/date_format.h"

namespace varek {

class TemplateTree;
class TemplateGroup;

// The index of a condition keyword ("IF", "THEN", "ELSE", "NOT", "AND", "OR") outside double
// quotes, or -1. A keyword given with a leading space (" AND ") gives the index of the space
// before the word. Any other keyword is never found.
int FindConditionKeyword(const wxString& text, const wxString& keyword);
int FindConditionKeyword(const wxString& text, const wchar_t* keyword);
// The same on characters read in place, as a text of their own.
int FindConditionKeywordIn(std::wstring_view text, const wchar_t* keyword);
// The same for a keyword given by its code, with or without the leading space;
// ConditionKeyword::None is never found.
int FindConditionKeywordIn(std::wstring_view text, ConditionKeyword code, bool leadingSpace);

// The condition algorithm shared by the interpreter and the interview: parenthesised groups
// reduced innermost first to the markers "#TRUE#"/"#FALSE#" in double quotes, the text split
// at AND (searched first) and OR, and each piece judged by `atom` (1 true, 0 false).
namespace condition {

using AtomFunction = std::function<int(const wxString&)>;

extern const wxString kTrueMarker;  // "#TRUE#" in double quotes
extern const wxString kFalseMarker; // "#FALSE#" in double quotes

int Reduce(const wxString& text, const AtomFunction& atom);
wxString ReduceParentheses(const wxString& text, const AtomFunction& atom);

// Reduce with each piece handed to `atom` in place, as the characters [begin, end) of a text
// that lives as long as the call.
using RangeAtomFunction = std::function<int(const wxString& text, size_t begin, size_t end)>;
int ReduceInPlace(std::wstring_view text, const RangeAtomFunction& atom);

// The pieces Reduce hands to its atom, found without judging any: [begin, end) of `upper` (the
// text in capitals, negated markers turned) with the connective after each (1 AND, 2 OR, 0
// after the last). False, with no pieces, for a text with a parenthesised group, whose pieces
// depend on the values of the groups.
struct ConditionPiece {
    size_t begin;
    size_t end;
    int connectiveAfter;
};
bool SplitPieces(std::wstring_view text, wxString& upper, std::vector<ConditionPiece>& pieces);
// The pieces' values, judged in order by `value`, combined as Reduce combines them.
int CombinePieces(const std::vector<ConditionPiece>& pieces,
                  const std::function<int(size_t)>& value);

enum Operator : int {
    kOpNone = 0,
    kOpGreaterEqual = 1,
    kOpLessEqual = 2,
    kOpGreater = 3,
    kOpLess = 4,
    kOpDifferent = 5,
    kOpEqual = 6
};

// The comparison operator of an atom and the atom with two-character operators and the word
// NOT replaced by one space; the left operand is the text before `index`, the right one the
// text after index + 1. `notAsKeyword`: NOT found as a keyword (the interview) or as the
// plain text " NOT " (the interpreter).
struct OperatorMatch {
    int op = kOpNone;
    int index = -1;
    wxString atom;
};
OperatorMatch FindOperator(const wxString& atom, bool notAsKeyword);

// FindOperator of the interpreter (NOT as plain text) on characters read in place: the operator
// and its index, and its length in `length`; nothing is replaced.
struct OperatorPlace {
    int op = kOpNone;
    int index = -1;
    int length = 0;
};
OperatorPlace FindOperatorIn(std::wstring_view atom);

// Compares two operand values of the given kinds (Number, Date, Quoted literal, else text).
// `interpreter` chooses the interpreter's rules (commas of a right-hand number become points,
// an unreadable date is 1 January 1900) over the interview's.
// A value as texts are compared: without spaces and double quotes, upper-cased.
wxString TextForm(const wxString& value);

// Numbers are read under `format` (FindDecimalMark).
int CompareOperands(int op, const wxString& left, CommandKind leftKind, const wxString& right,
                    CommandKind rightKind, bool interpreter, const DateReading& reading,
                    const NumberFormat& format);

} // namespace condition

// The interview's copy of the condition evaluator: operands are interview variables, read
// straight from the variable tree.
class ConditionEvaluator {
public:
    ConditionEvaluator() = default;

    // Also forgets the index of IndexVariables.
    TemplateTree* SetVariables(TemplateTree* tree);
    // Finds variables through an index of their names (made here, from the template tree as it is)
    // instead of walking the template tree at each look-up. The template tree's pages and variables
    // must then stay as they are until SetVariables is called again; values and flags may change.
    void IndexVariables();
    // A variable's name as look-ups compare it: without spaces, in capitals.
    static wxString NameKey(const wxString& name);
    void SetDateLocale(DateLocale locale) { dateLocale = locale; }
    void SetNumberFormat(const NumberFormat& format) { numberFormat = format; }

    // 1 true, 0 false.
    int Evaluate(const wxString& conditionText);
    int EvaluateAtom(const wxString& atom);
    wxString ReduceParentheses(const wxString& text);
    wxString GetOperand(const wxString& text, int position, bool left, CommandKind& kind);
    static CommandKind ClassifyOperand(const wxString& text);
    wxString LookupVariable(const wxString& name) const;

private:
    wxString conditionText;
    TemplateTree* variables = nullptr;
    std::unordered_map<wxString, const TemplateGroup*, wxStringHash, wxStringEqual> index;
    bool indexed = false;
    DateLocale dateLocale = DateLocale::Russian;
    NumberFormat numberFormat;
};

} // namespace varek
