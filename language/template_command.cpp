#include "language/template_command.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <string_view>

#include "core/text_utils.h"
#include "language/short_text_map.h"
#include "language/text_clip.h"

namespace varek {

using namespace varek::text;

namespace {

struct PrefixRow {
    const wchar_t* prefix;
    int formatCode; // -1: unchanged
    int transformation;
    bool english;
};

// Tried in this order; the first found wins.
const PrefixRow kPrefixes[] = {
    {L"CURRENCYINWORDS:", 14, 0, true},
    {L"DOLLARSINWORDS:", 14, 0, true},
    {L"CURRENCY:", 12, 0, true},
    {L"FORMAT:", 38, 0, true},
    {L"DOLLARS:", 13, 0, true},
    {L"ORDINAL:", 17, 0, true},
    {L"ORDINALINWORDS:", 18, 0, true},
    {L"LONG:", 3, 0, false},
    {L"SHORT:", 2, 0, false},
    {L"CUSTOMDATE:", 33, 0, false},
    {L"DAY:", 25, 0, false},
    {L"DAYINWORDS:", 26, 0, false},
    {L"DAYTH:", 28, 0, false},
    {L"DAYOFWEEK:", 27, 0, false},
    {L"MONTHINWORDS:", 30, 0, false},
    {L"MONTH:", 29, 0, false},
    {L"YEAR:", 31, 0, false},
    {L"YEARINWORDS:", 32, 0, false},
    {L"FIRST:", 34, 0, false},
    {L"MIDDLE:", 35, 0, false},
    {L"LAST:", 36, 0, false},
    {L"INITIALS:", -1, 7, false},
    {L"ABBREVIATION:", -1, 6, false},
    {L"ABBR:", -1, 6, false},
    {L"INWORDS:", 1, 0, true},
    {L"ALIQUOT:", 9, 0, false},
    {L"FRACTION:", 4, 0, false},
};

struct CaseWord {
    const wchar_t* word;
    int fieldCase;
};

// Grammatical case prefixes, English full and short and Russian, as FieldCaseCode.
const CaseWord kCaseWords[] = {
    {L"NOMINATIVE", 1},   {L"NOM", 1},         {L"GENITIVE", 2},      {L"GEN", 2},
    {L"DATIVE", 3},       {L"DAT", 3},         {L"ACCUSATIVE", 4},    {L"ACC", 4},
    {L"INSTRUMENTAL", 6}, {L"INS", 6},         {L"PREPOSITIONAL", 7}, {L"PREP", 7},
    {L"ИМЕНИТЕЛЬНЫЙ", 1}, {L"РОДИТЕЛЬНЫЙ", 2}, {L"ДАТЕЛЬНЫЙ", 3},     {L"ВИНИТЕЛЬНЫЙ", 4},
    {L"ТВОРИТЕЛЬНЫЙ", 6}, {L"ПРЕДЛОЖНЫЙ", 7},
};

int CaseOfWord(const wxString& word)
{
    for (const CaseWord& w : kCaseWords) {
        if (word == w.word) {
            return w.fieldCase;
        }
    }
    return 0;
}

bool Has(const wxString& s, const wchar_t* word)
{
    return s.find(word) != wxString::npos;
}

// The name as written from its last '.' on (without the point).
wxString AfterLastPoint(const wxString& name)
{
    const int p = ReverseFind(name, '.');
    return p < 0 ? name : Mid(name, p + 1);
}

bool IsSeparator(wchar_t c)
{
    return c == L' ' || c == L':' || c == L'\r';
}

wchar_t UpperChar(wchar_t c)
{
    return UpperLetter(c);
}

// GetKeywordAt on `n` characters at `p`, comparing letters as upper case without copying.
int KeywordCodeAt(const wchar_t* p, int n, int position)
{
    if (position < 0 || position > n) {
        return 0;
    }
    if (position > 0) {
        const wchar_t before = p[position - 1];
        if (before != L'{' && before != L' ' && before != L'\n') {
            return 0;
        }
    }
    const int remaining = n - position;
    if (remaining < 3) {
        return 0;
    }
    // The keyword and its separator must fit in the five characters read.
    const int window = remaining >= 5 ? 5 : remaining;
    const wchar_t* w = p + position;
    struct Word {
        const wchar_t* text;
        int length;
        int code;
    };
    // Tried in this order.
    static constexpr Word kWords[] = {{L"IF", 2, kKeywordIf},     {L"OR", 2, kKeywordOr},
                                      {L"AND", 3, kKeywordAnd},   {L"NOT", 3, kKeywordNot},
                                      {L"THEN", 4, kKeywordThen}, {L"ELSE", 4, kKeywordElse}};
    const wchar_t first = UpperChar(w[0]);
    for (const Word& word : kWords) {
        if (word.text[0] != first || window <= word.length) {
            continue;
        }
        int k = 1;
        while (k < word.length && UpperChar(w[k]) == word.text[k]) {
            ++k;
        }
        if (k == word.length && IsSeparator(UpperChar(w[word.length]))) {
            return word.code;
        }
    }
    return kKeywordNone;
}

} // namespace

TemplateCommand::TemplateCommand(InterpreterHost* ownerIn) : owner(ownerIn)
{
    Reset();
}

void TemplateCommand::Reset()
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

bool TemplateCommand::IsConditionCommand(const wxString& textIn)
{
    return IsConditionCommand(std::wstring_view(textIn.wc_str(), textIn.length()));
}

bool TemplateCommand::IsConditionCommand(std::wstring_view textIn)
{
    const wchar_t* p = textIn.data();
    const int n = static_cast<int>(textIn.length());
    int start = 0;
    while (start < n && IsWhite(p[start])) {
        ++start;
    }
    return start < n && UpperChar(p[start]) == L'I' && KeywordCodeAt(p + start, n - start, 0) != 0;
}

bool TemplateCommand::IsPictureName(const wxString& textIn)
{
    const wchar_t* p = textIn.wc_str();
    size_t end = textIn.length();
    while (end > 0 && IsWhite(p[end - 1])) {
        --end;
    }
    if (end < 4) {
        return false;
    }
    wchar_t ext[5] = {};
    for (size_t k = 0; k < 4; ++k) {
        ext[k] = UpperChar(p[end - 4 + k]);
    }
    for (const wchar_t* picture : {L".GIF", L".JPG", L".BMP", L".PNG"}) {
        if (std::wcscmp(ext, picture) == 0) {
            return true;
        }
    }
    return false;
}

bool TemplateCommand::ParseStyleCommand(const wxString& textIn)
{
    // A style command has at most six characters besides its blanks.
    size_t written = 0;
    for (wxUniChar c : textIn) {
        written += c != ' ';
    }
    if (written == 0 || written > 6) {
        return false;
    }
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
        const wchar_t* tag = nullptr;
        if (v == ':') {
            continue;
        }
        if (v == 'B' || v == L'Ж') {
            tag = closing ? L"</B>" : L"<B>";
        } else if (v == 'I' || v == L'К') {
            tag = closing ? L"</I>" : L"<I>";
        } else if (v == 'U' || v == L'Ч') {
            tag = closing ? L"</U>" : L"<U>";
        } else {
            return false;
        }
        out << '"' << tag << '"';
    }
    fixedOutput = out;
    kind = kCommandKindMarkup;
    return true;
}

