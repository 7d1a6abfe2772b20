// Braces that the template language reads as no command, found as it matches them and judged
// by what it reads as a command, and stored as the entities that print them.

#include "converter/template_braces.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>
#include <unordered_map>

#include "language/command_names.h"
#include "language/template_command.h"

namespace varek {

namespace {

// How much of a long expression an example is made of.
constexpr size_t kLongestExample = 256;

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0xA0;
}

// Letters of any script, told without the locale where the documents' own are concerned.
bool IsLetter(wchar_t c)
{
    if (c < 0x80) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_';
    }
    if (c >= 0x0400 && c <= 0x04FF) {
        return true;
    }
    return c != kCommandInside && c != kTextInside && std::iswalpha(static_cast<wint_t>(c)) != 0;
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Upper case of Latin and Russian letters, the letters of the language's keywords.
wchar_t Upper(wchar_t c)
{
    if (c >= L'a' && c <= L'z') {
        return static_cast<wchar_t>(c - (L'a' - L'A'));
    }
    if (c >= 0x0430 && c <= 0x044F) {
        return static_cast<wchar_t>(c - 0x20);
    }
    if (c >= 0x0450 && c <= 0x045F) {
        return static_cast<wchar_t>(c - 0x50);
    }
    return c;
}

std::wstring_view Trimmed(std::wstring_view s)
{
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool OneOf(std::wstring_view word, std::initializer_list<std::wstring_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// "{B:}", "{:BI}", "{ЖК:}": format commands.
bool IsFormatCommand(std::wstring_view upper)
{
    if (upper.size() < 2 || (upper.front() != L':' && upper.back() != L':') ||
        (upper.front() == L':' && upper.back() == L':')) {
        return false;
    }
    const std::wstring_view letters =
        upper.front() == L':' ? upper.substr(1) : upper.substr(0, upper.size() - 1);
    return std::all_of(letters.begin(), letters.end(),
                       [](wchar_t c) { return std::wcschr(L"BIUЖКЧ", c) != nullptr; });
}

// "{logo.png}": a picture from the pictures folder.
bool IsPictureName(std::wstring_view upper)
{
    for (const std::wstring_view extension : {L".PNG", L".GIF", L".JPG", L".JPEG", L".BMP"}) {
        if (upper.size() > extension.size() && upper.ends_with(extension)) {
            return std::none_of(upper.begin(), upper.end(), [](wchar_t c) {
                return std::wcschr(L"\",;:<>|", c) != nullptr || c == kTextInside;
            });
        }
    }
    return false;
}

// "{TABLE:100%,4}", "{BOLD CENTER CELL:1,1,1,1,30%}", "{ROW:30}", "{:TABLE}", "{BLOCK:60
// RIGHT}": the table and block commands, with their words and their figures.
bool IsTableOrBlockCommand(std::wstring_view upper)
{
    if (OneOf(upper, {L":TABLE", L":ТАБЛИЦА", L"ENDOFTABLE", L"КОНЕЦТАБЛИЦЫ"})) {
        return true;
    }
    const size_t colon = upper.find(L':');
    if (colon == std::wstring_view::npos) {
        return false;
    }
    const std::wstring_view head = Trimmed(upper.substr(0, colon));
    const size_t blank = head.find_last_of(L' ');
    const std::wstring_view keyword =
        blank == std::wstring_view::npos ? head : head.substr(blank + 1);
    if (!OneOf(keyword,
               {L"TABLE", L"ТАБЛИЦА", L"ROW", L"СТРОКА", L"CELL", L"ЯЧЕЙКА", L"BLOCK", L"БЛОК"})) {
        return false;
    }
    const auto wordCharacter = [](wchar_t c) {
        return IsLetter(c) || IsDigit(c) || std::wcschr(L" +-%,.", c) != nullptr;
    };
    const std::wstring_view words = head.substr(0, head.size() - keyword.size());
    const std::wstring_view figures = upper.substr(colon + 1);
    return std::all_of(words.begin(), words.end(), wordCharacter) &&
           std::all_of(figures.begin(), figures.end(), wordCharacter);
}

// Whether the condition keyword `word` stands at `at` of `upper` between blanks (a colon may
// follow it).
bool KeywordAt(std::wstring_view upper, size_t at, std::wstring_view word)
{
    if (upper.substr(at, word.size()) != word || (at > 0 && !IsBlank(upper[at - 1]))) {
        return false;
    }
    const size_t after = at + word.size();
    return after < upper.size() && (IsBlank(upper[after]) || upper[after] == L':');
}

// "{IF Сумма > 1000 THEN "a" ELSE "b"}": a condition and what it chooses between.
bool IsCondition(std::wstring_view upper)
{
    if (!KeywordAt(upper, 0, L"IF")) {
        return false;
    }
    for (size_t at = upper.find(L"THEN"); at != std::wstring_view::npos;
         at = upper.find(L"THEN", at + 1)) {
        if (KeywordAt(upper, at, L"THEN")) {
            return true;
        }
    }
    return false;
}

// What a calculation reads as: whether it names something (a field, a command inside) and
// whether it calculates (an operator between operands).
struct Calculation {
    bool read = false;
    bool named = false;
    bool calculated = false;
};

// Reads one statement's calculation: operands (names, numbers, commands inside, groups in
// parentheses) joined by the calculator's operators, a trailing operator allowed.
class ExpressionReader {
public:
    explicit ExpressionReader(std::wstring_view text) : text(text) {}

    Calculation Read()
    {
        const bool read = Expression(0) && at == text.size();
        return {read, named, calculated};
    }

private:
    static bool IsOperator(wchar_t c) { return std::wcschr(L"+-*/\\%^", c) != nullptr; }

    void SkipBlanks()
    {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
    }

    bool Expression(int depth)
    {
        if (depth > 32 || !Operand(depth)) {
            return false;
        }
        for (;;) {
            SkipBlanks();
            if (at == text.size() || text[at] == L')') {
                return true;
            }
            if (!IsOperator(text[at])) {
                return false;
            }
            ++at;
            SkipBlanks();
            if (at == text.size()) {
                return true; // a trailing operator is ignored
            }
            calculated = true;
            if (!Operand(depth)) {
                return false;
            }
        }
    }

    bool Operand(int depth)
    {
        SkipBlanks();
        if (at == text.size()) {
            return false;
        }
        const wchar_t c = text[at];
        if (c == L'(') {
            ++at;
            if (!Expression(depth + 1) || at == text.size() || text[at] != L')') {
                return false;
            }
            ++at;
            return true;
        }
        if (IsDigit(c) ||
            ((c == L'-' || c == L'+') && at + 1 < text.size() && IsDigit(text[at + 1]))) {
            ++at;
            return Number();
        }
        return Name();
    }

    bool Number()
    {
        bool point = false;
        while (at < text.size()) {
            const wchar_t c = text[at];
            if (IsDigit(c)) {
                ++at;
            } else if ((c == L'.' || c == L',') && !point && at + 1 < text.size() &&
                       IsDigit(text[at + 1])) {
                point = true;
                ++at;
            } else {
                break;
            }
        }
        return true;
    }

    // A name: letters, digits, "_" and "." (a field of a composite), blanks inside ignored, a
    // command inside standing for part of it, and an index in square brackets after it. A
    // name of one letter is none: the language prints such a command as that letter. Nor is
    // one of more than three words: that is a phrase the document typed ("{see the notes
    // below}"), which as a command would leave the page and ask the interview a question
    // made of an ordinary sentence.
    bool Name()
    {
        constexpr int kMostWords = 3;
        size_t characters = 0;
        int words = 1;
        bool inside = false;
        while (at < text.size()) {
            const wchar_t c = text[at];
            if (IsLetter(c) || (characters > 0 && (IsDigit(c) || c == L'.'))) {
                ++characters;
                ++at;
            } else if (c == kCommandInside) {
                inside = true;
                ++at;
            } else if (IsBlank(c) && (characters > 0 || inside)) {
                size_t next = at;
                while (next < text.size() && IsBlank(text[next])) {
                    ++next;
                }
                if (next == text.size() || !(IsLetter(text[next]) || IsDigit(text[next]) ||
                                             text[next] == kCommandInside)) {
                    break;
                }
                if (++words > kMostWords) {
                    return false;
                }
                at = next;
            } else {
                break;
            }
        }
        if (characters < 2 && !inside) {
            return false;
        }
        named = true;
        if (at < text.size() && text[at] == L'[') {
            const size_t close = text.find(L']', at);
            if (close == std::wstring_view::npos) {
                return false;
            }
            for (size_t i = at + 1; i < close; ++i) {
                if (!IsLetter(text[i]) && !IsDigit(text[i]) && !IsBlank(text[i])) {
                    return false;
                }
            }
            at = close + 1;
        }
        return true;
    }

    std::wstring_view text;
    size_t at = 0;
    bool named = false;
    bool calculated = false;
};

bool IsQuotedText(std::wstring_view statement)
{
    return statement.size() >= 2 && statement.front() == L'"' && statement.back() == L'"' &&
           statement.substr(1, statement.size() - 2).find(L'"') == std::wstring_view::npos;
}

// The positions of `separator` in `text` outside quoted text.
std::vector<size_t> Unquoted(std::wstring_view text, wchar_t separator)
{
    std::vector<size_t> found;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'"') {
            quoted = !quoted;
        } else if (text[i] == separator && !quoted) {
            found.push_back(i);
        }
    }
    return found;
}

// What one statement of a command does when the template language runs it.
enum class Statement {
    None,        // nothing the language reads as the document means it
    Number,      // prints a number, which the text shows without braces as well
    Field,       // prints a field's value, and makes the interview ask for it
    Literal,     // prints a quoted text
    Formatted,   // prints a field's value in a format or case the language knows
    Calculation, // prints what it calculates from fields and numbers
    Arithmetic,  // prints what it calculates from numbers alone
    Assignment,  // stores what it calculates or formats, and prints nothing
    Setting,     // stores a number, a quoted text or a field's value as it stands, and prints
                 // nothing: how a document writes a setting too ("{timeout = 30}")
};

// Whether the template language reads every prefix of `prefixes` (the text in front of a
// field's name up to its last colon) as a format or case it knows. Asked of the language's
// own reading of a command: what it does not know it leaves over and drops without a word,
// and the document means something else by it ("{name: string}", "{Note: see below}").
bool KnowsEveryPrefix(std::wstring_view prefixes)
{
    const bool words = std::all_of(prefixes.begin(), prefixes.end(), [](wchar_t c) {
        return IsLetter(c) || IsDigit(c) || IsBlank(c) || c == L':';
    });
    if (!words) {
        return false;
    }
    // A name of its own behind the prefixes, so that the field's name can make it no other
    // kind of command.
    wxString text(prefixes.data(), prefixes.size());
    text += L"value";
    TemplateCommand command;
    command.Classify(text);
    return command.kind == CommandKind::Variable && command.formatPart.empty();
}

// A value: a quoted text, or a calculation after its format prefixes ("LONG:", "GEN:
// INWORDS:").
Statement ReadValue(std::wstring_view value)
{
    value = Trimmed(value);
    if (IsQuotedText(value)) {
        return Statement::Literal;
    }
    const std::vector<size_t> colons = Unquoted(value, L':');
    const size_t from = colons.empty() ? 0 : colons.back() + 1;
    if (from > 0 && !KnowsEveryPrefix(value.substr(0, from))) {
        return Statement::None;
    }
    const Calculation read = ExpressionReader(value.substr(from)).Read();
    if (!read.read) {
        return Statement::None;
    }
    if (from > 0) {
        // A format is asked of a field's value: the language reads "{INWORDS:5}" as the field
        // named "5", which has none.
        return read.named ? Statement::Formatted : Statement::None;
    }
    if (read.calculated) {
        return read.named ? Statement::Calculation : Statement::Arithmetic;
    }
    return read.named ? Statement::Field : Statement::Number;
}

// One statement: an assignment ("Итого=Цена*2", the last "=" splitting it) or a value. An
// assignment stores what its value works out; one that only copies a field or states a number
// or a text ("{key = value}", "{timeout = 30}", "{Скидка=10}") is a setting, which only the
// rest of the document tells from a command.
Statement ReadStatement(std::wstring_view statement)
{
    const std::vector<size_t> equals = Unquoted(statement, L'=');
    if (equals.empty()) {
        return ReadValue(statement);
    }
    const size_t at = equals.back();
    if (at == 0 || std::wcschr(L"=!<>", statement[at - 1]) != nullptr) {
        return Statement::None; // a comparison outside a condition
    }
    const std::wstring_view name = Trimmed(statement.substr(0, at));
    if (name.empty() || !IsLetter(name.front()) ||
        name.find_first_of(L"+-*/\\%^()\":") != std::wstring_view::npos) {
        return Statement::None;
    }
    const Calculation target = ExpressionReader(name).Read();
    if (!target.read || !target.named) {
        return Statement::None;
    }
    switch (ReadValue(statement.substr(at + 1))) {
    case Statement::Calculation:
    case Statement::Arithmetic:
    case Statement::Formatted:
        return Statement::Assignment;
    case Statement::Field:
    case Statement::Number:
    case Statement::Literal:
        return Statement::Setting;
    default:
        return Statement::None;
    }
}

// What a brace pair is to the template: text as typed, a command, or an assignment of a bare
// value, a command only where the document reads what it assigns.
enum class Braces { Text, Command, Setting };

// Statements separated by commas as the language splits them (a comma before a digit
// separates none). One statement is a command when it does something the braces mean. A list
// is when each of its statements is, one of them reads a field and one is more than a field,
// as a text put in front of a value ("{"Иванов", Фамилия}"). A list of fields alone ("{x1,
// x2, x3}", "{red, green, blue}", "{to_address, amount}") is how a document writes a set or a
// list of names, which the language would replace by their empty values, asking for each; a
// list of quoted texts or sums alone ("{"red", "green"}") is a set too, which it would print
// without its braces and quotes. A list that holds a setting is a setting.
Braces ReadStatementList(std::wstring_view content)
{
    size_t from = 0;
    int statements = 0;
    bool moreThanFields = false;
    bool readsField = false;
    bool setting = false;
    const auto take = [&](std::wstring_view text) {
        const Statement statement = ReadStatement(text);
        ++statements;
        moreThanFields = moreThanFields || statement != Statement::Field;
        readsField =
            readsField || (statement != Statement::Literal && statement != Statement::Arithmetic);
        setting = setting || statement == Statement::Setting;
        return statement != Statement::None && statement != Statement::Number;
    };
    for (const size_t comma : Unquoted(content, L',')) {
        if (comma + 1 < content.size() && IsDigit(content[comma + 1])) {
            continue;
        }
        if (!take(content.substr(from, comma - from))) {
            return Braces::Text;
        }
        from = comma + 1;
    }
    if (!take(content.substr(from)) || !(statements == 1 || (moreThanFields && readsField))) {
        return Braces::Text;
    }
    return setting ? Braces::Setting : Braces::Command;
}

// The converter's own commands and the marks of raised text, which show nothing.
constexpr std::wstring_view kShownNothing[] = {L"{b:}",  L"{:b}",   L"{i:}",   L"{:i}",
                                               L"{u:}",  L"{:u}",   L"<sup>",  L"</sup>",
                                               L"<sub>", L"</sub>", L"</font>"};

// The character an entity of a stored text stands for at `at`, with its length; 0 for none.
wchar_t EntityAt(std::wstring_view text, size_t at, size_t& length)
{
    static const std::pair<std::wstring_view, wchar_t> kEntities[] = {
        {L"&lt;", L'<'},   {L"&gt;", L'>'},   {L"&amp;", L'&'}, {L"&quot;", L'"'},
        {L"&#123;", L'{'}, {L"&#125;", L'}'}, {L"&nbsp;", 0xA0}};
    for (const auto& [entity, character] : kEntities) {
        if (text.substr(at, entity.size()) == entity) {
            length = entity.size();
            return character;
        }
    }
    return 0;
}

// The brace at `at` with up to `around` characters of the text on either side, cut at blanks
// so that whole words show.
wxString BraceInContext(std::wstring_view text, size_t at, size_t around)
{
    size_t begin = at > around ? at - around : 0;
    size_t end = std::min(text.size(), at + around + 1);
    if (begin > 0) {
        const size_t blank = text.find(L' ', begin);
        begin = blank != std::wstring_view::npos && blank < at ? blank + 1 : begin;
    }
    if (end < text.size()) {
        const size_t blank = text.rfind(L' ', end);
        end = blank != std::wstring_view::npos && blank > at ? blank : end;
    }
    return ShownText(text.substr(begin, end - begin));
}

// Whether the character at `place` of a pair's content stands alone between the pair's braces
// or its list commas, blanks aside.
bool IsWholeMember(std::wstring_view content, size_t place)
{
    size_t before = place;
    while (before > 0 && IsBlank(content[before - 1])) {
        --before;
    }
    size_t after = place + 1;
    while (after < content.size() && IsBlank(content[after])) {
        ++after;
    }
    return (before == 0 || content[before - 1] == L',') &&
           (after == content.size() || content[after] == L',');
}

} // namespace

