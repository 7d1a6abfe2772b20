#include "converter/word_check.h"

#include <cwchar>
#include <cwctype>

#include "converter/paragraph_conversion.h"

namespace varek {

namespace {

bool IsWordCharacter(wchar_t c)
{
    return std::iswalnum(static_cast<wint_t>(c)) != 0;
}

void CountWordsOf(std::wstring_view text, WordCounts& counts)
{
    std::wstring word;
    for (const wchar_t c : text) {
        if (IsWordCharacter(c)) {
            word += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        } else if (!word.empty()) {
            ++counts[word];
            word.clear();
        }
    }
    if (!word.empty()) {
        ++counts[word];
    }
}

// Gathers the shown text of a subtree, paragraph by paragraph.
class DocumentWordWalk {
public:
    explicit DocumentWordWalk(WordCounts& counts) : counts(counts) {}

    void Walk(const DocxNode& node)
    {
        for (const DocxNode& child : node.children) {
            Visit(child);
        }
    }

    void Flush()
    {
        CountWordsOf(line, counts);
        line.clear();
    }

private:
    void Visit(const DocxNode& node)
    {
        if (node.Is(L"t")) {
            if (!node.children.empty()) {
                line += node.children.front().name.ToStdWstring();
            } else if (const wxString* space = node.FindAttribute(L"space");
                       space && *space == "preserve") {
                line += L' '; // text of blanks only, which the reader leaves out
            }
            return;
        }
        if (node.children.empty() && node.attributes.empty() && !IsElementWithoutText(node)) {
            return; // character data outside a text element: blanks between elements
        }
        if (node.Is(L"del") || node.Is(L"moveFrom") || node.Is(L"oMath") || node.Is(L"oMathPara") ||
            node.Is(L"rPr") || node.Is(L"pPr") || node.Is(L"instrText") || node.Is(L"delText")) {
            return;
        }
        if (node.Is(L"AlternateContent")) {
            if (const DocxNode* chosen = ChosenAlternative(node)) {
                Walk(*chosen);
            }
            return;
        }
        if (node.Is(L"sym")) {
            line += SymbolCharacter(node).ToStdWstring();
            return;
        }
        if (node.Is(L"p")) {
            Flush();
            Walk(node);
            Flush();
            return;
        }
        if (node.Is(L"tab") || node.Is(L"br") || node.Is(L"cr") || node.Is(L"tc")) {
            line += L' ';
        } else if (node.Is(L"noBreakHyphen")) {
            line += L'-';
        } else if (node.Is(L"rt")) {
            // A phonetic guide stands apart from the text it guides.
            line += L' ';
            Walk(node);
            line += L' ';
            return;
        }
        Walk(node);
    }

    // Elements such as "tab" or "br" have neither children nor attributes, like character
    // data; they are told apart by their names, which character data never matches.
    static bool IsElementWithoutText(const DocxNode& node)
    {
        return node.Is(L"tab") || node.Is(L"br") || node.Is(L"cr") || node.Is(L"noBreakHyphen");
    }

    WordCounts& counts;
    std::wstring line;
};

// Whether `content` (between the braces) is a command the converter writes: formats, line
// breaks, table parts (with the alignment words it puts into them).
bool IsConverterCommand(std::wstring_view content)
{
    if (content.size() == 2 && (content == L"b:" || content == L":b" || content == L"i:" ||
                                content == L":i" || content == L"u:" || content == L":u")) {
        return true; // the most frequent, answered without a copy
    }
    std::wstring rest(content);
    for (const std::wstring_view word :
         {std::wstring_view(L"по центру "), std::wstring_view(L"вправо ")}) {
        if (const size_t at = rest.find(word); at != std::wstring::npos) {
            rest.erase(at, word.size());
        }
    }
    static const wchar_t* const kCommands[] = {L"b:",       L":b",       L"i:",      L":i",
                                               L"u:",       L":u",       L"\\",      L"",
                                               L"таблица:", L":таблица", L"строка:", L"ж:"};
    for (const wchar_t* command : kCommands) {
        if (rest == command) {
            return true;
        }
    }
    return rest.find(L"ячейка:") != std::wstring::npos;
}

bool IsFormatCommand(std::wstring_view content)
{
    return content.size() == 2 && ((content[1] == L':' && std::wcschr(L"biu", content[0])) ||
                                   (content[0] == L':' && std::wcschr(L"biu", content[1])));
}

// The character an entity the converter writes stands for; 0 for another text.
wchar_t EntityAt(std::wstring_view text, size_t at, size_t& length)
{
    static const std::pair<std::wstring_view, wchar_t> kEntities[] = {
        {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&amp;", L'&'}};
    for (const auto& [entity, character] : kEntities) {
        if (text.substr(at, entity.size()) == entity) {
            length = entity.size();
            return character;
        }
    }
    return 0;
}

} // namespace

void CountWords(const wxString& text, WordCounts& counts)
{
    CountWordsOf(text.ToStdWstring(), counts);
}

void CountDocumentWords(const DocxNode& block, WordCounts& counts)
{
    DocumentWordWalk walk(counts);
    walk.Walk(block);
    walk.Flush();
}

void CountTemplateWords(const wxString& stored, WordCounts& counts)
{
    const std::wstring text = stored.ToStdWstring();
    std::wstring shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'{') {
            const size_t close = text.find_first_of(L"{}", i + 1);
            if (close != std::wstring::npos && text[close] == L'}') {
                const std::wstring_view content(text.data() + i + 1, close - i - 1);
                if (IsConverterCommand(content)) {
                    // A format command may stand inside a word; the others part words.
                    if (!IsFormatCommand(content)) {
                        shown += L' ';
                    }
                    i = close;
                    continue;
                }
            }
        } else if (c == L'&') {
            size_t length = 0;
            if (const wchar_t character = EntityAt(text, i, length)) {
                shown += character;
                i += length - 1;
                continue;
            }
        }
        shown += c;
    }
    CountWordsOf(shown, counts);
}

int MissingWords(const WordCounts& shown, const WordCounts& made)
{
    int missing = 0;
    for (const auto& [word, count] : shown) {
        const auto found = made.find(word);
        const int have = found == made.end() ? 0 : found->second;
        missing += count > have ? count - have : 0;
    }
    return missing;
}

int CountTypedCommands(const wxString& stored, std::vector<wxString>& examples, size_t maxExamples)
{
    int count = 0;
    const std::wstring_view text(stored.wc_str(), stored.size());
    size_t depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'{') {
            if (depth++ == 0) {
                start = i;
            }
        } else if (text[i] == L'}' && depth > 0 && --depth == 0) {
            const std::wstring_view content(text.data() + start + 1, i - start - 1);
            if (!IsConverterCommand(content)) {
                ++count;
                if (examples.size() < maxExamples) {
                    examples.emplace_back(text.data() + start, i - start + 1);
                }
            }
        }
    }
    return count;
}

} // namespace varek
