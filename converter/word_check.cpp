// The converter's word check: words hashed as they are read from the document's blocks
// and from the template's stored text as the finished document will show it.

#include "converter/word_check.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string_view>

#include "converter/paragraph_conversion.h"
#include "converter/raised_text.h"
#include "converter/template_braces.h"

namespace varek {

namespace {

// Latin and Russian letters, the documents' own, are answered without the locale's tables.
bool IsWordCharacter(wchar_t c)
{
    if (c < 0x80) {
        return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
    }
    if (c >= 0x0400 && c <= 0x045F) {
        return true;
    }
    return std::iswalnum(static_cast<wint_t>(c)) != 0;
}

wchar_t Lower(wchar_t c)
{
    if (c < 0x80) {
        return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
    }
    if (c >= 0x0410 && c <= 0x042F) {
        return static_cast<wchar_t>(c + 0x20);
    }
    if (c >= 0x0400 && c <= 0x040F) {
        return static_cast<wchar_t>(c + 0x50);
    }
    if (c >= 0x0430 && c <= 0x045F) {
        return c;
    }
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

// Splits the characters it is fed into words and adds each word's hash.
class WordHasher {
public:
    WordHasher(WordCounts& words, int by) : words(words), by(by) {}
    ~WordHasher() { End(); }
    WordHasher(const WordHasher&) = delete;
    WordHasher& operator=(const WordHasher&) = delete;

    void Feed(wchar_t c)
    {
        // "10⁶" is the document's "10" with a raised "6": one word, as the document's.
        if (c >= 0xB2 && (c < 0x0400 || c >= 0x1D00)) { // Cyrillic letters have no such forms
            c = CharacterOnTheLine(c);
            // A full-width letter or digit is the one the template may show raised or lowered.
            if (c >= 0xFF10 && c <= 0xFF5A) {
                c = static_cast<wchar_t>(c - 0xFEE0);
            }
        }
        if (IsWordCharacter(c)) {
            hash = (hash ^ static_cast<std::uint64_t>(Lower(c))) * kPrime;
            inWord = true;
        } else {
            End();
        }
    }
    void Feed(std::wstring_view text)
    {
        for (const wchar_t c : text) {
            Feed(c);
        }
    }
    void End()
    {
        if (inWord) {
            words.Add(hash, by);
            hash = kOffset;
            inWord = false;
        }
    }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    WordCounts& words;
    int by;
    std::uint64_t hash = kOffset;
    bool inWord = false;
};

std::wstring_view View(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.size());
}

// Gathers the shown text of a subtree, paragraph by paragraph.
class DocumentWordWalk {
public:
    explicit DocumentWordWalk(WordCounts& counts) : words(counts, 1) {}

    void Walk(const DocxNode& node)
    {
        for (const DocxNode& child : node.children) {
            Visit(child);
        }
    }

    void Flush() { words.End(); }