namespace {

Braces JudgeBraces(std::wstring_view content)
{
    content = Trimmed(content);
    if (content.empty()) {
        return Braces::Text; // "{}": an empty set, an empty block of code
    }
    if (content.front() == L'!') {
        return Braces::Command; // a comment
    }
    if (content.size() == 1) {
        // Breaks and a nested command; any other character would print as itself, without
        // the braces the document shows.
        return std::wcschr(L"\\/%-.", content.front()) != nullptr ||
                       content.front() == kCommandInside
                   ? Braces::Command
                   : Braces::Text;
    }
    std::wstring upper(content);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    if (IsFormatCommand(upper) || IsPictureName(upper) || IsTableOrBlockCommand(upper) ||
        IsCondition(upper)) {
        return Braces::Command;
    }
    return ReadStatementList(content);
}

// A pair's content as the interpreter reads its names: the pairs inside it, which read their
// own, left out.
std::wstring ReadableContent(std::wstring_view content)
{
    std::wstring readable(content);
    for (wchar_t& c : readable) {
        if (c == kCommandInside || c == kTextInside) {
            c = L' ';
        }
    }
    return readable;
}

// Whether every name of an assignment's `assigned` is among those `read`.
bool AllRead(const std::vector<std::wstring>& assigned,
             const std::unordered_set<std::wstring>& read)
{
    return !assigned.empty() &&
           std::all_of(assigned.begin(), assigned.end(),
                       [&read](const std::wstring& name) { return read.count(name) > 0; });
}

// The names the commands gathered so far read, put with those found before: a document may hold
// many commands, and repeats most.
void FoldCommands(BraceAssignments& assignments)
{
    for (const std::wstring& command : assignments.commands) {
        for (std::wstring& name : NamesOfCommand(command).read) {
            assignments.commandReads.insert(std::move(name));
        }
    }
    assignments.commands.clear();
}

// The most command texts kept before their names are read.
constexpr size_t kMostCommandsKept = 4096;

} // namespace