void TemplateCommand::SplitCellParameters(const wxString& textIn)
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

bool TemplateCommand::IsInnerUpperName(const wxString& n)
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

bool TemplateCommand::IsFirstAndLastUpperName(const wxString& n)
{
    // Read as if the digits 1 to 9 were not there (0 counts as a character).
    const auto counted = [](wxUniChar c) { return !(c >= '1' && c <= '9'); };
    size_t first = 0;
    while (first < n.length() && !counted(n[first])) {
        ++first;
    }
    if (first == n.length()) {
        return false;
    }
    size_t last = n.length() - 1;
    while (!counted(n[last])) {
        --last;
    }
    if (!IsUpperLetter(n[first]) || !IsUpperLetter(n[last])) {
        return false;
    }
    size_t second = first + 1;
    while (second < n.length() && !counted(n[second])) {
        ++second;
    }
    return second == n.length() || !IsUpperLetter(n[second]);
}

bool TemplateCommand::IsAllUpperName(const wxString& n)
{
    for (wxUniChar c : n) {
        if (IsLetter(c) && !IsUpperLetter(c)) {
            return false;
        }
    }
    return true;
}

void TemplateCommand::ParseFormatPrefix()
{
    for (const PrefixRow& row : kPrefixes) {
        if (!Contains(formatPart, row.prefix)) {
            continue;
        }
        formatPart = Remove(formatPart, row.prefix);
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
            if (Contains(formatPart, L"FRACTION:")) {
                formatCode = 10;
                formatPart = Remove(formatPart, L"FRACTION:");
            } else if (Contains(formatPart, L"ALIQUOT:")) {
                formatCode = 11;
                formatPart = Remove(formatPart, L"ALIQUOT:");
            }
        }
        break;
    }
    static const wchar_t* const kPronouns[] = {L"HE:", L"HIS:", L"HIM:", L"HIMSELF:"};
    for (int i = 0; i < 4; ++i) {
        if (formatPart == kPronouns[i]) {
            formatCode = 79 + i;
            formatPart.clear();
            break;
        }
    }
}

