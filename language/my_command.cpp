#include "language/my_command.h"

#include <cstring>

#include "core/text_utils.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

struct PrefixRow {
    const char* prefix;
    int formatCode; // -1: unchanged
    int transformation;
    bool english;
};

// Tried in this order; the first found wins.
const PrefixRow kPrefixes[] = {
    {"CURRENCYINWORDS:", 14, 0, true},
    {"DOLLARSINWORDS:", 14, 0, true},
    {"CURRENCY:", 12, 0, true},
    {"FORMAT:", 38, 0, true},
    {"DOLLARS:", 13, 0, true},
    {"ORDINAL:", 17, 0, true},
    {"ORDINALINWORDS:", 18, 0, true},
    {"LONG:", 3, 0, false},
    {"SHORT:", 2, 0, false},
    {"CUSTOMDATE:", 33, 0, false},
    {"DAY:", 25, 0, false},
    {"DAYINWORDS:", 26, 0, false},
    {"DAYTH:", 28, 0, false},
    {"DAYOFWEEK:", 27, 0, false},
    {"MONTHINWORDS:", 30, 0, false},
    {"MONTH:", 29, 0, false},
    {"YEAR:", 31, 0, false},
    {"YEARINWORDS:", 32, 0, false},
    {"FIRST:", 34, 0, false},
    {"MIDDLE:", 35, 0, false},
    {"LAST:", 36, 0, false},
    {"INITIALS:", -1, 7, false},
    {"ABBREVIATION:", -1, 6, false},
    {"ABBR:", -1, 6, false},
    {"INWORDS:", 1, 0, true},
    {"ALIQUOT:", 9, 0, false},
    {"FRACTION:", 4, 0, false},
};

struct CaseWord {
    const char* utf8;
    int fieldCase;
};

// Grammatical case prefixes, English full and short and Russian, as FieldCaseCode.
const CaseWord kCaseWords[] = {
    {"NOMINATIVE", 1},   {"NOM", 1},         {"GENITIVE", 2},      {"GEN", 2},
    {"DATIVE", 3},       {"DAT", 3},         {"ACCUSATIVE", 4},    {"ACC", 4},
    {"INSTRUMENTAL", 6}, {"INS", 6},         {"PREPOSITIONAL", 7}, {"PREP", 7},
    {"ИМЕНИТЕЛЬНЫЙ", 1}, {"РОДИТЕЛЬНЫЙ", 2}, {"ДАТЕЛЬНЫЙ", 3},     {"ВИНИТЕЛЬНЫЙ", 4},
    {"ТВОРИТЕЛЬНЫЙ", 6}, {"ПРЕДЛОЖНЫЙ", 7},
};

int CaseOfWord(const wxString& word)
{
    for (const CaseWord& w : kCaseWords) {
        if (word == wxString::FromUTF8(w.utf8)) {
            return w.fieldCase;
        }
    }
    return 0;
}

bool Has(const wxString& s, const char* utf8)
{
    return s.find(wxString::FromUTF8(utf8)) != wxString::npos;
}

// The name as written from its last '.' on (without the point).
wxString AfterLastPoint(const wxString& name)
{
    const int p = ReverseFind(name, '.');
    return p < 0 ? name : Mid(name, p + 1);
}

bool IsSeparator(wxUniChar c)
{
    return c == ' ' || c == ':' || c == '\r';
}

} // namespace

CMyCommand::CMyCommand(ParserHost* ownerIn) : owner(ownerIn), date(OleDateTime::Now())
{
    Reset();
}

void CMyCommand::Reset()
{
    kind = 0;
    transformation = 0;
    formatCode = 0;
    evaluationFlag = 0;
    grammaticalCase = 0;
    indexForm = 0;
    firstIndex = 0;
    lastIndex = 0;
    hasFixedOutput = 0;
    language = 1;
    commandText.clear();
    name.clear();
    formatPart.clear();
    for (wxString& p : cellParameters) {
        p.clear();
    }
}

bool CMyCommand::IsConditionCommand(const wxString& textIn)
{
    const wxString first = Upper(Left(TrimLeft(textIn), 5));
    return !first.empty() && first[0] == 'I' && GetKeywordAt(0, first) != 0;
}

bool CMyCommand::IsPictureName(const wxString& textIn)
{
    const wxString ext = Upper(Right(TrimRight(textIn), 4));
    return ext == ".GIF" || ext == ".JPG" || ext == ".BMP" || ext == ".PNG";
}