bool ReadsAsTemplateCommand(std::wstring_view content)
{
    return JudgeBraces(content) == Braces::Command;
}

bool ResolveAssignments(BraceAssignments& assignments)
{
    if (assignments.kept.empty()) {
        // Most documents assign nothing so: what their commands read does not matter.
        assignments.read.emplace();
        return false;
    }
    FoldCommands(assignments);
    std::unordered_set<std::wstring> read = std::move(assignments.commandReads);
    // Each assignment with how many of the names it assigns no command reads yet, found by those
    // names; one whose names are all read is a command, and reads in its turn. Each name is
    // followed once, so a chain of any length costs its length.
    std::vector<CommandNames> settings;
    std::vector<size_t> unread;
    std::unordered_map<std::wstring, std::vector<size_t>> assigning;
    std::vector<size_t> ready;
    for (const std::wstring& kept : assignments.kept) {
        CommandNames names = NamesOfCommand(kept);
        std::sort(names.assigned.begin(), names.assigned.end());
        names.assigned.erase(std::unique(names.assigned.begin(), names.assigned.end()),
                             names.assigned.end());
        if (names.assigned.empty()) {
            continue;
        }
        const size_t at = settings.size();
        size_t waiting = 0;
        for (const std::wstring& name : names.assigned) {
            if (read.count(name) == 0) {
                assigning[name].push_back(at);
                ++waiting;
            }
        }
        if (waiting == 0) {
            ready.push_back(at);
        }
        unread.push_back(waiting);
        settings.push_back(std::move(names));
    }
    const bool anyRead = !ready.empty();
    while (!ready.empty()) {
        const size_t at = ready.back();
        ready.pop_back();
        for (const std::wstring& name : settings[at].read) {
            if (!read.insert(name).second) {
                continue;
            }
            const auto found = assigning.find(name);
            if (found == assigning.end()) {
                continue;
            }
            for (const size_t other : found->second) {
                if (--unread[other] == 0) {
                    ready.push_back(other);
                }
            }
        }
    }
    assignments.read = std::move(read);
    return anyRead;
}