    void Visit(const DocxNode& node)
    {
        // Every node of every paragraph passes here: names are told apart by their first
        // character before they are compared.
        const wchar_t* name = node.name.wc_str();
        switch (name[0]) {
        case 't':
            if (name[1] == 0) {
                if (!node.children.empty()) {
                    words.Feed(View(node.children.front().name));
                } else if (const wxString* space = node.FindAttribute(L"space");
                           space && *space == "preserve") {
                    words.Feed(L' '); // text of blanks only, which the reader leaves out
                }
                return;
            }
            if (node.Is(L"tab") || node.Is(L"tc")) {
                words.Feed(L' ');
            }
            break;
        case 'd':
            if (node.Is(L"del") || node.Is(L"delText")) {
                return;
            }
            break;
        case 'm':
            if (node.Is(L"moveFrom")) {
                return;
            }
            break;
        case 'o':
            if (node.Is(L"oMath") || node.Is(L"oMathPara")) {
                // An equation shows its text where it is plain, else stands apart as its mark.
                wxString text;
                words.Feed(EquationText(node, text) ? View(text) : std::wstring_view(L" "));
                return;
            }
            break;
        case 'r':
            if (node.Is(L"rPr")) {
                return;
            }
            if (node.Is(L"rt")) {
                // A phonetic guide stands apart from the text it guides.
                words.Feed(L' ');
                Walk(node);
                words.Feed(L' ');
                return;
            }
            break;
        case 'p':
            if (node.Is(L"pPr")) {
                return;
            }
            if (name[1] == 0) {
                Flush();
                Walk(node);
                Flush();
                return;
            }
            break;
        case 'i':
            if (node.Is(L"instrText")) {
                return;
            }
            break;
        case 'A':
            if (node.Is(L"AlternateContent")) {
                if (const DocxNode* chosen = ChosenAlternative(node)) {
                    Walk(*chosen);
                }
                return;
            }
            break;
        case 's':
            if (node.Is(L"sym")) {
                words.Feed(View(SymbolCharacter(node)));
                return;
            }
            break;
        case 'b':
        case 'c':
            if (node.Is(L"br") || node.Is(L"cr")) {
                words.Feed(L' ');
                return;
            }
            break;
        case 'n':
            if (node.Is(L"noBreakHyphen")) {
                words.Feed(L'-');
                return;
            }
            break;
        default:
            break;
        }
        Walk(node);
    }

private:
    WordHasher words;
};

// Whether `content` (between the braces) is a command the converter writes: formats, line
// breaks, table parts (with the alignment words it puts into them).
bool IsConverterCommand(std::wstring_view content)
{
    // An alignment word stands right after the brace.
    for (const std::wstring_view word :
         {std::wstring_view(L"по центру "), std::wstring_view(L"вправо ")}) {
        if (content.starts_with(word)) {
            content.remove_prefix(word.size());
            break;
        }
    }
    static const std::wstring_view kCommands[] = {L"b:",       L":b",       L"i:",      L":i",
                                                  L"u:",       L":u",       L"\\",      L"",
                                                  L"таблица:", L":таблица", L"строка:", L"ж:"};
    for (const std::wstring_view command : kCommands) {
        if (content == command) {
            return true;
        }
    }
    return content.find(L"ячейка:") != std::wstring_view::npos;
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
        {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&amp;", L'&'}, {L"&#123;", L'{'}, {L"&#125;", L'}'}};
    for (const auto& [entity, character] : kEntities) {
        if (text.substr(at, entity.size()) == entity) {
            length = entity.size();
            return character;
        }
    }
    return 0;
}

} // namespace

void WordCounts::Add(std::uint64_t word, int by)
{
    if (word == 0) {
        word = 1; // 0 marks a free slot
    }
    if ((used + 1) * 4 > words.size() * 3) {
        Grow();
    }
    const size_t mask = words.size() - 1;
    for (size_t at = static_cast<size_t>(word ^ (word >> 29)) & mask;; at = (at + 1) & mask) {
        if (words[at] == word) {
            counts[at] += by;
            return;
        }
        if (words[at] == 0) {
            words[at] = word;
            counts[at] = by;
            ++used;
            return;
        }
    }
}

void WordCounts::Grow()
{
    std::vector<std::uint64_t> oldWords(words.empty() ? 64 : words.size() * 2, 0);
    std::vector<std::int32_t> oldCounts(oldWords.size(), 0);
    oldWords.swap(words);
    oldCounts.swap(counts);
    used = 0;
    for (size_t i = 0; i < oldWords.size(); ++i) {
        if (oldWords[i] != 0) {
            Add(oldWords[i], oldCounts[i]);
        }
    }
}

void WordCounts::clear()
{
    // A small block's slots serve the next block; a large one's are given back.
    if (words.size() > 256) {
        words = {};
        counts = {};
    } else {
        std::fill(words.begin(), words.end(), 0);
    }
    used = 0;
}

int WordCounts::Surplus() const
{
    int surplus = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != 0 && counts[i] > 0) {
            surplus += counts[i];
        }
    }
    return surplus;
}

int WordCounts::Shortfall() const
{
    int shortfall = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != 0 && counts[i] < 0) {
            shortfall -= counts[i];
        }
    }
    return shortfall;
}

