// Field references substituted in a statement's expression: the expression cut into text and
// names once, and each name's field evaluated into it.
#include "language/template_interpreter.h"

#include <functional>
#include <utility>

#include "core/text_utils.h"
#include "language/command_names.h"
#include "language/field_expressions.h"
#include "language/number_ends.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

bool BelongsToName(wxUniChar c)
{
    return c == ':' || c == '!' || c == ']' || c == '?' || c == ' ' ||
           std::iswalnum(static_cast<wint_t>(c.GetValue())) != 0;
}

// Cuts the expression `t` into the text it keeps and the names it holds: `name` is given the
// text kept before each name and the name's place in `t`, `end` the text kept after the last
// name. `count` is told of the characters read to measure the expression's numbers.
void CutExpression(const wxString& t,
                   const std::function<void(const wxString&, size_t, size_t)>& name,
                   const std::function<void(const wxString&)>& end,
                   std::function<void(size_t)> count)
{
    NumberEnds numbers(t, std::move(count));
    wxString literal;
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
                literal.append(t, static_cast<size_t>(i + 1), static_cast<size_t>(close - i - 1));
            }
            i = close + 1;
            continue;
        }
        if (IsDigitChar(ch)) {
            const int e = numbers.At(static_cast<size_t>(i));
            if (e >= i) {
                literal.append(t, static_cast<size_t>(i), static_cast<size_t>(e - i + 1));
                i = e + 1;
                continue;
            }
        } else if (!IsLetter(ch) && ch != '[' && ch != '.' && ch != '_') {
            literal += ch;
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
            } else if (last == ' ' && IsDigitChar(c) && numbers.At(static_cast<size_t>(i)) != -1) {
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
            name(literal, static_cast<size_t>(first), static_cast<size_t>(i - first));
            literal.clear();
        }
        if (endedAt == kAtOther && bracket) {
            ++i;
        }
    }
    if (!literal.empty()) {
        end(literal);
    }
}

} // namespace

FieldExpression* FieldExpressions::Find(std::wstring_view text)
{
    const auto it = entries.find(text);
    return it == entries.end() ? nullptr : &it->second;
}

bool FieldExpressions::Keeps(size_t length) const
{
    return length <= kLongestText && entries.size() < kMostKept;
}

FieldExpression* FieldExpressions::Store(std::wstring_view text, FieldExpression&& expression)
{
    if (text.length() > kLongestText || entries.size() >= kMostKept) {
        return nullptr;
    }
    return &entries.emplace(std::wstring(text), std::move(expression)).first->second;
}

namespace {

// Whether a command of this kind is evaluated from its classification rather than as a
// statement list.
bool NeedsCommand(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Markup:
    case CommandKind::Block:
    case CommandKind::RegisterList:
    case CommandKind::TableCell:
    case CommandKind::TableRow:
    case CommandKind::TableStart:
    case CommandKind::TableEnd:
    case CommandKind::Picture:
    case CommandKind::RegisterCount:
    case CommandKind::RegisterPeriod:
    case CommandKind::Condition:
        return true;
    default:
        return false;
    }
}

wxString WithoutBraces(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text) {
        if (c != '{' && c != '}') {
            out += c;
        }
    }
    return out;
}

} // namespace

const FieldExpressions::KnownCommand* FieldExpressions::FindCommand(std::wstring_view text) const
{
    const auto it = commands.find(text);
    return it == commands.end() ? nullptr : &it->second;
}

const FieldExpressions::KnownCommand* FieldExpressions::StoreCommand(std::wstring_view text,
                                                                     const TemplateCommand& command)
{
    if (text.length() > kLongestText || commands.size() >= kMostKept) {
        return nullptr;
    }
    KnownCommand known;
    if (NeedsCommand(command.kind)) {
        known.command = std::make_unique<TemplateCommand>(command);
    } else {
        known.plainExpression = text.find_first_of(L",\"%*+-/\\^=\r\n") == std::wstring_view::npos;
    }
    return &commands.emplace(std::wstring(text), std::move(known)).first->second;
}

wxString TemplateInterpreter::SubstituteFieldReferences(const wxString& textIn)
{
    wxString result;
    AppendFieldReferences(textIn, result);
    return result;
}

