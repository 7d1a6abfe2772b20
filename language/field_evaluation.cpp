#include "language/parser.h"

#include <cwctype>

#include <wx/arrstr.h>

#include "core/template_model.h"
#include "core/text_utils.h"
#include "declension/declension_codes.h"
#include "language/format_bridge.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

const wchar_t kPilcrow = 0x00B6;

// Restores the main frame's direct-access state when a nested expansion ends, also by an
// exception.
class DirectAccessPause {
public:
    explicit DirectAccessPause(ParserHost& h) : host(h), saved(h.GetDirectAccessState())
    {
        host.SetDirectAccessState(0);
    }
    ~DirectAccessPause() { host.SetDirectAccessState(saved); }
    DirectAccessPause(const DirectAccessPause&) = delete;
    DirectAccessPause& operator=(const DirectAccessPause&) = delete;

private:
    ParserHost& host;
    int saved;
};

// Whether the caption, without the character `skipped` and in capitals, is the key of `n`
// characters at `k` (also taken in capitals when `upperKey`); compared in place, since every
// lookup compares every caption.
bool CaptionIs(const wxString& caption, wchar_t skipped, const wchar_t* k, size_t n,
               bool upperKey = false)
{
    const wchar_t* c = caption.wc_str();
    const size_t length = caption.length();
    size_t matched = 0;
    for (size_t i = 0; i < length; ++i) {
        if (c[i] == skipped) {
            continue;
        }
        if (matched == n ||
            UpperLetter(c[i]) != (upperKey ? UpperLetter(k[matched]) : k[matched])) {
            return false;
        }
        ++matched;
    }
    return matched == n;
}

bool CaptionIs(const wxString& caption, wchar_t skipped, const wxString& key, bool upperKey = false)
{
    return CaptionIs(caption, skipped, key.wc_str(), key.length(), upperKey);
}

// An initial as the name field writes it: "И." (a letter or two and a dot).
bool IsInitial(const wxString& word)
{
    return word.length() > 1 && word.length() <= 3 && EndsWith(word, L".") &&
           word.Find('.') == static_cast<int>(word.length()) - 1;
}

// A name field's words joined by single spaces, two initials in a row by a non-breaking space
// ("Петров П.&nbsp;С."); "П.С." written together is split. A dot after a surname in front is
// dropped, initials in front keep theirs.
wxString JoinFullName(const wxString& value)
{
    wxArrayString words = wxSplit(value, ' ', 0);
    for (size_t i = words.size(); i-- > 0;) {
        if (words[i].empty()) {
            words.RemoveAt(i);
        }
    }
    if (words.empty()) {
        return wxString();
    }
    if (words.size() == 2 && words[1].length() > 2 && words[1][1] == '.') {
        words.Insert(words[1].Mid(2), 2);
        words[1] = words[1].Left(2);
    }
    const wxString trimmed = TrimRightChar(words[0], '.');
    if (trimmed.length() > 2 && !Contains(trimmed, '.')) {
        words[0] = trimmed;
    }
    wxString result = words[0];
    for (size_t i = 1; i < words.size(); ++i) {
        result += IsInitial(words[i - 1]) && IsInitial(words[i]) ? L"&nbsp;" : L" ";
        result += words[i];
    }
    return result;
}

} // namespace

wxString CParser::EvaluateField(CMyCommand c)
{
    return EvaluateFieldOf(c);
}

