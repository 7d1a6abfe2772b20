#include "language/parser.h"

#include <cwctype>

#include "core/template_model.h"
#include "core/text_utils.h"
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

// Whether the caption, without the character `skipped` and in capitals, is `key`; compared
// in place, since every lookup compares every caption.
bool CaptionIs(const wxString& caption, wchar_t skipped, const wxString& key)
{
    const wchar_t* k = key.wc_str();
    const size_t n = key.length();
    size_t matched = 0;
    for (wxUniChar c : caption) {
        if (c == skipped) {
            continue;
        }
        if (matched == n ||
            static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c.GetValue()))) != k[matched]) {
            return false;
        }
        ++matched;
    }
    return matched == n;
}

} // namespace

wxString CParser::EvaluateField(CMyCommand c)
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
    const bool readAsDate = IsDateText(value);
    if (readAsDate) {
        value = RemoveChar(RemoveChar(value, kPilcrow), '"');
        c.kind = kCommandKindDate;
        c.date.SetFromText(value, owner->GetUserDateLocale());
    } else if (FindNumberEnd(value, 0) != -1) {
        c.kind = kCommandKindNumber;
    }
    if (LeadingInteger(value) != 0 && c.kind != kCommandKindDate) {
        c.kind = kCommandKindNumber;
    }
    if (c.grammaticalCase != 0 && c.kind == kCommandKindNumber) {
        // A number asked for in a case is written in words, which are then declined.
        switch (c.formatCode) {
        case 4:
            c.formatCode = 10;
            break;
        case 9:
            c.formatCode = 11;
            break;
        case 10:
        case 11:
        case 14:
            break;
        default:
            c.formatCode = 1;
            break;
        }
    }

    // The date test is costly; a value the later steps leave as it was needs it only once.
    const wxString typedValue = value;
    value = ApplyFormatCode(value, c);
    if (c.grammaticalCase != 0) {
        value = ApplyGrammaticalCase(value, c);
    }

    value = formats::Transform(value, c.transformation, c.kind, c.name, c.firstIndex);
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

wxString CParser::ApplyFormatCode(const wxString& valueIn, CMyCommand& c)
{
    const bool isDate = c.kind == kCommandKindDate;
    const bool isNumber = c.kind == kCommandKindNumber;
    const bool russian = c.language != 0;
    wxString value = valueIn;
    switch (c.formatCode) {
    case 0:
        if (c.kind == kCommandKindLegalPerson) {
            return owner->ArrangeNameParts(Trim(value), 0);
        }
        if (c.kind == kCommandKindFullName) {
            if (StartsWith(value, L"[")) {
                return value;
            }
            const wxString a = TrimRightChar(formats::NamePart(value, 34), '.');
            const wxString b = a.empty() ? wxString() : formats::NamePart(value, 35);
            const wxString cc = b.empty() ? wxString() : formats::NamePart(value, 36);
            const bool initials =
                b.length() > 1 && cc.length() > 1 && EndsWith(b, L".") && EndsWith(cc, L".");
            return a + L" " + (initials ? b + L"&nbsp;" + cc : b + L" " + cc);
        }
        if (c.kind == kCommandKindSurname) {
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
        return isDate ? formats::FormatDate(value, c.formatCode, *owner) : value;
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
        return isDate ? formats::FormatDay(c.date.dateTime, 0) : value;
    case 26:
        return isDate ? formats::FormatDay(c.date.dateTime, 2) : value;
    case 27:
        return isDate ? formats::WeekdayName(c.date.dateTime) : value;
    case 28:
        return isDate ? formats::FormatDay(c.date.dateTime, 1) : value;
    case 29:
        return isDate ? formats::DateVariable(c.date.dateTime, L"MONTH") : value;
    case 30:
        return isDate ? formats::MonthName(c.date.dateTime) : value;
    case 31:
        return isDate ? formats::DateVariable(c.date.dateTime, L"year") : value;
    case 34:
    case 35:
    case 36:
        if (isDate) {
            return value;
        }
        if (c.kind == kCommandKindFullName) {
            value = formats::NamePart(value, c.formatCode);
            return c.formatCode == 34 ? TrimRightChar(value, '.') : value;
        }
        return formats::WordOf(value, c.formatCode);
    case 38:
        return formats::FixedFormat(value, c.kind, c.date.dateTime, *owner);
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
        return formats::Pronoun(c.formatCode, c.name, value, interviewGender, assignedGender);
    }
    default:
        return value;
    }
}

wxString CParser::ApplyGrammaticalCase(const wxString& value, const CMyCommand& c)
{
    if (value.empty() || c.kind == kCommandKindDate || Contains(value, '<')) {
        return value;
    }
    const int fieldCase = c.grammaticalCase;
    if (c.kind == kCommandKindNumber) {
        // Only words are declined; figures stay as they are.
        if (c.formatCode == 1 || c.formatCode == 10 || c.formatCode == 11 || c.formatCode == 14) {
            return owner->DeclineFieldValue(value, 4, 1, fieldCase);
        }
        return value;
    }
    switch (c.kind) {
    case kCommandKindFullName:
        return owner->DeclineFullName(value, fieldCase);
    case kCommandKindLegalPerson:
        return owner->DeclineFieldValue(
            c.formatCode == 0 ? value : owner->ArrangeNameParts(value, 0), 0, 0, fieldCase);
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
    return LookUpInterviewValue(Upper(c.name), owner->GetInterviewShell());
}

wxString CParser::LookUpInterviewValue(const wxString& name, const CShell* shell)
{
    if (shell == nullptr) {
        return wxString();
    }
    const int dot = Find(name, '.');
    const wxString variableName = dot < 0 ? name : Left(name, dot);
    for (const auto& page : shell->parts) {
        for (const auto& variable : page->groups) {
            if (!CaptionIs(variable->format.caption, L' ', variableName)) {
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
            wxString v = variable->format.text;
            ReplaceInPlace(v, L"\"", L"\u2021"); // the double dagger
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
            return Trim(TrimRightChar(TrimLeftChar(item->text, '"'), '"'));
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
    const wxString variableName = dot < 0 ? name : Left(name, dot);
    for (const auto& page : shell->parts) {
        for (const auto& variable : page->groups) {
            if (!CaptionIs(variable->format.caption, L' ', variableName)) {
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
