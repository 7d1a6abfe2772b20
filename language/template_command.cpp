// A command classified: its kind, name, format prefixes, letter and grammatical case and index
// read from its text, with the classifications of a rendering kept.
#include "language/template_command.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <optional>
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
    std::optional<FormatCode> formatCode; // none: unchanged
    Transformation transformation;
    bool english;
};

// Tried in this order; the first found wins.
const PrefixRow kPrefixes[] = {
    {L"CURRENCYINWORDS:", FormatCode::CurrencyInWords, Transformation::None, true},
    {L"DOLLARSINWORDS:", FormatCode::CurrencyInWords, Transformation::None, true},
    {L"CURRENCY:", FormatCode::Currency, Transformation::None, true},
    {L"FORMAT:", FormatCode::Fixed, Transformation::None, true},
    {L"DOLLARS:", FormatCode::Dollars, Transformation::None, true},
    {L"ORDINAL:", FormatCode::Ordinal, Transformation::None, true},
    {L"ORDINALINWORDS:", FormatCode::OrdinalInWords, Transformation::None, true},
    {L"LONG:", FormatCode::LongDate, Transformation::None, false},
    {L"SHORT:", FormatCode::ShortDate, Transformation::None, false},
    {L"CUSTOMDATE:", FormatCode::CustomDate, Transformation::None, false},
    {L"DAY:", FormatCode::Day, Transformation::None, false},
    {L"DAYINWORDS:", FormatCode::DayInWords, Transformation::None, false},
    {L"DAYTH:", FormatCode::DayTh, Transformation::None, false},
    {L"DAYOFWEEK:", FormatCode::DayOfWeek, Transformation::None, false},
    {L"MONTHINWORDS:", FormatCode::MonthInWords, Transformation::None, false},
    {L"MONTH:", FormatCode::Month, Transformation::None, false},
    {L"YEAR:", FormatCode::Year, Transformation::None, false},
    {L"YEARINWORDS:", FormatCode::YearInWords, Transformation::None, false},
    {L"FIRST:", FormatCode::FirstWord, Transformation::None, false},
    {L"MIDDLE:", FormatCode::MiddleWords, Transformation::None, false},
    {L"LAST:", FormatCode::LastWord, Transformation::None, false},
    {L"INITIALS:", std::nullopt, Transformation::Initials, false},
    {L"ABBREVIATION:", std::nullopt, Transformation::Abbreviation, false},
    {L"ABBR:", std::nullopt, Transformation::Abbreviation, false},
    {L"INWORDS:", FormatCode::InWords, Transformation::None, true},
    {L"ALIQUOT:", FormatCode::Aliquot, Transformation::None, false},
    {L"FRACTION:", FormatCode::Fraction, Transformation::None, false},
};

struct CaseWord {
    const wchar_t* word;
    FieldCaseCode fieldCase;
};

// Grammatical case prefixes, English full and short and Russian.
const CaseWord kCaseWords[] = {
    {L"NOMINATIVE", FieldCaseCode::Nominative},
    {L"NOM", FieldCaseCode::Nominative},
    {L"GENITIVE", FieldCaseCode::Genitive},
    {L"GEN", FieldCaseCode::Genitive},
    {L"DATIVE", FieldCaseCode::Dative},
    {L"DAT", FieldCaseCode::Dative},
    {L"ACCUSATIVE", FieldCaseCode::Accusative},
    {L"ACC", FieldCaseCode::Accusative},
    {L"INSTRUMENTAL", FieldCaseCode::Instrumental},
    {L"INS", FieldCaseCode::Instrumental},
    {L"PREPOSITIONAL", FieldCaseCode::Prepositional},
    {L"PREP", FieldCaseCode::Prepositional},
    {L"ИМЕНИТЕЛЬНЫЙ", FieldCaseCode::Nominative},
    {L"РОДИТЕЛЬНЫЙ", FieldCaseCode::Genitive},
    {L"ДАТЕЛЬНЫЙ", FieldCaseCode::Dative},
    {L"ВИНИТЕЛЬНЫЙ", FieldCaseCode::Accusative},
    {L"ТВОРИТЕЛЬНЫЙ", FieldCaseCode::Instrumental},
    {L"ПРЕДЛОЖНЫЙ", FieldCaseCode::Prepositional},
};

// The case a prefix word names; None for a word that names no case.
FieldCaseCode CaseOfWord(const wxString& word)
{
    for (const CaseWord& w : kCaseWords) {
        if (word == w.word) {
            return w.fieldCase;
        }
    }
    return FieldCaseCode::None;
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
ConditionKeyword KeywordCodeAt(const wchar_t* p, int n, int position)
{
    if (position < 0 || position > n) {
        return ConditionKeyword::None;
    }
    if (position > 0) {
        const wchar_t before = p[position - 1];
        if (before != L'{' && before != L' ' && before != L'\n') {
            return ConditionKeyword::None;
        }
    }
    const int remaining = n - position;
    if (remaining < 3) {
        return ConditionKeyword::None;
    }
    // The keyword and its separator must fit in the five characters read.
    const int window = remaining >= 5 ? 5 : remaining;
    const wchar_t* w = p + position;
    struct Word {
        const wchar_t* text;
        int length;
        ConditionKeyword code;
    };
    // Tried in this order.
    static constexpr Word kWords[] = {
        {L"IF", 2, ConditionKeyword::If},     {L"OR", 2, ConditionKeyword::Or},
        {L"AND", 3, ConditionKeyword::And},   {L"NOT", 3, ConditionKeyword::Not},
        {L"THEN", 4, ConditionKeyword::Then}, {L"ELSE", 4, ConditionKeyword::Else}};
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
    return ConditionKeyword::None;
}

} // namespace