void TemplateCommand::ParseCasePrefix()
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

void TemplateCommand::CutFormatPart()
{
    const int p = Find(formatPart, ':');
    formatPart = p > 0 ? Left(formatPart, p) : wxString();
}

bool TemplateCommand::SetFixedOutput()
{
    if (name.empty()) {
        fixedOutput = L"&nbsp;";
    } else if (name == L"/" || name == L"\\") {
        fixedOutput = L"<br>";
    } else if (name == L"%") {
        fixedOutput = L"<p style='page-break-before: always'>";
    } else {
        hasFixedOutput = 0;
        return false;
    }
    hasFixedOutput = 1;
    return true;
}

wxString TemplateCommand::ParseIndexSuffix(const wxString& n)
{
    if (!EndsWith(n, L"]") || StartsWith(n, L"[")) {
        return n;
    }
    const int open = ReverseFind(n, '[');
    if (open < 0) {
        return n;
    }
    const wxString inside = TrimLeftChar(TrimRightChar(Mid(n, open), ']'), '[');
    const int po = Find(inside, wxString(L"ПО"));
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

namespace {

// The longest text whose classification is kept for the next command of the same text.
constexpr size_t kLongestCachedText = 256;

// Classifications of recent command texts. A template repeats its commands (every item
// names the same variables, and a statement's names are classified again by the field
// references), so most texts are found here. Kept per thread and emptied when full.
class ClassificationCache {
public:
    const TemplateCommand* Find(std::wstring_view text) const
    {
        const auto it = entries.find(text);
        return it == entries.end() ? nullptr : &it->second;
    }
    void Store(std::wstring_view text, const TemplateCommand& command)
    {
        if (text.length() > kLongestText) {
            return;
        }
        if (entries.size() >= kMostEntries) {
            entries.clear();
        }
        entries.emplace(std::wstring(text), command);
    }

private:
    static constexpr size_t kLongestText = kLongestCachedText;
    static constexpr size_t kMostEntries = 4096;
    ShortTextMap<TemplateCommand> entries;
};

} // namespace

bool TemplateCommand::IsUnclassified() const
{
    if (kind != 0 || transformation != 0 || formatCode != 0 || evaluationFlag != 0 ||
        grammaticalCase != 0 || indexForm != 0 || firstIndex != 0 || lastIndex != 0 ||
        hasFixedOutput != 0 || language != 1 || !name.empty() || !commandText.empty() ||
        !formatPart.empty()) {
        return false;
    }
    for (const wxString& p : cellParameters) {
        if (!p.empty()) {
            return false;
        }
    }
    return true;
}

void TemplateCommand::CopyClassification(const TemplateCommand& other)
{
    name = other.name;
    commandText = other.commandText;
    auxText = other.auxText;
    formatPart = other.formatPart;
    // The kinds whose classification writes the fixed output; any other keeps the old one.
    if (other.kind == kCommandKindQuoted || other.kind == kCommandKindNumber ||
        other.kind == kCommandKindMarkup) {
        fixedOutput = other.fixedOutput;
    }
    hasFixedOutput = other.hasFixedOutput;
    kind = other.kind;
    transformation = other.transformation;
    formatCode = other.formatCode;
    evaluationFlag = other.evaluationFlag;
    grammaticalCase = other.grammaticalCase;
    indexForm = other.indexForm;
    firstIndex = other.firstIndex;
    lastIndex = other.lastIndex;
    cellParameters = other.cellParameters;
    language = other.language;
}

namespace {
thread_local ClassificationCache t_classifications;
} // namespace

void TemplateCommand::Classify(const wxString& textIn)
{
    ClassifyIn(std::wstring_view(textIn.wc_str(), textIn.length()));
}

bool TemplateCommand::IsPlainAssignment(const wxString& text)
{
    bool equals = false;
    for (const wchar_t c : std::wstring_view(text.wc_str(), text.length())) {
        if (c == L':' || c == L'{' || c == L'}' || c == L'\r') {
            return false;
        }
        equals = equals || c == L'=';
    }
    if (!equals || text.empty() || IsWhite(text[0]) || IsWhite(text[text.length() - 1])) {
        return false;
    }
    return !IsConditionCommand(text) && !IsPictureName(text);
}

void TemplateCommand::ClassifyRange(const wxString& textIn, size_t begin, size_t length)
{
    ClassifyIn(std::wstring_view(textIn.wc_str() + begin, length));
}

void TemplateCommand::ClassifyIn(std::wstring_view text)
{
    // The text is read where it stands: a known one is not copied at all, and a new one only
    // into the command's own text.
    if (IsUnclassified()) {
        if (const TemplateCommand* known = t_classifications.Find(text)) {
            CopyClassification(*known);
            return;
        }
        ClassifyText(text);
        t_classifications.Store(text, *this);
        return;
    }
    ClassifyText(text);
}

void TemplateCommand::ClassifyValueIn(std::wstring_view text)
{
    if (text.length() <= kLongestCachedText) {
        ClassifyIn(text);
    } else {
        ClassifyText(text, false);
    }
}

void TemplateCommand::ClassifyText(std::wstring_view textIn, bool keepQuotedText)
{
    if (CopyCommandText(textIn, keepQuotedText) || ClassifyLiteral()) {
        return;
    }
    commandText = RemoveChar(commandText, ' ');
    const int lastColon = ReverseFind(commandText, ':');
    if (lastColon < 0 ? ClassifyKeyword() : ClassifyTableCommand(lastColon)) {
        return;
    }
    if (ClassifyBlock()) {
        return;
    }
    if (!textIn.empty()) {
        ReadLetterCase();
    }
    name = Upper(name);
    ClassifyNamedField();
    if (kind == kCommandKindPageNumber) {
        return;
    }
    ParseFormatPart();
    name = ParseIndexSuffix(name);
}

bool TemplateCommand::CopyCommandText(std::wstring_view textIn, bool keepQuotedText)
{
    auxText.clear();
    commandText.clear();
    const wchar_t* const in = textIn.data();
    const size_t length = textIn.length();
    // The text without braces, each CR LF as one space, and trimmed: written once, a stretch at
    // a time, into the command's text, or into the fixed output alone for a quoted text whose
    // command text is not kept. Its first character is the first one neither a brace nor white
    // space.
    wxString* written = &commandText;
    if (!keepQuotedText) {
        size_t first = 0;
        while (first < length &&
               (in[first] == L'{' || in[first] == L'}' || IsWhiteSpace(in[first]))) {
            ++first;
        }
        if (first < length && in[first] == L'"') {
            written = &fixedOutput;
        }
    }
    written->clear();
    written->reserve(length);
    size_t run = 0;
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = in[i];
        const bool lineBreak = c == L'\r' && i + 1 < length && in[i + 1] == L'\n';
        if (c != L'{' && c != L'}' && !lineBreak) {
            continue;
        }
        written->append(in + run, i - run);
        if (lineBreak) {
            *written += L' ';
            ++i;
        }
        run = i + 1;
    }
    written->append(in + run, length - run);
    TrimInPlace(*written);
    if (written != &fixedOutput) {
        return false;
    }
    // As in ClassifyLiteral, where the text stands.
    const size_t last = fixedOutput.length() - 1;
    if (last > 0 && fixedOutput[last] == L'"') {
        fixedOutput.erase(last);
    }
    fixedOutput.erase(0, 1);
    kind = kCommandKindQuoted;
    return true;
}