wxString CParser::EvaluateFieldOf(const CMyCommand& c)
{
    switch (c.kind) {
    case kCommandKindMarkup:
        return c.fixedOutput;
    case kCommandKindCondition:
        return EvaluateConditionCommand(c.commandText);
    case kCommandKindBlock:
        return FormatBlockStyle(c.name);
    case kCommandKindTableCell:
        return FormatTableCell(c);
    case kCommandKindTableRow:
        return FormatTableRow(c);
    case kCommandKindTableStart:
        return FormatTableStart(c);
    case kCommandKindTableEnd:
        return FormatTableEnd();
    case kCommandKindPicture:
        // The file name as written: file names on this system are case-sensitive.
        return InsertPicture(c.commandText);
    case kCommandKindRegisterList:
    case kCommandKindControlTable:
        return owner->BuildArchiveTableHtml();
    case kCommandKindRegisterCount:
        return owner->GetArchiveRecordCount();
    case kCommandKindRegisterPeriod:
        return c.language != 0 ? owner->GetArchivePeriodRu() : owner->GetArchivePeriodEn();
    case kCommandKindPageNumber:
        return wxString::Format(L"%d", pageNumber);
    default:
        break;
    }

    wxString value = GetVariableValue(c);
    // What the value turns out to be is kept apart, so that the command is not copied.
    FieldType t{c.kind, c.formatCode, c.date};
    const bool readAsDate = IsDateText(value);
    if (readAsDate) {
        value = RemoveChar(RemoveChar(value, kPilcrow), '"');
        t.kind = kCommandKindDate;
        t.date.SetFromText(value, owner->GetUserDateLocale());
    } else if (FindNumberEnd(value, 0) != -1) {
        t.kind = kCommandKindNumber;
    }
    if (LeadingInteger(value) != 0 && t.kind != kCommandKindDate) {
        t.kind = kCommandKindNumber;
    }
    if (c.grammaticalCase != 0 && t.kind == kCommandKindNumber) {
        // A number asked for in a case is written in words, which are then declined.
        switch (t.formatCode) {
        case 4:
            t.formatCode = 10;
            break;
        case 9:
            t.formatCode = 11;
            break;
        case 10:
        case 11:
        case 14:
            break;
        default:
            t.formatCode = 1;
            break;
        }
    }

    // The date test is costly; a value the later steps leave as it was needs it only once.
    // The value as typed is moved aside, not copied: the format code writes a new one.
    wxString typedValue;
    typedValue.swap(value);
    value = ApplyFormatCode(typedValue, c, t);
    if (c.grammaticalCase != 0) {
        value = ApplyGrammaticalCase(value, c, t);
    }

    // No letter-case transformation (most fields) leaves the value as it is, uncopied.
    if (c.transformation != 0) {
        value = formats::Transform(value, c.transformation, t.kind, c.name, c.firstIndex);
    }
    if (c.indexForm == kIndexSingle) {
        if (c.firstIndex > 0) {
            value = Mid(value, c.firstIndex - 1, 1);
        }
        value = RemoveChar(value, ' ');
        if (value.empty()) {
            value = L"&nbsp;";
        }
    } else if (c.indexForm == kIndexRange) {
        value = formats::WrappedLine(value, c.firstIndex, c.lastIndex);
    }
    if (value == typedValue ? readAsDate : IsDateText(value)) {
        value = wxString(kPilcrow) + RemoveChar(RemoveChar(value, kPilcrow), '"') + kPilcrow;
    }
    return value;
}