void TemplateInterpreter::AppendFieldReferences(const wxString& textIn, wxString& result,
                                                FieldExpression** kept, FieldTally* tally)
{
    if (expressions == nullptr) {
        expressions = std::make_unique<FieldExpressions>();
    }
    FieldExpression* e = kept != nullptr ? *kept : nullptr;
    if (e == nullptr) {
        e = expressions->Find(std::wstring_view(textIn.wc_str(), textIn.length()));
        if (kept != nullptr) {
            *kept = e;
        }
    }
    FieldExpression cut;
    if (e == nullptr) {
        const std::wstring_view key(textIn.wc_str(), textIn.length());
        // The braces of nested commands are dropped; most texts have none.
        const bool braces = ContainsEither(textIn, L'{', L'}');
        const wxString withoutBraces = braces ? WithoutBraces(textIn) : wxString();
        const wxString& source = braces ? withoutBraces : textIn;
        if (!expressions->Keeps(key.length())) {
            AppendUncutExpression(source, result, tally);
            return;
        }
        CutFieldExpression(source, cut);
        e = expressions->Store(key, std::move(cut));
        if (kept != nullptr) {
            *kept = e;
        }
        if (e == nullptr) {
            e = &cut;
        }
    }
    result.reserve(result.length() + e->literalLength + 16 * e->fields.size() + 2);
    result += '"';
    for (const FieldExpression::Piece& piece : e->pieces) {
        result += piece.literal;
        if (piece.field >= 0) {
            AppendCountedField(e->fields[static_cast<size_t>(piece.field)],
                               e->hints[static_cast<size_t>(piece.field)], result, tally);
        }
    }
    result += '"';
}

void TemplateInterpreter::AppendCountedField(TemplateCommand& field, FieldHint& hint,
                                             wxString& result, FieldTally* tally)
{
    CountWork(kExpansionStepWork);
    // A date field whose value is no date prints the day it is evaluated.
    if (field.kind == CommandKind::Date) {
        field.date = TemplateDate();
    }
    const size_t start = result.length();
    AppendFieldOf(field, result, &hint);
    if (tally != nullptr) {
        ++tally->named;
        size_t i = start;
        while (i < result.length() && IsWhiteSpace(result[i])) {
            ++i;
        }
        tally->blank += i == result.length();
    }
}

void TemplateInterpreter::AppendUncutExpression(const wxString& source, wxString& result,
                                                FieldTally* tally)
{
    // An expression that is not kept is evaluated name by name as it is cut: a long one may
    // hold a million names, each classified in a command of its own, which must not all be
    // held at once. (The values the names read are expanded in texts of deeper levels: the
    // text being cut stays as it is.)
    result += '"';
    CutExpression(
        source,
        [&](const wxString& literal, size_t first, size_t length) {
            result += literal;
            CountWork(kExpansionStepWork);
            TemplateCommand field(&doors.document);
            field.ClassifyRange(source, first, length);
            FieldHint hint;
            AppendCountedField(field, hint, result, tally);
        },
        [&](const wxString& literal) { result += literal; },
        [this](size_t read) { CountWork(static_cast<long long>(read)); });
    result += '"';
}

void TemplateInterpreter::CutFieldExpression(const wxString& source, FieldExpression& cut)
{
    // Growing the list would copy the classified commands; few expressions name more.
    cut.fields.reserve(4);
    const auto endPiece = [&cut](const wxString& literal, int field) {
        cut.literalLength += literal.length();
        cut.pieces.push_back(FieldExpression::Piece{literal, field});
    };
    CutExpression(
        source,
        [&](const wxString& literal, size_t first, size_t length) {
            CountWork(kExpansionStepWork);
            cut.fields.emplace_back(&doors.document);
            cut.fields.back().ClassifyRange(source, first, length);
            endPiece(literal, static_cast<int>(cut.fields.size()) - 1);
        },
        [&](const wxString& literal) { endPiece(literal, -1); },
        [this](size_t read) { CountWork(static_cast<long long>(read)); });
    cut.hints.resize(cut.fields.size());
}

namespace command_names {

bool RunsAsStatements(CommandKind kind)
{
    return !NeedsCommand(kind);
}

void ForEachField(const wxString& expression,
                  const std::function<void(const TemplateCommand& field)>& field)
{
    // As AppendFieldReferences cuts it: the braces of nested commands dropped.
    const bool braces = ContainsEither(expression, L'{', L'}');
    const wxString withoutBraces = braces ? WithoutBraces(expression) : wxString();
    const wxString& source = braces ? withoutBraces : expression;
    CutExpression(
        source,
        [&](const wxString&, size_t first, size_t length) {
            TemplateCommand command;
            command.ClassifyRange(source, first, length);
            field(command);
        },
        [](const wxString&) {}, [](size_t) {});
}

} // namespace command_names

} // namespace varek