bool TemplateCommand::ClassifyLiteral()
{
    if (StartsWith(commandText, L"\"")) {
        // Without the opening quote and one closing quote.
        size_t inside = commandText.length() - 1;
        if (inside > 0 && commandText[inside] == L'"') {
            --inside;
        }
        fixedOutput.assign(commandText.wc_str() + 1, inside);
        kind = kCommandKindQuoted;
        return true;
    }
    if (FindNumberEnd(commandText, 0) != -1) {
        fixedOutput = commandText;
        kind = kCommandKindNumber;
        return true;
    }
    // The text is trimmed already.
    if (IsConditionCommand(commandText)) {
        kind = kCommandKindCondition;
        return true;
    }
    if (IsPictureName(commandText)) {
        name = Upper(commandText);
        kind = kCommandKindPicture;
        return true;
    }
    return false;
}

bool TemplateCommand::ClassifyKeyword()
{
    const wxString upper = Upper(commandText);
    if (Contains(upper, '=')) {
        name = upper;
        kind = kCommandKindAssignment;
        return true;
    }
    name = commandText;
    struct Keyword {
        const wchar_t* word;
        CommandKind kind;
        int language;
    };
    static const Keyword kKeywords[] = {
        {L"ТАБЛИЦАЖУРНАЛА", kCommandKindRegisterList, -1},
        {L"ТАБЛИЦАОПИСИДЕЛА", kCommandKindRegisterList, -1},
        {L"LISTOFDOCUMENTS", kCommandKindRegisterList, -1},
        {L"TABLEOFARCHIVE", kCommandKindRegisterList, -1},
        {L"TABLEOFREGISTER", kCommandKindRegisterList, -1},
        {L"ТАБЛИЦАКОНТРОЛЯ", kCommandKindControlTable, -1},
        {L"ПЕРИОДЖУРНАЛА", kCommandKindRegisterPeriod, 1},
        {L"PERIODOFARCHIVE", kCommandKindRegisterPeriod, 0},
        {L"PERIODOFREGISTER", kCommandKindRegisterPeriod, 0},
        {L"КОЛИЧЕСТВОЗАПИСЕЙ", kCommandKindRegisterCount, -1},
        {L"AMOUNTOFRECORDS", kCommandKindRegisterCount, -1},
        {L"NUMBEROFRECORDS", kCommandKindRegisterCount, -1},
        {L"ENDOFTABLE", kCommandKindTableEnd, -1},
        {L"КОНЕЦТАБЛИЦЫ", kCommandKindTableEnd, -1},
    };
    for (const Keyword& k : kKeywords) {
        if (upper == k.word) {
            kind = k.kind;
            if (k.language >= 0) {
                language = k.language;
            }
            return true;
        }
    }
    return false;
}