wxString CParser::ApplyFormatCode(const wxString& valueIn, const CMyCommand& c, const FieldType& t)
{
    const bool isDate = t.kind == kCommandKindDate;
    const bool isNumber = t.kind == kCommandKindNumber;
    const bool russian = c.language != 0;
    wxString value = valueIn;
    switch (t.formatCode) {
    case 0:
        if (t.kind == kCommandKindLegalPerson) {
            return owner->ArrangeNameParts(Trim(value), 0);
        }
        if (t.kind == kCommandKindFullName) {
            if (StartsWith(value, L"[")) {
                return value;
            }
            return JoinFullName(value);
        }
        if (t.kind == kCommandKindSurname) {
            value = Trim(value);
            const int len = Length(value);
            if (EndsWith(value, L".") && len > 3) {
                const wxUniChar before = value[static_cast<size_t>(len - 3)];
                if (before != ';' && before != ' ') {
                    value = TrimRightChar(value, '.');
                }
            }
        }
        return value;
    case 1:
        if (isDate) {
            return formats::DateInWords(value, c.transformation, *owner);
        }
        return isNumber ? formats::NumberInWords(value, russian, *owner) : value;
    case 2:
    case 3:
        return isDate ? formats::FormatDate(value, t.formatCode, *owner) : value;
    case 4:
        return isNumber ? formats::FractionPart(value, *owner) : value;
    case 9:
        return isNumber ? formats::IntegerPart(value, *owner) : value;
    case 10:
        return isNumber
                   ? formats::NumberInWords(formats::FractionPart(value, *owner), russian, *owner)
                   : value;
    case 11:
        return isNumber
                   ? formats::NumberInWords(formats::IntegerPart(value, *owner), russian, *owner)
                   : value;
    case 12:
    case 13:
        return isNumber ? formats::Currency(value, *owner) : value;
    case 14:
        return isNumber ? formats::AmountInWords(value, russian, *owner) : value;
    case 17:
        return isNumber ? formats::OrdinalWithSuffix(value, *owner) : value;
    case 18:
        return isNumber ? formats::EnglishOrdinalInWords(value, *owner) : value;
    case 25:
        return isDate ? formats::FormatDay(t.date.dateTime, 0) : value;
    case 26:
        return isDate ? formats::FormatDay(t.date.dateTime, 2) : value;
    case 27:
        return isDate ? formats::WeekdayName(t.date.dateTime) : value;
    case 28:
        return isDate ? formats::FormatDay(t.date.dateTime, 1) : value;
    case 29:
        return isDate ? formats::DateVariable(t.date.dateTime, L"MONTH") : value;
    case 30:
        return isDate ? formats::MonthName(t.date.dateTime) : value;
    case 31:
        return isDate ? formats::DateVariable(t.date.dateTime, L"year") : value;
    case 34:
    case 35:
    case 36:
        if (isDate) {
            return value;
        }
        if (t.kind == kCommandKindFullName) {
            value = formats::NamePart(value, t.formatCode);
            return t.formatCode == 34 ? TrimRightChar(value, '.') : value;
        }
        return formats::WordOf(value, t.formatCode);
    case 38:
        return formats::FixedFormat(value, t.kind, t.date.dateTime, *owner);
    case 79:
    case 80:
    case 81:
    case 82: {
        const auto interviewGender = [this](const wxString& key) {
            return static_cast<int>(GetInterviewValueGender(key, owner->GetInterviewShell()));
        };
        const auto assignedGender = [this](const wxString& key) {
            return static_cast<int>(GetAssignedValueGender(key));
        };
        return formats::Pronoun(t.formatCode, c.name, value, interviewGender, assignedGender);
    }
    default:
        return value;
    }
}

wxString CParser::ApplyGrammaticalCase(const wxString& value, const CMyCommand& c,
                                       const FieldType& t)
{
    if (value.empty() || t.kind == kCommandKindDate || Contains(value, '<')) {
        return value;
    }
    const int fieldCase = c.grammaticalCase;
    if (t.kind == kCommandKindNumber) {
        // Only words are declined; figures stay as they are.
        if (t.formatCode == 1 || t.formatCode == 10 || t.formatCode == 11 || t.formatCode == 14) {
            return owner->DeclineFieldValue(value, 4, 1, fieldCase);
        }
        return value;
    }
    switch (t.kind) {
    case kCommandKindFullName:
        return owner->DeclineFullName(value, fieldCase);
    case kCommandKindSurname: {
        // The interview may know the person's gender; otherwise the surname's ending tells it.
        const auto nameGender = static_cast<int>(GetVariableGenderCode(c));
        return owner->DeclineSurname(
            value, static_cast<int>(ToGenderCode(NameGenderCode{nameGender})), fieldCase);
    }
    case kCommandKindLegalPerson:
        return owner->DeclineFieldValue(
            t.formatCode == 0 ? value : owner->ArrangeNameParts(value, 0), 0, 0, fieldCase);
    default:
        return owner->DeclineFieldValue(value, 0, 0, fieldCase);
    }
}

wxString CParser::GetVariableValue(const CMyCommand& c)
{
    if (c.evaluationFlag != 0) {
        return wxString();
    }
    wxString r = GetBuiltInVariable(c);
    if (r.empty()) {
        r = LookUpInterviewVariable(c);
    }
    if (r.empty()) {
        r = LookUpAssignedValue(c.name);
    }
    return r;
}