bool CMyCommand::ParseStyleCommand(const wxString& textIn)
{
    const wxString t = Upper(RemoveChar(textIn, ' '));
    if (t.empty() || t.length() > 6) {
        return false;
    }
    const bool closing = t[0] == ':';
    if (!closing && t[t.length() - 1] != ':') {
        return false;
    }
    wxString out;
    for (wxUniChar c : t) {
        const wchar_t v = static_cast<wchar_t>(c.GetValue());
        const char* tag = nullptr;
        if (v == ':') {
            continue;
        }
        if (v == 'B' || v == L'Ж') {
            tag = closing ? "</B>" : "<B>";
        } else if (v == 'I' || v == L'К') {
            tag = closing ? "</I>" : "<I>";
        } else if (v == 'U' || v == L'Ч') {
            tag = closing ? "</U>" : "<U>";
        } else {
            return false;
        }
        out << '"' << tag << '"';
    }
    fixedOutput = out;
    kind = kCommandKindMarkup;
    return true;
}

void CMyCommand::SplitCellParameters(const wxString& textIn)
{
    const wxString t = RemoveChar(textIn, ' ');
    size_t index = 0;
    for (wxUniChar c : t) {
        if (c == ',') {
            ++index;
            continue;
        }
        if (index < cellParameters.size()) {
            cellParameters[index] += c;
        }
    }
}

bool CMyCommand::IsInnerUpperName(const wxString& n)
{
    if (n.empty() || IsUpperLetter(n[0])) {
        return false;
    }
    for (size_t i = 1; i < n.length(); ++i) {
        if (IsUpperLetter(n[i])) {
            return true;
        }
    }
    return false;
}

bool CMyCommand::IsFirstAndLastUpperName(const wxString& nIn)
{
    wxString n;
    for (wxUniChar c : nIn) {
        if (!(c >= '1' && c <= '9')) {
            n += c;
        }
    }
    if (n.empty() || !IsUpperLetter(n[0]) || !IsUpperLetter(n[n.length() - 1])) {
        return false;
    }
    return n.length() < 2 || !IsUpperLetter(n[1]);
}

bool CMyCommand::IsAllUpperName(const wxString& n)
{
    for (wxUniChar c : n) {
        if (IsLetter(c) && !IsUpperLetter(c)) {
            return false;
        }
    }
    return true;
}

void CMyCommand::ParseFormatPrefix()
{
    for (const PrefixRow& row : kPrefixes) {
        const wxString prefix(row.prefix);
        if (!Contains(formatPart, prefix)) {
            continue;
        }
        formatPart = Remove(formatPart, prefix);
        if (row.formatCode >= 0) {
            formatCode = row.formatCode;
        }
        if (row.transformation != 0) {
            transformation = row.transformation;
        }
        if (row.english) {
            language = 0;
        }
        if (row.formatCode == 1) {
            if (Contains(formatPart, "FRACTION:")) {
                formatCode = 10;
                formatPart = Remove(formatPart, "FRACTION:");
            } else if (Contains(formatPart, "ALIQUOT:")) {
                formatCode = 11;
                formatPart = Remove(formatPart, "ALIQUOT:");
            }
        }
        break;
    }
    static const char* const kPronouns[] = {"HE:", "HIS:", "HIM:", "HIMSELF:"};
    for (int i = 0; i < 4; ++i) {
        if (formatPart == kPronouns[i]) {
            formatCode = 79 + i;
            formatPart.clear();
            break;
        }
    }
}

void CMyCommand::ParseCasePrefix()
{
    // Whole segments only, so that a case word never matches inside another prefix.
    wxString kept;
    size_t start = 0;
    while (start < formatPart.length()) {
        const size_t colon = formatPart.find(':', start);
        if (colon == wxString::npos) {
            kept += formatPart.substr(start);
            break;
        }
        const wxString word = formatPart.substr(start, colon - start);
        const int fieldCase = CaseOfWord(word);
        if (fieldCase != 0) {
            grammaticalCase = fieldCase;
        } else {
            kept += formatPart.substr(start, colon - start + 1);
        }
        start = colon + 1;
    }
    formatPart = kept;
}

void CMyCommand::CutFormatPart()
{
    const int p = Find(formatPart, ':');
    formatPart = p > 0 ? Left(formatPart, p) : wxString();
}