int KeepTextBracesAsText(wxString& text, TextBraces* notes)
{
    const size_t size = text.size();
    const wchar_t* const characters = text.wc_str();
    if (!std::wmemchr(characters, L'{', size) && !std::wmemchr(characters, L'}', size)) {
        return 0; // most paragraphs hold no brace at all
    }
    const std::wstring_view view(characters, size);
    // Every brace, in text order, with its partner's place in the list (npos: a lone one).
    // A "}" closes the nearest "{" still open.
    std::vector<size_t> braces;
    std::vector<size_t> partner;
    std::vector<size_t> open;
    for (size_t i = 0; i < size; ++i) {
        if (characters[i] == L'{' || characters[i] == L'}') {
            braces.push_back(i);
            partner.push_back(wxString::npos);
            if (characters[i] == L'{') {
                open.push_back(braces.size() - 1);
            } else if (!open.empty()) {
                partner[open.back()] = braces.size() - 1;
                partner.back() = open.back();
                open.pop_back();
            }
        }
    }
    // Each pair judged once the pairs inside it are: its content read at its own level, each
    // pair inside standing as one character that says whether it is a command (an assignment
    // of a bare value standing as text).
    std::vector<char> command(braces.size(), 0);
    std::vector<char> setting(braces.size(), 0);
    // With `notes`, the content of each command and setting, by its opening brace, whose names
    // the document's commands read: kept for those alone, as most pairs of a long text are
    // none.
    std::unordered_map<size_t, std::wstring> readable;
    std::wstring content;
    // The commands and settings directly inside the pair being judged, each with its place in
    // the content.
    std::vector<std::pair<size_t, size_t>> inside;
    for (size_t k = 0; k < braces.size(); ++k) {
        if (characters[braces[k]] != L'}' || partner[k] == wxString::npos) {
            continue;
        }
        content.clear();
        inside.clear();
        for (size_t b = partner[k] + 1, at = braces[partner[k]] + 1; at < braces[k];) {
            if (b < k && braces[b] == at) {
                const bool pair = partner[b] != wxString::npos && partner[b] > b;
                if (pair && (command[b] || setting[b])) {
                    inside.emplace_back(b, content.size());
                }
                content += pair && command[b] ? kCommandInside : kTextInside;
                const size_t next = pair ? partner[b] : b;
                at = braces[next] + 1;
                b = next + 1;
                continue;
            }
            size_t length = 0;
            const wchar_t entity = characters[at] == L'&' ? EntityAt(view, at, length) : 0;
            content += entity ? entity : characters[at];
            at += entity ? length : 1;
        }
        const Braces judged = JudgeBraces(content);
        command[partner[k]] = command[k] = judged == Braces::Command ? 1 : 0;
        setting[partner[k]] = setting[k] = judged == Braces::Setting ? 1 : 0;
        if (judged == Braces::Text) {
            // A pair that is a whole member of a set kept as text ("{{x1, x2}, {x3}}") is
            // part of what the document typed, not a field inside it.
            for (const auto& [b, place] : inside) {
                if (IsWholeMember(content, place)) {
                    command[b] = command[partner[b]] = 0;
                    setting[b] = setting[partner[b]] = 0;
                }
            }
        } else if (notes) {
            readable[partner[k]] = ReadableContent(content);
        }
    }
    // A pair inside a command is the command's to read; any other that is no command is text.
    // A setting is a command where the document's commands are known to read what it assigns.
    BraceAssignments* const assignments = notes ? &notes->assignments : nullptr;
    const auto readableOf = [&readable](size_t k) -> const std::wstring* {
        const auto found = readable.find(k);
        return found != readable.end() ? &found->second : nullptr;
    };
    const auto readByCommands = [&](size_t k) {
        const std::wstring* content = readableOf(k);
        return assignments && assignments->read && content &&
               AllRead(NamesOfCommand(*content).assigned, *assignments->read);
    };
    // What the commands read: each pair of a command, the command's own among them. A reading
    // that knows it already gathers nothing.
    const auto gatherCommand = [&](size_t k) {
        const std::wstring* content = assignments && !assignments->read ? readableOf(k) : nullptr;
        if (content && assignments->commands.insert(*content).second &&
            assignments->commands.size() > kMostCommandsKept) {
            FoldCommands(*assignments);
        }
    };
    std::vector<size_t> rewrite;
    size_t commandEnds = 0; // the place after the command being passed through
    for (size_t k = 0; k < braces.size(); ++k) {
        const size_t at = braces[k];
        if (at < commandEnds) {
            gatherCommand(k);
            continue;
        }
        if (characters[at] == L'{' && setting[k] && partner[k] != wxString::npos) {
            if (readByCommands(k)) {
                command[k] = command[partner[k]] = 1;
            } else if (assignments && !assignments->read) {
                if (const std::wstring* content = readableOf(k)) {
                    assignments->kept.insert(*content);
                }
            }
        }
        if (partner[k] == wxString::npos) {
            rewrite.push_back(k);
            if (notes) {
                ++notes->lone;
                // Two braces of a few words show the same words once.
                wxString example = BraceInContext(view, at, 24);
                if (notes->loneExamples.size() < notes->maxExamples &&
                    (notes->loneExamples.empty() || notes->loneExamples.back() != example)) {
                    notes->loneExamples.push_back(std::move(example));
                }
            }
        } else if (characters[at] == L'{' && command[k]) {
            commandEnds = braces[partner[k]] + 1;
            gatherCommand(k);
        } else if (!command[k]) {
            rewrite.push_back(k);
            if (notes && characters[at] == L'{') {
                ++notes->expressions;
                if (notes->expressionExamples.size() < notes->maxExamples) {
                    // The message shows the start of a long one: no need to read it all.
                    const size_t length = braces[partner[k]] + 1 - at;
                    wxString shown = ShownText(view.substr(at, std::min(length, kLongestExample)));
                    if (length > kLongestExample) {
                        shown += wxUniChar(0x2026);
                    }
                    notes->expressionExamples.push_back(std::move(shown));
                }
            }
        }
    }
    if (rewrite.empty()) {
        return 0;
    }
    wxString out;
    out.reserve(size + rewrite.size() * 5);
    size_t from = 0;
    for (const size_t k : rewrite) {
        const size_t at = braces[k];
        out.append(characters + from, at - from);
        out += characters[at] == L'{' ? kTextOpeningBrace : kTextClosingBrace;
        from = at + 1;
    }
    out.append(characters + from, size - from);
    text.swap(out);
    return static_cast<int>(rewrite.size());
}

wxString ShownText(std::wstring_view stored)
{
    wxString shown;
    shown.reserve(stored.size());
    for (size_t i = 0; i < stored.size();) {
        if (stored[i] != L'{' && stored[i] != L'<' && stored[i] != L'&') {
            shown += stored[i++]; // most characters begin no markup
            continue;
        }
        bool markup = false;
        for (const std::wstring_view mark : kShownNothing) {
            if (stored.substr(i, mark.size()) == mark) {
                i += mark.size();
                markup = true;
                break;
            }
        }
        if (markup) {
            continue;
        }
        if (stored.substr(i, kColourTag.size()) == kColourTag) {
            const size_t close = stored.find(L'>', i);
            i = close == std::wstring_view::npos ? stored.size() : close + 1;
            continue;
        }
        if (stored.substr(i, 3) == L"{\\}") {
            shown += L' ';
            i += 3;
            continue;
        }
        size_t length = 0;
        if (const wchar_t entity = stored[i] == L'&' ? EntityAt(stored, i, length) : 0) {
            shown += entity;
            i += length;
            continue;
        }
        shown += stored[i++];
    }
    return shown;
}

} // namespace varek