wxString CParser::LookUpInterviewVariable(const CMyCommand& c)
{
    // The name is compared in capitals letter by letter; no capitalised copy is made.
    return LookUpInterviewValue(c.name, owner->GetInterviewShell());
}

wxString CParser::LookUpInterviewValue(const wxString& name, const CShell* shell)
{
    if (shell == nullptr) {
        return wxString();
    }
    // The part before a dot is compared where it stands.
    const int dot = Find(name, '.');
    const size_t keyLength = dot < 0 ? name.length() : static_cast<size_t>(dot);
    for (const auto& page : shell->parts) {
        for (const auto& variable : page->groups) {
            if (!CaptionIs(variable->format.caption, L' ', name.wc_str(), keyLength, true)) {
                continue;
            }
            if (variable->format.spacing == 1) {
                return wxString();
            }
            if (dot >= 0) {
                DepthGuard guard(*this);
                return LookUpInterviewValue(Mid(name, dot + 1), &variable->shell);
            }
            // Quotation marks of the answer are kept as marks the statement syntax ignores.
            // An answer without them (most) is read in place: a value that names itself is
            // expanded once per level of nesting.
            wxString marked;
            const bool quoted = variable->format.text.find(L'"') != wxString::npos;
            if (quoted) {
                marked = variable->format.text;
                ReplaceInPlace(marked, L"\"", L"\u2021"); // the double dagger
            }
            const wxString& v = quoted ? marked : variable->format.text;
            if (variable->format.code == 6 || variable->format.code == 7) {
                for (const auto& option : variable->items) {
                    if (option->spacing == 1 && option->text == v) {
                        return wxString();
                    }
                }
            }
            DirectAccessPause pause(*owner);
            return ExpandCommands(v);
        }
    }
    return wxString();
}

wxString CParser::LookUpAssignedValue(const wxString& name)
{
    const CPar* store = owner->GetAssignedVariables();
    if (store == nullptr) {
        return wxString();
    }
    for (const auto& item : store->items) {
        if (CaptionIs(item->caption, L'|', name)) {
            // Without the quotes at either end, then without white space: one copy.
            const wxString& text = item->text;
            const wchar_t* const p = text.wc_str();
            size_t begin = 0;
            size_t end = text.length();
            while (begin < end && p[begin] == L'"') {
                ++begin;
            }
            while (end > begin && p[end - 1] == L'"') {
                --end;
            }
            while (end > begin && IsWhiteSpace(p[end - 1])) {
                --end;
            }
            while (begin < end && IsWhiteSpace(p[begin])) {
                ++begin;
            }
            return text.substr(begin, end - begin);
        }
    }
    return wxString();
}

double CParser::GetInterviewValueGender(const wxString& name, const CShell* shell)
{
    if (shell == nullptr) {
        return 0;
    }
    const int dot = Find(name, '.');
    const size_t keyLength = dot < 0 ? name.length() : static_cast<size_t>(dot);
    for (const auto& page : shell->parts) {
        for (const auto& variable : page->groups) {
            if (!CaptionIs(variable->format.caption, L' ', name.wc_str(), keyLength)) {
                continue;
            }
            if (dot >= 0) {
                DepthGuard guard(*this);
                return GetInterviewValueGender(Mid(name, dot + 1), &variable->shell);
            }
            return variable->format.indent;
        }
    }
    return 0;
}

double CParser::GetAssignedValueGender(const wxString& nameIn)
{
    const CPar* store = owner->GetAssignedVariables();
    if (store == nullptr) {
        return 0;
    }
    const wxString name = Upper(nameIn);
    for (const auto& item : store->items) {
        if (CaptionIs(item->caption, L'|', name)) {
            return item->indent;
        }
    }
    return 0;
}

double CParser::GetVariableGenderCode(const CMyCommand& c)
{
    return GetInterviewValueGender(Upper(RemoveChar(c.name, ' ')), owner->GetInterviewShell());
}

} // namespace varek