TemplateCommand::TemplateCommand(AssembledDocument* ownerIn) : owner(ownerIn)
{
    Reset();
}

void TemplateCommand::Reset()
{
    kind = CommandKind::Variable;
    transformation = Transformation::None;
    formatCode = FormatCode::AsTyped;
    evaluationFlag = false;
    grammaticalCase = FieldCaseCode::None;
    indexForm = IndexForm::None;
    firstIndex = 0;
    lastIndex = 0;
    hasFixedOutput = false;
    russian = true;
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
    return start < n && UpperChar(p[start]) == L'I' &&
           KeywordCodeAt(p + start, n - start, 0) != ConditionKeyword::None;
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
    kind = CommandKind::Markup;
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
        if (row.formatCode) {
            formatCode = *row.formatCode;
        }
        if (row.transformation != Transformation::None) {
            transformation = row.transformation;
        }
        if (row.english) {
            russian = false;
        }
        if (row.formatCode == FormatCode::InWords) {
            if (Contains(formatPart, L"FRACTION:")) {
                formatCode = FormatCode::FractionInWords;
                formatPart = Remove(formatPart, L"FRACTION:");
            } else if (Contains(formatPart, L"ALIQUOT:")) {
                formatCode = FormatCode::AliquotInWords;
                formatPart = Remove(formatPart, L"ALIQUOT:");
            }
        }
        break;
    }
    static const struct {
        const wchar_t* prefix;
        FormatCode code;
    } kPronouns[] = {{L"HE:", FormatCode::He},
                     {L"HIS:", FormatCode::His},
                     {L"HIM:", FormatCode::Him},
                     {L"HIMSELF:", FormatCode::Himself}};
    for (const auto& pronoun : kPronouns) {
        if (formatPart == pronoun.prefix) {
            formatCode = pronoun.code;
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
        const FieldCaseCode fieldCase = CaseOfWord(word);
        if (fieldCase != FieldCaseCode::None) {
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
        hasFixedOutput = false;
        return false;
    }
    hasFixedOutput = true;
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
        indexForm = IndexForm::Range;
        firstIndex = LeadingInt(Left(inside, po));
        lastIndex = LeadingInt(Mid(inside, po + 2));
    } else {
        indexForm = IndexForm::Single;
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
    if (kind != CommandKind::Variable || transformation != Transformation::None ||
        formatCode != FormatCode::AsTyped || evaluationFlag ||
        grammaticalCase != FieldCaseCode::None || indexForm != IndexForm::None || firstIndex != 0 ||
        lastIndex != 0 || hasFixedOutput || !russian || !name.empty() || !commandText.empty() ||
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
    if (other.kind == CommandKind::Quoted || other.kind == CommandKind::Number ||
        other.kind == CommandKind::Markup) {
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
    russian = other.russian;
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
    if (kind == CommandKind::PageNumber) {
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
    kind = CommandKind::Quoted;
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
        kind = CommandKind::Quoted;
        return true;
    }
    if (FindNumberEnd(commandText, 0) != -1) {
        fixedOutput = commandText;
        kind = CommandKind::Number;
        return true;
    }
    // The text is trimmed already.
    if (IsConditionCommand(commandText)) {
        kind = CommandKind::Condition;
        return true;
    }
    if (IsPictureName(commandText)) {
        name = Upper(commandText);
        kind = CommandKind::Picture;
        return true;
    }
    return false;
}

bool TemplateCommand::ClassifyKeyword()
{
    const wxString upper = Upper(commandText);
    if (Contains(upper, '=')) {
        name = upper;
        kind = CommandKind::Assignment;
        return true;
    }
    name = commandText;
    // The words a keyword asks for, where it asks for any.
    enum class Words { Unchanged, Russian, English };
    struct Keyword {
        const wchar_t* word;
        CommandKind kind;
        Words words;
    };
    static const Keyword kKeywords[] = {
        {L"ТАБЛИЦАЖУРНАЛА", CommandKind::RegisterList, Words::Unchanged},
        {L"ТАБЛИЦАОПИСИДЕЛА", CommandKind::RegisterList, Words::Unchanged},
        {L"LISTOFDOCUMENTS", CommandKind::RegisterList, Words::Unchanged},
        {L"TABLEOFARCHIVE", CommandKind::RegisterList, Words::Unchanged},
        {L"TABLEOFREGISTER", CommandKind::RegisterList, Words::Unchanged},
        {L"ТАБЛИЦАКОНТРОЛЯ", CommandKind::ControlTable, Words::Unchanged},
        {L"ПЕРИОДЖУРНАЛА", CommandKind::RegisterPeriod, Words::Russian},
        {L"PERIODOFARCHIVE", CommandKind::RegisterPeriod, Words::English},
        {L"PERIODOFREGISTER", CommandKind::RegisterPeriod, Words::English},
        {L"КОЛИЧЕСТВОЗАПИСЕЙ", CommandKind::RegisterCount, Words::Unchanged},
        {L"AMOUNTOFRECORDS", CommandKind::RegisterCount, Words::Unchanged},
        {L"NUMBEROFRECORDS", CommandKind::RegisterCount, Words::Unchanged},
        {L"ENDOFTABLE", CommandKind::TableEnd, Words::Unchanged},
        {L"КОНЕЦТАБЛИЦЫ", CommandKind::TableEnd, Words::Unchanged},
    };
    for (const Keyword& k : kKeywords) {
        if (upper == k.word) {
            kind = k.kind;
            if (k.words != Words::Unchanged) {
                russian = k.words == Words::Russian;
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
        kind = CommandKind::TableCell;
        return true;
    }
    if (Contains(upper, L"ROW:") || Has(upper, L"СТРОКА:")) {
        name = upper;
        kind = CommandKind::TableRow;
        return true;
    }
    if (Contains(upper, L"TABLE:") || Has(upper, L"ТАБЛИЦА:")) {
        name = upper;
        kind = CommandKind::TableStart;
        return true;
    }
    if (Contains(upper, L":TABLE") || Has(upper, L":ТАБЛИЦА")) {
        kind = CommandKind::TableEnd;
        return true;
    }
    return false;
}

bool TemplateCommand::ClassifyBlock()
{
    formatPart = Upper(formatPart);
    if (Has(formatPart, L"БЛОК") || Contains(formatPart, L"BLOCK")) {
        name = Upper(commandText);
        kind = CommandKind::Block;
        return true;
    }
    return false;
}

void TemplateCommand::ReadLetterCase()
{
    const wxString written = AfterLastPoint(name);
    if (IsInnerUpperName(written)) {
        transformation = Transformation::InnerCapitals;
    } else if (IsFirstAndLastUpperName(written)) {
        transformation = Transformation::FirstAndLastCapitals;
    } else if (IsAllUpperName(written)) {
        transformation = Transformation::AllCapitals;
    } else if (!written.empty() && IsUpperLetter(written[0])) {
        transformation = Transformation::FirstCapital;
    }
    // A person's full name keeps its letter case for the initials, which take the place of the
    // transformation, in firstIndex.
    if ((transformation == Transformation::InnerCapitals &&
         (Has(name, L"фИо") || Has(name, L"фИзлицо"))) ||
        (transformation == Transformation::AllCapitals &&
         (Has(name, L"ФИО") || Has(name, L"ФИЗЛИЦО")))) {
        firstIndex = static_cast<int>(transformation);
    }
}

void TemplateCommand::ClassifyNamedField()
{
    const wxString tail = [&] {
        const int p = ReverseFind(name, '.');
        return p < 0 ? name : Mid(name, p);
    }();
    static const std::pair<const wchar_t*, CommandKind> kPersons[] = {
        {L"ФИЗЛИЦО", CommandKind::FullName},
        {L"ФИЗИЧЕСКОЕЛИЦО", CommandKind::FullName},
        {L"ЮРЛИЦО", CommandKind::LegalPerson},
        {L"ЮРИДИЧЕСКОЕЛИЦО", CommandKind::LegalPerson}};
    for (const auto& [word, k] : kPersons) {
        if (Has(name, word) && Has(tail, word)) {
            kind = k;
            break;
        }
    }
    static const std::pair<const wchar_t*, CommandKind> kFields[] = {
        {L"ФИО", CommandKind::FullName},
        {L"ФАМИЛИЯ", CommandKind::Surname},
        {L"ИМЯ", CommandKind::FirstName},
        {L"ДОЛЖНОСТЬ", CommandKind::Position},
        {L"ДАТА", CommandKind::Date},
        {L"DATE", CommandKind::Date},
        {L"PAGENUMBER", CommandKind::PageNumber},
        {L"НОМЕРСТРАНИЦЫ", CommandKind::PageNumber}};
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
        if (grammaticalCase != FieldCaseCode::None) {
            // Cases are Russian grammar: the words a case asks for are Russian words.
            russian = true;
        }
    } else if (SetFixedOutput()) {
        kind = CommandKind::Markup;
    }
}

ConditionKeyword GetKeywordAt(int position, const wxString& textIn)
{
    return KeywordCodeAt(textIn.wc_str(), Length(textIn), position);
}

ConditionKeyword GetKeywordAt(int position, const wchar_t* text, int length)
{
    return KeywordCodeAt(text, length, position);
}

} // namespace varek