bool TemplateCommand::ClassifyTableCommand(int lastColon)
{
    const wxString& t = commandText;
    if (ParseStyleCommand(t)) {
        return true;
    }
    name = Mid(t, lastColon + 1);
    formatPart = Left(t, lastColon + 1);
    const wxString upper = Upper(t);
    if (Contains(upper, L"CELL:") || Has(upper, L"ЯЧЕЙКА:")) {
        SplitCellParameters(name);
        name = upper;
        kind = kCommandKindTableCell;
        return true;
    }
    if (Contains(upper, L"ROW:") || Has(upper, L"СТРОКА:")) {
        name = upper;
        kind = kCommandKindTableRow;
        return true;
    }
    if (Contains(upper, L"TABLE:") || Has(upper, L"ТАБЛИЦА:")) {
        name = upper;
        kind = kCommandKindTableStart;
        return true;
    }
    if (Contains(upper, L":TABLE") || Has(upper, L":ТАБЛИЦА")) {
        kind = kCommandKindTableEnd;
        return true;
    }
    return false;
}

bool TemplateCommand::ClassifyBlock()
{
    formatPart = Upper(formatPart);
    if (Has(formatPart, L"БЛОК") || Contains(formatPart, L"BLOCK")) {
        name = Upper(commandText);
        kind = kCommandKindBlock;
        return true;
    }
    return false;
}