void CountWords(const wxString& text, WordCounts& counts, int by)
{
    WordHasher(counts, by).Feed(View(text));
}

void CountDocumentWords(const DocxNode& block, WordCounts& counts)
{
    DocumentWordWalk walk(counts);
    walk.Walk(block);
    walk.Flush();
}

void CountChildrenWords(const std::vector<const DocxNode*>& children, WordCounts& counts)
{
    DocumentWordWalk walk(counts);
    for (const DocxNode* child : children) {
        walk.Visit(*child);
    }
    walk.Flush();
}

namespace {

// Feeds the words of a stretch of stored text that the finished document prints as it
// stands: its entities read, and the converter's commands in it left out (a format command or
// a superscript mark may stand inside a word; the others part words). Other braces part words.
void FeedStoredText(std::wstring_view text, WordHasher& words)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'{') {
            const size_t close = text.find_first_of(L"{}", i + 1);
            if (close != std::wstring_view::npos && text[close] == L'}') {
                const std::wstring_view content = text.substr(i + 1, close - i - 1);
                if (IsConverterCommand(content)) {
                    if (!IsFormatCommand(content)) {
                        words.Feed(L' ');
                    }
                    i = close;
                    continue;
                }
            }
        } else if (c == L'<') {
            // The superscript and subscript marks and the colours the converter writes part no
            // word.
            bool mark = false;
            for (const std::wstring_view tag :
                 {std::wstring_view(L"<sup>"), std::wstring_view(L"</sup>"),
                  std::wstring_view(L"<sub>"), std::wstring_view(L"</sub>"),
                  std::wstring_view(L"</font>"), kColourTag}) {
                if (text.substr(i, tag.size()) == tag) {
                    i += tag.size() - 1;
                    if (tag == kColourTag) {
                        const size_t close = text.find(L'>', i);
                        i = close == std::wstring_view::npos ? text.size() - 1 : close;
                    }
                    mark = true;
                    break;
                }
            }
            if (mark) {
                continue;
            }
        } else if (c == L'&') {
            size_t length = 0;
            if (const wchar_t character = EntityAt(text, i, length)) {
                words.Feed(character);
                i += length - 1;
                continue;
            }
        }
        words.Feed(c);
    }
}

} // namespace

void CountTemplateWords(const wxString& stored, WordCounts& counts)
{
    // The finished document is what the template language makes of the text: it copies the
    // text outside commands and closes a command once as many "}" as "{" have come since its
    // first "{". A "}" with no command open stops the copying until that count is met, and a
    // "{" never closed takes the rest of the text with it; the words there are not shown.
    const std::wstring_view text = View(stored);
    WordHasher words(counts, -1);
    int opened = 0;
    int closed = 0;
    size_t start = 0; // the first "{" of the command being read
    size_t run = 0;   // where the text copied since the last brace begins
    for (size_t i = text.find_first_of(L"{}"); i != std::wstring_view::npos;
         i = text.find_first_of(L"{}", i + 1)) {
        if (opened == 0 && closed == 0 && run < i) {
            FeedStoredText(text.substr(run, i - run), words);
        }
        run = i + 1;
        if (text[i] == L'{') {
            if (opened++ == 0) {
                start = i;
            }
            continue;
        }
        if (++closed == opened) {
            // The converter's commands show nothing of their own; the words of a command the
            // document typed are the typed commands' note's to name, not this check's.
            const std::wstring_view command = text.substr(start, i + 1 - start);
            if (IsConverterCommand(command.substr(1, command.size() - 2))) {
                FeedStoredText(command, words);
            } else {
                words.Feed(L' ');
                FeedStoredText(command.substr(1, command.size() - 2), words);
                words.Feed(L' ');
            }
            opened = closed = 0;
        }
    }
    if (opened == 0 && closed == 0 && run < text.size()) {
        FeedStoredText(text.substr(run), words);
    }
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
                    examples.push_back(ShownText(text.substr(start, i - start + 1)));
                }
            }
        }
    }
    return count;
}

} // namespace varek