bool CMyCommand::SetFixedOutput()
{
    if (name.empty()) {
        fixedOutput = "&nbsp;";
    } else if (name == "/" || name == "\\") {
        fixedOutput = "<br>";
    } else if (name == "%") {
        fixedOutput = "<p style='page-break-before: always'>";
    } else {
        hasFixedOutput = 0;
        return false;
    }
    hasFixedOutput = 1;
    return true;
}

wxString CMyCommand::ParseIndexSuffix(const wxString& n)
{
    if (!EndsWith(n, "]") || StartsWith(n, "[")) {
        return n;
    }
    const int open = ReverseFind(n, '[');
    if (open < 0) {
        return n;
    }
    const wxString inside = TrimLeftChar(TrimRightChar(Mid(n, open), ']'), '[');
    const int po = Find(inside, wxString::FromUTF8("ПО"));
    if (po >= 0) {
        indexForm = kIndexRange;
        firstIndex = LeadingInt(Left(inside, po));
        lastIndex = LeadingInt(Mid(inside, po + 2));
    } else {
        indexForm = kIndexSingle;
        firstIndex = LeadingInt(inside);
    }
    return Left(n, open);
}

void CMyCommand::Classify(const wxString& textIn)
{
    auxText.clear();
    {
        wxString t;
        t.reserve(textIn.length());
        for (size_t i = 0; i < textIn.length(); ++i) {
            const wxUniChar c = textIn[i];
            if (c == '{' || c == '}') {
                continue;
            }
            if (c == '\r' && i + 1 < textIn.length() && textIn[i + 1] == '\n') {
                t += ' ';
                ++i;
                continue;
            }
            t += c;
        }
        commandText = Trim(t);
    }

    if (StartsWith(commandText, "\"")) {
        wxString t = Mid(commandText, 1);
        if (EndsWith(t, "\"")) {
            t = Left(t, Length(t) - 1);
        }
        fixedOutput = t;
        kind = kCommandKindQuoted;
        return;
    }
    if (FindNumberEnd(commandText, 0) != -1) {
        fixedOutput = commandText;
        kind = kCommandKindNumber;
        return;
    }
    if (IsConditionCommand(commandText)) {
        commandText = TrimLeft(commandText);
        kind = kCommandKindCondition;
        return;
    }
    if (IsPictureName(commandText)) {
        name = Upper(commandText);
        kind = kCommandKindPicture;
        return;
    }

    commandText = RemoveChar(commandText, ' ');
    const wxString& t = commandText;
    const int lastColon = ReverseFind(t, ':');
    if (lastColon < 0) {
        const wxString upper = Upper(t);
        if (Contains(upper, '=')) {
            name = upper;
            kind = kCommandKindAssignment;
            return;
        }
        name = t;
        struct Keyword {
            const char* utf8;
            int kind;
            int language;
        };
        static const Keyword kKeywords[] = {
            {"ТАБЛИЦАЖУРНАЛА", 62, -1},  {"ТАБЛИЦАОПИСИДЕЛА", 62, -1},
            {"LISTOFDOCUMENTS", 62, -1}, {"TABLEOFARCHIVE", 62, -1},
            {"TABLEOFREGISTER", 62, -1}, {"ТАБЛИЦАКОНТРОЛЯ", 78, -1},
            {"ПЕРИОДЖУРНАЛА", 64, 1},    {"PERIODOFARCHIVE", 64, 0},
            {"PERIODOFREGISTER", 64, 0}, {"КОЛИЧЕСТВОЗАПИСЕЙ", 63, -1},
            {"AMOUNTOFRECORDS", 63, -1}, {"NUMBEROFRECORDS", 63, -1},
            {"ENDOFTABLE", 74, -1},      {"КОНЕЦТАБЛИЦЫ", 74, -1},
        };
        for (const Keyword& k : kKeywords) {
            if (upper == wxString::FromUTF8(k.utf8)) {
                kind = k.kind;
                if (k.language >= 0) {
                    language = k.language;
                }
                return;
            }
        }
    } else {
        if (ParseStyleCommand(t)) {
            return;
        }
        name = Mid(t, lastColon + 1);
        formatPart = Left(t, lastColon + 1);
        const wxString upper = Upper(t);
        if (Contains(upper, "CELL:") || Has(upper, "ЯЧЕЙКА:")) {
            SplitCellParameters(name);
            name = upper;
            kind = kCommandKindTableCell;
            return;
        }
        if (Contains(upper, "ROW:") || Has(upper, "СТРОКА:")) {
            name = upper;
            kind = kCommandKindTableRow;
            return;
        }
        if (Contains(upper, "TABLE:") || Has(upper, "ТАБЛИЦА:")) {
            name = upper;
            kind = kCommandKindTableStart;
            return;
        }
        if (Contains(upper, ":TABLE") || Has(upper, ":ТАБЛИЦА")) {
            kind = kCommandKindTableEnd;
            return;
        }
    }

    formatPart = Upper(formatPart);
    if (Has(formatPart, "БЛОК") || Contains(formatPart, "BLOCK")) {
        name = Upper(t);
        kind = kCommandKindBlock;
        return;
    }

    if (!textIn.empty()) {
        const wxString written = AfterLastPoint(name);
        if (IsInnerUpperName(written)) {
            transformation = 104;
        } else if (IsFirstAndLastUpperName(written)) {
            transformation = 105;
        } else if (IsAllUpperName(written)) {
            transformation = 102;
        } else if (!written.empty() && IsUpperLetter(written[0])) {
            transformation = 103;
        }
        if ((transformation == 104 && (Has(name, "фИо") || Has(name, "фИзлицо"))) ||
            (transformation == 102 && (Has(name, "ФИО") || Has(name, "ФИЗЛИЦО")))) {
            firstIndex = transformation;
        }
    }
    name = Upper(name);

    const wxString tail = [&] {
        const int p = ReverseFind(name, '.');
        return p < 0 ? name : Mid(name, p);
    }();
    static const std::pair<const char*, int> kPersons[] = {
        {"ФИЗЛИЦО", 53}, {"ФИЗИЧЕСКОЕЛИЦО", 53}, {"ЮРЛИЦО", 52}, {"ЮРИДИЧЕСКОЕЛИЦО", 52}};
    for (const auto& [word, k] : kPersons) {
        if (Has(name, word) && Has(tail, word)) {
            kind = k;
            break;
        }
    }
    static const std::pair<const char*, int> kFields[] = {
        {"ФИО", 53},  {"ФАМИЛИЯ", 54}, {"ИМЯ", 55},        {"ДОЛЖНОСТЬ", 56},
        {"ДАТА", 51}, {"DATE", 51},    {"PAGENUMBER", 77}, {"НОМЕРСТРАНИЦЫ", 77}};
    for (const auto& [word, k] : kFields) {
        if (Has(name, word)) {
            kind = k;
            break;
        }
    }
    if (kind == kCommandKindPageNumber) {
        return;
    }

    if (!formatPart.empty()) {
        ParseFormatPrefix();
        ParseCasePrefix();
        if (Contains(formatPart, ':')) {
            ParseFormatPrefix();
            ParseCasePrefix();
        }
        if (Contains(formatPart, ':')) {
            CutFormatPart();
        }
        if (grammaticalCase != 0) {
            // Cases are Russian grammar: the words a case asks for are Russian words.
            language = 1;
        }
    } else if (SetFixedOutput()) {
        kind = kCommandKindMarkup;
    }

    name = ParseIndexSuffix(name);
}

int GetKeywordAt(int position, const wxString& textIn)
{
    if (position < 0 || position > Length(textIn)) {
        return 0;
    }
    if (position > 0) {
        const wxUniChar before = textIn[static_cast<size_t>(position - 1)];
        if (before != '{' && before != ' ' && before != '\n') {
            return 0;
        }
    }
    const int remaining = Length(textIn) - position;
    if (remaining < 3) {
        return 0;
    }
    const wxString w = Upper(Mid(textIn, position, remaining >= 5 ? 5 : remaining));
    auto is = [&w](const char* word) {
        const size_t n = strlen(word);
        return w.length() > n && w.StartsWith(word) && IsSeparator(w[n]);
    };
    if (is("IF")) {
        return kKeywordIf;
    }
    if (is("OR")) {
        return kKeywordOr;
    }
    if (is("AND")) {
        return kKeywordAnd;
    }
    if (is("NOT")) {
        return kKeywordNot;
    }
    if (is("THEN")) {
        return kKeywordThen;
    }
    if (is("ELSE")) {
        return kKeywordElse;
    }
    return kKeywordNone;
}

} // namespace varek
