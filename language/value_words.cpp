// Words of a value (first, middle, last), pronouns and wrapped lines.
#include "language/value_words.h"

#include <algorithm>
#include <cwctype>

#include "core/text_utils.h"
#include "declension/declension.h"

namespace varek {

namespace {

struct Pronouns {
    const wchar_t* unset;
    const wchar_t* female;
    const wchar_t* male;
};
// In the order of the codes He, His, Him, Himself.
const Pronouns kPronouns[] = {
    {L"it", L"she", L"he"},
    {L"its", L"her", L"his"},
    {L"it", L"her", L"him"},
    {L"itself", L"herself", L"himself"},
};

wxString FirstLine(const wxString& text, int width)
{
    if (width > 0 && text.length() < static_cast<size_t>(width))
        return text;
    const wxString head = text.Left(width > 0 ? static_cast<size_t>(width) : 0);
    const int space = head.Find(' ', true);
    return space == wxNOT_FOUND ? head : head.Left(static_cast<size_t>(space));
}

} // namespace

wxString WordOfValue(const wxString& value, FormatCode code)
{
    wxString w = value;
    w.Trim(true).Trim(false);
    bool onlyPunctuation = true;
    for (wxUniChar c : value)
        if (c != ' ' && c != '.' && c != ',' && c != '-' && c != ':' && c != '"' && c != '*') {
            onlyPunctuation = false;
            break;
        }
    if (onlyPunctuation)
        return wxString();
    const int space = w.Find(' ');
    if (space == wxNOT_FOUND)
        return code == FormatCode::FirstWord ? w : wxString();
    if (code == FormatCode::FirstWord)
        return w.Left(static_cast<size_t>(space));
    wxString rest = w.Mid(static_cast<size_t>(space) + 1);
    rest.Trim(false);
    const int last = rest.Find(' ', true);
    if (last == wxNOT_FOUND)
        return code == FormatCode::LastWord ? rest : wxString();
    if (code == FormatCode::LastWord)
        return rest.Mid(static_cast<size_t>(last) + 1);
    if (code == FormatCode::MiddleWords) {
        wxString middle = rest.Left(static_cast<size_t>(last));
        middle.Trim(false);
        return middle;
    }
    return wxString();
}

wxString FormatPronoun(FormatCode formatCode, const wxString& variableName, const wxString& value,
                       const GenderLookup& interviewGender, const GenderLookup& assignedGender)
{
    if (!IsPronoun(formatCode))
        return wxString();
    const Pronouns& words =
        kPronouns[static_cast<int>(formatCode) - static_cast<int>(FormatCode::He)];
    wxString key = variableName;
    key.Replace(L" ", L"");
    key.MakeUpper();
    std::optional<NameGenderCode> gender =
        interviewGender ? interviewGender(key) : std::optional<NameGenderCode>();
    if (!gender && assignedGender)
        gender = assignedGender(key);
    if (!gender) {
        // Nothing kept: the name itself may tell (a patronymic, a known first name).
        wxString name = value;
        name.Replace(L"\"", L"");
        switch (GenderOfPersonName(name)) {
        case GenderCode::Feminine:
            return words.female;
        case GenderCode::Masculine:
            return words.male;
        default:
            return words.unset;
        }
    }
    switch (*gender) {
    case NameGenderCode::Female:
        return words.female;
    case NameGenderCode::Male:
        return words.male;
    case NameGenderCode::Unisex: {
        wxString name = value;
        while (name.StartsWith(L"\""))
            name.Remove(0, 1);
        while (name.EndsWith(L"\""))
            name.RemoveLast();
        return GetCapitalization(name) == Capitalization::TwoCapitals ? words.female : words.male;
    }
    default:
        return words.unset;
    }
}

wxString FormatValue(const wxString& value, CommandKind kind, const TemplateDate& date,
                     const NumberFormat& format)
{
    if (kind == CommandKind::Number)
        return FormatGroupedNumber(value, format);
    if (kind == CommandKind::Date)
        return date.FormatDay(DayForm::Digits) + L" " + CapitalizeFirst(date.GetMonthName()) +
               L" " + date.GetDateVariable(L"year");
    return value;
}

wxString LineOfWrappedText(const wxString& value, int line, int width)
{
    // The lines skipped are told by their bounds in `value`, never copied: a long text has
    // many of them.
    const wchar_t* const p = value.wc_str();
    size_t begin = 0;
    size_t end = value.length();
    const auto blank = [](wchar_t c) { return c < 127 && std::iswspace(static_cast<wint_t>(c)); };
    const size_t limit = width > 0 ? static_cast<size_t>(width) : 0;
    for (int i = 1; i < line && begin < end; ++i) {
        // The first line: all that is left when shorter than the width, else the head of
        // `width` characters up to its last blank (the whole head when it has none).
        size_t taken = end - begin;
        if (!(width > 0 && taken < limit)) {
            taken = std::min(taken, limit);
            for (size_t at = taken; at-- > 0;) {
                if (p[begin + at] == L' ') {
                    taken = at;
                    break;
                }
            }
        }
        size_t restBegin = begin + taken;
        size_t restEnd = end;
        while (restEnd > restBegin && blank(p[restEnd - 1]))
            --restEnd;
        while (restBegin < restEnd && blank(p[restBegin]))
            ++restBegin;
        // An empty first line of a text with a blank in front drops only the blank; once
        // nothing changes, every further line is the same empty one.
        if (restBegin == begin && restEnd == end)
            break;
        begin = restBegin;
        end = restEnd;
    }
    if (begin >= end)
        return L"&nbsp;";
    return FirstLine(value.Mid(begin, std::min(end - begin, limit + 1)), width);
}

} // namespace varek