void TemplateCommand::ReadLetterCase()
{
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
    if ((transformation == 104 && (Has(name, L"фИо") || Has(name, L"фИзлицо"))) ||
        (transformation == 102 && (Has(name, L"ФИО") || Has(name, L"ФИЗЛИЦО")))) {
        firstIndex = transformation;
    }
}

void TemplateCommand::ClassifyNamedField()
{
    const wxString tail = [&] {
        const int p = ReverseFind(name, '.');
        return p < 0 ? name : Mid(name, p);
    }();
    static const std::pair<const wchar_t*, CommandKind> kPersons[] = {
        {L"ФИЗЛИЦО", kCommandKindFullName},
        {L"ФИЗИЧЕСКОЕЛИЦО", kCommandKindFullName},
        {L"ЮРЛИЦО", kCommandKindLegalPerson},
        {L"ЮРИДИЧЕСКОЕЛИЦО", kCommandKindLegalPerson}};
    for (const auto& [word, k] : kPersons) {
        if (Has(name, word) && Has(tail, word)) {
            kind = k;
            break;
        }
    }
    static const std::pair<const wchar_t*, CommandKind> kFields[] = {
        {L"ФИО", kCommandKindFullName},
        {L"ФАМИЛИЯ", kCommandKindSurname},
        {L"ИМЯ", kCommandKindFirstName},
        {L"ДОЛЖНОСТЬ", kCommandKindPosition},
        {L"ДАТА", kCommandKindDate},
        {L"DATE", kCommandKindDate},
        {L"PAGENUMBER", kCommandKindPageNumber},
        {L"НОМЕРСТРАНИЦЫ", kCommandKindPageNumber}};
    for (const auto& [word, k] : kFields) {
        if (Has(name, word)) {
            kind = k;
            break;
        }
    }
}

void TemplateCommand::ParseFormatPart()
{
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
}

int GetKeywordAt(int position, const wxString& textIn)
{
    return KeywordCodeAt(textIn.wc_str(), Length(textIn), position);
}

int GetKeywordAt(int position, const wchar_t* text, int length)
{
    return KeywordCodeAt(text, length, position);
}

} // namespace varek
